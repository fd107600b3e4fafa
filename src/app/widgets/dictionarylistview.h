// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QListView>

// The window's list (ListBox1): the dictionary's lines, one row each, all as high as the first.
//
// QListView lays out a list by keeping a position for every row, which costs time and memory
// on each reset: about 37 ms for a million lines, against about 0.3 ms here (scripts/bench
// times it through tst_dictionarylistview). This view keeps nothing per row: row r is drawn at
// (r - topRow) * rowHeight, and every QListView function that would lay out or read that
// per-row layout is replaced. The vertical scroll bar counts rows rather than pixels, so any
// row count an item model can report also fits the scroll bar. Rows cannot be hidden.
//
// Typing into the list does not search it: a search scans every row from the current one,
// and nothing that grows with the dictionary may run per keystroke.
class DictionaryListView : public QListView
{
    Q_OBJECT

public:
    explicit DictionaryListView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void keyboardSearch(const QString &search) override;
    void doItemsLayout() override;
    void reset() override;

    // The height of every row: the first row's size hint, and at least a line of the font.
    int rowHeight() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    QSize viewportSizeHint() const override;

private:
    int rowCount() const;
    int topRow() const;
    int wholeRowsShown() const;
    qint64 rowAtY(int y) const;
    QModelIndex indexOfRow(qint64 row) const;
    bool isOwnIndex(const QModelIndex &index) const;
    void tellAccessibility(QAccessible::Event event, const QModelIndex &index);

    mutable int m_rowHeight = 0; // 0: measure again
};
