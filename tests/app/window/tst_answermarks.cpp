// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "windowstate.h"
#include "windowtest.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString descriptionOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Each mark as "line@offset text", the offset counted from the start of its line; a mark that
// is not a wavy underline says so.
QStringList marksOn(const QPlainTextEdit *memo)
{
    QStringList marks;
    for (const QTextEdit::ExtraSelection &selection : memo->extraSelections()) {
        const QTextCursor &cursor = selection.cursor;
        if (!cursor.hasSelection())
            continue;
        const QTextBlock block = memo->document()->findBlock(cursor.selectionStart());
        QString mark = u"%1@%2 %3"_s.arg(block.blockNumber())
                           .arg(cursor.selectionStart() - block.position())
                           .arg(cursor.selectedText());
        if (selection.format.underlineStyle() != QTextCharFormat::WaveUnderline)
            mark += u" (not wavy)"_s;
        marks.append(mark);
    }
    return marks;
}

const QString label = u"Right Translation: "_s;

} // namespace

// A wrong typed answer, marked on the write test's statistics: a shown, active window on a
// dictionary of two pairs.
class TestAnswerMarks : public QObject, private WindowTest<ActiveWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksFollowTheAnswers();
    void marksStopAtTheCut();

private:
    void startWindow(const QByteArray &dictionary);
    QStringList statistics() const { return WindowState::of(m_window->form()).writeStatistics; }
    QString question() const { return control<QLabel>("Panel2")->text(); }
    void answer(const QString &text);
    // Answers the question on display until the given one is asked.
    void skipTo(const QString &question);
};

void TestAnswerMarks::init()
{
    startWindow("size\nGröße\nhouse\nHaus\n"_ba);
}

void TestAnswerMarks::cleanup()
{
    m_window.reset();
}

void TestAnswerMarks::startWindow(const QByteArray &dictionary)
{
    m_window.reset();
    m_window = std::make_unique<ActiveWindow>(dictionary, 3);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestAnswerMarks::answer(const QString &text)
{
    auto *edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // As an input method types letters no key has.
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(edit, &typing);
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestAnswerMarks::skipTo(const QString &wanted)
{
    for (int attempt = 0; attempt < 20 && question() != wanted; ++attempt)
        control<QPushButton>("Button1")->click();
    QCOMPARE(question(), wanted);
}

void TestAnswerMarks::marksFollowTheAnswers()
{
    auto *memo = control<QPlainTextEdit>("Memo1");
    auto *entry = control<QLineEdit>("Edit1");
    m_window->begin(1);
    skipTo(u"size"_s);
    QVERIFY(marksOn(memo).isEmpty());
    QCOMPARE(descriptionOf(entry), entry->toolTip());

    answer(u"Grosse"_s);
    const QStringList wrongLines { u"Right: 0"_s,
                                   u"Wrong: 1"_s,
                                   u"Total: 2"_s,
                                   u"Word: size"_s,
                                   u"Right Translation: Größe"_s,
                                   u"Wrong Translation: Grosse"_s };
    QCOMPARE(memo->toPlainText(), wrongLines.join(u'\n'));
    QCOMPARE(marksOn(memo), (QStringList { u"4@21 öß"_s, u"5@21 oss"_s }));
    const QString said = u"Wrong at letters 3 and 4: typed o, s, s; expected ö, ß."_s;
    QCOMPARE(descriptionOf(entry), said);
    QCOMPARE(descriptionOf(memo), u"Last answer wrong. Right: 0, Wrong: 1, Total: 2. "_s + said);

    // The user's note on a line above shifts the marks with their letters, and a skip, which
    // rewrites the first three lines only, leaves them there.
    QTextCursor note(memo->document());
    note.insertText(u"note\n"_s);
    QCOMPARE(marksOn(memo), (QStringList { u"5@21 öß"_s, u"6@21 oss"_s }));
    control<QPushButton>("Button1")->click();
    QCOMPARE(marksOn(memo), (QStringList { u"5@21 öß"_s, u"6@21 oss"_s }));
    QCOMPARE(descriptionOf(entry), said);
    // Without the line the note pushed down, the memo reads as the quiz wrote it.
    note.setPosition(memo->document()->findBlockByNumber(3).position());
    note.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    note.removeSelectedText();
    QCOMPARE(statistics().mid(3), wrongLines.mid(3));
    QCOMPARE(marksOn(memo), (QStringList { u"4@21 öß"_s, u"5@21 oss"_s }));

    skipTo(u"house"_s);
    answer(u"haus"_s);
    QCOMPARE(marksOn(memo), (QStringList { u"4@19 H"_s, u"5@19 h"_s }));
    QCOMPARE(descriptionOf(entry),
             u"Differs only in capital letters. Wrong at letter 1: typed h; expected H."_s);

    // The next answer rewrites the lines, and a right one leaves nothing to mark.
    skipTo(u"house"_s);
    answer(u"Haus"_s);
    QCOMPARE(statistics().at(4), label + u"Haus"_s);
    QVERIFY(marksOn(memo).isEmpty());
    QCOMPARE(descriptionOf(entry), entry->toolTip());
    QCOMPARE(descriptionOf(memo),
             u"Last answer right. Right: 1, Wrong: 2, Total: "_s + statistics().at(2).mid(7)
                 + u'.');

    // A new test clears the marks and keeps the text they were on.
    answer(u"Gröe"_s);
    QCOMPARE(marksOn(memo), QStringList { u"4@22 ß"_s });
    QCOMPARE(descriptionOf(entry), u"Wrong at letter 4: typed nothing; expected ß."_s);
    const QStringList marked = statistics();
    m_window->begin(1);
    QVERIFY(marksOn(memo).isEmpty());
    QCOMPARE(statistics().mid(3), marked.mid(3));
    QCOMPARE(descriptionOf(entry), entry->toolTip());

    // The choice test marks nothing.
    m_window->begin(2);
    const QString shown = control<QLabel>("Panel6")->text();
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *choice = control<QPushButton>(name);
        if (choice->isEnabled()
            && choice->text() != (shown == u"size"_s ? u"Größe"_s : u"Haus"_s)) {
            choice->click();
            break;
        }
    }
    QCOMPARE(WindowState::of(m_window->form()).choiceStatistics.at(1), u"Wrong: 1"_s);
    QVERIFY(control<QPlainTextEdit>("Memo2")->extraSelections().isEmpty());
    QVERIFY(marksOn(memo).isEmpty());
}

// A line longer than a memo shows is cut: a mark past the cut is dropped, one before it stays.
void TestAnswerMarks::marksStopAtTheCut()
{
    // 200 letters of five code units: the line passes the cut, the answer is still compared.
    const QString letter = u"e\u0301\u0302\u0303\u0304"_s;
    const QString right = letter.repeated(200);
    startWindow(u"long\n"_s.toUtf8() + right.toUtf8() + "\n");
    m_window->begin(1);
    const QString typed = u"a"_s + right.mid(5, right.size() - 10) + u'a';
    answer(typed);
    auto *memo = control<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->document()->findBlockByNumber(4).text().size(), 1001); // cut, with an ellipsis
    // The first letter is marked on both lines; the last one lies past the cut on both.
    QCOMPARE(marksOn(memo), (QStringList { u"4@19 "_s + letter, u"5@19 a"_s }));
    QCOMPARE(descriptionOf(control("Edit1")),
             u"Wrong at letters 1 and 200: typed a, a; expected "_s + letter + u", "_s + letter
                 + u'.');
}

QTEST_MAIN(TestAnswerMarks)
#include "tst_answermarks.moc"
