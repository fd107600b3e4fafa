// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/cardkey.h"

#include <QCryptographicHash>
#include <QString>
#include <QtEndian>

qint64 cardKey(QStringView question, QStringView answer, QStringView questionLanguage,
               QStringView answerLanguage)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool first = true;
    for (const QStringView part : { question, answer, questionLanguage, answerLanguage }) {
        // A unit separator cannot be typed into a field, so no two cards run together.
        if (!first)
            hash.addData(QByteArrayView("\x1f", 1));
        first = false;
        hash.addData(part.toString().normalized(QString::NormalizationForm_C).toUtf8());
    }
    return qFromBigEndian<qint64>(hash.resultView().data());
}
