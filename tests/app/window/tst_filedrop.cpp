// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/filedrop.h"
#include "startedwindow.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

enum class Drag { OneFile, TwoFiles, WebLink, Text };

// A started window on dog, Hund, cat, Katze, shown, with every box recorded.
struct Window : StartedWindow
{
    Window()
        : StartedWindow("dog\nHund\ncat\nKatze"_ba, 5)
    {
        form().show();
    }
};

} // namespace

Q_DECLARE_METATYPE(Drag)

// Files dropped on the window: taken anywhere as Load takes a confirmed file, over text boxes
// too; every other drag of links refused as it enters. The drags go through the window's
// platform window, which picks the control under the point as a real drag does.
class TestFileDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropLoadsAsLoadDoes_data();
    void dropLoadsAsLoadDoes();
    void takesOnlyOneLocalFile_data();
    void takesOnlyOneLocalFile();
    void textStillDropsIntoTheEntry();

private:
    // Enters the window over the control's middle; true when the drag is taken.
    static bool enter(QWidget *control, const QMimeData &data, Qt::DropActions actions);
    // Drops what entered; the window then handles it after the drop returns.
    static bool drop(QWidget *control, const QMimeData &data, Qt::DropActions actions);
    static void leave(QWidget *control);
    // Qt drops nothing whose entry was refused; this hands the drop to the window's file drop
    // as it watches the control under the middle, which must then refuse it and keep it from
    // the control. True when it did.
    static bool dropRegardless(QWidget *control, const QMimeData &data, Qt::DropActions actions);
    std::unique_ptr<QMimeData> dragOf(Drag drag, const QString &path) const;
    void begin(Window &window, int page) const;

    std::unique_ptr<WorkingFolder> m_folder;
};

void TestFileDrop::init()
{
    m_folder = std::make_unique<WorkingFolder>(
        QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s });
}

void TestFileDrop::cleanup()
{
    m_folder.reset();
}

bool TestFileDrop::enter(QWidget *control, const QMimeData &data, Qt::DropActions actions)
{
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QDragEnterEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    return event.isAccepted();
}

bool TestFileDrop::drop(QWidget *control, const QMimeData &data, Qt::DropActions actions)
{
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QDropEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    QCoreApplication::processEvents();
    return event.isAccepted();
}

void TestFileDrop::leave(QWidget *control)
{
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(control->window()->windowHandle(), &event);
}

bool TestFileDrop::dropRegardless(QWidget *control, const QMimeData &data, Qt::DropActions actions)
{
    QWidget *window = control->window();
    QObject *fileDrop = window->findChild<FileDrop *>();
    if (!fileDrop)
        qFatal("the window takes no file drops");
    const QPoint inWindow = control->mapTo(window, control->rect().center());
    QWidget *under = window->childAt(inWindow);
    QDropEvent event(under->mapFrom(window, inWindow), actions, &data, Qt::LeftButton,
                     Qt::NoModifier);
    const bool stopped = fileDrop->eventFilter(under, &event);
    QCoreApplication::processEvents();
    return stopped && !event.isAccepted();
}

std::unique_ptr<QMimeData> TestFileDrop::dragOf(Drag drag, const QString &path) const
{
    auto data = std::make_unique<QMimeData>();
    switch (drag) {
    case Drag::OneFile:
        data->setUrls({ QUrl::fromLocalFile(path) });
        break;
    case Drag::TwoFiles:
        data->setUrls({ QUrl::fromLocalFile(path), QUrl::fromLocalFile(path + u"2"_s) });
        break;
    case Drag::WebLink:
        data->setUrls({ QUrl(u"https://example.org/words.dct"_s) });
        break;
    case Drag::Text:
        data->setText(u"Katze"_s);
        return data;
    }
    // File managers send the path as text too, which a text box would insert.
    data->setText(path);
    return data;
}

// Begins the test of a page (1: write, 2: choice), or none, and shows the page.
void TestFileDrop::begin(Window &window, int page) const
{
    if (page == 1 || page == 2)
        window.begin(page);
    else
        window.showPage(page);
}

void TestFileDrop::dropLoadsAsLoadDoes_data()
{
    QTest::addColumn<int>("page"); // shown, with its test running
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file"); // in the working folder; empty: missing

    QTest::newRow("on the list") << 0 << u"ListBox1"_s << u"ten.dct"_s;
    QTest::newRow("on the Load button") << 0 << u"Button8"_s << u"ten.dct"_s;
    QTest::newRow("on the entry, test running") << 1 << u"Edit1"_s << u"ten.dct"_s;
    QTest::newRow("on the statistics, test running") << 1 << u"Memo1"_s << u"ten.dct"_s;
    QTest::newRow("on a choice, test running") << 2 << u"Button5"_s << u"ten.dct"_s;
    QTest::newRow("on the choice statistics") << 2 << u"Memo2"_s << u"ten.dct"_s;
    QTest::newRow("on the help") << 3 << u"Memo3"_s << u"ten.dct"_s;
    QTest::newRow("missing file") << 1 << u"Edit1"_s << QString();
    QTest::newRow("a folder") << 0 << u"ListBox1"_s << u"Res"_s;
    QTest::newRow("not a dictionary's size") << 0 << u"ListBox1"_s << u"250.dct"_s;
    QTest::newRow("another program's file") << 1 << u"Edit1"_s << u"words.tsv"_s;
}

// One window takes the drop, its twin the same file through Load: both look the same after,
// errors included, and the running test goes on untouched. No text box gets the path.
void TestFileDrop::dropLoadsAsLoadDoes()
{
    QFETCH(int, page);
    QFETCH(QString, target);
    QFETCH(QString, file);

    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines.append(u"line %1"_s.arg(i));
    m_folder->writeLines(u"ten.dct"_s, lines.mid(0, 10));
    m_folder->writeLines(u"250.dct"_s, lines);
    m_folder->writeFile(u"words.tsv"_s, "sun\tSonne\nmoon\t\nstar\tStern\n"_ba);
    const QString path = m_folder->filePath(file.isEmpty() ? u"nowhere.dct"_s : file);

    Window dropped;
    Window loaded;
    begin(dropped, page);
    begin(loaded, page);
    QVERIFY(QTest::qWaitForWindowExposed(&dropped.form()));
    const WindowState before = WindowState::of(dropped.form());
    QWidget *over = control(dropped.form(), target);
    const auto text = [over] {
        if (auto *edit = qobject_cast<QLineEdit *>(over))
            return edit->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(over))
            return memo->toPlainText();
        return QString();
    };
    const QString textBefore = text();

    const std::unique_ptr<QMimeData> data = dragOf(Drag::OneFile, path);
    QVERIFY(enter(over, *data, Qt::CopyAction | Qt::MoveAction));
    QVERIFY(drop(over, *data, Qt::CopyAction | Qt::MoveAction));
    loaded.ui().fileAnswers.append(path);
    control<QPushButton>(loaded.form(), "Button8")->click();

    WindowState after = WindowState::of(dropped.form());
    QCOMPARE(after, WindowState::of(loaded.form()));
    QCOMPARE(dropped.ui().errors, loaded.ui().errors);
    QCOMPARE(dropped.ui().errors.isEmpty(), !file.isEmpty() && file != u"Res");
    if (!dropped.ui().errors.isEmpty())
        QVERIFY2(dropped.ui().errors.constFirst().contains(path),
                 qPrintable(dropped.ui().errors[0]));
    QCOMPARE(text(), textBefore);
    if (file.endsWith(u".tsv"))
        QCOMPARE(after.rows, (QStringList { u"sun"_s, u"Sonne"_s, u"star"_s, u"Stern"_s }));
    // Only the dictionary's part may change.
    after.rows = before.rows;
    after.rowCount = before.rowCount;
    after.pairs = before.pairs;
    after.pairCount = before.pairCount;
    after.status = before.status;
    after.rating = before.rating;
    after.bar = before.bar;
    QCOMPARE(after, before);
}

void TestFileDrop::takesOnlyOneLocalFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Drag>("drag");
    QTest::addColumn<Qt::DropActions>("actions");
    QTest::addColumn<bool>("taken");

    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    for (const QString &target : { u"ListBox1"_s, u"Edit1"_s, u"Memo1"_s }) {
        const QByteArray over = target.toLatin1();
        QTest::addRow("one file over %s", over.data())
            << target << Drag::OneFile << copyOrMove << true;
        QTest::addRow("two files over %s", over.data())
            << target << Drag::TwoFiles << copyOrMove << false;
        QTest::addRow("web link over %s", over.data())
            << target << Drag::WebLink << copyOrMove << false;
        // Taking a move would let the source delete the file.
        QTest::addRow("move only over %s", over.data())
            << target << Drag::OneFile << Qt::DropActions(Qt::MoveAction) << false;
    }
    QTest::newRow("text over the list") << u"ListBox1"_s << Drag::Text << copyOrMove << false;
}

// Decided as the drag enters; a refused drag changes nothing, even when dropped regardless.
void TestFileDrop::takesOnlyOneLocalFile()
{
    QFETCH(QString, target);
    QFETCH(Drag, drag);
    QFETCH(Qt::DropActions, actions);
    QFETCH(bool, taken);

    const QString path = m_folder->writeLines(u"ten.dct"_s, QStringList(10, u"x"_s));
    Window window;
    begin(window, target == u"ListBox1" ? 0 : 1);
    QVERIFY(QTest::qWaitForWindowExposed(&window.form()));
    const WindowState before = WindowState::of(window.form());
    QWidget *over = control(window.form(), target);
    const std::unique_ptr<QMimeData> data = dragOf(drag, path);

    QCOMPARE(enter(over, *data, actions), taken);
    if (!taken) {
        leave(over);
        QCOMPARE(WindowState::of(window.form()), before);
        // Text is no file: it goes on to the control, which takes it or not.
        QCOMPARE(dropRegardless(over, *data, actions), drag != Drag::Text);
        QCOMPARE(WindowState::of(window.form()), before);
        QCOMPARE(window.ui().errors, QStringList());
        return;
    }
    QVERIFY(drop(over, *data, actions));
    QTRY_COMPARE(WindowState::of(window.form()).status, path);
    QCOMPARE(window.ui().errors, QStringList());
}

void TestFileDrop::textStillDropsIntoTheEntry()
{
    Window window;
    begin(window, 1);
    QVERIFY(QTest::qWaitForWindowExposed(&window.form()));
    auto *edit = control<QLineEdit>(window.form(), "Edit1");
    edit->clear();
    const std::unique_ptr<QMimeData> data = dragOf(Drag::Text, QString());

    QVERIFY(enter(edit, *data, Qt::CopyAction));
    QVERIFY(drop(edit, *data, Qt::CopyAction));
    QCOMPARE(edit->text(), u"Katze"_s);
    QCOMPARE(window.ui().errors, QStringList());
}

QTEST_MAIN(TestFileDrop)
#include "tst_filedrop.moc"
