// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionarylist.h"

namespace {

// Calls back with the position just past each line end: CR LF, LF or CR.
template<typename Char, typename Found>
void forEachLineEnd(const Char *data, qsizetype size, Found found)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = char16_t(data[i]);
        if (c != u'\n' && c != u'\r')
            continue;
        if (c == u'\r' && i + 1 < size && char16_t(data[i + 1]) == u'\n')
            ++i;
        found(i + 1);
    }
}

} // namespace

qsizetype DictionaryList::countLines(QByteArrayView bytes)
{
    qsizetype ends = 0;
    forEachLineEnd(bytes.data(), bytes.size(), [&ends](qsizetype) { ++ends; });
    return ends + 1;
}

DictionaryList DictionaryList::fromText(const QString &text)
{
    DictionaryList list;
    list.m_text = text;
    const char16_t *const data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    // Counted first, so that the starts take exactly their room: on a big file they are a
    // third of the memory, and growing them would briefly need twice that.
    qsizetype ends = 0;
    forEachLineEnd(data, size, [&ends](qsizetype) { ++ends; });
    list.m_starts.reserve(ends + 2);
    list.m_starts.append(0);
    forEachLineEnd(data, size, [&list](qsizetype start) { list.m_starts.append(start); });
    // A last line without an end still counts; the sentinel then sits at the text's end.
    if (list.m_starts.constLast() < size)
        list.m_starts.append(size);
    list.m_count = list.m_starts.size() - 1;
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
