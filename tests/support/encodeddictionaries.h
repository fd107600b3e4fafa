// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A dictionary saved in one of the encodings its users have, its lines ended by CR LF.
struct EncodedDictionary
{
    QByteArray name; // names the test row
    QByteArray bytes;
    QStringList lines;
    QString encoding; // as the detection names it
};

// One dictionary in each encoding a file may come in, with words enough for the detection to
// tell the single-byte code pages apart.
QList<EncodedDictionary> encodedDictionaries();
