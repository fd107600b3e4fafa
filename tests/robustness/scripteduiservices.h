#pragma once

#include "fakeuiservices.h"

#include <QMenu>
#include <QTimer>
#include <functional>

// The recording fake, plus two things these tests need: a hook that runs after the user has
// confirmed a name but before the window reads it, and popups that really open and are then
// closed by the test, as a user would close them.
class ScriptedUiServices final : public UiServices
{
public:
    FakeUiServices recorded; // every box, popup and dialog, and the scripted file answers
    std::function<void()> beforeAnswer; // runs inside the dialog, just before it answers
    std::function<void(QMenu *)> closePopup; // closes an open popup; empty: never opened

    void showError(QWidget *parent, const QString &text) override
    {
        recorded.showError(parent, text);
    }
    void showMessage(const QString &text) override { recorded.showMessage(text); }

    void popupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        recorded.popupMenu(menu, globalPos);
        if (!closePopup)
            return;
        // Queued before the menu's own loop starts, so it runs while the menu is open.
        QTimer::singleShot(0, menu, [this, menu] { closePopup(menu); });
        menu->exec(globalPos);
    }

    std::optional<QString> getOpenFileName(QWidget *parent, const OpenFileRequest &request) override
    {
        if (beforeAnswer)
            beforeAnswer();
        return recorded.getOpenFileName(parent, request);
    }
};
