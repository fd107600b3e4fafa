#pragma once

#include "dictionary.h"
#include "qstlist.h"
#include "quiz.h"
#include "uiservices.h"

#include <QRandomGenerator>
#include <QWidget>
#include <array>

class DictionaryListView;
class DictionaryModel;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class StatisticsLines;
struct ArrangeInput;
struct StartupFiles;

// The program's one window: the Options, Write Test, Multiple Choice Test and Help pages, a
// status bar and a popup menu. Its handlers forward to the dictionary core or the quiz and then
// show their state.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Builds every control, then runs FormCreate against the current working directory. The
    // generator, seeded once by the caller, serves every draw of the tests.
    TForm1(UiServices &ui, QRandomGenerator generator, QWidget *parent = nullptr);

    // The pairs every test draws from, built from the dictionary list.
    const qstlist &dictPairs() const { return m_dictionary.pairs(); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildOptionsPage();
    QWidget *buildWritePage();
    QWidget *buildChoicePage();
    QWidget *buildHelpPage();
    void connectTests();
    void connectKeyboard();
    QGroupBox *buildStatisticsFrame(const char *frameName, const char *memoName,
                                    QPlainTextEdit *&memo);

    void FormCreate(const StartupFiles &files);
    void FormResize();
    void Button8Click();
    void SpeedButton7Click();
    // The list's menu and the peek open at globalPos: the pointer, or the control when asked
    // for from the keyboard.
    void ListBox1ContextPopup(const QPoint &globalPos);

    void SpeedButton1Click();
    void Button3Click();
    void Edit1KeyDown();
    void Button1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Panel2ContextPopup(const QPoint &globalPos);
    void Panel6ContextPopup(const QPoint &globalPos);
    void SpeedButton3Click();

    ArrangeInput arrangeInput() const;
    std::array<QPushButton *, 4> choiceButtons() const;
    OpenFileRequest openDialogRequest() const;
    void renderDictionary(const DictionaryUpdate &update);
    void refuseEmptyTest();
    void PeekAnswer(const QPoint &globalPos);
    void renderTests();
    void renderWritePage();
    void renderChoicePage();
    void renderJokers();
    static void renderStatistics(QPlainTextEdit *memo, const StatisticsLines &lines,
                                 std::array<quint64, 6> &shownRevisions);

    UiServices &m_ui;
    Dictionary m_dictionary; // the dictionary list, its pairs and the path confirmed last
    DictionaryModel *m_listModel = nullptr; // the dictionary list, as ListBox1 shows it
    bool m_shownBefore = false;
    Quiz m_quiz; // the shared test state and both tests
    std::array<quint64, 6> m_memo1Revisions {}; // the statistics lines Memo1 shows
    std::array<quint64, 6> m_memo2Revisions {}; // the statistics lines Memo2 shows

    QWidget *Panel1 = nullptr; // fills the window: the pages above the status bar
    QTabWidget *PageControl1 = nullptr; // the four pages
    QWidget *TabSheet1 = nullptr; // page "Options"
    QGroupBox *GroupBox3 = nullptr; // frame "Options" filling the page
    QFrame *Panel4 = nullptr; // left column of the Options page
    QPushButton *Button8 = nullptr; // "Load": reads another dictionary
    QLabel *Label1 = nullptr; // the effectivity rating
    QProgressBar *ProgressBar1 = nullptr; // the effectivity bar
    QToolButton *SpeedButton7 = nullptr; // "Inverse": swaps the two languages
    QSplitter *Splitter5 = nullptr; // sizes Panel4 against the list
    QFrame *Panel5 = nullptr; // holds the list
    DictionaryListView *ListBox1 = nullptr; // the dictionary's lines

    QWidget *TabSheet2 = nullptr; // page "Write Test"
    QSplitter *Splitter1 = nullptr; // sizes Panel2 against the rest of the page
    QLabel *Panel2 = nullptr; // the write test's question
    QToolButton *SpeedButton1 = nullptr; // starts the write test
    QToolButton *SpeedButton3 = nullptr; // login name: shows the jokers used
    QSplitter *Splitter2 = nullptr; // sizes Panel3 against the statistics
    QFrame *Panel3 = nullptr; // the answer row
    QLineEdit *Edit1 = nullptr; // the typed translation
    QPushButton *Button3 = nullptr; // "check": checks the typed translation
    QToolButton *SpeedButton4 = nullptr; // "Length": hints the answer's length
    QToolButton *SpeedButton5 = nullptr; // "First L": hints the answer's first letter
    QPushButton *Button1 = nullptr; // "Next": skips the question
    QGroupBox *GroupBox2 = nullptr; // frame "Statistics" of the write test
    QPlainTextEdit *Memo1 = nullptr; // the write test's statistics lines

    QWidget *TabSheet3 = nullptr; // page "Multiple Choice Test"
    QSplitter *Splitter3 = nullptr; // sizes Panel6 against the rest of the page
    QLabel *Panel6 = nullptr; // the multiple-choice question
    QToolButton *SpeedButton2 = nullptr; // starts the multiple-choice test
    QToolButton *SpeedButton6 = nullptr; // login name: shows the jokers used
    QSplitter *Splitter4 = nullptr; // sizes Panel8 against the statistics
    QFrame *Panel8 = nullptr; // the choice row
    QPushButton *Button4 = nullptr; // "choice 1"
    QPushButton *Button5 = nullptr; // "choice 2"
    QPushButton *Button6 = nullptr; // "choice 3"
    QPushButton *Button7 = nullptr; // "choice 4"
    QGroupBox *GroupBox1 = nullptr; // frame "Statistics" of the multiple-choice test
    QPlainTextEdit *Memo2 = nullptr; // the multiple-choice test's statistics lines

    QWidget *TabSheet4 = nullptr; // page "Help"
    QPlainTextEdit *Memo3 = nullptr; // the Help text

    QStatusBar *StatusBar1 = nullptr; // names the dictionary shown
    QMenu *PopupMenu1 = nullptr; // the list's menu and the peek at the answer
    QAction *Addpair1 = nullptr; // the menu's one entry; it does nothing
};
