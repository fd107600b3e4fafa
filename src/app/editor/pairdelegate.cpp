// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/pairdelegate.h"

#include "dictionary/editing/pairmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStyle>

void PairDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call fills option from the model first; run after the lines below, it could
    // overwrite the icon they set.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant askable = index.data(PairModel::AskableRole);
    // An index that gives no value for AskableRole gets no icon, as an invalid variant would
    // otherwise read as false.
    if (index.column() == 0 && askable.isValid() && !askable.toBool()) {
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        option->icon = style->standardIcon(QStyle::SP_MessageBoxWarning);
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

bool PairDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // A line edit would put all the rows into its one cell.
    auto *editor = qobject_cast<QWidget *>(watched);
    if (editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text();
        // The first line feed counts, or a carriage return where there is none. "a\nb" is several
        // rows, but "a\n" has only white space after its break and stays an ordinary paste into
        // the cell.
        const qsizetype lineEnd
            = text.indexOf(u'\n') >= 0 ? text.indexOf(u'\n') : text.indexOf(u'\r');
        const bool severalRows
            = lineEnd >= 0 && !QStringView(text).sliced(lineEnd).trimmed().isEmpty();
        if (severalRows) {
            // Commit comes before close so that the text typed so far reaches the model, and
            // rowsPasted comes last, once the cell is no longer being edited.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit rowsPasted();
            // Stops the key here, or the line edit would paste the text as well.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
