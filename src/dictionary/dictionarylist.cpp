// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionarylist.h"

#include <algorithm>
#include <cstring>

qsizetype DictionaryList::countLines(QByteArrayView bytes)
{
    // Line feeds are counted in one vectorised pass; carriage returns are rare in most files,
    // and count only where no line feed follows.
    if (bytes.isEmpty()) // memchr must not see the null pointer of no bytes
        return 1;
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    qsizetype ends = std::count(begin, end, '\n');
    for (auto cr = static_cast<const char *>(std::memchr(begin, '\r', size_t(end - begin))); cr;
         cr = static_cast<const char *>(std::memchr(cr + 1, '\r', size_t(end - cr - 1)))) {
        if (cr + 1 == end || cr[1] != '\n')
            ++ends;
    }
    return ends + 1;
}

DictionaryList DictionaryList::fromText(const QString &text, qsizetype expectedLines)
{
    DictionaryList list;
    list.m_text = text;
    const QChar *const data = text.constData();
    const qsizetype size = text.size();
    // On a big file the starts are a third of the memory: reserved for the lines counted before
    // decoding, they take their room once instead of growing through twice that.
    list.m_starts.reserve(expectedLines > 0 ? expectedLines + 1 : size / 8 + 2);
    list.m_starts.append(0);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        list.m_starts.append(i + 1);
    }
    // A last line without an end still counts; the sentinel then sits at the text's end.
    if (list.m_starts.constLast() < size)
        list.m_starts.append(size);
    list.m_count = list.m_starts.size() - 1;
    return list;
}

DictionaryList DictionaryList::fromLineStarts(QString text, QList<qsizetype> starts)
{
    DictionaryList list;
    list.m_text = std::move(text);
    list.m_count = qMax<qsizetype>(starts.size() - 1, 0);
    list.m_starts = std::move(starts);
    return list;
}

QStringView DictionaryList::line(qsizetype row) const
{
    Q_ASSERT(row >= 0 && row < m_count);
    const qsizetype physical = m_inverted ? row ^ 1 : row;
    const qsizetype start = m_starts.at(physical);
    qsizetype end = m_starts.at(physical + 1);
    // Lines hold no CR or LF, so whatever of them precedes the next start is the line end.
    const QChar *const data = m_text.constData();
    if (end > start && data[end - 1] == u'\n')
        --end;
    if (end > start && data[end - 1] == u'\r')
        --end;
    return QStringView(data + start, end - start);
}

QStringList DictionaryList::lines() const
{
    QStringList result;
    result.reserve(count());
    for (qsizetype row = 0; row < count(); ++row)
        result.append(lineText(row));
    return result;
}

DictionaryList DictionaryList::inverted() const
{
    DictionaryList result = *this;
    result.m_count = m_count - m_count % 2;
    result.m_inverted = !m_inverted;
    return result;
}
