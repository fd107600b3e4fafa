// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/languagebox.h"
#include "dictionary/formats/kvtmlreader.h"
#include "editorsession.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Chooses language in the editor's box of that name as a user does: the list is filled as it
// opens, an entry is taken.
void choose(const QDialog &dialog, const QString &box, QLocale::Language language)
{
    auto *languages = dialog.findChild<LanguageBox *>(box);
    QVERIFY(languages);
    // What showing the list asks for, without the popup's grab of the keyboard.
    emit languages->opening();
    const int index = languages->findData(int(language));
    QVERIFY2(index >= 0, qPrintable(QLocale::languageToString(language)));
    languages->setCurrentIndex(index);
    emit languages->activated(index);
}

QLocale::Language shown(const QDialog &dialog, const QString &box)
{
    const auto *languages = dialog.findChild<LanguageBox *>(box);
    return languages ? languages->language() : QLocale::C;
}

} // namespace

// The sides' languages as the editor sets them, saved as a KVTML file's identifiers.
class TestEditorLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_session = std::make_unique<EditorSession>();
        QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    }
    void cleanup() { m_session.reset(); }

    void savedAsIdentifiers_data();
    void savedAsIdentifiers();
    void newDictionaryStartsWithNone();
    void keptUnchangedLeavesTheDictionarySaved();
    void offersTheVoicesLanguages();

private:
    std::unique_ptr<EditorSession> m_session;
};

void TestEditorLanguages::savedAsIdentifiers_data()
{
    QTest::addColumn<bool>("inverse"); // Inverse before the editor opens

    QTest::newRow("as read") << false;
    // A new file holds the pairs as shown: the questions' language is its first either way.
    QTest::newRow("after Inverse") << true;
}

void TestEditorLanguages::savedAsIdentifiers()
{
    QFETCH(bool, inverse);

    m_session->load(m_session->words());
    if (inverse)
        m_session->window().control<QToolButton>(u"SpeedButton7")->click();
    const QString saved = m_session->window().folder().filePath(u"words.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    m_session->edit([](QDialog &dialog) {
        QCOMPARE(shown(dialog, u"questionLanguageBox"_s), QLocale::AnyLanguage);
        choose(dialog, u"questionLanguageBox"_s, QLocale::French);
        choose(dialog, u"answerLanguageBox"_s, QLocale::Spanish);
        // A change of its own, which the title marks.
        QVERIFY(dialog.isWindowModified());
        EditorSession::press({ u"Ctrl+Shift+S"_s });
        QVERIFY(!dialog.isWindowModified());
    });
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    const DictionaryReadResult read = KvtmlReader::read(EditorSession::contents(saved));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE((QStringList { read.format.questionLanguage, read.format.questionLocale,
                            read.format.answerLanguage, read.format.answerLocale }),
             (QStringList { u"French"_s, u"fr"_s, u"Spanish"_s, u"es"_s }));

    // Read back, the editor shows them again, on the sides they were chosen for.
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    m_session->load(saved);
    m_session->edit([](QDialog &dialog) {
        QCOMPARE(shown(dialog, u"questionLanguageBox"_s), QLocale::French);
        QCOMPARE(shown(dialog, u"answerLanguageBox"_s), QLocale::Spanish);
        QVERIFY(!dialog.isWindowModified());
        // Written back into itself, the file keeps its own identifiers: no choice offered.
        QVERIFY(!dialog.findChild<LanguageBox *>(u"questionLanguageBox"_s)->isEnabled());
    });
}

void TestEditorLanguages::newDictionaryStartsWithNone()
{
    m_session->load(m_session->words());
    m_session->ui().duringDialog = [](QDialog *dialog) {
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(shown(*dialog, u"questionLanguageBox"_s), QLocale::AnyLanguage);
        QCOMPARE(shown(*dialog, u"answerLanguageBox"_s), QLocale::AnyLanguage);
        EditorSession::setCell(*dialog, 0, 0, u"chien"_s);
        EditorSession::setCell(*dialog, 0, 1, u"dog"_s);
        choose(*dialog, u"questionLanguageBox"_s, QLocale::French);
        choose(*dialog, u"answerLanguageBox"_s, QLocale::English);
    };
    EditorSession::press({ u"Ctrl+N"_s });
    m_session->ui().duringDialog = nullptr;
    // Closed unsaved, the choice is the dictionary's: a later save as KVTML names it.
    const QString saved = m_session->window().folder().filePath(u"new.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    QTest::keyClick(&m_session->window().form(), Qt::Key_S, Qt::ControlModifier);
    const DictionaryReadResult read = KvtmlReader::read(EditorSession::contents(saved));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), (QStringList { u"chien"_s, u"dog"_s }));
    QCOMPARE((QStringList { read.format.questionLanguage, read.format.questionLocale,
                            read.format.answerLanguage, read.format.answerLocale }),
             (QStringList { u"French"_s, u"fr"_s, u"English"_s, u"en"_s }));
}

void TestEditorLanguages::keptUnchangedLeavesTheDictionarySaved()
{
    // Opening a box and taking the language it shows is no change.
    m_session->load(m_session->words());
    m_session->edit([](QDialog &dialog) {
        choose(dialog, u"questionLanguageBox"_s, QLocale::AnyLanguage);
        QVERIFY(!dialog.isWindowModified());
    });
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    m_session->edit([](QDialog &dialog) { QVERIFY(!dialog.isWindowModified()); });
    QVERIFY(m_session->ui().saveRequests.isEmpty());
}

void TestEditorLanguages::offersTheVoicesLanguages()
{
    qApp->setProperty("voiceLocales", QStringList { u"it_IT"_s, u"nl_NL"_s });
    m_session->load(m_session->words());
    m_session->edit([](QDialog &dialog) {
        auto *box = dialog.findChild<LanguageBox *>(u"answerLanguageBox"_s);
        QVERIFY(box);
        // The engine comes in the background; until then every language is offered.
        QTRY_VERIFY((emit box->opening(), box->count() < 10));
        QStringList offered;
        for (int index = 0; index < box->count(); ++index)
            offered.append(
                QLocale::languageToCode(QLocale::Language(box->itemData(index).toInt())));
        // None first, then the voices' languages in the order of their names.
        QCOMPARE(offered.value(0), QString());
        offered.removeFirst();
        offered.sort();
        QCOMPARE(offered, (QStringList { u"it"_s, u"nl"_s }));
    });
    qApp->setProperty("voiceLocales", {});
}

QTEST_MAIN(TestEditorLanguages)
#include "tst_editorlanguages.moc"
