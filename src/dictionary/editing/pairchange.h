// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairrows.h"

#include <QList>

// One step of a change to the rows; applying it yields the step that undoes it.
struct PairStep
{
    enum Kind { SetCell, Insert, Remove, Move };

    Kind kind = SetCell;
    qsizetype row = 0; // the cell's row, or the first row inserted, removed or moved
    int column = 0; // SetCell: 0 the question, 1 the answer
    PairRows::Cell cell = PairRows::emptyCell; // SetCell: what the cell becomes
    QList<PairRows::Row> rows; // Insert: the rows put in at row
    qsizetype count = 0; // Remove, Move: how many rows
    qsizetype delta = 0; // Move: how far, up when negative

    static PairStep setCell(qsizetype row, int column, PairRows::Cell cell)
    {
        PairStep step;
        step.row = row;
        step.column = column;
        step.cell = cell;
        return step;
    }
    static PairStep insert(qsizetype at, const QList<PairRows::Row> &rows)
    {
        PairStep step;
        step.kind = Insert;
        step.row = at;
        step.rows = rows;
        return step;
    }
    static PairStep remove(qsizetype at, qsizetype count)
    {
        PairStep step;
        step.kind = Remove;
        step.row = at;
        step.count = count;
        return step;
    }
    static PairStep move(qsizetype first, qsizetype count, qsizetype delta)
    {
        PairStep step;
        step.kind = Move;
        step.row = first;
        step.count = count;
        step.delta = delta;
        return step;
    }
};

// What one user action does, step by step; undone by the inverse steps in reverse order.
using PairChange = QList<PairStep>;
