// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold after every event: the list, the boxes, which controls take answers, both
// tests' questions, answers and statistics, and the layout.
#include "app/widgets/mnemonic.h"
#include "monkeysession.h"
#include "windowstate.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString noPairs = u"The dictionary has no word pairs."_s;

} // namespace

QString MonkeySession::listViolation() const
{
    const WindowState shown = WindowState::of(*m_form);
    if (shown.rowCount != m_expect.rows)
        return u"the list shows %1 rows, not %2"_s.arg(shown.rowCount).arg(m_expect.rows);
    // The division drops an odd last row: 7 rows must show as 3 pairs.
    if (shown.pairCount != shown.rowCount / 2)
        return u"%1 pairs from %2 rows"_s.arg(shown.pairCount).arg(shown.rowCount);
    if (shown.status != m_expect.status)
        return u"the status bar reads %1"_s.arg(shown.status);
    return {};
}

// Not const, because it hands over and clears what the events found wrong, and remembers which
// message it has checked.
QString MonkeySession::boxViolation()
{
    // Events return whether they did something, not what went wrong, so they leave their findings
    // in this member. The exchange empties it, so a finding is reported once.
    if (!m_peekViolation.isEmpty())
        return std::exchange(m_peekViolation, QString());
    const FakeUiServices &seen = m_ui;
    // The services collect boxes over the whole session, so the totals are compared, not the boxes
    // of the last event. With no box at all the index is -1, for which value() gives an empty
    // string.
    if (seen.errors.size() != m_expect.errors)
        return u"%1 error boxes, not %2; last: %3"_s.arg(seen.errors.size())
            .arg(m_expect.errors)
            .arg(seen.errors.value(seen.errors.size() - 1));
    if (seen.popups.size() != m_expect.popups)
        return u"%1 popups, not %2"_s.arg(seen.popups.size()).arg(m_expect.popups);
    if (seen.messages.size() != m_expect.messages)
        return u"%1 message boxes, not %2"_s.arg(seen.messages.size()).arg(m_expect.messages);
    const QString jokers = u"Jokers used:%1"_s.arg(m_expect.jokers);
    // A message is compared once, when it is new. Later the number of jokers may differ: "Jokers
    // used:2" remains the last message after a new test has set the expected number back to 0.
    if (!seen.messages.isEmpty() && m_lastMessageChecked != seen.messages.size()) {
        m_lastMessageChecked = seen.messages.size();
        const QString &last = seen.messages.constLast();
        if (last != noPairs && last != jokers)
            return u"the message box reads %1, not %2"_s.arg(last, jokers);
    }
    return {};
}

QString MonkeySession::enabledViolation() const
{
    // The entry is the yardstick: the three buttons must be enabled exactly when it is.
    const bool entry = control("Edit1")->isEnabled();
    for (const char *name : { "Button3", "SpeedButton4", "SpeedButton5" }) {
        if (control(name)->isEnabled() != entry)
            return u"Edit1 and %1 differ in being enabled"_s.arg(QLatin1String(name));
    }
    const bool next = control("Button1")->isEnabled();
    // Checked one way only: Next may be enabled while the entry is not.
    if (entry && !next)
        return u"the entry takes answers but Next is disabled"_s;
    if (entry && (caption("Panel2") == startOver || caption("Panel2") == u"unknown word"))
        return u"the entry takes answers under %1"_s.arg(caption("Panel2"));
    bool choice = false;
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" })
        choice = choice || control(name)->isEnabled();
    // Next stands for the whole write test here, since the check above has made sure that an
    // enabled entry implies an enabled Next.
    if (choice && next)
        return u"both tests take answers"_s;
    if (choice && caption("Panel6") == startOver)
        return u"choices stay enabled under \"Start over!\""_s;
    return {};
}

QString MonkeySession::questionViolation(const char *panel) const
{
    // The panel names the whole question, and shows it, or its start where buttons of
    // its own would cover the rest.
    const QString question = control<QLabel>(panel)->accessibleName();
    const QString shown = caption(panel);
    // "Start over!" replaces the question at the end of a test, so it is let through without being
    // in the list.
    if (question != startOver && !m_expect.questions.contains(question))
        return u"%1 asks %2, no question of this test"_s.arg(QLatin1String(panel), question);
    // For "the summer house" shown as "the sum…", removing the last character leaves "the sum",
    // with which the whole question begins. Other differences are faults.
    if (shown != question && !(shown.endsWith(u'…') && question.startsWith(shown.chopped(1))))
        return u"%1 shows %2 for %3"_s.arg(QLatin1String(panel), shown, question);
    return {};
}

QString MonkeySession::writeViolation()
{
    // Checked only while the write test is the one started last, because the expected questions
    // belong to that test.
    if (m_expect.last != Test::Write)
        return {};
    if (const QString found = questionViolation("Panel2"); !found.isEmpty())
        return found;
    if (caption("Panel2") == startOver)
        cover(u"write test ended"_s);
    if (!m_expect.memo1Written)
        return {};
    cover(u"write statistics checked"_s);
    // Besides checking, this call narrows writeTotal to the total shown, so later events count on
    // from a known number.
    const QString found = countsViolation(countsOf(memoLines("Memo1")), m_expect.writeTotal,
                                          m_expect.testPairs, caption("Panel2") == startOver);
    return found.isEmpty() ? QString() : u"Memo1: "_s + found;
}

QString MonkeySession::choiceViolation()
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
        // A wrong choice shows the answer to some other pair, so the text may match any answer of
        // the test, not just those of the current question. Both sides are compared in the escaped
        // form that button texts use.
        for (const QString &answer : m_expect.answersTo)
            known = known || text == escapeMnemonic(answer)
                || (text.endsWith(u'…') && escapeMnemonic(answer).startsWith(text.chopped(1)));
        // Disabled buttons may show anything, since nobody can choose them.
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
    // Once set, the flag stays until the next start. A changed total line isn't enough to set it:
    // if the last test stopped at one answer, the first answer of this one writes the same line
    // again, and then the counted choice sets it.
    if (!m_expect.memo2Fresh)
        return {};
    cover(u"choice statistics checked"_s);
    const QString found = countsViolation(countsOf(lines), m_expect.choiceTotal, m_expect.testPairs,
                                          caption("Panel6") == startOver);
    return found.isEmpty() ? QString() : u"Memo2: "_s + found;
}

QString MonkeySession::layoutViolation() const
{
    if (m_form->width() < m_form->minimumWidth())
        return u"the window is %1 wide, less than %2"_s.arg(m_form->width())
            .arg(m_form->minimumWidth());
    const QWidget *row = control("Panel3");
    if (row->isVisible()) {
        // right() is the last column inside the control, x + width - 1. In a row 400 wide it may
        // be 399 at most, so 400 already sticks out.
        if (control("Edit1")->width() < 0 || control("Button1")->geometry().right() >= row->width())
            return u"the answer row does not hold its controls"_s;
    }
    for (const char *name : { "SpeedButton3", "SpeedButton6" }) {
        const QWidget *button = control(name);
        if (button->isVisible() && button->geometry().right() >= button->parentWidget()->width())
            return u"%1 sticks out of its panel"_s.arg(QLatin1String(name));
    }
    const QWidget *choices = control("Panel8");
    if (choices->isVisible() && control("Button7")->geometry().right() >= choices->width())
        return u"the choice row does not hold its buttons"_s;
    return {};
}
