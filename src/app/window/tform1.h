// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/editor/dictionarysaver.h"
#include "app/platform/settingsstore.h"
#include "app/platform/uiservices.h"
#include "app/print/pairprinter.h"
#include "app/speech/soundplayer.h"
#include "app/startup/startuprequest.h"
#include "app/widgets/questioncaption.h"
#include "app/window/form1controls.h"
#include "app/window/statisticsmemo.h"
#include "dictionary/dictionary.h"
#include "dictionary/memory/reviewlog.h"
#include "dictionary/memory/schedule.h"
#include "dictionary/pairlist.h"
#include "quiz/quiz.h"

#include <QBitArray>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class CharacterBar;
class DictionaryEditor;
class LanguageRow;
class DictionaryFileWatch;
class DictionaryModel;
class EntryDetailsView;
class FlashcardWindow;
class ListMenu;
class PairModel;
class QAction;
class QAbstractButton;
class QGroupBox;
class QInputMethodEvent;
class QKeyEvent;
class QModelIndex;
class QShortcut;
class WindowSpeech;
struct ArrangeInput;
struct StartupFiles;

// The program's one window: the Options, Write Test, Multiple Choice Test and Help pages, a
// status bar and a popup menu. Its handlers forward to the dictionary core or the quiz and then
// show their state. Its controls are its own members, declared and built by Form1Controls.
// Each section below is one source file, in the same order.
class TForm1 : public QWidget, private Form1Controls
{
    Q_OBJECT

public:
    // Builds every control, then starts up in the request's working folder. The
    // generator, seeded once by the caller, serves every draw of the tests. The request may
    // also name a dictionary to start with and where else the fixed files may be.
    TForm1(UiServices &ui, QRandomGenerator generator, const StartupRequest &startup,
           QWidget *parent = nullptr);
    ~TForm1() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // --- The window as a whole: building, start-up, size, closing (tform1.cpp) ---
    void startUp(const StartupRequest &startup, const StartupFiles &files);
    void arrangeForSize();
    ArrangeInput arrangeInput() const;
    // An action whose key works anywhere in the window.
    void addWindowAction(QAction *action);
    // A test's button by its key from any page: on a test page that page's button, elsewhere
    // the write test's if it is shown, else the choice test's; the button's page is shown.
    void clickFromAnyPage(const QKeySequence &key, QToolButton *write, QToolButton *choice);
    // A key of the window's own commands, which the answer field leaves to the window.
    static bool isWindowKey(const QKeyEvent &event);
    // A button's key as a screen reader reads it out.
    static QString keyText(const QAbstractButton *button);
    // Gives a speed button its key and says both in its accessible description.
    static void giveKey(QToolButton *button, const QKeySequence &key, const QString &description);

    UiServices &m_ui;
    Clock m_clock; // the time words fall due by
    QString m_workingFolder; // where Load's dialog opens its Res folder
    bool m_shownBefore = false;

    // --- The Options page: Load, Inverse, the list's menu (tform1options.cpp) ---
    void connectOptions();
    void load();
    OpenFileRequest openDialogRequest() const;
    // Load and a dropped file: the file read, shown and any failure reported the same way.
    void loadFile(const QString &path);
    void invertLanguages();
    // The list's menu and the peek open at globalPos: the pointer, or the control when asked
    // for from the keyboard.
    void listContextMenu(const QPoint &globalPos);
    // The list's menu at globalPos, about row (invalid: no line).
    void popupListMenu(const QPoint &globalPos, const QModelIndex &row);
    void renderDictionary(const DictionaryUpdate &update);

    Dictionary m_dictionary; // the dictionary list, its pairs and the path confirmed last
    DictionaryModel *m_listModel = nullptr; // the dictionary list, as listView shows it
    std::unique_ptr<ListMenu> m_listMenu; // on listPopup: the list's menu and the peek

    // --- What both tests share: start, peek, jokers, statistics (tform1tests.cpp) ---
    void connectTests();
    // Every Begin: the start, due and repeat buttons of both pages. A test over all the pairs
    // says why it cannot begin; one over words due or missed just does not.
    void begin(Quiz::Test test, const Selection &selection);
    // Runs a test's start and gives what it returned. A start that cannot get its memory
    // leaves the last test as it was and is reported here; that counts as handled (true).
    bool startTest(const std::function<bool()> &start);
    // The peek from a question panel, its buttons or the keyboard's menu key, at globalPos.
    void peekAnswer(const QPoint &globalPos);
    void showJokers();
    void renderTests();
    void renderJokers();
    static void renderFrame(QGroupBox *frame, FrameColour colour);
    // The note under a page's statistics: shown with lines, or when keepRow asks for its row.
    static void renderNote(QWidget *row, QLabel *note, const QStringList &lines, bool keepRow);
    // "Only capitals differ — Ctrl+K: Ignore capitals".
    static QString nearMissText(const NearMiss &miss);

    Quiz m_quiz; // the shared test state and both tests

    // --- The write test (tform1writetest.cpp) ---
    void connectWriteTest();
    // Typing replaces the entry's text at once, while a write test runs.
    void focusEntry();
    void checkAnswer();
    void answerEntered();
    void skipQuestion();
    void showLengthHint();
    void showFirstLetterHint();
    void renderWritePage();
    // The text an input method is still composing in the entry; committed before a check.
    void trackComposition(const QInputMethodEvent &event);
    // Commits the text being composed, if any; true when there was some.
    bool commitComposition();

    StatisticsMemo m_writeStatistics; // the write test's statistics, on writeStatisticsText
    QuestionCaption *m_writeQuestion = nullptr; // the question on writeQuestionPanel
    QString m_composition;

    // --- Answer rules, "I was right", the options remembered (tform1answerrules.cpp) ---
    void connectAnswerRules();
    // A rule switched on or off in the rules' menu.
    void answerRulesChanged();
    // The rules' button checked while any rule is on, its tooltip naming them.
    void renderAnswerRules();
    // Names in the status bar a settings file that could not be read or written, or a value
    // that was neither true nor false.
    void showSettingsProblem();
    void overruleVerdict();
    // The rules' button beside the speaker button, "I was right" beside the repeat button.
    void placeAnswerRules();
    // The status bar says which rules forgave the answer just checked, and otherwise again
    // which dictionary is shown.
    void showVerdict();

    SettingsStore m_settings; // the additions' options, in the configuration folder
    std::array<QAction *, answerRuleTable.size()> m_ruleActions {}; // the rules' entries, in order
    QString m_dictionaryStatus; // what the status bar says between verdicts
    bool m_showsVerdict = false;

    // --- The multiple-choice test (tform1choicetest.cpp) ---
    void connectChoiceTest();
    std::array<QPushButton *, 4> choiceButtons() const;
    // The choice button of slot 0..3 clicked.
    void chooseAnswer(int slot);
    void renderChoicePage();
    // Each answer on its button, cut at the end with "…" only where it does not fit.
    void renderChoiceCaptions();

    StatisticsMemo
        m_choiceStatistics; // the multiple-choice test's statistics, on choiceStatisticsText
    QuestionCaption *m_choiceQuestion = nullptr; // the question on choiceQuestionPanel

    // --- Editing and saving the dictionary (tform1editing.cpp) ---
    void connectEditing();
    // Opens the editor on the dictionary, or on no pairs for a new one; once it closes, its
    // pairs are the program's.
    void editDictionary(bool startNew);
    // The editor's Save: the program takes the rows, then writes them.
    bool saveEdited(DictionaryEditor &editor, const LanguageRow &languages, bool saveAs,
                    bool startedNew);
    // The sides' languages the user chose in editor, which the dictionary's file is to name.
    void nameEditedLanguages(const DictionaryEditor &editor, const LanguageRow &languages);
    // With edits not saved, asks whether to save them; true when they may be replaced.
    bool maybeSave();
    // The main window's Save and Save As of the dictionary in use, edits taken in included.
    void saveDictionary(bool saveAs);
    // The dictionary's file name, as the editor's title shows it.
    QString dictionaryName() const;

    DictionarySaver m_saver; // writes the dictionary when asked to
    QAction *m_saveAction = nullptr; // "Save" on Ctrl+S
    QAction *m_saveAsAction = nullptr; // "Save As…" on Ctrl+Shift+S

    // --- The watch on the dictionary's file (tform1filewatch.cpp) ---
    void connectFileWatch();
    // Watches the file of the dictionary shown now.
    void watchDictionaryFile();
    // Another program may have written the file: said, and with nothing unsaved, offered to load.
    void fileChangedOnDisk();

    DictionaryFileWatch *m_fileWatch = nullptr;
    std::optional<size_t> m_fileChangeSaid; // the hash of the file's bytes last said changed

    // --- Repeating a test's missed words (tform1repeat.cpp) ---
    void connectRepeats();
    void addSaveMissesMenu(QToolButton *button);
    // Saves the missed words of the button's test as a dictionary of their own.
    void saveMisses(const QToolButton *button);
    void renderRepeatButton(QToolButton *button, qsizetype wordsToRepeat);
    // The key that asks a test's missed words again, as a screen reader reads it out.
    static QString repeatKeyText();

    // --- Progress: the words due and the picture of the grades (tform1progress.cpp) ---
    void connectProgress();
    // The due buttons and the mark of grades not saved, after an answer or a new dictionary.
    void renderProgress();
    // Sets the timer to the next moment a word falls due, after now.
    void scheduleDueCount(qint64 now);
    // Shows the count of words due on button, placed after the buttons before it that show.
    void renderDueButton(QToolButton *button, const QList<const QToolButton *> &before,
                         qsizetype due);
    void showProgress();

    quint64 m_gradesShown = 0; // the dictionary's grade changes the status bar has shown
    // Counts the words due again at the next moment one falls due, and not before.
    QTimer m_dueCountTimer;
    quint64 m_dueScheduledAt = ~quint64(0); // the grade changes the timer was set for

    // --- Speech: what the speaker controls speak (tform1speech.cpp) ---
    void connectSpeech();
    // The question on a test's page while it is asked, so that it can be spoken.
    std::optional<QString> questionOnDisplay() const;
    // Speaks the question that has just appeared, when the user asked for every new one.
    void announceQuestion();
    // The languages the dictionary just taken is spoken in, as far as it tells.
    void updateSpokenLanguages();

    WindowSpeech *m_speech = nullptr; // the speaker buttons, "Speak" and the spoken languages

    // --- The character bar: letters the keyboard lacks (tform1characterbar.cpp) ---
    void connectCharacterBar();
    // The dictionary's answers changed (Load, Inverse, an edit): the letters are counted again.
    void forgetCharacterBarLetters();
    // Shows the bar while it is on, the Write Test page has been seen and the answers use such
    // letters; counts them first when they are not known.
    void renderCharacterBar();
    // Types the letter at the answer field's cursor, which keeps the focus.
    void typeLetter(const QString &letter);

    QAction *m_characterBarAction = nullptr; // "characterBarAction" in the answer rules' menu
    CharacterBar *m_characterBar = nullptr; // made when first shown
    bool m_barLettersCounted = false;
    QList<QShortcut *> m_letterKeys; // Alt+1 … Alt+9

    // --- The entry's details beside the statistics (tform1entrydetails.cpp) ---
    void renderEntryDetails();
    // A dictionary with sounds loads the sound player; when it cannot, the status bar says so
    // once.
    void noteUnplayedSounds();
    // The file of the question's sound while it is asked, or of the checked answer's; empty
    // when it has none.
    QString soundOnDisplay(bool question) const;
    // Plays it in place of speech; false, said in the status bar, when it cannot be.
    bool playSound(const QString &path);

    EntryDetailsView *m_writeDetails = nullptr; // "entryDetails" on the Write Test page
    EntryDetailsView *m_choiceDetails = nullptr; // and on the Multiple Choice Test page
    bool m_soundsNoted = false;
    SoundPlayer m_sound; // loaded with the first dictionary that has sounds

    // --- Memory: the review log and the schedule it feeds (tform1memory.cpp) ---
    void connectMemory();
    // Reads the words' memories of a dictionary just taken, and says once if the log failed.
    void renderMemoryLater();
    void renderMemory();
    // The history of the dictionary's answers, where the retention is chosen and the model fitted.
    void showHistory();
    // The schedule the options describe, given to the dictionary's words.
    void applySchedule();

    ReviewLog m_reviewLog; // opened only when read or written
    std::shared_ptr<const Schedule> m_schedule = std::make_shared<Schedule>();
    static constexpr QLatin1StringView retentionKey { "memory/retention" };
    static constexpr QLatin1StringView parametersKey { "memory/parameters" };
    QString m_memoryProblemShown;
    bool m_memoryPending = false;

    // --- The study plan: lessons in practice, direction, session size (tform1studyplan.cpp) ---
    void connectStudyPlan();
    void showStudyPlan();
    void applyStudyPlan(const StudyPlan &plan, const QList<bool> &inPractice);
    // The pairs a Begin may ask: those of lessons in practice; every pair (empty) when no
    // lesson is, which the status bar says once for the dictionary.
    QBitArray pairsInPractice();

    StudyPlan m_studyPlan; // the direction and the limits, as remembered
    QString m_noLessonNoted; // the dictionary the status bar last said it of

    // --- Printing the pairs: the preview and its layouts (tform1print.cpp) ---
    void connectPrinting();
    void printDictionary();
    // The pairs the study plan asks, in the list's order, with the names and fonts they show in.
    PrintedPairs printedPairs();

    // --- The flashcard test, in a window of its own (tform1flashcards.cpp) ---
    void connectFlashcards();
    // Shows the flashcard window, built the first time.
    void showFlashcards();
    void beginFlashcards(Selection::Words words);

    quint32 m_flashcardSeed = 0; // seeds the flashcards' draws
    FlashcardWindow *m_flashcardWindow = nullptr; // built when first asked for
};
