// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/translations.h"
#include "app/window/tform1.h"
#include "fakeuiservices.h"
#include "workingfolder.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void namesTheMenuAsItReads_data();
    void namesTheMenuAsItReads();
};

void TestHelpText::namesTheMenuAsItReads_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    const QStringList files = QDir(QStringLiteral(GLOSSO_TRANSLATIONS_DIR))
                                  .entryList({ u"glosso_*.ts"_s }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file.sliced(7).chopped(3))) << file.sliced(7).chopped(3);
}

// Help tells where to find the list's own commands by their captions: each one is written
// there as the menu shows it, in every language.
void TestHelpText::namesTheMenuAsItReads()
{
    QFETCH(QString, language);

    const WorkingFolder folder({ u"dog"_s, u"Hund"_s });
    FakeUiServices ui;
    Translations translations(language);
    if (!language.isEmpty())
        translations.install(*QCoreApplication::instance());
    TForm1 form(ui, QRandomGenerator(1), folder.startup());
    const QString help = form.findChild<QPlainTextEdit *>(u"Memo3"_s)->toPlainText();
    // The list's menu shows the progress only for a dictionary that keeps it.
    for (const char *name :
         { "editDictionaryAction", "newDictionaryAction", "progressAction", "flashcardAction" }) {
        const QAction *action = form.findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        const QString caption = action->text().remove(u'&');
        QVERIFY2(help.contains(caption), qPrintable(caption));
    }
}

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
