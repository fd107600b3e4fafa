<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Last answer right.</source>
        <translation>Dernière réponse juste.</translation>
    </message>
    <message>
        <source>Last answer wrong.</source>
        <translation>Dernière réponse fausse.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Aucune réponse pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 %2 begins a test. %3 or the menu key peeks at the answer and counts a joker.</source>
        <translation>%1 %2 lance un test. %3 ou la touche Menu dévoile la réponse et utilise un joker.</translation>
    </message>
    <message>
        <source>Choice %1 of %2 for &quot;%3&quot;; key %1 chooses it.</source>
        <translation>Choix %1 sur %2 pour «&#xa0;%3&#xa0;»&#xa0;; la touche %1 le sélectionne.</translation>
    </message>
    <message>
        <source>Translation of &quot;%1&quot;</source>
        <translation>Traduction de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Differs only in capital letters.</source>
        <translation>Seules les majuscules diffèrent.</translation>
    </message>
    <message>
        <source>Differs only in accents.</source>
        <translation>Seuls les accents diffèrent.</translation>
    </message>
    <message>
        <source>Differs only in spaces.</source>
        <translation>Seuls les espaces diffèrent.</translation>
    </message>
    <message>
        <source>Wrong at letter %1: typed %2; expected %3.</source>
        <translation>Erreur à la lettre %1. Tapé&#xa0;: %2&#xa0;; attendu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Wrong at letters %1: typed %2; expected %3.</source>
        <translation>Erreur aux lettres %1. Tapé&#xa0;: %2&#xa0;; attendu&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Extra letter typed at %1: %2.</source>
        <translation>Lettre en trop à la position %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Extra letters typed at %1: %2.</source>
        <translation>Lettres en trop aux positions %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; %1 asks them again.</source>
        <translation>
            <numerusform>%n mot erroné&#xa0;; %1 le repose.</numerusform>
            <numerusform>%n mots erronés&#xa0;; %1 les repose.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerRules</name>
    <message>
        <source>capitals</source>
        <translation>les majuscules</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>les accents</translation>
    </message>
    <message>
        <source>punctuation and spacing</source>
        <translation>la ponctuation et les espaces</translation>
    </message>
    <message>
        <source>the parts in brackets</source>
        <translation>les parties entre parenthèses</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Right, ignoring %1</source>
        <translation>Juste, en ignorant %1</translation>
    </message>
    <message>
        <source>Ignore capitals</source>
        <translation>Ignorer les majuscules</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Ignorer les accents</translation>
    </message>
    <message>
        <source>Ignore punctuation and spacing</source>
        <translation>Ignorer la ponctuation et les espaces</translation>
    </message>
    <message>
        <source>Parts in brackets are optional</source>
        <translation>Parties entre parenthèses facultatives</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>START</source>
        <extracomment>Capitals on the start buttons&apos; picture; keep it as short as START.</extracomment>
        <translation>VAS-Y</translation>
    </message>
</context>
<context>
    <name>CharacterBar</name>
    <message>
        <source>Letters to type</source>
        <translation>Lettres à taper</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Taper %1</translation>
    </message>
    <message>
        <source>Types %1 (%2)</source>
        <translation>Tape %1 (%2)</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Tape %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A vocabulary trainer: drills the word pairs of a dictionary file.</source>
        <translation>Entraînement au vocabulaire&#xa0;: vous fait réviser les paires de mots d&apos;un fichier dictionnaire.</translation>
    </message>
    <message>
        <source>The dictionary to open instead of the default one.</source>
        <translation>Le dictionnaire à ouvrir à la place du dictionnaire par défaut.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Un seul fichier (FILE) peut être ouvert.</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Default Dictionary</source>
        <translation>Dictionnaire par défaut</translation>
    </message>
    <message>
        <source>There is not enough memory to index the dictionary&apos;s %1 pairs.</source>
        <translation>La mémoire est insuffisante pour indexer les %1 paires du dictionnaire.</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (non enregistré)</translation>
    </message>
    <message>
        <source>(1 entry without a translation left out)</source>
        <translation>(1 entrée sans traduction ignorée)</translation>
    </message>
    <message numerus="yes">
        <source>(%n entries without a translation left out)</source>
        <translation>
            <numerusform>(%n entrée sans traduction ignorée)</numerusform>
            <numerusform>(%n entrées sans traduction ignorées)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new dictionary has no file yet.</source>
        <translation>Le nouveau dictionnaire n&apos;a pas encore de fichier.</translation>
    </message>
    <message>
        <source>The dictionary has no file of its own.</source>
        <translation>Le dictionnaire n&apos;a pas de fichier à lui.</translation>
    </message>
    <message>
        <source>Glosso cannot write this KVTML file back into itself.</source>
        <translation>Glosso ne peut pas réécrire ce fichier KVTML en lui-même.</translation>
    </message>
    <message>
        <source>Glosso cannot write Anki&apos;s notes back into their file.</source>
        <translation>Glosso ne peut pas réécrire les notes d&apos;Anki dans leur fichier.</translation>
    </message>
    <message>
        <source>The file holds more than its pairs, which writing it anew would lose.</source>
        <translation>Le fichier contient plus que ses paires, ce que le réécrire perdrait.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n records without a question or an answer, which writing it anew would lose.</source>
        <translation>
            <numerusform>Le fichier contient %n enregistrement sans question ou réponse, que le réécrire perdrait.</numerusform>
            <numerusform>Le fichier contient %n enregistrements sans question ou réponse, que le réécrire perdrait.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>Edit dictionary</source>
        <translation>Modifier le dictionnaire</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find in questions and answers</source>
        <translation>Rechercher dans les questions et les réponses</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Inserts an empty pair above the current one</source>
        <translation>Insère une paire vide au-dessus de la paire courante</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes the selected pairs</source>
        <translation>Supprime les paires sélectionnées</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Moves the selected pairs up</source>
        <translation>Monte les paires sélectionnées</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Moves the selected pairs down</source>
        <translation>Descend les paires sélectionnées</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undoes the last change</source>
        <translation>Annule la dernière modification</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Does the undone change again</source>
        <translation>Refait la modification annulée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the selected pairs, a tab between question and answer</source>
        <translation>Copie les paires sélectionnées, une tabulation entre question et réponse</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pastes rows copied from a spreadsheet from the current cell on</source>
        <translation>Colle des lignes copiées d’un tableur à partir de la cellule courante</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saves the dictionary</source>
        <translation>Enregistre le dictionnaire</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Saves the dictionary under another name or kind</source>
        <translation>Enregistre le dictionnaire sous un autre nom ou format</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pairs: %1</source>
        <translation>Paires : %1</translation>
    </message>
    <message>
        <source>%1, cannot be asked: %2</source>
        <translation>%1, impossibles à demander : %2</translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It needs about %1 of memory, and only about %2 are free.</source>
        <translation>Il faut environ %1 de mémoire, et seuls %2 environ sont libres.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>La mémoire est insuffisante pour le lire.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
</context>
<context>
    <name>DictionaryImport</name>
    <message>
        <source>A quote opened on line %1 never closes.</source>
        <translation>Un guillemet ouvert à la ligne %1 n’est jamais fermé.</translation>
    </message>
</context>
<context>
    <name>DictionarySaver</name>
    <message>
        <source>Some characters cannot be written in the file&apos;s encoding, %1. Save it in UTF-8 instead?</source>
        <translation>Certains caractères ne peuvent pas être écrits dans l’encodage du fichier, %1. L’enregistrer plutôt en UTF-8 ?</translation>
    </message>
    <message>
        <source>The dictionary cannot be written as KVTML. %1</source>
        <translation>Le dictionnaire ne peut pas être écrit en KVTML. %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Glosso and another program have both changed these words:
%1
Keep the texts as Glosso has them? No keeps the other program&apos;s.</source>
        <translation>Glosso et un autre programme ont tous deux modifié ces mots :
%1
Garder les textes tels que Glosso les a ? Non garde ceux de l&apos;autre programme.</translation>
    </message>
    <message>
        <source>The dictionary has changes that are not saved.</source>
        <translation>Le dictionnaire a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Your last answer is not saved.</source>
        <translation>Votre dernière réponse n’est pas enregistrée.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n answers are not saved.</source>
        <translation>
            <numerusform>Votre %n réponse n’est pas enregistrée.</numerusform>
            <numerusform>Vos %n réponses ne sont pas enregistrées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Effectivity</name>
    <message>
        <source>Effectivity: High</source>
        <translation>Efficacité&#xa0;: élevée</translation>
    </message>
    <message>
        <source>Effectivity: Low</source>
        <translation>Efficacité&#xa0;: faible</translation>
    </message>
</context>
<context>
    <name>EntryDetailsView</name>
    <message>
        <source>What the dictionary knows about the word</source>
        <translation>Ce que le dictionnaire sait du mot</translation>
    </message>
    <message>
        <source>Pronounced [%1]</source>
        <translation>Prononcé [%1]</translation>
    </message>
    <message>
        <source>Meaning: %1</source>
        <translation>Sens : %1</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple : %1</translation>
    </message>
</context>
<context>
    <name>FlashcardWindow</name>
    <message>
        <source>Flashcards</source>
        <translation>Cartes mémoire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starts the flashcards (%1)</source>
        <translation>Démarre les cartes mémoire (%1)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Words due</source>
        <translation>Mots à réviser</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Space or a click turns the card</source>
        <translation>Espace ou un clic retourne la carte</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Retourner</translation>
    </message>
    <message>
        <source>Shows the other side of the card (Space)</source>
        <translation>Montre l&apos;autre face de la carte (Espace)</translation>
    </message>
    <message>
        <source>&amp;I know</source>
        <translation>Je &amp;sais</translation>
    </message>
    <message>
        <source>I knew the answer (%1)</source>
        <translation>Je savais la réponse (%1)</translation>
    </message>
    <message>
        <source>I &amp;don&apos;t know</source>
        <translation>Je ne sais &amp;pas</translation>
    </message>
    <message>
        <source>I did not know the answer (%1)</source>
        <translation>Je ne savais pas la réponse (%1)</translation>
    </message>
    <message>
        <source>Statistics of the flashcards</source>
        <translation>Statistiques des cartes mémoire</translation>
    </message>
    <message>
        <source>Card, answer side</source>
        <translation>Carte, face réponse</translation>
    </message>
    <message>
        <source>Card, question side</source>
        <translation>Carte, face question</translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Begin test</source>
        <translation>Commencer le test</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Effectivity</source>
        <translation>Efficacité</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Dictionary lines</source>
        <translation>Lignes du dictionnaire</translation>
    </message>
    <message>
        <source>Source word</source>
        <translation>Mot à traduire</translation>
    </message>
    <message>
        <source>Type your translation here</source>
        <translation>Tapez votre traduction ici</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Long.</translation>
    </message>
    <message>
        <source>First L</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>First letter</source>
        <translation>Première lettre</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Statistics of the write test</source>
        <translation>Statistiques du test écrit</translation>
    </message>
    <message>
        <source>Key %1 chooses this answer</source>
        <translation>La touche %1 choisit cette réponse</translation>
    </message>
    <message>
        <source>Statistics of the multiple choice test</source>
        <translation>Statistiques du test à choix multiples</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Glosso</source>
        <translation>Glosso</translation>
    </message>
    <message>
        <source>Write Test</source>
        <translation>Test écrit</translation>
    </message>
    <message>
        <source>Multiple Choice Test</source>
        <translation>Test à choix multiples</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Ajouter une paire</translation>
    </message>
    <message>
        <source>Repeat the missed words</source>
        <translation>Répéter les mots manqués</translation>
    </message>
    <message>
        <source>Answer rules</source>
        <translation>Règles de réponse</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Règles de réponse : ce qu’une vérification pardonne (%1)</translation>
    </message>
    <message>
        <source>I was right</source>
        <translation>J’avais raison</translation>
    </message>
    <message>
        <source>Count the last answer as right (%1)</source>
        <translation>Compter la dernière réponse comme juste (%1)</translation>
    </message>
    <message>
        <source>Ask the words that are due</source>
        <translation>Interroger les mots à revoir</translation>
    </message>
    <message>
        <source>Letters the keyboard lacks</source>
        <translation>Lettres absentes du clavier</translation>
    </message>
</context>
<context>
    <name>FsrsFit</name>
    <message>
        <source>Fitting needs at least %1 answers in the review log; it holds %2.</source>
        <translation>L&apos;ajustement demande au moins %1 réponses dans le journal ; il en contient %2.</translation>
    </message>
    <message>
        <source>The answers in the review log are all from one day or so; fitting needs answers given days apart.</source>
        <translation>Les réponses du journal datent toutes d&apos;un jour environ ; l&apos;ajustement demande des réponses espacées de plusieurs jours.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a free software that will help you to learn words and their translations.</source>
        <translation>Glosso est un logiciel libre qui vous aide à apprendre des mots et leurs traductions.</translation>
    </message>
    <message>
        <source>1. Modi
a)Write test
- you should write the right translation of the word
b)Multiple choice test
- you should choose the right translation from given four</source>
        <translation>1. Modes
a) Test écrit
- écrivez la bonne traduction du mot affiché
b) Test à choix multiples
- choisissez la bonne traduction parmi les quatre proposées</translation>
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
        <translation>2. Listes de vocabulaire
2.1. Liste chargée automatiquement
Le programme charge automatiquement le dictionnaire par défaut «&#xa0;Dic.dct&#xa0;», qui se trouve
dans le dossier Res. Vous pouvez modifier ce fichier, mais ne le supprimez pas.
2.2. Créer de nouvelles listes
Pour créer votre propre liste de vocabulaire, il suffit de créer un fichier avec l&apos;extension .dct.
Chaque fichier de dictionnaire a la structure suivante&#xa0;:
 &lt;Ligne n&gt; Langue 1
 &lt;Ligne n+1&gt; Langue 2</translation>
    </message>
    <message>
        <source>&lt;Line n&gt; is interpreted as a word to ask while &lt;Line n+1&gt; (i.e. the following line) is the answer 
(translation)</source>
        <translation>&lt;Ligne n&gt; est le mot demandé, et &lt;Ligne n+1&gt; (c&apos;est-à-dire la ligne suivante) est la réponse
(sa traduction).</translation>
    </message>
    <message>
        <source>To reach the best effectivity you should create lists with no more than 40 lines.
80 lines are acceptable but to put more lines is not reccomended because the probability that a specific 
word appears is 
very small.</source>
        <translation>Pour une efficacité optimale, créez des listes de 40 lignes au plus.
Jusqu&apos;à 80 lignes, c&apos;est encore acceptable, mais il est déconseillé d&apos;aller au-delà, car la
probabilité qu&apos;un mot donné soit demandé
devient alors très faible.</translation>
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
        <translation>3. Description des boutons
3.1. Page «&#xa0;Options&#xa0;»
Charger - charge votre propre liste de vocabulaire
3.2. Page «&#xa0;Test écrit&#xa0;»
Valider - vérifie la traduction (vous pouvez aussi appuyer sur Entrée au lieu de cliquer sur
ce bouton)
Long. - affiche le nombre de lettres du mot
Initiale - affiche la première lettre du mot
Passer - passe à la question suivante</translation>
    </message>
    <message>
        <source>4. Hints
Right Click on the Panel with the question and a little panel near the mouse cursor will show the answer</source>
        <translation>4. Astuces
Faites un clic droit sur le panneau de la question&#xa0;: un petit panneau affiche alors la réponse
près du pointeur de la souris.</translation>
    </message>
    <message>
        <source>Questions &amp; Wishes --&gt; glosso@example.org</source>
        <translation>Questions et suggestions&#xa0;: glosso@example.org</translation>
    </message>
    <message>
        <source>7. Repeating the words answered wrong
A test remembers every word answered wrong since its start. A button with their number
appears beside the start button: it, or Ctrl+R, asks just those words again.
Its menu, or Ctrl+Shift+R, saves them as a new dictionary.</source>
        <translation>7. Répéter les mots mal répondus
Un test retient chaque mot mal répondu depuis son début. Un bouton portant leur nombre
apparaît à côté du bouton de départ&#xa0;: lui, ou Ctrl+R, repose seulement ces mots.
Son menu, ou Ctrl+Maj+R, les enregistre comme un nouveau dictionnaire.</translation>
    </message>
    <message>
        <source>8. Hearing the words
F9, or the speaker button beside the question, speaks the question; Shift+F9 speaks
the right answer of the question just checked. &quot;Speak&quot; in the list&apos;s menu speaks a line.
On the Options page, &quot;Speak each new question&quot; speaks every question as it appears,
and two boxes set the language of the questions and of the answers.
The voices are the system&apos;s: install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng.</source>
        <translation>8. Entendre les mots
F9, ou le bouton haut-parleur à côté de la question, dit la question ; Maj+F9 dit
la bonne réponse à la question qui vient d’être vérifiée. « Prononcer » dans le menu de la liste dit une ligne.
Dans la page « Options », « Lire chaque nouvelle question » dit chaque question dès qu’elle apparaît,
et deux listes fixent la langue des questions et celle des réponses.
Les voix sont celles du système : installez qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>5. Lists of other programs
Load also opens these files; the first field is the word to ask, the second its answer:
- KVTML (.kvtml) of KWordQuiz and Parley: the first two translations of each entry
- Anki&apos;s notes in plain text: the first two fields that are no guid, note type, deck or tags column
- CSV (.csv), with commas or semicolons: the first two fields of each row
- tab-separated (.tsv, .tab, Quizlet&apos;s export, or a .txt with a tab on every line): the first two columns
Rows without a translation are left out. Load only reads the file; only Save writes it (see 9).</source>
        <translation>5. Listes d’autres programmes
« Charger » ouvre aussi ces fichiers ; le premier champ est le mot demandé, le second sa réponse :
- KVTML (.kvtml) de KWordQuiz et Parley : les deux premières traductions de chaque entrée
- notes Anki en texte brut : les deux premiers champs qui ne sont pas une colonne guid, type de note, paquet ou étiquettes
- CSV (.csv), avec virgules ou points-virgules : les deux premiers champs de chaque ligne
- séparé par des tabulations (.tsv, .tab, export de Quizlet, ou un .txt avec une tabulation sur chaque ligne) : les deux premières colonnes
Les lignes sans traduction sont ignorées. Charger ne fait que lire le fichier ; seul l&apos;enregistrement l&apos;écrit (voir 9).</translation>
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
        <translation>6. Modifier les dictionnaires
Clic droit sur la liste de la page « Options » : « Modifier le dictionnaire… » (Ctrl+E)
modifie les paires, « Nouveau dictionnaire… » (Ctrl+N) commence une liste vide.
Tapez sur une cellule ou appuyez sur F2 pour la changer, Tab passe à la suivante ;
taper dans la dernière ligne vide ajoute une paire.
Inser insère une ligne, Ctrl+Suppr supprime les lignes sélectionnées,
Ctrl+Haut et Ctrl+Bas les déplacent, Ctrl+Z annule, Ctrl+Maj+Z ou Ctrl+Y rétablit,
Ctrl+C et Ctrl+V copient et collent des lignes (une tabulation entre question et réponse),
Ctrl+F recherche (Échap efface). Une icône signale une paire impossible à demander.
Fermer l&apos;éditeur fait des paires la liste ; la barre d&apos;état indique « non enregistré ».
Ctrl+S enregistre dans le même fichier, Ctrl+Maj+S en .dct, .tsv, .csv ou .kvtml.
Un enregistrement échoué laisse l&apos;ancien fichier tel quel.</translation>
    </message>
    <message>
        <source>9. Saving KVTML files, and the file keys
Ctrl+S writes a KVTML 2 file of KWordQuiz or Parley back into itself: only the texts you changed,
the pairs added, deleted and moved change; its languages, lessons, grades, pronunciations,
images, word types and all else stay as they were, and so do the entries left out.
A KVTML 1.x file is saved with Save As. The default dictionary is saved where it was found.
In the main window Ctrl+O loads, Ctrl+S saves, Ctrl+Shift+S saves as and Ctrl+Q quits.</source>
        <translation>9. Enregistrer les fichiers KVTML, et les touches de fichier
Ctrl+S réécrit un fichier KVTML 2 de KWordQuiz ou Parley en lui-même : seuls les textes modifiés,
les paires ajoutées, supprimées et déplacées changent ; ses langues, leçons, notes, prononciations,
images, types de mots et tout le reste restent tels quels, de même que les entrées ignorées.
Un fichier KVTML 1.x s&apos;enregistre avec Enregistrer sous. Le dictionnaire par défaut est enregistré là où il a été trouvé.
Dans la fenêtre principale, Ctrl+O charge, Ctrl+S enregistre, Ctrl+Maj+S enregistre sous et Ctrl+Q quitte.</translation>
    </message>
    <message>
        <source>10. Answer rules and &quot;I was right&quot;
The Aá button beside the speaker button, or Ctrl+K, sets what a check of the write test forgives:</source>
        <translation>10. Règles de réponse et « J’avais raison »
Le bouton Aá à côté du haut-parleur, ou Ctrl+K, fixe ce qu’une vérification du test écrit pardonne :</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>The status bar says what was forgiven, and the statistics show the dictionary&apos;s answer with the difference marked.
After a wrong answer, &quot;I was right&quot; or Ctrl+G counts it as right.
The rules and &quot;Speak each new question&quot; are kept in glosso/glosso.conf in the configuration folder
once one of them is changed; nothing is written before.</source>
        <translation>La barre d’état dit ce qui a été pardonné, et les statistiques montrent la réponse du dictionnaire, la différence marquée.
Après une mauvaise réponse, « J’avais raison » ou Ctrl+G la compte comme juste.
Les règles et « Lire chaque nouvelle question » sont gardées dans glosso/glosso.conf du dossier de configuration
dès que l’une d’elles change ; rien n’est écrit avant.</translation>
    </message>
    <message>
        <source>hund for Hund, STRASSE for Straße</source>
        <translation>hund pour Hund, STRASSE pour Straße</translation>
    </message>
    <message>
        <source>cafe for café, Lodz for Łódź, елка for ёлка; never the vowel signs of Hindi or Thai, which are letters</source>
        <translation>cafe pour café, Lodz pour Łódź, елка pour ёлка ; jamais les signes vocaliques du hindi ou du thaï, qui sont des lettres</translation>
    </message>
    <message>
        <source>icecream for ice-cream, leau for l&apos;eau; letters and digits still count</source>
        <translation>icecream pour ice-cream, leau pour l&apos;eau ; lettres et chiffres comptent toujours</translation>
    </message>
    <message>
        <source>go for (to) go, you are for you are (fam)</source>
        <translation>go pour (to) go, you are pour you are (fam)</translation>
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
        <translation>11. Se souvenir de ce que vous savez
Un dictionnaire KVTML (.kvtml) garde votre progression dans son fichier, comme Parley : chaque réponse
des deux tests note le mot demandé. Une bonne réponse élève son niveau (un mot connu
du premier coup passe directement au niveau 2, un nouveau monte par une phase de début) ;
une mauvaise réponse, ou une réponse dévoilée d&apos;abord, le renvoie au début. Un mot est à revoir
s&apos;il n&apos;a jamais été exercé, ou quand son attente est passée : de 3,5 minutes à 8 heures
au début, 1, 2, 4, 7, 14, 30 ou 60 jours aux niveaux 1 à 7. Le bouton à côté
du bouton de départ, ou Ctrl+D, ne demande que les mots à revoir. « Progression… » dans le menu de la liste,
ou Ctrl+P, montre combien de mots sont à chaque niveau et combien sont à revoir.
Un mot que KWordQuiz ou Parley a désactivé figure dans la liste et l’éditeur,
mais aucun test ne le demande, et il n’est jamais à revoir ni compté.
Après une réponse, la barre d&apos;état indique « non enregistré » : enregistrez le dictionnaire pour garder les niveaux.
Un dictionnaire .dct, .csv ou .tsv ne garde aucune progression ; enregistré en KVTML, il la garde dès lors.</translation>
    </message>
    <message>
        <source>Save As of a KVTML file as .kvtml writes the whole document under the new name.
When another program (Parley, KWordQuiz, a sync tool) saves the file while it is open,
the status bar says so; with nothing unsaved, Glosso offers to load it again.
Ctrl+S then merges: your edits, new words and grades go onto the file as it is now,
the newer grade of a word wins and counts never go down; only where both changed
the same text, Glosso asks whose to keep. A changed .dct, .csv or .tsv is never
overwritten without asking: Overwrite, Save As or Cancel.</source>
        <translation>« Enregistrer sous » d&apos;un fichier KVTML en .kvtml écrit le document entier sous le nouveau nom.
Quand un autre programme (Parley, KWordQuiz, un outil de synchronisation) enregistre le fichier pendant qu&apos;il est ouvert,
la barre d&apos;état le dit ; sans rien de non enregistré, Glosso propose de le recharger.
Ctrl+S fusionne alors : vos modifications, nouveaux mots et notes vont dans le fichier tel qu&apos;il est maintenant,
la note la plus récente d&apos;un mot l&apos;emporte et les compteurs ne baissent jamais ; seulement là où les deux ont modifié
le même texte, Glosso demande lequel garder. Un .dct, .csv ou .tsv modifié n&apos;est jamais
écrasé sans demander : Écraser, Enregistrer sous ou Annuler.</translation>
    </message>
    <message>
        <source>12. When a word is due
Saving a KVTML dictionary also adds its answers to the review log, reviews.sqlite in
~/.local/share/eGlosso: when, which word, right or wrong, which test and how long it took.
A word with answers in the log is due when the recall that FSRS-6, a model of memory,
predicts for it falls to 90 %; a word without is due by the waits above. Delete the file
to forget the history. If it cannot be read, the words are due by their grades.</source>
        <translation>12. Quand un mot revient
Enregistrer un dictionnaire KVTML ajoute aussi ses réponses au journal, reviews.sqlite dans
~/.local/share/eGlosso : quand, quel mot, juste ou faux, quel test et en combien de temps.
Un mot qui a des réponses dans le journal revient quand le souvenir que FSRS-6, un modèle de la mémoire,
prévoit pour lui tombe à 90 % ; un mot sans réponse revient selon les attentes ci-dessus. Supprimez le fichier
pour oublier l&apos;historique. S&apos;il ne peut pas être lu, les mots reviennent selon leur niveau.</translation>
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
        <translation>13. Lettres, blancs et ce que sait un fichier KVTML
« Lettres absentes du clavier » dans le menu Aá, ou Ctrl+Maj+L, affiche une barre des lettres
des réponses qui manquent à un clavier ordinaire (é, ç, ß, ñ, ¿ …), à côté de « Statistiques ». Un clic,
ou Alt+1 à Alt+9, en tape une à l&apos;endroit du curseur.
Dans un fichier KVTML, une réponse comme « der Rechtsanwalt liest [die Zeitung] » ne demande que les mots
entre crochets : tapez-les, plusieurs séparés par « ; ». Les choix les proposent aussi.
Après une réponse, la prononciation, le commentaire, le sens, l&apos;exemple et l&apos;image d&apos;un mot
s&apos;affichent à côté des statistiques.</translation>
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
        <translation>14. Le plan d&apos;étude
Ctrl+T, ou « Plan d&apos;étude… » dans le menu de la liste d&apos;un dictionnaire à leçons, règle ce que demandent les deux tests.
Leçons : les leçons d&apos;un fichier KVTML, chacune avec une case ; seuls les mots des leçons cochées sont demandés,
et les mots sans leçon le sont toujours. Enregistrez le dictionnaire pour garder ce choix dans le fichier, comme Parley.
Demander : questions → réponses, réponses → questions, ou les deux sens mélangés, chaque mot une fois dans chaque sens.
Un test demande au plus tant de mots, dont au plus tant de nouveaux (0 : sans limite) : d&apos;abord ceux à réviser,
les plus en retard d&apos;abord, puis des nouveaux, puis, après START, les autres.
Le sens et les limites sont gardés dans glosso/glosso.conf dès qu&apos;ils changent.</translation>
    </message>
    <message>
        <source>15. Printing
&quot;Print…&quot; in the list&apos;s menu, or Ctrl+Shift+P, shows the pages before they are printed.
Choose the layout in the preview&apos;s toolbar: the word list in two columns, an exam with the
answers left blank and a column for the score, or flashcards to cut out, the answers on the
back of each sheet (print on both sides). Print to a file to save it as PDF. With lessons
out of practice in the study plan, only the pairs of the others are printed.</source>
        <translation>15. Impression
« Imprimer… » dans le menu de la liste, ou Ctrl+Maj+P, montre les pages avant de les imprimer.
Choisissez la mise en page dans la barre d&apos;outils de l&apos;aperçu : la liste de mots en deux colonnes, un
contrôle aux réponses laissées en blanc avec une colonne pour les points, ou des cartes à découper, les
réponses au dos de chaque feuille (imprimer recto verso). Imprimez dans un fichier pour obtenir un PDF.
Si des leçons du plan d&apos;étude ne sont pas en pratique, seules les paires des autres sont imprimées.</translation>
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
        <translation>16. Cartes mémoire
« Cartes mémoire… » dans le menu de la liste, ou Ctrl+Maj+F, ouvre une fenêtre à part. Démarrer, ou Ctrl+B,
montre une carte avec une question ; Espace, un clic sur la carte ou Retourner montre sa réponse. Puis
« Je sais » (Entrée) ou « Je ne sais pas » (Retour arrière) la compte et montre la carte suivante : une carte
sue n&apos;est plus demandée, une carte non sue revient plus tard. Les statistiques, le plan d&apos;étude, les mots
à réviser (Ctrl+D), la répétition (Ctrl+R) et la voix (F9 lit la face montrée) marchent comme dans les autres tests.
Dans un dictionnaire KVTML, votre verdict note le mot comme une bonne ou une mauvaise réponse ; le journal
des révisions le marque comme le vôtre.</translation>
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
        <translation>17. Presque juste, la fin d&apos;un test et les touches
Quand une réponse aurait été juste sous une règle de réponse, une note sous les statistiques dit
ce qui différait, par exemple « Seuls les accents diffèrent — Ctrl+K : ignorer les accents » ; « J’avais raison » (Ctrl+G) est à côté.
À « Recommencez ! », la note résume le test : les mots, le temps, la part de justes au premier essai,
les mots manqués et, pour un dictionnaire KVTML, combien de mots sont dus ensuite et quand.
Le bouton Aá paraît enfoncé tant qu&apos;une règle est active, et son info-bulle les nomme ; son menu reste ouvert
pendant que vous changez les règles. Chaque bouton qui ne prend pas le focus nomme sa touche dans son info-bulle.
Le menu de la liste propose Enregistrer (Ctrl+S) et Enregistrer sous… (Ctrl+Maj+S). Dans l&apos;éditeur, deux listes au-dessus
des colonnes fixent les langues des questions et des réponses, que nomme un nouveau fichier KVTML.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n days ago: %1 right, %2 wrong</source>
        <translation>
            <numerusform>il y a %n jour : %1 justes, %2 fausses</numerusform>
            <numerusform>il y a %n jours : %1 justes, %2 fausses</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers in the last 90 days: %1 right, %2 wrong.</source>
        <translation>Réponses des 90 derniers jours : %1 justes, %2 fausses.</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago: %1 % of %2</source>
        <translation>
            <numerusform>il y a %n semaine : %1 % sur %2</numerusform>
            <numerusform>il y a %n semaines : %1 % sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Share right per week, of answers a day or more after the one before; desired: %1 %.</source>
        <translation>Part de réponses justes par semaine, parmi celles données un jour ou plus après la précédente ; souhaitée : %1 %.</translation>
    </message>
    <message>
        <source>No such answers yet.</source>
        <translation>Pas encore de telles réponses.</translation>
    </message>
    <message>
        <source>today: %1</source>
        <translation>aujourd&apos;hui : %1</translation>
    </message>
    <message numerus="yes">
        <source>in %n days: %1</source>
        <translation>
            <numerusform>dans %n jour : %1</numerusform>
            <numerusform>dans %n jours : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No word comes due in the next 30 days.</source>
        <translation>Aucun mot ne revient dans les 30 prochains jours.</translation>
    </message>
    <message>
        <source>Words coming due in the next 30 days: %1.</source>
        <translation>Mots qui reviennent dans les 30 prochains jours : %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %: %3</source>
        <translation>%1 à %2 % : %3</translation>
    </message>
    <message>
        <source>No word has answers in the review log yet.</source>
        <translation>Aucun mot n&apos;a encore de réponses dans le journal.</translation>
    </message>
    <message>
        <source>Words by their predicted recall now: %1.</source>
        <translation>Mots selon leur souvenir prévu maintenant : %1.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Answers per day, last 90 days (right below, wrong above)</source>
        <translation>Réponses par jour, 90 derniers jours (justes en bas, fausses en haut)</translation>
    </message>
    <message>
        <source>Share right per week, against the desired retention (dashed)</source>
        <translation>Part de justes par semaine, face à la rétention souhaitée (en tirets)</translation>
    </message>
    <message>
        <source>Words coming due per day, next 30 days</source>
        <translation>Mots qui reviennent par jour, 30 prochains jours</translation>
    </message>
    <message>
        <source>Words by their predicted recall now, 0 to 100 %</source>
        <translation>Mots selon leur souvenir prévu maintenant, de 0 à 100 %</translation>
    </message>
    <message>
        <source>Desired retention:</source>
        <translation>Rétention souhaitée :</translation>
    </message>
    <message>
        <source>Fit to my answers</source>
        <translation>Ajuster à mes réponses</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustement…</translation>
    </message>
    <message>
        <source>Fitting was cancelled; the parameters stay as they were.</source>
        <translation>L&apos;ajustement a été annulé ; les paramètres restent tels quels.</translation>
    </message>
    <message>
        <source>Log loss on your last 20 % of answers: %1 fitted, %2 with the defaults (lower is better).</source>
        <translation>Perte logarithmique sur vos derniers 20 % de réponses : %1 ajustée, %2 avec les valeurs par défaut (plus bas est meilleur).</translation>
    </message>
    <message>
        <source>The fitted parameters are kept.</source>
        <translation>Les paramètres ajustés sont conservés.</translation>
    </message>
    <message>
        <source>The defaults predict better, and stay.</source>
        <translation>Les valeurs par défaut prédisent mieux et restent.</translation>
    </message>
</context>
<context>
    <name>KvtmlInPractice</name>
    <message>
        <source>The lessons in practice can be written only into a file in UTF-8.</source>
        <translation>Les leçons en pratique ne s&apos;écrivent que dans un fichier en UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lessons are not the ones read.</source>
        <translation>Les leçons du fichier ne sont pas celles qui ont été lues.</translation>
    </message>
</context>
<context>
    <name>KvtmlMerge</name>
    <message numerus="yes">
        <source>%n words added</source>
        <translation>
            <numerusform>%n mot ajouté</numerusform>
            <numerusform>%n mots ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words deleted</source>
        <translation>
            <numerusform>%n mot supprimé</numerusform>
            <numerusform>%n mots supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts changed</source>
        <translation>
            <numerusform>%n texte modifié</numerusform>
            <numerusform>%n textes modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades kept</source>
        <translation>
            <numerusform>%n note conservée</numerusform>
            <numerusform>%n notes conservées</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged with changes saved by another program.</source>
        <translation>Fusionné avec les modifications enregistrées par un autre programme.</translation>
    </message>
    <message>
        <source>Merged with changes saved by another program: %1</source>
        <translation>Fusionné avec les modifications enregistrées par un autre programme : %1</translation>
    </message>
    <message>
        <source>1 word added</source>
        <translation>1 mot ajouté</translation>
    </message>
    <message>
        <source>1 word deleted</source>
        <translation>1 mot supprimé</translation>
    </message>
    <message>
        <source>1 text changed</source>
        <translation>1 texte modifié</translation>
    </message>
    <message>
        <source>1 grade kept</source>
        <translation>1 note conservée</translation>
    </message>
</context>
<context>
    <name>KvtmlReader</name>
    <message>
        <source>It declares entities of its own, which vocabulary documents do not use.</source>
        <translation>Il déclare ses propres entités, que les documents de vocabulaire n’utilisent pas.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>It holds words of one language only.</source>
        <translation>Il ne contient des mots que d’une seule langue.</translation>
    </message>
    <message>
        <source>It is no KVTML document: its root element is &lt;%1&gt;.</source>
        <translation>Ce n’est pas un document KVTML : son élément racine est &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>It is a KVTML 1 file, which Glosso saves only as a new KVTML 2 file.</source>
        <translation>C&apos;est un fichier KVTML 1, que Glosso n&apos;enregistre que comme un nouveau fichier KVTML 2.</translation>
    </message>
    <message>
        <source>Some of its entries have no id that is a number, which a save needs to tell them apart.</source>
        <translation>Certaines de ses entrées n&apos;ont pas d&apos;identifiant numérique, dont l&apos;enregistrement a besoin pour les distinguer.</translation>
    </message>
    <message>
        <source>More than one of its entries has the id %1, so a save could not tell them apart.</source>
        <translation>Plusieurs de ses entrées ont l&apos;identifiant %1 : un enregistrement ne pourrait pas les distinguer.</translation>
    </message>
</context>
<context>
    <name>KvtmlWriter</name>
    <message>
        <source>The text could not be written.</source>
        <translation>Le texte n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>There is not enough memory to write it.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour l&apos;écrire.</translation>
    </message>
    <message>
        <source>Its grades do not fit its pairs.</source>
        <translation>Ses notes ne correspondent pas à ses paires.</translation>
    </message>
    <message>
        <source>Its encoding is none Glosso can write.</source>
        <translation>Glosso ne sait pas écrire son encodage.</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>(not known)</source>
        <translation>(inconnue)</translation>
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
        <translation>Langue des questions</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Langue des réponses</translation>
    </message>
    <message>
        <source>The language of the questions</source>
        <translation>La langue des questions</translation>
    </message>
    <message>
        <source>The language of the answers</source>
        <translation>La langue des réponses</translation>
    </message>
    <message>
        <source>A KVTML file keeps the languages it names.</source>
        <translation>Un fichier KVTML garde les langues qu&apos;il nomme.</translation>
    </message>
</context>
<context>
    <name>LevelBars</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
</context>
<context>
    <name>LoginName</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>NearMiss</name>
    <message>
        <source>Spaces around the answer</source>
        <translation>Des espaces autour de la réponse</translation>
    </message>
    <message>
        <source>A space at the end</source>
        <translation>Un espace à la fin</translation>
    </message>
    <message>
        <source>A space at the start</source>
        <translation>Un espace au début</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only %1 differ</source>
        <translation>Seuls %1 diffèrent</translation>
    </message>
</context>
<context>
    <name>PairModel</name>
    <message>
        <source>This pair cannot be asked: its question or its answer is empty.</source>
        <translation>Cette paire ne peut pas être demandée : sa question ou sa réponse est vide.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
</context>
<context>
    <name>PairPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>New: not practised yet. Start: in the first day of practice. 1 to 7: learnt, asked again after ever longer waits.</source>
        <translation>Nouveau : pas encore exercé. Début : au premier jour d&apos;exercice. 1 à 7 : appris, redemandé après des attentes toujours plus longues.</translation>
    </message>
    <message>
        <source>Not practised</source>
        <translation>Pas exercé</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>En début</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Due now: %1, within a day: %2, within a week: %3.</source>
        <translation>À revoir maintenant&#xa0;: %1, d&apos;ici un jour&#xa0;: %2, d&apos;ici une semaine&#xa0;: %3.</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>Dictionary File, UTF-8 (*.dct)</source>
        <translation>Fichier dictionnaire, UTF-8 (*.dct)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv)</source>
        <translation>Valeurs séparées par des tabulations (*.tsv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>KDE vocabulary document, keeps your progress (*.kvtml)</source>
        <translation>Document de vocabulaire KDE, garde votre progression (*.kvtml)</translation>
    </message>
    <message>
        <source>Save As: %1</source>
        <translation>Enregistrer sous : %1</translation>
    </message>
    <message>
        <source>Another program has changed %1 since Glosso opened or saved it.</source>
        <translation>Un autre programme a modifié %1 depuis que Glosso l&apos;a ouvert ou enregistré.</translation>
    </message>
    <message>
        <source>Overwrite its changes, or save yours under another name?</source>
        <translation>Écraser ses modifications, ou enregistrer les vôtres sous un autre nom ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>unknown word</source>
        <translation>mot inconnu</translation>
    </message>
    <message>
        <source>type your translation here</source>
        <translation>tapez votre traduction ici</translation>
    </message>
    <message>
        <source>choice 1</source>
        <translation>choix 1</translation>
    </message>
    <message>
        <source>choice 2</source>
        <translation>choix 2</translation>
    </message>
    <message>
        <source>choice 3</source>
        <translation>choix 3</translation>
    </message>
    <message>
        <source>choice 4</source>
        <translation>choix 4</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Start over!</source>
        <translation>Recommencez&#xa0;!</translation>
    </message>
    <message>
        <source>Right Translation: </source>
        <translation>Bonne traduction: </translation>
    </message>
    <message>
        <source>Wrong Translation: </source>
        <translation>Mauvaise traduction: </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Word: </source>
        <translation>Mot: </translation>
    </message>
    <message>
        <source>Jokers used:</source>
        <translation>Jokers utilisés&#xa0;:</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un tube, un socket ou un périphérique).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log %1 is damaged (%2). Words are due by their grades until the next save, which keeps it aside and begins a new log.</source>
        <translation>Le journal des réponses %1 est endommagé (%2). Jusqu&apos;au prochain enregistrement, qui le met de côté et en commence un nouveau, les mots reviennent selon leur niveau.</translation>
    </message>
    <message>
        <source>The review log %1 cannot be read (%2). Words are due by their grades.</source>
        <translation>Le journal des réponses %1 ne peut pas être lu (%2). Les mots reviennent selon leur niveau.</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso. Words are due by their grades, and no answers are added to it.</source>
        <translation>Le journal des réponses %1 a été écrit par un Glosso plus récent. Les mots reviennent selon leur niveau, et aucune réponse n&apos;y est ajoutée.</translation>
    </message>
    <message>
        <source>The answers could not be added to the review log %1 (%2). The dictionary was saved; these answers are not in its history.</source>
        <translation>Les réponses n&apos;ont pas pu être ajoutées au journal %1 (%2). Le dictionnaire a été enregistré ; ces réponses manquent à son historique.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso: the answers of this save are not added to it.</source>
        <translation>Le journal des réponses %1 a été écrit par un Glosso plus récent : les réponses de cet enregistrement n&apos;y sont pas ajoutées.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossible d’enregistrer le fichier «&#xa0;%1&#xa0;». %2</translation>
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
        <translation>une minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>One word in %1, %2 % right at the first try.</source>
        <translation>Un mot en %1, %2 % justes du premier coup.</translation>
    </message>
    <message numerus="yes">
        <source>%n words in %1, %2 % right at the first try.</source>
        <translation>
            <numerusform>%n mot en %1, %2 % justes du premier coup.</numerusform>
            <numerusform>%n mots en %1, %2 % justes du premier coup.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Manqués : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and one more</source>
        <translation> et un autre</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due now.</source>
        <translation>Ensuite : un mot à revoir maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due now.</source>
        <translation>
            <numerusform>Ensuite : %n mot à revoir maintenant.</numerusform>
            <numerusform>Ensuite : %n mots à revoir maintenant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due in %1.</source>
        <translation>Ensuite : un mot à revoir dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due in %1.</source>
        <translation>
            <numerusform>Ensuite : %n mot à revoir dans %1.</numerusform>
            <numerusform>Ensuite : %n mots à revoir dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No word is due again.</source>
        <translation>Aucun mot n’est à revoir.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read; the options start as they were at first.</source>
        <translation>Impossible de lire les réglages de %1 ; les options reprennent leurs valeurs de départ.</translation>
    </message>
    <message>
        <source>The options could not be saved in %1; they hold until the program ends.</source>
        <translation>Impossible d’enregistrer les options dans %1 ; elles valent jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is neither true nor false; it starts as %3.</source>
        <translation>L’option %1 dans %2 ne vaut ni true ni false ; elle vaut %3 au départ.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This dictionary&apos;s sounds are not played: the sound player (Qt Multimedia, package libqt6multimedia6) is missing.</source>
        <translation>Les sons de ce dictionnaire ne sont pas joués : le lecteur de sons (Qt Multimedia, paquet libqt6multimedia6) est absent.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speaking failed: %1</source>
        <translation>Échec de la lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>Aucun moteur de synthèse vocale n’est installé. Installez qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng pour entendre les mots.</translation>
    </message>
    <message>
        <source>The language of these words is not known: choose it on the Options page.</source>
        <translation>La langue de ces mots est inconnue&#xa0;: choisissez-la dans la page Options.</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.</source>
        <translation>Aucune voix n’est installée pour %1. Installez speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech engine failed to start: %1</source>
        <translation>Le moteur de synthèse vocale n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng for one.</source>
        <translation>Aucune voix n’est installée pour %1. Installez qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>StudyPlanDialog</name>
    <message>
        <source>%1 new, %2 starting, %3 with a grade</source>
        <translation>%1 nouveaux, %2 en début, %3 avec une note</translation>
    </message>
    <message>
        <source>Study plan</source>
        <translation>Plan d&apos;étude</translation>
    </message>
    <message>
        <source>&amp;Lessons in practice:</source>
        <translation>&amp;Leçons en pratique&#xa0;:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Questions → answers</source>
        <translation>Questions → réponses</translation>
    </message>
    <message>
        <source>Answers → questions</source>
        <translation>Réponses → questions</translation>
    </message>
    <message>
        <source>Both ways, mixed</source>
        <translation>Dans les deux sens, mélangés</translation>
    </message>
    <message>
        <source>&amp;Ask:</source>
        <translation>&amp;Demander&#xa0;:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source> words</source>
        <translation> mots</translation>
    </message>
    <message>
        <source>A test asks at most this many words: those due first, then new ones, then the rest</source>
        <translation>Un test demande au plus ce nombre de mots&#xa0;: d&apos;abord ceux à réviser, puis des nouveaux, puis les autres</translation>
    </message>
    <message>
        <source>A test asks &amp;at most:</source>
        <translation>Un test demande &amp;au plus&#xa0;:</translation>
    </message>
    <message>
        <source>Of them at most this many never practised</source>
        <translation>Dont au plus ce nombre jamais pratiqués</translation>
    </message>
    <message>
        <source>Of them &amp;new, at most:</source>
        <translation>Dont &amp;nouveaux, au plus&#xa0;:</translation>
    </message>
    <message>
        <source>This dictionary has no lessons: only KVTML files, as KWordQuiz and Parley write them, keep words in lessons.</source>
        <translation>Ce dictionnaire n&apos;a pas de leçons&#xa0;: seuls les fichiers KVTML, tels que KWordQuiz et Parley les écrivent, rangent les mots en leçons.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, jokers used</source>
        <translation>%1, jokers utilisés</translation>
    </message>
    <message>
        <source>Dictionary File (*.dct)</source>
        <translation>Fichier dictionnaire (*.dct)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The dictionary has no word pairs.</source>
        <translation>Le dictionnaire ne contient aucune paire de mots.</translation>
    </message>
    <message>
        <source>There is not enough memory to begin the test.</source>
        <translation>La mémoire est insuffisante pour commencer le test.</translation>
    </message>
    <message>
        <source>Shows the jokers message: %1 (%2).</source>
        <translation>Affiche le message des jokers&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Swaps the two languages of the list</source>
        <translation>Inverse les deux langues de la liste</translation>
    </message>
    <message>
        <source>Starts the write test</source>
        <translation>Lance le test écrit</translation>
    </message>
    <message>
        <source>Shows the length of the answer as a row of stars</source>
        <translation>Affiche la longueur de la réponse sous forme d&apos;une rangée d&apos;étoiles</translation>
    </message>
    <message>
        <source>Shows the first letter of the answer</source>
        <translation>Affiche la première lettre de la réponse</translation>
    </message>
    <message>
        <source>Starts the multiple choice test</source>
        <translation>Lance le test à choix multiples</translation>
    </message>
    <message>
        <source>Edit dictionary…</source>
        <translation>Modifier le dictionnaire…</translation>
    </message>
    <message>
        <source>New dictionary…</source>
        <translation>Nouveau dictionnaire…</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Nouveau dictionnaire</translation>
    </message>
    <message>
        <source>Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</source>
        <translation>Dictionnaires (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</translation>
    </message>
    <message>
        <source>KWordQuiz and Parley (*.kvtml)</source>
        <translation>KWordQuiz et Parley (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki notes in plain text (*.txt *.csv)</source>
        <translation>Notes Anki en texte brut (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values, Quizlet (*.tsv *.tab *.txt)</source>
        <translation>Valeurs séparées par des tabulations, Quizlet (*.tsv *.tab *.txt)</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; ask them again (%1)</source>
        <translation>
            <numerusform>%n mot erroné&#xa0;: le reposer (%1)</numerusform>
            <numerusform>%n mots erronés&#xa0;: les reposer (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the words to repeat…</source>
        <translation>Enregistrer les mots à répéter…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Chooses what a check forgives (%1).</source>
        <translation>Choisit ce qu’une vérification pardonne (%1).</translation>
    </message>
    <message>
        <source>Counts the last answer as right</source>
        <translation>Compte la dernière réponse comme juste</translation>
    </message>
    <message>
        <source>First side</source>
        <translation>Premier côté</translation>
    </message>
    <message>
        <source>Second side</source>
        <translation>Second côté</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progression…</translation>
    </message>
    <message numerus="yes">
        <source>%n due</source>
        <translation>
            <numerusform>%n à revoir</numerusform>
            <numerusform>%n à revoir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Words due: %n; ask them (%1)</source>
        <translation>
            <numerusform>Mots à revoir&#xa0;: %n&#xa0;; les interroger (%1)</numerusform>
            <numerusform>Mots à revoir&#xa0;: %n&#xa0;; les interroger (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Every word pair of the dictionary is deactivated, so none is asked.</source>
        <translation>Toutes les paires de mots du dictionnaire sont désactivées : aucune n’est demandée.</translation>
    </message>
    <message>
        <source>Shows a bar of the letters the answers use that a plain keyboard lacks</source>
        <translation>Affiche une barre des lettres des réponses qui manquent à un clavier ordinaire</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save merges its changes with yours.</source>
        <translation>%1 a été modifié par un autre programme ; Enregistrer fusionne ses modifications avec les vôtres.</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save asks before writing over it.</source>
        <translation>%1 a été modifié par un autre programme ; Enregistrer demande avant de l&apos;écraser.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Another program has changed %1. Load it again?</source>
        <translation>Un autre programme a modifié %1. Le recharger ?</translation>
    </message>
    <message>
        <source>Study plan…</source>
        <translation>Plan d&apos;étude…</translation>
    </message>
    <message>
        <source>No lesson with words is in practice: every word is asked.</source>
        <translation>Aucune leçon contenant des mots n&apos;est en pratique&#xa0;: tous les mots sont demandés.</translation>
    </message>
    <message>
        <source>Every rule is off: the check is exact.</source>
        <translation>Toutes les règles sont désactivées : la vérification est exacte.</translation>
    </message>
    <message>
        <source>On: %1.</source>
        <translation>Activées : %1.</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Règles de réponse : ce qu’une vérification pardonne (%1)</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2 : %3</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>The word list, an exam with the answers left blank, or flashcards to cut out (print on both sides)</source>
        <translation>La liste de mots, un contrôle aux réponses laissées en blanc, ou des cartes à découper (imprimer recto verso)</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The sound %1 cannot be played.</source>
        <translation>Le son %1 ne peut pas être joué.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Jokers used</source>
        <translation>Jokers utilisés</translation>
    </message>
    <message>
        <source>Flashcards…</source>
        <translation>Cartes mémoire…</translation>
    </message>
</context>
<context>
    <name>WindowIcon</name>
    <message>
        <source>File &quot;%1&quot; is not a valid icon. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une icône valide. %2</translation>
    </message>
    <message>
        <source>Its images cannot be shown.</source>
        <translation>Ses images ne peuvent pas être affichées.</translation>
    </message>
</context>
<context>
    <name>WindowSpeech</name>
    <message>
        <source>Speak</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>Speak each new question</source>
        <translation>Lire chaque nouvelle question</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Réponses&#xa0;:</translation>
    </message>
    <message>
        <source>Language of the questions</source>
        <translation>Langue des questions</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Langue des réponses</translation>
    </message>
    <message>
        <source>Speak the question</source>
        <translation>Prononcer la question</translation>
    </message>
    <message>
        <source>Speaks this line</source>
        <translation>Prononce cette ligne</translation>
    </message>
    <message>
        <source>Speaks the question (%1); %2 speaks the answer just checked</source>
        <translation>Prononce la question (%1)&#xa0;; %2 prononce la réponse tout juste vérifiée</translation>
    </message>
    <message>
        <source>The language the questions are spoken in</source>
        <translation>La langue dans laquelle les questions sont prononcées</translation>
    </message>
    <message>
        <source>The language the answers are spoken in</source>
        <translation>La langue dans laquelle les réponses sont prononcées</translation>
    </message>
    <message>
        <source>Speaks every question as it appears</source>
        <translation>Dit chaque question dès qu’elle apparaît</translation>
    </message>
</context>
</TS>
