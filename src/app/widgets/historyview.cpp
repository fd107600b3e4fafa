// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/historyview.h"

#include "app/widgets/historychart.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the dialog from the history's counts and runs the fit. The fit works in a thread of its
// own, which reads m_reviews, writes m_result and shares two atomics with the window: m_done for
// progress and m_cancelled for the request to stop. A timer in the window's thread carries the
// progress to the bar. Once the thread has ended, fitFinished clears it away, shows the outcome
// and emits parametersChosen only for parameters that beat the defaults.
const QColor rightColour(0x2e, 0x8b, 0x57);
const QColor wrongColour(0xc0, 0x39, 0x2b);
const QColor plainColour(0x46, 0x82, 0xb4);

template<std::size_t N> QList<HistoryChart::Column> columnsOf(const std::array<int, N> &lower)
{
    QList<HistoryChart::Column> columns;
    for (const int value : lower)
        columns.append({ double(value), 0 });
    return columns;
}

// The tallest stack, used as a chart's top; it is 0 without columns or with zeros alone, which
// HistoryChart turns into 1.
double highest(const QList<HistoryChart::Column> &columns)
{
    double top = 0;
    for (const HistoryChart::Column &column : columns)
        top = qMax(top, column.lower + column.upper);
    return top;
}

// The fixed format keeps Qt from reading markup out of a text, such as a refusal that comes from
// the fit.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The history is read only here and not kept, so an open dialog does not follow later answers; the
// reviews are kept for the fit.
HistoryView::HistoryView(const History &history, QList<Review> reviews, QWidget *parent)
    : QDialog(parent)
    , m_reviews(std::move(reviews))
{
    setObjectName(QStringLiteral("historyView"));
    setWindowTitle(tr("History"));
    auto *layout = new QVBoxLayout(this);
    // The text is stored as the chart's accessible description, from which figureTexts reads it
    // back, and the order of the calls is the order of its list.
    const auto addFigure = [&](const QString &title, HistoryChart *chart, const QString &text) {
        auto *heading = plainLabel(title, this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
        chart->setAccessibleName(title);
        chart->setAccessibleDescription(text);
        layout->addWidget(chart);
        m_figures.append(chart);
    };

    QList<HistoryChart::Column> answers;
    for (int i = 0; i < History::pastDays; ++i)
        answers.append({ double(history.right[i]), double(history.wrong[i]) });
    addFigure(tr("Answers per day, last 90 days (right below, wrong above)"),
              new HistoryChart(answers, highest(answers), rightColour, wrongColour, this),
              history.pastText());

    QList<HistoryChart::Column> shares;
    for (int i = 0; i < History::weeks; ++i) {
        // A week without answers becomes 0 instead of a division by zero; 18 right of 20 become
        // 0.9.
        shares.append({ history.weekAnswers[i] > 0
                            ? double(history.weekRight[i]) / history.weekAnswers[i]
                            : 0.0,
                        0 });
    }
    // The values are shares, so the top is 1 and not the highest week: a retention of 0.9 draws
    // its line at nine tenths of the height in any history.
    auto *retained = new HistoryChart(shares, 1, rightColour, rightColour, this);
    retained->setLine(history.retention);
    addFigure(tr("Share right per week, against the desired retention (dashed)"), retained,
              history.retentionText());

    const QList<HistoryChart::Column> coming = columnsOf(history.comingDue);
    addFigure(tr("Words coming due per day, next 30 days"),
              new HistoryChart(coming, highest(coming), plainColour, plainColour, this),
              history.comingText());

    const QList<HistoryChart::Column> recall = columnsOf(history.recall);
    addFigure(tr("Words by their predicted recall now, 0 to 100 %"),
              new HistoryChart(recall, highest(recall), plainColour, plainColour, this),
              history.recallText());

    auto *retentionRow = new QHBoxLayout;
    auto *retentionLabel = plainLabel(tr("Desired retention:"), this);
    m_retention = new QDoubleSpinBox(this);
    m_retention->setObjectName(QStringLiteral("retentionBox"));
    m_retention->setRange(Schedule::minRetention, Schedule::maxRetention);
    m_retention->setSingleStep(0.01);
    m_retention->setDecimals(2);
    m_retention->setValue(history.retention);
    retentionLabel->setBuddy(m_retention);
    retentionRow->addWidget(retentionLabel);
    retentionRow->addWidget(m_retention);
    retentionRow->addStretch();
    layout->addLayout(retentionRow);
    // Connected after setValue, so that filling the box does not emit retentionChosen as if the
    // user had changed it.
    connect(m_retention, &QDoubleSpinBox::valueChanged, this, &HistoryView::retentionChosen);

    auto *fitRow = new QHBoxLayout;
    m_fit = new QPushButton(tr("Fit to my answers"), this);
    m_fit->setObjectName(QStringLiteral("fitButton"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("fitProgress"));
    // The same thousandths as m_done: a fit half done shows 500.
    m_progress->setRange(0, 1000);
    m_progress->hide();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("fitCancelButton"));
    m_cancel->hide();
    fitRow->addWidget(m_fit);
    fitRow->addWidget(m_progress, 1);
    fitRow->addWidget(m_cancel);
    layout->addLayout(fitRow);
    m_fitText = plainLabel(QString(), this);
    m_fitText->setObjectName(QStringLiteral("fitResult"));
    layout->addWidget(m_fitText);
    connect(m_fit, &QPushButton::clicked, this, &HistoryView::startFit);
    // This only raises a flag, which the fit learns of when it next reports progress; until the
    // thread ends, the bar and this button stay.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The thread uses m_reviews, m_result and the atomics, so it must have ended before they are
// destroyed.
HistoryView::~HistoryView()
{
    waitForFit();
}

QStringList HistoryView::figureTexts() const
{
    QStringList texts;
    for (const QWidget *figure : m_figures)
        texts.append(figure->accessibleDescription());
    return texts;
}

QString HistoryView::fitText() const
{
    return m_fitText->text();
}

// Calls fitFinished directly, because the thread's finished signal arrives through the event loop,
// which does not run during the wait.
void HistoryView::waitForFit()
{
    if (!m_thread)
        return;
    m_thread->wait();
    fitFinished();
}

void HistoryView::startFit()
{
    if (m_thread)
        return;
    // Both are reset before the thread starts; a flag left from a cancelled run would stop the new
    // one at its first report.
    m_cancelled = false;
    m_done = 0;
    m_fit->setEnabled(false);
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_fitText->setText(tr("Fitting…"));
    // m_result needs no lock: it is written here and read only after the thread has ended.
    m_thread = QThread::create([this] {
        m_result = FsrsFit::fit(m_reviews, [this](double done) {
            // This runs in the worker thread, so it touches the atomics and no widget; 0.25 is
            // stored as 250.
            m_done = int(done * 1000);
            return !m_cancelled;
        });
    });
    // The thread object belongs to the window's thread, and so does its child timer, which ticks
    // there and is deleted along with it in fitFinished.
    auto *poll = new QTimer(m_thread);
    poll->setInterval(100);
    connect(poll, &QTimer::timeout, this, [this] { m_progress->setValue(m_done); });
    connect(m_thread, &QThread::finished, this, &HistoryView::fitFinished);
    poll->start();
    m_thread->start(QThread::LowPriority);
}

void HistoryView::fitFinished()
{
    // After waitForFit a finished signal may still be queued. It then finds no thread, or a newer
    // one still running, and must do nothing.
    if (!m_thread || m_thread->isRunning())
        return;
    delete m_thread;
    m_thread = nullptr;
    m_progress->hide();
    m_cancel->hide();
    m_fit->setEnabled(true);
    // A refusal is looked at first, then a cancellation, so the losses are shown only for a fit
    // that ran to its end.
    if (!m_result.refusal.isEmpty()) {
        m_fitText->setText(m_result.refusal);
    } else if (m_result.cancelled) {
        m_fitText->setText(tr("Fitting was cancelled; the parameters stay as they were."));
    } else {
        const QString figures = tr("Log loss on your last 20 % of answers: %1 fitted, %2 with "
                                   "the defaults (lower is better).")
                                    .arg(m_result.fittedLoss, 0, 'f', 4)
                                    .arg(m_result.defaultLoss, 0, 'f', 4);
        m_fitText->setText(figures + u' '
                           + (m_result.beatsDefaults()
                                  ? tr("The fitted parameters are kept.")
                                  : tr("The defaults predict better, and stay.")));
        // Emitted last, when the text and buttons already show the outcome, so that a receiver
        // finds the dialog ready for another fit.
        if (m_result.beatsDefaults())
            emit parametersChosen(m_result.parameters);
    }
}
