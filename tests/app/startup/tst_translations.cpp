// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/translations.h"
#include "app/window/tform1.h"
#include "fakeuiservices.h"
#include "sourcelanguages.h"
#include "workingfolder.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Every text the window shows or gives a screen reader, by control and kind.
QMap<QString, QString> textsOf(const TForm1 &form)
{
    QMap<QString, QString> texts;
    const auto add = [&texts](const QObject *object, const char *kind, const QString &text) {
        if (!text.isEmpty())
            texts.insert(object->objectName() + u'.' + QLatin1String(kind), text);
    };
    add(&form, "title", form.windowTitle());
    for (const QWidget *control : form.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        add(control, "toolTip", control->toolTip());
        add(control, "accessibleName", control->accessibleName());
        add(control, "accessibleDescription", control->accessibleDescription());
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            add(control, "text", button->text());
        if (const auto *label = qobject_cast<const QLabel *>(control))
            add(control, "text", label->text());
        if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            add(control, "title", frame->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            add(control, "text", edit->text());
        if (const auto *memo = qobject_cast<const QPlainTextEdit *>(control)) {
            // The statistics line by line: each has a label of its own.
            const QStringList lines = memo->toPlainText().split(u'\n');
            if (memo->objectName() == u"Memo3")
                add(control, "text", lines.join(u'\n'));
            else
                for (qsizetype line = 0; line < lines.size(); ++line)
                    add(control, qPrintable(u"line%1"_s.arg(line)), lines.at(line));
        }
        if (const auto *bar = qobject_cast<const QStatusBar *>(control))
            add(control, "message", bar->currentMessage());
        if (const auto *pages = qobject_cast<const QTabWidget *>(control)) {
            for (int page = 0; page < pages->count(); ++page)
                texts.insert(u"%1.tab%2"_s.arg(pages->objectName()).arg(page),
                             pages->tabText(page));
        }
    }
    for (const QAction *action : form.findChildren<QAction *>())
        add(action, "text", action->text());
    return texts;
}

// Every text of a window being practised: after a wrong answer, after a hint, and after a
// whole multiple choice test, so that the statistics, the marks' descriptions, the hint and the
// end of a test are all read.
QMap<QString, QString> practisedTextsOf(TForm1 &form)
{
    QMap<QString, QString> texts;
    const auto snapshot = [&texts, &form](const QString &moment) {
        const QMap<QString, QString> now = textsOf(form);
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            texts.insert(moment + u'/' + it.key(), it.value());
    };
    form.findChild<QToolButton *>(u"SpeedButton1"_s)->click();
    form.findChild<QLineEdit *>(u"Edit1"_s)->setText(u"no such word"_s);
    form.findChild<QPushButton *>(u"Button3"_s)->click();
    snapshot(u"wrong answer"_s);
    form.findChild<QToolButton *>(u"SpeedButton4"_s)->click();
    snapshot(u"hint"_s);
    form.findChild<QToolButton *>(u"SpeedButton2"_s)->click();
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *choice = form.findChild<QPushButton *>(QLatin1String(name));
        if (choice->isEnabled())
            choice->click();
    }
    snapshot(u"choice test ended"_s);
    return texts;
}

// The %1 and %n a text carries, which its translation must carry too.
QSet<QString> placeholdersOf(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(u"%(\\d+|n)"_s);
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Each message of a catalogue: its source and every translated form.
QList<std::pair<QString, QStringList>> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<std::pair<QString, QStringList>> messages;
    QXmlStreamReader xml(&file);
    bool numerus = false; // the message's forms are numerusform elements in its translation
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message")
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        else if (xml.name() == u"source")
            messages.append({ xml.readElementText(), {} });
        else if (!messages.isEmpty()
                 && (numerus ? xml.name() == u"numerusform" : xml.name() == u"translation"))
            messages.last().second.append(xml.readElementText());
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

} // namespace

// The languages the program speaks: which one it picks, and that each is whole.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void choosesLanguage_data();
    void choosesLanguage();
    void carriesEveryLanguage();
    void translatesEveryText_data();
    void translatesEveryText();
    void keepsPlaceholdersAndSpaces_data();
    void keepsPlaceholdersAndSpaces();
};

void TestTranslations::choosesLanguage_data()
{
    QTest::addColumn<QString>("messagesLocale");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");

    const QStringList german { u"de-DE"_s, u"de"_s };
    QTest::newRow("German") << u"de_DE.UTF-8"_s << german << u"de"_s;
    QTest::newRow("no locale set") << QString() << german << QString();
    QTest::newRow("C") << u"C"_s << german << QString();
    QTest::newRow("C.UTF-8") << u"C.UTF-8"_s << german << QString();
    QTest::newRow("POSIX") << u"POSIX"_s << german << QString();
    QTest::newRow("C among the UI languages") << u"de_DE"_s << QStringList { u"C"_s } << QString();
    QTest::newRow("English first")
        << u"en_US.UTF-8"_s << QStringList { u"en-US"_s, u"de-DE"_s } << QString();
    QTest::newRow("English after German")
        << u"de_DE"_s << QStringList { u"de-DE"_s, u"en-US"_s } << u"de"_s;
    QTest::newRow("one it lacks, then French")
        << u"ja_JP"_s << QStringList { u"ja-JP"_s, u"fr-CA"_s } << u"fr"_s;
    QTest::newRow("none it has") << u"ja_JP"_s << QStringList { u"ja-JP"_s, u"ja"_s } << QString();
    QTest::newRow("nothing asked") << u"de_DE"_s << QStringList() << QString();
    QTest::newRow("a region's own file first")
        << u"pt_BR"_s << QStringList { u"pt-BR"_s } << u"pt_BR"_s;
    QTest::newRow("else the language's") << u"pt_PT"_s << QStringList { u"pt-PT"_s } << u"pt"_s;
}

void TestTranslations::choosesLanguage()
{
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);

    const QStringList available { u"de"_s, u"fr"_s, u"pt"_s, u"pt_BR"_s };
    const auto isAvailable = [&available](const QString &name) { return available.contains(name); };
    QCOMPARE(chooseLanguage(messagesLocale, uiLanguages, isAvailable), chosen);
}

void TestTranslations::carriesEveryLanguage()
{
    // Each file in translations/ is built in: it loads.
    const QStringList languages = sourceLanguages();
    QVERIFY(languages.size() >= 4);
    for (const QString &language : languages) {
        Translations translations(language);
        QCOMPARE(translations.language(), language);
        // Qt's own come along: the buttons of the boxes and the file dialog match.
        translations.install(*QCoreApplication::instance());
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel",
                 qPrintable(language));
    }
    QCOMPARE(Translations(u"xx"_s).language(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

void TestTranslations::translatesEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("alike"); // English texts that are the same word there
    const QString total = u"Total: 1"_s;
    const QMap<QString, QStringList> sameWords { { u"es"_s, { total } },
                                                 { u"fr"_s, { u"Options"_s, total } } };
    for (const QString &language : sourceLanguages())
        QTest::newRow(qPrintable(language)) << language << sameWords.value(language);
}

// A text that stays English under a translation was left out of it.
void TestTranslations::translatesEveryText()
{
    QFETCH(QString, language);
    QFETCH(QStringList, alike);

    const WorkingFolder folder({ u"dog"_s, u"Hund"_s });
    FakeUiServices ui;
    TForm1 english(ui, QRandomGenerator(1), folder.startup());
    const QMap<QString, QString> englishTexts = practisedTextsOf(english);

    Translations translations(language);
    translations.install(*QCoreApplication::instance());
    TForm1 translated(ui, QRandomGenerator(1), folder.startup());
    const QMap<QString, QString> translatedTexts = practisedTextsOf(translated);

    QCOMPARE(translatedTexts.keys(), englishTexts.keys());
    // Not words of the program's: its name, the login name and the dictionary's words.
    alike << u"Glosso"_s << english.findChild<QToolButton *>(u"SpeedButton3"_s)->text() << u"dog"_s
          << u"Hund"_s;
    // The answer rules' button shows a symbol, not a word.
    alike << english.findChild<QToolButton *>(u"answerRulesButton"_s)->text();
    QStringList untranslated;
    for (auto it = englishTexts.cbegin(); it != englishTexts.cend(); ++it) {
        // A count, such as the repeat button's, is written alike in every language.
        const bool hasLetters = it.value().contains(QRegularExpression(u"\\p{L}"_s));
        if (translatedTexts.value(it.key()) == it.value() && hasLetters
            && !alike.contains(it.value()))
            untranslated.append(u"%1 \"%2\""_s.arg(it.key(), it.value()));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"; ")));
}

void TestTranslations::keepsPlaceholdersAndSpaces_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString &language : sourceLanguages())
        QTest::newRow(qPrintable(language))
            << u"%1/glosso_%2.ts"_s.arg(QStringLiteral(GLOSSO_TRANSLATIONS_DIR), language);
}

// What the program fills in or joins on must survive translation: every placeholder, and the
// space a label ends with before the word put after it.
void TestTranslations::keepsPlaceholdersAndSpaces()
{
    QFETCH(QString, catalogue);
    const auto messages = messagesOf(catalogue);
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const auto &[source, translations] : messages) {
        for (const QString &translation : translations) {
            if (placeholdersOf(translation) != placeholdersOf(source))
                faults.append(u"placeholders of \"%1\""_s.arg(source));
            if (source.endsWith(u' ') != translation.endsWith(u' '))
                faults.append(u"the end of \"%1\""_s.arg(source));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
