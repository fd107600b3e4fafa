// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/qtuiservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

// The real boxes, menu and dialog, each closed from a timer once it is up.
class TestQtUiServices : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void popupMenuReturnsOnceClosed();
    void fileDialogOpensAsAsked();
    void fileDialogReturnsConfirmedNameOrNothing_data();
    void fileDialogReturnsConfirmedNameOrNothing();
    void saveDialogWritesTheKindItsNameSays_data();
    void saveDialogWritesTheKindItsNameSays();

private:
    // Runs inspect once on the modal window once it is as a user meets it: shown, active and
    // with the keyboard focus placed inside it. What a dialog does with a typed key, and what
    // some of its calls do, differ before and after that moment, which comes sooner or later
    // with the machine's load; waiting for it makes the test see one dialog only.
    class WhenModalShows
    {
    public:
        explicit WhenModalShows(std::function<void(QWidget *)> inspect)
        {
            m_timer.setInterval(10);
            QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, inspect] {
                QWidget *modal = QApplication::activeModalWidget();
                const QWidget *focus = QApplication::focusWidget();
                if (!modal || !modal->isActiveWindow() || !focus || !modal->isAncestorOf(focus))
                    return;
                m_timer.stop();
                m_ran = true;
                inspect(modal);
                // A failed check leaves the dialog up: close it, so that the call returns.
                if (modal == QApplication::activeModalWidget())
                    modal->close();
            });
            m_timer.start();
        }
        bool ran() const { return m_ran; }

    private:
        QTimer m_timer;
        bool m_ran = false;
    };
};

void TestQtUiServices::boxes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("error") << true << QMessageBox::Critical;
    QTest::newRow("message") << false << QMessageBox::NoIcon;
}

void TestQtUiServices::boxes()
{
    QFETCH(bool, error);
    QFETCH(QMessageBox::Icon, icon);
    const QString text = u"<b>x</b> & Jokers used:2"_s;
    QtUiServices ui;
    QWidget parent;
    const WhenModalShows shown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), u"eGlosso"_s);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), icon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().constFirst()), QMessageBox::Ok);
        // An error belongs to the window; the jokers box stands alone, centred on the screen.
        QCOMPARE(box->parentWidget(), error ? &parent : nullptr);
        box->accept();
    });
    if (error)
        ui.showError(&parent, text);
    else
        ui.showMessage(text);
    QVERIFY(shown.ran());
}

void TestQtUiServices::popupMenuReturnsOnceClosed()
{
    QtUiServices ui;
    QMenu menu;
    menu.addAction(u"Katze"_s);
    const QPoint where(120, 80);
    QPoint shownAt;
    QTimer::singleShot(50, &menu, [&] {
        shownAt = menu.pos();
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        menu.close();
    });
    ui.popupMenu(&menu, where);
    QVERIFY(!menu.isVisible());
    QCOMPARE(shownAt, where);
}

void TestQtUiServices::fileDialogOpensAsAsked()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Res"_s));
    OpenFileRequest request;
    request.directory = dir.filePath(u"Res"_s);
    request.nameFilters = QStringList { u"Dictionary File (*.dct)"_s, u"All Files (*)"_s };
    request.defaultSuffix = u"dct"_s;

    const WhenModalShows shown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog->nameFilters(), request.nameFilters);
        QCOMPARE(dialog->selectedNameFilter(), request.nameFilters.first());
        QCOMPARE(dialog->defaultSuffix(), u"dct"_s);
        QCOMPARE(dialog->directory().absolutePath(), request.directory);
        dialog->reject();
    });
    QtUiServices ui;
    QCOMPARE(ui.getOpenFileName(nullptr, request), std::nullopt);
    QVERIFY(shown.ran());
}

void TestQtUiServices::fileDialogReturnsConfirmedNameOrNothing_data()
{
    QTest::addColumn<QString>("typed"); // over the name offered; empty: nothing typed
    QTest::addColumn<int>("key"); // then pressed
    QTest::addColumn<QString>("expectedName"); // empty: nothing returned
    QTest::newRow("Enter takes the path confirmed last, as it stands")
        << QString() << int(Qt::Key_Return) << u"last.dct"_s;
    QTest::newRow("a new name gets the default suffix")
        << u"new"_s << int(Qt::Key_Return) << u"new.dct"_s;
    QTest::newRow("a name with a suffix keeps it")
        << u"list.txt"_s << int(Qt::Key_Return) << u"list.txt"_s;
    QTest::newRow("Escape returns nothing, whatever was typed")
        << u"new"_s << int(Qt::Key_Escape) << QString();
}

void TestQtUiServices::fileDialogReturnsConfirmedNameOrNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, expectedName);
    QTemporaryDir dir;
    const QString last = dir.filePath(u"last.dct"_s);
    OpenFileRequest request;
    request.directory = dir.path();
    request.selectedFile = last; // need not exist
    request.nameFilters = QStringList { u"Dictionary File (*.dct)"_s };
    request.defaultSuffix = u"dct"_s;

    // Driven by keys, as a user does: the dialog opens with its name field focused.
    const WhenModalShows shown([&](QWidget *modal) {
        QVERIFY(qobject_cast<QFileDialog *>(modal));
        auto *nameField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(nameField);
        QCOMPARE(nameField->text(), u"last.dct"_s);
        if (!typed.isEmpty()) {
            QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(nameField, typed);
        }
        QTest::keyClick(nameField, Qt::Key(key));
    });
    QtUiServices ui;
    const std::optional<QString> chosen = ui.getOpenFileName(nullptr, request);
    QVERIFY(shown.ran());
    QCOMPARE(chosen.has_value(), !expectedName.isEmpty());
    if (chosen)
        QCOMPARE(*chosen, dir.filePath(expectedName));
}

void TestQtUiServices::saveDialogWritesTheKindItsNameSays_data()
{
    QTest::addColumn<int>("offered"); // the kind the dialog opens with
    QTest::addColumn<QString>("typed"); // the name typed, then Enter
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedKind");
    QTest::newRow("the offered kind's suffix is added")
        << int(DictionaryKind::Kvtml) << u"words"_s << u"words.kvtml"_s
        << int(DictionaryKind::Kvtml);
    QTest::newRow("a suffix typed decides over the filter")
        << int(DictionaryKind::LinePairs) << u"words.csv"_s << u"words.csv"_s
        << int(DictionaryKind::Csv);
    // Load reads a .tab as tab-separated, so it is written so.
    QTest::newRow("a .tab is tab-separated") << int(DictionaryKind::LinePairs) << u"words.tab"_s
                                             << u"words.tab"_s << int(DictionaryKind::TabSeparated);
}

void TestQtUiServices::saveDialogWritesTheKindItsNameSays()
{
    QFETCH(int, offered);
    QFETCH(QString, typed);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedKind);
    QTemporaryDir dir;
    SaveFileRequest request;
    request.directory = dir.path();
    request.kind = DictionaryKind(offered);

    const WhenModalShows shown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto *nameField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(nameField);
        QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nameField, typed);
        QTest::keyClick(nameField, Qt::Key_Return);
    });
    QtUiServices ui;
    const std::optional<SaveFileChoice> chosen = ui.getSaveFileName(nullptr, request);
    QVERIFY(shown.ran());
    QVERIFY(chosen);
    QCOMPARE(chosen->path, dir.filePath(expectedName));
    QCOMPARE(int(chosen->kind), expectedKind);
}

QTEST_MAIN(TestQtUiServices)
#include "tst_qtuiservices.moc"
