// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files no dictionary should be, given to Load and found at start-up: each must give one clear
// error box or a correct load, never a crash or a hang, and must be left exactly as it was.
#include "app/widgets/displaytext.h"
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "filesnapshot.h"
#include "unprivilegedfileaccess.h"
#include "watchdog.h"
#include "windowstate.h"
#include "workingfolder.h"
#include "writefile.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Fast enough under the sanitizers too (about 1 s and 3.5 s a read), so no smaller sizes there.
constexpr qsizetype bigFileBytes = 50'000'000;
constexpr qsizetype emptyLineCount = 5'000'000;
// Far above the slowest read, far below CTest's timeout.
constexpr auto stepLimit = std::chrono::seconds(60);

enum class Route { Load, StartUp };
enum class Kind { Bytes, Missing, Folder, Fifo, DeviceLink, Unreadable, Vanishing };

// What the user should see: an error box giving the reason, or these rows.
struct Outcome
{
    QString reason; // empty: a load
    qsizetype rows = 0;
    std::function<QString(qsizetype)> row; // the text of a row
};

const QStringList defaultLines { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };
// Loaded before the bad file, so that a refusal that resets the window would show.
const QStringList loadedLines { u"sun"_s,   u"Sonne"_s, u"moon"_s,   u"Mond"_s, u"star"_s,
                                u"Stern"_s, u"sky"_s,   u"Himmel"_s, u"sea"_s,  u"Meer"_s };

Outcome refusal(const QString &reason)
{
    return { reason, 0, {} };
}

Outcome rows(const QStringList &lines)
{
    return { {}, lines.size(), [lines](qsizetype row) { return lines.at(row); } };
}

Outcome sameRows(qsizetype count, const QString &text)
{
    return { {}, count, [text](qsizetype) { return text; } };
}

// Random bytes from 1 to 127: control characters, line breaks of every kind and text, all of
// it ASCII, so that the lines are known without the program's decoding.
QByteArray randomAscii()
{
    QRandomGenerator random(20240611);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(1, 128));
    return bytes;
}

// The lines of ASCII text: a line ends at CR LF, LF or CR, and a break at the end opens no
// line of its own.
QStringList asciiLines(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QRegularExpression(u"\r\n|\r|\n"_s));
    if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        lines.removeLast();
    return lines;
}

QByteArray shippedIcon()
{
    QFile file(QStringLiteral(GLOSSO_DATA_DIR "/Glosso.ico"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the icon: %s", qPrintable(file.errorString()));
    return file.readAll();
}

// The rows a few places of a list are checked at: both ends and the middle.
QList<qsizetype> sampleRows(qsizetype count)
{
    if (count <= 1000) {
        QList<qsizetype> all(count);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    return { 0, 1, 2, count / 2 - 1, count / 2, count - 2, count - 1 };
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Outcome)

class TestBadFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsOrRefuses_data();
    void readsOrRefuses();

private:
    static void makeEntry(Kind kind, const QString &path, const QByteArray &bytes,
                          const QString &target);
    static void prepare(const WorkingFolder &folder, Route route);
    static QString verifyOutcome(const TForm1 &form, const Outcome &expected);

    Watchdog m_watchdog;
};

void TestBadFiles::readsOrRefuses_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("target"); // of a device link
    QTest::addColumn<Outcome>("expected");

    const QByteArray longLine = QByteArray("abcdefghij").repeated(bigFileBytes / 10);
    struct Row
    {
        const char *name;
        Kind kind;
        QByteArray bytes;
        QString target;
        Outcome expected;
    };
    const Row table[] = {
        { "empty", Kind::Bytes, ""_ba, {}, rows({}) },
        { "only NUL bytes", Kind::Bytes, QByteArray(4096, '\0'), {}, rows({}) },
        { "50 MB without a line end",
          Kind::Bytes,
          longLine,
          {},
          sameRows(1, QString::fromLatin1(longLine)) },
        { "5,000,000 empty lines",
          Kind::Bytes,
          QByteArray(emptyLineCount, '\n'),
          {},
          sameRows(emptyLineCount, QString()) },
        { "random control characters and text",
          Kind::Bytes,
          randomAscii(),
          {},
          rows(asciiLines(randomAscii())) },
        // Not UTF-8, so read as a single-byte code page.
        { "invalid UTF-8",
          Kind::Bytes,
          "K\xe4se\r\ncheese\r\nStra\xdf"
          "e\r\nstreet\r\n"_ba,
          {},
          rows({ u"Käse"_s, u"cheese"_s, u"Straße"_s, u"street"_s }) },
        { "missing name", Kind::Missing, {}, {}, refusal(u"No such file or directory"_s) },
        { "folder", Kind::Folder, {}, {}, refusal(u"It is a folder"_s) },
        { "FIFO", Kind::Fifo, {}, {}, refusal(u"not a regular file"_s) },
        { "link to /dev/zero",
          Kind::DeviceLink,
          {},
          u"/dev/zero"_s,
          refusal(u"not a regular file"_s) },
        { "link to /dev/null",
          Kind::DeviceLink,
          {},
          u"/dev/null"_s,
          refusal(u"not a regular file"_s) },
        { "no read permission",
          Kind::Unreadable,
          "dog\nHund\n"_ba,
          {},
          refusal(u"Permission denied"_s) },
        { "name that vanishes",
          Kind::Vanishing,
          "dog\nHund\n"_ba,
          {},
          refusal(u"No such file or directory"_s) },
    };
    for (const Route route : { Route::Load, Route::StartUp }) {
        for (const Row &row : table) {
            QTest::addRow("%s, %s", route == Route::Load ? "Load" : "start-up", row.name)
                << route << row.kind << row.bytes << row.target << row.expected;
        }
    }
}

void TestBadFiles::readsOrRefuses()
{
    QFETCH(Route, route);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, target);
    QFETCH(Outcome, expected);

    const WorkingFolder folder;
    prepare(folder, route);
    const QString path
        = folder.filePath(route == Route::Load ? u"bad.dct"_s : WorkingFolder::dictionaryName);
    makeEntry(kind, path, bytes, target);

    if (route == Route::StartUp && kind == Kind::Vanishing)
        QVERIFY(QFile::remove(folder.filePath(u"Res/gone.dct"_s)));
    FakeUiServices ui;
    TreeSnapshot before = SnapshotTree(folder.path());

    const QByteArray step = QTest::currentDataTag();
    QElapsedTimer timer;
    std::unique_ptr<TForm1> form;
    // The window reads as an ordinary user, so that permissions bind also as root.
    std::optional<UnprivilegedFileAccess> access;
    {
        const Watchdog::Step guard(m_watchdog, step + " (start-up)", stepLimit);
        access.emplace();
        QVERIFY(access->binds());
        timer.start();
        form = std::make_unique<TForm1>(ui, QRandomGenerator(1), folder.startup());
        access.reset();
    }
    if (route == Route::Load) {
        QCOMPARE(ui.errors, QStringList());
        QCOMPARE(WindowState::of(*form).rows, defaultLines);
        const QString loadedPath = folder.filePath(u"loaded.dct"_s);
        ui.fileAnswers.append(loadedPath);
        control<QPushButton>(*form, "Button8")->click();
        const WindowState loaded = WindowState::of(*form);
        QCOMPARE(loaded.rows, loadedLines);
        QCOMPARE(loaded.status, loadedPath);

        ui.fileAnswers.append(path);
        ui.beforeAnswer = [&] {
            if (kind == Kind::Vanishing)
                QFile::remove(path);
            before = SnapshotTree(folder.path());
            access.emplace();
        };
        const Watchdog::Step guard(m_watchdog, step + " (Load)", stepLimit);
        timer.start();
        control<QPushButton>(*form, "Button8")->click();
        QVERIFY(access && access->binds());
        access.reset();
        QCOMPARE(ui.openRequests.size(), 2);
        if (!expected.reason.isEmpty())
            QCOMPARE(WindowState::of(*form), loaded);
    }
    qInfo("%s: read in %lld ms", step.constData(), static_cast<long long>(timer.elapsed()));
    {
        const Watchdog::Step guard(m_watchdog, step + " (shown)", stepLimit);
        timer.start();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        qInfo("%s: shown in %lld ms", step.constData(), static_cast<long long>(timer.elapsed()));
    }

    if (expected.reason.isEmpty()) {
        QCOMPARE(ui.errors, QStringList());
        const QString mismatch = verifyOutcome(*form, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        if (route == Route::Load)
            QCOMPARE(WindowState::of(*form).status, QFileInfo(path).absoluteFilePath());
    } else {
        // One box, naming the file with its full path and the reason.
        QCOMPARE(ui.errors.size(), 1);
        const QString &error = ui.errors.constFirst();
        QVERIFY2(!error.contains(u'\n'), qPrintable(error));
        QVERIFY2(error.contains(u'"' + QFileInfo(path).absoluteFilePath() + u'"'),
                 qPrintable(error));
        QVERIFY2(error.contains(expected.reason), qPrintable(error));
        if (route == Route::StartUp)
            QCOMPARE(WindowState::of(*form).rowCount, 0);
    }
    QCOMPARE(ui.messages, QStringList());

    form.reset();
    const QString changes = DescribeChanges(before, SnapshotTree(folder.path()));
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
}

// A working directory that others may enter, with its icon, so that the only box can come from the
// dictionary; when the bad file comes through Load, the default dictionary and the one loaded first
// are good.
void TestBadFiles::prepare(const WorkingFolder &folder, Route route)
{
    if (!UnprivilegedFileAccess::openFolder(folder.path()))
        qFatal("cannot open %s to others", qPrintable(folder.path()));
    folder.writeIcon(shippedIcon());
    if (route == Route::Load) {
        folder.writeDictionary(defaultLines);
        folder.writeLines(u"loaded.dct"_s, loadedLines);
    } else {
        folder.makeFolder(u"Res"_s);
    }
}

void TestBadFiles::makeEntry(Kind kind, const QString &path, const QByteArray &bytes,
                             const QString &target)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Bytes:
        writeFile(path, bytes);
        break;
    case Kind::Missing:
        // Through Load a name never made; at start-up a Res folder without its dictionary.
        break;
    case Kind::Folder:
        if (!QDir().mkdir(path))
            qFatal("cannot make the folder %s", name.constData());
        break;
    case Kind::Fifo:
        if (::mkfifo(name.constData(), 0600) != 0)
            qFatal("cannot make the FIFO %s", name.constData());
        break;
    case Kind::DeviceLink:
        if (!QFile::link(target, path))
            qFatal("cannot link %s", name.constData());
        break;
    case Kind::Unreadable:
        writeFile(path, bytes);
        if (!QFile::setPermissions(path, QFileDevice::WriteOwner))
            qFatal("cannot take the read permission of %s", name.constData());
        break;
    case Kind::Vanishing:
        // Through Load the file goes while the dialog answers; at start-up a link points to
        // a file that has gone.
        if (path.endsWith(u"Res/dic.dct"_s)) {
            const QString gone = QFileInfo(path).dir().filePath(u"gone.dct"_s);
            writeFile(gone, bytes);
            if (!QFile::link(gone, path))
                qFatal("cannot link %s", name.constData());
        } else {
            writeFile(path, bytes);
        }
        break;
    }
}

// Empty when the window shows exactly the expected rows and the pairs built from them.
QString TestBadFiles::verifyOutcome(const TForm1 &form, const Outcome &expected)
{
    const QAbstractItemModel *model = control<QListView>(form, "ListBox1")->model();
    if (model->rowCount() != expected.rows)
        return u"%1 rows instead of %2"_s.arg(model->rowCount()).arg(expected.rows);
    const DictionaryList &lines = shownLines(form);
    if (lines.count() != expected.rows)
        return u"%1 lines behind %2 rows"_s.arg(lines.count()).arg(expected.rows);
    for (const qsizetype row : sampleRows(expected.rows)) {
        // A row longer than any control can show is shown cut; the line the pairs read keeps
        // it whole.
        const QString shownText = model->data(model->index(int(row), 0)).toString();
        if (shownText != displayText(expected.row(row)))
            return u"row %1 reads \"%2\""_s.arg(row).arg(shownText.left(80));
        if (lines.line(row) != expected.row(row))
            return u"line %1 is not whole"_s.arg(row);
    }
    return {};
}

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
