// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The window where no speech engine is installed: Qt looks for plugins in an empty folder
// only, and finds its platform where QT_QPA_PLATFORM_PLUGIN_PATH says.
class TestSpeechNoEngine : public QObject
{
    Q_OBJECT

private slots:
    void controlsSayWhatToInstall();
};

void TestSpeechNoEngine::controlsSayWhatToInstall()
{
    QVERIFY(QTextToSpeech::availableEngines().isEmpty());
    ActiveWindow window("dog\nHund\ncat\nKatze\n"_ba, 3);
    window.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    window.ui().errors.clear(); // the icon is missing on purpose
    // Found out soon after start-up, without any speech asked for.
    QTRY_VERIFY(
        window.control(u"speakEachQuestion")->toolTip().contains(u"qt6-speech-speechd-plugin"_s));
    window.begin(1);
    QTest::keyClick(&window.form(), Qt::Key_F9);
    for (const char *name : { "speakQuestionButton2", "speakQuestionButton6", "speakEachQuestion",
                              "questionLanguage", "answerLanguage" }) {
        const QWidget *widget = window.control(QLatin1String(name));
        QVERIFY2(!widget->isEnabled(), name);
        QVERIFY2(widget->toolTip().contains(u"qt6-speech-speechd-plugin"_s), name);
    }
    auto *list = window.control<QListView>(u"ListBox1");
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(0, 0)).center());
    const auto *speak = window.form().findChild<QAction *>(u"speakAction"_s);
    QVERIFY(speak->isVisible());
    QVERIFY(!speak->isEnabled());
    QVERIFY(speak->toolTip().contains(u"speech-dispatcher-espeak-ng"_s));
    // No box, ever.
    QVERIFY(window.ui().errors.isEmpty());
    QVERIFY(window.ui().messages.isEmpty());
}

int main(int argc, char *argv[])
{
    // Before the application exists, so that no plugin folder is ever scanned.
    QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({ empty.path() });
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH",
            (QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s).toLocal8Bit());
    QApplication app(argc, argv);
    TestSpeechNoEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_speechnoengine.moc"
