// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

// Filters the events of a window and of those child controls that accept drops at the moment of
// construction, so the controls must exist and be set up before this object. Drag enter, move and
// drop all pass the same test, one local file and an allowed copy, and a drop then hands its path
// to the callback.
FileDrop::FileDrop(QWidget *window, std::function<void(const QString &path)> open)
    : QObject(window)
    , m_open(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

// Two files at once, a web link or an empty path each give nothing.
std::optional<QString> FileDrop::localFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    const QString path = urls.constFirst().toLocalFile();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // The cast holds for all three types: QDragEnterEvent derives from QDragMoveEvent, and that
    // from QDropEvent.
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);

    const std::optional<QString> path = localFile(drop->mimeData());
    // Only a copy: a move would let the file manager delete the dropped file.
    if (!path || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The path is copied, as the event and its data may be gone when the timer fires; with this
    // object as context, the call is dropped if the object dies first.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file = *path] { m_open(file); });
    return true;
}
