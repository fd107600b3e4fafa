// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/dictionarymodel.h"

#include "app/widgets/displaytext.h"

#include <climits>

void DictionaryModel::setList(DictionaryList list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int DictionaryModel::rowCount(const QModelIndex &parent) const
{
    // Item views count rows in int; a list beyond that shows its first rows only.
    return parent.isValid() ? 0 : int(qMin<qsizetype>(m_list.count(), INT_MAX));
}

QVariant DictionaryModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    return displayText(m_list.line(index.row()));
}
