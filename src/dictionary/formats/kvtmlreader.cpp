// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlreader.h"

#include "dictionary/formats/kvtmlentryscan.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmllayouttracker.h"
#include "dictionary/formats/kvtmllessonscan.h"
#include "dictionary/formats/kvtmlpairlessons.h"
#include "dictionary/formats/kvtmlxml.h"

#include <QBuffer>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

// Only the elements this near the root mean anything; deeper ones are counted, not named.
constexpr qsizetype namedDepth = 6;

class KvtmlParse
{
public:
    explicit KvtmlParse(const QByteArray &bytes)
        : m_bytes(bytes)
        , m_layout(m_bytes, isUtf8Document(bytes))
    {
        // Read through a device, the reader decodes a chunk at a time, not the whole file at
        // once beside its bytes.
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_xml.setDevice(&m_buffer);
        m_xml.setNamespaceProcessing(false);
        m_xml.setEntityExpansionLimit(kvtmlEntityExpansionLimit);
    }

    DictionaryReadResult run()
    {
        DictionaryReadResult result;
        result.format.kind = DictionaryKind::Kvtml;
        m_format = &result.format;
        while (!m_xml.atEnd() && m_error.isEmpty()) {
            m_before = m_xml.characterOffset();
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                // Internal entities may each expand within the limit, but thousands of
                // references would still multiply the file; vocabulary documents have none.
                if (!m_xml.entityDeclarations().isEmpty())
                    m_error = KvtmlReader::tr("It declares entities of its own, which "
                                              "vocabulary documents do not use.");
                break;
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            default:
                if (m_depth == 2 && m_version2 && at({ u"kvtml", u"entries" }))
                    m_layout.sectionToken(m_xml);
                break;
            }
        }
        if (m_xml.hasError()) {
            result.error = KvtmlReader::tr("%1 (line %2, column %3)")
                               .arg(m_xml.errorString())
                               .arg(m_xml.lineNumber())
                               .arg(m_xml.columnNumber());
            return result;
        }
        if (!m_error.isEmpty()) {
            result.error = m_error;
            return result;
        }
        if (oneLanguage()) {
            result.error = KvtmlReader::tr("It holds words of one language only.");
            return result;
        }
        result.format.encoding = documentEncoding(m_bytes);
        m_text.chop(1);
        result.list = DictionaryList::fromText(m_text, m_lines);
        result.format.leftOut = m_leftOut;
        m_progress.squeeze();
        result.progress = m_progress;
        result.lessons = m_lessons.take(m_version2, m_pairEntries);
        result.details = std::move(m_details);
        if (m_version2)
            result.format.kvtml = document();
        else
            result.format.writeBackObstacle = KvtmlReader::tr(
                "It is a KVTML 1 file, which Glosso saves only as a new KVTML 2 file.");
        if (m_version2 && result.format.kvtml.isNull())
            result.format.writeBackObstacle = m_idsObstacle;
        return result;
    }

private:
    // What writing a 2.0 file back needs; null for a file whose entries have no ids of their own
    // (missing, not numbers or twice), as references could not tell them apart.
    KvtmlDocument document()
    {
        KvtmlDocument document;
        std::sort(m_entryIds.begin(), m_entryIds.end());
        if (m_entryIds.contains(-1)) {
            m_idsObstacle = KvtmlReader::tr("Some of its entries have no id that is a number, "
                                            "which a save needs to tell them apart.");
            return document;
        }
        if (const auto twice = std::adjacent_find(m_entryIds.cbegin(), m_entryIds.cend());
            twice != m_entryIds.cend()) {
            m_idsObstacle = KvtmlReader::tr("More than one of its entries has the id %1, so a "
                                            "save could not tell them apart.")
                                .arg(*twice);
            return document;
        }
        // A copy: the bytes read may be a mapped file that goes once read.
        document.bytes = QByteArray(m_bytes.constData(), m_bytes.size());
        document.nextEntry = m_entryIds.isEmpty() ? 0 : m_entryIds.last() + 1;
        document.shownEntries = m_pairEntries;
        std::sort(document.shownEntries.begin(), document.shownEntries.end());
        document.pairEntries = std::move(m_pairEntries);
        document.layout = m_layout.take();
        return document;
    }

    bool oneLanguage() const
    {
        if (m_version2)
            return m_identifiers < 2;
        return m_entries > 0 && !m_sawAnswer;
    }

    bool at(std::initializer_list<QStringView> names) const
    {
        if (qsizetype(names.size()) != m_depth)
            return false;
        qsizetype i = 0;
        for (const QStringView name : names) {
            if (m_path.at(i++) != name)
                return false;
        }
        return true;
    }

    void startElement()
    {
        ++m_depth;
        if (m_depth <= namedDepth)
            m_path.append(m_xml.name().toString());
        if (m_depth == 1) {
            startRoot();
            return;
        }
        if (m_version2)
            startElement2();
        else
            startElement1();
    }

    void endElement()
    {
        if (m_version2 ? at({ u"kvtml", u"entries", u"entry" }) : at({ u"kvtml", u"e" }))
            addPair();
        if (m_version2 && at({ u"kvtml", u"entries" }))
            m_layout.endSection(m_before);
        if (m_depth <= namedDepth)
            m_path.removeLast();
        --m_depth;
    }

    void startRoot()
    {
        if (m_xml.name() != u"kvtml") {
            m_error = KvtmlReader::tr("It is no KVTML document: its root element is <%1>.")
                          .arg(m_xml.name());
            return;
        }
        const QStringView version = m_xml.attributes().value(u"version"_s);
        m_version2 = version.toDouble() >= 2.0;
        if (m_version2)
            m_progress = Progress::kept();
    }

    void startElement2()
    {
        if (at({ u"kvtml", u"identifiers", u"identifier" })) {
            ++m_identifiers;
            m_format->holdsMore = m_format->holdsMore || m_identifiers > 2;
        } else if (at({ u"kvtml", u"identifiers", u"identifier", u"name" })) {
            languageField(&SourceFormat::questionLanguage, &SourceFormat::answerLanguage);
        } else if (at({ u"kvtml", u"identifiers", u"identifier", u"locale" })) {
            languageField(&SourceFormat::questionLocale, &SourceFormat::answerLocale);
        } else if (at({ u"kvtml", u"entries" })) {
            m_layout.startSection(m_xml.characterOffset());
        } else if (at({ u"kvtml", u"entries", u"entry" })) {
            readEntry();
        } else if (m_depth >= 3 && m_path.at(1) == u"entries") {
            m_layout.giveUp(); // the section holds more than entries
            m_format->holdsMore = m_format->holdsMore || m_depth >= 5;
        } else if (at({ u"kvtml", u"lessons" }) && m_lessons.isEmpty()) {
            KvtmlLessonScan scan(m_xml);
            m_format->holdsMore = m_format->holdsMore || !scan.lessons.isEmpty();
            m_lessons.setLessons(std::move(scan.lessons), std::move(scan.lessonOfEntry));
            endElement(); // the reader stands on the section's end tag
        } else if (m_depth >= 3 && m_path.at(1) == u"lessons") {
            m_format->holdsMore = true;
        }
    }

    // Reads the entry whose start tag the reader is at, to its end.
    void readEntry()
    {
        startEntry();
        const std::optional<qint32> id = entryId(m_xml.attributes());
        m_entryId = id && *id >= 0 && *id < std::numeric_limits<qint32>::max() ? *id : -1;
        m_entryIds.append(m_entryId);
        m_layout.startEntry();
        const KvtmlEntryScan scan(m_xml, m_before, m_layout.offsets(), m_bytes);
        m_format->holdsMore = m_format->holdsMore || scan.holdsMore;
        m_question = scan.pairTexts[0];
        m_answer = scan.pairTexts[1];
        m_entryDetails = scan.details;
        m_deactivated = scan.deactivated;
        for (qsizetype index = 0; index < 2; ++index) {
            if (scan.grades.at(index))
                m_grades.at(index) = KvtmlGrade::read(*scan.grades.at(index));
        }
        m_layout.addEntry(scan.layout);
        endElement(); // the reader stands on the entry's end tag
    }

    void startElement1()
    {
        if (at({ u"kvtml", u"e" })) {
            startEntry();
            const QXmlStreamAttributes attributes = m_xml.attributes();
            m_format->holdsMore = m_format->holdsMore || !attributes.isEmpty();
            bool numbered = false;
            const int lesson = attributes.value(u"m"_s).toInt(&numbered);
            m_entryLessonNumber = numbered ? lesson : -1;
        } else if (at({ u"kvtml", u"e", u"o" })) {
            const QStringView locale = m_xml.attributes().value(u"l"_s);
            if (m_format->questionLocale.isEmpty())
                m_format->questionLocale = locale.toString();
            entryField(0);
        } else if (at({ u"kvtml", u"e", u"t" })) {
            ++m_translations;
            m_sawAnswer = true;
            const QXmlStreamAttributes attributes = m_xml.attributes();
            if (m_format->answerLocale.isEmpty())
                m_format->answerLocale = attributes.value(u"l"_s).toString();
            // Grades and query counts sit on the translation.
            m_format->holdsMore = m_format->holdsMore || m_translations > 1
                || attributes.size() > (attributes.hasAttribute(u"l"_s) ? 1 : 0);
            if (m_translations == 1)
                entryField(1);
        } else if (at({ u"kvtml", u"lesson" })) {
            m_format->holdsMore = true;
        } else if (at({ u"kvtml", u"lesson", u"desc" })) {
            // 1.x lessons are a flat list, numbered from 1; "query" marks those in practice.
            const QXmlStreamAttributes attributes = m_xml.attributes();
            bool numbered = false;
            const int number = attributes.value(u"no"_s).toInt(&numbered);
            const bool inPractice = attributes.value(u"query"_s) == u"1";
            const QString name = cleanedText(readText());
            if (numbered)
                m_lessons.addNumberedLesson(number, name, inPractice);
        }
    }

    void languageField(QString SourceFormat::*question, QString SourceFormat::*answer)
    {
        const QString text = cleanedText(readText());
        if (m_identifiers == 1)
            m_format->*question = text;
        else if (m_identifiers == 2)
            m_format->*answer = text;
    }

    // Reads the element's text and leaves the reader at its end, which is counted here.
    QString readText()
    {
        const QString text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (m_depth <= namedDepth)
            m_path.removeLast();
        --m_depth;
        return text;
    }

    void startEntry()
    {
        ++m_entries;
        m_translations = 0;
        m_question.clear();
        m_answer.clear();
        m_grades = {};
        m_entryDetails = {};
        m_deactivated = false;
    }

    void entryField(qsizetype index)
    {
        QString text = cleanedText(readText());
        if (index == 0 && m_question.isEmpty())
            m_question = std::move(text);
        else if (index == 1 && m_answer.isEmpty())
            m_answer = std::move(text);
    }

    void addPair()
    {
        if (m_question.isEmpty() || m_answer.isEmpty()) {
            ++m_leftOut;
            return;
        }
        // Only the pairs with details take room for them.
        if (!m_entryDetails[0].isEmpty() || !m_entryDetails[1].isEmpty())
            m_details.insert(m_lines / 2, m_entryDetails);
        m_text += m_question + u'\n' + m_answer + u'\n';
        m_lines += 2;
        if (m_progress.isKept()) {
            m_progress.append(m_grades.at(0), m_grades.at(1));
            if (m_deactivated)
                m_progress.deactivateLast();
        }
        if (m_version2)
            m_pairEntries.append(m_entryId);
        else
            m_lessons.appendNumberedPair(m_entryLessonNumber);
    }

    QByteArray m_bytes;
    KvtmlLayoutTracker m_layout; // of the entries section, in m_bytes
    qint64 m_before = 0; // the reader's offset before the token being looked at
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    SourceFormat *m_format = nullptr;
    QString m_error;
    QStringList m_path; // of the elements open, down to namedDepth
    qsizetype m_depth = 0;
    bool m_version2 = false;
    qsizetype m_identifiers = 0;
    qsizetype m_entries = 0;
    qsizetype m_translations = 0;
    bool m_sawAnswer = false;
    QString m_question;
    QString m_answer;
    std::array<Grade, 2> m_grades; // of the entry's first two translations
    EntryDetails m_entryDetails; // of the entry being read
    QHash<qsizetype, EntryDetails> m_details; // of the pairs that have some
    bool m_deactivated = false; // the entry is left out of practice
    Progress m_progress;
    QString m_text;
    qsizetype m_lines = 0;
    qsizetype m_leftOut = 0;
    qint32 m_entryId = -1; // of the entry being read
    QList<qint32> m_entryIds; // of every entry, -1 where it has none
    QList<qint32> m_pairEntries; // of each pair's entry
    KvtmlPairLessons m_lessons;
    int m_entryLessonNumber = -1; // 1.x: of the entry being read
    QString m_idsObstacle; // why the entries' ids keep the file from being written back
};

} // namespace

DictionaryReadResult KvtmlReader::read(const QByteArray &bytes)
{
    // Any other encoding is read, and kept to be written back, as UTF-8; the file's own is
    // named all the same.
    if (!isUtf8Document(bytes)) {
        if (const QByteArray utf8 = utf8Document(bytes); !utf8.isNull()) {
            DictionaryReadResult result = KvtmlParse(utf8).run();
            result.format.encoding = documentEncoding(bytes);
            return result;
        }
    }
    return KvtmlParse(bytes).run();
}
