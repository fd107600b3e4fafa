// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString programName = QStringLiteral("glosso");

// The options QGuiApplication, QApplication and the xcb platform take off the command line.
// They are known here only so that none is taken for an unknown option or for FILE.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         { "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
           "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger",
           "display", "name", "visual", "geometry", "icon", "title" })
        options.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : { "reverse", "testability", "widgetcount", "nograb", "dograb" })
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// A text of Qt's own parser, in Qt's translation: the program's catalogue leaves it out.
QString qtText(const char *text)
{
    return QCoreApplication::translate("QCommandLineParser", text);
}

// Qt's help text with the usage line naming the program, not the path it was started by.
QString helpText(const QCommandLineParser &parser)
{
    const QString text = parser.helpText();
    return qtText("Usage: %1")
               .arg(programName + QLatin1Char(' ') + qtText("[options]") + QLatin1String(" [FILE]"))
        + text.mid(text.indexOf(QLatin1Char('\n')));
}

} // namespace

QString programVersion()
{
    return QStringLiteral(GLOSSO_VERSION);
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // As Qt's own options are written: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A vocabulary trainer: drills the word pairs of a dictionary file."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  qtText("Displays help on commandline options."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
                                     qtText("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(qtOptions());
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "The dictionary to open instead of the default one."),
        QStringLiteral("[FILE]"));

    CommandLine result;
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = QCoreApplication::translate("CommandLine", "Only one FILE can be opened.");
    if (!error.isEmpty()) {
        result.exitCode = 1;
        result.standardError
            = programName + QLatin1String(": ") + error + QLatin1String("\n\n") + helpText(parser);
    } else if (parser.isSet(help)) {
        result.exitCode = 0;
        result.standardOutput = helpText(parser);
    } else if (parser.isSet(version)) {
        result.exitCode = 0;
        result.standardOutput = programName + QLatin1Char(' ') + programVersion() + u'\n';
    } else {
        result.startup.dictionaryFile = parser.positionalArguments().value(0);
    }
    return result;
}
