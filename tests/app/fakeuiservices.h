#pragma once

#include "uiservices.h"

#include <QAction>
#include <QList>
#include <QMenu>

// Records every box, popup and dialog the window asks for, and answers the file dialog from a
// script, so that no test blocks on a modal window.
class FakeUiServices final : public UiServices
{
public:
    struct Popup
    {
        QStringList captions;
        QPoint globalPos;
    };

    QStringList errors;
    QStringList messages;
    QList<Popup> popups;
    QList<OpenFileRequest> openRequests;
    QList<std::optional<QString>> fileAnswers; // taken in order; cancel once none are left

    void showError(QWidget *, const QString &text) override { errors.append(text); }
    void showMessage(const QString &text) override { messages.append(text); }

    void popupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions.append(action->text());
        popups.append({ captions, globalPos });
    }

    std::optional<QString> getOpenFileName(QWidget *, const OpenFileRequest &request) override
    {
        openRequests.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
};
