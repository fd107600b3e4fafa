// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "monkeycounts.h"
#include "watchdog.h"
#include "workingfolder.h"

#include <QLabel>
#include <QMap>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <span>

class QMenu;
class QPushButton;

// One random user session against the real window, replayed exactly from its seed: clicks,
// typing, keys, right-clicks, page switches, resizes and loads, each followed by a check that
// what the user can see is consistent with what the monkey did.
// Each section below is one source file, in the same order.
class MonkeySession
{
public:
    // --- The session as a whole: start, one event, shutdown (monkeysession.cpp) ---
    // covered counts how often each kind of event happened, over all sessions.
    MonkeySession(quint32 seed, const WorkingFolder &files, QMap<QString, int> &covered);

    // Empty when the window came up as expected.
    QString open(Watchdog &watchdog);
    void close(Watchdog &watchdog);
    // One random event that applies to what the window shows now.
    void step(Watchdog &watchdog, int event);

    // Empty when everything the user can see is consistent, else what is not.
    QString violation();

    // Every control the monkey clicks, by name.
    static std::span<const char *const> clickable();

private:
    enum class Test { None, Write, Choice };

    // What the monkey knows the window must show.
    struct Expectation
    {
        qsizetype rows = 0;
        QString status;
        qsizetype errors = 0;
        qsizetype messages = 0;
        qsizetype popups = 0;
        QString menuCaption = QStringLiteral("Add pair");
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

    // --- What the events and the checks share (monkeysession.cpp) ---
    static const QString startOver; // the caption of a question panel once its test ended

    void cover(const QString &what) { ++m_covered[what]; }
    // Names the step for the watchdog: the seed and event replay it.
    QByteArray where(const char *what = nullptr) const;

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
    std::optional<QPoint> pointOn(QWidget *widget);
    void mouseClick(Qt::MouseButton button, QPoint inWindow);
    // Keys reach whatever has the focus, as they would from a keyboard.
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // --- The events, and what each must do (monkeyevents.cpp) ---
    // Each returns false when it does not apply to what the window shows now.
    bool click();
    // What a left click on the named control must do.
    void expectClick(const QString &name);
    void expectStart(Test test);
    // A choice button that holds a right answer, if one is enabled.
    QPushButton *rightChoice() const;
    bool rightClick();
    // The list shows the menu as it is; a question panel peeks once a test has started.
    QString checkPopup(bool list, qsizetype popupsBefore);
    // Closes the really opened menu the way a user would, now and then by choosing its entry.
    void closePopup(QMenu *menu);
    bool type();
    // QTest::keyClicks takes Latin-1 only; other letters come as text with no key code.
    static void typeText(QWidget *widget, const QString &text);
    QString randomEntry();
    bool key();
    bool switchPage();
    bool resize();
    bool load();
    // Answers the dialog with a good file, a bad one or a cancel, then clicks Load.
    bool clickLoad(QPoint at);

    // --- What must hold after every event, one area each (monkeychecks.cpp) ---
    QString listViolation() const;
    QString boxViolation();
    // One test at a time, and a page that reads "Start over!" takes no more answers.
    QString enabledViolation() const;
    QString questionViolation(const char *panel) const;
    QString writeViolation();
    QString choiceViolation();
    // Whatever the size, the window keeps its least width and its rows keep their controls.
    QString layoutViolation() const;

    QMap<QString, int> &m_covered;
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
