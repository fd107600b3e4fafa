// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/qtuiservices.h"

#include "dictionary/formats/filekinds.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Texts carry file names and dictionary words: never let them be read as markup.
void execBox(QMessageBox::Icon icon, QWidget *parent, const QString &text)
{
    // The box stands on the stack and exec() returns only once it is closed. Ok is its one button,
    // so there is no answer to hand back.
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
    // The action picked is not returned: a choice takes effect through that action's own signals,
    // sent before exec() returns.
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
    // first() may not be asked of an empty list; without filters the dialog keeps its default.
    if (!request.nameFilters.isEmpty())
        dialog.selectNameFilter(request.nameFilters.first());
    // Added to a typed name that has no suffix: with "txt", "words" comes back as "words.txt".
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Comes before selectFile(): an absolute path there moves the dialog to the path's own folder,
    // and setting the directory afterwards would move it away again.
    dialog.setDirectory(request.directory);
    if (!request.selectedFile.isEmpty())
        dialog.selectFile(request.selectedFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Offers one filter for each kind in saveAsKinds() and keeps the default suffix in step with the
// filter picked. The kind returned is read from the suffix of the final path, so the filter counts
// only through the suffix it adds.
std::optional<SaveFileChoice> QtUiServices::getSaveFileName(QWidget *parent,
                                                            const SaveFileRequest &request)
{
    struct Filter
    {
        QString name;
        QString suffix;
        DictionaryKind kind;
    };
    // The class has no tr() of its own, so each text is looked up under the context "QtUiServices"
    // by hand.
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("QtUiServices", text); };
    QList<Filter> filters;
    for (const FileKind *kind : saveAsKinds()) {
        filters.append({ tr(kind->saveAsFilter), QLatin1String(kind->saveAsSuffix), kind->kind });
    }
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.reason.isEmpty())
        dialog.setWindowTitle(tr("Save As: %1").arg(request.reason));
    // Runs parallel to filters: the name at an index belongs to the filter at the same index,
    // which the slot below relies on.
    QStringList names;
    for (const Filter &filter : filters)
        names.append(filter.name);
    dialog.setNameFilters(names);
    const auto offered = std::find_if(filters.cbegin(), filters.cend(), [&](const Filter &filter) {
        return filter.kind == request.kind;
    });
    // A kind that no filter offers falls back to the first one, so saveAsKinds() has to give at
    // least one. The reference stays good because filters no longer changes.
    const Filter &first = offered == filters.cend() ? filters.constFirst() : *offered;
    dialog.selectNameFilter(first.name);
    // Set by hand for the filter shown first, as the signal that does it later is not connected
    // yet.
    dialog.setDefaultSuffix(first.suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &name) {
        // A name not in the list gives index -1, which qMax turns into 0, the first filter.
        dialog.setDefaultSuffix(filters.at(qMax(0, names.indexOf(name))).suffix);
    });
    dialog.setDirectory(request.directory);
    if (!request.selectedFile.isEmpty())
        dialog.selectFile(request.selectedFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The kind starts as LinePairs and stays so when the suffix belongs to no kind that can be
    // saved. "words.TXT" is looked up as "txt".
    SaveFileChoice choice;
    choice.path = dialog.selectedFiles().constFirst();
    // The suffix typed decides; the filter chose the suffix when none was typed.
    if (const FileKind *kind = saveAsKindOf(QFileInfo(choice.path).suffix().toLower()))
        choice.kind = kind->kind;
    return choice;
}

UnsavedAnswer QtUiServices::askUnsavedChanges(QWidget *parent, const QString &unsaved)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), unsaved,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QCoreApplication::translate("QtUiServices", "Do you want to save them?"));
    // Enter saves, so a hasty key press loses no edits.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    // Escape and the window's close button arrive here as Cancel; edits are given up only when
    // Discard itself is chosen.
    default:
        return UnsavedAnswer::Cancel;
    }
}

ChangedFileAnswer QtUiServices::askChangedFile(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(),
                    QCoreApplication::translate("QtUiServices",
                                                "Another program has changed %1 since Glosso "
                                                "opened or saved it.")
                        .arg(path),
                    QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QCoreApplication::translate(
        "QtUiServices", "Overwrite its changes, or save yours under another name?"));
    // The box owns the buttons it adds. The pointers are kept because such buttons have no
    // StandardButton value: after exec() the answer is found by comparing them with
    // clickedButton().
    QPushButton *overwrite = box.addButton(QCoreApplication::translate("QtUiServices", "Overwrite"),
                                           QMessageBox::DestructiveRole);
    QPushButton *saveAs = box.addButton(QCoreApplication::translate("QtUiServices", "Save As…"),
                                        QMessageBox::AcceptRole);
    // Enter leads to another name, never to overwriting the other program's changes.
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return ChangedFileAnswer::SaveAs;
    // Reached by the Cancel button, which Escape and closing the box count as too.
    return ChangedFileAnswer::Cancel;
}

bool QtUiServices::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Escape counts as No, the only button with a rejecting role, and so gives false.
    return box.exec() == QMessageBox::Yes;
}

void QtUiServices::runDialog(QDialog *dialog)
{
    // The result code is dropped and the dialog is not deleted here; a caller that needs the
    // outcome asks the dialog itself.
    dialog->exec();
}
