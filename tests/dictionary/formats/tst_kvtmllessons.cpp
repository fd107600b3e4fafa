// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "xmltree.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Four entries, a to d; lessons given as "name:id,id;name:id,...".
QByteArray document(const QString &lessons)
{
    QString entries;
    for (int id = 0; id < 4; ++id) {
        const QChar word(u'a' + id);
        entries += u"    <entry id=\"%1\"><translation id=\"0\"><text>%2</text></translation>"
                   "<translation id=\"1\"><text>%3</text></translation></entry>\n"_s.arg(id)
                       .arg(word)
                       .arg(word.toUpper());
    }
    QString containers;
    for (const QString &lesson : lessons.split(u';')) {
        containers += u"<container><name>"_s + lesson.section(u':', 0, 0) + u"</name>"_s;
        for (const QString &id : lesson.section(u':', 1).split(u',', Qt::SkipEmptyParts))
            containers += u"<entry id=\""_s + id + u"\"/>"_s;
        containers += u"</container>"_s;
    }
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
            "<kvtml version=\"2.0\">\n"
            "  <identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers>\n"
            "  <entries>\n"_s
            + entries + u"  </entries>\n  <lessons>"_s + containers + u"</lessons>\n</kvtml>\n"_s)
        .toUtf8();
}

// The lessons as written, in the form document() takes them.
QString lessonsOf(const QByteArray &bytes)
{
    const XmlDocument xml = parseXml(bytes);
    const XmlNode *lessons = xml.root.child(u"lessons"_s);
    if (!lessons)
        return {};
    QStringList written;
    for (const XmlNode &container : lessons->children) {
        QStringList ids;
        for (const XmlNode &child : container.children) {
            if (child.name == u"entry")
                ids.append(child.attribute(u"id"_s));
        }
        written.append(container.childText(u"name"_s) + u':' + ids.join(u','));
    }
    return written.join(u';');
}

} // namespace

// KWordQuiz and Parley show a lesson's words in the order of its references: a move in the
// editor reorders them as the rows moved.
class TestKvtmlLessons : public QObject
{
    Q_OBJECT

private slots:
    void lessonsFollowAMove_data();
    void lessonsFollowAMove();
};

void TestKvtmlLessons::lessonsFollowAMove_data()
{
    QTest::addColumn<QString>("lessons");
    QTest::addColumn<int>("first"); // the row moved
    QTest::addColumn<int>("delta"); // by this many places, one at a time
    QTest::addColumn<QString>("written");

    QTest::newRow("one lesson, down two") << u"L:0,1,2,3"_s << 0 << 2 << u"L:1,2,0,3"_s;
    QTest::newRow("one lesson, up one") << u"L:0,1,2,3"_s << 3 << -1 << u"L:0,1,3,2"_s;
    // Only the lessons holding both entries change.
    QTest::newRow("two lessons, one holds both") << u"L:0,1;M:2,3"_s << 1 << -1 << u"L:1,0;M:2,3"_s;
    QTest::newRow("two lessons, a move across them")
        << u"L:0,1;M:2,3"_s << 1 << 1 << u"L:0,1;M:2,3"_s;
    // A lesson in an order of its own keeps it.
    QTest::newRow("a lesson of its own order")
        << u"L:0,1,2,3;M:3,0"_s << 0 << 1 << u"L:1,0,2,3;M:3,0"_s;
    QTest::newRow("nothing moved") << u"L:2,0,1,3"_s << 0 << 0 << u"L:2,0,1,3"_s;
}

void TestKvtmlLessons::lessonsFollowAMove()
{
    QFETCH(QString, lessons);
    QFETCH(int, first);
    QFETCH(int, delta);
    QFETCH(QString, written);
    const QByteArray bytes = document(lessons);
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    for (int step = 0; step < qAbs(delta); ++step)
        QVERIFY(model.movePairs(first + (delta > 0 ? step : -step), 1, delta > 0 ? 1 : -1));
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QCOMPARE(lessonsOf(saved.document.bytes), written);
    // A second save of the same rows keeps what the first wrote.
    const KvtmlSaved again = KvtmlWriter::write(saved.document, model.rows());
    QCOMPARE(lessonsOf(again.document.bytes), written);
}

QTEST_GUILESS_MAIN(TestKvtmlLessons)
#include "tst_kvtmllessons.moc"
