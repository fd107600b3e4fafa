// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: building it, start-up, its size and its closing.
#include "app/window/tform1.h"

#include "app/platform/loginname.h"
#include "app/platform/windowicon.h"
#include "app/startup/datafolder.h"
#include "app/startup/startupfiles.h"
#include "app/widgets/artwork.h"
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/dictionarymodel.h"
#include "app/widgets/filedrop.h"
#include "app/widgets/mnemonic.h"
#include "app/window/arrangecontrols.h"
#include "app/window/listmenu.h"
#include "app/window/windowspeech.h"
#include "files/filesizelimit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QToolButton>
#include <future>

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
    , m_clock(startup.clock)
    , m_workingFolder(startup.workingFolder)
    , m_listModel(new DictionaryModel(this))
    , m_quiz(generator, startup.clock)
    , m_saver(ui, m_dictionary, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_flashcardSeed(generator.generate())
{
    failWritesPastFileSizeLimit();
    // Read while the widgets are built, which do not need them. A file named at start is read
    // in place of the default, which is read only if that file fails.
    const QString namedFile = namedFilePath(startup);
    const QString dictionaryPath
        = namedFile.isEmpty() ? fixedFilePath(defaultDictionaryPath, startup) : namedFile;
    std::future<StartupFiles> startupFiles
        = readStartupFilesInBackground(dictionaryPath, fixedFilePath(iconPath, startup));
    // The controls become this window's members, under the names its handlers use.
    Form1Controls::operator=(buildForm1Controls(this));
    m_writeStatistics = StatisticsMemo(writeStatisticsText);
    m_choiceStatistics = StatisticsMemo(choiceStatisticsText);
    m_writeQuestion
        = new QuestionCaption(writeQuestionPanel, { writeStartButton, writeJokersButton });
    m_choiceQuestion
        = new QuestionCaption(choiceQuestionPanel, { choiceStartButton, choiceJokersButton });
    listView->setModel(m_listModel);
    m_listMenu = std::make_unique<ListMenu>(listPopup, addPairAction, m_ui, this);
    connectSpeech();
    // The resize rule would give the answer entry a negative width in a narrower row.
    answerRow->setMinimumWidth(minimumAnswerRowWidth(arrangeInput()));
    answerRow->installEventFilter(this);
    connectOptions();
    connectTests();
    connectWriteTest();
    connectAnswerRules();
    connectCharacterBar();
    connectChoiceTest();
    connectEditing();
    // Ctrl+Q, as every desktop program has it, in no menu of the window's own.
    auto *quitAction = new QAction(this);
    quitAction->setObjectName(QStringLiteral("quitAction"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addWindowAction(quitAction);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connectFileWatch();
    connectRepeats();
    connectProgress();
    connectMemory();
    connectStudyPlan();
    connectPrinting();
    connectFlashcards();
    new FileDrop(this, [this](const QString &path) {
        if (maybeSave())
            loadFile(path);
    });

    startUp(startup, startupFiles.get());
    // Over the dictionary's status, which start-up has just shown.
    showSettingsProblem();
    renderTests();
}

TForm1::~TForm1() = default;

void TForm1::startUp(const StartupRequest &startup, const StartupFiles &files)
{
    // Each step runs on its own: a missing icon must not leave the pairs empty, nor a missing
    // dictionary the name buttons blank. Every failure is reported in one box.
    QStringList failures;

    const auto readDefault
        = [&startup] { return readDictionaryFile(fixedFilePath(defaultDictionaryPath, startup)); };
    const QString namedFile = namedFilePath(startup);
    const QString defaultPath = fixedFilePath(defaultDictionaryPath, startup);
    const DictionaryUpdate dictionary = namedFile.isEmpty()
        ? m_dictionary.startWith(files.dictionary, defaultPath)
        : m_dictionary.startWithFile(namedFile, files.dictionary, readDefault, defaultPath);
    renderDictionary(dictionary);
    if (!dictionary.error.isEmpty())
        failures.append(dictionary.error);
    updateSpokenLanguages();

    const QString loginName = currentLoginName();
    for (QToolButton *button : { writeJokersButton, choiceJokersButton }) {
        button->setText(escapeMnemonic(loginName));
        // After the caption, which replaces a button's key with its own mnemonic.
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        button->setAccessibleName(tr("%1, jokers used").arg(loginName));
        button->setToolTip(tr("%1 (%2)").arg(tr("Jokers used"), keyText(button)));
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
    arrangeForSize();
}

ArrangeInput TForm1::arrangeInput() const
{
    ArrangeInput in;
    in.windowWidth = frameGeometry().width();
    in.answerRowWidth = answerRow->width();
    in.nextWidth = nextButton->width();
    in.checkWidth = checkButton->width();
    in.writeJokersWidth = writeJokersButton->width();
    in.lengthHintWidth = lengthHintButton->width();
    in.firstLetterHintWidth = firstLetterHintButton->width();
    in.choiceJokersWidth = choiceJokersButton->width();
    return in;
}

void TForm1::arrangeForSize()
{
    const ControlLayout layout = arrangeControls(arrangeInput());
    answerEdit->setGeometry(layout.answerEdit.left, answerEdit->y(), layout.answerEdit.width,
                            answerEdit->height());
    checkButton->move(layout.checkLeft, checkButton->y());
    lengthHintButton->move(layout.lengthHintLeft, lengthHintButton->y());
    firstLetterHintButton->move(layout.firstLetterHintLeft, firstLetterHintButton->y());
    nextButton->move(layout.nextLeft, nextButton->y());
    writeJokersButton->move(layout.writeJokersLeft, writeJokersButton->y());
    choiceJokersButton->move(layout.choiceJokersLeft, choiceJokersButton->y());
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Span span = layout.choices.at(i);
        buttons.at(i)->setGeometry(span.left, buttons.at(i)->y(), span.width,
                                   buttons.at(i)->height());
    }
    renderChoiceCaptions();
    placeAnswerRules();
    m_speech->place();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A page that was hidden while the window was resized gets its new size only when shown.
    if (watched == answerRow && event->type() == QEvent::Resize)
        arrangeForSize();
    // A label draws no focus frame: a question panel with focus gets a plain dark box.
    if ((watched == writeQuestionPanel || watched == choiceQuestionPanel)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        auto *panel = static_cast<QLabel *>(watched);
        panel->setFrameStyle(focused ? QFrame::Box | QFrame::Plain
                                     : QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(focused ? 2 : 1);
    }
    // The window's keys work from the answer field too, where a line edit would take some of
    // them for its own (Ctrl+K deletes to the end of the line on some desktops): not passing
    // the override on leaves them to the window, and nothing is typed.
    if (watched == answerEdit && event->type() == QEvent::ShortcutOverride
        && isWindowKey(*static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == answerEdit && event->type() == QEvent::InputMethod)
        trackComposition(*static_cast<QInputMethodEvent *>(event));
    // Enter checks with any modifier held; the key still reaches the entry. An Enter that
    // confirms what an input method composes only commits it.
    if (watched == answerEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !commitComposition())
            answerEntered();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void TForm1::addWindowAction(QAction *action)
{
    // Added to the window, so that its key works anywhere in it.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
}

void TForm1::clickFromAnyPage(const QKeySequence &key, QToolButton *write, QToolButton *choice)
{
    auto *shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this, write, choice] {
        const QWidget *page = pageTabs->currentWidget();
        QToolButton *button = page == choiceTab      ? choice
            : page == writeTab                       ? write
            : write->isVisibleTo(writeQuestionPanel) ? write
                                                     : choice;
        if (!button->isVisibleTo(button->parentWidget()))
            return;
        pageTabs->setCurrentWidget(button == write ? writeTab : choiceTab);
        button->click();
    });
}

bool TForm1::isWindowKey(const QKeyEvent &event)
{
    // Ctrl with a letter the window gives a command, Shift too for Save As and saving the
    // missed words; the entry keeps Ctrl+A, C, V, X, Y and Z for its text.
    static const QString letters = QStringLiteral("BDEFGIJKLNOPQRST");
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z
        && letters.contains(QChar(u'A' + (event.key() - Qt::Key_A)));
}

QString TForm1::keyText(const QAbstractButton *button)
{
    return button->shortcut().toString(QKeySequence::NativeText);
}

void TForm1::giveKey(QToolButton *button, const QKeySequence &key, const QString &description)
{
    // Speed buttons take no focus, so a key reaches them instead; a screen reader reads it out,
    // and the tooltip shows it.
    button->setShortcut(key);
    button->setAccessibleDescription(tr("%1 (%2).").arg(description, keyText(button)));
    if (!button->toolTip().contains(keyText(button)))
        button->setToolTip(tr("%1 (%2)").arg(
            button->toolTip().isEmpty() ? description : button->toolTip(), keyText(button)));
}
