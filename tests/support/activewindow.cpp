// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

ActiveWindow::ActiveWindow(const QByteArray &dictionary, quint32 seed)
    : m_folder(dictionary)
    , m_ui(std::make_unique<FakeUiServices>())
{
    const WorkingDirectory cwd = m_folder.enter();
    m_form = std::make_unique<TForm1>(*m_ui, QRandomGenerator(seed));
    m_ui->errors.clear(); // no icon here, on purpose
    m_form->show();
    m_form->activateWindow();
}

void ActiveWindow::showPage(int index) const
{
    control<QTabWidget>(u"PageControl1")->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

void ActiveWindow::begin(int page) const
{
    showPage(page);
    control<QToolButton>(page == 1 ? u"SpeedButton1" : u"SpeedButton2")->click();
}

QString ActiveWindow::focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (qobject_cast<const QTabBar *>(focus))
        return QStringLiteral("tabs");
    return focus->objectName();
}
