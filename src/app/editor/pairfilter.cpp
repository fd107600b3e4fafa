// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/pairfilter.h"

#include "dictionary/editing/pairmodel.h"

void PairFilter::setFindText(const QString &text)
{
    if (text == m_findText)
        return;
    m_findText = text;
    // Runs filterAcceptsRow again over the rows, so m_findText must already hold the new text.
    invalidateRowsFilter();
}

bool PairFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *pairs = qobject_cast<const PairModel *>(sourceModel());
    // The row check also guards the reads below: with 3 pairs, source row 3 is past the last pair
    // and is accepted without asking for its text.
    if (m_findText.isEmpty() || !pairs || sourceRow >= pairs->pairCount())
        return true;
    Q_UNUSED(sourceParent);
    return pairs->rows().text(sourceRow, 0).contains(m_findText, Qt::CaseInsensitive)
        || pairs->rows().text(sourceRow, 1).contains(m_findText, Qt::CaseInsensitive);
}
