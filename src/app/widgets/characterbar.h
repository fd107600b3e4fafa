// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QToolButton;

// A row of buttons, one letter each, that type a letter the keyboard lacks. The buttons take no
// focus, so that the answer field keeps it; those that do not fit the bar's width are hidden.
// It stands in the caption row of a frame, right of the caption, and follows the frame's size:
// the frame's contents below are neither covered nor moved.
class CharacterBar : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterBar(QGroupBox *frame);

    // The letters, the most wanted first; the buttons are made anew only when they change.
    void setLetters(const QStringList &letters);
    const QStringList &letters() const { return m_letters; }
    // How many of them fit the bar and show.
    int shownCount() const;
    // The letter of the button at index, when it shows.
    QString shownLetter(int index) const;
    // Names the key of the first letters in their tooltips; index 0 is the first letter.
    void setKeyTexts(const QStringList &keys);

signals:
    void letterChosen(const QString &letter);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeInFrame();
    void placeButtons();

    QGroupBox *m_frame;

    QStringList m_letters;
    QStringList m_keys;
    QList<QToolButton *> m_buttons;
};
