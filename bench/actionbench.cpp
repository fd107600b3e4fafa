// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// User actions through the real window on a big dictionary: for each action, the time from the
// user's click or key press until the window has repainted, and the part of it spent before
// the paint (the handler). Prints medians as key=value figures.
//
//   glosso_actionbench --load DICTIONARY [--repeats N] [--progress]
// With --progress, DICTIONARY is a KVTML file with grades, and only the button asking the words
// due, a graded check, a hint and the progress view (to its first paint) are timed.

#include "app/window/tform1.h"
#include "scripteduiservices.h"
#include "windowprobe.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr quint32 seed = 1234;
constexpr int defaultRepeats = 7;
// Long enough for posted work and the paint of a setup step to finish before the next event.
constexpr int settleMilliseconds = 30;
// A repaint that has not come by then never will.
constexpr int paintTimeoutMilliseconds = 5000;

enum Page { optionsPage = 0, writePage = 1, choicePage = 2 };

// Nothing may block: the file dialog confirms the given path, boxes and menus are only noted.
// Notes a peek's answer and the paint of a dialog besides.
class BenchUiServices final : public ScriptedUiServices
{
public:
    using ScriptedUiServices::ScriptedUiServices;

    QString peeked; // the entry of the menu popped up last: the answer, when it was a peek

    void popupMenu(QMenu *menu, const QPoint &) override
    {
        const QList<QAction *> actions = menu->actions();
        peeked = actions.isEmpty() ? QString() : actions.first()->text();
    }
    // Set before an action that opens a dialog: the dialog is shown until its first paint, the
    // time from then to that paint noted, and closed.
    std::optional<ProbeClock::time_point> dialogStart;
    std::vector<double> dialogPaintMs;

    void runDialog(QDialog *dialog) override
    {
        if (!dialogStart)
            return;
        QEventLoop loop;
        const FirstPaintProbe probe(dialog, [&] {
            dialogPaintMs.push_back(MillisecondsSince(*dialogStart));
            loop.quit();
        });
        dialog->show();
        QTimer::singleShot(paintTimeoutMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        dialog->close();
    }
};

// Counts the paints of the widget that shows an action's change, so that a timed repaint is
// known to have drawn it.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintCounter() override { m_widget->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_widget;
};

struct Sample
{
    double wallMs = 0;
    double cpuMs = 0;
    double handlerMs = 0;
    double handlerCpuMs = 0;
};

void settle()
{
    QTest::qWait(settleMilliseconds);
}

// Sends the user's event, then runs the event loop until the window's next paint has been
// delivered and flushed; nothing when no paint came or it did not draw the changed widget.
std::optional<Sample> timeAction(QWidget &window, QWidget *changed,
                                 const std::function<void()> &userEvent)
{
    Sample sample;
    const ProbeClock::time_point start = ProbeClock::now();
    const double startCpu = ProcessCpuMilliseconds();
    // The handler runs inside: QTest delivers the event synchronously.
    userEvent();
    sample.handlerMs = MillisecondsSince(start);
    sample.handlerCpuMs = ProcessCpuMilliseconds() - startCpu;

    // Watched only from here: a pressed button repaints itself at once, before its handler.
    const PaintCounter counter(changed);
    QEventLoop loop;
    bool painted = false;
    const auto probe = std::make_unique<FirstPaintProbe>(&window, [&] {
        sample.wallMs = MillisecondsSince(start);
        sample.cpuMs = ProcessCpuMilliseconds() - startCpu;
        painted = true;
        loop.quit();
    });
    QTimer::singleShot(paintTimeoutMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    if (!painted || counter.count == 0)
        return std::nullopt;
    return sample;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// One action, repeated: its page is shown first, and each repetition's setup runs untimed.
struct Action
{
    const char *key;
    int page;
    QWidget *changed; // shows the action's result
    std::function<void()> setUp;
    std::function<void()> userEvent;
};

void measure(QWidget &form, QTabWidget *pages, const Action &action, int repeats)
{
    pages->setCurrentIndex(action.page);
    settle();
    std::vector<Sample> samples;
    int failed = 0;
    for (int i = 0; i < repeats; ++i) {
        if (action.setUp) {
            action.setUp();
            settle();
        }
        if (const std::optional<Sample> sample = timeAction(form, action.changed, action.userEvent))
            samples.push_back(*sample);
        else
            ++failed;
        settle();
    }
    const auto figure = [&](const char *suffix, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &sample : samples)
            values.push_back(sample.*field);
        const QByteArray key = QByteArray(action.key) + suffix;
        PrintFigure(key.constData(), samples.empty() ? qQNaN() : median(values));
    };
    figure("_ms", &Sample::wallMs);
    figure("_cpu_ms", &Sample::cpuMs);
    figure("_handler_ms", &Sample::handlerMs);
    figure("_handler_cpu_ms", &Sample::handlerCpuMs);
    if (failed > 0) {
        std::fprintf(stderr, "%s: %d of %d repetitions drew no change\n", action.key, failed,
                     repeats);
        PrintFigure((QByteArray(action.key) + "_failed").constData(), failed);
    }
}

int repeatsArgument()
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--repeats"));
    const int repeats = at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 0;
    return repeats > 0 ? repeats : defaultRepeats;
}

} // namespace

int main(int argc, char *argv[])
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());

    const QString loadPath = LoadPathArgument();
    if (loadPath.isEmpty()) {
        std::fprintf(stderr,
                     "usage: glosso_actionbench --load DICTIONARY [--repeats N] [--progress]\n");
        return 2;
    }
    const int repeats = repeatsArgument();

    BenchUiServices ui(loadPath);
    // Started in the current folder, as main starts it.
    StartupRequest startup;
    startup.workingFolder = QDir::currentPath();
    TForm1 form(ui, QRandomGenerator(seed), startup);
    auto *pages = control<QTabWidget>(form, "PageControl1");
    auto *load = control<QPushButton>(form, "Button8");
    auto *list = control<QListView>(form, "ListBox1");
    auto *inverse = control<QToolButton>(form, "SpeedButton7");
    auto *writeQuestion = control<QLabel>(form, "Panel2");
    auto *beginWrite = control<QToolButton>(form, "SpeedButton1");
    auto *entry = control<QLineEdit>(form, "Edit1");
    auto *next = control<QPushButton>(form, "Button1");
    auto *lengthHint = control<QToolButton>(form, "SpeedButton4");
    auto *firstLetterHint = control<QToolButton>(form, "SpeedButton5");
    auto *choiceQuestion = control<QLabel>(form, "Panel6");
    auto *beginChoice = control<QToolButton>(form, "SpeedButton2");
    const std::array<QPushButton *, 4> choices { control<QPushButton>(form, "Button4"),
                                                 control<QPushButton>(form, "Button5"),
                                                 control<QPushButton>(form, "Button6"),
                                                 control<QPushButton>(form, "Button7") };

    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was never exposed");
    settle();

    // The dictionary is loaded the way a user loads it; Load itself is timed elsewhere.
    QTest::mouseClick(load, Qt::LeftButton);
    settle();
    const int rows = list->model()->rowCount();
    PrintFigure("rows", rows);
    if (!ui.boxes.isEmpty() || rows == 0) {
        std::fprintf(stderr, "Load failed: %s\n", qPrintable(ui.boxes.join(u'\n')));
        return 1;
    }

    const auto click = [](QAbstractButton *button) {
        return [button] { QTest::mouseClick(button, Qt::LeftButton); };
    };

    const auto type = [entry](const QString &text) {
        entry->selectAll();
        QTest::keyClicks(entry, text);
    };
    const auto pressEnter = [entry] { QTest::keyClick(entry, Qt::Key_Return); };
    // The current answer, through the peek a user opens with the menu key on a question.
    const auto peek = [&ui](QWidget *question) {
        const QPoint centre = question->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre,
                                  question->mapToGlobal(centre));
        ui.peeked.clear();
        QCoreApplication::sendEvent(question, &menuKey);
        return ui.peeked;
    };
    // A KVTML file with grades: the button that asks the words due, answers graded, and the
    // progress view.
    if (QCoreApplication::arguments().contains(QStringLiteral("--progress"))) {
        auto *dueWrite = control<QToolButton>(form, "dueWriteButton");
        if (dueWrite->isHidden()) {
            std::fprintf(stderr, "no due button: none or every word is due\n");
            return 1;
        }
        PrintFigure("due_count", dueWrite->text().section(u' ', 0, 0).toDouble());
        measure(form, pages, { "due_write", writePage, writeQuestion, {}, click(dueWrite) },
                repeats);
        // Every answer grades its word: what that adds to a check, and a hint, which grades
        // nothing.
        measure(form, pages,
                { "graded_check_wrong", writePage, writeQuestion,
                  [&] { type(QStringLiteral("?")); }, pressEnter },
                repeats);
        measure(form, pages,
                { "graded_length_hint", writePage, entry, [&] { type(QStringLiteral("x")); },
                  click(lengthHint) },
                repeats);
        for (int i = 0; i < repeats; ++i) {
            ui.dialogStart = ProbeClock::now();
            QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
            settle();
        }
        PrintFigure("progress_view_ms",
                    ui.dialogPaintMs.empty() ? qQNaN() : median(ui.dialogPaintMs));
        return 0;
    }
    // Every choice clicked is a wrong one, so that the test keeps its size.
    QPushButton *wrongChoice = nullptr;
    const auto pickWrongChoice = [&] {
        const QString answer = peek(choiceQuestion);
        wrongChoice = nullptr;
        for (QPushButton *button : choices) {
            if (button->isEnabled() && button->text() != answer) {
                wrongChoice = button;
                break;
            }
        }
        if (!wrongChoice)
            qFatal("no wrong choice to click");
    };

    const std::vector<Action> actions {
        { "begin_write", writePage, writeQuestion, {}, click(beginWrite) },
        { "check_wrong", writePage, writeQuestion, [&] { type(QStringLiteral("?")); }, pressEnter },
        { "check_right", writePage, writeQuestion, [&] { type(peek(writeQuestion)); }, pressEnter },
        { "next", writePage, writeQuestion, {}, click(next) },
        // A wrong answer first, so that there is a word to ask again; the key, as a user
        // presses it on the page.
        { "repeat_write", writePage, writeQuestion,
          [&] {
              type(QStringLiteral("?"));
              pressEnter();
          },
          [&] { QTest::keyClick(entry, Qt::Key_R, Qt::ControlModifier); } },
        // The entry is typed into first, so that each hint changes its text.
        { "length_hint", writePage, entry, [&] { type(QStringLiteral("x")); }, click(lengthHint) },
        { "first_letter", writePage, entry, [&] { type(QStringLiteral("x")); },
          click(firstLetterHint) },
        { "begin_choice", choicePage, choiceQuestion, {}, click(beginChoice) },
        { "choice", choicePage, choiceQuestion, pickWrongChoice,
          [&] { QTest::mouseClick(wrongChoice, Qt::LeftButton); } },
        { "inverse", optionsPage, list->viewport(), {}, click(inverse) },
        // A letter alone draws nothing, as the list searches no rows; Down then moves the row.
        { "list_key", optionsPage, list->viewport(), [list] { list->setFocus(); },
          [list] {
              QTest::keyClick(list, Qt::Key_W);
              QTest::keyClick(list, Qt::Key_Down);
          } },
    };
    for (const Action &action : actions)
        measure(form, pages, action, repeats);

    // The flashcards in a window of their own: a card turned with Space, and the next one shown
    // by "I know" (Enter).
    control<QAction>(form, "flashcardAction")->trigger();
    auto *cards = control<QWidget>(form, "flashcardWindow");
    auto *card = control<QLabel>(*cards, "flashcardCard");
    QTest::qWaitForWindowExposed(cards);
    control<QToolButton>(*cards, "flashcardStartButton")->click();
    settle();
    std::vector<double> turns;
    std::vector<double> nexts;
    for (int i = 0; i < repeats; ++i) {
        if (const auto turned
            = timeAction(*cards, card, [&] { QTest::keyClick(card, Qt::Key_Space); }))
            turns.push_back(turned->wallMs);
        settle();
        if (const auto next = timeAction(*cards, card, [&] {
                QTest::keyClick(control<QPushButton>(*cards, "knowButton"), Qt::Key_Return);
            }))
            nexts.push_back(next->wallMs);
        settle();
    }
    PrintFigure("card_turn_ms", turns.empty() ? qQNaN() : median(turns));
    PrintFigure("card_next_ms", nexts.empty() ? qQNaN() : median(nexts));
    return 0;
}
