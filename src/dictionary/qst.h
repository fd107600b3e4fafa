#pragma once

#include <QList>
#include <QString>

// One word pair of a dictionary: the word to ask and its expected translation.
struct qst
{
    QString question;
    QString answer;
    bool answered = false; // set only in a running test's working copy
    // Keeps alive the dictionary text that question and answer may point into without a copy
    // of their own (see BuildPairs); empty when they own their text.
    QString storage;
};

// Pairs in dictionary order, indexed from 0.
using qstlist = QList<qst>;
