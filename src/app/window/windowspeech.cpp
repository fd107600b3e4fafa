// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/windowspeech.h"

#include "app/speech/speaker.h"
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/languagebox.h"
#include "app/window/form1controls.h"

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
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int speakerWidth = 25;
constexpr int speakerGap = 2;
constexpr std::chrono::milliseconds engineCheckDelay { 500 };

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
    painter.drawArc(QRectF(6, 5, 5, 6), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(6, 2, 9, 12), -50 * 16, 100 * 16);
    return QIcon(pixmap);
}

// Sets caption on box, broken into lines where it is wider than the box: a check box does
// not wrap its text. Screen readers hear it on one line.
void setWrappedCaption(QCheckBox *box, const QString &caption)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const int room
        = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    const QFontMetrics metrics = box->fontMetrics();
    QStringList lines;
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

WindowSpeech::WindowSpeech(const Form1Controls &form, QWidget *window)
    : QObject(window)
    , m_form(form)
    , m_speaker(new Speaker(this))
    , m_writeButton(speakerButton("speakQuestionButton2", form.Panel2))
    , m_choiceButton(speakerButton("speakQuestionButton6", form.Panel6))
    , m_menuSeparator(form.PopupMenu1->addSeparator())
    , m_speakAction(form.PopupMenu1->addAction(tr("Speak")))
    , m_eachQuestion(new QCheckBox(form.Panel4))
    , m_questionLabel(new QLabel(tr("Questions:"), form.Panel4))
    , m_questionLanguage(new LanguageBox(form.Panel4))
    , m_answerLabel(new QLabel(tr("Answers:"), form.Panel4))
    , m_answerLanguage(new LanguageBox(form.Panel4))
{
    m_menuSeparator->setObjectName(QStringLiteral("speakSeparator"));
    m_speakAction->setObjectName(QStringLiteral("speakAction"));
    // After the described controls, so that Tab reaches those as before.
    QWidget::setTabOrder(form.ListBox1, m_eachQuestion);
    QWidget::setTabOrder(m_eachQuestion, m_questionLanguage);
    QWidget::setTabOrder(m_questionLanguage, m_answerLanguage);
    form.PopupMenu1->setToolTipsVisible(true);
    m_eachQuestion->setObjectName(QStringLiteral("speakEachQuestion"));
    // Two lines high: the column is narrow.
    m_eachQuestion->setGeometry(8, 128, 137, 40);
    setWrappedCaption(m_eachQuestion, tr("Speak each new question"));
    m_questionLabel->setTextFormat(Qt::PlainText);
    m_answerLabel->setTextFormat(Qt::PlainText);
    m_questionLabel->setObjectName(QStringLiteral("questionLanguageLabel"));
    m_questionLabel->setGeometry(8, 171, 137, 17);
    m_questionLanguage->setObjectName(QStringLiteral("questionLanguage"));
    m_questionLanguage->setGeometry(8, 189, 137, 23);
    m_questionLanguage->setAccessibleName(tr("Language of the questions"));
    m_questionLabel->setBuddy(m_questionLanguage);
    m_answerLabel->setObjectName(QStringLiteral("answerLanguageLabel"));
    m_answerLabel->setGeometry(8, 217, 137, 17);
    m_answerLanguage->setObjectName(QStringLiteral("answerLanguage"));
    m_answerLanguage->setGeometry(8, 235, 137, 23);
    m_answerLanguage->setAccessibleName(tr("Language of the answers"));
    m_answerLabel->setBuddy(m_answerLanguage);

    // Opening a box asks for the engine; the box fills when its voices are known.
    connect(m_questionLanguage, &LanguageBox::opening, m_speaker, &Speaker::start);
    connect(m_answerLanguage, &LanguageBox::opening, m_speaker, &Speaker::start);
    connect(m_questionLanguage, &LanguageBox::languageChosen, this,
            [this](QLocale::Language language) {
                m_languages.question = language;
                render();
            });
    connect(m_answerLanguage, &LanguageBox::languageChosen, this,
            [this](QLocale::Language language) {
                m_languages.answer = language;
                render();
            });
    connect(m_speakAction, &QAction::triggered, this, [this] { emit listRowRequested(m_menuRow); });
    auto *questionKey = new QShortcut(QKeySequence(Qt::Key_F9), window);
    connect(questionKey, &QShortcut::activated, this, &WindowSpeech::questionRequested);
    auto *answerKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9), window);
    connect(answerKey, &QShortcut::activated, this, &WindowSpeech::answerRequested);
    connect(m_speaker, &Speaker::started, this, &WindowSpeech::render);
    connect(m_speaker, &Speaker::failed, this,
            [this](const QString &message) { m_form.StatusBar1->showMessage(message); });
    render();
    // Children built after their window was shown stay hidden until shown themselves.
    for (QWidget *widget :
         { static_cast<QWidget *>(m_writeButton), static_cast<QWidget *>(m_choiceButton),
           static_cast<QWidget *>(m_eachQuestion), static_cast<QWidget *>(m_questionLabel),
           static_cast<QWidget *>(m_questionLanguage), static_cast<QWidget *>(m_answerLabel),
           static_cast<QWidget *>(m_answerLanguage) })
        widget->show();
    // Whether any engine is installed is worth the plugin lookup only once the window is up.
    QTimer::singleShot(engineCheckDelay, this, &WindowSpeech::checkEngine);
}

void WindowSpeech::checkEngine()
{
    m_speaker->engineInstalled();
    render();
}

QToolButton *WindowSpeech::speakerButton(const char *name, QWidget *panel)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setIcon(speakerIcon());
    button->setGeometry(0, 4, speakerWidth, 25);
    button->setAccessibleName(tr("Speak the question"));
    connect(button, &QToolButton::clicked, this, &WindowSpeech::questionRequested);
    return button;
}

void WindowSpeech::place()
{
    m_writeButton->move(m_form.SpeedButton3->x() - speakerGap - speakerWidth, 4);
    m_choiceButton->move(m_form.SpeedButton6->x() - speakerGap - speakerWidth, 4);
}

void WindowSpeech::setDictionary(const SourceFormat &format, const QString &path,
                                 const DictionaryList &list)
{
    m_languages = guessSideLanguages(format, path, list);
    render();
}

void WindowSpeech::swapLanguages()
{
    m_languages = m_languages.swapped();
    render();
}

void WindowSpeech::speakQuestion(const QString &question)
{
    m_speaker->say(question, m_languages.question);
    // Asking may have shown that there is no engine.
    render();
}

void WindowSpeech::speakAnswer(const QString &answer)
{
    m_speaker->say(answer, m_languages.answer);
    render();
}

void WindowSpeech::questionAppeared(const QString &question)
{
    if (m_eachQuestion->isChecked() && m_speaker->unavailableReason(m_languages.question).isEmpty())
        speakQuestion(question);
}

void WindowSpeech::prepareMenu(bool forList, qsizetype row)
{
    m_menuRow = row;
    m_menuSeparator->setVisible(forList);
    m_speakAction->setVisible(forList);
    if (row < 0) {
        m_speakAction->setEnabled(false);
        m_speakAction->setToolTip(QString());
        return;
    }
    const QLocale::Language language = row % 2 == 0 ? m_languages.question : m_languages.answer;
    const QString reason = m_speaker->unavailableReason(language);
    m_speakAction->setEnabled(reason.isEmpty());
    m_speakAction->setToolTip(reason.isEmpty() ? tr("Speaks this line") : reason);
}

void WindowSpeech::setAvailability(QWidget *widget, const QString &reason, const QString &toolTip)
{
    widget->setEnabled(reason.isEmpty());
    widget->setToolTip(reason.isEmpty() ? toolTip : reason);
}

void WindowSpeech::render()
{
    const QString question = m_speaker->knownUnavailableReason(m_languages.question);
    const QString speakTip = tr("Speaks the question (F9); Shift+F9 speaks the answer just "
                                "checked");
    setAvailability(m_writeButton, question, speakTip);
    setAvailability(m_choiceButton, question, speakTip);
    // Only an engine that is missing or broken speaks against these.
    const QString engine = m_speaker->engineProblem();
    setAvailability(m_eachQuestion, engine,
                    tr("Speaks every question as it appears, until "
                       "Glosso is closed"));
    setAvailability(m_questionLanguage, engine, tr("The language the questions are spoken in"));
    setAvailability(m_answerLanguage, engine, tr("The language the answers are spoken in"));
    m_questionLanguage->setLanguages(m_speaker->languages(), m_languages.question);
    m_answerLanguage->setLanguages(m_speaker->languages(), m_languages.answer);
}
