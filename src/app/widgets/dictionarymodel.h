// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"

#include <QAbstractListModel>

// The dictionary list as the window's list shows it: one row per line, served straight from the
// list's shared text so that a million lines cost no per-row copies until they are painted.
class DictionaryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const DictionaryList &list() const { return m_list; }
    void setList(DictionaryList list);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    DictionaryList m_list;
};
