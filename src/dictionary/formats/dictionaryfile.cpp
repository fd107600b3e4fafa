// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"

#include "dictionary/formats/dictionaryimport.h"
#include "dictionary/textindex.h"
#include "files/filestamp.h"
#include "files/memoryroom.h"
#include "files/readablefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>

qint64 dictionaryMemory(qint64 characters, qsizetype lines)
{
    return qint64(sizeof(QChar)) * characters + DictionaryList::memoryBesideText(lines)
        + 2 * TextIndex::memoryFor(lines / 2);
}

DictionaryList parseDictionaryBytes(QByteArrayView bytes, QString *encoding)
{
    return DictionaryList::fromText(decodeDictionaryBytes(bytes, encoding));
}

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

QString readError(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("DictionaryFile", "Cannot read file \"%1\". %2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

// The most memory reading a file takes at once: while decoding, its bytes and the text (at most
// one character a byte, half as many in UTF-16); then the dictionary as it is kept. The margin
// covers the decoders' own buffers.
qint64 readingMemoryNeed(qint64 size, bool utf16, qsizetype lines)
{
    const qint64 characters = utf16 ? size / 2 : size;
    const qint64 decoding = size + dictionaryMemory(characters, 0); // the bytes and the text
    const qint64 margin = size / 8 + 16 * mebibyte;
    return qMax(decoding, dictionaryMemory(characters, lines)) + margin;
}

bool isUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Notes how the text was written; only its first line end is looked for.
void noteTextForm(SourceFormat &format, QByteArrayView bytes, const QString &text)
{
    format.byteOrderMark = isUtf16(bytes) || bytes.startsWith("\xEF\xBB\xBF");
    const auto found = std::find_if(text.cbegin(), text.cend(),
                                    [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (found != text.cend()) {
        const qsizetype end = found - text.cbegin();
        const bool crlf
            = text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n';
        format.lineEnd = crlf ? QStringLiteral("\r\n") : QString(text.at(end));
    }
    format.finalLineEnd = text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
}

// Why reading cannot take this much memory, or nothing. Under overcommit or a cgroup a failed
// allocation is no error but a killed process, so this is asked before reading.
QString memoryRefusal(qint64 need)
{
    const qint64 room = memoryRoom(MemoryFacts::ofThisProcess());
    if (room < 0 || need <= room)
        return {};
    return QCoreApplication::translate("DictionaryFile",
                                       "It needs about %1 of memory, and only about %2 are free.")
        .arg(mebibyteText(need), mebibyteText(room));
}

DictionaryReadResult importedResult(const QString &path, DictionaryReadResult imported)
{
    if (!imported.error.isEmpty()) {
        imported.error = readError(path, imported.error);
        imported.list = {};
    }
    return imported;
}

// Decodes and splits bytes that fit; release() gives back the bytes once they are decoded.
template<typename Release>
DictionaryReadResult readBytesOf(const QString &path, QByteArrayView bytes, Release release)
{
    DictionaryReadResult result;
    const DictionaryKind kind = DictionaryImport::kindOf(path, bytes);
    const qsizetype lines = DictionaryImport::linesAtMost(kind, bytes);
    // A KVTML file's bytes are kept beside its pairs, to be written back into.
    const qint64 kept = kind == DictionaryKind::Kvtml ? bytes.size() : 0;
    if (const QString refusal
        = memoryRefusal(readingMemoryNeed(bytes.size(), isUtf16(bytes), lines) + kept);
        !refusal.isEmpty()) {
        result.error = readError(path, refusal);
        return result;
    }
    if (kind != DictionaryKind::LinePairs)
        return importedResult(path, DictionaryImport::read(kind, bytes, release));
    const QString text = decodeDictionaryBytes(bytes, &result.format.encoding);
    noteTextForm(result.format, bytes, text);
    release();
    // At most as many lines as counted: fewer after a NUL, or in UTF-16.
    result.list = DictionaryList::fromText(text, lines);
    return result;
}

template<typename Release>
DictionaryReadResult readBytes(const QString &path, QByteArrayView bytes, Release release,
                               const QFile &file)
{
    // Noted before the bytes go, so that a save can tell whether another program wrote the file.
    const FileStamp stamp = FileStamp::ofDescriptor(file.handle(), bytes);
    DictionaryReadResult result = readBytesOf(path, bytes, release);
    result.format.file = stamp;
    return result;
}

DictionaryReadResult readOpenFile(QFile &file, const QString &path)
{
    // Mapping spares a copy of large files; an empty file cannot be mapped. The mapped pages
    // count as memory, so they go before the text is split.
    const qint64 size = file.size();
    if (size > 0) {
        if (uchar *mapped = file.map(0, size)) {
            return readBytes(
                path, QByteArrayView(reinterpret_cast<const char *>(mapped), size),
                [&] { file.unmap(mapped); }, file);
        }
    }
    // Not mapped (as when the address space is short): the lines are known only once read, so
    // what reading takes without them must fit first.
    DictionaryReadResult result;
    if (const QString refusal = memoryRefusal(readingMemoryNeed(size, false, 0));
        !refusal.isEmpty()) {
        result.error = readError(path, refusal);
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = readError(path, file.errorString());
        return result;
    }
    return readBytes(
        path, bytes, [&] { bytes = QByteArray(); }, file);
}

} // namespace

DictionaryReadResult readDictionaryFile(const QString &path)
{
    DictionaryReadResult result;
    QFile file(path);
    if (!openForReading(file, result.error))
        return result;
    try {
        return readOpenFile(file, path);
    } catch (const std::bad_alloc &) {
        // What the estimate let through may still not fit; the caller's state is untouched.
        result.error = readError(path,
                                 QCoreApplication::translate(
                                     "DictionaryFile", "There is not enough memory to read it."));
        return result;
    }
}
