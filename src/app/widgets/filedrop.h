// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// Lets a window take one local file dropped anywhere on it, also over its text boxes, which
// would otherwise insert the file's path as text. Any other drag of links is refused as soon as
// it enters; a drag of plain text is left to the control under it.
class FileDrop : public QObject
{
    Q_OBJECT

public:
    // Watches the window and every control of it that takes drops. open runs once the drop
    // has returned, so that an error box does not keep the drag's source waiting.
    FileDrop(QWidget *window, std::function<void(const QString &path)> open);

    // The one local file the data names, or nothing.
    static std::optional<QString> localFile(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &path)> m_open;
};
