// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

class DictionaryListView;

// Rows that cost nothing to hold: row r reads as its number.
class NumberModel : public QAbstractListModel
{
public:
    explicit NumberModel(int rows);

    void setRows(int rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    mutable int dataCalls = 0; // how often the view asked for a row's data

private:
    int m_rows;
};

// Every view the list tests show has this many whole rows, so that a page is a known number
// of rows.
inline constexpr int shownRows = 10;

// Shows view with room for shownRows whole rows and spare pixels below them; a failed check
// here fails the calling test, which must then return.
void showWholeRows(DictionaryListView &view, QAbstractItemModel &model, int spare = 0);
