// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Opens a widget's context menu from the keyboard while the widget has focus: the menu key and
// Shift+F10. The mouse pointer may be anywhere then, so the handler is given a point on the
// widget instead.
class KeyboardMenuKey : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QPoint &globalPos)>;

    // Owned by the target.
    KeyboardMenuKey(QWidget *target, Handler handler);

    // Where such a menu opens: below a list's current row, else at the bottom centre of the
    // widget, so that it does not hide what it is about.
    static QPoint anchor(const QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void request();

    QWidget *m_target;
    Handler m_handler;
};
