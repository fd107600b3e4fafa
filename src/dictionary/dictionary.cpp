// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary.h"

#include "pairs.h"

#include <QFileInfo>

DictionaryUpdate Dictionary::startWith(const DictionaryReadResult &read)
{
    DictionaryUpdate update;
    update.status = QStringLiteral("Default Dictionary");
    if (read.ok) {
        setList(read.list);
        update.rowsChanged = true;
    } else {
        update.error = read.error;
    }
    return update;
}

DictionaryUpdate Dictionary::LoadDictionary(const QString &confirmedPath)
{
    m_lastConfirmedPath = confirmedPath;
    const DictionaryReadResult read = ReadDictionaryFile(confirmedPath);
    DictionaryUpdate update;
    if (!read.ok) {
        update.error = read.error;
        return update;
    }
    setList(read.list);
    update.rowsChanged = true;
    update.status = QFileInfo(confirmedPath).absoluteFilePath();
    update.rating = RateEffectivity(m_pairs.size());
    return update;
}

DictionaryUpdate Dictionary::InvertDictionary()
{
    setList(m_list.inverted());
    DictionaryUpdate update;
    update.rowsChanged = true;
    return update;
}

void Dictionary::setList(const DictionaryList &list)
{
    m_list = list;
    m_pairs = BuildPairs(m_list);
}
