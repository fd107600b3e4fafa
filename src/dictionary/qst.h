#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One word pair of a dictionary: the word to ask and its expected translation.
//
// Pairs built from a dictionary view that dictionary's one text buffer and keep it alive, so
// a million pairs cost no allocation of their own. The texts are handed out as views: copy one
// with toString() to keep it beyond the pair.
class qst
{
public:
    qst() = default;
    // A pair that owns its texts.
    qst(const QString &question, const QString &answer);
    // A pair whose texts are the given views into text, which the pair keeps alive.
    qst(const QString &text, QStringView question, QStringView answer);

    QStringView question() const { return m_question; }
    QStringView answer() const { return m_answer; }

    bool answered = false; // set only in a running test's working copy

    friend bool operator==(const qst &a, const qst &b)
    {
        return a.m_question == b.m_question && a.m_answer == b.m_answer && a.answered == b.answered;
    }

private:
    // Never changed after construction, so that copies share it and the views stay valid.
    QString m_text;
    QStringView m_question;
    QStringView m_answer;
};

// Pairs in dictionary order, indexed from 0.
using qstlist = QList<qst>;
