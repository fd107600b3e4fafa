// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include "arrangecontrols.h"
#include "artwork.h"
#include "datafolder.h"
#include "dictionarylistview.h"
#include "dictionarymodel.h"
#include "displaytext.h"
#include "filedrop.h"
#include "loginname.h"
#include "mnemonic.h"
#include "startupfiles.h"
#include "windowicon.h"
#include "windowspeech.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <future>
#include <new>

namespace {

const QString defaultDictionaryPath = QStringLiteral("Res/dic.dct");
const QString iconPath = QStringLiteral("Glosso.ico");

QString fixedFilePath(const QString &relativePath, const StartupRequest &startup)
{
    return locateFixedFile(relativePath, startup.workingFolder, startup.dataFolder,
                           [](const QString &path) { return QFileInfo::exists(path); });
}

// The file named at start, a relative name taken from the working folder; empty: none.
QString namedFilePath(const StartupRequest &startup)
{
    if (startup.dictionaryFile.isEmpty())
        return {};
    return QDir(startup.workingFolder).filePath(startup.dictionaryFile);
}

} // namespace

TForm1::TForm1(UiServices &ui, QRandomGenerator generator, const StartupRequest &startup,
               QWidget *parent)
    : QWidget(parent)
    , m_ui(ui)
    , m_workingFolder(startup.workingFolder)
    , m_saver(ui, m_dictionary, QDir(startup.workingFolder).absoluteFilePath(QStringLiteral("Res")))
    , m_listModel(new DictionaryModel(this))
    , m_quiz(generator)
{
    // Read while the widgets are built, which do not need them. A file named at start is read
    // in place of the default, which is read only if that file fails.
    const QString namedFile = namedFilePath(startup);
    const QString dictionaryPath
        = namedFile.isEmpty() ? fixedFilePath(defaultDictionaryPath, startup) : namedFile;
    std::future<StartupFiles> startupFiles
        = readStartupFilesInBackground(dictionaryPath, fixedFilePath(iconPath, startup));
    // The controls become this window's members, under the names its handlers use.
    Form1Controls::operator=(buildForm1Controls(this));
    ListBox1->setModel(m_listModel);
    // The resize rule would give Edit1 a negative width in a narrower row.
    Panel3->setMinimumWidth(minimumPanel3Width(arrangeInput()));
    Panel3->installEventFilter(this);
    connectOptions();
    connectTests();
    connectKeyboard();
    connectEditing();
    connectRepeats();
    new FileDrop(this, [this](const QString &path) {
        if (maySetAsideEdits())
            loadFile(path);
    });

    FormCreate(startup, startupFiles.get());
    renderTests();
}

void TForm1::FormCreate(const StartupRequest &startup, const StartupFiles &files)
{
    // Each step runs on its own: a missing icon must not leave the pairs empty, nor a missing
    // dictionary the name buttons blank. Every failure is reported in one box.
    QStringList failures;

    const auto readDefault
        = [&startup] { return ReadDictionaryFile(fixedFilePath(defaultDictionaryPath, startup)); };
    const QString namedFile = namedFilePath(startup);
    const DictionaryUpdate dictionary = namedFile.isEmpty()
        ? m_dictionary.startWith(files.dictionary)
        : m_dictionary.startWithFile(namedFile, files.dictionary, readDefault);
    renderDictionary(dictionary);
    if (!dictionary.error.isEmpty())
        failures.append(dictionary.error);
    takeSpokenLanguages();

    const QString loginName = GetLoginName();
    for (QToolButton *button : { SpeedButton3, SpeedButton6 }) {
        button->setText(escapeMnemonic(loginName));
        // After the caption, which replaces a button's key with its own mnemonic.
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        button->setAccessibleName(tr("%1, jokers used").arg(loginName));
    }

    // The built-in icon is drawn only when it is needed.
    const WindowIconResult icon = windowIconFromImages(files.icon);
    if (icon.error.isEmpty()) {
        setWindowIcon(icon.icon);
    } else {
        setWindowIcon(builtInIcon());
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
    fitDesignedOuterSize(this);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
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
    // The resize rule runs while the controls are still being wired.
    if (m_speech)
        m_speech->place();
}

OpenFileRequest TForm1::openDialogRequest() const
{
    OpenFileRequest request;
    request.directory = QDir(m_workingFolder).absoluteFilePath(QStringLiteral("Res"));
    request.selectedFile = m_dictionary.lastConfirmedPath();
    // "*" rather than "*.*": here a file name needs no dot.
    // Every kind that opens first, then each kind alone.
    request.nameFilters = QStringList {
        tr("Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)"),
        tr("Dictionary File (*.dct)"),
        tr("KWordQuiz and Parley (*.kvtml)"),
        tr("Anki notes in plain text (*.txt *.csv)"),
        tr("Comma-separated values (*.csv)"),
        tr("Tab-separated values, Quizlet (*.tsv *.tab *.txt)"),
        tr("All Files (*)"),
    };
    request.defaultSuffix = QStringLiteral("dct");
    return request;
}

void TForm1::Button8Click()
{
    if (!maySetAsideEdits())
        return;
    const std::optional<QString> chosen = m_ui.getOpenFileName(this, openDialogRequest());
    if (chosen)
        loadFile(*chosen);
}

void TForm1::loadFile(const QString &path)
{
    const DictionaryUpdate update = m_dictionary.LoadDictionary(path);
    renderDictionary(update);
    if (update.rowsChanged)
        takeSpokenLanguages();
    if (!update.error.isEmpty())
        m_ui.showError(this, update.error);
}

void TForm1::SpeedButton7Click()
{
    const DictionaryUpdate update = m_dictionary.InvertDictionary();
    renderDictionary(update);
    if (update.rowsChanged && m_speech)
        m_speech->swapLanguages();
}

void TForm1::ListBox1ContextPopup(const QPoint &globalPos)
{
    popupListMenu(globalPos, ListBox1->indexAt(ListBox1->viewport()->mapFromGlobal(globalPos)));
}

void TForm1::popupListMenu(const QPoint &globalPos, const QModelIndex &row)
{
    if (m_speech)
        m_speech->prepareMenu(true, row.isValid() ? row.row() : -1);
    m_ui.popupMenu(PopupMenu1, globalPos);
}

void TForm1::renderDictionary(const DictionaryUpdate &update)
{
    if (update.rowsChanged) {
        m_listModel->setList(m_dictionary.list());
        // Shift+F9 speaks no answer of the pairs just replaced, nor in the languages swapped.
        m_checkedAnswer.clear();
    }
    if (update.status)
        StatusBar1->showMessage(*update.status);
    if (update.rating) {
        ProgressBar1->setValue(update.rating->progress);
        Label1->setText(update.rating->text);
        ProgressBar1->setAccessibleDescription(update.rating->text);
    }
}

void TForm1::SpeedButton1Click()
{
    beginTest(&Quiz::BeginWriteTest);
    focusEntry();
    announceQuestion();
}

void TForm1::focusEntry()
{
    if (!m_quiz.writePage().entryEnabled)
        return;
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TForm1::Button3Click()
{
    keepAnswerBeingChecked();
    m_quiz.CheckAnswer();
    renderTests();
    announceQuestion();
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
    announceQuestion();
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
    beginTest(&Quiz::BeginChoiceTest);
    announceQuestion();
}

void TForm1::Button4Click()
{
    keepAnswerBeingChecked();
    m_quiz.ChooseAnswer(0);
    renderTests();
    announceQuestion();
}

void TForm1::Button5Click()
{
    keepAnswerBeingChecked();
    m_quiz.ChooseAnswer(1);
    renderTests();
    announceQuestion();
}

void TForm1::Button6Click()
{
    keepAnswerBeingChecked();
    m_quiz.ChooseAnswer(2);
    renderTests();
    announceQuestion();
}

void TForm1::Button7Click()
{
    keepAnswerBeingChecked();
    m_quiz.ChooseAnswer(3);
    renderTests();
    announceQuestion();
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

void TForm1::beginTest(bool (Quiz::*begin)(const qstlist &, const Progress &))
{
    if (!startTest([this, begin] {
            return (m_quiz.*begin)(m_dictionary.pairs(), m_dictionary.progress());
        }))
        m_ui.showMessage(tr("The dictionary has no word pairs."));
    renderTests();
}

bool TForm1::startTest(const std::function<bool()> &start)
{
    // A test that cannot get its memory leaves the last one as it was.
    try {
        return start();
    } catch (const std::bad_alloc &) {
        m_ui.showError(this, tr("There is not enough memory to begin the test."));
        return true;
    }
}

void TForm1::PeekAnswer(const QPoint &globalPos)
{
    // Before any test there is no pair to peek at, and no joker to count.
    const std::optional<QString> answer = m_quiz.PeekAnswer();
    if (!answer)
        return;
    Addpair1->setText(escapeMnemonic(displayText(*answer)));
    // The peek shows the answer alone, without the list's commands.
    for (QAction *action : { m_editSeparator, m_editAction, m_newAction })
        action->setVisible(false);
    if (m_speech)
        m_speech->prepareMenu(false);
    m_ui.popupMenu(PopupMenu1, globalPos);
    for (QAction *action : { m_editSeparator, m_editAction, m_newAction })
        action->setVisible(true);
    m_quiz.useJoker();
    renderJokers();
}
