// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary.h"

#include "pairs.h"

#include <QFileInfo>
#include <new>

QString Dictionary::defaultStatus()
{
    return tr("Default Dictionary");
}

DictionaryUpdate Dictionary::startWith(const DictionaryReadResult &read)
{
    DictionaryUpdate update;
    update.status = defaultStatus();
    if (!read.error.isEmpty()) {
        update.error = read.error;
        return update;
    }
    update.error = takeList(read.list);
    update.rowsChanged = update.error.isEmpty();
    return update;
}

DictionaryUpdate Dictionary::startWithFile(const QString &path, const DictionaryReadResult &read,
                                           const std::function<DictionaryReadResult()> &readDefault)
{
    // A full path, since the dialog shows it as it was confirmed.
    const DictionaryUpdate named = LoadDictionary(QFileInfo(path).absoluteFilePath(), read);
    if (named.error.isEmpty())
        return named;
    DictionaryUpdate update = startWith(readDefault());
    update.error = update.error.isEmpty() ? named.error : named.error + u'\n' + update.error;
    return update;
}

DictionaryUpdate Dictionary::LoadDictionary(const QString &confirmedPath)
{
    return LoadDictionary(confirmedPath, ReadDictionaryFile(confirmedPath));
}

DictionaryUpdate Dictionary::LoadDictionary(const QString &confirmedPath,
                                            const DictionaryReadResult &read)
{
    m_lastConfirmedPath = confirmedPath;
    DictionaryUpdate update;
    if (!read.error.isEmpty()) {
        update.error = read.error;
        return update;
    }
    update.error = takeList(read.list);
    if (!update.error.isEmpty())
        return update;
    update.rowsChanged = true;
    update.status = QFileInfo(confirmedPath).absoluteFilePath();
    update.rating = RateEffectivity(m_pairs.size());
    return update;
}

DictionaryUpdate Dictionary::InvertDictionary()
{
    m_pairs = m_pairs.inverted();
    DictionaryUpdate update;
    update.rowsChanged = true;
    return update;
}

QString Dictionary::takeList(const DictionaryList &list)
{
    // Nothing is replaced until the new pairs are built: a failure leaves the dictionary whole.
    try {
        m_pairs = BuildPairs(list);
        return {};
    } catch (const std::bad_alloc &) {
        return tr("There is not enough memory to index the dictionary's %1 pairs.")
            .arg(list.count() / 2);
    }
}
