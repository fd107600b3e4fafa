// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/loginname.h"
#include "app/startup/translations.h"
#include "app/widgets/artwork.h"
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/studyplandialog.h"
#include "app/window/form1controls.h"
#include "app/window/listmenu.h"
#include "app/window/windowspeech.h"
#include "dictionary/effectivity.h"
#include "dictionary/progress.h"
#include "fakeuiservices.h"
#include "sourcelanguages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The width a caption may take inside its control, in the control's own font.
struct Fit
{
    QString control;
    QString text;
    QFontMetrics metrics;
    int room;

    // The widest of its lines.
    int need() const
    {
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        return widest;
    }
};

int toolButtonRoom(const QToolButton *button)
{
    return button->width() - 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

int pushButtonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// Every caption of the window's controls, at their designed sizes.
QList<Fit> captionsOf(const QWidget &form)
{
    QList<Fit> fits;
    const auto add = [&fits](const QWidget *control, const QString &text, int room) {
        if (!text.isEmpty())
            fits.append({ control->objectName(), text, control->fontMetrics(), room });
    };
    for (const QPushButton *button : form.findChildren<QPushButton *>())
        add(button, button->text(), pushButtonRoom(button));
    for (const QToolButton *button : form.findChildren<QToolButton *>())
        add(button, button->text(), toolButtonRoom(button));
    for (const QCheckBox *box : form.findChildren<QCheckBox *>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        add(box, box->text(),
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width());
    }
    for (const QLabel *label : form.findChildren<QLabel *>())
        add(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    for (const QGroupBox *frame : form.findChildren<QGroupBox *>())
        add(frame, frame->title(), frame->width() - 16);
    for (const QLineEdit *edit : form.findChildren<QLineEdit *>()) {
        // A line edit keeps two pixels free on either side of its text.
        const QMargins margins = edit->textMargins();
        add(edit, edit->text(),
            edit->contentsRect().width() - margins.left() - margins.right() - 4);
    }
    return fits;
}

// What the window shows later on the same controls: the ratings under Load, the name buttons'
// stand-in for a login name that cannot be read, and the start buttons' lettering.
QList<Fit> laterCaptionsOf(const Form1Controls &c)
{
    QList<Fit> fits;
    const int ratingRoom = c.effectivityLabel->contentsRect().width();
    for (const qsizetype pairs : { 1, 100 }) // rated high, then low
        fits.append({ u"Label1"_s, rateEffectivity(pairs).text, c.effectivityLabel->fontMetrics(),
                      ratingRoom });
    // English's own stand-in is wider than the button; a translation may be no wider.
    for (const QToolButton *button : { c.writeJokersButton, c.choiceJokersButton }) {
        const int room
            = qMax(toolButtonRoom(button), button->fontMetrics().horizontalAdvance(u"Unknown"_s));
        fits.append({ button->objectName(), unknownLoginName(), button->fontMetrics(), room });
    }
    fits.append({ u"START picture"_s, startLettering(), QFontMetrics(designedStartLetteringFont()),
                  c.writeStartButton->width() });
    return fits;
}

bool isDesignedFont(const QWidget *control)
{
    const QString family = QFontInfo(control->font()).family();
    return family == u"Times New Roman" || family == u"Liberation Serif";
}

} // namespace

// Each language, English too, fits the window as designed: no caption is cut.
class TestCaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    void captionsFit_data();
    void captionsFit();
    void studyPlanFits_data() { captionsFit_data(); }
    void studyPlanFits();
};

void TestCaptionsFit::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : sourceLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptionsFit::captionsFit()
{
    QFETCH(QString, language);
    Translations translations(language);
    translations.install(*QCoreApplication::instance());

    QWidget form;
    const Form1Controls controls = buildForm1Controls(&form);
    // The window's speech controls, on the same form, once it is painted.
    FakeUiServices ui;
    ListMenu menu(controls.listPopup, controls.addPairAction, ui, &form);
    SpeechPlaces places;
    places.writePanel = controls.writeQuestionPanel;
    places.writeNeighbour = controls.writeJokersButton;
    places.choicePanel = controls.choiceQuestionPanel;
    places.choiceNeighbour = controls.choiceJokersButton;
    places.optionsColumn = controls.optionsColumn;
    places.tabOrderBefore = controls.listView;
    places.statusBar = controls.statusBar;
    places.listMenu = &menu;
    const WindowSpeech speech(places, &form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.findChild<QCheckBox *>());
    QVERIFY2(isDesignedFont(controls.checkButton),
             "The designed font, Times New Roman or Liberation Serif, is not installed.");

    QStringList cut;
    for (const Fit &fit : captionsOf(form) + laterCaptionsOf(controls)) {
        if (fit.need() > fit.room)
            cut.append(u"%1 \"%2\" needs %3 px, has %4"_s.arg(fit.control, fit.text)
                           .arg(fit.need())
                           .arg(fit.room));
    }
    // A caption broken into lines must also fit the height of its check box.
    for (const QCheckBox *box : form.findChildren<QCheckBox *>()) {
        const int need = int(box->text().count(u'\n') + 1) * box->fontMetrics().lineSpacing();
        if (need > box->height())
            cut.append(u"%1 \"%2\" needs %3 px high, has %4"_s.arg(box->objectName(), box->text())
                           .arg(need)
                           .arg(box->height()));
    }
    // The tabs size to their captions and must sit side by side in the designed width.
    const QTabWidget *pages = controls.pageTabs;
    if (pages->tabBar()->sizeHint().width() > pages->width())
        cut.append(u"the four tabs need %1 px, have %2"_s.arg(pages->tabBar()->sizeHint().width())
                       .arg(pages->width()));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
}

// The study plan's dialog, with lessons, at its size within the designed window's.
void TestCaptionsFit::studyPlanFits()
{
    QFETCH(QString, language);
    Translations translations(language);
    translations.install(*QCoreApplication::instance());
    QWidget form;
    buildForm1Controls(&form);
    Lessons lessons;
    lessons.addLesson(u"Unit 1"_s, -1, true);
    lessons.addLesson(u"Food and drinks"_s, 0, false);
    lessons.setPairLessons({ 0, 1, 1 });
    StudyPlanDialog dialog(lessons, lessons.figures(Progress()), StudyPlan());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize need = dialog.sizeHint();
    QVERIFY2(need.width() <= form.width() && need.height() <= form.height(),
             qPrintable(u"the dialog needs %1 × %2 px, the window is %3 × %4"_s.arg(need.width())
                            .arg(need.height())
                            .arg(form.width())
                            .arg(form.height())));
    // Every label and choice shows whole at that size.
    dialog.resize(need);
    QStringList cut;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->sizeHint().width() > label->width())
            cut.append(label->text());
    }
    for (const QComboBox *box : dialog.findChildren<QComboBox *>()) {
        for (int item = 0; item < box->count(); ++item) {
            if (box->fontMetrics().horizontalAdvance(box->itemText(item)) > box->width())
                cut.append(box->itemText(item));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
}

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
