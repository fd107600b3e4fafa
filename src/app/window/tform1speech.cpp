// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speech: which texts its speaker controls speak.
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The speech controls are built once the window has first been painted: it opens as fast
    // as without them, and they follow at once.
    if (!m_speechRequested) {
        m_speechRequested = true;
        QMetaObject::invokeMethod(this, &TForm1::connectSpeech, Qt::QueuedConnection);
    }
}

void TForm1::connectSpeech()
{
    m_speech = new WindowSpeech(*this, this);
    m_speech->place();
    // Remembered once the user changes it; a click is the user's, a start's setting is not.
    if (auto *each = findChild<QCheckBox *>(QStringLiteral("speakEachQuestion"))) {
        each->setChecked(m_settings.value(QStringLiteral("speech/eachQuestion"), false).toBool());
        connect(each, &QCheckBox::clicked, this, [this](bool checked) {
            m_settings.setValue(QStringLiteral("speech/eachQuestion"), checked);
            if (!m_settings.problem().isEmpty())
                StatusBar1->showMessage(m_settings.problem());
        });
    }
    updateSpokenLanguages();
    // A right-click on a speaker button peeks, as anywhere else on its question panel.
    const auto peekFrom = [this](QWidget *button, void (TForm1::*peek)(const QPoint &)) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            button, &QWidget::customContextMenuRequested, this,
            [this, button, peek](const QPoint &pos) { (this->*peek)(button->mapToGlobal(pos)); });
    };
    peekFrom(Panel2->findChild<QWidget *>(QStringLiteral("speakQuestionButton2")),
             &TForm1::Panel2ContextPopup);
    peekFrom(Panel6->findChild<QWidget *>(QStringLiteral("speakQuestionButton6")),
             &TForm1::Panel6ContextPopup);
    connect(m_speech, &WindowSpeech::questionRequested, this, [this] {
        if (const std::optional<QString> question = questionOnDisplay())
            m_speech->speakQuestion(*question);
    });
    connect(m_speech, &WindowSpeech::answerRequested, this, [this] {
        if (!m_checkedAnswer.isEmpty())
            m_speech->speakAnswer(m_checkedAnswer);
    });
    connect(m_speech, &WindowSpeech::listRowRequested, this, [this](qsizetype row) {
        const DictionaryList &list = m_dictionary.list();
        if (row < 0 || row >= list.count())
            return;
        const QString text = list.lineText(row);
        // Even rows are questions, odd rows their answers.
        if (row % 2 == 0)
            m_speech->speakQuestion(text);
        else
            m_speech->speakAnswer(text);
    });
}

std::optional<QString> TForm1::questionOnDisplay() const
{
    const qsizetype index = m_quiz.state().currentIndex();
    const QWidget *page = PageControl1->currentWidget();
    if (index < 0 || index >= m_quiz.state().pairs().size()
        || (page != TabSheet2 && page != TabSheet3))
        return std::nullopt;
    const QString caption = page == TabSheet3 ? m_quiz.choicePage().questionCaption
                                              : m_quiz.writePage().questionCaption;
    // A page that ended its test, or was never begun, shows no question of the pairs.
    if (caption != m_quiz.state().pairs().at(index).question())
        return std::nullopt;
    return caption;
}

void TForm1::updateSpokenLanguages()
{
    if (m_speech) // else taken as the speech controls are built
        m_speech->setDictionary(m_dictionary.format(), m_dictionary.path(), m_dictionary.list());
}

void TForm1::announceQuestion()
{
    if (const std::optional<QString> question = questionOnDisplay(); question && m_speech)
        m_speech->questionAppeared(*question);
}

void TForm1::keepAnswerBeingChecked()
{
    const qsizetype index = m_quiz.state().currentIndex();
    if (index >= 0 && index < m_quiz.state().pairs().size())
        m_checkedAnswer = m_quiz.state().pairs().at(index).answer().toString();
}
