<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Last answer right.</source>
        <translation>Última respuesta correcta.</translation>
    </message>
    <message>
        <source>Last answer wrong.</source>
        <translation>Última respuesta incorrecta.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Todavía no hay respuestas.</translation>
    </message>
    <message>
        <source>%1 %2 begins a test. %3 or the menu key peeks at the answer and counts a joker.</source>
        <translation>%1 %2 inicia una prueba. %3 o la tecla de menú te deja ver la respuesta y cuenta como un comodín.</translation>
    </message>
    <message>
        <source>Choice %1 of %2 for &quot;%3&quot;; key %1 chooses it.</source>
        <translation>Opción %1 de %2 para «%3»; la tecla %1 la elige.</translation>
    </message>
    <message>
        <source>Translation of &quot;%1&quot;</source>
        <translation>Traducción de «%1»</translation>
    </message>
    <message>
        <source>Differs only in capital letters.</source>
        <translation>Solo se diferencia en las mayúsculas.</translation>
    </message>
    <message>
        <source>Differs only in accents.</source>
        <translation>Solo se diferencia en los acentos.</translation>
    </message>
    <message>
        <source>Differs only in spaces.</source>
        <translation>Solo se diferencia en los espacios.</translation>
    </message>
    <message>
        <source>Wrong at letter %1: typed %2; expected %3.</source>
        <translation>Error en la letra %1: escribiste %2; se esperaba %3.</translation>
    </message>
    <message>
        <source>Wrong at letters %1: typed %2; expected %3.</source>
        <translation>Error en las letras %1: escribiste %2; se esperaba %3.</translation>
    </message>
    <message>
        <source>Extra letter typed at %1: %2.</source>
        <translation>Letra de más en la posición %1: %2.</translation>
    </message>
    <message>
        <source>Extra letters typed at %1: %2.</source>
        <translation>Letras de más en las posiciones %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; %1 asks them again.</source>
        <translation>
            <numerusform>%n palabra fallada; %1 la vuelve a preguntar.</numerusform>
            <numerusform>%n palabras falladas; %1 las vuelve a preguntar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerRules</name>
    <message>
        <source>capitals</source>
        <translation>las mayúsculas</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>los acentos</translation>
    </message>
    <message>
        <source>punctuation and spacing</source>
        <translation>la puntuación y los espacios</translation>
    </message>
    <message>
        <source>the parts in brackets</source>
        <translation>las partes entre paréntesis</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Right, ignoring %1</source>
        <translation>Correcto, sin tener en cuenta %1</translation>
    </message>
    <message>
        <source>Ignore capitals</source>
        <translation>Ignorar mayúsculas</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Ignorar acentos</translation>
    </message>
    <message>
        <source>Ignore punctuation and spacing</source>
        <translation>Ignorar puntuación y espacios</translation>
    </message>
    <message>
        <source>Parts in brackets are optional</source>
        <translation>Partes entre paréntesis opcionales</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>START</source>
        <extracomment>Capitals on the start buttons&apos; picture; keep it as short as START.</extracomment>
        <translation>¡YA!</translation>
    </message>
</context>
<context>
    <name>CharacterBar</name>
    <message>
        <source>Letters to type</source>
        <translation>Letras para escribir</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Escribir %1</translation>
    </message>
    <message>
        <source>Types %1 (%2)</source>
        <translation>Escribe %1 (%2)</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Escribe %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A vocabulary trainer: drills the word pairs of a dictionary file.</source>
        <translation>Un entrenador de vocabulario: te hace practicar los pares de palabras de un archivo de diccionario.</translation>
    </message>
    <message>
        <source>The dictionary to open instead of the default one.</source>
        <translation>El diccionario que se abre en lugar del predeterminado.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Solo se puede abrir un archivo (FILE).</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Default Dictionary</source>
        <translation>Diccionario predeterminado</translation>
    </message>
    <message>
        <source>There is not enough memory to index the dictionary&apos;s %1 pairs.</source>
        <translation>No hay memoria suficiente para indexar los %1 pares del diccionario.</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (sin guardar)</translation>
    </message>
    <message>
        <source>(1 entry without a translation left out)</source>
        <translation>(1 entrada sin traducción omitida)</translation>
    </message>
    <message numerus="yes">
        <source>(%n entries without a translation left out)</source>
        <translation>
            <numerusform>(%n entrada sin traducción omitida)</numerusform>
            <numerusform>(%n entradas sin traducción omitidas)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new dictionary has no file yet.</source>
        <translation>El diccionario nuevo aún no tiene archivo.</translation>
    </message>
    <message>
        <source>The dictionary has no file of its own.</source>
        <translation>El diccionario no tiene archivo propio.</translation>
    </message>
    <message>
        <source>Glosso cannot write this KVTML file back into itself.</source>
        <translation>Glosso no puede volver a escribir este archivo KVTML en sí mismo.</translation>
    </message>
    <message>
        <source>Glosso cannot write Anki&apos;s notes back into their file.</source>
        <translation>Glosso no puede volver a escribir las notas de Anki en su archivo.</translation>
    </message>
    <message>
        <source>The file holds more than its pairs, which writing it anew would lose.</source>
        <translation>El archivo contiene más que sus pares, lo que se perdería al escribirlo de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n records without a question or an answer, which writing it anew would lose.</source>
        <translation>
            <numerusform>El archivo contiene %n registro sin pregunta o respuesta, que se perdería al escribirlo de nuevo.</numerusform>
            <numerusform>El archivo contiene %n registros sin pregunta o respuesta, que se perderían al escribirlo de nuevo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>Edit dictionary</source>
        <translation>Editar diccionario</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find in questions and answers</source>
        <translation>Buscar en preguntas y respuestas</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Inserts an empty pair above the current one</source>
        <translation>Inserta un par vacío encima del actual</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletes the selected pairs</source>
        <translation>Elimina los pares seleccionados</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Moves the selected pairs up</source>
        <translation>Sube los pares seleccionados</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Moves the selected pairs down</source>
        <translation>Baja los pares seleccionados</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undoes the last change</source>
        <translation>Deshace el último cambio</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Does the undone change again</source>
        <translation>Vuelve a hacer el cambio deshecho</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the selected pairs, a tab between question and answer</source>
        <translation>Copia los pares seleccionados, un tabulador entre pregunta y respuesta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pastes rows copied from a spreadsheet from the current cell on</source>
        <translation>Pega filas copiadas de una hoja de cálculo a partir de la celda actual</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saves the dictionary</source>
        <translation>Guarda el diccionario</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Saves the dictionary under another name or kind</source>
        <translation>Guarda el diccionario con otro nombre o formato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pairs: %1</source>
        <translation>Pares: %1</translation>
    </message>
    <message>
        <source>%1, cannot be asked: %2</source>
        <translation>%1, no se pueden preguntar: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It needs about %1 of memory, and only about %2 are free.</source>
        <translation>Necesita unos %1 de memoria y solo quedan unos %2 libres.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerlo.</translation>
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
        <translation>Una comilla abierta en la línea %1 nunca se cierra.</translation>
    </message>
</context>
<context>
    <name>DictionarySaver</name>
    <message>
        <source>Some characters cannot be written in the file&apos;s encoding, %1. Save it in UTF-8 instead?</source>
        <translation>Algunos caracteres no se pueden escribir en la codificación del archivo, %1. ¿Guardarlo en UTF-8?</translation>
    </message>
    <message>
        <source>The dictionary cannot be written as KVTML. %1</source>
        <translation>El diccionario no se puede escribir como KVTML. %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Glosso and another program have both changed these words:
%1
Keep the texts as Glosso has them? No keeps the other program&apos;s.</source>
        <translation>Glosso y otro programa han cambiado estas palabras:
%1
¿Conservar los textos como los tiene Glosso? No conserva los del otro programa.</translation>
    </message>
    <message>
        <source>The dictionary has changes that are not saved.</source>
        <translation>El diccionario tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Your last answer is not saved.</source>
        <translation>Su última respuesta no está guardada.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n answers are not saved.</source>
        <translation>
            <numerusform>Su %n respuesta no está guardada.</numerusform>
            <numerusform>Sus %n respuestas no están guardadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Effectivity</name>
    <message>
        <source>Effectivity: High</source>
        <translation>Eficacia: alta</translation>
    </message>
    <message>
        <source>Effectivity: Low</source>
        <translation>Eficacia: baja</translation>
    </message>
</context>
<context>
    <name>EntryDetailsView</name>
    <message>
        <source>What the dictionary knows about the word</source>
        <translation>Lo que el diccionario sabe de la palabra</translation>
    </message>
    <message>
        <source>Pronounced [%1]</source>
        <translation>Se pronuncia [%1]</translation>
    </message>
    <message>
        <source>Meaning: %1</source>
        <translation>Significado: %1</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
</context>
<context>
    <name>FlashcardWindow</name>
    <message>
        <source>Flashcards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Starts the flashcards (%1)</source>
        <translation>Empieza las tarjetas (%1)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Words due</source>
        <translation>Palabras pendientes</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Space or a click turns the card</source>
        <translation>Espacio o un clic gira la tarjeta</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Shows the other side of the card (Space)</source>
        <translation>Muestra la otra cara de la tarjeta (Espacio)</translation>
    </message>
    <message>
        <source>&amp;I know</source>
        <translation>&amp;Lo sé</translation>
    </message>
    <message>
        <source>I knew the answer (%1)</source>
        <translation>Sabía la respuesta (%1)</translation>
    </message>
    <message>
        <source>I &amp;don&apos;t know</source>
        <translation>&amp;No lo sé</translation>
    </message>
    <message>
        <source>I did not know the answer (%1)</source>
        <translation>No sabía la respuesta (%1)</translation>
    </message>
    <message>
        <source>Statistics of the flashcards</source>
        <translation>Estadísticas de las tarjetas</translation>
    </message>
    <message>
        <source>Card, answer side</source>
        <translation>Tarjeta, cara de la respuesta</translation>
    </message>
    <message>
        <source>Card, question side</source>
        <translation>Tarjeta, cara de la pregunta</translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Begin test</source>
        <translation>Empezar la prueba</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Effectivity</source>
        <translation>Eficacia</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Dictionary lines</source>
        <translation>Líneas del diccionario</translation>
    </message>
    <message>
        <source>Source word</source>
        <translation>Palabra que traducir</translation>
    </message>
    <message>
        <source>Type your translation here</source>
        <translation>Escribe aquí tu traducción</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Comprobar la respuesta</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>First L</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>First letter</source>
        <translation>Primera letra</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pasar a la siguiente pregunta</translation>
    </message>
    <message>
        <source>Statistics of the write test</source>
        <translation>Estadísticas de la prueba escrita</translation>
    </message>
    <message>
        <source>Key %1 chooses this answer</source>
        <translation>La tecla %1 elige esta respuesta</translation>
    </message>
    <message>
        <source>Statistics of the multiple choice test</source>
        <translation>Estadísticas de la prueba de opción múltiple</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Glosso</source>
        <translation>Glosso</translation>
    </message>
    <message>
        <source>Write Test</source>
        <translation>Prueba escrita</translation>
    </message>
    <message>
        <source>Multiple Choice Test</source>
        <translation>Opción múltiple</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Añadir par</translation>
    </message>
    <message>
        <source>Repeat the missed words</source>
        <translation>Repetir las palabras falladas</translation>
    </message>
    <message>
        <source>Answer rules</source>
        <translation>Reglas de respuesta</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Reglas de respuesta: lo que una comprobación perdona (%1)</translation>
    </message>
    <message>
        <source>I was right</source>
        <translation>Tenía razón</translation>
    </message>
    <message>
        <source>Count the last answer as right (%1)</source>
        <translation>Contar la última respuesta como correcta (%1)</translation>
    </message>
    <message>
        <source>Ask the words that are due</source>
        <translation>Preguntar las palabras pendientes</translation>
    </message>
    <message>
        <source>Letters the keyboard lacks</source>
        <translation>Letras que faltan en el teclado</translation>
    </message>
</context>
<context>
    <name>FsrsFit</name>
    <message>
        <source>Fitting needs at least %1 answers in the review log; it holds %2.</source>
        <translation>El ajuste necesita al menos %1 respuestas en el registro; contiene %2.</translation>
    </message>
    <message>
        <source>The answers in the review log are all from one day or so; fitting needs answers given days apart.</source>
        <translation>Las respuestas del registro son todas de un solo día o poco más; el ajuste necesita respuestas separadas por días.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a free software that will help you to learn words and their translations.</source>
        <translation>Este programa es software libre y te ayudará a aprender palabras y sus traducciones.</translation>
    </message>
    <message>
        <source>1. Modi
a)Write test
- you should write the right translation of the word
b)Multiple choice test
- you should choose the right translation from given four</source>
        <translation>1. Modos
a) Prueba escrita
- escribe la traducción correcta de la palabra
b) Prueba de opción múltiple
- elige la traducción correcta entre las cuatro que se te ofrecen</translation>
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
        <translation>2. Listas de diccionario
2.1. Lista automática
El programa carga automáticamente el archivo de diccionario predeterminado «Dic.dct», que está
en la carpeta Res. Puedes editar este archivo, pero no lo borres.
2.2. Crear listas nuevas
Para crear tu propia lista de vocabulario, basta con crear un archivo con la extensión .dct.
Cada archivo de diccionario tiene la siguiente estructura:
 &lt;Línea n&gt; Idioma 1
 &lt;Línea n+1&gt; Idioma 2</translation>
    </message>
    <message>
        <source>&lt;Line n&gt; is interpreted as a word to ask while &lt;Line n+1&gt; (i.e. the following line) is the answer 
(translation)</source>
        <translation>&lt;Línea n&gt; es la palabra que se pregunta y &lt;Línea n+1&gt; (es decir, la línea siguiente)
es la respuesta (la traducción).</translation>
    </message>
    <message>
        <source>To reach the best effectivity you should create lists with no more than 40 lines.
80 lines are acceptable but to put more lines is not reccomended because the probability that a specific 
word appears is 
very small.</source>
        <translation>Para conseguir la máxima eficacia, crea listas de 40 líneas como mucho.
Se pueden usar hasta 80 líneas, pero no se recomienda poner más, porque la probabilidad de que
aparezca una palabra concreta
es muy pequeña.</translation>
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
        <translation>3. Descripción de los botones
3.1. Página «Opciones»
Cargar - te permite cargar tu propia lista de diccionario
3.2. Página «Prueba escrita»
Listo - comprueba la traducción (también puedes pulsar Intro en vez de hacer clic en el botón)
Largo - muestra el número de letras de la palabra
Inicial - muestra la primera letra de la palabra
Pasar - pasa a la siguiente pregunta</translation>
    </message>
    <message>
        <source>4. Hints
Right Click on the Panel with the question and a little panel near the mouse cursor will show the answer</source>
        <translation>4. Consejos
Haz clic con el botón derecho en el panel de la pregunta y un pequeño panel junto al puntero
del ratón te mostrará la respuesta.</translation>
    </message>
    <message>
        <source>Questions &amp; Wishes --&gt; glosso@example.org</source>
        <translation>Preguntas y sugerencias --&gt; glosso@example.org</translation>
    </message>
    <message>
        <source>7. Repeating the words answered wrong
A test remembers every word answered wrong since its start. A button with their number
appears beside the start button: it, or Ctrl+R, asks just those words again.
Its menu, or Ctrl+Shift+R, saves them as a new dictionary.</source>
        <translation>7. Repetir las palabras falladas
Un test recuerda cada palabra fallada desde su inicio. Un botón con su número
aparece junto al botón de inicio: él, o Ctrl+R, vuelve a preguntar solo esas palabras.
Su menú, o Ctrl+Mayús+R, las guarda como un diccionario nuevo.</translation>
    </message>
    <message>
        <source>8. Hearing the words
F9, or the speaker button beside the question, speaks the question; Shift+F9 speaks
the right answer of the question just checked. &quot;Speak&quot; in the list&apos;s menu speaks a line.
On the Options page, &quot;Speak each new question&quot; speaks every question as it appears,
and two boxes set the language of the questions and of the answers.
The voices are the system&apos;s: install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng.</source>
        <translation>8. Oír las palabras
F9, o el botón del altavoz junto a la pregunta, dice la pregunta; Mayús+F9 dice
la respuesta correcta de la pregunta recién comprobada. «Pronunciar» en el menú de la lista dice una línea.
En la página «Opciones», «Leer cada pregunta nueva» dice cada pregunta en cuanto aparece,
y dos listas fijan el idioma de las preguntas y el de las respuestas.
Las voces son las del sistema: instala qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>5. Lists of other programs
Load also opens these files; the first field is the word to ask, the second its answer:
- KVTML (.kvtml) of KWordQuiz and Parley: the first two translations of each entry
- Anki&apos;s notes in plain text: the first two fields that are no guid, note type, deck or tags column
- CSV (.csv), with commas or semicolons: the first two fields of each row
- tab-separated (.tsv, .tab, Quizlet&apos;s export, or a .txt with a tab on every line): the first two columns
Rows without a translation are left out. Load only reads the file; only Save writes it (see 9).</source>
        <translation>5. Listas de otros programas
«Cargar» también abre estos archivos; el primer campo es la palabra que se pregunta, el segundo su respuesta:
- KVTML (.kvtml) de KWordQuiz y Parley: las dos primeras traducciones de cada entrada
- notas de Anki en texto plano: los dos primeros campos que no son columna de guid, tipo de nota, mazo o etiquetas
- CSV (.csv), con comas o punto y coma: los dos primeros campos de cada fila
- separado por tabuladores (.tsv, .tab, la exportación de Quizlet o un .txt con un tabulador en cada línea): las dos primeras columnas
Las filas sin traducción se omiten. Cargar solo lee el archivo; solo Guardar lo escribe (véase 9).</translation>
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
        <translation>6. Editar diccionarios
Clic derecho en la lista de la página &quot;Opciones&quot;: &quot;Editar diccionario…&quot; (Ctrl+E)
edita los pares, &quot;Diccionario nuevo…&quot; (Ctrl+N) empieza una lista vacía.
Escriba en una celda o pulse F2 para cambiarla, Tab pasa a la siguiente;
escribir en la última fila vacía añade un par.
Insert inserta una fila, Ctrl+Supr elimina las filas seleccionadas,
Ctrl+Arriba y Ctrl+Abajo las mueven, Ctrl+Z deshace, Ctrl+Mayús+Z o Ctrl+Y rehace,
Ctrl+C y Ctrl+V copian y pegan filas (un tabulador entre pregunta y respuesta),
Ctrl+F busca (Esc borra). Un icono marca un par que no se puede preguntar.
Al cerrar el editor los pares pasan a la lista; la barra de estado dice &quot;sin guardar&quot;.
Ctrl+S guarda en el mismo archivo, Ctrl+Mayús+S como .dct, .tsv, .csv o .kvtml.
Un guardado fallido deja el archivo anterior como estaba.</translation>
    </message>
    <message>
        <source>9. Saving KVTML files, and the file keys
Ctrl+S writes a KVTML 2 file of KWordQuiz or Parley back into itself: only the texts you changed,
the pairs added, deleted and moved change; its languages, lessons, grades, pronunciations,
images, word types and all else stay as they were, and so do the entries left out.
A KVTML 1.x file is saved with Save As. The default dictionary is saved where it was found.
In the main window Ctrl+O loads, Ctrl+S saves, Ctrl+Shift+S saves as and Ctrl+Q quits.</source>
        <translation>9. Guardar archivos KVTML, y las teclas de archivo
Ctrl+S vuelve a escribir un archivo KVTML 2 de KWordQuiz o Parley en sí mismo: solo cambian los textos modificados
y los pares añadidos, borrados y movidos; sus idiomas, lecciones, notas, pronunciaciones,
imágenes, tipos de palabra y todo lo demás quedan como estaban, igual que las entradas omitidas.
Un archivo KVTML 1.x se guarda con Guardar como. El diccionario predeterminado se guarda donde se encontró.
En la ventana principal Ctrl+O carga, Ctrl+S guarda, Ctrl+Mayús+S guarda como y Ctrl+Q sale.</translation>
    </message>
    <message>
        <source>10. Answer rules and &quot;I was right&quot;
The Aá button beside the speaker button, or Ctrl+K, sets what a check of the write test forgives:</source>
        <translation>10. Reglas de respuesta y «Tenía razón»
El botón Aá junto al altavoz, o Ctrl+K, fija lo que una comprobación de la prueba escrita perdona:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The status bar says what was forgiven, and the statistics show the dictionary&apos;s answer with the difference marked.
After a wrong answer, &quot;I was right&quot; or Ctrl+G counts it as right.
The rules and &quot;Speak each new question&quot; are kept in glosso/glosso.conf in the configuration folder
once one of them is changed; nothing is written before.</source>
        <translation>La barra de estado dice qué se perdonó, y las estadísticas muestran la respuesta del diccionario con la diferencia marcada.
Tras una respuesta incorrecta, «Tenía razón» o Ctrl+G la cuenta como correcta.
Las reglas y «Leer cada pregunta nueva» se guardan en glosso/glosso.conf de la carpeta de configuración
en cuanto se cambia una de ellas; antes no se escribe nada.</translation>
    </message>
    <message>
        <source>hund for Hund, STRASSE for Straße</source>
        <translation>hund por Hund, STRASSE por Straße</translation>
    </message>
    <message>
        <source>cafe for café, Lodz for Łódź, елка for ёлка; never the vowel signs of Hindi or Thai, which are letters</source>
        <translation>cafe por café, Lodz por Łódź, елка por ёлка; nunca los signos vocálicos del hindi o del tailandés, que son letras</translation>
    </message>
    <message>
        <source>icecream for ice-cream, leau for l&apos;eau; letters and digits still count</source>
        <translation>icecream por ice-cream, leau por l&apos;eau; las letras y las cifras siguen contando</translation>
    </message>
    <message>
        <source>go for (to) go, you are for you are (fam)</source>
        <translation>go por (to) go, you are por you are (fam)</translation>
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
        <translation>11. Recordar lo que sabe
Un diccionario KVTML (.kvtml) guarda su progreso en su archivo, como Parley: cada respuesta
de ambas pruebas califica la palabra preguntada. Una respuesta correcta sube su nivel (una palabra conocida
a la primera pasa directamente al nivel 2, una nueva sube por una fase inicial);
una respuesta incorrecta, o una vista antes, la devuelve al inicio. Una palabra está pendiente
si nunca se practicó, o cuando ha pasado su espera: de 3,5 minutos a 8 horas
al empezar, 1, 2, 4, 7, 14, 30 o 60 días en los niveles 1 a 7. El botón junto
al botón de inicio, o Ctrl+D, pregunta solo las palabras pendientes. «Progreso…» en el menú de la lista,
o Ctrl+P, muestra cuántas palabras hay en cada nivel y cuántas están pendientes.
Una palabra que KWordQuiz o Parley marcó como desactivada aparece en la lista y el editor,
pero ninguna prueba la pregunta, y nunca vence ni se cuenta.
Tras una respuesta, la barra de estado dice «sin guardar»: guarde el diccionario para conservar los niveles.
Un diccionario .dct, .csv o .tsv no guarda progreso; guardado como KVTML, lo guarda desde entonces.</translation>
    </message>
    <message>
        <source>Save As of a KVTML file as .kvtml writes the whole document under the new name.
When another program (Parley, KWordQuiz, a sync tool) saves the file while it is open,
the status bar says so; with nothing unsaved, Glosso offers to load it again.
Ctrl+S then merges: your edits, new words and grades go onto the file as it is now,
the newer grade of a word wins and counts never go down; only where both changed
the same text, Glosso asks whose to keep. A changed .dct, .csv or .tsv is never
overwritten without asking: Overwrite, Save As or Cancel.</source>
        <translation>«Guardar como» de un archivo KVTML como .kvtml escribe el documento entero con el nombre nuevo.
Si otro programa (Parley, KWordQuiz, una herramienta de sincronización) guarda el archivo mientras está abierto,
la barra de estado lo dice; sin nada por guardar, Glosso ofrece volver a cargarlo.
Ctrl+S entonces combina: sus cambios, palabras nuevas y calificaciones van al archivo tal como está ahora,
gana la calificación más reciente de una palabra y los contadores nunca bajan; solo donde ambos cambiaron
el mismo texto, Glosso pregunta cuál conservar. Un .dct, .csv o .tsv cambiado nunca se
sobrescribe sin preguntar: Sobrescribir, Guardar como o Cancelar.</translation>
    </message>
    <message>
        <source>12. When a word is due
Saving a KVTML dictionary also adds its answers to the review log, reviews.sqlite in
~/.local/share/eGlosso: when, which word, right or wrong, which test and how long it took.
A word with answers in the log is due when the recall that FSRS-6, a model of memory,
predicts for it falls to 90 %; a word without is due by the waits above. Delete the file
to forget the history. If it cannot be read, the words are due by their grades.</source>
        <translation>12. Cuándo toca una palabra
Al guardar un diccionario KVTML, sus respuestas se añaden también al registro, reviews.sqlite en
~/.local/share/eGlosso: cuándo, qué palabra, bien o mal, qué prueba y cuánto tardó.
Una palabra con respuestas en el registro toca cuando el recuerdo que FSRS-6, un modelo de la memoria,
prevé para ella baja al 90 %; una sin respuestas toca según las esperas de arriba. Borre el archivo
para olvidar el historial. Si no se puede leer, las palabras tocan según su nivel.</translation>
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
        <translation>13. Letras, huecos y lo que sabe un archivo KVTML
«Letras que faltan en el teclado» en el menú Aá, o Ctrl+Mayús+L, muestra una barra con las letras
de las respuestas que faltan en un teclado corriente (é, ç, ß, ñ, ¿ …), junto a «Estadísticas». Un clic,
o Alt+1 a Alt+9, escribe una donde está el cursor.
En un archivo KVTML, una respuesta como «der Rechtsanwalt liest [die Zeitung]» pregunta solo las palabras
entre corchetes: escríbalas, varias separadas por «;». Las opciones también las ofrecen.
Tras una respuesta, la pronunciación, el comentario, el significado, el ejemplo y la imagen de una palabra
aparecen junto a las estadísticas.</translation>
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
        <translation>14. El plan de estudio
Ctrl+T, o «Plan de estudio…» en el menú de la lista de un diccionario con lecciones, decide qué preguntan ambas pruebas.
Lecciones: las lecciones de un archivo KVTML, cada una con una casilla; solo se preguntan las palabras de las lecciones marcadas,
y las palabras sin lección siempre. Guarde el diccionario para conservar la elección en el archivo, como Parley.
Preguntar: preguntas → respuestas, respuestas → preguntas o ambos sentidos mezclados, cada palabra una vez en cada sentido.
Una prueba pregunta como máximo tantas palabras, de ellas como máximo tantas nuevas (0: sin límite): primero las pendientes,
las más atrasadas primero, luego nuevas y luego, tras START, el resto.
El sentido y los límites se guardan en glosso/glosso.conf en cuanto cambian.</translation>
    </message>
    <message>
        <source>15. Printing
&quot;Print…&quot; in the list&apos;s menu, or Ctrl+Shift+P, shows the pages before they are printed.
Choose the layout in the preview&apos;s toolbar: the word list in two columns, an exam with the
answers left blank and a column for the score, or flashcards to cut out, the answers on the
back of each sheet (print on both sides). Print to a file to save it as PDF. With lessons
out of practice in the study plan, only the pairs of the others are printed.</source>
        <translation>15. Imprimir
«Imprimir…» en el menú de la lista, o Ctrl+Mayús+P, muestra las páginas antes de imprimirlas.
Elija el diseño en la barra de la vista previa: la lista de palabras en dos columnas, un examen con las
respuestas en blanco y una columna para los puntos, o tarjetas para recortar, con las respuestas al dorso
de cada hoja (imprimir a doble cara). Imprima en un archivo para guardarlo como PDF. Si el plan de
estudio deja lecciones fuera de la práctica, solo se imprimen los pares de las demás.</translation>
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
        <translation>16. Tarjetas
«Tarjetas…» en el menú de la lista, o Ctrl+Mayús+F, abre una ventana propia. Empezar, o Ctrl+B,
muestra una tarjeta con una pregunta; Espacio, un clic en la tarjeta o Girar muestra su respuesta. Luego
«Lo sé» (Intro) o «No lo sé» (Retroceso) la cuenta y muestra la siguiente: una tarjeta sabida no se
vuelve a preguntar, una no sabida vuelve más tarde. Las estadísticas, el plan de estudio, las palabras
pendientes (Ctrl+D), la repetición (Ctrl+R) y la voz (F9 lee la cara mostrada) funcionan como en las otras pruebas.
En un diccionario KVTML su veredicto califica la palabra como una respuesta correcta o incorrecta; el
registro de repasos lo marca como suyo.</translation>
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
        <translation>17. Casi aciertos, el final de una prueba y las teclas
Cuando una respuesta habría sido correcta con una regla de respuesta, una nota bajo las estadísticas dice
en qué difería, por ejemplo «Solo difieren los acentos — Ctrl+K: ignorar acentos»; «Tenía razón» (Ctrl+G) está al lado.
En «¡Empieza de nuevo!» la nota resume la prueba: las palabras, el tiempo, la parte acertada al primer intento,
las palabras falladas y, en un diccionario KVTML, cuántas palabras tocan después y cuándo.
El botón Aá aparece pulsado mientras alguna regla está activa, y su descripción las nombra; su menú sigue abierto
mientras cambia las reglas. Cada botón que no toma el foco nombra su tecla en su descripción.
El menú de la lista ofrece Guardar (Ctrl+S) y Guardar como… (Ctrl+Mayús+S). En el editor, dos listas sobre
las columnas fijan los idiomas de las preguntas y de las respuestas, que nombra un nuevo archivo KVTML.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n days ago: %1 right, %2 wrong</source>
        <translation>
            <numerusform>hace %n día: %1 bien, %2 mal</numerusform>
            <numerusform>hace %n días: %1 bien, %2 mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers in the last 90 days: %1 right, %2 wrong.</source>
        <translation>Respuestas de los últimos 90 días: %1 bien, %2 mal.</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago: %1 % of %2</source>
        <translation>
            <numerusform>hace %n semana: %1 % de %2</numerusform>
            <numerusform>hace %n semanas: %1 % de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Share right per week, of answers a day or more after the one before; desired: %1 %.</source>
        <translation>Parte de aciertos por semana, entre respuestas dadas un día o más después de la anterior; deseada: %1 %.</translation>
    </message>
    <message>
        <source>No such answers yet.</source>
        <translation>Aún no hay tales respuestas.</translation>
    </message>
    <message>
        <source>today: %1</source>
        <translation>hoy: %1</translation>
    </message>
    <message numerus="yes">
        <source>in %n days: %1</source>
        <translation>
            <numerusform>en %n día: %1</numerusform>
            <numerusform>en %n días: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No word comes due in the next 30 days.</source>
        <translation>Ninguna palabra toca en los próximos 30 días.</translation>
    </message>
    <message>
        <source>Words coming due in the next 30 days: %1.</source>
        <translation>Palabras que tocan en los próximos 30 días: %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %: %3</source>
        <translation>%1 a %2 %: %3</translation>
    </message>
    <message>
        <source>No word has answers in the review log yet.</source>
        <translation>Ninguna palabra tiene aún respuestas en el registro.</translation>
    </message>
    <message>
        <source>Words by their predicted recall now: %1.</source>
        <translation>Palabras según su recuerdo previsto ahora: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Answers per day, last 90 days (right below, wrong above)</source>
        <translation>Respuestas por día, últimos 90 días (bien abajo, mal arriba)</translation>
    </message>
    <message>
        <source>Share right per week, against the desired retention (dashed)</source>
        <translation>Parte de aciertos por semana, frente a la retención deseada (discontinua)</translation>
    </message>
    <message>
        <source>Words coming due per day, next 30 days</source>
        <translation>Palabras que tocan por día, próximos 30 días</translation>
    </message>
    <message>
        <source>Words by their predicted recall now, 0 to 100 %</source>
        <translation>Palabras según su recuerdo previsto ahora, 0 a 100 %</translation>
    </message>
    <message>
        <source>Desired retention:</source>
        <translation>Retención deseada:</translation>
    </message>
    <message>
        <source>Fit to my answers</source>
        <translation>Ajustar a mis respuestas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustando…</translation>
    </message>
    <message>
        <source>Fitting was cancelled; the parameters stay as they were.</source>
        <translation>Se canceló el ajuste; los parámetros siguen como estaban.</translation>
    </message>
    <message>
        <source>Log loss on your last 20 % of answers: %1 fitted, %2 with the defaults (lower is better).</source>
        <translation>Pérdida logarítmica en el último 20 % de sus respuestas: %1 ajustada, %2 con los valores por defecto (menos es mejor).</translation>
    </message>
    <message>
        <source>The fitted parameters are kept.</source>
        <translation>Se conservan los parámetros ajustados.</translation>
    </message>
    <message>
        <source>The defaults predict better, and stay.</source>
        <translation>Los valores por defecto predicen mejor y se quedan.</translation>
    </message>
</context>
<context>
    <name>KvtmlInPractice</name>
    <message>
        <source>The lessons in practice can be written only into a file in UTF-8.</source>
        <translation>Las lecciones en práctica solo se pueden escribir en un archivo en UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lessons are not the ones read.</source>
        <translation>Las lecciones del archivo no son las que se leyeron.</translation>
    </message>
</context>
<context>
    <name>KvtmlMerge</name>
    <message numerus="yes">
        <source>%n words added</source>
        <translation>
            <numerusform>%n palabra añadida</numerusform>
            <numerusform>%n palabras añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words deleted</source>
        <translation>
            <numerusform>%n palabra eliminada</numerusform>
            <numerusform>%n palabras eliminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts changed</source>
        <translation>
            <numerusform>%n texto cambiado</numerusform>
            <numerusform>%n textos cambiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades kept</source>
        <translation>
            <numerusform>%n calificación conservada</numerusform>
            <numerusform>%n calificaciones conservadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged with changes saved by another program.</source>
        <translation>Combinado con los cambios guardados por otro programa.</translation>
    </message>
    <message>
        <source>Merged with changes saved by another program: %1</source>
        <translation>Combinado con los cambios guardados por otro programa: %1</translation>
    </message>
    <message>
        <source>1 word added</source>
        <translation>1 palabra añadida</translation>
    </message>
    <message>
        <source>1 word deleted</source>
        <translation>1 palabra eliminada</translation>
    </message>
    <message>
        <source>1 text changed</source>
        <translation>1 texto cambiado</translation>
    </message>
    <message>
        <source>1 grade kept</source>
        <translation>1 calificación conservada</translation>
    </message>
</context>
<context>
    <name>KvtmlReader</name>
    <message>
        <source>It declares entities of its own, which vocabulary documents do not use.</source>
        <translation>Declara entidades propias, que los documentos de vocabulario no usan.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>It holds words of one language only.</source>
        <translation>Solo contiene palabras de un idioma.</translation>
    </message>
    <message>
        <source>It is no KVTML document: its root element is &lt;%1&gt;.</source>
        <translation>No es un documento KVTML: su elemento raíz es &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>It is a KVTML 1 file, which Glosso saves only as a new KVTML 2 file.</source>
        <translation>Es un archivo KVTML 1, que Glosso solo guarda como un archivo KVTML 2 nuevo.</translation>
    </message>
    <message>
        <source>Some of its entries have no id that is a number, which a save needs to tell them apart.</source>
        <translation>Algunas de sus entradas no tienen un id numérico, que el guardado necesita para distinguirlas.</translation>
    </message>
    <message>
        <source>More than one of its entries has the id %1, so a save could not tell them apart.</source>
        <translation>Más de una de sus entradas tiene el id %1, así que el guardado no podría distinguirlas.</translation>
    </message>
</context>
<context>
    <name>KvtmlWriter</name>
    <message>
        <source>The text could not be written.</source>
        <translation>No se pudo escribir el texto.</translation>
    </message>
    <message>
        <source>There is not enough memory to write it.</source>
        <translation>No hay memoria suficiente para escribirlo.</translation>
    </message>
    <message>
        <source>Its grades do not fit its pairs.</source>
        <translation>Sus notas no corresponden a sus pares.</translation>
    </message>
    <message>
        <source>Its encoding is none Glosso can write.</source>
        <translation>Glosso no puede escribir su codificación.</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>(not known)</source>
        <translation>(desconocido)</translation>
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
        <translation>Idioma de las preguntas</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Idioma de las respuestas</translation>
    </message>
    <message>
        <source>The language of the questions</source>
        <translation>El idioma de las preguntas</translation>
    </message>
    <message>
        <source>The language of the answers</source>
        <translation>El idioma de las respuestas</translation>
    </message>
    <message>
        <source>A KVTML file keeps the languages it names.</source>
        <translation>Un archivo KVTML conserva los idiomas que nombra.</translation>
    </message>
</context>
<context>
    <name>LevelBars</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>LoginName</name>
    <message>
        <source>Unknown</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>NearMiss</name>
    <message>
        <source>Spaces around the answer</source>
        <translation>Espacios alrededor de la respuesta</translation>
    </message>
    <message>
        <source>A space at the end</source>
        <translation>Un espacio al final</translation>
    </message>
    <message>
        <source>A space at the start</source>
        <translation>Un espacio al principio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only %1 differ</source>
        <translation>Solo difieren %1</translation>
    </message>
</context>
<context>
    <name>PairModel</name>
    <message>
        <source>This pair cannot be asked: its question or its answer is empty.</source>
        <translation>Este par no se puede preguntar: su pregunta o su respuesta está vacía.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
</context>
<context>
    <name>PairPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>New: not practised yet. Start: in the first day of practice. 1 to 7: learnt, asked again after ever longer waits.</source>
        <translation>Nuevo: aún sin practicar. Inicio: en el primer día de práctica. 1 a 7: aprendida, se vuelve a preguntar tras esperas cada vez más largas.</translation>
    </message>
    <message>
        <source>Not practised</source>
        <translation>Sin practicar</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Empezando</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Due now: %1, within a day: %2, within a week: %3.</source>
        <translation>Pendientes ahora: %1, en un día: %2, en una semana: %3.</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>Dictionary File, UTF-8 (*.dct)</source>
        <translation>Archivo de diccionario, UTF-8 (*.dct)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv)</source>
        <translation>Valores separados por tabuladores (*.tsv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>¿Quieres guardarlos?</translation>
    </message>
    <message>
        <source>KDE vocabulary document, keeps your progress (*.kvtml)</source>
        <translation>Documento de vocabulario de KDE, guarda su progreso (*.kvtml)</translation>
    </message>
    <message>
        <source>Save As: %1</source>
        <translation>Guardar como: %1</translation>
    </message>
    <message>
        <source>Another program has changed %1 since Glosso opened or saved it.</source>
        <translation>Otro programa ha cambiado %1 desde que Glosso lo abrió o guardó.</translation>
    </message>
    <message>
        <source>Overwrite its changes, or save yours under another name?</source>
        <translation>¿Sobrescribir sus cambios o guardar los suyos con otro nombre?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>unknown word</source>
        <translation>palabra desconocida</translation>
    </message>
    <message>
        <source>type your translation here</source>
        <translation>escribe aquí tu traducción</translation>
    </message>
    <message>
        <source>choice 1</source>
        <translation>opción 1</translation>
    </message>
    <message>
        <source>choice 2</source>
        <translation>opción 2</translation>
    </message>
    <message>
        <source>choice 3</source>
        <translation>opción 3</translation>
    </message>
    <message>
        <source>choice 4</source>
        <translation>opción 4</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Start over!</source>
        <translation>¡Empieza de nuevo!</translation>
    </message>
    <message>
        <source>Right Translation: </source>
        <translation>Traducción correcta: </translation>
    </message>
    <message>
        <source>Wrong Translation: </source>
        <translation>Traducción incorrecta: </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Word: </source>
        <translation>Palabra: </translation>
    </message>
    <message>
        <source>Jokers used:</source>
        <translation>Comodines usados:</translation>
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
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device).</source>
        <translation>No es un archivo normal (es una tubería, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log %1 is damaged (%2). Words are due by their grades until the next save, which keeps it aside and begins a new log.</source>
        <translation>El registro de respuestas %1 está dañado (%2). Hasta el próximo guardado, que lo aparta y empieza uno nuevo, las palabras tocan según su nivel.</translation>
    </message>
    <message>
        <source>The review log %1 cannot be read (%2). Words are due by their grades.</source>
        <translation>No se puede leer el registro de respuestas %1 (%2). Las palabras tocan según su nivel.</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso. Words are due by their grades, and no answers are added to it.</source>
        <translation>El registro de respuestas %1 lo escribió un Glosso más reciente. Las palabras tocan según su nivel y no se le añaden respuestas.</translation>
    </message>
    <message>
        <source>The answers could not be added to the review log %1 (%2). The dictionary was saved; these answers are not in its history.</source>
        <translation>No se pudieron añadir las respuestas al registro %1 (%2). El diccionario se guardó; estas respuestas no constan en su historial.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso: the answers of this save are not added to it.</source>
        <translation>El registro de respuestas %1 lo escribió un Glosso más reciente: las respuestas de este guardado no se le añaden.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo «%1». %2</translation>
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
        <translation>un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>One word in %1, %2 % right at the first try.</source>
        <translation>Una palabra en %1, %2 % bien al primer intento.</translation>
    </message>
    <message numerus="yes">
        <source>%n words in %1, %2 % right at the first try.</source>
        <translation>
            <numerusform>%n palabra en %1, %2 % bien al primer intento.</numerusform>
            <numerusform>%n palabras en %1, %2 % bien al primer intento.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Falladas: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and one more</source>
        <translation> y una más</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due now.</source>
        <translation>Siguiente: una palabra pendiente ahora.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due now.</source>
        <translation>
            <numerusform>Siguiente: %n palabra pendiente ahora.</numerusform>
            <numerusform>Siguiente: %n palabras pendientes ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due in %1.</source>
        <translation>Siguiente: una palabra pendiente en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due in %1.</source>
        <translation>
            <numerusform>Siguiente: %n palabra pendiente en %1.</numerusform>
            <numerusform>Siguiente: %n palabras pendientes en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No word is due again.</source>
        <translation>Ninguna palabra vuelve a estar pendiente.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read; the options start as they were at first.</source>
        <translation>No se pudo leer la configuración de %1; las opciones empiezan como al principio.</translation>
    </message>
    <message>
        <source>The options could not be saved in %1; they hold until the program ends.</source>
        <translation>No se pudieron guardar las opciones en %1; valen hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is neither true nor false; it starts as %3.</source>
        <translation>El ajuste %1 de %2 no es ni true ni false; empieza como %3.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This dictionary&apos;s sounds are not played: the sound player (Qt Multimedia, package libqt6multimedia6) is missing.</source>
        <translation>Los sonidos de este diccionario no se reproducen: falta el reproductor de sonido (Qt Multimedia, paquete libqt6multimedia6).</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speaking failed: %1</source>
        <translation>Error al hablar: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>No hay ningún motor de voz instalado. Instala qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng para oír las palabras.</translation>
    </message>
    <message>
        <source>The language of these words is not known: choose it on the Options page.</source>
        <translation>No se conoce el idioma de estas palabras: elígelo en la página Opciones.</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.</source>
        <translation>No hay ninguna voz instalada para %1. Instala speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech engine failed to start: %1</source>
        <translation>El motor de voz no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng for one.</source>
        <translation>No hay ninguna voz instalada para %1. Instala qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>StudyPlanDialog</name>
    <message>
        <source>%1 new, %2 starting, %3 with a grade</source>
        <translation>%1 nuevas, %2 empezando, %3 con nota</translation>
    </message>
    <message>
        <source>Study plan</source>
        <translation>Plan de estudio</translation>
    </message>
    <message>
        <source>&amp;Lessons in practice:</source>
        <translation>&amp;Lecciones en práctica:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Questions → answers</source>
        <translation>Preguntas → respuestas</translation>
    </message>
    <message>
        <source>Answers → questions</source>
        <translation>Respuestas → preguntas</translation>
    </message>
    <message>
        <source>Both ways, mixed</source>
        <translation>En ambos sentidos, mezclados</translation>
    </message>
    <message>
        <source>&amp;Ask:</source>
        <translation>&amp;Preguntar:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source> words</source>
        <translation> palabras</translation>
    </message>
    <message>
        <source>A test asks at most this many words: those due first, then new ones, then the rest</source>
        <translation>Una prueba pregunta como máximo tantas palabras: primero las pendientes, luego nuevas, luego el resto</translation>
    </message>
    <message>
        <source>A test asks &amp;at most:</source>
        <translation>Una prueba pregunta &amp;como máximo:</translation>
    </message>
    <message>
        <source>Of them at most this many never practised</source>
        <translation>De ellas, como máximo tantas nunca practicadas</translation>
    </message>
    <message>
        <source>Of them &amp;new, at most:</source>
        <translation>De ellas &amp;nuevas, como máximo:</translation>
    </message>
    <message>
        <source>This dictionary has no lessons: only KVTML files, as KWordQuiz and Parley write them, keep words in lessons.</source>
        <translation>Este diccionario no tiene lecciones: solo los archivos KVTML, como los escriben KWordQuiz y Parley, guardan las palabras en lecciones.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, jokers used</source>
        <translation>%1, comodines usados</translation>
    </message>
    <message>
        <source>Dictionary File (*.dct)</source>
        <translation>Archivo de diccionario (*.dct)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The dictionary has no word pairs.</source>
        <translation>El diccionario no tiene pares de palabras.</translation>
    </message>
    <message>
        <source>There is not enough memory to begin the test.</source>
        <translation>No hay memoria suficiente para empezar la prueba.</translation>
    </message>
    <message>
        <source>Shows the jokers message: %1 (%2).</source>
        <translation>Muestra el mensaje de los comodines: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Swaps the two languages of the list</source>
        <translation>Intercambia los dos idiomas de la lista</translation>
    </message>
    <message>
        <source>Starts the write test</source>
        <translation>Empieza la prueba escrita</translation>
    </message>
    <message>
        <source>Shows the length of the answer as a row of stars</source>
        <translation>Muestra la longitud de la respuesta como una fila de asteriscos</translation>
    </message>
    <message>
        <source>Shows the first letter of the answer</source>
        <translation>Muestra la primera letra de la respuesta</translation>
    </message>
    <message>
        <source>Starts the multiple choice test</source>
        <translation>Empieza la prueba de opción múltiple</translation>
    </message>
    <message>
        <source>Edit dictionary…</source>
        <translation>Editar diccionario…</translation>
    </message>
    <message>
        <source>New dictionary…</source>
        <translation>Diccionario nuevo…</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Diccionario nuevo</translation>
    </message>
    <message>
        <source>Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</source>
        <translation>Diccionarios (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</translation>
    </message>
    <message>
        <source>KWordQuiz and Parley (*.kvtml)</source>
        <translation>KWordQuiz y Parley (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki notes in plain text (*.txt *.csv)</source>
        <translation>Notas de Anki en texto plano (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values, Quizlet (*.tsv *.tab *.txt)</source>
        <translation>Valores separados por tabuladores, Quizlet (*.tsv *.tab *.txt)</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; ask them again (%1)</source>
        <translation>
            <numerusform>%n palabra fallada: volver a preguntarla (%1)</numerusform>
            <numerusform>%n palabras falladas: volver a preguntarlas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the words to repeat…</source>
        <translation>Guardar las palabras por repetir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Chooses what a check forgives (%1).</source>
        <translation>Elige lo que una comprobación perdona (%1).</translation>
    </message>
    <message>
        <source>Counts the last answer as right</source>
        <translation>Cuenta la última respuesta como correcta</translation>
    </message>
    <message>
        <source>First side</source>
        <translation>Primer lado</translation>
    </message>
    <message>
        <source>Second side</source>
        <translation>Segundo lado</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progreso…</translation>
    </message>
    <message numerus="yes">
        <source>%n due</source>
        <translation>
            <numerusform>%n pendiente</numerusform>
            <numerusform>%n pendientes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Words due: %n; ask them (%1)</source>
        <translation>
            <numerusform>Palabras pendientes: %n; preguntarlas (%1)</numerusform>
            <numerusform>Palabras pendientes: %n; preguntarlas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Every word pair of the dictionary is deactivated, so none is asked.</source>
        <translation>Todos los pares de palabras del diccionario están desactivados, así que no se pregunta ninguno.</translation>
    </message>
    <message>
        <source>Shows a bar of the letters the answers use that a plain keyboard lacks</source>
        <translation>Muestra una barra con las letras de las respuestas que faltan en un teclado corriente</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save merges its changes with yours.</source>
        <translation>%1 fue cambiado por otro programa; Guardar combina sus cambios con los suyos.</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save asks before writing over it.</source>
        <translation>%1 fue cambiado por otro programa; Guardar pregunta antes de sobrescribirlo.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 fue cambiado por otro programa.</translation>
    </message>
    <message>
        <source>Another program has changed %1. Load it again?</source>
        <translation>Otro programa ha cambiado %1. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <source>Study plan…</source>
        <translation>Plan de estudio…</translation>
    </message>
    <message>
        <source>No lesson with words is in practice: every word is asked.</source>
        <translation>Ninguna lección con palabras está en práctica: se preguntan todas las palabras.</translation>
    </message>
    <message>
        <source>Every rule is off: the check is exact.</source>
        <translation>Todas las reglas desactivadas: la comprobación es exacta.</translation>
    </message>
    <message>
        <source>On: %1.</source>
        <translation>Activadas: %1.</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Reglas de respuesta: lo que una comprobación perdona (%1)</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>The word list, an exam with the answers left blank, or flashcards to cut out (print on both sides)</source>
        <translation>La lista de palabras, un examen con las respuestas en blanco o tarjetas para recortar (imprimir a doble cara)</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Componiendo las páginas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The sound %1 cannot be played.</source>
        <translation>El sonido %1 no se puede reproducir.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Jokers used</source>
        <translation>Comodines usados</translation>
    </message>
    <message>
        <source>Flashcards…</source>
        <translation>Tarjetas…</translation>
    </message>
</context>
<context>
    <name>WindowIcon</name>
    <message>
        <source>File &quot;%1&quot; is not a valid icon. %2</source>
        <translation>El archivo «%1» no es un icono válido. %2</translation>
    </message>
    <message>
        <source>Its images cannot be shown.</source>
        <translation>Sus imágenes no se pueden mostrar.</translation>
    </message>
</context>
<context>
    <name>WindowSpeech</name>
    <message>
        <source>Speak</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>Speak each new question</source>
        <translation>Leer cada pregunta nueva</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Respuestas:</translation>
    </message>
    <message>
        <source>Language of the questions</source>
        <translation>Idioma de las preguntas</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Idioma de las respuestas</translation>
    </message>
    <message>
        <source>Speak the question</source>
        <translation>Pronunciar la pregunta</translation>
    </message>
    <message>
        <source>Speaks this line</source>
        <translation>Pronuncia esta línea</translation>
    </message>
    <message>
        <source>Speaks the question (%1); %2 speaks the answer just checked</source>
        <translation>Pronuncia la pregunta (%1); %2 pronuncia la respuesta recién comprobada</translation>
    </message>
    <message>
        <source>The language the questions are spoken in</source>
        <translation>El idioma en que se pronuncian las preguntas</translation>
    </message>
    <message>
        <source>The language the answers are spoken in</source>
        <translation>El idioma en que se pronuncian las respuestas</translation>
    </message>
    <message>
        <source>Speaks every question as it appears</source>
        <translation>Dice cada pregunta en cuanto aparece</translation>
    </message>
</context>
</TS>
