// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// A test page's question in its panel, kept clear of the buttons the panel holds beyond its
// designed ones (repeat, the words due, the answer rules, speech). A question that fits between
// them stands centred across the panel as designed; one that does not is centred in the room
// between them instead, and only one too wide for that room is cut with an ellipsis, its
// tooltip then carrying it whole. Measured only while the panel is shown: a hidden page does not
// load the question's font.
class QuestionCaption : public QObject
{
public:
    // designed: the panel's own buttons, which the question passes under as designed.
    QuestionCaption(QLabel *panel, QList<const QWidget *> designed);

    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QLabel *m_panel;
    const QList<const QWidget *> m_designed;
    const QString m_designedToolTip;
    QString m_text;
};
