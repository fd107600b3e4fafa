// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/helptext.h"

#include "quiz/answerrules.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Section 10: what comes before its list of rules, one line for each rule, what comes after.
QString answerRulesSection()
{
    // The list starts with one entry that already holds two lines, the heading and the
    // introduction, so a translator sees them as one unit. The adjacent literals are a single
    // string to the compiler and to the translation lookup. Ctrl+K is typed out here and Ctrl+G
    // further down, while the window takes these keys from answerRulesKey() and iWasRightKey():
    // whoever changes a key there has to change the text here and in section 17 as well.
    QStringList lines { QCoreApplication::translate(
        "HelpText",
        "10. Answer rules and \"I was right\"\n"
        "The Aá button beside the speaker button, or Ctrl+K, sets what a check of the "
        "write test forgives:") };
    // The same table fills the menu in answerRulesButton(), so a rule added to it appears in the
    // menu and on the help page without a change here, and in the same order in both. The captions
    // and examples reach translate() as variables, not as literals, so the tool that collects
    // texts for translators cannot find them in this call; they have to be marked for it where
    // they are written. A text without a translation comes back in English.
    for (const AnswerRule &rule : answerRuleTable) {
        // The pattern is translated too, so a language can use its own quotation marks or another
        // order. A rule with the caption X and the examples Y gives the line "X": Y, with X in
        // quotation marks. Both values go into one arg() call, which fills the two places in a
        // single pass: a caption that happened to contain %2 would stay as it is, whereas two
        // chained calls would put the examples into it. The caption is looked up in the context
        // "AnswerRules" to match the menu, the examples in "HelpText" like the rest of the page.
        lines.append(QCoreApplication::translate("HelpText", "\"%1\": %2")
                         .arg(QCoreApplication::translate("AnswerRules", rule.caption),
                              QCoreApplication::translate("HelpText", rule.helpExamples)));
    }
    // Appended after the loop, so it stands below the last rule. It is again one entry with line
    // breaks of its own, four lines in English. It describes how the status bar, the statistics
    // and the settings file behave, and nothing ties it to the code that does these things, so a
    // change of that behaviour needs a change of this text too.
    lines.append(QCoreApplication::translate(
        "HelpText",
        "The status bar says what was forgiven, and the statistics show the dictionary's "
        "answer with the difference marked.\n"
        "After a wrong answer, \"I was right\" or Ctrl+G counts it as right.\n"
        "The rules and \"Speak each new question\" are kept in glosso/glosso.conf in the "
        "configuration folder\n"
        "once one of them is changed; nothing is written before."));
    // A single line break joins the entries, so the section holds no blank line and reads as one
    // block among the others, which helpPageText() sets apart with blank lines. With three rules,
    // each on one line, the English section has 2 + 3 + 4 = 9 lines. With an empty table the
    // closing text would follow the introduction directly. No break is added at the end, because
    // the caller puts in the space before section 11.
    return lines.join(u'\n');
}

} // namespace

// Puts the page together anew on each call, in the language installed at that moment; text already
// on show does not change with the language until it is fetched again. The English wording is also
// the key of its translation, so changing one letter leaves that section in English until the
// translations follow. Section numbers are typed into the texts, and some texts refer to others,
// such as "see 9" in section 5 and "the waits above" in section 12, so a new section is simplest
// to add at the end. The text holds "<Line n>" and has to be shown as plain text, or it could be
// taken for markup.
QString helpPageText()
{
    // Each section a translator's unit; a blank line between sections.
    const QStringList sections = {
        QStringLiteral("Glosso v. " GLOSSO_VERSION),
        QCoreApplication::translate("HelpText",
                                    "This is a free software that will help you to learn words "
                                    "and their translations."),
        QCoreApplication::translate("HelpText",
                                    "1. Modi\n"
                                    "a)Write test\n"
                                    "- you should write the right translation of the word\n"
                                    "b)Multiple choice test\n"
                                    "- you should choose the right translation from given four"),
        QCoreApplication::translate("HelpText",
                                    "2. Dictionary lists\n"
                                    "2.1. Automatic list\n"
                                    "The programm will autumatically load default dicionary file "
                                    "\"Dic.dct\" wich is located in the Res folder. You \n"
                                    "can edit this file but don't delete it.\n"
                                    "2.2. Creating new lists\n"
                                    "To create your own vocabulary list just create a file with "
                                    ".dct extension.\n"
                                    "Each dictionary file has the following structure:\n"
                                    " <Line n> Language1\n"
                                    " <Line n+1> Language 2"),
        QCoreApplication::translate("HelpText",
                                    "<Line n> is interpreted as a word to ask while <Line n+1> "
                                    "(i.e. the following line) is the answer \n"
                                    "(translation)"),
        QCoreApplication::translate("HelpText",
                                    "To reach the best effectivity you should create lists with "
                                    "no more than 40 lines.\n"
                                    "80 lines are acceptable but to put more lines is not "
                                    "reccomended because the probability that a specific \n"
                                    "word appears is \n"
                                    "very small."),
        QCoreApplication::translate("HelpText",
                                    "3. Descriptions of buttons\n"
                                    "3.1. Page \"Options\"\n"
                                    "Load - you can load your own dictionary list\n"
                                    "3.2. Page \"Write Test\"\n"
                                    "Check - checks the translation (you can also press Enter "
                                    "instead of clicking this button)\n"
                                    "W??D - shows the number of the letters in the word\n"
                                    "?ORD - shows the first letter of the word\n"
                                    "Next - goes to the next question"),
        QCoreApplication::translate("HelpText",
                                    "4. Hints\n"
                                    "Right Click on the Panel with the question and a little "
                                    "panel near the mouse cursor will show the answer"),
        QCoreApplication::translate("HelpText", "Questions & Wishes --> glosso@example.org"),
        QStringLiteral("2026"),
        // What came later follows the original text, which stays as it was.
        QCoreApplication::translate("HelpText",
                                    "5. Lists of other programs\n"
                                    "Load also opens these files; the first field is the word to "
                                    "ask, the second its answer:\n"
                                    "- KVTML (.kvtml) of KWordQuiz and Parley: the first two "
                                    "translations of each entry\n"
                                    "- Anki's notes in plain text: the first two fields that are "
                                    "no guid, note type, deck or tags column\n"
                                    "- CSV (.csv), with commas or semicolons: the first two fields "
                                    "of each row\n"
                                    "- tab-separated (.tsv, .tab, Quizlet's export, or a .txt with "
                                    "a tab on every line): the first two columns\n"
                                    "Rows without a translation are left out. Load only reads the "
                                    "file; only Save writes it (see 9)."),
        QCoreApplication::translate("HelpText",
                                    "6. Editing dictionaries\n"
                                    "Right-click the list on the Options page: \"Edit "
                                    "dictionary…\" (Ctrl+E)\n"
                                    "edits the pairs, \"New dictionary…\" (Ctrl+N) starts "
                                    "an empty list.\n"
                                    "Type on a cell or press F2 to change it, Tab goes to the "
                                    "next cell;\n"
                                    "typing in the empty last row adds a pair.\n"
                                    "Ins inserts a row, Ctrl+Del deletes the selected rows,\n"
                                    "Ctrl+Up and Ctrl+Down move them, Ctrl+Z undoes, "
                                    "Ctrl+Shift+Z or Ctrl+Y redoes,\n"
                                    "Ctrl+C and Ctrl+V copy and paste rows (a tab between "
                                    "question and answer),\n"
                                    "Ctrl+F finds (Esc clears). A warning icon marks a pair "
                                    "that cannot be asked.\n"
                                    "Closing the editor makes the pairs the list; the status "
                                    "bar then says \"not saved\".\n"
                                    "Ctrl+S saves to the same file, Ctrl+Shift+S saves as "
                                    ".dct, .tsv, .csv or .kvtml.\n"
                                    "A failed save leaves the old file as it was."),
        QCoreApplication::translate("HelpText",
                                    "7. Repeating the words answered wrong\n"
                                    "A test remembers every word answered wrong since its start. "
                                    "A button with their number\n"
                                    "appears beside the start button: it, or Ctrl+R, asks just "
                                    "those words again.\n"
                                    "Its menu, or Ctrl+Shift+R, saves them as a new dictionary."),
        QCoreApplication::translate("HelpText",
                                    "8. Hearing the words\n"
                                    "F9, or the speaker button beside the question, speaks the "
                                    "question; Shift+F9 speaks\n"
                                    "the right answer of the question just checked. \"Speak\" in "
                                    "the list's menu speaks a line.\n"
                                    "On the Options page, \"Speak each new question\" speaks "
                                    "every question as it appears,\n"
                                    "and two boxes set the language of "
                                    "the questions and of the answers.\n"
                                    "The voices are the system's: install "
                                    "qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng."),
        QCoreApplication::translate("HelpText",
                                    "9. Saving KVTML files, and the file keys\n"
                                    "Ctrl+S writes a KVTML 2 file of KWordQuiz or Parley back "
                                    "into itself: only the texts you changed,\n"
                                    "the pairs added, deleted and moved change; its languages, "
                                    "lessons, grades, pronunciations,\n"
                                    "images, word types and all else stay as they were, and so do "
                                    "the entries left out.\n"
                                    "A KVTML 1.x file is saved with Save As. The default "
                                    "dictionary is saved where it was found.\n"
                                    "In the main window Ctrl+O loads, Ctrl+S saves, Ctrl+Shift+S "
                                    "saves as and Ctrl+Q quits.")
            + u'\n'
            + QCoreApplication::translate(
                "HelpText",
                "Save As of a KVTML file as .kvtml writes the whole "
                "document under the new name.\n"
                "When another program (Parley, KWordQuiz, a sync tool) "
                "saves the file while it is open,\n"
                "the status bar says so; with nothing unsaved, Glosso "
                "offers to load it again.\n"
                "Ctrl+S then merges: your edits, new words and grades go "
                "onto the file as it is now,\n"
                "the newer grade of a word wins and counts never go down; "
                "only where both changed\n"
                "the same text, Glosso asks whose to keep. A changed "
                ".dct, .csv or .tsv is never\n"
                "overwritten without asking: Overwrite, Save As or "
                "Cancel."),
        answerRulesSection(),
        QCoreApplication::translate("HelpText",
                                    "11. Remembering what you know\n"
                                    "A KVTML dictionary (.kvtml) keeps your progress in its file, "
                                    "as Parley does: every answer\n"
                                    "of either test grades the word answered. A right answer "
                                    "raises its grade (a word known\n"
                                    "at first sight goes straight to grade 2, a new one climbs "
                                    "through a starting phase);\n"
                                    "a wrong answer, or one peeked at first, sends it back to "
                                    "the start. A word is due\n"
                                    "when it was never practised, or when its wait has passed: "
                                    "3.5 minutes to 8 hours\n"
                                    "while starting, 1, 2, 4, 7, 14, 30 or 60 days at grades 1 to "
                                    "7. The button beside\n"
                                    "the start button, or Ctrl+D, asks only the words due. "
                                    "\"Progress…\" in the list's menu,\n"
                                    "or Ctrl+P, shows how many words are at each level and how "
                                    "many are due.\n"
                                    "A word KWordQuiz or Parley marked deactivated shows in the "
                                    "list and the editor,\n"
                                    "but neither test asks it, and it is never due nor counted.\n"
                                    "After an answer the status bar says \"not saved\": save the "
                                    "dictionary to keep the grades.\n"
                                    "A .dct, .csv or .tsv dictionary keeps no progress; saved as "
                                    "KVTML, it keeps it from then on."),
        QCoreApplication::translate(
            "HelpText",
            "12. When a word is due\n"
            "Saving a KVTML dictionary also adds its answers to the review log, "
            "reviews.sqlite in\n"
            "~/.local/share/eGlosso: when, which word, right or wrong, which test and "
            "how long it took.\n"
            "A word with answers in the log is due when the recall that FSRS-6, a model "
            "of memory,\n"
            "predicts for it falls to 90 %; a word without is due by the waits above. "
            "Delete the file\n"
            "to forget the history. If it cannot be read, the words are due by their "
            "grades."),
        QCoreApplication::translate(
            "HelpText",
            "13. Letters, blanks and what a KVTML file knows\n"
            "\"Letters the keyboard lacks\" in the Aá menu, or "
            "Ctrl+Shift+L, shows a bar of the letters\n"
            "the answers use that a plain keyboard lacks (é, ç, ß, ñ, ¿ …), "
            "beside \"Statistics\". A click,\n"
            "or Alt+1 to Alt+9, types one where the cursor is.\n"
            "In a KVTML file, an answer such as \"der Rechtsanwalt liest "
            "[die Zeitung]\" asks only the words\n"
            "in square brackets: type them, several separated by \";\". "
            "The choices offer them too.\n"
            "After an answer, a word's pronunciation, comment, meaning, "
            "example and picture\n"
            "show beside the statistics."),
        QCoreApplication::translate(
            "HelpText",
            "14. The study plan\n"
            "Ctrl+T, or \"Study plan…\" in the list's menu of a dictionary with lessons, "
            "shapes what both tests ask.\n"
            "Lessons: a KVTML file's lessons, each with a box; only the words of the lessons "
            "checked are asked,\n"
            "and words in no lesson always are. Save the dictionary to keep the choice in the "
            "file, as Parley does.\n"
            "Ask: questions → answers, answers → questions, or both ways mixed, each word once "
            "each way.\n"
            "A test asks at most so many words, of them at most so many new (0: no limit): the "
            "words due first,\n"
            "the most overdue first, then new ones, then, after START, the rest.\n"
            "The direction and the limits are kept in glosso/glosso.conf once changed."),
        QCoreApplication::translate(
            "HelpText",
            "15. Printing\n"
            "\"Print…\" in the list's menu, or Ctrl+Shift+P, shows the pages before they are "
            "printed.\n"
            "Choose the layout in the preview's toolbar: the word list in two columns, an exam "
            "with the\n"
            "answers left blank and a column for the score, or flashcards to cut out, the "
            "answers on the\n"
            "back of each sheet (print on both sides). Print to a file to save it as PDF. With "
            "lessons\n"
            "out of practice in the study plan, only the pairs of the others are printed."),
        QCoreApplication::translate(
            "HelpText",
            "16. Flashcards\n"
            "\"Flashcards…\" in the list's menu, or Ctrl+Shift+F, opens a window of its own. "
            "Start, or Ctrl+B,\n"
            "shows a card with a question; Space, a click on the card or Turn shows its "
            "answer. Then\n"
            "\"I know\" (Enter) or \"I don't know\" (Backspace) counts it and shows the next "
            "card: a card known\n"
            "is not asked again, one not known comes back later. The statistics, the study "
            "plan, the words\n"
            "due (Ctrl+D), the repeat (Ctrl+R) and speech (F9 speaks the side shown) work as "
            "in the other tests.\n"
            "In a KVTML dictionary your verdict grades the word as a right or a wrong answer "
            "would; the review\n"
            "log marks it as your own."),
        QCoreApplication::translate(
            "HelpText",
            "17. Near misses, the end of a test and the keys\n"
            "When an answer would have been right under an answer rule, a note under the "
            "statistics says\n"
            "what differed, such as \"Only accents differ — Ctrl+K: ignore accents\"; \"I was "
            "right\" (Ctrl+G) is beside it.\n"
            "At \"Start over!\" the note sums the test up: the words, the time, the share right "
            "at the first try,\n"
            "the words missed and, for a KVTML dictionary, how many words are due next and "
            "when.\n"
            "The Aá button looks pressed while any rule is on, and its tooltip lists them; its "
            "menu stays open\n"
            "while you switch rules. Each button that takes no focus names its key in its "
            "tooltip.\n"
            "The list's menu offers Save (Ctrl+S) and Save As… (Ctrl+Shift+S). In the editor, "
            "two boxes above\n"
            "the columns set the languages of the questions and of the answers, which a new "
            "KVTML file names."),
    };
    // Two line breaks end one entry and leave an empty line before the next; nothing is added
    // before the first or after the last. The 23 entries therefore get 22 separators. An entry is
    // not the same as a numbered section: the paragraphs that continue section 2 are entries of
    // their own and so get a blank line before them, while the two halves of section 9 are joined
    // by one line break into a single entry and stay together. An empty entry would not vanish but
    // leave three blank lines in a row.
    return sections.join(QStringLiteral("\n\n"));
}
