// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorsession.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The lines end in CR LF on purpose: tests compare whole files with these bytes, so a save that
// changed the line ends would show.
const QByteArray EditorSession::wordsBytes("dog\r\nHund\r\ncat\r\nKatze\r\n");

EditorSession::EditorSession()
    : m_window(std::make_unique<ActiveWindow>("one\neins\n", 7))
{
    m_words = m_window->folder().writeFile(u"words.dct"_s, wordsBytes);
}

void EditorSession::load(const QString &path) const
{
    // The answer has to be queued before the click, which is what asks for a file.
    ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
}

void EditorSession::edit(const std::function<void(QDialog &)> &during) const
{
    ui().duringDialog = [during](QDialog *dialog) {
        // A dialog counts as active with its parent; the keys need it active itself.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        during(*dialog);
    };
    // Ctrl+E is sent to the form with the focus in the list, so each edit starts from the same
    // place.
    m_window->control<QListView>(u"ListBox1")->setFocus();
    QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
    // Without this, a dialog opened later in the same test would run the old steps again.
    ui().duringDialog = nullptr;
}

QTableView *EditorSession::tableOf(const QDialog &dialog)
{
    return control<QTableView>(dialog, u"pairTable");
}

QStringList EditorSession::rowsOf(const QDialog &dialog)
{
    const QAbstractItemModel *model = tableOf(dialog)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString() + u'|'
                    + model->index(row, 1).data().toString());
    return rows;
}

void EditorSession::setCell(const QDialog &dialog, int row, int column, const QString &text)
{
    QAbstractItemModel *model = tableOf(dialog)->model();
    // A failed check leaves only this function; the caller carries on with its next step.
    QVERIFY(model->setData(model->index(row, column), text));
}

void EditorSession::press(const QStringList &keys)
{
    for (const QString &key : keys) {
        // The focus is looked up anew for each key, because a key may move it or open an editor in
        // a cell.
        QTRY_VERIFY(QApplication::focusWidget());
        // "=Kuh" sends K, u and h one by one. The text must be Latin-1, as each character passes
        // through toLatin1().
        if (key.startsWith(u'=')) {
            for (const QChar c : key.mid(1))
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            continue;
        }
        // Only the first combination of a sequence is sent: "Ctrl+Shift+S" becomes the key S with
        // two modifiers.
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    // An edit ended by Enter is committed once the events queued for it are handled.
    QCoreApplication::processEvents();
}

QByteArray EditorSession::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
