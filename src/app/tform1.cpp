#include "tform1.h"

#include "accessibletexts.h"
#include "arrangecontrols.h"
#include "artwork.h"
#include "dictionarylistview.h"
#include "dictionarymodel.h"
#include "displaytext.h"
#include "helptext.h"
#include "keyboardmenukey.h"
#include "loginname.h"
#include "memolines.h"
#include "mnemonic.h"
#include "startupfiles.h"
#include "windowicon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <future>

namespace {

const QColor lightGreen(164, 247, 159);
const QColor moneyGreen(192, 220, 192);
const QColor silver(192, 192, 192);

const QString defaultDictionaryPath = QStringLiteral("Res/dic.dct");
const QString iconPath = QStringLiteral("Glosso.ico");
const QString defaultStatus = QStringLiteral("Default Dictionary");
const QSize designedOuterSize(685, 353);
// The statistics lines holding the right, wrong and total counts.
constexpr int countLines = 3;

template<typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFont pixelFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFrame *panel(const char *name, const QColor &colour, QWidget *parent = nullptr)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillBackground(frame, colour);
    return frame;
}

QToolButton *speedButton(const char *name, const QString &text, QWidget *parent,
                         const QRect &geometry)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

QPushButton *pushButton(const char *name, const QString &text, QWidget *parent,
                        const QRect &geometry)
{
    auto *button = named(new QPushButton(text, parent), name);
    button->setGeometry(geometry);
    return button;
}

// A question panel: its caption is the question, centred, never read as markup.
QLabel *questionPanel(const char *name)
{
    auto *label = named(new QLabel(QStringLiteral("unknown word")), name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pixelFont(19, true));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A long question must not widen the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Tab reaches the question, and from there the menu key peeks; a click leaves focus alone.
    label->setFocusPolicy(Qt::TabFocus);
    fillBackground(label, lightGreen);
    return label;
}

QToolButton *startButton(const char *name, QWidget *parent, Qt::ToolButtonStyle style)
{
    auto *button = speedButton(name, QString(), parent, QRect(4, 4, 61, 25));
    // Drawn at the screen's pixel ratio and at the size the style shows it, inside the frame.
    button->setIcon(StartIcon());
    button->setIconSize(QSize(61, 25));
    button->setToolButtonStyle(style);
    return button;
}

QToolButton *nameButton(const char *name, QWidget *parent, int left)
{
    auto *button = speedButton(name, QString(), parent, QRect(left, 4, 61, 25));
    button->setFont(pixelFont(16, true));
    return button;
}

QString keyText(const QAbstractButton *button)
{
    return button->shortcut().toString(QKeySequence::NativeText);
}

// Speed buttons take no focus, so a key reaches them instead; a screen reader reads it out.
void giveKey(QToolButton *button, const QKeySequence &key, const QString &description)
{
    button->setShortcut(key);
    button->setAccessibleDescription(
        QCoreApplication::translate("TForm1", "%1 (%2).").arg(description, keyText(button)));
}

// Two stacked or side-by-side parts divided by one draggable handle; the first part keeps its
// size when the window grows.
QSplitter *splitter(const char *name, Qt::Orientation orientation, int handleWidth, QWidget *first,
                    int firstSize, QWidget *rest)
{
    auto *splitter = named(new QSplitter(orientation), name);
    splitter->setHandleWidth(handleWidth);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(rest);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ firstSize, QWIDGETSIZE_MAX });
    return splitter;
}

QVBoxLayout *fillingLayout(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TForm1::TForm1(UiServices &ui, QRandomGenerator generator, QWidget *parent)
    : QWidget(parent)
    , m_ui(ui)
    , m_listModel(new DictionaryModel(this))
    , m_quiz(generator)
{
    // Read while the widgets are built, which do not need them.
    std::future<StartupFiles> startupFiles
        = ReadStartupFilesInBackground(defaultDictionaryPath, iconPath);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Glosso"));
    setFont(pixelFont(11));

    Panel1 = named(new QWidget, "Panel1");
    fillingLayout(this)->addWidget(Panel1);

    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->setFont(pixelFont(16));
    PageControl1->addTab(buildOptionsPage(), tr("Options"));
    PageControl1->addTab(buildWritePage(), tr("Write Test"));
    PageControl1->addTab(buildChoicePage(), tr("Multiple Choice Test"));
    PageControl1->addTab(buildHelpPage(), tr("Help"));
    PageControl1->setCurrentIndex(0);
    // The resize rule would give Edit1 a negative width in a narrower row.
    Panel3->setMinimumWidth(MinimumPanel3Width(arrangeInput()));
    Panel3->installEventFilter(this);

    StatusBar1 = named(new QStatusBar, "StatusBar1");
    StatusBar1->setFixedHeight(19);
    StatusBar1->showMessage(defaultStatus);

    QVBoxLayout *panel1Layout = fillingLayout(Panel1);
    panel1Layout->addWidget(PageControl1);
    panel1Layout->addWidget(StatusBar1);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Addpair1 = named(PopupMenu1->addAction(tr("Add pair")), "Addpair1");
    connectTests();
    connectKeyboard();

    move(205, 116); // the frame's corner
    resize(designedOuterSize); // shrunk by the frame once it is known

    FormCreate(startupFiles.get());
    renderTests();
}

QWidget *TForm1::buildOptionsPage()
{
    TabSheet1 = named(new QWidget, "TabSheet1");
    GroupBox3 = named(new QGroupBox(tr("Options")), "GroupBox3");
    fillBackground(GroupBox3, lightGreen);
    fillingLayout(TabSheet1)->addWidget(GroupBox3);

    Panel4 = panel("Panel4", moneyGreen);
    Button8 = pushButton("Button8", tr("Load"), Panel4, QRect(8, 8, 137, 25));
    Label1 = named(new QLabel(tr("Effectivity"), Panel4), "Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(8, 40, 137, 21);
    ProgressBar1 = named(new QProgressBar(Panel4), "ProgressBar1");
    ProgressBar1->setGeometry(8, 64, 137, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    SpeedButton7 = speedButton("SpeedButton7", tr("Inverse"), Panel4, QRect(16, 88, 113, 33));
    giveKey(SpeedButton7, QKeySequence(Qt::CTRL | Qt::Key_I),
            tr("Swaps the two languages of the list"));

    Panel5 = panel("Panel5", palette().color(QPalette::Window));
    ListBox1 = named(new DictionaryListView, "ListBox1");
    ListBox1->setFont(pixelFont(11));
    ListBox1->setModel(m_listModel);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    fillingLayout(Panel5)->addWidget(ListBox1);

    Splitter5 = splitter("Splitter5", Qt::Horizontal, 8, Panel4, 151, Panel5);
    fillingLayout(GroupBox3)->addWidget(Splitter5);

    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    connect(ListBox1, &QListView::customContextMenuRequested, this,
            [this] { ListBox1ContextPopup(QCursor::pos()); });
    return TabSheet1;
}

QWidget *TForm1::buildWritePage()
{
    TabSheet2 = named(new QWidget, "TabSheet2");

    Panel2 = questionPanel("Panel2");
    Panel2->setToolTip(tr("Source word"));
    SpeedButton1 = startButton("SpeedButton1", Panel2, Qt::ToolButtonTextUnderIcon);
    SpeedButton1->setToolTip(tr("Begin test"));
    SpeedButton1->setAccessibleName(tr("Begin test"));
    giveKey(SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_B), tr("Starts the write test"));
    SpeedButton3 = nameButton("SpeedButton3", Panel2, 552);

    Panel3 = panel("Panel3", lightGreen);
    Edit1 = named(new QLineEdit(tr("type your translation here"), Panel3), "Edit1");
    Edit1->setGeometry(8, 5, 169, 27);
    Edit1->setToolTip(tr("Type your translation here"));
    Button3 = pushButton("Button3", tr("check"), Panel3, QRect(184, 8, 49, 25));
    Button3->setToolTip(tr("Check the answer"));
    SpeedButton4 = speedButton("SpeedButton4", tr("Length"), Panel3, QRect(240, 8, 49, 25));
    giveKey(SpeedButton4, QKeySequence(Qt::CTRL | Qt::Key_L),
            tr("Shows the length of the answer as a row of stars"));
    SpeedButton5 = speedButton("SpeedButton5", tr("First L"), Panel3, QRect(304, 8, 49, 25));
    SpeedButton5->setAccessibleName(tr("First letter"));
    giveKey(SpeedButton5, QKeySequence(Qt::CTRL | Qt::Key_F),
            tr("Shows the first letter of the answer"));
    Button1 = pushButton("Button1", tr("Next"), Panel3, QRect(368, 8, 49, 25));
    Button1->setToolTip(tr("Next question"));
    for (QWidget *control :
         std::initializer_list<QWidget *> { Edit1, Button3, SpeedButton4, SpeedButton5, Button1 })
        control->setEnabled(false);

    GroupBox2 = buildStatisticsFrame("GroupBox2", "Memo1", Memo1);
    Memo1->setAccessibleName(tr("Statistics of the write test"));

    Splitter2 = splitter("Splitter2", Qt::Vertical, 8, Panel3, 40, GroupBox2);
    Splitter1 = splitter("Splitter1", Qt::Vertical, 8, Panel2, 33, Splitter2);
    fillingLayout(TabSheet2)->addWidget(Splitter1);
    return TabSheet2;
}

QWidget *TForm1::buildChoicePage()
{
    TabSheet3 = named(new QWidget, "TabSheet3");

    Panel6 = questionPanel("Panel6");
    SpeedButton2 = startButton("SpeedButton2", Panel6, Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setAccessibleName(tr("Begin test"));
    giveKey(SpeedButton2, QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Starts the multiple choice test"));
    SpeedButton6 = nameButton("SpeedButton6", Panel6, 592);

    Panel8 = panel("Panel8", lightGreen);
    Button4 = pushButton("Button4", tr("choice 1"), Panel8, QRect(8, 6, 97, 27));
    Button5 = pushButton("Button5", tr("choice 2"), Panel8, QRect(112, 6, 105, 27));
    Button6 = pushButton("Button6", tr("choice 3"), Panel8, QRect(224, 6, 97, 27));
    Button7 = pushButton("Button7", tr("choice 4"), Panel8, QRect(328, 6, 89, 27));
    for (QPushButton *button : choiceButtons()) {
        button->setFont(pixelFont(16, true));
        button->setEnabled(false);
    }

    GroupBox1 = buildStatisticsFrame("GroupBox1", "Memo2", Memo2);
    Memo2->setAccessibleName(tr("Statistics of the multiple choice test"));
    // The frame takes no input, yet its statistics stay as readable as on the other page.
    QPalette palette = Memo2->palette();
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::Base })
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    Memo2->setPalette(palette);
    GroupBox1->setEnabled(false);

    Splitter4 = splitter("Splitter4", Qt::Vertical, 7, Panel8, 40, GroupBox1);
    Splitter3 = splitter("Splitter3", Qt::Vertical, 8, Panel6, 33, Splitter4);
    fillingLayout(TabSheet3)->addWidget(Splitter3);
    return TabSheet3;
}

QWidget *TForm1::buildHelpPage()
{
    TabSheet4 = named(new QWidget, "TabSheet4");
    Memo3 = named(new QPlainTextEdit(HelpLines().join(QLatin1Char('\n'))), "Memo3");
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setAccessibleName(tr("Help"));
    Memo3->setTabChangesFocus(true);
    fillingLayout(TabSheet4)->addWidget(Memo3);
    return TabSheet4;
}

QGroupBox *TForm1::buildStatisticsFrame(const char *frameName, const char *memoName,
                                        QPlainTextEdit *&memo)
{
    auto *frame = named(new QGroupBox(tr("Statistics")), frameName);
    frame->setFont(pixelFont(16));
    fillBackground(frame, lightGreen);
    // The caption takes the frame's window-text colour; the statistics use the text colour.
    QPalette framePalette = frame->palette();
    framePalette.setColor(QPalette::WindowText, silver);
    frame->setPalette(framePalette);

    // Six lines, all empty.
    memo = named(new QPlainTextEdit(QString(5, QLatin1Char('\n'))), memoName);
    memo->setFont(pixelFont(19));
    // Tab leaves the memo instead of typing a tab: no key is trapped in it.
    memo->setTabChangesFocus(true);
    fillingLayout(frame)->addWidget(memo);
    return frame;
}

void TForm1::FormCreate(const StartupFiles &files)
{
    // Each step runs on its own: a missing icon must not leave the pairs empty, nor a missing
    // dictionary the name buttons blank. Every failure is reported in one box.
    QStringList failures;

    const DictionaryUpdate dictionary = m_dictionary.startWith(files.dictionary);
    renderDictionary(dictionary);
    if (!dictionary.error.isEmpty())
        failures.append(dictionary.error);

    const QString loginName = GetLoginName();
    for (QToolButton *button : { SpeedButton3, SpeedButton6 }) {
        button->setText(EscapeMnemonic(loginName));
        // After the caption, which replaces a button's key with its own mnemonic.
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        button->setAccessibleName(tr("%1, jokers used").arg(loginName));
    }

    // The built-in icon is drawn only when it is needed.
    const WindowIconResult icon = WindowIconFromImages(files.icon);
    if (icon.error.isEmpty()) {
        setWindowIcon(icon.icon);
    } else {
        setWindowIcon(BuiltInIcon());
        failures.append(icon.error);
    }

    if (!failures.isEmpty())
        m_ui.showError(this, failures.join(QLatin1Char('\n')));
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownBefore || event->spontaneous())
        return;
    m_shownBefore = true;
    // The designed size is the outer one; a window manager may tell its frame only later.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(designedOuterSize.shrunkBy(frame));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A page that was hidden while the window was resized gets its new size only when shown.
    if (watched == Panel3 && event->type() == QEvent::Resize)
        FormResize();
    // A label draws no focus frame: a question panel with focus gets a plain dark box.
    if ((watched == Panel2 || watched == Panel6)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        auto *panel = static_cast<QLabel *>(watched);
        panel->setFrameStyle(focused ? QFrame::Box | QFrame::Plain
                                     : QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(focused ? 2 : 1);
    }
    // Enter checks with any modifier held; the key still reaches the entry.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Edit1KeyDown();
    }
    return QWidget::eventFilter(watched, event);
}

ArrangeInput TForm1::arrangeInput() const
{
    ArrangeInput in;
    in.form1Width = frameGeometry().width();
    in.panel3Width = Panel3->width();
    in.button1Width = Button1->width();
    in.button3Width = Button3->width();
    in.speedButton3Width = SpeedButton3->width();
    in.speedButton4Width = SpeedButton4->width();
    in.speedButton5Width = SpeedButton5->width();
    in.speedButton6Width = SpeedButton6->width();
    return in;
}

std::array<QPushButton *, 4> TForm1::choiceButtons() const
{
    return { Button4, Button5, Button6, Button7 };
}

void TForm1::FormResize()
{
    const ControlLayout layout = ArrangeControls(arrangeInput());
    Edit1->setGeometry(layout.edit1.left, Edit1->y(), layout.edit1.width, Edit1->height());
    Button3->move(layout.button3Left, Button3->y());
    SpeedButton4->move(layout.speedButton4Left, SpeedButton4->y());
    SpeedButton5->move(layout.speedButton5Left, SpeedButton5->y());
    Button1->move(layout.button1Left, Button1->y());
    SpeedButton3->move(layout.speedButton3Left, SpeedButton3->y());
    SpeedButton6->move(layout.speedButton6Left, SpeedButton6->y());
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Span span = layout.choices.at(i);
        buttons.at(i)->setGeometry(span.left, buttons.at(i)->y(), span.width,
                                   buttons.at(i)->height());
    }
}

OpenFileRequest TForm1::openDialogRequest() const
{
    OpenFileRequest request;
    request.directory = QDir::current().absoluteFilePath(QStringLiteral("Res"));
    request.selectedFile = m_dictionary.lastConfirmedPath();
    // "*" rather than "*.*": here a file name needs no dot.
    request.nameFilters = QStringList { tr("Dictionary File (*.dct)"), tr("All Files (*)") };
    request.defaultSuffix = QStringLiteral("dct");
    return request;
}

void TForm1::Button8Click()
{
    const std::optional<QString> chosen = m_ui.getOpenFileName(this, openDialogRequest());
    if (!chosen)
        return;
    const DictionaryUpdate update = m_dictionary.LoadDictionary(*chosen);
    renderDictionary(update);
    if (!update.error.isEmpty())
        m_ui.showError(this, update.error);
}

void TForm1::SpeedButton7Click()
{
    renderDictionary(m_dictionary.InvertDictionary());
}

void TForm1::ListBox1ContextPopup(const QPoint &globalPos)
{
    m_ui.popupMenu(PopupMenu1, globalPos);
}

void TForm1::renderDictionary(const DictionaryUpdate &update)
{
    if (update.rowsChanged)
        m_listModel->setList(m_dictionary.list());
    if (update.status)
        StatusBar1->showMessage(*update.status);
    if (update.rating) {
        ProgressBar1->setValue(update.rating->progress);
        Label1->setText(update.rating->text);
    }
}

void TForm1::connectTests()
{
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_quiz.setEntryText(text); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);

    // A right-click anywhere on a question panel peeks, on its buttons too.
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel2, SpeedButton1, SpeedButton3 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this] { Panel2ContextPopup(QCursor::pos()); });
    }
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel6, SpeedButton2, SpeedButton6 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this] { Panel6ContextPopup(QCursor::pos()); });
    }

    // Keys 1 to 4 choose; a shortcut only fires while its button is shown and enabled.
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        const QString key = QString::number(slot + 1);
        auto *shortcut = new QShortcut(QKeySequence(key), buttons.at(slot));
        connect(shortcut, &QShortcut::activated, buttons.at(slot), &QPushButton::click);
        buttons.at(slot)->setToolTip(tr("Key %1 chooses this answer").arg(key));
    }
}

void TForm1::connectKeyboard()
{
    new KeyboardMenuKey(Panel2, [this](const QPoint &at) { Panel2ContextPopup(at); });
    new KeyboardMenuKey(Panel6, [this](const QPoint &at) { Panel6ContextPopup(at); });
    new KeyboardMenuKey(ListBox1, [this](const QPoint &at) { ListBox1ContextPopup(at); });
    Panel2->installEventFilter(this);
    Panel6->installEventFilter(this);

    // Tab follows each page's reading order: the question, the answer controls, the statistics.
    const auto chain = [](std::initializer_list<QWidget *> widgets) {
        for (auto it = widgets.begin(); std::next(it) != widgets.end(); ++it)
            QWidget::setTabOrder(*it, *std::next(it));
    };
    chain({ Button8, ListBox1 });
    chain({ Panel2, Edit1, Button3, Button1, Memo1 });
    chain({ Panel6, Button4, Button5, Button6, Button7, Memo2 });
}

void TForm1::SpeedButton1Click()
{
    if (!m_quiz.BeginWriteTest(m_dictionary.pairs()))
        refuseEmptyTest();
    renderTests();
}

void TForm1::Button3Click()
{
    m_quiz.CheckAnswer();
    renderTests();
}

void TForm1::Edit1KeyDown()
{
    Button3Click();
    Edit1->selectAll();
}

void TForm1::Button1Click()
{
    m_quiz.SkipQuestion();
    renderTests();
}

void TForm1::SpeedButton4Click()
{
    m_quiz.ShowLengthHint();
    renderTests();
}

void TForm1::SpeedButton5Click()
{
    m_quiz.ShowFirstLetterHint();
    renderTests();
}

void TForm1::SpeedButton2Click()
{
    if (!m_quiz.BeginChoiceTest(m_dictionary.pairs()))
        refuseEmptyTest();
    renderTests();
}

void TForm1::Button4Click()
{
    m_quiz.ChooseAnswer(0);
    renderTests();
}

void TForm1::Button5Click()
{
    m_quiz.ChooseAnswer(1);
    renderTests();
}

void TForm1::Button6Click()
{
    m_quiz.ChooseAnswer(2);
    renderTests();
}

void TForm1::Button7Click()
{
    m_quiz.ChooseAnswer(3);
    renderTests();
}

void TForm1::Panel2ContextPopup(const QPoint &globalPos)
{
    PeekAnswer(globalPos);
}

void TForm1::Panel6ContextPopup(const QPoint &globalPos)
{
    PeekAnswer(globalPos);
}

void TForm1::SpeedButton3Click()
{
    m_ui.showMessage(m_quiz.ShowJokers());
}

void TForm1::refuseEmptyTest()
{
    m_ui.showMessage(tr("The dictionary has no word pairs."));
}

void TForm1::PeekAnswer(const QPoint &globalPos)
{
    // Before any test there is no pair to peek at, and no joker to count.
    const std::optional<QString> answer = m_quiz.PeekAnswer();
    if (!answer)
        return;
    Addpair1->setText(EscapeMnemonic(DisplayText(*answer)));
    m_ui.popupMenu(PopupMenu1, globalPos);
    m_quiz.UseJoker();
    renderJokers();
}

namespace {

QColor frameBackground(FrameColour colour)
{
    switch (colour) {
    case FrameColour::Right:
        return QColor(0, 128, 0);
    case FrameColour::Wrong:
        return QColor(255, 0, 0);
    case FrameColour::Plain:
        break;
    }
    return lightGreen;
}

} // namespace

void TForm1::renderStatistics(QPlainTextEdit *memo, const StatisticsLines &lines,
                              std::array<quint64, 6> &shownRevisions)
{
    // Only the lines the last operation wrote: the user may have typed into the others.
    for (int index = 0; index < StatisticsLines::count; ++index) {
        if (lines.revision(index) == shownRevisions.at(index))
            continue;
        SetMemoLine(memo, index, DisplayText(lines.line(index)));
        shownRevisions.at(index) = lines.revision(index);
    }
}

void TForm1::renderTests()
{
    renderWritePage();
    renderChoicePage();
    renderJokers();
}

void TForm1::renderWritePage()
{
    const WritePage &write = m_quiz.writePage();
    Panel2->setText(DisplayText(write.questionCaption));
    Panel2->setAccessibleName(DisplayText(write.questionCaption));
    Panel2->setAccessibleDescription(QuestionPanelDescription(
        StatisticsSummary(write.statistics, write.frame, StatisticsLines::count),
        keyText(SpeedButton1)));
    Edit1->setAccessibleName(EntryName(DisplayText(write.questionCaption)));
    // Keeps the cursor and the selection when the text did not change.
    if (Edit1->text() != write.entryText)
        Edit1->setText(write.entryText);
    Edit1->setEnabled(write.entryEnabled);
    Button3->setEnabled(write.checkEnabled);
    SpeedButton4->setEnabled(write.lengthHintEnabled);
    SpeedButton5->setEnabled(write.firstLetterHintEnabled);
    Button1->setEnabled(write.nextEnabled);
    fillBackground(GroupBox2, frameBackground(write.frame));
    renderStatistics(Memo1, write.statistics, m_memo1Revisions);
    Memo1->setAccessibleDescription(StatisticsSummary(write.statistics, write.frame, countLines));
}

void TForm1::renderChoicePage()
{
    const ChoicePage &choice = m_quiz.choicePage();
    Panel6->setText(DisplayText(choice.questionCaption));
    Panel6->setAccessibleName(DisplayText(choice.questionCaption));
    Panel6->setAccessibleDescription(QuestionPanelDescription(
        StatisticsSummary(choice.statistics, choice.frame, StatisticsLines::count),
        keyText(SpeedButton2)));
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString &caption = choice.choiceCaptions.at(slot);
        button->setText(EscapeMnemonic(DisplayText(caption)));
        button->setEnabled(choice.choiceEnabled.at(slot));
        button->setAccessibleName(DisplayText(caption));
        button->setAccessibleDescription(
            ChoiceDescription(int(slot), DisplayText(choice.questionCaption)));
    }
    fillBackground(GroupBox1, frameBackground(choice.frame));
    renderStatistics(Memo2, choice.statistics, m_memo2Revisions);
    Memo2->setAccessibleDescription(StatisticsSummary(choice.statistics, choice.frame, countLines));
}

void TForm1::renderJokers()
{
    for (QToolButton *button : { SpeedButton3, SpeedButton6 })
        button->setAccessibleDescription(
            tr("Shows the jokers message: %1 (%2).").arg(m_quiz.ShowJokers(), keyText(button)));
}
