// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startedwindow.h"

#include <QAccessible>
#include <QEvent>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 seed = 3;

// Runs a step once the widget's first paint has been delivered, queued behind whatever the
// window itself queued while it painted: what a key pressed right after the paint meets.
class AfterPaint : public QObject
{
public:
    AfterPaint(QWidget *widget, std::function<void()> step)
        : m_widget(widget)
        , m_step(std::move(step))
    {
        widget->installEventFilter(this);
    }

    bool ran = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            m_widget->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_step();
                    ran = true;
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_widget;
    std::function<void()> m_step;
};

// The name of the window's focus widget: "tabs" for the page tabs.
QString focusName(const QWidget &window)
{
    const QWidget *focus = window.focusWidget();
    if (!focus)
        return u"(none)"_s;
    return qobject_cast<const QTabBar *>(focus) ? u"tabs"_s : focus->objectName();
}

// The controls a screen reader finds among the accessible children of widget, by objectName.
QStringList accessibleChildren(QWidget *widget)
{
    QStringList names;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; face && i < face->childCount(); ++i) {
        if (const QAccessibleInterface *child = face->child(i); child && child->object())
            names.append(child->object()->objectName());
    }
    return names;
}

} // namespace

// The additions that come after the window's first paint come before the user's first key: a
// key pressed the moment the window shows reaches them as it reaches the described controls,
// and a screen reader finds them there.
class TestFirstKey : public QObject
{
    Q_OBJECT

private slots:
    void firstKeyReachesTheAdditions_data();
    void firstKeyReachesTheAdditions();
};

void TestFirstKey::firstKeyReachesTheAdditions_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus"); // the control with focus as the window shows
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focused"); // where the focus is after the key

    QTest::newRow("Tab from the list to the speech option")
        << 0 << u"ListBox1"_s << QKeySequence(Qt::Key_Tab) << u"speakEachQuestion"_s;
    QTest::newRow("Shift+Tab from the tabs to the answers' language")
        << 0 << u"PageControl1"_s << QKeySequence(Qt::SHIFT | Qt::Key_Backtab)
        << u"answerLanguage"_s;
    QTest::newRow("Tab through the Write Test page, where nothing follows the paint")
        << 1 << u"PageControl1"_s << QKeySequence(Qt::Key_Tab) << u"Panel2"_s;
}

void TestFirstKey::firstKeyReachesTheAdditions()
{
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(QString, focused);

    const StartedWindow window(QByteArray("dog\nHund\ncat\nKatze\n"), seed);
    TForm1 &form = window.form();
    window.control<QTabWidget>(u"PageControl1")->setCurrentIndex(page);
    window.control(focus)->setFocus(Qt::TabFocusReason);

    QString focusAfterKey;
    QStringList optionsColumn;
    // A control of the page shown, painted after the window itself, so that the step is queued
    // after what the window queued at its own paint.
    QWidget *painted = page == 0 ? window.control<QListView>(u"ListBox1")->viewport()
                                 : window.control(u"Panel2");
    AfterPaint afterPaint(painted, [&] {
        // The window's own focus, whether or not the platform has made it active yet.
        QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(target, Qt::Key(key[0].key()), key[0].keyboardModifiers());
        focusAfterKey = focusName(form);
        optionsColumn = accessibleChildren(window.control(u"Panel4"));
    });
    form.show();
    form.activateWindow();
    // Generous: the paint comes as soon as the event loop runs, however busy the machine.
    QTRY_VERIFY_WITH_TIMEOUT(afterPaint.ran, 30000);
    QCOMPARE(focusAfterKey, focused);
    if (page == 0) {
        for (const QString &name :
             { u"speakEachQuestion"_s, u"questionLanguage"_s, u"answerLanguage"_s })
            QVERIFY2(optionsColumn.contains(name), qPrintable(optionsColumn.join(u", ")));
    }
}

QTEST_MAIN(TestFirstKey)
#include "tst_firstkey.moc"
