// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// A test page's question in its panel: centred across the panel as designed, and cut with an
// ellipsis where it would run under a button the panel holds beyond its designed ones (repeat,
// "I was right", the words due, the answer rules, speech), so that its start stays readable.
// With none of those shown, the question stands as designed. Measured only while the panel is
// shown: a hidden page does not load the question's font.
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
    QString m_text;
};
