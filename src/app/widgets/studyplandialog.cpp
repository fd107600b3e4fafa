// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/studyplandialog.h"

#include "app/widgets/levelbars.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lets the learner pick the lessons to practise, the direction asked and two limits, and hands the
// choices back through plan() and inPractice() without changing the lessons itself. The
// constructor fills the tree through buildLessons(), which also records each lesson's stored value
// and what its box shows at first. The two can differ, since a parent's box follows its children,
// and inPractice() compares against both. Each change in the tree runs updateOk(), which decides
// whether the dialog can be accepted. A delegate paints the level counts that the items carry in
// their data.
constexpr int nameColumn = 0;
constexpr int wordsColumn = 1;
constexpr int levelsColumn = 2;
constexpr int levelsRole = Qt::UserRole + 1; // a QList<qsizetype> of the level counts

// A lesson's levels as one bar split by their counts, in the progress view's colours.
class LevelStripe : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The base class goes first, so that the selection and background lie beneath the stripe.
        QStyledItemDelegate::paint(painter, option, index);
        const QList<qsizetype> levels = index.data(levelsRole).value<QList<qsizetype>>();
        qsizetype total = 0;
        for (const qsizetype count : levels)
            total += count;
        // Covers a lesson without words as well as a cell without data, whose list is empty, and
        // avoids dividing by zero.
        if (total == 0)
            return;
        // The stripe takes the middle half of the row: 20 pixels of height leave 5 free above and
        // below.
        const QRect area
            = option.rect.adjusted(2, option.rect.height() / 4, -2, -option.rect.height() / 4);
        qsizetype before = 0;
        for (int level = 0; level < levels.size(); ++level) {
            // Edges come from running totals, so one part ends where the next begins and rounding
            // leaves no gap. Three equal counts across 100 pixels have their edges at 0, 33, 66
            // and 100; three widths rounded singly would fall a pixel short.
            const int left = area.left() + int(area.width() * before / total);
            before += levels.at(level);
            const int right = area.left() + int(area.width() * before / total);
            painter->fillRect(QRect(left, area.top(), right - left, area.height()),
                              LevelBars::levelColour(level));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(80, 0));
    }
};

// The levels as a screen reader reads them.
QString levelsText(const Lessons::Figures &figures)
{
    const qsizetype notPractised = figures.levels.at(Grade::NotPractised);
    const qsizetype starting = figures.levels.at(Grade::Starting);
    return StudyPlanDialog::tr("%1 new, %2 starting, %3 with a grade")
        .arg(notPractised)
        .arg(starting)
        .arg(figures.pairs - notPractised - starting);
}

} // namespace

StudyPlanDialog::StudyPlanDialog(const Lessons &lessons, const QList<Lessons::Figures> &figures,
                                 const StudyPlan &plan, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("studyPlanDialog"));
    setWindowTitle(tr("Study plan"));
    auto *layout = new QVBoxLayout(this);

    auto *lessonsLabel = new QLabel(tr("&Lessons in practice:"));
    layout->addWidget(lessonsLabel);
    m_lessonTree = new QTreeWidget;
    m_lessonTree->setObjectName(QStringLiteral("lessonTree"));
    m_lessonTree->setHeaderLabels({ tr("Lesson"), tr("Words"), tr("Levels") });
    m_lessonTree->setItemDelegateForColumn(levelsColumn, new LevelStripe(m_lessonTree));
    m_lessonTree->setUniformRowHeights(true);
    lessonsLabel->setBuddy(m_lessonTree);
    layout->addWidget(m_lessonTree, 1);
    buildLessons(lessons, figures);

    auto *form = new QFormLayout;
    m_directionBox = new QComboBox;
    m_directionBox->setObjectName(QStringLiteral("directionBox"));
    m_directionBox->addItems(
        { tr("Questions → answers"), tr("Answers → questions"), tr("Both ways, mixed") });
    // The index is the enum's value, so the entries above must stay in the order of
    // StudyPlan::Direction; plan() casts it back the same way.
    m_directionBox->setCurrentIndex(int(plan.direction));
    form->addRow(tr("&Ask:"), m_directionBox);
    const auto limitBox = [](const char *name, int value) {
        auto *box = new QSpinBox;
        box->setObjectName(QLatin1String(name));
        // The range has to precede the value, as a spin box otherwise stops at its default maximum
        // of 99.
        box->setRange(0, largestLimit);
        // Shown in place of the number at the minimum, which is 0 here.
        box->setSpecialValueText(tr("No limit"));
        box->setValue(value);
        return box;
    };
    m_sessionSizeBox = limitBox("sessionSizeBox", plan.sessionSize);
    m_sessionSizeBox->setSuffix(tr(" words"));
    m_sessionSizeBox->setToolTip(tr("A test asks at most this many words: those due first, then "
                                    "new ones, then the rest"));
    form->addRow(tr("A test asks &at most:"), m_sessionSizeBox);
    m_newWordsBox = limitBox("newWordsBox", plan.newWords);
    m_newWordsBox->setSuffix(tr(" words"));
    m_newWordsBox->setToolTip(tr("Of them at most this many never practised"));
    form->addRow(tr("Of them &new, at most:"), m_newWordsBox);
    layout->addLayout(form);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    // Connected after the tree is filled and the buttons exist, because updateOk() uses m_buttons;
    // the call below then sets the first state.
    connect(m_lessonTree, &QTreeWidget::itemChanged, this, &StudyPlanDialog::updateOk);
    updateOk();
}

StudyPlanDialog::~StudyPlanDialog() = default;

void StudyPlanDialog::buildLessons(const Lessons &lessons, const QList<Lessons::Figures> &figures)
{
    // Returning here leaves m_items, m_read and m_shownAtStart empty, which inPractice() and
    // updateOk() rely on.
    if (lessons.isEmpty()) {
        m_lessonTree->setEnabled(false);
        m_lessonTree->setToolTip(tr("This dictionary has no lessons: only KVTML files, as "
                                    "KWordQuiz and Parley write them, keep words in lessons."));
        return;
    }
    m_items.reserve(lessons.count());
    QList<QTreeWidgetItem *> topLevel;
    for (qint32 number = 0; number < lessons.count(); ++number) {
        const Lessons::Lesson &lesson = lessons.lesson(number);
        auto *item = new QTreeWidgetItem;
        item->setText(nameColumn, lesson.name.isEmpty() ? tr("(unnamed)") : lesson.name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(nameColumn, lesson.inPractice ? Qt::Checked : Qt::Unchecked);
        // A lesson beyond the end of the figures gets default ones instead of an out-of-range
        // access.
        const Lessons::Figures shown = figures.value(number);
        item->setText(wordsColumn, QString::number(shown.pairs));
        item->setTextAlignment(wordsColumn, Qt::AlignRight | Qt::AlignVCenter);
        // Stored as exactly the list type that LevelStripe::paint() asks the variant for; another
        // type would come back as an empty list.
        item->setData(
            levelsColumn, levelsRole,
            QVariant::fromValue(QList<qsizetype>(shown.levels.cbegin(), shown.levels.cend())));
        item->setData(levelsColumn, Qt::AccessibleTextRole, levelsText(shown));
        // A parent must have a lower number than its child, since its item has to exist already. A
        // lesson with any other parent number goes to the top level.
        if (lesson.parent >= 0 && lesson.parent < number)
            m_items.at(lesson.parent)->addChild(item);
        else
            topLevel.append(item);
        m_items.append(item);
    }
    // A parent's box checks or unchecks its children and shows when only some are checked.
    for (QTreeWidgetItem *item : std::as_const(m_items)) {
        if (item->childCount() > 0)
            item->setFlags(item->flags() | Qt::ItemIsAutoTristate);
    }
    // The tree takes ownership of the items; m_items merely points to them by lesson number.
    m_lessonTree->addTopLevelItems(topLevel);
    m_lessonTree->expandAll();
    m_lessonTree->header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    m_lessonTree->header()->setSectionResizeMode(wordsColumn, QHeaderView::ResizeToContents);
    // Otherwise the last column would stretch and override the width given below.
    m_lessonTree->header()->setStretchLastSection(false);
    m_lessonTree->setColumnWidth(levelsColumn, 90);
    m_read = lessons.inPractice();
    // Must follow the tristate pass, so that it records what the learner really sees at first.
    m_shownAtStart = shownInPractice();
}

QList<bool> StudyPlanDialog::shownInPractice() const
{
    QList<bool> shown;
    shown.reserve(m_items.size());
    // A partly checked parent counts as in practice.
    for (const QTreeWidgetItem *item : m_items)
        shown.append(item->checkState(nameColumn) != Qt::Unchecked);
    return shown;
}

QList<bool> StudyPlanDialog::inPractice() const
{
    QList<bool> values = m_read;
    const QList<bool> shown = shownInPractice();
    for (qsizetype number = 0; number < values.size(); ++number) {
        // A parent stored as false with its one child checked is shown checked from the start:
        // left alone, it stays false. Unchecking the child turns the parent's box off too, and as
        // that differs from the start, the shown value is taken.
        if (shown.at(number) != m_shownAtStart.at(number))
            values[number] = shown.at(number);
    }
    return values;
}

StudyPlan StudyPlanDialog::plan() const
{
    StudyPlan plan;
    plan.direction = StudyPlan::Direction(m_directionBox->currentIndex());
    plan.sessionSize = m_sessionSizeBox->value();
    plan.newWords = m_newWordsBox->value();
    return plan;
}

void StudyPlanDialog::updateOk()
{
    // With lessons, at least one must stay in practice.
    bool anyChecked = m_items.isEmpty();
    for (const QTreeWidgetItem *item : std::as_const(m_items))
        anyChecked = anyChecked || item->checkState(nameColumn) != Qt::Unchecked;
    // A dictionary without lessons has nothing to check, so OK stays enabled there.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(anyChecked);
}
