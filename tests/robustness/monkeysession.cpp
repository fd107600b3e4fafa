// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session as a whole, and what its events and checks share.
#include "monkeysession.h"

#include "monkeyfiles.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr auto eventLimit = std::chrono::seconds(5);

const char *const clickableNames[]
    = { "Button1",      "Button3",      "Button4",      "Button5",      "Button6",
        "Button7",      "Button8",      "SpeedButton1", "SpeedButton2", "SpeedButton3",
        "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "Edit1",
        "ListBox1",     "Memo1",        "Memo3" };

} // namespace

const QString MonkeySession::startOver = u"Start over!"_s;

MonkeySession::MonkeySession(quint32 seed, const WorkingFolder &files, QMap<QString, int> &covered)
    : m_covered(covered)
    , m_seed(seed)
    , m_random(seed)
    , m_files(files)
{
    // Both hooks capture this, so the session must stay at the same address for as long as m_ui
    // can call them.
    m_ui.closePopup = [this](QMenu *menu) { closePopup(menu); };
    m_ui.beforeAnswer = [this] {
        // The exchange empties the name as it hands it over, so one request deletes one file and
        // later answers delete nothing until a new name is set.
        if (!m_vanishing.isEmpty())
            QFile::remove(std::exchange(m_vanishing, QString()));
    };
}

QString MonkeySession::open(Watchdog &watchdog)
{
    // The first draw of the session picks the dictionary. The form gets its own generator with the
    // same seed, so the monkey's draws and the form's do not shift each other.
    const GoodFile &start = goodFiles().at(m_random.bounded(goodFiles().size()));
    m_files.writeDictionary(start.bytes);
    {
        const Watchdog::Step step(watchdog, where("start-up"), eventLimit);
        m_form = std::make_unique<TForm1>(m_ui, QRandomGenerator(m_seed), m_files.startup());
    }
    // The working directory has no icon, on purpose: exactly that is reported.
    if (m_ui.errors.size() != 1 || !m_ui.errors.constFirst().contains(u"Glosso.ico"_s))
        return u"start-up reported %1"_s.arg(m_ui.errors.join(u" | "_s));
    // The icon box counts as already seen, so later checks compare against a baseline of one
    // error.
    m_expect.errors = 1;
    m_expect.rows = start.rows;
    m_expect.status = u"Default Dictionary"_s;
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return u"the window did not become active"_s;
    return violation();
}

void MonkeySession::close(Watchdog &watchdog)
{
    const Watchdog::Step step(watchdog, where("shutdown"), eventLimit);
    m_form->close();
    m_form.reset();
}

void MonkeySession::step(Watchdog &watchdog, int event)
{
    m_event = event;
    for (;;) {
        // An event that does not apply returns false and a new kind is drawn, with a new time
        // limit. Rejected draws use up random numbers too, so a replay needs them as well. A draw
        // of 40 fails the test for 34 and passes the one for 44, which gives a right-click.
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

QString MonkeySession::violation()
{
    // The list is built before the loop starts, so all six checks run even when the first finds
    // something; the earliest finding in this order is reported.
    for (const QString &found : { listViolation(), boxViolation(), enabledViolation(),
                                  writeViolation(), choiceViolation(), layoutViolation() }) {
        if (!found.isEmpty())
            return u"seed %1, event %2 (%3): %4"_s.arg(m_seed).arg(m_event).arg(m_did, found);
    }
    return {};
}

std::span<const char *const> MonkeySession::clickable()
{
    return clickableNames;
}

QByteArray MonkeySession::where(const char *what) const
{
    const QByteArray step = what ? QByteArray(what) : "event " + QByteArray::number(m_event);
    return "seed " + QByteArray::number(m_seed) + ", " + step;
}

std::optional<QPoint> MonkeySession::pointOn(QWidget *widget)
{
    // Below 3 pixels there is no inside left once the outermost pixels are excluded, and the bound
    // passed to the generator would drop to zero or less. A width of 10 gives x from 1 to 8.
    if (!widget->isVisible() || widget->width() < 3 || widget->height() < 3)
        return std::nullopt;
    const QPoint local(1 + int(m_random.bounded(widget->width() - 2)),
                       1 + int(m_random.bounded(widget->height() - 2)));
    const QPoint inWindow = widget->mapTo(m_form.get(), local);
    QWidget *hit = m_form->childAt(inWindow);
    // A child of the widget counts as a hit, but a point covered by some other control does not.
    if (!hit || (hit != widget && !widget->isAncestorOf(hit)))
        return std::nullopt;
    // A disabled speaker button takes no clicks, as any disabled button.
    if (!hit->isEnabled() && hit->objectName().startsWith(u"speakQuestionButton"))
        return std::nullopt;
    return inWindow;
}

void MonkeySession::mouseClick(Qt::MouseButton button, QPoint inWindow)
{
    QTest::mouseClick(window(), button, {}, inWindow);
}

void MonkeySession::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The focus is read before the key is sent, because a key such as Tab can move it.
    if (m_form->focusWidget() == control("Memo1"))
        m_expect.memo1Written = false;
    QTest::keyClick(window(), key, modifiers);
    m_expect.writeTotal.maybe();
    m_expect.choiceTotal.maybe();
}
