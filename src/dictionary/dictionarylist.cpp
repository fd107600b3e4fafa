#include "dictionarylist.h"

DictionaryList DictionaryList::fromText(const QString &text)
{
    DictionaryList list;
    list.m_text = text;
    const QChar *const data = text.constData();
    const qsizetype size = text.size();
    // Short lines dominate real dictionaries: reserving one row per ~8 characters avoids
    // most regrowth without a counting pass.
    list.m_rows.reserve(size / 8 + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        list.m_rows.append({ start, i - start });
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        list.m_rows.append({ start, size - start });
    list.m_rows.squeeze();
    return list;
}

QStringView DictionaryList::line(qsizetype row) const
{
    const Row &r = m_rows.at(row);
    return QStringView(m_text).mid(r.start, r.length);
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
    DictionaryList result;
    result.m_text = m_text;
    const qsizetype paired = count() - count() % 2;
    result.m_rows.reserve(paired);
    for (qsizetype row = 0; row < paired; row += 2) {
        result.m_rows.append(m_rows.at(row + 1));
        result.m_rows.append(m_rows.at(row));
    }
    return result;
}
