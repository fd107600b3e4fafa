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

// What reading KVTML and writing it back take from the XML as it is read.

// The most characters one entity may stand for, nested ones included, in the reader and in the
// writer that streams the same file again. The reader refuses a document that declares
// entities of its own (vocabulary documents declare none); the bound is a second guard.
inline constexpr int kvtmlEntityExpansionLimit = 1024;

// The text as the reader shows it: one line, cleaned as every imported field is.
QString cleanedText(QString text);
// A row's text as XML 1.0 can hold it: control characters it has no place for are left out.
QString xmlText(QStringView text);
// The encoding an XML document is in, as its start shows it: a byte-order mark, the zero bytes
// of UTF-16 around its first '<', else the encoding its declaration names (UTF-8 when none).
// The declaration is read here, once, rather than asked of QXmlStreamReader, which forgets it
// after the document's first token.
QString documentEncoding(QByteArrayView bytes);
// Whether a document is UTF-8 through and through, so that the reader's offsets map onto its
// bytes.
bool isUtf8Document(QByteArrayView bytes);
// A document that is not UTF-8 through and through, in UTF-8, its declaration saying so; null
// when its encoding is none Qt knows (no reader opens it then). Every document is read and
// written as UTF-8, so that a save has one way of copying the bytes that stay.
QByteArray utf8Document(QByteArrayView bytes);
// A part cut from a document (an entry, the lessons) to be read on its own: put behind a
// DOCTYPE naming an outside DTD, as KVTML documents do, so that an entity the document uses
// without declaring it (&nbsp;, which KDE's reader takes) reads as a reference there too.
QByteArray partDocument(QByteArrayView part);
// The characters partDocument() puts before the part.
qsizetype partDocumentPrefix();
// The id attribute of an entry or a reference to one, when it is a number.
std::optional<qint32> entryId(const QXmlStreamAttributes &attributes);
// Bytes another writer made, written into out where it stands.
void writeRaw(QXmlStreamWriter &out, QByteArrayView bytes);
// The line end of a document: "\r\n" where its first line ends so, else "\n".
QString lineEndOf(QByteArrayView bytes);
// Text as the reader gives it, which reads every line end as "\n", with the document's own.
QString withLineEnd(QStringView text, QStringView lineEnd);
// Writes the token the reader in stands at, its line ends lineEnd.
void copyToken(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd);
// Copies the element the reader in stands at the start of, and all it holds, its line ends
// lineEnd; text, when not null, gets the characters.
void copyElement(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd,
                 QString *text = nullptr);
