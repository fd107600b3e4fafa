// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/dictionarylistview.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <climits>

namespace {

// How far off the viewport a row's rect may lie, so that Qt can still move it by a screen.
constexpr qint64 farAway = INT_MAX / 4;

// Rounds towards minus infinity, where C++ division rounds towards zero. With a divisor of 20, -1
// gives -1 rather than 0, so a point just above the viewport falls in the row above and not in the
// top row; 45 gives 2. The divisor must be positive.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

DictionaryListView::DictionaryListView(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The scroll bar counts rows. Rows are as wide as the viewport and the delegate elides.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Measured on the first call after m_rowHeight was set to 0 and kept until doItemsLayout or reset
// clears it. With no rows or no delegate it is the font's line height. The result is at least 1,
// which the divisions in rowAtY and wholeRowsShown rely on.
int DictionaryListView::rowHeight() const
{
    if (m_rowHeight <= 0) {
        int height = fontMetrics().height();
        const QModelIndex first = indexOfRow(0);
        if (const QAbstractItemDelegate *delegate
            = first.isValid() ? itemDelegateForIndex(first) : nullptr) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            height = qMax(height, delegate->sizeHint(option, first).height());
        }
        m_rowHeight = qMax(1, height);
    }
    return m_rowHeight;
}

// A model without the shown column counts as empty, so indexOfRow gives no index into a column
// that does not exist.
int DictionaryListView::rowCount() const
{
    const QAbstractItemModel *items = model();
    if (!items || items->columnCount(rootIndex()) <= modelColumn())
        return 0;
    return items->rowCount(rootIndex());
}

int DictionaryListView::topRow() const
{
    return verticalScrollBar()->value();
}

// A row cut off at the bottom does not count: 205 pixels at 20 a row give 10. A viewport lower
// than one row still gives 1, so a page step is never zero.
int DictionaryListView::wholeRowsShown() const
{
    return qMax(1, viewport()->height() / rowHeight());
}

// The result may be negative or past the last row. Callers clamp it or pass it to indexOfRow,
// which answers such rows with an invalid index.
qint64 DictionaryListView::rowAtY(int y) const
{
    return topRow() + floorDivide(y, rowHeight());
}

QModelIndex DictionaryListView::indexOfRow(qint64 row) const
{
    if (row < 0 || row >= rowCount())
        return QModelIndex();
    return model()->index(int(row), modelColumn(), rootIndex());
}

// Guards the functions that turn an index into a position: an index of another model, parent or
// column has no row in this view.
bool DictionaryListView::isOwnIndex(const QModelIndex &index) const
{
    return index.isValid() && index.model() == model() && index.parent() == rootIndex()
        && index.column() == modelColumn();
}

// With top row 5 and a height of 20, row 8 lies at y 60 and row 3 at -40. The product is taken in
// 64 bits and bounded before it becomes an int, since a far row of a long list would overflow it.
QRect DictionaryListView::visualRect(const QModelIndex &index) const
{
    if (!isOwnIndex(index))
        return QRect();
    const qint64 top = qint64(index.row() - topRow()) * rowHeight();
    return QRect(0, int(qBound(-farAway, top, farAway)), viewport()->width(), rowHeight());
}

QModelIndex DictionaryListView::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    return indexOfRow(rowAtY(point.y()));
}

// Picks the row that is to stand at the top and lets the scroll bar clamp it to its range, so a
// negative or too large choice needs no check here.
void DictionaryListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!isOwnIndex(index))
        return;
    executeDelayedItemsLayout(); // the scroll bar's range must know the present rows
    const int row = index.row();
    const int top = topRow();
    const int shown = wholeRowsShown();
    int first = top;
    switch (hint) {
    case EnsureVisible:
        // With top row 5 and 10 whole rows shown, row 17 gives 8, so rows 8 to 17 show. A row
        // already wholly in sight leaves the top where it is.
        if (row < top)
            first = row;
        else if (row - top >= shown)
            first = row - shown + 1;
        break;
    case PositionAtTop:
        first = row;
        break;
    case PositionAtBottom:
        first = row - shown + 1;
        break;
    case PositionAtCenter:
        first = row - shown / 2;
        break;
    }
    verticalScrollBar()->setValue(first);
}

// The empty body replaces Qt's search, so typed letters leave the current row alone.
void DictionaryListView::keyboardSearch(const QString &) { }

void DictionaryListView::doItemsLayout()
{
    // Where QListView places every row; here only the row height and the scroll bar change.
    m_rowHeight = 0;
    // The base class calls updateGeometries, which asks for the row height; it must be cleared
    // before this call or the old one would set the scroll range.
    QAbstractItemView::doItemsLayout();
}

void DictionaryListView::reset()
{
    m_rowHeight = 0;
    QListView::reset();
    verticalScrollBar()->setValue(0); // a new list is read from its start
}

// The highest value puts the last row at the bottom: 100 rows with 10 shown give a range of 0 to
// 90. A list that fits has the range 0 to 0. The call goes past QListView to its base, as
// QListView would set the ranges from its own layout.
void DictionaryListView::updateGeometries()
{
    const int shown = wholeRowsShown();
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(shown);
    bar->setRange(0, qMax(0, rowCount() - shown));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void DictionaryListView::scrollContentsBy(int, int dy)
{
    // Given no distance, QListView's handler only cancels the scroll back to a clicked row
    // that Qt would otherwise run after the user has scrolled away from it.
    QListView::scrollContentsBy(0, 0);
    if (dy == 0)
        return;
    // The scroll bar counts rows, so dy does too: going from value 5 to 8 gives -3, which at 20
    // pixels a row moves the picture up by 60.
    const qint64 distance = qint64(dy) * rowHeight();
    // Nothing painted stays in sight after such a jump, so everything is repainted. Past this test
    // the distance is less than the viewport's height and fits an int.
    if (qAbs(distance) >= viewport()->height()) {
        viewport()->update();
        return;
    }
    // The area still waiting to be painted has to move along with the pixels, or the old place
    // would be repainted and the new one left stale.
    scrollDirtyRegion(0, int(distance));
    viewport()->scroll(0, int(distance));
}

int DictionaryListView::horizontalOffset() const
{
    return 0;
}

int DictionaryListView::verticalOffset() const
{
    // Qt only anchors drags with it; past int's pixels the anchor saturates.
    return int(qMin<qint64>(qint64(topRow()) * rowHeight(), INT_MAX));
}

// Gives the row a key leads to, held within the list; an empty list gives an invalid index.
// Without a current row of this view, keys other than End lead to the first row.
QModelIndex DictionaryListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int last = rowCount() - 1;
    if (last < 0)
        return QModelIndex();
    if (cursorAction == MoveHome)
        return indexOfRow(0);
    if (cursorAction == MoveEnd)
        return indexOfRow(last);

    const QModelIndex current = currentIndex();
    if (!isOwnIndex(current))
        return indexOfRow(0);
    const int row = current.row();
    // A page keeps one row of the previous page in sight, as QListView's does.
    const int page = qMax(1, wholeRowsShown() - 1);
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return indexOfRow(qMax(0, row - 1));
    case MoveDown:
    case MoveNext:
        return indexOfRow(qMin(last, row + 1));
    case MovePageUp:
        return indexOfRow(qMax(0, row - page));
    case MovePageDown:
        // Compared by subtraction, because row + page could overflow near the largest row number.
        return indexOfRow(row > last - page ? last : row + page);
    default:
        return current; // one column: nothing lies left or right
    }
}

// Selects the rows the rect touches, whatever its horizontal extent. With top row 5 and a height
// of 20, y from 10 to 50 selects rows 5 to 7.
void DictionaryListView::setSelection(const QRect &rect,
                                      QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // Qt may hand over a rect with bottom above top.
    const qint64 first = qMax<qint64>(rowAtY(qMin(rect.top(), rect.bottom())), 0);
    const qint64 last = qMin<qint64>(rowAtY(qMax(rect.top(), rect.bottom())), rowCount() - 1);
    QItemSelection selection;
    if (first <= last) {
        const QModelIndex from = indexOfRow(first);
        const QModelIndex to = indexOfRow(last);
        // Only the two end rows are tested; a disabled row at either end leaves the selection
        // empty.
        if ((from.flags() & Qt::ItemIsEnabled) && (to.flags() & Qt::ItemIsEnabled))
            selection.select(from, to);
    }
    // Runs for an empty selection too, so that a command with the Clear flag still clears when no
    // row was hit.
    selectionModel()->select(selection, command);
}

QRegion DictionaryListView::visualRegionForSelection(const QItemSelection &selection) const
{
    const int height = rowHeight();
    const int top = topRow();
    // The last row at least partly in sight: 205 pixels at 20 a row hold 11 rows, so with top row
    // 5 it is row 15. Cutting each range to the visible rows keeps the pixel sums small, however
    // long the selection.
    const qint64 bottom = top + (viewport()->height() + height - 1) / height - 1;
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > modelColumn()
            || range.right() < modelColumn())
            continue;
        const qint64 first = qMax<qint64>(range.top(), top);
        const qint64 last = qMin<qint64>(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, int((first - top) * height), viewport()->width(),
                            int((last - first + 1) * height));
    }
    return region;
}

void DictionaryListView::paintEvent(QPaintEvent *event)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    const int height = rowHeight();
    const int top = topRow();
    const QRect area = event->rect();
    // Only rows touching the area to repaint are drawn, so the cost depends on the viewport and
    // not on the length of the list.
    const qint64 first = qMax<qint64>(rowAtY(area.top()), 0);
    const qint64 last = qMin<qint64>(rowAtY(area.bottom()), rows - 1);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QModelIndex hover;
    if (viewport()->testAttribute(Qt::WA_Hover) && viewport()->underMouse())
        hover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));

    QPainter painter(viewport());
    for (qint64 row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
        if (!delegate)
            continue;
        option.rect = QRect(0, int((row - top) * height), viewport()->width(), height);
        // One option serves every row, so the state starts afresh here; otherwise a selected row
        // would pass its mark to the next.
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        // In a disabled view this is skipped, and its rows keep the disabled look even where the
        // model calls them enabled.
        if (state & QStyle::State_Enabled) {
            const bool enabled = index.flags() & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, enabled);
            option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
        }
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        if (alternatingRowColors()) {
            // The stripe follows the row's number and not its place on screen, so it moves with
            // the row when scrolling.
            option.features.setFlag(QStyleOptionViewItem::Alternate, row % 2 == 1);
            QStyleOptionViewItem background = option;
            // The stripe is drawn unselected; the selection mark is left to the delegate, which
            // paints over it.
            background.state &= ~QStyle::State_Selected;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &background, &painter, this);
        }
        delegate->paint(&painter, option, index);
    }
}

void DictionaryListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Calls QListView's base directly, so that its own announcement does not run beside the one
    // below.
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid() && hasFocus())
        tellAccessibility(QAccessible::Focus, current);
}

void DictionaryListView::selectionChanged(const QItemSelection &selected,
                                          const QItemSelection &deselected)
{
    // Only the first row of the first range is announced, however many rows changed.
    if (!selected.isEmpty())
        tellAccessibility(QAccessible::SelectionAdd, selected.constFirst().topLeft());
    if (!deselected.isEmpty())
        tellAccessibility(QAccessible::SelectionRemove, deselected.constFirst().topLeft());
    QAbstractItemView::selectionChanged(selected, deselected);
}

void DictionaryListView::tellAccessibility(QAccessible::Event event, const QModelIndex &index)
{
    // QListView names the row by its place in a layout that this view never builds.
    if (!QAccessible::isActive() || !isOwnIndex(index))
        return;
    QAccessibleEvent accessibleEvent(this, event);
    accessibleEvent.setChild(index.row());
    QAccessible::updateAccessibility(&accessibleEvent);
}

// Wide enough for the first row and high enough for all rows, up to the largest height Qt allows a
// widget. No other row is measured.
QSize DictionaryListView::viewportSizeHint() const
{
    const QModelIndex first = indexOfRow(0);
    const QAbstractItemDelegate *delegate = first.isValid() ? itemDelegateForIndex(first) : nullptr;
    if (!delegate)
        return QAbstractItemView::viewportSizeHint();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const qint64 height = qint64(rowCount()) * rowHeight();
    return QSize(delegate->sizeHint(option, first).width(),
                 int(qMin<qint64>(height, QWIDGETSIZE_MAX)));
}
