// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two lessons, the second out of practice.
const QByteArray lessonsFile
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
      "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><identifiers>"
      "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>German"
      "</name></identifier></identifiers><entries>"
      "<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation><translation "
      "id=\"1\"><text>Hund</text></translation></entry>"
      "<entry id=\"1\"><translation id=\"0\"><text>cat</text></translation><translation "
      "id=\"1\"><text>Katze</text></translation></entry>"
      "<entry id=\"2\"><translation id=\"0\"><text>house</text></translation><translation "
      "id=\"1\"><text>Haus</text></translation></entry></entries><lessons>"
      "<container><name>Animals</name><inpractice>true</inpractice><entry id=\"0\"/>"
      "<entry id=\"1\"/></container>"
      "<container><name>Home</name><inpractice>false</inpractice><entry id=\"2\"/>"
      "</container></lessons></kvtml>\n";

} // namespace

// Print… in the list's menu and on its key: a preview with the three layouts, which prints the
// pairs of the lessons in practice.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Waits until the window is active, because the shortcut that opens the preview works only in
    // an active window.
    void init();
    void cleanup() { m_window.reset(); }
    void previewsEachLayout();
    void printsTheLessonsInPractice();

private:
    // Opens the preview with the key and runs during in it.
    void preview(const std::function<void(QPrintPreviewDialog &)> &during);

    std::unique_ptr<ActiveWindow> m_window;
};

void TestPrinting::init()
{
    m_window = std::make_unique<ActiveWindow>("dog\nHund\ncat\nKatze\n"_ba, 3);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestPrinting::preview(const std::function<void(QPrintPreviewDialog &)> &during)
{
    bool opened = false;
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        // A failed check inside this lambda leaves only the lambda. As opened then stays false,
        // the check at the end of preview() fails as well.
        QVERIFY2(preview, qPrintable(dialog->objectName()));
        opened = true;
        during(*preview);
    };
    QTest::keyClick(&m_window->form(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // The handler holds references to opened and during, which end with this call, so it must not
    // stay installed.
    m_window->ui().duringDialog = nullptr;
    QVERIFY2(opened, "Ctrl+Shift+P opened no preview");
}

void TestPrinting::previewsEachLayout()
{
    // A disabled action would ignore its key, so this tells that case apart from a preview that
    // fails to open.
    QVERIFY(m_window->control<QAction>(u"printAction")->isEnabled());
    preview([](QPrintPreviewDialog &dialog) {
        auto *layouts = dialog.findChild<QComboBox *>(u"printLayoutBox"_s);
        QVERIFY(layouts);
        QCOMPARE(layouts->count(), 3);
        auto *pages = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        // Two pairs: a page of list or exam; a sheet of cards, front and back.
        const int expected[] = { 1, 1, 2 };
        // The layout's index in the box is also its index in expected, so reordering the layouts
        // means reordering the counts: list and exam take one page each, the cards two.
        for (int layout = 0; layout < 3; ++layout) {
            layouts->setCurrentIndex(layout);
            // Retried because the preview may lay out its pages again only after the selection has
            // changed.
            QTRY_COMPARE(pages->pageCount(), expected[layout]);
        }
    });
}

void TestPrinting::printsTheLessonsInPractice()
{
    // Replaces the four-line dictionary from init(). Dog and cat belong to Animals, which is in
    // practice; house, with Haus, belongs only to Home, which is not.
    const QString path = m_window->folder().writeFile(u"lessons.kvtml"_s, lessonsFile);
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
    // Checked before printing, so that a file which failed to load is reported with its own error
    // and not as words missing from the page.
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"printed.pdf"_s);
    preview([&pdf](QPrintPreviewDialog &dialog) {
        // The output is set to a PDF file before print() is called, so nothing goes to a real
        // printer.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        // Prints through the preview widget itself, which uses the printer set up above and opens
        // no print dialog that would wait for an answer.
        dialog.findChild<QPrintPreviewWidget *>()->print();
    });
    QProcess pdftotext;
    // Needs the pdftotext program on the search path; if it cannot be started, waitForFinished
    // returns false and the test fails. The dash sends the text to standard output, and the wait
    // is at most 60 seconds.
    pdftotext.start(u"pdftotext"_s, { pdf, u"-"_s });
    QVERIFY(pdftotext.waitForFinished(60'000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // English and German are the language names given in the file, so their presence shows that
    // the page carries them along with the words.
    for (const QString &shown : { u"English"_s, u"German"_s, u"dog"_s, u"Hund"_s, u"Katze"_s })
        QVERIFY2(text.contains(shown), qPrintable(shown + u" in "_s + text));
    // Haus stands for the lesson out of practice: finding it would mean that the whole dictionary
    // was printed.
    QVERIFY2(!text.contains(u"Haus"_s), qPrintable(text));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
