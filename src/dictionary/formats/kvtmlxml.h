// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// What writing KVTML back takes from the XML as it is read.

// The text as the reader shows it: one line, cleaned as every imported field is.
QString cleanedText(QString text);
// A row's text as XML 1.0 can hold it: control characters it has no place for are left out.
QString xmlText(QStringView text);
// Whether a document that declares encoding (empty: none) is UTF-8 through and through, so that
// the reader's offsets map onto its bytes.
bool isUtf8Document(QStringView encoding, QByteArrayView bytes);
// The id attribute of an entry or a reference to one, when it is a number.
std::optional<qint32> entryId(const QXmlStreamAttributes &attributes);
// Bytes another writer made, written into out where it stands.
void writeRaw(QXmlStreamWriter &out, QByteArrayView bytes);
// The line end of a document: "\r\n" where its first line ends so, else "\n".
QString lineEndOf(QByteArrayView bytes);
// Text as the reader gives it, which reads every line end as "\n", with the document's own.
QString withLineEnd(QStringView text, QStringView lineEnd);
// Writes the token in is at, its line ends lineEnd.
void copyToken(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd);
// Copies the element in is at the start of and all it holds, its line ends lineEnd; text, when
// not null, gets the characters.
void copyElement(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd,
                 QString *text = nullptr);
