// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/commandline.h"
#include "app/startup/translations.h"
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "iconbytes.h"
#include "numberedlines.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// In English, which the runs compared with it ensure by setting LANG to C.
const QString usageLine = u"Usage: glosso [options] [FILE]"_s;

// A dictionary as a flat list, question and answer in turn: two pairs make four entries. The same
// form is written to the file and read back from the window's rows.
const QStringList dogCat { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };

} // namespace

// The command line: read by the real program where it ends before any window, and the named
// file through the same parse and the window, as the program starts it.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each function once for every row its _data partner adds, so the two are tied by
    // name and must be renamed together.
    void parses_data();
    void parses();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void programAnswersInTheUsersLanguage_data();
    void programAnswersInTheUsersLanguage();
    void startsWithTheNamedFile_data();
    void startsWithTheNamedFile();
    void startsWithAnotherProgramsFile();
    void findsTheInstalledFiles_data();
    void findsTheInstalledFiles();
};

// The file column is filled only where the window opens; each row that ends the program expects an
// empty name, even if a file was given.
void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("exitCode"); // -1: the window opens
    QTest::addColumn<QString>("file");

    QTest::newRow("nothing") << QStringList() << -1 << QString();
    QTest::newRow("a file") << QStringList { u"words.dct"_s } << -1 << u"words.dct"_s;
    // Qt's own options are passed over with one dash or two, and with their value either attached
    // or as the next argument. The tilde has to come through as typed.
    QTest::newRow("a file after Qt's options")
        << QStringList { u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"--reverse"_s,
                         u"~/words.dct"_s }
        << -1 << u"~/words.dct"_s;
    // Here "fusion" must be taken as the value of -style; counted as a second file, it would end
    // the program with code 1.
    QTest::newRow("Qt's options after the file")
        << QStringList { u"words.dct"_s, u"-style"_s, u"fusion"_s } << -1 << u"words.dct"_s;
    // After "--" everything is a file name; without it "-odd.dct" would be refused as an unknown
    // option.
    QTest::newRow("a file that looks like an option")
        << QStringList { u"--"_s, u"-odd.dct"_s } << -1 << u"-odd.dct"_s;
    QTest::newRow("help") << QStringList { u"-h"_s } << 0 << QString();
    QTest::newRow("help beside a file")
        << QStringList { u"words.dct"_s, u"--help"_s } << 0 << QString();
    QTest::newRow("version") << QStringList { u"-v"_s } << 0 << QString();
    QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << 1 << QString();
    // Not split into -h and -v: a word after a single dash is one option, and this one does not
    // exist.
    QTest::newRow("unknown single-dash word") << QStringList { u"-hv"_s } << 1 << QString();
    QTest::newRow("Qt's option without its value")
        << QStringList { u"-platform"_s } << 1 << QString();
    QTest::newRow("two files") << QStringList { u"a.dct"_s, u"b.dct"_s } << 1 << QString();
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, file);

    // The parser expects the whole argument list, so the program's name is put in front of the
    // row's arguments.
    const CommandLine line = parseCommandLine(QStringList { u"/usr/bin/glosso"_s } + arguments);
    // The exit code is optional, and an empty one means that the window opens. Turning that into
    // -1 lets the table use a plain int.
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    QCOMPARE(line.startup.dictionaryFile, file);
    // Whatever ends the program says something, and only on its own stream.
    QCOMPARE(line.standardOutput.isEmpty(), exitCode != 0);
    // Traced through the codes: 0 needs text on standard output and none on standard error, 1
    // needs the reverse, and -1 needs both to be empty.
    QCOMPARE(line.standardError.isEmpty(), exitCode != 1);
}

// Standard output is compared whole, but for standard error only the beginning is given; an empty
// errorStart demands that nothing at all was written there.
void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // standard output, whole
    QTest::addColumn<QString>("errorStart"); // how standard error begins

    // Used twice: as the full answer to --help, and after the message and a blank line when the
    // arguments are wrong.
    const QString help = usageLine
        + u"\n"
          "A vocabulary trainer: drills the word pairs of a dictionary file.\n"
          "\n"
          "Options:\n"
          "  -h, --help     Displays help on commandline options.\n"
          "  -v, --version  Displays version information.\n"
          "\n"
          "Arguments:\n"
          "  FILE           The dictionary to open instead of the default one.\n"_s;
    // The version comes from the build, so the test follows it. The macro must be a plain string
    // literal, since it is joined to its neighbours at compile time.
    const QString version = u"glosso " GLOSSO_PROJECT_VERSION "\n"_s;
    QTest::newRow("--help") << QStringList { u"--help"_s } << 0 << help << QString();
    QTest::newRow("--version") << QStringList { u"--version"_s } << 0 << version << QString();
    QTest::newRow("--version after Qt's options")
        << QStringList { u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"--version"_s } << 0
        << version << QString();
    // The message names the option without its dashes: --bogus is reported as 'bogus'.
    QTest::newRow("unknown option") << QStringList { u"--bogus"_s } << 1 << QString()
                                    << u"glosso: Unknown option 'bogus'.\n\n"_s + help;
    QTest::newRow("two files") << QStringList { u"a.dct"_s, u"b.dct"_s } << 1 << QString()
                               << u"glosso: Only one FILE can be opened.\n\n"_s + help;
}

// No display is reachable and the platform named is none: had the program started its GUI, it
// would abort instead of answering.
void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorStart);

    // Starts from the current environment, so that whatever else the program needs in order to run
    // stays in place, and changes only what would affect the display or the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to go for the C set below to
    // decide the language.
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    environment.insert(u"LANG"_s, u"C"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLOSSO_EXECUTABLE), arguments);
    // Also false when the program could not be started, so a wrong path to the executable fails
    // here and not in the comparisons.
    QVERIFY(program.waitForFinished(30000));
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means something only after a normal exit; a program that
    // aborted is caught here.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    if (errorStart.isEmpty())
        QCOMPARE(standardError, QString());
    else
        QVERIFY2(standardError.startsWith(errorStart), qPrintable(standardError));
}

// LANGUAGE, where set, is a list in order of preference that goes before LANG, except when LANG is
// C. In "en:de" English comes first and wins over a German LANG; in "ja:de" the missing Japanese
// is skipped and German is taken.
void TestCommandLine::programAnswersInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // LANGUAGE, the list of UI languages
    QTest::addColumn<QString>("shown"); // the translation expected; empty for English

    QTest::newRow("English") << u"en_GB.UTF-8"_s << QString() << QString();
    QTest::newRow("C, whatever LANGUAGE says") << u"C"_s << u"de"_s << QString();
    QTest::newRow("English before German") << u"de_DE.UTF-8"_s << u"en:de"_s << QString();
    QTest::newRow("a language it lacks") << u"ja_JP.UTF-8"_s << QString() << QString();
    // Builds the usual locale name from the language alone: "de" gives de_DE.UTF-8, "ru" gives
    // ru_RU.UTF-8.
    for (const QString &language : { u"de"_s, u"es"_s, u"fr"_s, u"ru"_s })
        QTest::addRow("%s", qPrintable(language))
            << language + u"_"_s + language.toUpper() + u".UTF-8"_s << QString() << language;
    QTest::newRow("German after a language it lacks") << u"ja_JP.UTF-8"_s << u"ja:de"_s << u"de"_s;
}

// The real program's help, in the language main picks, against the help the same translation
// gives in this process.
void TestCommandLine::programAnswersInTheUsersLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, shown);

    // Taken before any translation is installed; the same call after the install gives the
    // translated help. The order matters, as both read whatever translation is in force at that
    // moment.
    const QString english = parseCommandLine({ u"glosso"_s, u"--help"_s }).standardOutput;
    Translations translations(shown);
    translations.install(*QCoreApplication::instance());
    const QString expected = parseCommandLine({ u"glosso"_s, u"--help"_s }).standardOutput;
    QCOMPARE(translations.language(), shown);
    // Guards against a hollow success: if a translation were missing, this process and the program
    // would both answer in English and agree. The two texts must therefore be equal exactly when
    // no translation is expected.
    QCOMPARE(expected == english, shown.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Unlike the test above, this one removes LANGUAGE as well, because it is one of the inputs;
    // it is set again below only for rows that give it a value.
    for (const QString &variable :
         { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s })
        environment.remove(variable);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    environment.insert(u"LANG"_s, lang);
    if (!language.isEmpty())
        environment.insert(u"LANGUAGE"_s, language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLOSSO_EXECUTABLE), { u"--help"_s });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    // Read as UTF-8, which fits every row: the locales named are UTF-8 ones, and the C row expects
    // the English help, which is plain ASCII.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), expected);
}

void TestCommandLine::startsWithTheNamedFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("relative"); // named relative to the working folder
    QTest::addColumn<bool>("defaultExists");
    // What a named file that fails falls back to is the dictionary's rule, tested with it; here
    // the name's way into the window and the one box that names every failure.
    QTest::newRow("full path") << true << false << true;
    QTest::newRow("relative path") << true << true << true;
    QTest::newRow("missing and no default") << false << true << false;
}

// As main starts the window: the command line parsed, then the window given what it named in
// the working folder.
void TestCommandLine::startsWithTheNamedFile()
{
    QFETCH(bool, exists);
    QFETCH(bool, relative);
    QFETCH(bool, defaultExists);

    WorkingFolder folder;
    if (defaultExists)
        folder.writeDictionary(dogCat);
    // An unreadable icon makes start-up fail in one known way in each row, so a box appears even
    // when the dictionary loads, and its number of lines can be compared.
    folder.writeIcon("not an icon"_ba);
    const QString fullPath = folder.filePath(u"words/ten.dct"_s);
    if (exists)
        folder.writeLines(u"words/ten.dct"_s, numberedLines(10));

    // The relative name is meant from the startup's working folder, set two lines below, and not
    // from the directory the test runs in, which is left as it is.
    CommandLine line = parseCommandLine({ u"glosso"_s, relative ? u"words/ten.dct"_s : fullPath });
    QVERIFY(!line.exitCode);
    line.startup.workingFolder = folder.path();
    FakeUiServices ui;
    // The window reads the startup data while it is constructed, so the working folder has to be
    // filled in before this. The fixed seed makes the random choices the same in every run.
    TForm1 form(ui, QRandomGenerator(1), line.startup);
    const WindowState shown = WindowState::of(form);

    // One box for every failure of start-up; the icon always fails here.
    QCOMPARE(ui.errors.size(), 1);
    // The box has one line for each failure, in the order dictionary first and icon last.
    const QStringList failures = ui.errors.constFirst().split(u'\n');
    QVERIFY2(failures.constLast().contains(folder.filePath(WorkingFolder::iconName)),
             qPrintable(ui.errors.constFirst()));
    if (exists) {
        QCOMPARE(failures.size(), 1);
        QCOMPARE(shown.rows, numberedLines(10));
        QCOMPARE(shown.status, fullPath);
        QCOMPARE(shown.rating, u"Effectivity: High"_s);
        QCOMPARE(shown.bar, 95);
    } else {
        // With a default dictionary the lines are the named file and the icon, 2 in all; without
        // one, the default dictionary's own failure comes between them and makes 3.
        QCOMPARE(failures.size(), defaultExists ? 2 : 3);
        // The full path is expected in quotes although the row gave a relative name, so the window
        // must have resolved it before reporting.
        QVERIFY2(failures.constFirst().contains(u'"' + fullPath + u'"'), qPrintable(failures[0]));
        QVERIFY(failures.constFirst().contains(u"No such file or directory"_s));
        if (!defaultExists)
            QVERIFY(failures.at(1).contains(folder.filePath(WorkingFolder::dictionaryName)));
        QCOMPARE(shown.rows, defaultExists ? dogCat : QStringList());
        QCOMPARE(shown.status, u"Default Dictionary"_s);
        QCOMPARE(shown.rating, u"Effectivity"_s);
        QCOMPARE(shown.bar, 0);
    }

    // Load reopens at the named file, whether or not it could be read.
    control<QPushButton>(form, "Button8")->click();
    QCOMPARE(ui.openRequests.size(), 1);
    QCOMPARE(ui.openRequests.constFirst().selectedFile, fullPath);
}

// The second of the three entries has a question but no answer. It must be left out of the rows,
// giving four rows from two pairs, and counted in the status line after the path.
void TestCommandLine::startsWithAnotherProgramsFile()
{
    WorkingFolder folder;
    // Present so that a fallback would be noticed: had the KVTML file not been read, the rows
    // would show this dictionary instead.
    folder.writeDictionary(dogCat);
    const QString path = folder.writeFile(
        u"words.kvtml"_s,
        "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/>"
        "<identifier id=\"1\"/></identifiers><entries>"
        "<entry><translation><text>sun</text></translation><translation><text>Sonne</text>"
        "</translation></entry><entry><translation><text>moon</text></translation></entry>"
        "<entry><translation><text>star</text></translation><translation><text>Stern</text>"
        "</translation></entry></entries></kvtml>\n"_ba);

    CommandLine line = parseCommandLine({ u"glosso"_s, path });
    line.startup.workingFolder = folder.path();
    FakeUiServices ui;
    const TForm1 form(ui, QRandomGenerator(1), line.startup);
    const WindowState shown = WindowState::of(form);

    QCOMPARE(shown.rows, (QStringList { u"sun"_s, u"Sonne"_s, u"star"_s, u"Stern"_s }));
    QCOMPARE(shown.status, path + u" (1 entry without a translation left out)"_s);
}

// The two folders hold different words, so the rows tell which of them was read. When both have
// the files, the working folder's dogCat must win.
void TestCommandLine::findsTheInstalledFiles_data()
{
    QTest::addColumn<bool>("inWorkingFolder"); // the working folder has both files
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("failures");
    QTest::newRow("working folder first") << true << true << dogCat << 0;
    QTest::newRow("installed files from anywhere")
        << false << true << QStringList { u"sun"_s, u"Sonne"_s } << 0;
    QTest::newRow("neither: as without an installation") << false << false << QStringList() << 2;
}

// The installed data folder serves when the working folder lacks the fixed files.
void TestCommandLine::findsTheInstalledFiles()
{
    QFETCH(bool, inWorkingFolder);
    QFETCH(bool, inDataFolder);
    QFETCH(QStringList, rows);
    QFETCH(int, failures);

    // A real picture this time, so that the rows with files can start without any failure.
    const QByteArray icon = iconBytes(Qt::blue);
    WorkingFolder work;
    if (inWorkingFolder) {
        work.writeDictionary(dogCat);
        work.writeIcon(icon);
    }
    // The folder exists in every row and is merely empty where inDataFolder is false, so the last
    // row tests missing files, not a missing folder.
    WorkingFolder data;
    if (inDataFolder) {
        data.writeDictionary({ u"sun"_s, u"Sonne"_s });
        data.writeIcon(icon);
    }
    CommandLine line = parseCommandLine({ u"glosso"_s });
    line.startup.workingFolder = work.path();
    line.startup.dataFolder = data.path();
    FakeUiServices ui;
    const TForm1 form(ui, QRandomGenerator(1), line.startup);

    const WindowState shown = WindowState::of(form);
    QCOMPARE(shown.rows, rows);
    QCOMPARE(shown.status, u"Default Dictionary"_s);
    if (failures == 0) {
        QCOMPARE(ui.errors, QStringList());
        return;
    }
    // The failures name the working folder's files, as they always did.
    QCOMPARE(ui.errors.size(), 1);
    // Two missing files make two lines, dictionary before icon. Both must carry the working
    // folder's path although the data folder was set as well.
    const QStringList lines = ui.errors.constFirst().split(u'\n');
    QCOMPARE(lines.size(), failures);
    QVERIFY(lines.at(0).contains(work.filePath(WorkingFolder::dictionaryName)));
    QVERIFY(lines.at(1).contains(work.filePath(WorkingFolder::iconName)));
}

// Supplies the main function with an application object, which the windows built here need and on
// which the translations are installed.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
