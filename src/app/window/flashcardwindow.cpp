// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/flashcardwindow.h"

#include "app/widgets/designedlook.h"
#include "app/widgets/displaytext.h"
#include "app/window/form1controls.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <limits>

namespace {

// The same size as the main window was designed at, so that it may stand in its place.
const QSize designedSize(685, 353);

// The keys are those of the other tests where they do the same.
const QKeySequence startKey(Qt::CTRL | Qt::Key_B);
const QKeySequence dueKey(Qt::CTRL | Qt::Key_D);
const QKeySequence repeatKey(Qt::CTRL | Qt::Key_R);
const QKeySequence speakKey(Qt::Key_F9);
const QKeySequence speakAnswerKey(Qt::SHIFT | Qt::Key_F9);
// As Enter checks the write test's answer, it says the card was known.
const QKeySequence knowKey(Qt::Key_Return);
// Qt tells the main Return key from the keypad's Enter, so each needs a shortcut of its own.
const QKeySequence knowEnterKey(Qt::Key_Enter);
const QKeySequence dontKnowKey(Qt::Key_Backspace);

QString keyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

// The texts the other tests have already.
QString windowText(const char *text, int n = -1)
{
    // Looks the text up in the translation context TForm1 instead of this class's own. A count of
    // zero or more fills %n and picks the plural form; the default -1 leaves %n as it stands.
    return QCoreApplication::translate("TForm1", text, nullptr, n);
}

QColor frameBackground(FrameColour colour)
{
    // Without a default label a compiler can warn when FrameColour gains a value that is not
    // handled here. Plain leaves the switch and takes the light green below it.
    switch (colour) {
    case FrameColour::Right:
        return rightGreen;
    case FrameColour::Wrong:
        return wrongRed;
    case FrameColour::Plain:
        break;
    }
    return lightGreen;
}

// Hands back the same pointer in its own type, so a widget can be created, named and assigned in
// one expression.
template<typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

} // namespace

// build() has to come before render(), which writes to the widgets build() creates. The window is
// still hidden here, so this first render() leaves the focus alone.
FlashcardWindow::FlashcardWindow(QRandomGenerator generator, Clock clock, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_cards(generator, std::move(clock))
{
    setObjectName(QStringLiteral("flashcardWindow"));
    setWindowTitle(tr("Flashcards"));
    build();
    resize(designedSize);
    render();
}

// Runs once, from the constructor. It sets the texts and connections that stay; what depends on
// the state of the cards or on the words due is set later by render() and renderDue().
void FlashcardWindow::build()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_startButton = named(new QToolButton(this), "flashcardStartButton");
    m_startButton->setText(tr("Start"));
    m_startButton->setToolTip(tr("Starts the flashcards (%1)").arg(keyName(startKey)));
    m_startButton->setAccessibleDescription(m_startButton->toolTip());
    m_startButton->setFocusPolicy(Qt::StrongFocus);
    m_repeatButton = named(new QToolButton(this), "flashcardRepeatButton");
    m_repeatButton->setAccessibleName(tr("Repeat"));
    m_repeatButton->setFocusPolicy(Qt::StrongFocus);
    m_repeatButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_repeatButton->hide();
    m_dueButton = named(new QToolButton(this), "flashcardDueButton");
    m_dueButton->setAccessibleName(tr("Words due"));
    m_dueButton->setFocusPolicy(Qt::StrongFocus);
    m_dueButton->hide();
    top->addWidget(m_startButton);
    top->addWidget(m_repeatButton);
    top->addWidget(m_dueButton);
    top->addStretch();
    layout->addLayout(top);

    m_card = named(new QLabel(this), "flashcardCard");
    // Plain text, so that a word with characters such as < or & is shown as written and not read
    // as markup.
    m_card->setTextFormat(Qt::PlainText);
    m_card->setWordWrap(true);
    m_card->setAlignment(Qt::AlignCenter);
    m_card->setFont(designedFont(24, true));
    m_card->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_card->setFocusPolicy(Qt::StrongFocus);
    m_card->setMinimumHeight(80);
    // Ignored in width: a long word has to wrap in the width the card gets, and its size hint
    // cannot push the window wider.
    m_card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_card->setAccessibleName(tr("Card"));
    m_card->setAccessibleDescription(tr("Space or a click turns the card"));
    fillBackground(m_card, moneyGreen);
    // A QLabel has no clicked signal, so eventFilter() picks the mouse, Space and focus events out
    // of those sent to the card.
    m_card->installEventFilter(this);
    layout->addWidget(m_card, 3);

    auto *verdicts = new QHBoxLayout;
    m_turnButton = named(new QPushButton(tr("&Turn"), this), "turnCardButton");
    m_turnButton->setToolTip(tr("Shows the other side of the card (Space)"));
    m_knowButton = named(new QPushButton(tr("&I know"), this), "knowButton");
    m_knowButton->setToolTip(tr("I knew the answer (%1)").arg(keyName(knowKey)));
    m_dontKnowButton = named(new QPushButton(tr("I &don't know"), this), "dontKnowButton");
    m_dontKnowButton->setToolTip(tr("I did not know the answer (%1)").arg(keyName(dontKnowKey)));
    // Runs after the tips are set, since it copies them into the descriptions a screen reader
    // reads.
    for (QPushButton *button : { m_turnButton, m_knowButton, m_dontKnowButton }) {
        button->setAccessibleDescription(button->toolTip());
        verdicts->addWidget(button);
    }
    layout->addLayout(verdicts);

    m_statisticsFrame
        = named(new QGroupBox(QCoreApplication::translate("Form1Controls", "Statistics"), this),
                "flashcardFrame");
    m_statisticsFrame->setFont(designedFont(16));
    auto *frameLayout = new QVBoxLayout(m_statisticsFrame);
    frameLayout->setContentsMargins(6, 2, 6, 4);
    // Five line breaks make six empty lines.
    m_statisticsText
        = named(new QPlainTextEdit(QString(5, u'\n'), m_statisticsFrame), "flashcardStatistics");
    // Small enough that the six lines show whole at the designed size.
    m_statisticsText->setFont(designedFont(13));
    m_statisticsText->setTabChangesFocus(true);
    m_statisticsText->setAccessibleName(tr("Statistics of the flashcards"));
    frameLayout->addWidget(m_statisticsText);
    m_note = named(new QLabel(m_statisticsFrame), "flashcardNote");
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->hide();
    frameLayout->addWidget(m_note);
    layout->addWidget(m_statisticsFrame, 4);
    m_statistics = StatisticsMemo(m_statisticsText);

    // setTabOrder() puts its second widget right behind its first, so the pairs have to follow
    // each other in this sequence to make one chain from Start to the statistics.
    setTabOrder(m_startButton, m_repeatButton);
    setTabOrder(m_repeatButton, m_dueButton);
    setTabOrder(m_dueButton, m_card);
    setTabOrder(m_card, m_turnButton);
    setTabOrder(m_turnButton, m_knowButton);
    setTabOrder(m_knowButton, m_dontKnowButton);
    setTabOrder(m_dontKnowButton, m_statisticsText);

    // The three begin buttons differ only in the selection they ask for. They change nothing in
    // m_cards here; starting the test is left to the receiver of the signal.
    connect(m_startButton, &QToolButton::clicked, this,
            [this] { emit beginRequested(Selection::All); });
    connect(m_repeatButton, &QToolButton::clicked, this,
            [this] { emit beginRequested(Selection::Missed); });
    connect(m_dueButton, &QToolButton::clicked, this,
            [this] { emit beginRequested(Selection::Due); });
    connect(m_turnButton, &QPushButton::clicked, this, &FlashcardWindow::turn);
    connect(m_knowButton, &QPushButton::clicked, this, [this] { giveVerdict(true); });
    connect(m_dontKnowButton, &QPushButton::clicked, this, [this] { giveVerdict(false); });
    // Window keys, which click at once where a button's own key would first show it pressed
    // for a while; a hidden button's does nothing.
    const auto clickOnKey = [this](const QKeySequence &key, QToolButton *button) {
        connect(new QShortcut(key, this), &QShortcut::activated, button, [button] {
            if (button->isVisible())
                button->click();
        });
    };
    // click() goes through the connections made above, so key and mouse send the same request.
    clickOnKey(startKey, m_startButton);
    clickOnKey(repeatKey, m_repeatButton);
    clickOnKey(dueKey, m_dueButton);
    // A disabled verdict key leaves its key to the control with the focus.
    m_knowKey = new QShortcut(knowKey, this);
    m_knowEnterKey = new QShortcut(knowEnterKey, this);
    m_dontKnowKey = new QShortcut(dontKnowKey, this);
    // The keys click the buttons instead of calling giveVerdict(), so both ways share one path;
    // click() on a disabled button does nothing.
    connect(m_knowKey, &QShortcut::activated, m_knowButton, &QPushButton::click);
    connect(m_knowEnterKey, &QShortcut::activated, m_knowButton, &QPushButton::click);
    connect(m_dontKnowKey, &QShortcut::activated, m_dontKnowButton, &QPushButton::click);
    connect(new QShortcut(speakKey, this), &QShortcut::activated, this,
            &FlashcardWindow::speakShownSide);
    connect(new QShortcut(speakAnswerKey, this), &QShortcut::activated, this, [this] {
        if (!m_cards.turnedAnswer().isEmpty())
            emit speakRequested(m_cards.turnedAnswer(), true);
    });
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

bool FlashcardWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card) {
        // Returning true ends the event here, so the label does not handle the click, or the Space
        // below, a second time.
        if (event->type() == QEvent::MouseButtonRelease) {
            turn();
            return true;
        }
        // The type is tested first, as the cast to QKeyEvent is valid only for a key event.
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
            turn();
            return true;
        }
        // A label draws no focus frame: the card with focus gets a plain dark box.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool focused = event->type() == QEvent::FocusIn;
            m_card->setFrameStyle(focused ? QFrame::Box | QFrame::Plain
                                          : QFrame::Panel | QFrame::Raised);
            m_card->setLineWidth(focused ? 2 : 1);
        }
    }
    // Focus events come through here as well: the base class returns false, so the label still
    // gets them after its frame has changed.
    return QWidget::eventFilter(watched, event);
}

void FlashcardWindow::turn()
{
    // The card takes clicks and Space even while the Turn button is disabled, so the state has to
    // be asked here too.
    if (!m_cards.page().turnEnabled)
        return;
    m_cards.turn();
    render();
}

// Order matters: the cards take the verdict first, then the window shows the new state, and only
// then do the signals go out, so a receiver finds both up to date.
void FlashcardWindow::giveVerdict(bool known)
{
    if (!m_cards.page().verdictEnabled)
        return;
    if (known)
        m_cards.know();
    else
        m_cards.dontKnow();
    render();
    emit answered();
    // Asked after answered() has been emitted, so changes a directly called receiver made to the
    // cards count. Without a next question nothing is announced.
    if (const std::optional<QString> next = m_cards.question())
        emit questionAppeared(*next);
}

// Sends the card's own text, not the displayText() form shown on the label, and tells by
// page.turned which side it is. Without a question nothing is spoken.
void FlashcardWindow::speakShownSide()
{
    const FlashcardPage &page = m_cards.page();
    if (!m_cards.question())
        return;
    emit speakRequested(page.card, page.turned);
}

// Brings the widgets in line with the page of m_cards. Nothing calls it by itself: turn() and
// giveVerdict() do so after their change, and code that changes the state through cards() has to
// do the same.
void FlashcardWindow::render()
{
    const FlashcardPage &page = m_cards.page();
    const QString card = displayText(page.card);
    if (m_card->text() != card)
        m_card->setText(card);
    m_card->setAccessibleName(page.turned ? tr("Card, answer side") : tr("Card, question side"));
    m_turnButton->setEnabled(page.turnEnabled);
    m_knowButton->setEnabled(page.verdictEnabled);
    m_dontKnowButton->setEnabled(page.verdictEnabled);
    // The keys have to switch together with the buttons: one left enabled would go on catching
    // Enter or Backspace while no verdict can be given.
    m_knowKey->setEnabled(page.verdictEnabled);
    m_knowEnterKey->setEnabled(page.verdictEnabled);
    m_dontKnowKey->setEnabled(page.verdictEnabled);
    m_statistics.render(page.statistics);
    fillBackground(m_statisticsFrame, frameBackground(page.frame));
    // Without a summary the list is empty, which clears the note and hides it. The lines stand
    // below each other on screen but are joined by spaces for the screen reader.
    const QStringList lines = page.summary ? page.summary->lines() : QStringList();
    m_note->setText(lines.join(u'\n'));
    m_note->setAccessibleName(lines.join(u' '));
    m_note->setVisible(!lines.isEmpty());
    renderRepeatButton();
    // Space, Enter and Backspace act from the card, whatever was clicked.
    if (isVisible() && page.turnEnabled && !m_card->hasFocus())
        m_card->setFocus(Qt::OtherFocusReason);
}

// Takes its number from the cards, so render() can call it on each change. At zero the button is
// hidden and keeps its old text, which the next number above zero replaces.
void FlashcardWindow::renderRepeatButton()
{
    const qsizetype words = m_cards.page().wordsToRepeat;
    m_repeatButton->setVisible(words > 0);
    if (words == 0)
        return;
    giveRepeatIcon(m_repeatButton);
    m_repeatButton->setText(QString::number(words));
    // The plural count is an int, so a larger number is capped for the tip, while the caption
    // above shows it in full. The translation fills %n, arg() then fills %1 with the key.
    m_repeatButton->setToolTip(windowText("Words answered wrong: %n; ask them again (%1)",
                                          int(qMin<qsizetype>(words, INT_MAX)))
                                   .arg(keyName(repeatKey)));
    m_repeatButton->setAccessibleDescription(m_repeatButton->toolTip());
}

// The count comes from the caller, as nothing in this class works it out; render() leaves this
// button alone.
void FlashcardWindow::renderDue(qsizetype due)
{
    m_dueButton->setVisible(due > 0);
    if (due == 0)
        return;
    const int count = int(qMin<qsizetype>(due, std::numeric_limits<int>::max()));
    // With three words due and no translation the caption is "3 due" and the tip begins "Words
    // due: 3".
    m_dueButton->setText(windowText("%n due", count));
    m_dueButton->setToolTip(windowText("Words due: %n; ask them (%1)", count).arg(keyName(dueKey)));
    m_dueButton->setAccessibleDescription(m_dueButton->toolTip());
}
