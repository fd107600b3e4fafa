// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control tree as buildForm1Controls() declares it: the bare window the start-up figures
// are measured against builds only that tree, so the program's window must start with exactly
// the same widgets, adding behaviour and nothing else.
#include "app/widgets/dictionarylistview.h"
#include "app/window/form1controls.h"
#include "app/window/tform1.h"
#include "fakeuiservices.h"
#include "workingfolder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The speech controls come with the window only; their own tests check them.
bool isSpeechAddition(const QObject *object)
{
    // Holds the names of widgets and of menu actions alike, since the function takes any QObject.
    // A new speech control needs its name here, unless it lies inside one already listed, or the
    // trees no longer line up.
    static const QStringList names { u"speakQuestionButton2"_s, u"speakQuestionButton6"_s,
                                     u"speakSeparator"_s,       u"speakAction"_s,
                                     u"speakEachQuestion"_s,    u"questionLanguageLabel"_s,
                                     u"questionLanguage"_s,     u"answerLanguageLabel"_s,
                                     u"answerLanguage"_s };
    // Climbing through the parents makes everything inside a listed control count as well, such as
    // the unnamed inner parts of a combo box. A null object skips the loop and gives false.
    for (; object; object = object->parent()) {
        if (names.contains(object->objectName()))
            return true;
    }
    return false;
}

// Steps over the speech controls, so that the window's focus order can be compared with that of
// the bare tree. The chain is a ring, and describe() calls this only for widgets that are no
// speech addition, so the loop ends at the latest on coming back to the widget itself.
const QWidget *nextDeclaredInFocusChain(const QWidget *widget)
{
    const QWidget *next = widget->nextInFocusChain();
    while (isSpeechAddition(next))
        next = next->nextInFocusChain();
    return next;
}

// A rectangle at 8, 5 that is 169 wide and 27 high reads "8,5 169x27".
QString rectText(const QRect &rect)
{
    return u"%1,%2 %3x%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString sizeText(const QSize &size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// Twelve colours in a fixed order: six roles for active controls, then the same six for disabled
// ones. A single changed role thus changes the whole text.
QString paletteText(const QPalette &palette)
{
    QStringList colours;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Disabled }) {
        for (const QPalette::ColorRole role :
             { QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
               QPalette::Button, QPalette::ButtonText })
            colours.append(palette.color(group, role).name());
    }
    return colours.join(u' ');
}

// What a control shows as its text, by kind.
QString captionOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    if (auto *bar = qobject_cast<const QStatusBar *>(widget))
        return bar->currentMessage();
    // A bar at its start reads "0 of 0..100", so a change of range shows as well as a change of
    // value.
    if (auto *bar = qobject_cast<const QProgressBar *>(widget))
        return u"%1 of %2..%3"_s.arg(bar->value()).arg(bar->minimum()).arg(bar->maximum());
    if (auto *pages = qobject_cast<const QTabWidget *>(widget)) {
        QStringList titles;
        for (int i = 0; i < pages->count(); ++i)
            titles.append(pages->tabText(i));
        // The titles are followed by the index of the page in front, as in "Options|Write
        // Test|Multiple Choice Test|Help at 0".
        return titles.join(u'|') + u" at "_s + QString::number(pages->currentIndex());
    }
    if (auto *splitter = qobject_cast<const QSplitter *>(widget)) {
        QStringList sizes;
        for (const int size : splitter->sizes())
            sizes.append(QString::number(size));
        return sizes.join(u',') + u" handle "_s + QString::number(splitter->handleWidth());
    }
    if (auto *menu = qobject_cast<const QMenu *>(widget)) {
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            // Only the speech entries are left out. The editor's entries stay in the text, which
            // is why the caption of PopupMenu1 is among the expected differences.
            if (isSpeechAddition(action))
                continue;
            // The designed entry reads "Addpair1=Add pair", so both a renamed action and a changed
            // label show.
            entries.append(action->objectName() + u'=' + action->text());
        }
        return entries.join(u'|');
    }
    return QString();
}

// The tree depth first, one "path property" key per property with its value. A path names
// each control by its object name, or by its class and place among its siblings.
void describe(const QWidget *widget, const QString &path, QList<std::pair<QString, QString>> &out)
{
    // Every property goes through here, so both trees yield their keys in the same order, which
    // the comparison by position relies on.
    const auto add = [&](const char *property, const QString &value) {
        out.append({ path + u' ' + QLatin1String(property), value });
    };
    add("class", QLatin1String(widget->metaObject()->className()));
    add("geometry", rectText(widget->geometry()));
    add("minimum", sizeText(widget->minimumSize()));
    add("maximum", sizeText(widget->maximumSize()));
    add("policy",
        u"%1 %2"_s.arg(widget->sizePolicy().horizontalPolicy())
            .arg(widget->sizePolicy().verticalPolicy()));
    // Neither window is shown when it is described, so isVisible() would be false throughout.
    // isHidden() still tells the controls that were hidden on purpose.
    add("hidden", widget->isHidden() ? u"yes"_s : u"no"_s);
    add("enabled", widget->isEnabled() ? u"yes"_s : u"no"_s);
    add("focus", QString::number(widget->focusPolicy()));
    add("next in focus chain", nextDeclaredInFocusChain(widget)->objectName());
    add("font", widget->font().toString());
    add("fills", widget->autoFillBackground() ? u"yes"_s : u"no"_s);
    add("palette", paletteText(widget->palette()));
    add("title", widget->windowTitle());
    add("tool tip", widget->toolTip());
    add("caption", captionOf(widget));
    // The kinds from here on overlap, so none of these tests is an else: a label is also a frame
    // and gets both properties, and a tool button gets both icon and style.
    if (auto *frame = qobject_cast<const QFrame *>(widget))
        add("frame", u"%1 %2"_s.arg(frame->frameStyle()).arg(frame->lineWidth()));
    if (auto *label = qobject_cast<const QLabel *>(widget))
        add("format", u"%1 %2"_s.arg(label->textFormat()).arg(label->alignment()));
    // Only the presence and size of an icon are recorded, not its picture.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        add("icon", button->icon().isNull() ? QString() : sizeText(button->iconSize()));
    if (auto *button = qobject_cast<const QToolButton *>(widget))
        add("style", QString::number(button->toolButtonStyle()));

    // Only direct children are listed, because the recursion below reaches the deeper ones and
    // gives each its full path.
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget *child = children.at(i);
        if (isSpeechAddition(child))
            continue;
        // The number is the place among all the children, skipped ones included, so an unnamed
        // QWidget that is the third child reads "QWidget#2".
        const QString name = child->objectName().isEmpty()
            ? QLatin1String(child->metaObject()->className()) + u'#' + QString::number(i)
            : child->objectName();
        describe(child, path + u'/' + name, out);
    }
}

// Starts the walk with the root's own name as the path. The keys of both trees begin with it, so
// the bare widget has to bear the same name as the window.
QList<std::pair<QString, QString>> describe(const QWidget &root)
{
    QList<std::pair<QString, QString>> out;
    describe(&root, root.objectName(), out);
    return out;
}

} // namespace

// One test compares the whole window with the bare tree, property by property. The other ties each
// pointer that buildForm1Controls() returns to the control's designed name.
class TestForm1Controls : public QObject
{
    Q_OBJECT

private slots:
    void windowAddsOnlyBehaviour();
    void membersAreTheNamedControls();
};

// Before either is shown: the window's handlers have not moved anything yet.
void TestForm1Controls::windowAddsOnlyBehaviour()
{
    // Locals are destroyed in reverse order, so the folder and the services declared before the
    // form outlive it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeUiServices ui;
    const TForm1 form(ui, QRandomGenerator(1), startupIn(dir.path()));
    QWidget bare;
    buildForm1Controls(&bare);

    // The window's own additions, by control and property: its class, the login name, the
    // width its resize rule needs, the editor's entries in the list's menu, and the rules on.
    QStringList behaviour { u"Form1 class"_s,          u"Panel3 minimum"_s,
                            u"SpeedButton3 caption"_s, u"SpeedButton6 caption"_s,
                            u"PopupMenu1 caption"_s,   u"answerRulesButton tool tip"_s };
    // The speed buttons' tooltips name the keys the window gives them.
    for (const char *button : { "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                "SpeedButton5", "SpeedButton6", "SpeedButton7" })
        behaviour.append(QLatin1String(button) + u" tool tip"_s);
    // Cuts the path off a key, so that the list above can name a control without saying where it
    // sits. A key ending in "/Button8 tool tip" becomes "Button8 tool tip", and a root key without
    // a slash stays whole.
    const auto leaf = [](const QString &key) { return key.section(u'/', -1); };

    const QList<std::pair<QString, QString>> shown = describe(form);
    const QList<std::pair<QString, QString>> declared = describe(bare);
    QStringList differing;
    // Runs to the end of the shorter list only. The sizes are compared after the loop, so an added
    // or missing control is first reported by the key where the trees part.
    for (qsizetype i = 0; i < std::min(shown.size(), declared.size()); ++i) {
        const auto &[key, value] = shown.at(i);
        // The same controls in the same order, else nothing further lines up.
        QCOMPARE(key, declared.at(i).first);
        if (value == declared.at(i).second)
            continue;
        // A difference is noted before it is checked against the list, so the final comparison
        // sees every exception that really occurred.
        differing.append(leaf(key));
        QVERIFY2(behaviour.contains(leaf(key)),
                 qPrintable(key + u": "_s + value + u" instead of "_s + declared.at(i).second));
    }
    QCOMPARE(shown.size(), declared.size());
    // Each exception still applies, so none outlives what it stood for.
    differing.sort();
    // The differences come in tree order and the expected ones in the order written, so both are
    // sorted. They must then match one for one: an entry that no longer differs fails here, and so
    // does one that turns up twice.
    behaviour.sort();
    QCOMPARE(differing, behaviour);
}

void TestForm1Controls::membersAreTheNamedControls()
{
    // The parent must outlive the pointers in the struct, as it deletes the controls below it when
    // the test ends.
    QWidget form;
    const Form1Controls c = buildForm1Controls(&form);
    // Each member and the designed name it carries as its objectName.
    const QList<std::pair<const QObject *, QString>> members {
        { c.pagesPanel, u"Panel1"_s },
        { c.pageTabs, u"PageControl1"_s },
        { c.optionsTab, u"TabSheet1"_s },
        { c.optionsFrame, u"GroupBox3"_s },
        { c.optionsColumn, u"Panel4"_s },
        { c.loadButton, u"Button8"_s },
        { c.effectivityLabel, u"Label1"_s },
        { c.effectivityBar, u"ProgressBar1"_s },
        { c.inverseButton, u"SpeedButton7"_s },
        { c.optionsSplitter, u"Splitter5"_s },
        { c.listPanel, u"Panel5"_s },
        { c.listView, u"ListBox1"_s },
        { c.writeTab, u"TabSheet2"_s },
        { c.writeQuestionSplitter, u"Splitter1"_s },
        { c.writeQuestionPanel, u"Panel2"_s },
        { c.writeStartButton, u"SpeedButton1"_s },
        { c.writeJokersButton, u"SpeedButton3"_s },
        { c.writeAnswerSplitter, u"Splitter2"_s },
        { c.answerRow, u"Panel3"_s },
        { c.answerEdit, u"Edit1"_s },
        { c.checkButton, u"Button3"_s },
        { c.lengthHintButton, u"SpeedButton4"_s },
        { c.firstLetterHintButton, u"SpeedButton5"_s },
        { c.nextButton, u"Button1"_s },
        { c.writeStatisticsFrame, u"GroupBox2"_s },
        { c.writeStatisticsText, u"Memo1"_s },
        { c.choiceTab, u"TabSheet3"_s },
        { c.choiceQuestionSplitter, u"Splitter3"_s },
        { c.choiceQuestionPanel, u"Panel6"_s },
        { c.choiceStartButton, u"SpeedButton2"_s },
        { c.choiceJokersButton, u"SpeedButton6"_s },
        { c.choiceRowSplitter, u"Splitter4"_s },
        { c.choiceRow, u"Panel8"_s },
        { c.choiceButton1, u"Button4"_s },
        { c.choiceButton2, u"Button5"_s },
        { c.choiceButton3, u"Button6"_s },
        { c.choiceButton4, u"Button7"_s },
        { c.choiceStatisticsFrame, u"GroupBox1"_s },
        { c.choiceStatisticsText, u"Memo2"_s },
        { c.helpTab, u"TabSheet4"_s },
        { c.helpTextView, u"Memo3"_s },
        { c.statusBar, u"StatusBar1"_s },
        { c.listPopup, u"PopupMenu1"_s },
        { c.addPairAction, u"Addpair1"_s },
    };
    // The null check comes first because the next line uses the pointer. The lookup by name then
    // shows that the control lies below the form and is the one found under that name, which a
    // second object with the same name could upset.
    for (const auto &[control, name] : members) {
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->objectName(), name);
        QCOMPARE(form.findChild<QObject *>(name), control);
    }
}

// Needs the full application of the widgets module, since both tests create widgets.
QTEST_MAIN(TestForm1Controls)
#include "tst_form1controls.moc"
