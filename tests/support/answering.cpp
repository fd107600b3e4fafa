// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answering.h"

#include "startedwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Reads the question from the page's label, looks up its answer and drives the page's widgets with
// simulated keys or clicks. A failed check returns from this function only, so the caller runs on.
void answerShownQuestion(StartedWindow &window, int page, const QHash<QString, QString> &answers,
                         bool right)
{
    const QString question = window.control<QLabel>(page == 1 ? u"Panel2" : u"Panel6")->text();
    const QString expected = answers.value(question);
    QVERIFY2(!expected.isEmpty(), qPrintable(question));
    if (page == 1) {
        auto *entry = window.control<QLineEdit>(u"Edit1");
        // With the old text selected, typing replaces it.
        entry->selectAll();
        QTest::keyClicks(entry, right ? expected : expected + u"x"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        return;
    }
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = window.control<QPushButton>(QLatin1String(name));
        // When right is false, this picks the first enabled button whose caption differs from the
        // answer.
        if (button->isEnabled() && (button->text() == expected) == right) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("no button to click");
}
