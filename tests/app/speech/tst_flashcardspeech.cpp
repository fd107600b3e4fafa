// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Speaking the flashcards: F9 the side shown, in its language, Shift+F9 the answer of the card
// turned, and each new card when the option asks for it.
class TestFlashcardSpeech : public QObject, private SpeechFixture
{
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { finish(); }

    void speaksTheSideShown_data();
    void speaksTheSideShown();

private:
    QWidget *openCards()
    {
        QTest::keyClick(&m_window->form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        auto *cards = m_window->form().findChild<QWidget *>(u"flashcardWindow"_s);
        if (!cards || !QTest::qWaitFor([cards] { return cards->isActiveWindow(); }))
            return nullptr;
        return cards;
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
};

void TestFlashcardSpeech::speaksTheSideShown_data()
{
    QTest::addColumn<bool>("eachQuestion");
    QTest::newRow("on request") << false;
    QTest::newRow("each new card") << true;
}

void TestFlashcardSpeech::speaksTheSideShown()
{
    QFETCH(bool, eachQuestion);
    openStarter();
    m_window->control<QCheckBox>(u"speakEachQuestion")->setChecked(eachQuestion);
    QWidget *cards = openCards();
    QVERIFY(cards);
    auto *card = cards->findChild<QLabel *>(u"flashcardCard"_s);
    // Before a card there is nothing to speak.
    press(Qt::Key_F9);
    press(Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(spoken(), QStringList());

    press(Qt::Key_B, Qt::ControlModifier);
    const QString question = card->text();
    QVERIFY(question == u"dog" || question == u"cat");
    QStringList expected;
    if (eachQuestion)
        expected << u"en_US:"_s + question << u"stop"_s;
    press(Qt::Key_F9);
    expected << u"en_US:"_s + question;
    QTRY_COMPARE(spoken(), expected);

    press(Qt::Key_Space);
    const QString answer = card->text();
    QVERIFY(answer == u"Hund" || answer == u"Katze");
    press(Qt::Key_F9);
    expected << u"stop"_s << u"de_DE:"_s + answer;
    QTRY_COMPARE(spoken(), expected);
    press(Qt::Key_Return);
    const QString next = card->text();
    if (eachQuestion) {
        expected << u"stop"_s << u"en_US:"_s + next;
        QTRY_COMPARE(spoken(), expected);
    }
    // The answer of the card turned last, in the answer's language.
    press(Qt::Key_F9, Qt::ShiftModifier);
    expected << u"stop"_s << u"de_DE:"_s + answer;
    QTRY_COMPARE(spoken(), expected);
}

QTEST_MAIN(TestFlashcardSpeech)
#include "tst_flashcardspeech.moc"
