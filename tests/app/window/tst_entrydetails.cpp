// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/widgets/entrydetailsview.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The bytes are an encoded file held in memory, so a row can write them under whichever name it
// needs. The one flat colour keeps even the 4000 by 3000 JPEG small.
QByteArray picture(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 50);
    return bytes;
}

// One entry, Baum asked for tree, whose tree says what the row gives.
QByteArray dictionary(const QByteArray &treeDetails)
{
    // The details are spliced in unescaped after the text of translation 1, so a row must pass
    // well-formed child elements of a translation.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
           "<identifiers><identifier id=\"0\"><name>de</name></identifier>"
           "<identifier id=\"1\"><name>en</name></identifier></identifiers>\n<entries>\n"
           "<entry id=\"0\"><translation id=\"0\"><text>Baum</text></translation>"
           "<translation id=\"1\"><text>tree</text>"
        + treeDetails + "</translation></entry>\n</entries>\n</kvtml>\n";
}

// The window started on a KVTML file in words/, named as on the command line.
class KvtmlWindow
{
public:
    explicit KvtmlWindow(const QByteArray &kvtml)
    {
        // The file must be in the folder before the form is built, since the startup request
        // handed to the form names it.
        m_folder.writeFile(u"words/tree.kvtml"_s, kvtml);
        StartupRequest startup = m_folder.startup();
        startup.dictionaryFile = u"words/tree.kvtml"_s;
        m_form = std::make_unique<TForm1>(m_ui, QRandomGenerator(3), startup);
        m_form->show();
        m_form->activateWindow();
    }
    TForm1 &form() const { return *m_form; }
    const WorkingFolder &folder() const { return m_folder; }
    const FakeUiServices &ui() const { return m_ui; }
    template<typename T = QWidget> T *control(QAnyStringView name) const
    {
        // The leading colons are needed: inside the class the plain name finds this member
        // template, which hides the free function.
        return ::control<T>(*m_form, name);
    }
    // Page 1 clicks SpeedButton1 and any other number SpeedButton2, so only 1 and 2 are meant
    // here. The tab is switched first, so the test starts on the page shown.
    void begin(int page) const
    {
        control<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(page);
        control<QToolButton>(page == 1 ? u"SpeedButton1" : u"SpeedButton2")->click();
    }

private:
    // Members are destroyed in reverse order: the form goes first, while the services it was given
    // and the folder still exist. Keep the form last.
    WorkingFolder m_folder;
    FakeUiServices m_ui;
    std::unique_ptr<TForm1> m_form;
};

// Null as long as the statistics box has no panel, which callers use to tell whether one was
// built. The word template is needed because the type of control() depends on Window.
template<typename Window> EntryDetailsView *details(const Window &window, const char *statistics)
{
    return window.control(QLatin1String(statistics))
        ->template findChild<EntryDetailsView *>(u"entryDetails"_s);
}

// Every line of the statistics ends left of the panel or above it.
void verifyLinesUncovered(const QPlainTextEdit *statistics, const QWidget *panel)
{
    // With a panel at x 200 and y 40, a line ending at 150 passes at any height, and one ending at
    // 250 only if its bottom is above 40. A failed check returns from this helper alone: the test
    // is marked failed, but the caller goes on.
    for (QTextBlock block = statistics->document()->begin(); block.isValid();
         block = block.next()) {
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect lineEnd = statistics->cursorRect(end);
        QVERIFY2(lineEnd.right() < panel->x() || lineEnd.bottom() < panel->y(),
                 qPrintable(block.text()));
    }
}

} // namespace

// What a KVTML file says about the word just checked, beside the statistics.
class TestEntryDetails : public QObject
{
    Q_OBJECT

private slots:
    void shownAfterTheCheck_data();
    void shownAfterTheCheck();
    void shownAfterAChoice();
    void nothingForADct();
    void soundPlayerLoadedOnlyForSounds_data();
    void soundPlayerLoadedOnlyForSounds();
};

void TestEntryDetails::shownAfterTheCheck_data()
{
    QTest::addColumn<QByteArray>("treeDetails");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QByteArray>("pictureBytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pictures");

    const QByteArray small = picture(QSize(40, 30), "PNG");
    // The panel puts its own words before the pronunciation and the example, while the comment
    // stands as it is in the file.
    const QStringList texts { u"Pronounced [t\u0279i\u02D0]"_s, u"a plant"_s,
                              u"Example: The tree is old."_s };
    // A hex escape runs on for as long as hex digits follow. Here the letter i and the angle
    // bracket end them; a letter from a to f in their place would be swallowed.
    const QByteArray spoken = "<pronunciation>t\xC9\xB9i\xCB\x90</pronunciation>"
                              "<comment>a plant</comment><example>The tree is old.</example>";
    QTest::newRow("texts and a picture")
        << spoken + "<image>tree.png</image>" << u"words/tree.png"_s << small << texts << 1;
    // tree.png is written all the same, but the entry names gone.png, so the texts must show
    // without a picture.
    QTest::newRow("a picture that is missing")
        << spoken + "<image>gone.png</image>" << u"words/tree.png"_s << small << texts << 0;
    QTest::newRow("a picture that is no picture")
        << spoken + "<image>tree.png</image>" << u"words/tree.png"_s << "no picture"_ba << texts
        << 0;
    // No texts here, so the panel is visible on account of the picture alone.
    QTest::newRow("a huge picture, scaled")
        << "<image>tree.jpg</image>"_ba << u"words/tree.jpg"_s << picture(QSize(4000, 3000), "JPG")
        << QStringList() << 1;
    QTest::newRow("a picture outside the file's folder")
        << "<image>../pictures/tree.png</image>"_ba << u"pictures/tree.png"_s << small
        << QStringList() << 1;
    // A tree.png does lie beside the dictionary, so falling back to the bare file name would show
    // one picture and fail the row.
    QTest::newRow("an absolute file URL") << "<image>file:///nonexistent/tree.png</image>"_ba
                                          << u"words/tree.png"_s << small << QStringList() << 0;
}

void TestEntryDetails::shownAfterTheCheck()
{
    QFETCH(QByteArray, treeDetails);
    QFETCH(QString, pictureName);
    QFETCH(QByteArray, pictureBytes);
    QFETCH(QStringList, texts);
    QFETCH(int, pictures);

    KvtmlWindow window(dictionary(treeDetails));
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    // Written only after the window is up, so the rows that expect a picture also prove that it is
    // looked for later than the dictionary is loaded.
    const QString picturePath = window.folder().writeFile(pictureName, pictureBytes);
    const QDateTime written = QFileInfo(picturePath).lastModified();
    const QStringList startupErrors = window.ui().errors; // the folder has no icon
    window.begin(1);
    QVERIFY(!details(window, "Memo1"));
    auto *edit = window.control<QLineEdit>(u"Edit1"_s);
    // One letter short of the word: the details must not depend on an exact answer.
    QTest::keyClicks(edit, u"tre"_s);
    QTest::keyClick(edit, Qt::Key_Return);

    // The panel has to exist now in every row, even where it stays hidden because there is nothing
    // to show.
    EntryDetailsView *panel = details(window, "Memo1");
    QVERIFY(panel);
    // A word with nothing to show but a picture that cannot be, shows nothing.
    QCOMPARE(panel->isVisible(), !texts.isEmpty() || pictures > 0);
    QCOMPARE(panel->shownText(), texts.join(u'\n'));
    QCOMPARE(panel->pictureCount(), pictures);
    // A screen reader hears it with the verdict, in the entry that has the focus.
    for (const QString &text : texts)
        QVERIFY2(edit->accessibleDescription().contains(text),
                 qPrintable(edit->accessibleDescription()));
    verifyLinesUncovered(window.control<QPlainTextEdit>(u"Memo1"_s), panel);
    QVERIFY(
        window.control<QPlainTextEdit>(u"Memo1"_s)->viewport()->rect().contains(panel->geometry()));
    // Nothing asked, nothing written.
    QCOMPARE(window.ui().errors, startupErrors);
    // A height of 100 is expected from the 40 by 30 picture as well as from the 4000 by 3000 one,
    // so a small picture is scaled up to the bounds too.
    if (pictures > 0) // read at the size shown, not whole
        QCOMPARE(EntryDetailsView::readPicture(picturePath, QSize(200, 100)).height(), 100);
    QCOMPARE(QFileInfo(picturePath).lastModified(), written);
    QCOMPARE(window.folder().filePath(pictureName), picturePath);
}

void TestEntryDetails::shownAfterAChoice()
{
    KvtmlWindow window(dictionary("<comment>a plant</comment>"));
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    window.begin(2);
    // The button is found by its text, so the test holds wherever the answer is placed. If none
    // matches, nothing is clicked and the check for the panel below fails.
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = window.control<QPushButton>(QLatin1String(name));
        if (button->isEnabled() && button->text() == u"tree"_s) {
            button->click();
            break;
        }
    }
    EntryDetailsView *panel = details(window, "Memo2");
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->shownText(), u"a plant"_s);
}

void TestEntryDetails::nothingForADct()
{
    ActiveWindow window("Baum\ntree\n"_ba, 3);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    window.begin(1);
    auto *edit = window.control<QLineEdit>(u"Edit1"_s);
    QTest::keyClicks(edit, u"tree"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    // Searches the whole form, not just one statistics box: after a checked answer no panel may
    // exist anywhere in it.
    QVERIFY(!window.form().findChild<EntryDetailsView *>());
}

void TestEntryDetails::soundPlayerLoadedOnlyForSounds_data()
{
    QTest::addColumn<QByteArray>("treeDetails");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("none") << "<comment>a plant</comment>"_ba << false;
    // No tree.ogg is written, so the mention in the dictionary must be enough to load the library.
    QTest::newRow("a sound") << "<sound>tree.ogg</sound>"_ba << true;
}

// Qt Multimedia comes in with the first dictionary that has sounds, never at start-up; the build
// has its player, so nothing is said. Nothing is played here: a test reaches no sound server.
void TestEntryDetails::soundPlayerLoadedOnlyForSounds()
{
    QFETCH(QByteArray, treeDetails);
    QFETCH(bool, loaded);

    // Reads the process's own memory map afresh at each call. Where that file cannot be opened the
    // answer is false, and the row with a sound would fail.
    const auto multimediaLoaded = [] {
        QFile maps(u"/proc/self/maps"_s);
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    };
    // The rows share one process, and a library loaded by one can still be mapped in the next. The
    // row without sounds therefore has to come first, or it would be skipped.
    if (multimediaLoaded())
        QSKIP("Qt Multimedia was loaded into this process before");
    KvtmlWindow window(dictionary(treeDetails));
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    // No test has been begun at this point, so loading the dictionary alone must decide it.
    QCOMPARE(multimediaLoaded(), loaded);
    const QString message = window.control<QStatusBar>(u"StatusBar1"_s)->currentMessage();
    QVERIFY2(!message.contains(u"sounds are not played"_s), qPrintable(message));
}

QTEST_MAIN(TestEntryDetails)
#include "tst_entrydetails.moc"
