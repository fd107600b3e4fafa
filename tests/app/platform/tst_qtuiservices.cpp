// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/qtuiservices.h"

#include <QApplication>
#include <QFileDialog>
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

private:
    // Runs inspect on the modal widget once it shows, and fails when none ever does.
    static void whenModalShows(std::function<void(QWidget *)> inspect)
    {
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timer->deleteLater();
                timer->stop();
                inspect(modal);
            }
        });
        timer->start();
        QTimer::singleShot(5000, timer, [timer] {
            timer->deleteLater();
            QFAIL("no modal window appeared");
        });
    }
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
    bool seen = false;
    whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen = true;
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
    QVERIFY(seen);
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

    whenModalShows([&](QWidget *modal) {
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
}

void TestQtUiServices::fileDialogReturnsConfirmedNameOrNothing_data()
{
    QTest::addColumn<QString>("confirm"); // empty: cancel
    QTest::addColumn<QString>("expectedName"); // empty: nothing returned
    QTest::newRow("the path confirmed last, as it stands") << u"last.dct"_s << u"last.dct"_s;
    QTest::newRow("a new name gets the default suffix") << u"new"_s << u"new.dct"_s;
    QTest::newRow("cancel") << QString() << QString();
}

void TestQtUiServices::fileDialogReturnsConfirmedNameOrNothing()
{
    QFETCH(QString, confirm);
    QFETCH(QString, expectedName);
    QTemporaryDir dir;
    const QString last = dir.filePath(u"last.dct"_s);
    OpenFileRequest request;
    request.directory = dir.path();
    request.selectedFile = last; // need not exist
    request.nameFilters = QStringList { u"Dictionary File (*.dct)"_s };
    request.defaultSuffix = u"dct"_s;

    whenModalShows([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->selectedFiles(), QStringList { last });
        if (confirm.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(confirm);
        static_cast<QDialog *>(dialog)->accept(); // runs the dialog's own checks
    });
    QtUiServices ui;
    const std::optional<QString> chosen = ui.getOpenFileName(nullptr, request);
    if (expectedName.isEmpty())
        QCOMPARE(chosen, std::nullopt);
    else
        QCOMPARE(chosen, dir.filePath(expectedName));
}

QTEST_MAIN(TestQtUiServices)
#include "tst_qtuiservices.moc"
