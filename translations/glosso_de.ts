<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last answer right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last answer wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 begins a test. Shift+F10 or the menu key peeks at the answer and counts a joker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice %1 of %2 for &quot;%3&quot;; key %1 chooses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs only in capital letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs only in accents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs only in spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong at letter %1: typed %2; expected %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong at letters %1: typed %2; expected %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra letter typed at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra letters typed at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>START</source>
        <extracomment>Capitals on the start buttons&apos; picture; keep it as short as START.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A vocabulary trainer: drills the word pairs of a dictionary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary to open instead of the default one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Default Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to index the dictionary&apos;s %1 pairs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs about %1 of memory, and only about %2 are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Effectivity</name>
    <message>
        <source>Effectivity: High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectivity: Low</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Begin test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your translation here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of the write test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 chooses this answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of the multiple choice test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Choice Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a free software that will help you to learn words and their translations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Modi
a)Write test
- you should write the right translation of the word
b)Multiple choice test
- you should choose the right translation from given four</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Line n&gt; is interpreted as a word to ask while &lt;Line n+1&gt; (i.e. the following line) is the answer 
(translation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reach the best effectivity you should create lists with no more than 40 lines.
80 lines are acceptable but to put more lines is not reccomended because the probability that a specific 
word appears is 
very small.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Hints
Right Click on the Panel with the question and a little panel near the mouse cursor will show the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions &amp; Wishes --&gt; glosso@example.org</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginName</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>unknown word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type your translation here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choice 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Start over!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Translation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Translation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jokers used:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, jokers used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary File (*.dct)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary has no word pairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to begin the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the jokers message: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swaps the two languages of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the write test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the length of the answer as a row of stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the first letter of the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the multiple choice test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowIcon</name>
    <message>
        <source>File &quot;%1&quot; is not a valid icon. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its images cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
