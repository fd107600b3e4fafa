#pragma once

#include <QDir>
#include <QtGlobal>

// Runs a scope in another working directory, where the window looks for its files.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        if (!QDir::setCurrent(path))
            qFatal("cannot enter %s", qPrintable(path));
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }

    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

private:
    QString m_previous;
};
