#include "pairs.h"

qstlist BuildPairs(const DictionaryList &list)
{
    qstlist pairs;
    const qsizetype count = list.count() / 2;
    pairs.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        pairs.append(qst(list.text(), list.line(2 * i), list.line(2 * i + 1)));
    return pairs;
}
