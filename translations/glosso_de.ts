<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Last answer right.</source>
        <translation>Letzte Antwort richtig.</translation>
    </message>
    <message>
        <source>Last answer wrong.</source>
        <translation>Letzte Antwort falsch.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1 %2 begins a test. %3 or the menu key peeks at the answer and counts a joker.</source>
        <translation>%1 %2 startet einen Test. %3 oder die Menütaste zeigt kurz die Antwort und zählt einen Joker.</translation>
    </message>
    <message>
        <source>Choice %1 of %2 for &quot;%3&quot;; key %1 chooses it.</source>
        <translation>Antwort %1 von %2 für „%3“; Taste %1 wählt sie aus.</translation>
    </message>
    <message>
        <source>Translation of &quot;%1&quot;</source>
        <translation>Übersetzung von „%1“</translation>
    </message>
    <message>
        <source>Differs only in capital letters.</source>
        <translation>Unterscheidet sich nur in der Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>Differs only in accents.</source>
        <translation>Unterscheidet sich nur in den Akzenten.</translation>
    </message>
    <message>
        <source>Differs only in spaces.</source>
        <translation>Unterscheidet sich nur in den Leerzeichen.</translation>
    </message>
    <message>
        <source>Wrong at letter %1: typed %2; expected %3.</source>
        <translation>Fehler bei Buchstabe %1: eingegeben %2; erwartet %3.</translation>
    </message>
    <message>
        <source>Wrong at letters %1: typed %2; expected %3.</source>
        <translation>Fehler bei den Buchstaben %1: eingegeben %2; erwartet %3.</translation>
    </message>
    <message>
        <source>Extra letter typed at %1: %2.</source>
        <translation>Zusätzlicher Buchstabe an Stelle %1 eingegeben: %2.</translation>
    </message>
    <message>
        <source>Extra letters typed at %1: %2.</source>
        <translation>Zusätzliche Buchstaben an den Stellen %1 eingegeben: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; %1 asks them again.</source>
        <translation>
            <numerusform>%n Wort falsch beantwortet; %1 fragt es noch einmal ab.</numerusform>
            <numerusform>%n Wörter falsch beantwortet; %1 fragt sie noch einmal ab.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerRules</name>
    <message>
        <source>capitals</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>Akzente</translation>
    </message>
    <message>
        <source>punctuation and spacing</source>
        <translation>Satzzeichen/Leerraum</translation>
    </message>
    <message>
        <source>the parts in brackets</source>
        <translation>Teile in Klammern</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Right, ignoring %1</source>
        <translation>Richtig, ohne Rücksicht auf %1</translation>
    </message>
    <message>
        <source>Ignore capitals</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Akzente ignorieren</translation>
    </message>
    <message>
        <source>Ignore punctuation and spacing</source>
        <translation>Satzzeichen und Leerraum ignorieren</translation>
    </message>
    <message>
        <source>Parts in brackets are optional</source>
        <translation>Teile in Klammern sind optional</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>START</source>
        <extracomment>Capitals on the start buttons&apos; picture; keep it as short as START.</extracomment>
        <translation>LOS</translation>
    </message>
</context>
<context>
    <name>CharacterBar</name>
    <message>
        <source>Letters to type</source>
        <translation>Buchstaben zum Eintippen</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>%1 eintippen</translation>
    </message>
    <message>
        <source>Types %1 (%2)</source>
        <translation>Tippt %1 ein (%2)</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tippt %1 ein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A vocabulary trainer: drills the word pairs of a dictionary file.</source>
        <translation>Ein Vokabeltrainer: fragt die Wortpaare einer Wörterbuchdatei ab.</translation>
    </message>
    <message>
        <source>The dictionary to open instead of the default one.</source>
        <translation>Das Wörterbuch, das statt des Standardwörterbuchs geöffnet wird.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Es kann nur eine Datei (FILE) geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Default Dictionary</source>
        <translation>Standardwörterbuch</translation>
    </message>
    <message>
        <source>There is not enough memory to index the dictionary&apos;s %1 pairs.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um die %1 Wortpaare des Wörterbuchs zu indizieren.</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Neues Wörterbuch</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (nicht gespeichert)</translation>
    </message>
    <message>
        <source>(1 entry without a translation left out)</source>
        <translation>(1 Eintrag ohne Übersetzung ausgelassen)</translation>
    </message>
    <message numerus="yes">
        <source>(%n entries without a translation left out)</source>
        <translation>
            <numerusform>(%n Eintrag ohne Übersetzung ausgelassen)</numerusform>
            <numerusform>(%n Einträge ohne Übersetzung ausgelassen)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new dictionary has no file yet.</source>
        <translation>Das neue Wörterbuch hat noch keine Datei.</translation>
    </message>
    <message>
        <source>The dictionary has no file of its own.</source>
        <translation>Das Wörterbuch hat keine eigene Datei.</translation>
    </message>
    <message>
        <source>Glosso cannot write this KVTML file back into itself.</source>
        <translation>Glosso kann diese KVTML-Datei nicht in sich selbst zurückschreiben.</translation>
    </message>
    <message>
        <source>Glosso cannot write Anki&apos;s notes back into their file.</source>
        <translation>Glosso kann Ankis Notizen nicht in ihre Datei zurückschreiben.</translation>
    </message>
    <message>
        <source>The file holds more than its pairs, which writing it anew would lose.</source>
        <translation>Die Datei enthält mehr als ihre Paare, was beim Neuschreiben verloren ginge.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n records without a question or an answer, which writing it anew would lose.</source>
        <translation>
            <numerusform>Die Datei enthält %n Eintrag ohne Frage oder Antwort, der beim Neuschreiben verloren ginge.</numerusform>
            <numerusform>Die Datei enthält %n Einträge ohne Frage oder Antwort, die beim Neuschreiben verloren gingen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>Edit dictionary</source>
        <translation>Wörterbuch bearbeiten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find in questions and answers</source>
        <translation>In Fragen und Antworten suchen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Neues Paar</translation>
    </message>
    <message>
        <source>Inserts an empty pair above the current one</source>
        <translation>Fügt über dem aktuellen ein leeres Paar ein</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected pairs</source>
        <translation>Löscht die ausgewählten Paare</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Moves the selected pairs up</source>
        <translation>Schiebt die ausgewählten Paare nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Moves the selected pairs down</source>
        <translation>Schiebt die ausgewählten Paare nach unten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undoes the last change</source>
        <translation>Macht die letzte Änderung rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Does the undone change again</source>
        <translation>Führt die rückgängig gemachte Änderung erneut aus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected pairs, a tab between question and answer</source>
        <translation>Kopiert die ausgewählten Paare, ein Tabulator zwischen Frage und Antwort</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pastes rows copied from a spreadsheet from the current cell on</source>
        <translation>Fügt aus einer Tabellenkalkulation kopierte Zeilen ab der aktuellen Zelle ein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saves the dictionary</source>
        <translation>Speichert das Wörterbuch</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Saves the dictionary under another name or kind</source>
        <translation>Speichert das Wörterbuch unter einem anderen Namen oder Format</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pairs: %1</source>
        <translation>Paare: %1</translation>
    </message>
    <message>
        <source>%1, cannot be asked: %2</source>
        <translation>%1, nicht abfragbar: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>It needs about %1 of memory, and only about %2 are free.</source>
        <translation>Sie braucht etwa %1 Arbeitsspeicher, frei sind aber nur etwa %2.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Zum Lesen reicht der Arbeitsspeicher nicht aus.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
</context>
<context>
    <name>DictionaryImport</name>
    <message>
        <source>A quote opened on line %1 never closes.</source>
        <translation>Ein in Zeile %1 geöffnetes Anführungszeichen wird nie geschlossen.</translation>
    </message>
</context>
<context>
    <name>DictionarySaver</name>
    <message>
        <source>Some characters cannot be written in the file&apos;s encoding, %1. Save it in UTF-8 instead?</source>
        <translation>Einige Zeichen lassen sich in der Kodierung der Datei, %1, nicht schreiben. Stattdessen in UTF-8 speichern?</translation>
    </message>
    <message>
        <source>The dictionary cannot be written as KVTML. %1</source>
        <translation>Das Wörterbuch kann nicht als KVTML geschrieben werden. %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Glosso and another program have both changed these words:
%1
Keep the texts as Glosso has them? No keeps the other program&apos;s.</source>
        <translation>Glosso und ein anderes Programm haben beide diese Wörter geändert:
%1
Die Texte behalten, wie Glosso sie hat? Nein behält die des anderen Programms.</translation>
    </message>
    <message>
        <source>The dictionary has changes that are not saved.</source>
        <translation>Das Wörterbuch hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Your last answer is not saved.</source>
        <translation>Ihre letzte Antwort ist nicht gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n answers are not saved.</source>
        <translation>
            <numerusform>Ihre %n Antwort ist nicht gespeichert.</numerusform>
            <numerusform>Ihre %n Antworten sind nicht gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Effectivity</name>
    <message>
        <source>Effectivity: High</source>
        <translation>Effektivität: hoch</translation>
    </message>
    <message>
        <source>Effectivity: Low</source>
        <translation>Effektivität: niedrig</translation>
    </message>
</context>
<context>
    <name>EntryDetailsView</name>
    <message>
        <source>What the dictionary knows about the word</source>
        <translation>Was das Wörterbuch über das Wort weiß</translation>
    </message>
    <message>
        <source>Pronounced [%1]</source>
        <translation>Ausgesprochen [%1]</translation>
    </message>
    <message>
        <source>Meaning: %1</source>
        <translation>Bedeutung: %1</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>FlashcardWindow</name>
    <message>
        <source>Flashcards</source>
        <translation>Karteikarten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts the flashcards (%1)</source>
        <translation>Startet die Karteikarten (%1)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Words due</source>
        <translation>Fällige Wörter</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Space or a click turns the card</source>
        <translation>Die Leertaste oder ein Klick dreht die Karte um</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Umdrehen</translation>
    </message>
    <message>
        <source>Shows the other side of the card (Space)</source>
        <translation>Zeigt die andere Seite der Karte (Leertaste)</translation>
    </message>
    <message>
        <source>&amp;I know</source>
        <translation>&amp;Gewusst</translation>
    </message>
    <message>
        <source>I knew the answer (%1)</source>
        <translation>Ich wusste die Antwort (%1)</translation>
    </message>
    <message>
        <source>I &amp;don&apos;t know</source>
        <translation>&amp;Nicht gewusst</translation>
    </message>
    <message>
        <source>I did not know the answer (%1)</source>
        <translation>Ich wusste die Antwort nicht (%1)</translation>
    </message>
    <message>
        <source>Statistics of the flashcards</source>
        <translation>Statistik der Karteikarten</translation>
    </message>
    <message>
        <source>Card, answer side</source>
        <translation>Karte, Antwortseite</translation>
    </message>
    <message>
        <source>Card, question side</source>
        <translation>Karte, Frageseite</translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Begin test</source>
        <translation>Test beginnen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wörterbuch laden</translation>
    </message>
    <message>
        <source>Effectivity</source>
        <translation>Effektivität</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Dictionary lines</source>
        <translation>Zeilen des Wörterbuchs</translation>
    </message>
    <message>
        <source>Source word</source>
        <translation>Abgefragtes Wort</translation>
    </message>
    <message>
        <source>Type your translation here</source>
        <translation>Geben Sie hier Ihre Übersetzung ein</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>First L</source>
        <translation>1. Bst.</translation>
    </message>
    <message>
        <source>First letter</source>
        <translation>Erster Buchstabe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Statistics of the write test</source>
        <translation>Statistik des Schreibtests</translation>
    </message>
    <message>
        <source>Key %1 chooses this answer</source>
        <translation>Taste %1 wählt diese Antwort</translation>
    </message>
    <message>
        <source>Statistics of the multiple choice test</source>
        <translation>Statistik des Auswahltests</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Glosso</source>
        <translation>Glosso</translation>
    </message>
    <message>
        <source>Write Test</source>
        <translation>Schreibtest</translation>
    </message>
    <message>
        <source>Multiple Choice Test</source>
        <translation>Auswahltest</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Paar hinzufügen</translation>
    </message>
    <message>
        <source>Repeat the missed words</source>
        <translation>Falsch beantwortete Wörter wiederholen</translation>
    </message>
    <message>
        <source>Answer rules</source>
        <translation>Antwortregeln</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Antwortregeln: was eine Prüfung nachsieht (%1)</translation>
    </message>
    <message>
        <source>I was right</source>
        <translation>Ich hatte recht</translation>
    </message>
    <message>
        <source>Count the last answer as right (%1)</source>
        <translation>Die letzte Antwort als richtig zählen (%1)</translation>
    </message>
    <message>
        <source>Ask the words that are due</source>
        <translation>Die fälligen Wörter abfragen</translation>
    </message>
    <message>
        <source>Letters the keyboard lacks</source>
        <translation>Buchstaben, die der Tastatur fehlen</translation>
    </message>
</context>
<context>
    <name>FsrsFit</name>
    <message>
        <source>Fitting needs at least %1 answers in the review log; it holds %2.</source>
        <translation>Zum Anpassen braucht es mindestens %1 Antworten im Antwortprotokoll; es enthält %2.</translation>
    </message>
    <message>
        <source>The answers in the review log are all from one day or so; fitting needs answers given days apart.</source>
        <translation>Die Antworten im Antwortprotokoll stammen alle von etwa einem Tag; zum Anpassen braucht es Antworten im Abstand von Tagen.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a free software that will help you to learn words and their translations.</source>
        <translation>Dies ist ein freies Programm, das Ihnen hilft, Wörter und ihre Übersetzungen zu lernen.</translation>
    </message>
    <message>
        <source>1. Modi
a)Write test
- you should write the right translation of the word
b)Multiple choice test
- you should choose the right translation from given four</source>
        <translation>1. Testarten
a) Schreibtest
– Schreiben Sie die richtige Übersetzung des Wortes.
b) Auswahltest
– Wählen Sie unter vier Vorschlägen die richtige Übersetzung.</translation>
    </message>
    <message>
        <source>2. Dictionary lists
2.1. Automatic list
The programm will autumatically load default dicionary file &quot;Dic.dct&quot; wich is located in the Res folder. You 
can edit this file but don&apos;t delete it.
2.2. Creating new lists
To create your own vocabulary list just create a file with .dct extension.
Each dictionary file has the following structure:
 &lt;Line n&gt; Language1
 &lt;Line n+1&gt; Language 2</source>
        <translation>2. Wörterbuchlisten
2.1. Automatische Liste
Das Programm lädt automatisch die Standard-Wörterbuchdatei „Dic.dct“ aus dem Ordner „Res“.
Sie können diese Datei bearbeiten, sollten sie aber nicht löschen.
2.2. Neue Listen anlegen
Für eine eigene Vokabelliste legen Sie einfach eine Datei mit der Endung .dct an.
Jede Wörterbuchdatei ist so aufgebaut:
 &lt;Zeile n&gt; Sprache 1
 &lt;Zeile n+1&gt; Sprache 2</translation>
    </message>
    <message>
        <source>&lt;Line n&gt; is interpreted as a word to ask while &lt;Line n+1&gt; (i.e. the following line) is the answer 
(translation)</source>
        <translation>&lt;Zeile n&gt; ist das Wort, nach dem gefragt wird, und &lt;Zeile n+1&gt; (also die Zeile darunter)
ist die Antwort (die Übersetzung).</translation>
    </message>
    <message>
        <source>To reach the best effectivity you should create lists with no more than 40 lines.
80 lines are acceptable but to put more lines is not reccomended because the probability that a specific 
word appears is 
very small.</source>
        <translation>Die beste Effektivität erreichen Sie mit Listen von höchstens 40 Zeilen.
80 Zeilen gehen auch noch, von längeren Listen ist aber abzuraten, weil die Wahrscheinlichkeit,
dass ein bestimmtes Wort abgefragt wird,
dann sehr gering ist.</translation>
    </message>
    <message>
        <source>3. Descriptions of buttons
3.1. Page &quot;Options&quot;
Load - you can load your own dictionary list
3.2. Page &quot;Write Test&quot;
Check - checks the translation (you can also press Enter instead of clicking this button)
W??D - shows the number of the letters in the word
?ORD - shows the first letter of the word
Next - goes to the next question</source>
        <translation>3. Die Schaltflächen
3.1. Seite „Optionen“
Wörterbuch laden – lädt Ihre eigene Wörterbuchliste
3.2. Seite „Schreibtest“
Prüfen – prüft die Übersetzung (statt zu klicken, können Sie auch die Eingabetaste drücken)
Länge – zeigt, wie viele Buchstaben das Wort hat
1. Bst. – zeigt den ersten Buchstaben des Wortes
Weiter – geht zur nächsten Frage</translation>
    </message>
    <message>
        <source>4. Hints
Right Click on the Panel with the question and a little panel near the mouse cursor will show the answer</source>
        <translation>4. Tipps
Klicken Sie mit der rechten Maustaste auf das Feld mit der Frage, dann zeigt ein kleines Feld
neben dem Mauszeiger die Antwort.</translation>
    </message>
    <message>
        <source>Questions &amp; Wishes --&gt; glosso@example.org</source>
        <translation>Fragen und Wünsche bitte an glosso@example.org</translation>
    </message>
    <message>
        <source>7. Repeating the words answered wrong
A test remembers every word answered wrong since its start. A button with their number
appears beside the start button: it, or Ctrl+R, asks just those words again.
Its menu, or Ctrl+Shift+R, saves them as a new dictionary.</source>
        <translation>7. Falsch beantwortete Wörter wiederholen
Ein Test merkt sich jedes seit seinem Start falsch beantwortete Wort. Eine Schaltfläche mit ihrer Zahl
erscheint neben der Startschaltfläche: Sie oder Strg+R fragt nur diese Wörter noch einmal ab.
Ihr Menü oder Strg+Umschalt+R speichert sie als neues Wörterbuch.</translation>
    </message>
    <message>
        <source>8. Hearing the words
F9, or the speaker button beside the question, speaks the question; Shift+F9 speaks
the right answer of the question just checked. &quot;Speak&quot; in the list&apos;s menu speaks a line.
On the Options page, &quot;Speak each new question&quot; speaks every question as it appears,
and two boxes set the language of the questions and of the answers.
The voices are the system&apos;s: install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng.</source>
        <translation>8. Die Wörter hören
F9 oder der Lautsprecherknopf neben der Frage spricht die Frage; Umschalt+F9 spricht
die richtige Antwort der eben geprüften Frage. „Sprechen“ im Menü der Liste spricht eine Zeile.
Auf der Seite „Optionen“ spricht „Jede neue Frage sprechen“ jede Frage, sobald sie erscheint,
und zwei Felder legen die Sprache der Fragen und der Antworten fest.
Die Stimmen kommen vom System: Installieren Sie qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>5. Lists of other programs
Load also opens these files; the first field is the word to ask, the second its answer:
- KVTML (.kvtml) of KWordQuiz and Parley: the first two translations of each entry
- Anki&apos;s notes in plain text: the first two fields that are no guid, note type, deck or tags column
- CSV (.csv), with commas or semicolons: the first two fields of each row
- tab-separated (.tsv, .tab, Quizlet&apos;s export, or a .txt with a tab on every line): the first two columns
Rows without a translation are left out. Load only reads the file; only Save writes it (see 9).</source>
        <translation>5. Listen anderer Programme
„Wörterbuch laden“ öffnet auch diese Dateien; das erste Feld ist das abgefragte Wort, das zweite seine Antwort:
- KVTML (.kvtml) von KWordQuiz und Parley: die ersten beiden Übersetzungen jedes Eintrags
- Anki-Notizen als reiner Text: die ersten beiden Felder, die keine GUID-, Notiztyp-, Stapel- oder Schlagwortspalte sind
- CSV (.csv), mit Kommas oder Semikolons: die ersten beiden Felder jeder Zeile
- tabulatorgetrennt (.tsv, .tab, Quizlets Export oder eine .txt mit einem Tabulator in jeder Zeile): die ersten beiden Spalten
Zeilen ohne Übersetzung werden ausgelassen. Laden liest die Datei nur; nur Speichern schreibt sie (siehe 9).</translation>
    </message>
    <message>
        <source>6. Editing dictionaries
Right-click the list on the Options page: &quot;Edit dictionary…&quot; (Ctrl+E)
edits the pairs, &quot;New dictionary…&quot; (Ctrl+N) starts an empty list.
Type on a cell or press F2 to change it, Tab goes to the next cell;
typing in the empty last row adds a pair.
Ins inserts a row, Ctrl+Del deletes the selected rows,
Ctrl+Up and Ctrl+Down move them, Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes,
Ctrl+C and Ctrl+V copy and paste rows (a tab between question and answer),
Ctrl+F finds (Esc clears). A warning icon marks a pair that cannot be asked.
Closing the editor makes the pairs the list; the status bar then says &quot;not saved&quot;.
Ctrl+S saves to the same file, Ctrl+Shift+S saves as .dct, .tsv, .csv or .kvtml.
A failed save leaves the old file as it was.</source>
        <translation>6. Wörterbücher bearbeiten
Rechtsklick auf die Liste der Seite &quot;Optionen&quot;: &quot;Wörterbuch bearbeiten…&quot; (Strg+E)
bearbeitet die Paare, &quot;Neues Wörterbuch…&quot; (Strg+N) beginnt eine leere Liste.
Tippen oder F2 ändert eine Zelle, Tab geht zur nächsten Zelle;
Tippen in der leeren letzten Zeile fügt ein Paar hinzu.
Einfg fügt eine Zeile ein, Strg+Entf löscht die ausgewählten Zeilen,
Strg+Hoch und Strg+Runter verschieben sie, Strg+Z macht rückgängig,
Strg+Umschalt+Z oder Strg+Y wiederholt, Strg+C und Strg+V kopieren
und fügen Zeilen ein (ein Tabulator zwischen Frage und Antwort),
Strg+F sucht (Esc leert). Ein Warnsymbol markiert ein nicht abfragbares Paar.
Beim Schließen wird aus den Paaren die Liste; die Statusleiste zeigt &quot;nicht gespeichert&quot;.
Strg+S speichert in dieselbe Datei, Strg+Umschalt+S als .dct, .tsv, .csv oder .kvtml.
Ein fehlgeschlagenes Speichern lässt die alte Datei unverändert.</translation>
    </message>
    <message>
        <source>9. Saving KVTML files, and the file keys
Ctrl+S writes a KVTML 2 file of KWordQuiz or Parley back into itself: only the texts you changed,
the pairs added, deleted and moved change; its languages, lessons, grades, pronunciations,
images, word types and all else stay as they were, and so do the entries left out.
A KVTML 1.x file is saved with Save As. The default dictionary is saved where it was found.
In the main window Ctrl+O loads, Ctrl+S saves, Ctrl+Shift+S saves as and Ctrl+Q quits.</source>
        <translation>9. KVTML-Dateien speichern, und die Dateitasten
Strg+S schreibt eine KVTML-2-Datei von KWordQuiz oder Parley in sich selbst zurück: nur die geänderten Texte,
die hinzugefügten, gelöschten und verschobenen Paare ändern sich; ihre Sprachen, Lektionen, Noten, Aussprachen,
Bilder, Wortarten und alles andere bleiben, wie sie waren, ebenso die ausgelassenen Einträge.
Eine KVTML-1.x-Datei wird mit Speichern unter gespeichert. Das Standardwörterbuch wird dort gespeichert, wo es gefunden wurde.
Im Hauptfenster lädt Strg+O, Strg+S speichert, Strg+Umschalt+S speichert unter und Strg+Q beendet.</translation>
    </message>
    <message>
        <source>10. Answer rules and &quot;I was right&quot;
The Aá button beside the speaker button, or Ctrl+K, sets what a check of the write test forgives:</source>
        <translation>10. Antwortregeln und „Ich hatte recht“
Die Schaltfläche Aá neben dem Lautsprecherknopf oder Strg+K legt fest, was eine Prüfung im Schreibtest nachsieht:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The status bar says what was forgiven, and the statistics show the dictionary&apos;s answer with the difference marked.
After a wrong answer, &quot;I was right&quot; or Ctrl+G counts it as right.
The rules and &quot;Speak each new question&quot; are kept in glosso/glosso.conf in the configuration folder
once one of them is changed; nothing is written before.</source>
        <translation>Die Statusleiste nennt, was nachgesehen wurde, und die Statistik zeigt die Antwort des Wörterbuchs mit markiertem Unterschied.
Nach einer falschen Antwort zählt „Ich hatte recht“ oder Strg+G sie als richtig.
Die Regeln und „Jede neue Frage sprechen“ werden in glosso/glosso.conf im Konfigurationsordner gespeichert,
sobald eine davon geändert wird; vorher wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>hund for Hund, STRASSE for Straße</source>
        <translation>hund für Hund, STRASSE für Straße</translation>
    </message>
    <message>
        <source>cafe for café, Lodz for Łódź, елка for ёлка; never the vowel signs of Hindi or Thai, which are letters</source>
        <translation>cafe für café, Lodz für Łódź, елка für ёлка; nie die Vokalzeichen des Hindi oder Thai, die Buchstaben sind</translation>
    </message>
    <message>
        <source>icecream for ice-cream, leau for l&apos;eau; letters and digits still count</source>
        <translation>icecream für ice-cream, leau für l&apos;eau; Buchstaben und Ziffern zählen weiter</translation>
    </message>
    <message>
        <source>go for (to) go, you are for you are (fam)</source>
        <translation>go für (to) go, you are für you are (fam)</translation>
    </message>
    <message>
        <source>11. Remembering what you know
A KVTML dictionary (.kvtml) keeps your progress in its file, as Parley does: every answer
of either test grades the word answered. A right answer raises its grade (a word known
at first sight goes straight to grade 2, a new one climbs through a starting phase);
a wrong answer, or one peeked at first, sends it back to the start. A word is due
when it was never practised, or when its wait has passed: 3.5 minutes to 8 hours
while starting, 1, 2, 4, 7, 14, 30 or 60 days at grades 1 to 7. The button beside
the start button, or Ctrl+D, asks only the words due. &quot;Progress…&quot; in the list&apos;s menu,
or Ctrl+P, shows how many words are at each level and how many are due.
A word KWordQuiz or Parley marked deactivated shows in the list and the editor,
but neither test asks it, and it is never due nor counted.
After an answer the status bar says &quot;not saved&quot;: save the dictionary to keep the grades.
A .dct, .csv or .tsv dictionary keeps no progress; saved as KVTML, it keeps it from then on.</source>
        <translation>11. Sich merken, was Sie wissen
Ein KVTML-Wörterbuch (.kvtml) behält Ihren Fortschritt in seiner Datei, wie Parley: jede Antwort
beider Tests bewertet das abgefragte Wort. Eine richtige Antwort hebt seine Stufe (ein auf Anhieb
bekanntes Wort springt gleich auf Stufe 2, ein neues steigt durch eine Anfangsphase);
eine falsche Antwort oder eine zuvor aufgedeckte schickt es an den Anfang zurück. Ein Wort ist fällig,
wenn es nie geübt wurde oder seine Wartezeit vorbei ist: 3,5 Minuten bis 8 Stunden
in der Anfangsphase, 1, 2, 4, 7, 14, 30 oder 60 Tage auf den Stufen 1 bis 7. Der Knopf neben
dem Startknopf oder Strg+D fragt nur die fälligen Wörter ab. „Fortschritt…“ im Menü der Liste
oder Strg+P zeigt, wie viele Wörter auf jeder Stufe stehen und wie viele fällig sind.
Ein Wort, das KWordQuiz oder Parley deaktiviert hat, steht in der Liste und im Editor,
doch kein Test fragt es, und es ist nie fällig und wird nicht gezählt.
Nach einer Antwort zeigt die Statusleiste „nicht gespeichert“: Speichern Sie das Wörterbuch, um die Stufen zu behalten.
Ein .dct-, .csv- oder .tsv-Wörterbuch behält keinen Fortschritt; als KVTML gespeichert, behält es ihn von da an.</translation>
    </message>
    <message>
        <source>Save As of a KVTML file as .kvtml writes the whole document under the new name.
When another program (Parley, KWordQuiz, a sync tool) saves the file while it is open,
the status bar says so; with nothing unsaved, Glosso offers to load it again.
Ctrl+S then merges: your edits, new words and grades go onto the file as it is now,
the newer grade of a word wins and counts never go down; only where both changed
the same text, Glosso asks whose to keep. A changed .dct, .csv or .tsv is never
overwritten without asking: Overwrite, Save As or Cancel.</source>
        <translation>„Speichern unter“ einer KVTML-Datei als .kvtml schreibt das ganze Dokument unter dem neuen Namen.
Speichert ein anderes Programm (Parley, KWordQuiz, ein Sync-Werkzeug) die Datei, während sie offen ist,
sagt es die Statusleiste; ist nichts ungespeichert, bietet Glosso an, sie neu zu laden.
Strg+S führt dann zusammen: Ihre Änderungen, neuen Wörter und Bewertungen kommen in die Datei, wie sie jetzt ist,
die neuere Bewertung eines Wortes gilt, und Zähler sinken nie; nur wo beide denselben Text
geändert haben, fragt Glosso, wessen Text bleibt. Eine geänderte .dct, .csv oder .tsv wird nie
ungefragt überschrieben: Überschreiben, Speichern unter oder Abbrechen.</translation>
    </message>
    <message>
        <source>12. When a word is due
Saving a KVTML dictionary also adds its answers to the review log, reviews.sqlite in
~/.local/share/eGlosso: when, which word, right or wrong, which test and how long it took.
A word with answers in the log is due when the recall that FSRS-6, a model of memory,
predicts for it falls to 90 %; a word without is due by the waits above. Delete the file
to forget the history. If it cannot be read, the words are due by their grades.</source>
        <translation>12. Wann ein Wort fällig ist
Beim Speichern eines KVTML-Wörterbuchs kommen seine Antworten auch ins Antwortprotokoll, reviews.sqlite in
~/.local/share/eGlosso: wann, welches Wort, richtig oder falsch, welcher Test und wie lange es dauerte.
Ein Wort mit Antworten im Protokoll ist fällig, wenn die Erinnerung, die FSRS-6, ein Modell des Gedächtnisses,
vorhersagt, auf 90 % fällt; ein Wort ohne ist nach den Wartezeiten oben fällig. Löschen Sie die Datei,
um den Verlauf zu vergessen. Kann sie nicht gelesen werden, sind die Wörter nach ihren Stufen fällig.</translation>
    </message>
    <message>
        <source>13. Letters, blanks and what a KVTML file knows
&quot;Letters the keyboard lacks&quot; in the Aá menu, or Ctrl+Shift+L, shows a bar of the letters
the answers use that a plain keyboard lacks (é, ç, ß, ñ, ¿ …), beside &quot;Statistics&quot;. A click,
or Alt+1 to Alt+9, types one where the cursor is.
In a KVTML file, an answer such as &quot;der Rechtsanwalt liest [die Zeitung]&quot; asks only the words
in square brackets: type them, several separated by &quot;;&quot;. The choices offer them too.
After an answer, a word&apos;s pronunciation, comment, meaning, example and picture
show beside the statistics.</source>
        <translation>13. Buchstaben, Lücken und was eine KVTML-Datei weiß
„Buchstaben, die der Tastatur fehlen“ im Aá-Menü, oder Strg+Umschalt+L, zeigt eine Leiste der Buchstaben,
die die Antworten verwenden und einer einfachen Tastatur fehlen (é, ç, ß, ñ, ¿ …), neben „Statistik“. Ein Klick
oder Alt+1 bis Alt+9 tippt einen davon an der Schreibmarke ein.
In einer KVTML-Datei fragt eine Antwort wie „der Rechtsanwalt liest [die Zeitung]“ nur die Wörter
in eckigen Klammern ab: Tippen Sie sie ein, mehrere durch „;“ getrennt. Auch die Auswahl bietet sie an.
Nach einer Antwort stehen Aussprache, Kommentar, Bedeutung, Beispiel und Bild eines Wortes
neben der Statistik.</translation>
    </message>
    <message>
        <source>14. The study plan
Ctrl+T, or &quot;Study plan…&quot; in the list&apos;s menu of a dictionary with lessons, shapes what both tests ask.
Lessons: a KVTML file&apos;s lessons, each with a box; only the words of the lessons checked are asked,
and words in no lesson always are. Save the dictionary to keep the choice in the file, as Parley does.
Ask: questions → answers, answers → questions, or both ways mixed, each word once each way.
A test asks at most so many words, of them at most so many new (0: no limit): the words due first,
the most overdue first, then new ones, then, after START, the rest.
The direction and the limits are kept in glosso/glosso.conf once changed.</source>
        <translation>14. Der Lernplan
Strg+T oder „Lernplan…“ im Menü der Liste eines Wörterbuchs mit Lektionen bestimmt, was beide Tests abfragen.
Lektionen: die Lektionen einer KVTML-Datei, jede mit einem Kästchen; nur Wörter der angekreuzten Lektionen
werden abgefragt, Wörter ohne Lektion immer. Speichern Sie das Wörterbuch, um die Wahl wie Parley in der Datei zu behalten.
Abfragen: Fragen → Antworten, Antworten → Fragen oder beide Richtungen gemischt, jedes Wort einmal in jede Richtung.
Ein Test fragt höchstens so viele Wörter ab, davon höchstens so viele neue (0: keine Grenze): zuerst die fälligen,
die am längsten überfälligen zuerst, dann neue, dann, nach START, die übrigen.
Richtung und Grenzen stehen nach der ersten Änderung in glosso/glosso.conf.</translation>
    </message>
    <message>
        <source>15. Printing
&quot;Print…&quot; in the list&apos;s menu, or Ctrl+Shift+P, shows the pages before they are printed.
Choose the layout in the preview&apos;s toolbar: the word list in two columns, an exam with the
answers left blank and a column for the score, or flashcards to cut out, the answers on the
back of each sheet (print on both sides). Print to a file to save it as PDF. With lessons
out of practice in the study plan, only the pairs of the others are printed.</source>
        <translation>15. Drucken
„Drucken…“ im Menü der Liste, oder Strg+Umschalt+P, zeigt die Seiten, bevor sie gedruckt werden.
Wählen Sie die Anordnung in der Werkzeugleiste der Vorschau: die Wortliste in zwei Spalten, einen Test
mit leeren Antworten und einer Spalte für die Punkte, oder Karteikarten zum Ausschneiden, die Antworten
auf der Rückseite jedes Blatts (beidseitig drucken). Drucken Sie in eine Datei, um ein PDF zu speichern.
Sind im Lernplan Lektionen nicht in Übung, werden nur die Paare der anderen gedruckt.</translation>
    </message>
    <message>
        <source>16. Flashcards
&quot;Flashcards…&quot; in the list&apos;s menu, or Ctrl+Shift+F, opens a window of its own. Start, or Ctrl+B,
shows a card with a question; Space, a click on the card or Turn shows its answer. Then
&quot;I know&quot; (Enter) or &quot;I don&apos;t know&quot; (Backspace) counts it and shows the next card: a card known
is not asked again, one not known comes back later. The statistics, the study plan, the words
due (Ctrl+D), the repeat (Ctrl+R) and speech (F9 speaks the side shown) work as in the other tests.
In a KVTML dictionary your verdict grades the word as a right or a wrong answer would; the review
log marks it as your own.</source>
        <translation>16. Karteikarten
„Karteikarten…“ im Menü der Liste oder Strg+Umschalt+F öffnet ein eigenes Fenster. Start oder Strg+B
zeigt eine Karte mit einer Frage; die Leertaste, ein Klick auf die Karte oder Umdrehen zeigt ihre Antwort.
Dann zählt „Gewusst“ (Eingabe) oder „Nicht gewusst“ (Rücktaste) sie und zeigt die nächste Karte: Eine
gewusste Karte kommt nicht wieder, eine nicht gewusste später noch einmal. Statistik, Lernplan, fällige
Wörter (Strg+D), Wiederholen (Strg+R) und Sprachausgabe (F9 spricht die gezeigte Seite) wirken wie in den
anderen Tests. In einem KVTML-Wörterbuch benotet Ihr Urteil das Wort wie eine richtige oder falsche
Antwort; das Lernprotokoll vermerkt es als Ihr eigenes.</translation>
    </message>
    <message>
        <source>17. Near misses, the end of a test and the keys
When an answer would have been right under an answer rule, a note under the statistics says
what differed, such as &quot;Only accents differ — Ctrl+K: ignore accents&quot;; &quot;I was right&quot; (Ctrl+G) is beside it.
At &quot;Start over!&quot; the note sums the test up: the words, the time, the share right at the first try,
the words missed and, for a KVTML dictionary, how many words are due next and when.
The Aá button looks pressed while any rule is on, and its tooltip lists them; its menu stays open
while you switch rules. Each button that takes no focus names its key in its tooltip.
The list&apos;s menu offers Save (Ctrl+S) and Save As… (Ctrl+Shift+S). In the editor, two boxes above
the columns set the languages of the questions and of the answers, which a new KVTML file names.</source>
        <translation>17. Beinahe richtig, das Ende eines Tests und die Tasten
Wäre eine Antwort unter einer Antwortregel richtig gewesen, sagt eine Notiz unter der Statistik,
was abwich, etwa „Nur Akzente weichen ab — Strg+K: Akzente ignorieren“; „Ich hatte recht“ (Strg+G) steht daneben.
Bei „Noch einmal von vorn!“ fasst die Notiz den Test zusammen: die Wörter, die Zeit, den Anteil beim ersten Versuch richtiger,
die verfehlten Wörter und bei einem KVTML-Wörterbuch, wie viele Wörter als Nächstes fällig sind und wann.
Der Knopf Aá sieht gedrückt aus, solange eine Regel an ist, und sein Tooltip nennt sie; sein Menü bleibt offen,
während Sie Regeln umschalten. Jeder Knopf, der keinen Fokus nimmt, nennt seine Taste in seinem Tooltip.
Das Menü der Liste bietet Speichern (Strg+S) und Speichern unter… (Strg+Umschalt+S). Im Editor stellen zwei Felder über
den Spalten die Sprachen der Fragen und der Antworten ein, die eine neue KVTML-Datei nennt.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n days ago: %1 right, %2 wrong</source>
        <translation>
            <numerusform>vor %n Tag: %1 richtig, %2 falsch</numerusform>
            <numerusform>vor %n Tagen: %1 richtig, %2 falsch</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers in the last 90 days: %1 right, %2 wrong.</source>
        <translation>Antworten der letzten 90 Tage: %1 richtig, %2 falsch.</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago: %1 % of %2</source>
        <translation>
            <numerusform>vor %n Woche: %1 % von %2</numerusform>
            <numerusform>vor %n Wochen: %1 % von %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Share right per week, of answers a day or more after the one before; desired: %1 %.</source>
        <translation>Anteil richtiger Antworten je Woche, unter Antworten mindestens einen Tag nach der vorigen; gewünscht: %1 %.</translation>
    </message>
    <message>
        <source>No such answers yet.</source>
        <translation>Noch keine solchen Antworten.</translation>
    </message>
    <message>
        <source>today: %1</source>
        <translation>heute: %1</translation>
    </message>
    <message numerus="yes">
        <source>in %n days: %1</source>
        <translation>
            <numerusform>in %n Tag: %1</numerusform>
            <numerusform>in %n Tagen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No word comes due in the next 30 days.</source>
        <translation>In den nächsten 30 Tagen wird kein Wort fällig.</translation>
    </message>
    <message>
        <source>Words coming due in the next 30 days: %1.</source>
        <translation>In den nächsten 30 Tagen fällige Wörter: %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %: %3</source>
        <translation>%1 bis %2 %: %3</translation>
    </message>
    <message>
        <source>No word has answers in the review log yet.</source>
        <translation>Noch kein Wort hat Antworten im Antwortprotokoll.</translation>
    </message>
    <message>
        <source>Words by their predicted recall now: %1.</source>
        <translation>Wörter nach ihrer jetzt vorhergesagten Erinnerung: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Answers per day, last 90 days (right below, wrong above)</source>
        <translation>Antworten je Tag, letzte 90 Tage (richtig unten, falsch oben)</translation>
    </message>
    <message>
        <source>Share right per week, against the desired retention (dashed)</source>
        <translation>Anteil richtig je Woche, gegen die gewünschte Erinnerung (gestrichelt)</translation>
    </message>
    <message>
        <source>Words coming due per day, next 30 days</source>
        <translation>Fällig werdende Wörter je Tag, nächste 30 Tage</translation>
    </message>
    <message>
        <source>Words by their predicted recall now, 0 to 100 %</source>
        <translation>Wörter nach vorhergesagter Erinnerung jetzt, 0 bis 100 %</translation>
    </message>
    <message>
        <source>Desired retention:</source>
        <translation>Gewünschte Erinnerung:</translation>
    </message>
    <message>
        <source>Fit to my answers</source>
        <translation>An meine Antworten anpassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Wird angepasst…</translation>
    </message>
    <message>
        <source>Fitting was cancelled; the parameters stay as they were.</source>
        <translation>Das Anpassen wurde abgebrochen; die Parameter bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Log loss on your last 20 % of answers: %1 fitted, %2 with the defaults (lower is better).</source>
        <translation>Log-Loss auf Ihren letzten 20 % der Antworten: %1 angepasst, %2 mit den Vorgaben (kleiner ist besser).</translation>
    </message>
    <message>
        <source>The fitted parameters are kept.</source>
        <translation>Die angepassten Parameter werden übernommen.</translation>
    </message>
    <message>
        <source>The defaults predict better, and stay.</source>
        <translation>Die Vorgaben sagen besser voraus und bleiben.</translation>
    </message>
</context>
<context>
    <name>KvtmlInPractice</name>
    <message>
        <source>The lessons in practice can be written only into a file in UTF-8.</source>
        <translation>Die Lektionen in Übung lassen sich nur in eine Datei in UTF-8 schreiben.</translation>
    </message>
    <message>
        <source>The file&apos;s lessons are not the ones read.</source>
        <translation>Die Lektionen der Datei sind nicht die gelesenen.</translation>
    </message>
</context>
<context>
    <name>KvtmlMerge</name>
    <message numerus="yes">
        <source>%n words added</source>
        <translation>
            <numerusform>%n Wort hinzugefügt</numerusform>
            <numerusform>%n Wörter hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words deleted</source>
        <translation>
            <numerusform>%n Wort gelöscht</numerusform>
            <numerusform>%n Wörter gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts changed</source>
        <translation>
            <numerusform>%n Text geändert</numerusform>
            <numerusform>%n Texte geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades kept</source>
        <translation>
            <numerusform>%n Bewertung behalten</numerusform>
            <numerusform>%n Bewertungen behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged with changes saved by another program.</source>
        <translation>Mit Änderungen eines anderen Programms zusammengeführt.</translation>
    </message>
    <message>
        <source>Merged with changes saved by another program: %1</source>
        <translation>Mit Änderungen eines anderen Programms zusammengeführt: %1</translation>
    </message>
    <message>
        <source>1 word added</source>
        <translation>1 Wort hinzugefügt</translation>
    </message>
    <message>
        <source>1 word deleted</source>
        <translation>1 Wort gelöscht</translation>
    </message>
    <message>
        <source>1 text changed</source>
        <translation>1 Text geändert</translation>
    </message>
    <message>
        <source>1 grade kept</source>
        <translation>1 Bewertung behalten</translation>
    </message>
</context>
<context>
    <name>KvtmlReader</name>
    <message>
        <source>It declares entities of its own, which vocabulary documents do not use.</source>
        <translation>Sie deklariert eigene Entitäten, die Vokabeldokumente nicht verwenden.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>It holds words of one language only.</source>
        <translation>Sie enthält nur Wörter einer einzigen Sprache.</translation>
    </message>
    <message>
        <source>It is no KVTML document: its root element is &lt;%1&gt;.</source>
        <translation>Sie ist kein KVTML-Dokument: Ihr Wurzelelement ist &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>It is a KVTML 1 file, which Glosso saves only as a new KVTML 2 file.</source>
        <translation>Es ist eine KVTML-1-Datei, die Glosso nur als neue KVTML-2-Datei speichert.</translation>
    </message>
    <message>
        <source>Some of its entries have no id that is a number, which a save needs to tell them apart.</source>
        <translation>Einige seiner Einträge haben keine Zahl als ID, die ein Speichern braucht, um sie zu unterscheiden.</translation>
    </message>
    <message>
        <source>More than one of its entries has the id %1, so a save could not tell them apart.</source>
        <translation>Mehr als einer seiner Einträge hat die ID %1, daher könnte ein Speichern sie nicht unterscheiden.</translation>
    </message>
</context>
<context>
    <name>KvtmlWriter</name>
    <message>
        <source>The text could not be written.</source>
        <translation>Der Text konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is not enough memory to write it.</source>
        <translation>Es ist nicht genug Speicher frei, um sie zu schreiben.</translation>
    </message>
    <message>
        <source>Its grades do not fit its pairs.</source>
        <translation>Sein Lernstand passt nicht zu seinen Paaren.</translation>
    </message>
    <message>
        <source>Its encoding is none Glosso can write.</source>
        <translation>Seine Kodierung kann Glosso nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>(not known)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>Language of the questions</source>
        <translation>Sprache der Fragen</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Sprache der Antworten</translation>
    </message>
    <message>
        <source>The language of the questions</source>
        <translation>Die Sprache der Fragen</translation>
    </message>
    <message>
        <source>The language of the answers</source>
        <translation>Die Sprache der Antworten</translation>
    </message>
    <message>
        <source>A KVTML file keeps the languages it names.</source>
        <translation>Eine KVTML-Datei behält die Sprachen, die sie nennt.</translation>
    </message>
</context>
<context>
    <name>LevelBars</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>LoginName</name>
    <message>
        <source>Unknown</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>NearMiss</name>
    <message>
        <source>Spaces around the answer</source>
        <translation>Leerzeichen vor und nach der Antwort</translation>
    </message>
    <message>
        <source>A space at the end</source>
        <translation>Ein Leerzeichen am Ende</translation>
    </message>
    <message>
        <source>A space at the start</source>
        <translation>Ein Leerzeichen am Anfang</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only %1 differ</source>
        <translation>Nur %1 weichen ab</translation>
    </message>
</context>
<context>
    <name>PairModel</name>
    <message>
        <source>This pair cannot be asked: its question or its answer is empty.</source>
        <translation>Dieses Paar kann nicht abgefragt werden: Frage oder Antwort ist leer.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
</context>
<context>
    <name>PairPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>New: not practised yet. Start: in the first day of practice. 1 to 7: learnt, asked again after ever longer waits.</source>
        <translation>Neu: noch nicht geübt. Start: am ersten Tag des Übens. 1 bis 7: gelernt, nach immer längeren Pausen erneut abgefragt.</translation>
    </message>
    <message>
        <source>Not practised</source>
        <translation>Nicht geübt</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Am Anfang</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Due now: %1, within a day: %2, within a week: %3.</source>
        <translation>Jetzt fällig: %1, innerhalb eines Tages: %2, innerhalb einer Woche: %3.</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>Dictionary File, UTF-8 (*.dct)</source>
        <translation>Wörterbuchdatei, UTF-8 (*.dct)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv)</source>
        <translation>Tabulatorgetrennte Werte (*.tsv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>KDE vocabulary document, keeps your progress (*.kvtml)</source>
        <translation>KDE-Vokabeldokument, behält Ihren Fortschritt (*.kvtml)</translation>
    </message>
    <message>
        <source>Save As: %1</source>
        <translation>Speichern unter: %1</translation>
    </message>
    <message>
        <source>Another program has changed %1 since Glosso opened or saved it.</source>
        <translation>Ein anderes Programm hat %1 geändert, seit Glosso die Datei geöffnet oder gespeichert hat.</translation>
    </message>
    <message>
        <source>Overwrite its changes, or save yours under another name?</source>
        <translation>Seine Änderungen überschreiben oder Ihre unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>unknown word</source>
        <translation>unbekanntes Wort</translation>
    </message>
    <message>
        <source>type your translation here</source>
        <translation>Übersetzung eingeben</translation>
    </message>
    <message>
        <source>choice 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <source>choice 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <source>choice 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <source>choice 4</source>
        <translation>Antwort 4</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Start over!</source>
        <translation>Noch einmal von vorn!</translation>
    </message>
    <message>
        <source>Right Translation: </source>
        <translation>Richtige Übersetzung: </translation>
    </message>
    <message>
        <source>Wrong Translation: </source>
        <translation>Falsche Übersetzung: </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Word: </source>
        <translation>Wort: </translation>
    </message>
    <message>
        <source>Jokers used:</source>
        <translation>Eingesetzte Joker:</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device).</source>
        <translation>Das ist keine normale Datei, sondern eine Pipe, ein Socket oder ein Gerät.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log %1 is damaged (%2). Words are due by their grades until the next save, which keeps it aside and begins a new log.</source>
        <translation>Das Antwortprotokoll %1 ist beschädigt (%2). Bis zum nächsten Speichern, das es beiseitelegt und ein neues beginnt, sind Wörter nach ihren Stufen fällig.</translation>
    </message>
    <message>
        <source>The review log %1 cannot be read (%2). Words are due by their grades.</source>
        <translation>Das Antwortprotokoll %1 kann nicht gelesen werden (%2). Wörter sind nach ihren Stufen fällig.</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso. Words are due by their grades, and no answers are added to it.</source>
        <translation>Das Antwortprotokoll %1 stammt von einem neueren Glosso. Wörter sind nach ihren Stufen fällig, und es werden keine Antworten hinzugefügt.</translation>
    </message>
    <message>
        <source>The answers could not be added to the review log %1 (%2). The dictionary was saved; these answers are not in its history.</source>
        <translation>Die Antworten konnten nicht in das Antwortprotokoll %1 aufgenommen werden (%2). Das Wörterbuch wurde gespeichert; diese Antworten fehlen in seinem Verlauf.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso: the answers of this save are not added to it.</source>
        <translation>Das Antwortprotokoll %1 stammt von einem neueren Glosso: Die Antworten dieses Speicherns werden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
</context>
<context>
    <name>SessionSummary</name>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>one minute</source>
        <translation>einer Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>One word in %1, %2 % right at the first try.</source>
        <translation>Ein Wort in %1, %2 % beim ersten Versuch richtig.</translation>
    </message>
    <message numerus="yes">
        <source>%n words in %1, %2 % right at the first try.</source>
        <translation>
            <numerusform>%n Wort in %1, %2 % beim ersten Versuch richtig.</numerusform>
            <numerusform>%n Wörter in %1, %2 % beim ersten Versuch richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Verfehlt: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and one more</source>
        <translation> und eines mehr</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiteres</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due now.</source>
        <translation>Als Nächstes: ein Wort jetzt fällig.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due now.</source>
        <translation>
            <numerusform>Als Nächstes: %n Wort jetzt fällig.</numerusform>
            <numerusform>Als Nächstes: %n Wörter jetzt fällig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due in %1.</source>
        <translation>Als Nächstes: ein Wort fällig in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due in %1.</source>
        <translation>
            <numerusform>Als Nächstes: %n Wort fällig in %1.</numerusform>
            <numerusform>Als Nächstes: %n Wörter fällig in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No word is due again.</source>
        <translation>Kein Wort wird wieder fällig.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read; the options start as they were at first.</source>
        <translation>Die Einstellungen in %1 konnten nicht gelesen werden; die Optionen beginnen wie beim ersten Start.</translation>
    </message>
    <message>
        <source>The options could not be saved in %1; they hold until the program ends.</source>
        <translation>Die Optionen konnten nicht in %1 gespeichert werden; sie gelten bis zum Programmende.</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is neither true nor false; it starts as %3.</source>
        <translation>Die Einstellung %1 in %2 ist weder true noch false; sie beginnt als %3.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This dictionary&apos;s sounds are not played: the sound player (Qt Multimedia, package libqt6multimedia6) is missing.</source>
        <translation>Die Klänge dieses Wörterbuchs werden nicht abgespielt: Der Klangspieler (Qt Multimedia, Paket libqt6multimedia6) fehlt.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speaking failed: %1</source>
        <translation>Sprechen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>Keine Sprachausgabe installiert. Installieren Sie qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng, um die Wörter zu hören.</translation>
    </message>
    <message>
        <source>The language of these words is not known: choose it on the Options page.</source>
        <translation>Die Sprache dieser Wörter ist unbekannt: Wählen Sie sie auf der Seite Optionen.</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.</source>
        <translation>Keine Stimme für %1 installiert. Installieren Sie speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech engine failed to start: %1</source>
        <translation>Die Sprachausgabe konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng for one.</source>
        <translation>Keine Stimme für %1 installiert. Installieren Sie qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>StudyPlanDialog</name>
    <message>
        <source>%1 new, %2 starting, %3 with a grade</source>
        <translation>%1 neu, %2 am Anfang, %3 mit Note</translation>
    </message>
    <message>
        <source>Study plan</source>
        <translation>Lernplan</translation>
    </message>
    <message>
        <source>&amp;Lessons in practice:</source>
        <translation>&amp;Lektionen in Übung:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Questions → answers</source>
        <translation>Fragen → Antworten</translation>
    </message>
    <message>
        <source>Answers → questions</source>
        <translation>Antworten → Fragen</translation>
    </message>
    <message>
        <source>Both ways, mixed</source>
        <translation>Beide Richtungen, gemischt</translation>
    </message>
    <message>
        <source>&amp;Ask:</source>
        <translation>&amp;Abfragen:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source> words</source>
        <translation> Wörter</translation>
    </message>
    <message>
        <source>A test asks at most this many words: those due first, then new ones, then the rest</source>
        <translation>Ein Test fragt höchstens so viele Wörter ab: zuerst die fälligen, dann neue, dann die übrigen</translation>
    </message>
    <message>
        <source>A test asks &amp;at most:</source>
        <translation>Ein Test fragt &amp;höchstens:</translation>
    </message>
    <message>
        <source>Of them at most this many never practised</source>
        <translation>Davon höchstens so viele noch nie geübte</translation>
    </message>
    <message>
        <source>Of them &amp;new, at most:</source>
        <translation>Davon &amp;neu, höchstens:</translation>
    </message>
    <message>
        <source>This dictionary has no lessons: only KVTML files, as KWordQuiz and Parley write them, keep words in lessons.</source>
        <translation>Dieses Wörterbuch hat keine Lektionen: Nur KVTML-Dateien, wie KWordQuiz und Parley sie schreiben, ordnen Wörter in Lektionen.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, jokers used</source>
        <translation>%1, eingesetzte Joker</translation>
    </message>
    <message>
        <source>Dictionary File (*.dct)</source>
        <translation>Wörterbuchdatei (*.dct)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The dictionary has no word pairs.</source>
        <translation>Das Wörterbuch enthält keine Wortpaare.</translation>
    </message>
    <message>
        <source>There is not enough memory to begin the test.</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um den Test zu beginnen.</translation>
    </message>
    <message>
        <source>Shows the jokers message: %1 (%2).</source>
        <translation>Zeigt die Joker-Meldung: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Swaps the two languages of the list</source>
        <translation>Vertauscht die beiden Sprachen der Liste</translation>
    </message>
    <message>
        <source>Starts the write test</source>
        <translation>Startet den Schreibtest</translation>
    </message>
    <message>
        <source>Shows the length of the answer as a row of stars</source>
        <translation>Zeigt die Länge der Antwort als Reihe von Sternchen</translation>
    </message>
    <message>
        <source>Shows the first letter of the answer</source>
        <translation>Zeigt den ersten Buchstaben der Antwort</translation>
    </message>
    <message>
        <source>Starts the multiple choice test</source>
        <translation>Startet den Auswahltest</translation>
    </message>
    <message>
        <source>Edit dictionary…</source>
        <translation>Wörterbuch bearbeiten…</translation>
    </message>
    <message>
        <source>New dictionary…</source>
        <translation>Neues Wörterbuch…</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Neues Wörterbuch</translation>
    </message>
    <message>
        <source>Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</source>
        <translation>Wörterbücher (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</translation>
    </message>
    <message>
        <source>KWordQuiz and Parley (*.kvtml)</source>
        <translation>KWordQuiz und Parley (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki notes in plain text (*.txt *.csv)</source>
        <translation>Anki-Notizen als reiner Text (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values, Quizlet (*.tsv *.tab *.txt)</source>
        <translation>Tabulatorgetrennte Werte, Quizlet (*.tsv *.tab *.txt)</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; ask them again (%1)</source>
        <translation>
            <numerusform>%n Wort falsch beantwortet: noch einmal abfragen (%1)</numerusform>
            <numerusform>%n Wörter falsch beantwortet: noch einmal abfragen (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the words to repeat…</source>
        <translation>Die zu wiederholenden Wörter speichern…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Chooses what a check forgives (%1).</source>
        <translation>Legt fest, was eine Prüfung nachsieht (%1).</translation>
    </message>
    <message>
        <source>Counts the last answer as right</source>
        <translation>Zählt die letzte Antwort als richtig</translation>
    </message>
    <message>
        <source>First side</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Second side</source>
        <translation>Zweite Seite</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt…</translation>
    </message>
    <message numerus="yes">
        <source>%n due</source>
        <translation>
            <numerusform>%n fällig</numerusform>
            <numerusform>%n fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Words due: %n; ask them (%1)</source>
        <translation>
            <numerusform>Fällige Wörter: %n; abfragen (%1)</numerusform>
            <numerusform>Fällige Wörter: %n; abfragen (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Every word pair of the dictionary is deactivated, so none is asked.</source>
        <translation>Alle Wortpaare des Wörterbuchs sind deaktiviert, daher wird keines abgefragt.</translation>
    </message>
    <message>
        <source>Shows a bar of the letters the answers use that a plain keyboard lacks</source>
        <translation>Zeigt eine Leiste der Buchstaben, die die Antworten verwenden und einer einfachen Tastatur fehlen</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save merges its changes with yours.</source>
        <translation>%1 wurde von einem anderen Programm geändert; Speichern führt seine Änderungen mit Ihren zusammen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save asks before writing over it.</source>
        <translation>%1 wurde von einem anderen Programm geändert; Speichern fragt, bevor es die Datei überschreibt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Another program has changed %1. Load it again?</source>
        <translation>Ein anderes Programm hat %1 geändert. Neu laden?</translation>
    </message>
    <message>
        <source>Study plan…</source>
        <translation>Lernplan…</translation>
    </message>
    <message>
        <source>No lesson with words is in practice: every word is asked.</source>
        <translation>Keine Lektion mit Wörtern ist in Übung: Alle Wörter werden abgefragt.</translation>
    </message>
    <message>
        <source>Every rule is off: the check is exact.</source>
        <translation>Alle Regeln aus: die Prüfung ist genau.</translation>
    </message>
    <message>
        <source>On: %1.</source>
        <translation>Ein: %1.</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Antwortregeln: was eine Prüfung nachsieht (%1)</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Karteikarten</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>The word list, an exam with the answers left blank, or flashcards to cut out (print on both sides)</source>
        <translation>Die Wortliste, ein Test mit leeren Antworten oder Karteikarten zum Ausschneiden (beidseitig drucken)</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Die Seiten werden gesetzt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The sound %1 cannot be played.</source>
        <translation>Der Klang %1 kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Jokers used</source>
        <translation>Benutzte Joker</translation>
    </message>
    <message>
        <source>Flashcards…</source>
        <translation>Karteikarten…</translation>
    </message>
</context>
<context>
    <name>WindowIcon</name>
    <message>
        <source>File &quot;%1&quot; is not a valid icon. %2</source>
        <translation>Die Datei „%1“ ist kein gültiges Symbol. %2</translation>
    </message>
    <message>
        <source>Its images cannot be shown.</source>
        <translation>Ihre Bilder können nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>WindowSpeech</name>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Speak each new question</source>
        <translation>Jede neue Frage sprechen</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Antworten:</translation>
    </message>
    <message>
        <source>Language of the questions</source>
        <translation>Sprache der Fragen</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Sprache der Antworten</translation>
    </message>
    <message>
        <source>Speak the question</source>
        <translation>Frage sprechen</translation>
    </message>
    <message>
        <source>Speaks this line</source>
        <translation>Spricht diese Zeile</translation>
    </message>
    <message>
        <source>Speaks the question (%1); %2 speaks the answer just checked</source>
        <translation>Spricht die Frage (%1); %2 spricht die eben geprüfte Antwort</translation>
    </message>
    <message>
        <source>The language the questions are spoken in</source>
        <translation>Die Sprache, in der die Fragen gesprochen werden</translation>
    </message>
    <message>
        <source>The language the answers are spoken in</source>
        <translation>Die Sprache, in der die Antworten gesprochen werden</translation>
    </message>
    <message>
        <source>Speaks every question as it appears</source>
        <translation>Spricht jede Frage, sobald sie erscheint</translation>
    </message>
</context>
</TS>
