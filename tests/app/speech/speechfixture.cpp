// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechfixture.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPluginLoader>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A question's line, then its answer's: two pairs, with the questions in list rows 0 and 2 and the
// answers in rows 1 and 3.
const QByteArray SpeechFixture::pairs = "dog\nHund\ncat\nKatze\n"_ba;

SpeechFixture::SpeechFixture() = default;

SpeechFixture::~SpeechFixture() = default;

QObject *SpeechFixture::recorder()
{
    // Static, so the tests of a program share one loader and its instance.
    static QPluginLoader loader(QStringLiteral(RECORDING_PLUGIN));
    return loader.instance();
}

QStringList SpeechFixture::spoken()
{
    QStringList entries;
    // Called by name through the meta-object, so the tests need not know the plugin's class.
    QMetaObject::invokeMethod(recorder(), "entries", Q_RETURN_ARG(QStringList, entries));
    return entries;
}

int SpeechFixture::enginesCreated()
{
    // Stays -1 if the call fails, which no test can take for a count of 0.
    int engines = -1;
    QMetaObject::invokeMethod(recorder(), "enginesCreated", Q_RETURN_ARG(int, engines));
    return engines;
}

void SpeechFixture::start()
{
    QVERIFY(recorder());
    m_config = std::make_unique<QTemporaryDir>();
    // Set before a window is opened, so that its settings go to this test's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    // The record outlives a test, so what the last one left is removed.
    QMetaObject::invokeMethod(recorder(), "clear");
    // An invalid value removes the property, and the engine offers its default locales again.
    qApp->setProperty("voiceLocales", QVariant());
}

void SpeechFixture::finish()
{
    m_window.reset();
}

void SpeechFixture::openStarter(const QString &folder, const QByteArray &lines)
{
    m_window = std::make_unique<ActiveWindow>(pairs, 7);
    m_window->form().show();
    // Key presses and focus need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    load(m_window->folder().writeFile(u"Res/%1/words.dct"_s.arg(folder), lines));
}

void SpeechFixture::load(const QString &path)
{
    // The answer to the file dialog has to be waiting before the click that asks for it.
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
}

QAction *SpeechFixture::speakAction() const
{
    return m_window->form().findChild<QAction *>(u"speakAction"_s);
}

QString SpeechFixture::statusMessage() const
{
    return m_window->control<QStatusBar>(u"StatusBar1")->currentMessage();
}

void SpeechFixture::speakRow(int row)
{
    auto *list = m_window->control<QListView>(u"ListBox1");
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    emit list->customContextMenuRequested(at);
    QVERIFY(speakAction()->isVisible());
    // A disabled action is left alone, so that a caller can open the menu on a row and then look
    // at the action's state.
    if (speakAction()->isEnabled())
        speakAction()->trigger();
}
