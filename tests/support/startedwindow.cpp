// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startedwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>
#include <QToolButton>
#include <utility>

StartedWindow::StartedWindow(const std::optional<QByteArray> &dictionary, quint32 seed,
                             const std::optional<QByteArray> &icon)
    : m_ui(std::make_unique<FakeUiServices>())
{
    // Each window a fresh data folder, so that no review log of an earlier run or test counts.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    if (dictionary)
        m_folder.writeDictionary(*dictionary);
    if (icon)
        m_folder.writeIcon(*icon);
    m_form = std::make_unique<TForm1>(*m_ui, QRandomGenerator(seed), m_folder.startup());
    m_startupErrors = std::exchange(m_ui->errors, {});
}

void StartedWindow::showPage(int index) const
{
    control<QTabWidget>(u"PageControl1")->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

void StartedWindow::begin(int page) const
{
    showPage(page);
    control<QToolButton>(page == 1 ? u"SpeedButton1" : u"SpeedButton2")->click();
}
