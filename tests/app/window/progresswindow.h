// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activewindow.h"

#include <QHash>
#include <QString>

class QLabel;

// The active window on a .dct of three animals, with a KVTML file of four graded ones at hand:
// where the tests of progress start.
class ProgressWindow : public ActiveWindow
{
public:
    ProgressWindow();

    // Loads the file of four graded animals and gives its path.
    QString loadKvtml();
    // Answers the question of a page (1: write, 2: multiple choice), rightly or not.
    void answer(int page, bool right);

    QLabel *panel(int page) const;
    QString status() const;
    // Question to answer, either way round.
    const QHash<QString, QString> &answers() const { return m_answers; }

private:
    QHash<QString, QString> m_answers;
};
