// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"
#include "fakeuiservices.h"
#include "tform1.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Questions and answers take turns. The questions must differ from one another, since the test
// looks up answers by question. The Russian words are used for both Windows-1251 and KOI8-R, which
// give the same letters different bytes.
const QStringList germanRussian { u"Hund"_s,   u"собака"_s, u"Katze"_s, u"кошка"_s,
                                  u"Haus"_s,   u"дом"_s,    u"Baum"_s,  u"дерево"_s,
                                  u"Wasser"_s, u"вода"_s,   u"Brot"_s,  u"хлеб"_s };
const QStringList germanCzech { u"Hund"_s,      u"pes"_s,     u"Katze"_s,   u"kočka"_s,
                                u"Haus"_s,      u"dům"_s,     u"Fluss"_s,   u"řeka"_s,
                                u"glücklich"_s, u"šťastný"_s, u"Pferd"_s,   u"kůň"_s,
                                u"gelb"_s,      u"žlutý"_s,   u"zu viel"_s, u"příliš"_s };
const QStringList englishGerman {
    u"size"_s,  u"Größe"_s,  u"greetings"_s, u"Grüße"_s,  u"apple"_s,
    u"Äpfel"_s, u"coffee"_s, u"café"_s,      u"street"_s, u"Straße"_s
};

// Joins the lines with CR LF, without one at the end. With mark set, the bytes start with a byte
// order mark.
QByteArray encoded(const QStringList &lines, const char *encoding, bool mark = false)
{
    QStringEncoder encoder(encoding,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    // Which legacy encodings exist depends on how Qt was built. Without the encoder there is
    // nothing to test, so the program stops.
    if (!encoder.isValid())
        qFatal("no encoder for %s", encoding);
    // The type has to be spelled out: encode returns a lazy object, and turning it into a
    // QByteArray does the work. With auto, hasError would be asked before anything was encoded.
    const QByteArray bytes = encoder.encode(lines.join(u"\r\n"_s));
    if (encoder.hasError())
        qFatal("words not representable in %s", encoding);
    return bytes;
}

} // namespace

// Dictionaries saved in the encodings their users have: loaded through the window, shown with
// the right words, and answerable by typing them.
class TestEncodings : public QObject
{
    Q_OBJECT

private slots:
    void loadsAndAnswersByTyping_data();
    void loadsAndAnswersByTyping();
};

void TestEncodings::loadsAndAnswersByTyping_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // The load is given a path and no encoding, so for the rows without a mark the bytes alone
    // have to tell which one it is.
    QTest::newRow("UTF-8") << encoded(germanRussian, "UTF-8") << germanRussian;
    QTest::newRow("UTF-8 with mark") << encoded(germanRussian, "UTF-8", true) << germanRussian;
    QTest::newRow("UTF-16 LE") << encoded(germanRussian, "UTF-16LE", true) << germanRussian;
    QTest::newRow("UTF-16 BE") << encoded(germanRussian, "UTF-16BE", true) << germanRussian;
    QTest::newRow("Windows-1251") << encoded(germanRussian, "windows-1251") << germanRussian;
    QTest::newRow("KOI8-R") << encoded(germanRussian, "KOI8-R") << germanRussian;
    QTest::newRow("Windows-1250") << encoded(germanCzech, "windows-1250") << germanCzech;
    QTest::newRow("Windows-1252") << encoded(englishGerman, "windows-1252") << englishGerman;
}

void TestEncodings::loadsAndAnswersByTyping()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    const WorkingFolder folder;
    const QString path = folder.writeFile(u"words.dct"_s, bytes);
    FakeUiServices ui;
    const WorkingDirectory cwd = folder.enter();
    // The folder is entered first because the window looks for its default dictionary when it is
    // made. Locals are destroyed in reverse order, so the window goes before the ui it refers to.
    // The fixed seed makes the order of the questions repeatable.
    TForm1 form(ui, QRandomGenerator(3));
    ui.errors.clear(); // this folder has no default dictionary, on purpose
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    ui.fileAnswers.append(path);
    control<QPushButton>(form, "Button8")->click();
    QVERIFY2(ui.errors.isEmpty(), qPrintable(ui.errors.join(u'\n')));
    QCOMPARE(WindowState::of(form).rows, lines);

    QHash<QString, QString> answers;
    // Steps from question to question: i = 0 stores Hund with its translation at 1. The test needs
    // a lookup because the questions come in random order.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        answers.insert(lines.at(i), lines.at(i + 1));
    auto *question = control<QLabel>(form, "Panel2");
    auto *edit = control<QLineEdit>(form, "Edit1");
    control<QToolButton>(form, "SpeedButton1")->click();
    // One round for each pair, so the twelve German and Russian lines make six rounds. A question
    // garbled in decoding is not among the keys and fails here by name.
    for (qsizetype asked = 0; asked < answers.size(); ++asked) {
        QVERIFY2(answers.contains(question->text()), qPrintable(question->text()));
        // The typed text replaces whatever the field still holds; otherwise it would be added to
        // it.
        edit->selectAll();
        // Typed as one key event carrying the text, as an input method delivers it.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, answers.value(question->text()),
                            Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Shown once no pair is left, so the answers typed must all have been taken as right within
    // one round per pair.
    QCOMPARE(question->text(), u"Start over!"_s);
}

QTEST_MAIN(TestEncodings)
#include "tst_encodings.moc"
