// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's watch on the dictionary's file: a change another program saves is said in the
// status bar and, with nothing unsaved, the file may be loaded again.
#include "app/window/dictionaryfilewatch.h"
#include "app/window/tform1.h"

#include <QApplication>
#include <QStatusBar>

void TForm1::connectFileWatch()
{
    m_fileWatch = new DictionaryFileWatch(this);
    connect(m_fileWatch, &DictionaryFileWatch::changed, this, &TForm1::fileChangedOnDisk);
}

void TForm1::watchDictionaryFile()
{
    m_fileWatch->watch(m_dictionary.path());
}

void TForm1::fileChangedOnDisk()
{
    const QString path = m_dictionary.path();
    const std::optional<QByteArray> now = m_dictionary.format().file.changedBytes(path);
    if (!now)
        return; // the program's own save, or the same bytes written again
    // Said once for each new state of the file, not again for every event.
    const size_t seen = FileStamp::hashOf(*now);
    if (m_fileChangeSaid && *m_fileChangeSaid == seen)
        return;
    m_fileChangeSaid = seen;
    const bool merged = m_dictionary.format().kind == DictionaryKind::Kvtml
        && !m_dictionary.format().kvtml.isNull();
    // While the user has changes, or a dialog is open, nothing is replaced under them.
    if (m_dictionary.isUnsaved() || m_dictionary.isDefault() || QApplication::activeModalWidget()) {
        statusBar->showMessage(
            merged ? tr("%1 was changed by another program; Save merges its changes with yours.")
                         .arg(path)
                   : tr("%1 was changed by another program; Save asks before writing over it.")
                         .arg(path));
        return;
    }
    statusBar->showMessage(tr("%1 was changed by another program.").arg(path));
    if (m_ui.askYesNo(this, tr("Another program has changed %1. Load it again?").arg(path)))
        loadFile(path);
}
