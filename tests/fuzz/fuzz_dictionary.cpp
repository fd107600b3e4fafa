// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the same path a dictionary file takes: decode, split, pair,
// invert, and checks what must hold for any input.
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const DictionaryList list = parseDictionaryBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const PairList pairs = buildPairs(list);
    if (pairs.size() != list.count() / 2)
        std::abort();

    for (qsizetype row = 0; row < list.count(); ++row) {
        const QStringView line = list.line(row);
        if (line.contains(u'\n') || line.contains(u'\r') || line.contains(QChar(u'\0')))
            std::abort();
    }

    const DictionaryList inverted = list.inverted();
    const PairList swapped = buildPairs(inverted);
    if (swapped.size() != pairs.size())
        std::abort();
    for (qsizetype k = 0; k < pairs.size(); ++k) {
        if (swapped.at(k).question() != pairs.at(k).answer()
            || swapped.at(k).answer() != pairs.at(k).question())
            std::abort();
    }
    return 0;
}
