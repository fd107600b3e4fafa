#pragma once

#include <QList>
#include <QString>

// One word pair of a dictionary: the word to ask and its expected translation.
struct qst
{
    QString question;
    QString answer;
    bool answered = false; // set only in a running test's working copy
};

// Pairs in dictionary order, indexed from 0.
using qstlist = QList<qst>;
