// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/windowspeech.h"

#include "app/platform/settingsstore.h"
#include "app/speech/speaker.h"
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/languagebox.h"
#include "app/window/form1controls.h"
#include "app/window/listmenu.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QUrl>

namespace {

// build() makes the shortcuts from these two keys and render() prints them in the tooltips, so a
// key changed here changes in both.
const QKeySequence questionKey(Qt::Key_F9);
const QKeySequence answerKey(Qt::SHIFT | Qt::Key_F9);

// A loudspeaker with two sound waves, drawn so that no icon theme is needed.
QIcon speakerIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygonF body { { 1, 6 }, { 4, 6 }, { 8, 2 }, { 8, 14 }, { 4, 10 }, { 1, 10 } };
    painter.drawPolygon(body);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, from three o'clock and counter-clockwise. Starting
    // at -50 degrees and spanning 100, the arc ends at +50, so both waves bulge to the right, away
    // from the loudspeaker.
    painter.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(6, 2, 9, 12), -50 * 16, 100 * 16);
    return QIcon(pixmap);
}

// Sets caption on box, broken into lines where it is wider than the box: a check box does
// not wrap its text. Screen readers hear it on one line.
void setWrappedCaption(QCheckBox *box, const QString &caption)
{
    // The option takes its rectangle from the box, so the box needs its final geometry before its
    // caption is set.
    QStyleOptionButton option;
    option.initFrom(box);
    const int room
        = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    const QFontMetrics metrics = box->fontMetrics();
    QStringList lines;
    // Words fill a line for as long as they fit. Where "Speak each new" fits and "Speak each new
    // question" does not, the caption gets two lines. A word wider than the room still gets a line
    // of its own, since nothing is broken inside a word.
    for (const QString &word : caption.split(u' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= room)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    box->setText(lines.join(u'\n'));
    box->setAccessibleName(caption);
}

} // namespace

WindowSpeech::WindowSpeech(const SpeechPlaces &places, QWidget *window)
    : QObject(window)
    , m_places(places)
    , m_window(window)
{
    // Nothing is built here. The filter waits for the window's first paint event, and the methods
    // called before then have to manage without controls.
    window->installEventFilter(this);
}

bool WindowSpeech::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the event before the window does, so building right here would delay the
    // very paint it waits for. The queued call runs from the event loop afterwards. The flag and
    // the removed filter keep it to a single build.
    if (watched == m_window && event->type() == QEvent::Paint && !m_buildRequested) {
        m_buildRequested = true;
        m_window->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &WindowSpeech::build, Qt::QueuedConnection);
    }
    // The event is passed on, so that the window still paints itself.
    return QObject::eventFilter(watched, event);
}

// Makes the controls, connects them, then places, fills and shows them. Languages set before this
// were only stored, and the render() near the end is what first brings them onto the controls.
void WindowSpeech::build()
{
    QWidget *column = m_places.optionsColumn;
    // A speaker that is not null tells render(), speakQuestion(), speakAnswer() and
    // voiceLanguages() that the controls are there. It is made first, so no control exists without
    // it.
    m_speaker = new Speaker(this);
    m_writeButton = speakerButton("speakQuestionButton2", m_places.writePanel);
    m_choiceButton = speakerButton("speakQuestionButton6", m_places.choicePanel);
    m_speakAction = m_places.listMenu->addSpeakAction();
    m_eachQuestion = new QCheckBox(column);
    m_questionLabel = new QLabel(tr("Questions:"), column);
    m_questionLanguage = new LanguageBox(column);
    m_answerLabel = new QLabel(tr("Answers:"), column);
    m_answerLanguage = new LanguageBox(column);

    // After the described controls, so that Tab reaches those as before.
    QWidget::setTabOrder(m_places.tabOrderBefore, m_eachQuestion);
    QWidget::setTabOrder(m_eachQuestion, m_questionLanguage);
    QWidget::setTabOrder(m_questionLanguage, m_answerLanguage);
    m_eachQuestion->setObjectName(QStringLiteral("speakEachQuestion"));
    // Two lines high: the column is narrow.
    m_eachQuestion->setGeometry(optionsColumnRow(128, 40));
    // Comes after setGeometry(), because the wrapping measures the width the box has now.
    setWrappedCaption(m_eachQuestion, tr("Speak each new question"));
    if (m_places.settings) {
        m_eachQuestion->setChecked(
            m_places.settings->flag(QStringLiteral("speech/eachQuestion"), false));
    }
    // A click is the user's change; the start's setting above is not.
    connect(m_eachQuestion, &QCheckBox::clicked, this,
            [this](bool checked) { remember(QStringLiteral("speech/eachQuestion"), checked); });
    m_questionLabel->setTextFormat(Qt::PlainText);
    m_answerLabel->setTextFormat(Qt::PlainText);
    m_questionLabel->setObjectName(QStringLiteral("questionLanguageLabel"));
    m_questionLabel->setGeometry(optionsColumnRow(171, 17));
    m_questionLanguage->setObjectName(QStringLiteral("questionLanguage"));
    m_questionLanguage->setGeometry(optionsColumnRow(189, 23));
    m_questionLanguage->setAccessibleName(tr("Language of the questions"));
    m_questionLabel->setBuddy(m_questionLanguage);
    m_answerLabel->setObjectName(QStringLiteral("answerLanguageLabel"));
    m_answerLabel->setGeometry(optionsColumnRow(217, 17));
    m_answerLanguage->setObjectName(QStringLiteral("answerLanguage"));
    m_answerLanguage->setGeometry(optionsColumnRow(235, 23));
    m_answerLanguage->setAccessibleName(tr("Language of the answers"));
    m_answerLabel->setBuddy(m_answerLanguage);

    // Opening a box asks for the engine; the box fills when its voices are known.
    connect(m_questionLanguage, &LanguageBox::opening, m_speaker, &Speaker::start);
    connect(m_answerLanguage, &LanguageBox::opening, m_speaker, &Speaker::start);
    // The member pointer says which side changes, so one chooseLanguage() serves both boxes.
    connect(
        m_questionLanguage, &LanguageBox::languageChosen, this,
        [this](QLocale::Language language) { chooseLanguage(&SideLanguages::question, language); });
    connect(
        m_answerLanguage, &LanguageBox::languageChosen, this,
        [this](QLocale::Language language) { chooseLanguage(&SideLanguages::answer, language); });
    // The row is read when the action is triggered, not now: it is the one prepareMenu() stored
    // last.
    connect(m_speakAction, &QAction::triggered, this, [this] { emit listRowRequested(m_menuRow); });
    auto *questionShortcut = new QShortcut(questionKey, m_window);
    connect(questionShortcut, &QShortcut::activated, this, &WindowSpeech::questionRequested);
    auto *answerShortcut = new QShortcut(answerKey, m_window);
    connect(answerShortcut, &QShortcut::activated, this, &WindowSpeech::answerRequested);
    connect(m_speaker, &Speaker::started, this, &WindowSpeech::render);
    connect(m_speaker, &Speaker::failed, this, [this](const QString &message) {
        // The earlier text is saved only when the bar shows something other than the last note. If
        // the bar says A and the engine fails with X and then with Y, A stays the saved text, and
        // chooseLanguage() can bring it back.
        if (m_places.statusBar->currentMessage() != m_note)
            m_statusBefore = m_places.statusBar->currentMessage();
        m_note = message;
        m_places.statusBar->showMessage(message);
    });
    place();
    // Whether any engine is installed: a look-up of the plugins' names, well under a
    // millisecond, so that the controls say at once when nothing can be spoken.
    m_speaker->engineInstalled();
    render();
    // Children built after their window was shown stay hidden until shown themselves.
    for (QWidget *widget :
         { static_cast<QWidget *>(m_writeButton), static_cast<QWidget *>(m_choiceButton),
           static_cast<QWidget *>(m_eachQuestion), static_cast<QWidget *>(m_questionLabel),
           static_cast<QWidget *>(m_questionLanguage), static_cast<QWidget *>(m_answerLabel),
           static_cast<QWidget *>(m_answerLanguage) })
        widget->show();
}

QToolButton *WindowSpeech::speakerButton(const char *name, QWidget *panel)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    // A click on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setIcon(speakerIcon());
    // The x of 0 is only a start: place() moves the button beside its neighbour.
    button->setGeometry(0, 4, speakerButtonWidth, 25);
    button->setAccessibleName(tr("Speak the question"));
    connect(button, &QToolButton::clicked, this, &WindowSpeech::questionRequested);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the button's own coordinates, while peekRequested promises a global
    // one. The panel goes along to tell the receiver which of the two pages was clicked.
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, button, panel](const QPoint &pos) {
                emit peekRequested(panel, button->mapToGlobal(pos));
            });
    return button;
}

// Puts each button's right edge panelButtonGap to the left of its neighbour. A call before build()
// does nothing and loses nothing, as build() calls this itself. Once the neighbours have moved, it
// has to be called again.
void WindowSpeech::place()
{
    if (!m_writeButton)
        return;
    m_writeButton->move(m_places.writeNeighbour->x() - panelButtonGap - speakerButtonWidth, 4);
    m_choiceButton->move(m_places.choiceNeighbour->x() - panelButtonGap - speakerButtonWidth, 4);
}

void WindowSpeech::setDictionary(const SourceFormat &format, const QString &path,
                                 const DictionaryList &list)
{
    // The guess comes first and stands for each side that has no remembered language. A file may
    // so get its question language from the settings and its answer language from the guess.
    m_languages = guessSideLanguages(format, path, list);
    m_path = path;
    // A file just read has its sides in its own order, which is what chooseLanguage() counts from.
    m_swapped = false;
    if (m_places.settings && !m_path.isEmpty()) {
        const QString key = languagesKey();
        const auto remembered = [this, &key](const QString &side, QLocale::Language guessed) {
            const QString code = m_places.settings->value(key + side).toString();
            return code.isEmpty() ? guessed : QLocale::codeToLanguage(code);
        };
        m_languages = { remembered(QStringLiteral("question"), m_languages.question),
                        remembered(QStringLiteral("answer"), m_languages.answer) };
    }
    render();
}

// Only the languages in use trade places; what is remembered for the file is not touched. The flag
// flips each time, so a second swap is back at the file's own order.
void WindowSpeech::swapLanguages()
{
    m_languages = m_languages.swapped();
    m_swapped = !m_swapped;
    render();
}

// Percent-encoding leaves the path without slashes: /home/a.kvtml becomes
// spokenLanguages/%2Fhome%2Fa.kvtml/, to which the callers add "question" or "answer".
// setDictionary() and chooseLanguage() must both build their keys here, or a choice would not be
// found again.
QString WindowSpeech::languagesKey() const
{
    // A path holds slashes, which QSettings takes for groups.
    return QStringLiteral("spokenLanguages/") + QString::fromLatin1(QUrl::toPercentEncoding(m_path))
        + u'/';
}

void WindowSpeech::chooseLanguage(QLocale::Language SideLanguages::*side,
                                  QLocale::Language language)
{
    m_languages.*side = language;
    // The note that the language is not known is answered now: the status bar says again what
    // it said before.
    if (!m_note.isEmpty() && m_note == m_speaker->unavailableReason(QLocale::AnyLanguage)
        && m_places.statusBar->currentMessage() == m_note) {
        // Reached only while the bar still shows that very note; a message that has replaced it
        // since is left alone.
        m_places.statusBar->showMessage(m_statusBefore);
        m_note.clear();
    }
    if (!m_path.isEmpty()) {
        // Kept the way the file reads, whichever way Inverse has turned it.
        const SideLanguages file = m_swapped ? m_languages.swapped() : m_languages;
        // Take a file with English questions and German answers, turned by Inverse. Choosing
        // French for the questions makes the pair French and English; swapped back it is English
        // and French, so French is stored as the file's answer language.
        const QString key = languagesKey();
        // Both sides are written, not just the chosen one, so a guess for the other side is
        // remembered too. A side that is still unknown is skipped, which leaves any earlier stored
        // choice standing.
        if (file.question != QLocale::AnyLanguage)
            remember(key + QStringLiteral("question"), QLocale::languageToCode(file.question));
        if (file.answer != QLocale::AnyLanguage)
            remember(key + QStringLiteral("answer"), QLocale::languageToCode(file.answer));
    }
    render();
}

void WindowSpeech::remember(const QString &key, const QVariant &value)
{
    if (!m_places.settings)
        return;
    // The store reports a failure through problem(), which is therefore asked after the write. The
    // choice still holds for this run.
    m_places.settings->setValue(key, value);
    if (!m_places.settings->problem().isEmpty())
        m_places.statusBar->showMessage(m_places.settings->problem());
}

void WindowSpeech::speakQuestion(const QString &question, bool otherSide)
{
    if (!m_speaker)
        return;
    // When the text is of the other side, its language is that side's too, so the two languages
    // change roles here and in speakAnswer().
    m_speaker->say(question, otherSide ? m_languages.answer : m_languages.question);
    // Asking may have shown that there is no engine.
    render();
}

void WindowSpeech::speakAnswer(const QString &answer, bool otherSide)
{
    if (!m_speaker)
        return;
    m_speaker->say(answer, otherSide ? m_languages.question : m_languages.answer);
    render();
}

void WindowSpeech::questionAppeared(const QString &question, bool otherSide)
{
    // Checked beforehand, so that a question nobody asked to hear stays silent when its language
    // cannot be spoken. m_eachQuestion is null until build(), which makes the speaker before it,
    // so testing the box covers m_speaker as well.
    const QLocale::Language language = otherSide ? m_languages.answer : m_languages.question;
    if (m_eachQuestion && m_eachQuestion->isChecked()
        && m_speaker->unavailableReason(language).isEmpty())
        speakQuestion(question, otherSide);
}

void WindowSpeech::prepareMenu(qsizetype row)
{
    // Stored before anything can return, since the action's handler sends this row on in
    // listRowRequested.
    m_menuRow = row;
    if (!m_speakAction)
        return;
    if (row < 0) {
        m_speakAction->setEnabled(false);
        m_speakAction->setToolTip(QString());
        return;
    }
    // The list alternates questions and answers: row 6 is a question and row 7 the answer below
    // it.
    const QLocale::Language language = row % 2 == 0 ? m_languages.question : m_languages.answer;
    const QString reason = m_speaker->unavailableReason(language);
    m_speakAction->setEnabled(reason.isEmpty());
    m_speakAction->setToolTip(reason.isEmpty() ? tr("Speaks this line") : reason);
}

// An empty reason means available. One string so decides both the enabled state and the tooltip,
// and a disabled control always says why.
void WindowSpeech::setAvailability(QWidget *widget, const QString &reason, const QString &toolTip)
{
    widget->setEnabled(reason.isEmpty());
    widget->setToolTip(reason.isEmpty() ? toolTip : reason);
}

QList<QLocale::Language> WindowSpeech::voiceLanguages()
{
    // Before build() there is no engine to ask, so the list is empty and nothing is started.
    if (!m_speaker)
        return {};
    m_speaker->start();
    return m_speaker->languages();
}

// Sets every control anew from the languages and the speaker's state, so it can be called after
// any change to either. Before build() it does nothing.
void WindowSpeech::render()
{
    if (!m_speaker)
        return;
    // Both speaker buttons speak questions, so only the questions' language decides whether they
    // are enabled.
    const QString question = m_speaker->knownUnavailableReason(m_languages.question);
    const QString speakTip = tr("Speaks the question (%1); %2 speaks the answer just checked")
                                 .arg(questionKey.toString(QKeySequence::NativeText),
                                      answerKey.toString(QKeySequence::NativeText));
    setAvailability(m_writeButton, question, speakTip);
    setAvailability(m_choiceButton, question, speakTip);
    // Only an engine that is missing or broken speaks against these.
    const QString engine = m_speaker->engineProblem();
    // The boxes stay usable when a side's language has no voice, or the user could not choose
    // another one.
    setAvailability(m_eachQuestion, engine, tr("Speaks every question as it appears"));
    // The language's whole name, which the narrow box may not show, in its tooltip.
    setAvailability(m_questionLanguage, engine,
                    tr("The language the questions are spoken in") + u'\n'
                        + LanguageBox::languageName(m_languages.question));
    setAvailability(m_answerLanguage, engine,
                    tr("The language the answers are spoken in") + u'\n'
                        + LanguageBox::languageName(m_languages.answer));
    // After a choice this runs inside the box's own languageChosen signal, by way of
    // chooseLanguage().
    m_questionLanguage->setLanguages(m_speaker->languages(), m_languages.question);
    m_answerLanguage->setLanguages(m_speaker->languages(), m_languages.answer);
}
