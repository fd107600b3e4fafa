// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairdetails.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

class QPlainTextEdit;

// What the file says about the word checked last: the answer's comment, example, paraphrase
// and pronunciation, its picture and the question's, shown beside a test's statistics in the
// room their lines leave free, so that none of them is covered. Shown only for a word that has
// something; a picture that is missing or is no picture shows nothing. Each picture is read
// once, already scaled to its box, and kept while the word is shown.
class EntryDetailsView : public QWidget
{
    Q_OBJECT

public:
    // Stands on the statistics' text area, and follows its size.
    explicit EntryDetailsView(QPlainTextEdit *statistics);

    void setDetails(const std::optional<PairRiches> &details);
    // Finds the room the statistics leave, after their text changed.
    void place();

    // The texts as a sentence each, for a screen reader; empty without details.
    static QString description(const std::optional<PairRiches> &details);
    // A picture's or a sound's file, resolved against the dictionary's folder; empty for one
    // that is not a local file.
    static QString localFilePath(const QString &given, const QString &folder);
    // The picture at path scaled to fit box, read at that size; null when it cannot be read.
    static QImage readPicture(const QString &path, const QSize &box);

    QString shownText() const { return m_text; }
    // How many pictures show.
    int pictureCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize pictureBox() const;
    void loadPictures();

    QPlainTextEdit *m_statistics;
    std::optional<PairRiches> m_details;
    QString m_text;
    struct Picture
    {
        QString path;
        QSize box;
        QImage image;
    };
    std::array<Picture, 2> m_pictures; // the answer's, then the question's
};
