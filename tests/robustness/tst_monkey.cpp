// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random user sessions against the real window: clicks, typing, keys, right-clicks, page
// switches, resizes and loads must never crash or hang it, and what the user can see must stay
// consistent after every event.
#include "app/widgets/mnemonic.h"
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "numberedlines.h"
#include "watchdog.h"
#include "windowstate.h"
#include "workingfolder.h"
#include "writefile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int sessionCount = 25;
constexpr int eventsPerSession = 200;
constexpr auto eventLimit = std::chrono::seconds(5);

const QString startOver = u"Start over!"_s;
const QString noPairs = u"The dictionary has no word pairs."_s;

QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// A dictionary the monkey may start with or load, and how many rows it shows.
struct GoodFile
{
    QString name;
    QByteArray bytes;
    int rows = 0;
};

const QList<GoodFile> &goodFiles()
{
    static const QList<GoodFile> files {
        { u"four.dct"_s, "dog\r\nHund\r\ncat\r\nKatze\r\n", 4 },
        { u"five.dct"_s, "dog\nHund\ncat\nKatze\nMaus", 5 },
        { u"one.dct"_s, "lonely", 1 },
        { u"empty.dct"_s, "", 0 },
        // Shared words, a word that is its own answer, empty lines and "NULL" as a word.
        { u"alike.dct"_s, "NULL\nNULL\n\n\na\na\na\nb\nStart\nover\n", 10 },
        { u"three.dct"_s, "un\none\ndeux\ntwo\ntrois\nthree", 6 },
        // Mnemonic markers, markup, surrounding spaces and text that is not Latin.
        { u"marked.dct"_s,
          "rock & roll\n&&\n <b>x</b> \n&amp;\nGr\xc3\xb6\xc3\x9f"
          "e\n\xd1\x80\xd0\xb0\xd0\xb7\n",
          6 },
        { u"utf16.dct"_s, utf16WithMark(u"Haus\r\nhouse\r\nBaum\r\ntree\r\n"_s), 4 },
        { u"long.dct"_s, numberedLines(300).join(u'\n').toUtf8(), 300 },
        { u"wide.dct"_s, QByteArray(400, 'w') + '\n' + QByteArray(400, 'v'), 2 },
    };
    return files;
}

// Names Load must refuse with one box.
enum class BadFile { Missing, Folder, Fifo, DeviceLink, Vanishing };
const QList<std::pair<BadFile, QString>> badFiles {
    { BadFile::Missing, u"missing.dct"_s },     { BadFile::Folder, u"folder.dct"_s },
    { BadFile::Fifo, u"fifo.dct"_s },           { BadFile::DeviceLink, u"zero.dct"_s },
    { BadFile::Vanishing, u"vanishing.dct"_s },
};

// Every opened menu makes the offscreen platform say that it cannot raise it or grab the
// keyboard; thousands of those lines would bury anything worth reading.
QtMessageHandler qtestHandler = nullptr;

void dropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"))
        return;
    qtestHandler(type, context, text);
}

// Every control the monkey clicks, by name.
const char *const clickable[]
    = { "Button1",      "Button3",      "Button4",      "Button5",      "Button6",
        "Button7",      "Button8",      "SpeedButton1", "SpeedButton2", "SpeedButton3",
        "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "Edit1",
        "ListBox1",     "Memo1",        "Memo3" };

enum class Test { None, Write, Choice };

bool isChoiceButton(QStringView name)
{
    return name.size() == 7 && name.startsWith(u"Button") && name.at(6) >= u'4'
        && name.at(6) <= u'7';
}

// A statistics counter the window must show: at least low (what surely counted), at most high
// (also what may have counted, like a key whose target the monkey does not model).
struct Total
{
    qint64 low = 0;
    qint64 high = 0;
    void surely() { ++low, ++high; }
    void maybe() { ++high; }
    void reset() { low = high = 0; }
};

// The first three statistics lines of a page, as written by the window.
struct Counts
{
    qint64 right = -1;
    qint64 wrong = -1;
    qint64 total = -1;
    bool valid() const { return right >= 0 && wrong >= 0 && total >= 0; }
};

Counts countsOf(const QStringList &lines)
{
    static const QRegularExpression pattern(u"^(Right|Wrong|Total): ?(\\d+)$"_s);
    Counts counts;
    qint64 *fields[] = { &counts.right, &counts.wrong, &counts.total };
    for (int i = 0; i < 3 && i < lines.size(); ++i) {
        const QRegularExpressionMatch match = pattern.match(lines.at(i));
        if (match.hasMatch()
            && match.captured(1) == QStringList { u"Right"_s, u"Wrong"_s, u"Total"_s }.at(i))
            *fields[i] = match.captured(2).toLongLong();
    }
    return counts;
}

class Session
{
public:
    Session(quint32 seed, const WorkingFolder &files, QMap<QString, int> &covered)
        : m_covered(covered)
        , m_seed(seed)
        , m_random(seed)
        , m_files(files)
    {
        m_ui.closePopup = [this](QMenu *menu) { closePopup(menu); };
        m_ui.beforeAnswer = [this] {
            if (!m_vanishing.isEmpty())
                QFile::remove(std::exchange(m_vanishing, QString()));
        };
    }

    // Empty when the window came up as expected.
    QString open(Watchdog &watchdog)
    {
        const GoodFile &start = goodFiles().at(m_random.bounded(goodFiles().size()));
        m_files.writeDictionary(start.bytes);
        {
            const Watchdog::Step step(watchdog, where("start-up"), eventLimit);
            m_form = std::make_unique<TForm1>(m_ui, QRandomGenerator(m_seed), m_files.startup());
        }
        // The working directory has no icon, on purpose: exactly that is reported.
        if (m_ui.errors.size() != 1 || !m_ui.errors.constFirst().contains(u"Glosso.ico"_s))
            return u"start-up reported %1"_s.arg(m_ui.errors.join(u" | "_s));
        m_expect.errors = 1;
        m_expect.rows = start.rows;
        m_expect.status = u"Default Dictionary"_s;
        m_form->show();
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            return u"the window did not become active"_s;
        return violation();
    }

    void close(Watchdog &watchdog)
    {
        const Watchdog::Step step(watchdog, where("shutdown"), eventLimit);
        m_form->close();
        m_form.reset();
    }

    // One random event that applies to what the window shows now.
    void step(Watchdog &watchdog, int event)
    {
        m_event = event;
        for (;;) {
            const int kind = int(m_random.bounded(100));
            const Watchdog::Step guard(watchdog, where(), eventLimit);
            const bool done = kind < 34 ? click()
                : kind < 44             ? rightClick()
                : kind < 60             ? type()
                : kind < 76             ? key()
                : kind < 88             ? switchPage()
                : kind < 94             ? resize()
                                        : load();
            if (done)
                break;
        }
        QCoreApplication::processEvents();
    }

    // Empty when everything the user can see is consistent, else what is not.
    QString violation()
    {
        for (const QString &found : { listViolation(), boxViolation(), enabledViolation(),
                                      writeViolation(), choiceViolation(), layoutViolation() }) {
            if (!found.isEmpty())
                return u"seed %1, event %2 (%3): %4"_s.arg(m_seed).arg(m_event).arg(m_did, found);
        }
        return {};
    }

private:
    // What the monkey knows the window must show.
    struct Expectation
    {
        qsizetype rows = 0;
        QString status;
        qsizetype errors = 0;
        qsizetype messages = 0;
        qsizetype popups = 0;
        QString menuCaption = u"Add pair"_s;
        int jokers = 0;
        Test last = Test::None;
        qsizetype testPairs = 0;
        QSet<QString> questions;
        QMultiHash<QString, QString> answersTo; // by question
        Total writeTotal;
        bool memo1Written = true; // false once keys may have edited the statistics text
        Total choiceTotal;
        bool memo2Fresh = false; // the running test has written its statistics
        QString memo2AtStart;
    };

    void cover(const QString &what) { ++m_covered[what]; }

    // Names the step for the watchdog: the seed and event replay it.
    QByteArray where(const char *what = nullptr) const
    {
        const QByteArray step = what ? QByteArray(what) : "event " + QByteArray::number(m_event);
        return "seed " + QByteArray::number(m_seed) + ", " + step;
    }

    template<typename T = QWidget> T *control(const char *name) const
    {
        return ::control<T>(*m_form, name);
    }

    QWindow *window() const { return m_form->windowHandle(); }
    bool shown(const char *name) const { return control(name)->isVisible(); }
    QString caption(const char *name) const { return control<QLabel>(name)->text(); }
    QStringList memoLines(const char *name) const
    {
        return control<QPlainTextEdit>(name)->toPlainText().split(u'\n');
    }

    // A random point of the widget, in the window, where a click reaches the widget itself.
    std::optional<QPoint> pointOn(QWidget *widget)
    {
        if (!widget->isVisible() || widget->width() < 3 || widget->height() < 3)
            return std::nullopt;
        const QPoint local(1 + int(m_random.bounded(widget->width() - 2)),
                           1 + int(m_random.bounded(widget->height() - 2)));
        const QPoint inWindow = widget->mapTo(m_form.get(), local);
        QWidget *hit = m_form->childAt(inWindow);
        if (!hit || (hit != widget && !widget->isAncestorOf(hit)))
            return std::nullopt;
        // A disabled speaker button takes no clicks, as any disabled button.
        if (!hit->isEnabled() && hit->objectName().startsWith(u"speakQuestionButton"))
            return std::nullopt;
        return inWindow;
    }

    void mouseClick(Qt::MouseButton button, QPoint inWindow)
    {
        QTest::mouseClick(window(), button, {}, inWindow);
    }

    // Keys reach whatever has the focus, as they would from a keyboard.
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (m_form->focusWidget() == control("Memo1"))
            m_expect.memo1Written = false;
        QTest::keyClick(window(), key, modifiers);
        m_expect.writeTotal.maybe();
        m_expect.choiceTotal.maybe();
    }

    bool click()
    {
        const char *name = clickable[m_random.bounded(int(std::size(clickable)))];
        QWidget *target = control(name);
        if (!target->isEnabled())
            return false;
        // The right choice now and then, so that tests get to their end.
        if (isChoiceButton(QString::fromLatin1(name)) && m_random.bounded(2) == 0) {
            if (QPushButton *right = rightChoice())
                target = right;
        }
        const QString clicked = target->objectName();
        if (auto *list = qobject_cast<QListView *>(target))
            target = list->viewport();
        const std::optional<QPoint> at = pointOn(target);
        if (!at)
            return false;
        m_did = u"click on "_s + clicked;
        cover(u"click on "_s + clicked);
        if (clicked == u"Button8")
            return clickLoad(*at);
        expectClick(clicked);
        mouseClick(Qt::LeftButton, *at);
        return true;
    }

    // What a left click on the named control must do.
    void expectClick(const QString &name)
    {
        if (name == u"SpeedButton1")
            expectStart(Test::Write);
        else if (name == u"SpeedButton2")
            expectStart(Test::Choice);
        else if (name == u"SpeedButton3" || name == u"SpeedButton6")
            ++m_expect.messages;
        else if (name == u"SpeedButton7")
            m_expect.rows -= m_expect.rows % 2;
        else if (name == u"Button3" || (name == u"Button1" && caption("Panel2") != startOver))
            m_expect.writeTotal.surely();
        else if (isChoiceButton(name))
            m_expect.choiceTotal.surely();
    }

    void expectStart(Test test)
    {
        const DictionaryList &lines = shownLines(*m_form);
        const qsizetype pairs = lines.count() / 2;
        if (pairs == 0) {
            ++m_expect.messages;
            cover(u"refused start"_s);
            return;
        }
        m_expect.last = test;
        m_expect.jokers = 0;
        m_expect.testPairs = pairs;
        m_expect.questions.clear();
        m_expect.answersTo.clear();
        for (qsizetype pair = 0; pair < pairs; ++pair) {
            const QString question = lines.line(2 * pair).toString();
            m_expect.questions.insert(question);
            m_expect.answersTo.insert(question, lines.line(2 * pair + 1).toString());
        }
        if (test == Test::Write) {
            m_expect.writeTotal.reset();
            m_expect.memo1Written = true;
        } else {
            m_expect.choiceTotal.reset();
            m_expect.memo2Fresh = false;
            m_expect.memo2AtStart = memoLines("Memo2").value(2);
        }
    }

    // A choice button that holds a right answer, if one is enabled.
    QPushButton *rightChoice() const
    {
        const QStringList answers = m_expect.answersTo.values(caption("Panel6"));
        for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
            auto *button = control<QPushButton>(name);
            for (const QString &answer : answers) {
                if (button->isEnabled() && button->text() == escapeMnemonic(answer))
                    return button;
            }
        }
        return nullptr;
    }

    bool rightClick()
    {
        const char *names[] = { "Panel2", "Panel6", "ListBox1" };
        const char *name = names[m_random.bounded(3)];
        QWidget *target = control(name);
        if (auto *list = qobject_cast<QListView *>(target))
            target = list->viewport();
        const std::optional<QPoint> at = pointOn(target);
        if (!at)
            return false;
        m_did = u"right-click on %1"_s.arg(QLatin1String(name));
        cover(m_did);
        const qsizetype popupsBefore = m_ui.popups.size();
        mouseClick(Qt::RightButton, *at);
        if (const QString found = checkPopup(QByteArrayView(name) == "ListBox1", popupsBefore);
            !found.isEmpty())
            m_peekViolation = found;
        // The offscreen platform leaves the closed menu active, where a window manager would
        // give activation back to the window.
        if (QApplication::activeWindow() != m_form.get()) {
            m_form->activateWindow();
            if (!QTest::qWaitForWindowActive(m_form.get()))
                m_peekViolation = u"the window did not become active again"_s;
        }
        return true;
    }

    // The list shows the menu as it is; a question panel peeks once a test has started.
    QString checkPopup(bool list, qsizetype popupsBefore)
    {
        const QList<FakeUiServices::Popup> &popups = m_ui.popups;
        if (!list && m_expect.last == Test::None)
            return popups.size() == popupsBefore ? QString() : u"a peek before any test"_s;
        // The list's menu also holds the editor's two entries and "Speak", after separators.
        const qsizetype entries = list ? 6 : 1;
        if (popups.size() != popupsBefore + 1 || popups.constLast().captions.size() != entries)
            return u"%1 popups instead of one"_s.arg(popups.size() - popupsBefore);
        ++m_expect.popups;
        const QString shownCaption = popups.constLast().captions.constFirst();
        if (list)
            return shownCaption == m_expect.menuCaption
                ? QString()
                : u"the list's menu reads %1"_s.arg(shownCaption);
        ++m_expect.jokers;
        cover(u"peek"_s);
        m_expect.menuCaption = shownCaption;
        for (const QString &answer : m_expect.answersTo.values()) {
            if (shownCaption == escapeMnemonic(answer))
                return {};
        }
        return u"the peek shows %1, no answer of this test"_s.arg(shownCaption);
    }

    // Closes the really opened menu the way a user would, now and then by choosing its entry.
    void closePopup(QMenu *menu)
    {
        if (!menu->isVisible())
            m_peekViolation = u"the menu did not open"_s;
        switch (m_random.bounded(3)) {
        case 0:
            QTest::keyClick(menu, Qt::Key_Escape);
            break;
        case 1:
            if (!menu->actions().isEmpty()) {
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(menu->actions().constFirst()).center());
                break;
            }
            [[fallthrough]];
        default:
            menu->close();
        }
    }

    bool type()
    {
        auto *edit = control<QLineEdit>("Edit1");
        if (!edit->isEnabled())
            return false;
        const std::optional<QPoint> at = pointOn(edit);
        if (!at)
            return false;
        mouseClick(Qt::LeftButton, *at);
        if (QApplication::focusWidget() != edit) {
            m_peekViolation = u"a click on Edit1 did not focus it"_s;
            return true;
        }
        if (m_random.bounded(2) == 0)
            QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        const QString text = randomEntry();
        typeText(edit, text);
        m_did = u"typing \"%1\""_s.arg(text.left(40));
        cover(u"typing"_s);
        if (m_random.bounded(3) != 0) {
            const bool keypad = m_random.bounded(2) == 0;
            QTest::keyClick(window(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            m_expect.writeTotal.surely();
            m_did += u" and Enter"_s;
            cover(u"Enter in Edit1"_s);
        }
        return true;
    }

    // QTest::keyClicks takes Latin-1 only; other letters come as text with no key code.
    static void typeText(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
        }
    }

    QString randomEntry()
    {
        const QStringList answers = m_expect.answersTo.values(caption("Panel2"));
        switch (m_random.bounded(6)) {
        case 0:
        case 1:
            if (!answers.isEmpty())
                return answers.at(m_random.bounded(answers.size()));
            return {};
        case 2:
            return answers.isEmpty() ? u"x"_s : answers.constFirst().toUpper() + u' ';
        case 3:
            return {};
        case 4:
            return u"Größe &amp; <b> размер"_s;
        default:
            return QString(int(m_random.bounded(120)), QChar(u'a' + int(m_random.bounded(26))));
        }
    }

    bool key()
    {
        struct Press
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Press presses[] = {
            { Qt::Key_1, {} },
            { Qt::Key_2, {} },
            { Qt::Key_3, {} },
            { Qt::Key_4, {} },
            { Qt::Key_Return, {} },
            { Qt::Key_Enter, Qt::KeypadModifier },
            { Qt::Key_Backspace, {} },
            { Qt::Key_Space, {} },
            { Qt::Key_Tab, {} },
            { Qt::Key_Escape, {} },
            { Qt::Key_A, Qt::ControlModifier },
        };
        Press press = presses[m_random.bounded(int(std::size(presses)))];
        // The right choice now and then, so that tests get to their end.
        if (press.key <= Qt::Key_4 && m_random.bounded(2) == 0) {
            if (QPushButton *right = rightChoice())
                press.key = Qt::Key(Qt::Key_1 + (right->objectName().back().unicode() - u'4'));
        }
        m_did = u"key %1"_s.arg(QKeySequence(press.key | press.modifiers).toString());
        cover(m_did);
        keyClick(press.key, press.modifiers);
        return true;
    }

    bool switchPage()
    {
        auto *pages = control<QTabWidget>("PageControl1");
        const int index = int(m_random.bounded(pages->count()));
        QTabBar *bar = pages->tabBar();
        const QPoint inBar = bar->tabRect(index).center();
        if (!bar->rect().contains(inBar))
            return false;
        const QPoint inWindow = bar->mapTo(m_form.get(), inBar);
        if (m_form->childAt(inWindow) != bar)
            return false;
        m_did = u"page %1"_s.arg(index);
        cover(m_did);
        mouseClick(Qt::LeftButton, inWindow);
        return true;
    }

    bool resize()
    {
        const QSize least = m_form->minimumSize();
        const bool narrowest = m_random.bounded(3) == 0;
        const int width = narrowest
            ? least.width()
            : least.width() - 40 + int(m_random.bounded(1300 - least.width()));
        const int height = least.height() - 20 + int(m_random.bounded(900 - least.height()));
        m_did = u"resize to %1x%2"_s.arg(width).arg(height);
        if (narrowest)
            cover(u"narrowest window"_s);
        m_form->resize(width, height);
        return true;
    }

    bool load()
    {
        if (!shown("Button8")) {
            QTabBar *bar = control<QTabWidget>("PageControl1")->tabBar();
            const QPoint tab = bar->mapTo(m_form.get(), bar->tabRect(0).center());
            if (m_form->childAt(tab) != bar)
                return false;
            mouseClick(Qt::LeftButton, tab);
        }
        const std::optional<QPoint> at = pointOn(control("Button8"));
        if (!at)
            return false;
        return clickLoad(*at);
    }

    // Answers the dialog with a good file, a bad one or a cancel, then clicks Load.
    bool clickLoad(QPoint at)
    {
        const int pick = int(m_random.bounded(10));
        QString path;
        bool good = false;
        if (pick < 6) {
            const GoodFile &file = goodFiles().at(m_random.bounded(goodFiles().size()));
            path = m_files.filePath(file.name);
            good = true;
            m_expect.rows = file.rows;
            m_expect.status = path;
        } else if (pick < 9) {
            const auto &[kind, name] = badFiles.at(m_random.bounded(badFiles.size()));
            path = m_files.filePath(name);
            if (kind == BadFile::Vanishing) {
                writeFile(path, "dog\nHund\n");
                m_vanishing = path;
            }
            ++m_expect.errors;
        }
        if (!path.isEmpty())
            m_ui.fileAnswers.append(path);
        m_did = path.isEmpty() ? u"Load, cancelled"_s
                               : u"Load of %1"_s.arg(QFileInfo(path).fileName());
        cover(m_did);
        const qsizetype errorsBefore = m_ui.errors.size();
        mouseClick(Qt::LeftButton, at);
        if (!m_ui.fileAnswers.isEmpty())
            m_peekViolation = u"the dialog was not asked"_s;
        else if (!good && !path.isEmpty() && m_ui.errors.size() > errorsBefore
                 && !m_ui.errors.constLast().contains(u'"' + path + u'"'))
            m_peekViolation = u"the box does not name the file: "_s + m_ui.errors.constLast();
        return true;
    }

    QString listViolation() const
    {
        const WindowState shown = WindowState::of(*m_form);
        if (shown.rowCount != m_expect.rows)
            return u"the list shows %1 rows, not %2"_s.arg(shown.rowCount).arg(m_expect.rows);
        if (shown.pairCount != shown.rowCount / 2)
            return u"%1 pairs from %2 rows"_s.arg(shown.pairCount).arg(shown.rowCount);
        if (shown.status != m_expect.status)
            return u"the status bar reads %1"_s.arg(shown.status);
        return {};
    }

    QString boxViolation()
    {
        if (!m_peekViolation.isEmpty())
            return std::exchange(m_peekViolation, QString());
        const FakeUiServices &seen = m_ui;
        if (seen.errors.size() != m_expect.errors)
            return u"%1 error boxes, not %2; last: %3"_s.arg(seen.errors.size())
                .arg(m_expect.errors)
                .arg(seen.errors.value(seen.errors.size() - 1));
        if (seen.popups.size() != m_expect.popups)
            return u"%1 popups, not %2"_s.arg(seen.popups.size()).arg(m_expect.popups);
        if (seen.messages.size() != m_expect.messages)
            return u"%1 message boxes, not %2"_s.arg(seen.messages.size()).arg(m_expect.messages);
        const QString jokers = u"Jokers used:%1"_s.arg(m_expect.jokers);
        if (!seen.messages.isEmpty() && m_lastMessageChecked != seen.messages.size()) {
            m_lastMessageChecked = seen.messages.size();
            const QString &last = seen.messages.constLast();
            if (last != noPairs && last != jokers)
                return u"the message box reads %1, not %2"_s.arg(last, jokers);
        }
        return {};
    }

    // One test at a time, and a page that reads "Start over!" takes no more answers.
    QString enabledViolation() const
    {
        const bool entry = control("Edit1")->isEnabled();
        for (const char *name : { "Button3", "SpeedButton4", "SpeedButton5" }) {
            if (control(name)->isEnabled() != entry)
                return u"Edit1 and %1 differ in being enabled"_s.arg(QLatin1String(name));
        }
        const bool next = control("Button1")->isEnabled();
        if (entry && !next)
            return u"the entry takes answers but Next is disabled"_s;
        if (entry && (caption("Panel2") == startOver || caption("Panel2") == u"unknown word"))
            return u"the entry takes answers under %1"_s.arg(caption("Panel2"));
        bool choice = false;
        for (const char *name : { "Button4", "Button5", "Button6", "Button7" })
            choice = choice || control(name)->isEnabled();
        if (choice && next)
            return u"both tests take answers"_s;
        if (choice && caption("Panel6") == startOver)
            return u"choices stay enabled under \"Start over!\""_s;
        return {};
    }

    // Counts that are consistent with each other and with what the monkey did.
    static QString countsViolation(const Counts &counts, Total &expected, qsizetype pairs,
                                   bool ended)
    {
        if (!counts.valid())
            return u"unreadable counts"_s;
        if (counts.total < expected.low || counts.total > expected.high)
            return u"total %1 outside %2 to %3"_s.arg(counts.total)
                .arg(expected.low)
                .arg(expected.high);
        expected.low = expected.high = counts.total;
        if (counts.right + counts.wrong > counts.total || counts.right > pairs)
            return u"right %1 and wrong %2 do not fit total %3 and %4 pairs"_s.arg(counts.right)
                .arg(counts.wrong)
                .arg(counts.total)
                .arg(pairs);
        if ((counts.right == pairs) != ended)
            return u"right %1 of %2 pairs, \"Start over!\" shown: %3"_s.arg(counts.right)
                .arg(pairs)
                .arg(ended);
        return {};
    }

    QString questionViolation(const char *panel) const
    {
        // The panel names the whole question, and shows it, or its start where buttons of
        // its own would cover the rest.
        const QString question = control<QLabel>(panel)->accessibleName();
        const QString shown = caption(panel);
        if (question != startOver && !m_expect.questions.contains(question))
            return u"%1 asks %2, no question of this test"_s.arg(QLatin1String(panel), question);
        if (shown != question && !(shown.endsWith(u'…') && question.startsWith(shown.chopped(1))))
            return u"%1 shows %2 for %3"_s.arg(QLatin1String(panel), shown, question);
        return {};
    }

    QString writeViolation()
    {
        if (m_expect.last != Test::Write)
            return {};
        if (const QString found = questionViolation("Panel2"); !found.isEmpty())
            return found;
        if (caption("Panel2") == startOver)
            cover(u"write test ended"_s);
        if (!m_expect.memo1Written)
            return {};
        cover(u"write statistics checked"_s);
        const QString found = countsViolation(countsOf(memoLines("Memo1")), m_expect.writeTotal,
                                              m_expect.testPairs, caption("Panel2") == startOver);
        return found.isEmpty() ? QString() : u"Memo1: "_s + found;
    }

    QString choiceViolation()
    {
        if (m_expect.last != Test::Choice)
            return {};
        if (const QString found = questionViolation("Panel6"); !found.isEmpty())
            return found;
        for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
            auto *button = control<QPushButton>(name);
            bool known = false;
            // An answer too long for its button is cut at the end.
            const QString text = button->text();
            for (const QString &answer : m_expect.answersTo)
                known = known || text == escapeMnemonic(answer)
                    || (text.endsWith(u'…') && escapeMnemonic(answer).startsWith(text.chopped(1)));
            if (button->isEnabled() && !known)
                return u"%1 offers %2, no answer of this test"_s.arg(QLatin1String(name),
                                                                     button->text());
        }
        if (caption("Panel6") == startOver)
            cover(u"choice test ended"_s);
        const QStringList lines = memoLines("Memo2");
        // Until the first answer the page still shows the last test's statistics.
        m_expect.memo2Fresh = m_expect.memo2Fresh || lines.value(2) != m_expect.memo2AtStart
            || m_expect.choiceTotal.low > 0;
        if (!m_expect.memo2Fresh)
            return {};
        cover(u"choice statistics checked"_s);
        const QString found = countsViolation(countsOf(lines), m_expect.choiceTotal,
                                              m_expect.testPairs, caption("Panel6") == startOver);
        return found.isEmpty() ? QString() : u"Memo2: "_s + found;
    }

    // Whatever the size, the window keeps its least width and its rows keep their controls.
    QString layoutViolation() const
    {
        if (m_form->width() < m_form->minimumWidth())
            return u"the window is %1 wide, less than %2"_s.arg(m_form->width())
                .arg(m_form->minimumWidth());
        const QWidget *row = control("Panel3");
        if (row->isVisible()) {
            if (control("Edit1")->width() < 0
                || control("Button1")->geometry().right() >= row->width())
                return u"the answer row does not hold its controls"_s;
        }
        for (const char *name : { "SpeedButton3", "SpeedButton6" }) {
            const QWidget *button = control(name);
            if (button->isVisible()
                && button->geometry().right() >= button->parentWidget()->width())
                return u"%1 sticks out of its panel"_s.arg(QLatin1String(name));
        }
        const QWidget *choices = control("Panel8");
        if (choices->isVisible() && control("Button7")->geometry().right() >= choices->width())
            return u"the choice row does not hold its buttons"_s;
        return {};
    }

    QMap<QString, int> &m_covered; // how often each kind of event happened, over all sessions
    const quint32 m_seed;
    QRandomGenerator m_random;
    const WorkingFolder &m_files;
    FakeUiServices m_ui;
    std::unique_ptr<TForm1> m_form;
    Expectation m_expect;
    QString m_vanishing; // a file to delete while the dialog answers
    QString m_did; // the last event, for the failure message
    QString m_peekViolation; // found while the event ran
    qsizetype m_lastMessageChecked = 0;
    int m_event = 0;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession_data();
    void randomSession();
    void coveredEveryKindOfEvent();
    void cleanupTestCase();

private:
    QString runSession(quint32 seed);

    WorkingFolder m_files; // the working folder, and every file Load is given
    Watchdog m_watchdog;
    QMap<QString, int> m_covered;
    QSet<quint32> m_ranSeeds; // the sessions m_covered counts
};

void TestMonkey::initTestCase()
{
    qtestHandler = qInstallMessageHandler(dropOffscreenNotes);
    for (const GoodFile &file : goodFiles())
        m_files.writeFile(file.name, file.bytes);
    m_files.makeFolder(u"folder.dct"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(m_files.filePath(u"fifo.dct"_s)).constData(), 0600), 0);
    QVERIFY(QFile::link(u"/dev/zero"_s, m_files.filePath(u"zero.dct"_s)));
}

void TestMonkey::randomSession_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= sessionCount; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestMonkey::randomSession()
{
    QFETCH(quint32, seed);
    const QString found = runSession(seed);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

// Empty when the session found nothing wrong.
QString TestMonkey::runSession(quint32 seed)
{
    m_ranSeeds.insert(seed);
    Session session(seed, m_files, m_covered);
    const QString opened = session.open(m_watchdog);
    if (!opened.isEmpty())
        return opened;
    for (int event = 1; event <= eventsPerSession; ++event) {
        session.step(m_watchdog, event);
        const QString found = session.violation();
        if (!found.isEmpty())
            return found;
    }
    session.close(m_watchdog);
    return {};
}

void TestMonkey::cleanupTestCase()
{
    qInstallMessageHandler(qtestHandler);
}

// A monkey that stops reaching part of the window would pass without testing it. The count
// is over every session, so those not run before (as when one seed is rerun) run here.
void TestMonkey::coveredEveryKindOfEvent()
{
    for (quint32 seed = 1; seed <= sessionCount; ++seed) {
        if (m_ranSeeds.contains(seed))
            continue;
        const QString found = runSession(seed);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
    QStringList expected { u"right-click on Panel2"_s,
                           u"right-click on Panel6"_s,
                           u"right-click on ListBox1"_s,
                           u"peek"_s,
                           u"typing"_s,
                           u"Enter in Edit1"_s,
                           u"narrowest window"_s,
                           u"Load, cancelled"_s,
                           u"refused start"_s,
                           u"write test ended"_s,
                           u"choice test ended"_s,
                           u"write statistics checked"_s,
                           u"choice statistics checked"_s };
    for (const char *name : clickable)
        expected.append(u"click on "_s + QLatin1String(name));
    for (const QString &key : { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Return"_s, u"Space"_s })
        expected.append(u"key "_s + key);
    for (int page = 0; page < 4; ++page)
        expected.append(u"page %1"_s.arg(page));
    for (const GoodFile &file : goodFiles())
        expected.append(u"Load of "_s + file.name);
    for (const auto &bad : badFiles)
        expected.append(u"Load of "_s + bad.second);
    for (auto it = m_covered.cbegin(); it != m_covered.cend(); ++it)
        qInfo("%6d %s", it.value(), qPrintable(it.key()));
    QStringList missing;
    for (const QString &what : expected) {
        if (!m_covered.contains(what))
            missing.append(what);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"never happened: "_s + missing.join(u", "_s)));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
