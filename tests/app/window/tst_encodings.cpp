// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodeddictionaries.h"
#include "startedwindow.h"
#include "windowstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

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

    for (const EncodedDictionary &dictionary : encodedDictionaries())
        QTest::newRow(dictionary.name.constData()) << dictionary.bytes << dictionary.lines;
}

void TestEncodings::loadsAndAnswersByTyping()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    // No default dictionary here, on purpose.
    const StartedWindow window(std::nullopt, 3);
    const QString path = window.folder().writeFile(u"words.dct"_s, bytes);
    FakeUiServices &ui = window.ui();
    TForm1 &form = window.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    ui.fileAnswers.append(path);
    control<QPushButton>(form, "Button8")->click();
    QVERIFY2(ui.errors.isEmpty(), qPrintable(ui.errors.join(u'\n')));
    QCOMPARE(WindowState::of(form).rows, lines);

    QHash<QString, QString> answers;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        answers.insert(lines.at(i), lines.at(i + 1));
    auto *question = control<QLabel>(form, "Panel2");
    auto *edit = control<QLineEdit>(form, "Edit1");
    control<QToolButton>(form, "SpeedButton1")->click();
    for (qsizetype asked = 0; asked < answers.size(); ++asked) {
        QVERIFY2(answers.contains(question->text()), qPrintable(question->text()));
        edit->selectAll();
        // Typed as one key event carrying the text, as an input method delivers it.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, answers.value(question->text()),
                            Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QCOMPARE(question->text(), u"Start over!"_s);
}

QTEST_MAIN(TestEncodings)
#include "tst_encodings.moc"
