// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

// A menu of check boxes that stays open while they are toggled, by a click, Enter or Space, so
// that several can be set in one visit; Esc or a click outside closes it. Other entries act and
// close it as in any menu.
class StayOpenMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Toggles the active entry when it is a check box; false when it is none.
    bool toggleActive();
};
