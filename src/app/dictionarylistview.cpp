/*
 * Shows rows of one height that cannot be edited, with type-ahead search off.
 */
#include "dictionarylistview.h"

DictionaryListView::DictionaryListView(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DictionaryListView::keyboardSearch(const QString &) { }
