// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/uiservices.h"

// The real boxes, menus and dialog of Qt Widgets.
class QtUiServices final : public UiServices
{
public:
    void showError(QWidget *parent, const QString &text) override;
    // Has no parent to pass on, so the box belongs to no particular window.
    void showMessage(const QString &text) override;
    void popupMenu(QMenu *menu, const QPoint &globalPos) override;
    // Accepting without any selected file counts as a cancel.
    std::optional<QString> getOpenFileName(QWidget *parent,
                                           const OpenFileRequest &request) override;
    // The kind returned may differ from the one requested, since the suffix of the confirmed path
    // decides it.
    std::optional<SaveFileChoice> getSaveFileName(QWidget *parent,
                                                  const SaveFileRequest &request) override;
    UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &unsaved) override;
    ChangedFileAnswer askChangedFile(QWidget *parent, const QString &path) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    // The dialog remains the caller's, to read and to delete.
    void runDialog(QDialog *dialog) override;
};
