// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmldocument.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Writes which lessons are in practice into a KVTML 2 document, as Parley keeps it: the
// <inpractice> of each lesson whose choice changed, every other byte as it was.
class KvtmlInPractice
{
    Q_DECLARE_TR_FUNCTIONS(KvtmlInPractice)

public:
    // Lessons are numbered in the order their containers start. Each lesson whose value in
    // inPractice differs from the one in written gets <inpractice> true or false: the element
    // read is replaced, or one is put after the lesson's name. Returns why it could not be
    // written; the document is then unchanged.
    static QString write(KvtmlDocument &document, const QList<bool> &inPractice,
                         const QList<bool> &written);
};
