// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbermodel.h"

#include "app/widgets/dictionarylistview.h"

#include <QTest>

NumberModel::NumberModel(int rows)
    : m_rows(rows)
{ }

void NumberModel::setRows(int rows)
{
    // The row count changes between begin and end, so that attached views drop their old rows and
    // ask again.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int NumberModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant NumberModel::data(const QModelIndex &index, int role) const
{
    // Counted before the checks, so calls for other roles count too.
    ++dataCalls;
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    return QString::number(index.row());
}

void showWholeRows(DictionaryListView &view, QAbstractItemModel &model, int spare)
{
    view.setModel(&model);
    // Polishing applies the style and its font, on which the row height may depend, so it comes
    // before rowHeight is read.
    view.ensurePolished();
    view.resize(240, shownRows * view.rowHeight() + spare + 2 * view.frameWidth());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.viewport()->height(), shownRows * view.rowHeight() + spare);
}
