#include "pairs.h"

qstlist BuildPairs(const DictionaryList &list)
{
    // The pairs point into the list's text instead of copying it, and each keeps that text
    // alive: a million small allocations would cost more than the whole read.
    const QString &storage = list.text();
    const auto view
        = [](QStringView line) { return QString::fromRawData(line.data(), line.size()); };
    qstlist pairs;
    const qsizetype count = list.count() / 2;
    pairs.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        pairs.append({ view(list.line(2 * i)), view(list.line(2 * i + 1)), false, storage });
    return pairs;
}
