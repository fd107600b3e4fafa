// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/qtuiservices.h"
#include "app/startup/commandline.h"
#include "app/startup/datafolder.h"
#include "app/startup/translations.h"
#include "app/window/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <chrono>
#include <cstdio>

namespace {

// Seeded once per run, from the clock.
QRandomGenerator clockSeededGenerator()
{
    const auto ticks = quint64(std::chrono::system_clock::now().time_since_epoch().count());
    const std::array<quint32, 2> seed { quint32(ticks), quint32(ticks >> 32) };
    return QRandomGenerator(seed.data(), qsizetype(seed.size()));
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // The display name stays unset: Qt would append it to the window caption.
    QApplication::setApplicationName(applicationTitle());
    QApplication::setApplicationVersion(programVersion());
    Translations translations(Translations::systemLanguage());
    // Before QApplication, so that --help, --version and a wrong option need no display.
    const QStringList arguments = argumentsOf(argc, argv);
    CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.exitCode) {
        if (!translations.language().isEmpty()) {
            // Translators need an application; this one lives only to say it in the language.
            QCoreApplication translating(argc, argv);
            translations.install(translating);
            commandLine = parseCommandLine(arguments);
        }
        std::fputs(qPrintable(commandLine.standardOutput), stdout);
        std::fputs(qPrintable(commandLine.standardError), stderr);
        return *commandLine.exitCode;
    }

    QApplication app(argc, argv);
    translations.install(app);
    commandLine.startup.workingFolder = QDir::currentPath();
    commandLine.startup.dataFolder = installedDataFolder(QApplication::applicationDirPath());
    QtUiServices ui;
    TForm1 form(ui, clockSeededGenerator(), commandLine.startup);
    form.show();
    return QApplication::exec();
}
