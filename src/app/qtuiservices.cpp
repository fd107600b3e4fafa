// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtuiservices.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace {

// Texts carry file names and dictionary words: never let them be read as markup.
void execBox(QMessageBox::Icon icon, QWidget *parent, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtUiServices::showError(QWidget *parent, const QString &text)
{
    execBox(QMessageBox::Critical, parent, text);
}

void QtUiServices::showMessage(const QString &text)
{
    // Without a parent the box is centred on the screen.
    execBox(QMessageBox::NoIcon, nullptr, text);
}

void QtUiServices::popupMenu(QMenu *menu, const QPoint &globalPos)
{
    // Blocks in a local event loop until the menu closes. The chosen action is not handed back, so
    // it has to act through its own triggered signal.
    menu->exec(globalPos);
}

std::optional<QString> QtUiServices::getOpenFileName(QWidget *parent,
                                                     const OpenFileRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that denotes no file may be confirmed; the caller reports why it cannot be read.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.nameFilters);
    // first() may not be called on an empty list.
    if (!request.nameFilters.isEmpty())
        dialog.selectNameFilter(request.nameFilters.first());
    // Added to a name typed without a suffix: with "dct", "words" comes back as "words.dct".
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setDirectory(request.directory);
    // Comes after setDirectory(), so that a bare file name is taken as lying in that folder.
    if (!request.selectedFile.isEmpty())
        dialog.selectFile(request.selectedFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
