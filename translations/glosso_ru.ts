<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>space</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>Last answer right.</source>
        <translation>Последний ответ верный.</translation>
    </message>
    <message>
        <source>Last answer wrong.</source>
        <translation>Последний ответ неверный.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ответов пока нет.</translation>
    </message>
    <message>
        <source>%1 %2 begins a test. %3 or the menu key peeks at the answer and counts a joker.</source>
        <translation>%1 %2 начинает тест. %3 или клавиша контекстного меню показывает ответ, и он засчитывается как подсмотренный.</translation>
    </message>
    <message>
        <source>Choice %1 of %2 for &quot;%3&quot;; key %1 chooses it.</source>
        <translation>Вариант %1 из %2 для «%3»; выбирается клавишей %1.</translation>
    </message>
    <message>
        <source>Translation of &quot;%1&quot;</source>
        <translation>Перевод слова «%1»</translation>
    </message>
    <message>
        <source>Differs only in capital letters.</source>
        <translation>Отличается только заглавными буквами.</translation>
    </message>
    <message>
        <source>Differs only in accents.</source>
        <translation>Отличается только диакритическими знаками.</translation>
    </message>
    <message>
        <source>Differs only in spaces.</source>
        <translation>Отличается только пробелами.</translation>
    </message>
    <message>
        <source>Wrong at letter %1: typed %2; expected %3.</source>
        <translation>Ошибка в букве %1. Введено: %2; нужно: %3.</translation>
    </message>
    <message>
        <source>Wrong at letters %1: typed %2; expected %3.</source>
        <translation>Ошибка в буквах %1. Введено: %2; нужно: %3.</translation>
    </message>
    <message>
        <source>Extra letter typed at %1: %2.</source>
        <translation>Лишняя буква на месте %1: %2.</translation>
    </message>
    <message>
        <source>Extra letters typed at %1: %2.</source>
        <translation>Лишние буквы на местах %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; %1 asks them again.</source>
        <translation>
            <numerusform>%n слово с ошибкой; %1 спросит его снова.</numerusform>
            <numerusform>%n слова с ошибкой; %1 спросит их снова.</numerusform>
            <numerusform>%n слов с ошибкой; %1 спросит их снова.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerRules</name>
    <message>
        <source>capitals</source>
        <translation>регистр</translation>
    </message>
    <message>
        <source>accents</source>
        <translation>диакритику</translation>
    </message>
    <message>
        <source>punctuation and spacing</source>
        <translation>знаки препинания и пробелы</translation>
    </message>
    <message>
        <source>the parts in brackets</source>
        <translation>части в скобках</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Right, ignoring %1</source>
        <translation>Верно, без учёта: %1</translation>
    </message>
    <message>
        <source>Ignore capitals</source>
        <translation>Не учитывать регистр</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Не учитывать диакритику</translation>
    </message>
    <message>
        <source>Ignore punctuation and spacing</source>
        <translation>Не учитывать знаки препинания и пробелы</translation>
    </message>
    <message>
        <source>Parts in brackets are optional</source>
        <translation>Части в скобках необязательны</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>START</source>
        <extracomment>Capitals on the start buttons&apos; picture; keep it as short as START.</extracomment>
        <translation>ПУСК</translation>
    </message>
</context>
<context>
    <name>CharacterBar</name>
    <message>
        <source>Letters to type</source>
        <translation>Буквы для ввода</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Ввести %1</translation>
    </message>
    <message>
        <source>Types %1 (%2)</source>
        <translation>Вводит %1 (%2)</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Вводит %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A vocabulary trainer: drills the word pairs of a dictionary file.</source>
        <translation>Тренажёр словарного запаса: помогает выучить пары слов из файла словаря.</translation>
    </message>
    <message>
        <source>The dictionary to open instead of the default one.</source>
        <translation>Словарь, который нужно открыть вместо словаря по умолчанию.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Можно открыть только один файл (FILE).</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>Default Dictionary</source>
        <translation>Словарь по умолчанию</translation>
    </message>
    <message>
        <source>There is not enough memory to index the dictionary&apos;s %1 pairs.</source>
        <translation>Недостаточно памяти для индексации словаря (пар слов: %1).</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Новый словарь</translation>
    </message>
    <message>
        <source>%1 (not saved)</source>
        <translation>%1 (не сохранён)</translation>
    </message>
    <message>
        <source>(1 entry without a translation left out)</source>
        <translation>(пропущена 1 запись без перевода)</translation>
    </message>
    <message numerus="yes">
        <source>(%n entries without a translation left out)</source>
        <translation>
            <numerusform>(пропущена %n запись без перевода)</numerusform>
            <numerusform>(пропущены %n записи без перевода)</numerusform>
            <numerusform>(пропущено %n записей без перевода)</numerusform>
        </translation>
    </message>
    <message>
        <source>The new dictionary has no file yet.</source>
        <translation>У нового словаря ещё нет файла.</translation>
    </message>
    <message>
        <source>The dictionary has no file of its own.</source>
        <translation>У словаря нет собственного файла.</translation>
    </message>
    <message>
        <source>Glosso cannot write this KVTML file back into itself.</source>
        <translation>Glosso не может записать этот файл KVTML обратно в него самого.</translation>
    </message>
    <message>
        <source>Glosso cannot write Anki&apos;s notes back into their file.</source>
        <translation>Glosso не может записать заметки Anki обратно в их файл.</translation>
    </message>
    <message>
        <source>The file holds more than its pairs, which writing it anew would lose.</source>
        <translation>Файл содержит больше, чем свои пары, и при перезаписи это было бы потеряно.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n records without a question or an answer, which writing it anew would lose.</source>
        <translation>
            <numerusform>Файл содержит %n запись без вопроса или ответа, которая была бы потеряна при перезаписи.</numerusform>
            <numerusform>Файл содержит %n записи без вопроса или ответа, которые были бы потеряны при перезаписи.</numerusform>
            <numerusform>Файл содержит %n записей без вопроса или ответа, которые были бы потеряны при перезаписи.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>Edit dictionary</source>
        <translation>Правка словаря</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Пары</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find in questions and answers</source>
        <translation>Искать в вопросах и ответах</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Новая пара</translation>
    </message>
    <message>
        <source>Inserts an empty pair above the current one</source>
        <translation>Вставляет пустую пару над текущей</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deletes the selected pairs</source>
        <translation>Удаляет выбранные пары</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Moves the selected pairs up</source>
        <translation>Перемещает выбранные пары вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Moves the selected pairs down</source>
        <translation>Перемещает выбранные пары вниз</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undoes the last change</source>
        <translation>Отменяет последнее изменение</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Does the undone change again</source>
        <translation>Повторяет отменённое изменение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the selected pairs, a tab between question and answer</source>
        <translation>Копирует выбранные пары, табуляция между вопросом и ответом</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Pastes rows copied from a spreadsheet from the current cell on</source>
        <translation>Вставляет строки, скопированные из электронной таблицы, начиная с текущей ячейки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saves the dictionary</source>
        <translation>Сохраняет словарь</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Saves the dictionary under another name or kind</source>
        <translation>Сохраняет словарь под другим именем или в другом формате</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Pairs: %1</source>
        <translation>Пар: %1</translation>
    </message>
    <message>
        <source>%1, cannot be asked: %2</source>
        <translation>%1, нельзя спросить: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryFile</name>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>It needs about %1 of memory, and only about %2 are free.</source>
        <translation>Для этого нужно около %1 памяти, а свободно лишь около %2.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Не хватает памяти, чтобы его прочитать.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
</context>
<context>
    <name>DictionaryImport</name>
    <message>
        <source>A quote opened on line %1 never closes.</source>
        <translation>Кавычка, открытая в строке %1, нигде не закрывается.</translation>
    </message>
</context>
<context>
    <name>DictionarySaver</name>
    <message>
        <source>Some characters cannot be written in the file&apos;s encoding, %1. Save it in UTF-8 instead?</source>
        <translation>Некоторые символы нельзя записать в кодировке файла, %1. Сохранить его в UTF-8?</translation>
    </message>
    <message>
        <source>The dictionary cannot be written as KVTML. %1</source>
        <translation>Словарь нельзя записать в формате KVTML. %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Glosso and another program have both changed these words:
%1
Keep the texts as Glosso has them? No keeps the other program&apos;s.</source>
        <translation>И Glosso, и другая программа изменили эти слова:
%1
Оставить тексты, как в Glosso? «Нет» оставляет тексты другой программы.</translation>
    </message>
    <message>
        <source>The dictionary has changes that are not saved.</source>
        <translation>В словаре есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Your last answer is not saved.</source>
        <translation>Ваш последний ответ не сохранён.</translation>
    </message>
    <message numerus="yes">
        <source>Your %n answers are not saved.</source>
        <translation>
            <numerusform>Ваш %n ответ не сохранён.</numerusform>
            <numerusform>Ваши %n ответа не сохранены.</numerusform>
            <numerusform>Ваши %n ответов не сохранены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Effectivity</name>
    <message>
        <source>Effectivity: High</source>
        <translation>Эфф-ть: высокая</translation>
    </message>
    <message>
        <source>Effectivity: Low</source>
        <translation>Эфф-ть: низкая</translation>
    </message>
</context>
<context>
    <name>EntryDetailsView</name>
    <message>
        <source>What the dictionary knows about the word</source>
        <translation>Что словарь знает о слове</translation>
    </message>
    <message>
        <source>Pronounced [%1]</source>
        <translation>Произносится [%1]</translation>
    </message>
    <message>
        <source>Meaning: %1</source>
        <translation>Значение: %1</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
</context>
<context>
    <name>FlashcardWindow</name>
    <message>
        <source>Flashcards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Starts the flashcards (%1)</source>
        <translation>Начинает карточки (%1)</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Words due</source>
        <translation>Слова к повторению</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Space or a click turns the card</source>
        <translation>Пробел или щелчок переворачивает карточку</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Перевернуть</translation>
    </message>
    <message>
        <source>Shows the other side of the card (Space)</source>
        <translation>Показывает другую сторону карточки (пробел)</translation>
    </message>
    <message>
        <source>&amp;I know</source>
        <translation>&amp;Знаю</translation>
    </message>
    <message>
        <source>I knew the answer (%1)</source>
        <translation>Я знал ответ (%1)</translation>
    </message>
    <message>
        <source>I &amp;don&apos;t know</source>
        <translation>&amp;Не знаю</translation>
    </message>
    <message>
        <source>I did not know the answer (%1)</source>
        <translation>Я не знал ответа (%1)</translation>
    </message>
    <message>
        <source>Statistics of the flashcards</source>
        <translation>Статистика карточек</translation>
    </message>
    <message>
        <source>Card, answer side</source>
        <translation>Карточка, сторона ответа</translation>
    </message>
    <message>
        <source>Card, question side</source>
        <translation>Карточка, сторона вопроса</translation>
    </message>
</context>
<context>
    <name>Form1Controls</name>
    <message>
        <source>Begin test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Effectivity</source>
        <translation>Эффективность</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Сменить языки</translation>
    </message>
    <message>
        <source>Dictionary lines</source>
        <translation>Строки словаря</translation>
    </message>
    <message>
        <source>Source word</source>
        <translation>Слово для перевода</translation>
    </message>
    <message>
        <source>Type your translation here</source>
        <translation>Введите здесь свой перевод</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Check the answer</source>
        <translation>Проверить ответ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>First L</source>
        <translation>Буква</translation>
    </message>
    <message>
        <source>First letter</source>
        <translation>Первая буква</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Следующий вопрос</translation>
    </message>
    <message>
        <source>Statistics of the write test</source>
        <translation>Статистика письменного теста</translation>
    </message>
    <message>
        <source>Key %1 chooses this answer</source>
        <translation>Клавиша %1 выбирает этот ответ</translation>
    </message>
    <message>
        <source>Statistics of the multiple choice test</source>
        <translation>Статистика теста с выбором ответа</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Glosso</source>
        <translation>Glosso</translation>
    </message>
    <message>
        <source>Write Test</source>
        <translation>Письменный тест</translation>
    </message>
    <message>
        <source>Multiple Choice Test</source>
        <translation>Выбор ответа</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Добавить пару</translation>
    </message>
    <message>
        <source>Repeat the missed words</source>
        <translation>Повторить слова с ошибками</translation>
    </message>
    <message>
        <source>Answer rules</source>
        <translation>Правила ответа</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Правила ответа: что прощает проверка (%1)</translation>
    </message>
    <message>
        <source>I was right</source>
        <translation>Я был прав</translation>
    </message>
    <message>
        <source>Count the last answer as right (%1)</source>
        <translation>Засчитать последний ответ как верный (%1)</translation>
    </message>
    <message>
        <source>Ask the words that are due</source>
        <translation>Спросить слова, которые пора повторить</translation>
    </message>
    <message>
        <source>Letters the keyboard lacks</source>
        <translation>Буквы, которых нет на клавиатуре</translation>
    </message>
</context>
<context>
    <name>FsrsFit</name>
    <message>
        <source>Fitting needs at least %1 answers in the review log; it holds %2.</source>
        <translation>Для подгонки нужно не меньше %1 ответов в журнале; в нём %2.</translation>
    </message>
    <message>
        <source>The answers in the review log are all from one day or so; fitting needs answers given days apart.</source>
        <translation>Все ответы в журнале даны примерно за один день; для подгонки нужны ответы с промежутками в несколько дней.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>This is a free software that will help you to learn words and their translations.</source>
        <translation>Это свободная программа, которая поможет вам выучить слова и их переводы.</translation>
    </message>
    <message>
        <source>1. Modi
a)Write test
- you should write the right translation of the word
b)Multiple choice test
- you should choose the right translation from given four</source>
        <translation>1. Режимы
а) Письменный тест
- напишите правильный перевод слова
б) Выбор ответа
- выберите правильный перевод из четырёх предложенных</translation>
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
        <translation>2. Списки слов
2.1. Список по умолчанию
Программа автоматически загружает стандартный словарь — файл «Dic.dct» из папки Res.
Этот файл можно редактировать, но не удаляйте его.
2.2. Создание новых списков
Чтобы составить собственный список слов, просто создайте файл с расширением .dct.
Каждый файл словаря устроен так:
 &lt;Строка n&gt; Язык 1
 &lt;Строка n+1&gt; Язык 2</translation>
    </message>
    <message>
        <source>&lt;Line n&gt; is interpreted as a word to ask while &lt;Line n+1&gt; (i.e. the following line) is the answer 
(translation)</source>
        <translation>&lt;Строка n&gt; считается словом-вопросом, а &lt;Строка n+1&gt; (то есть следующая строка) —
ответом (переводом).</translation>
    </message>
    <message>
        <source>To reach the best effectivity you should create lists with no more than 40 lines.
80 lines are acceptable but to put more lines is not reccomended because the probability that a specific 
word appears is 
very small.</source>
        <translation>Для наибольшей эффективности составляйте списки не длиннее 40 строк.
80 строк тоже допустимо, но больше не рекомендуется: вероятность того, что попадётся
определённое слово, становится
очень маленькой.</translation>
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
        <translation>3. Описание кнопок
3.1. Страница «Настройки»
Загрузить — позволяет загрузить собственный список слов
3.2. Страница «Письменный тест»
Готово — проверяет перевод (вместо нажатия на эту кнопку можно просто нажать Enter)
Длина — показывает, сколько букв в слове
Буква — показывает первую букву слова
Далее — переходит к следующему вопросу</translation>
    </message>
    <message>
        <source>4. Hints
Right Click on the Panel with the question and a little panel near the mouse cursor will show the answer</source>
        <translation>4. Подсказки
Щёлкните правой кнопкой мыши по панели с вопросом — рядом с указателем мыши
появится небольшая панель с ответом.</translation>
    </message>
    <message>
        <source>Questions &amp; Wishes --&gt; glosso@example.org</source>
        <translation>Вопросы и пожелания присылайте на glosso@example.org</translation>
    </message>
    <message>
        <source>7. Repeating the words answered wrong
A test remembers every word answered wrong since its start. A button with their number
appears beside the start button: it, or Ctrl+R, asks just those words again.
Its menu, or Ctrl+Shift+R, saves them as a new dictionary.</source>
        <translation>7. Повторение слов с ошибками
Тест запоминает каждое слово, на которое с начала теста дан неверный ответ. Кнопка с их числом
появляется рядом с кнопкой старта: она или Ctrl+R снова спрашивает только эти слова.
Её меню или Ctrl+Shift+R сохраняет их как новый словарь.</translation>
    </message>
    <message>
        <source>8. Hearing the words
F9, or the speaker button beside the question, speaks the question; Shift+F9 speaks
the right answer of the question just checked. &quot;Speak&quot; in the list&apos;s menu speaks a line.
On the Options page, &quot;Speak each new question&quot; speaks every question as it appears,
and two boxes set the language of the questions and of the answers.
The voices are the system&apos;s: install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng.</source>
        <translation>8. Слушать слова
F9 или кнопка с динамиком рядом с вопросом читает вопрос; Shift+F9 читает
правильный ответ на только что проверенный вопрос. «Произнести» в меню списка читает строку.
На странице «Настройки» флажок «Читать каждый новый вопрос» читает каждый вопрос, как только он появляется,
а два списка задают язык вопросов и язык ответов.
Голоса берутся из системы: установите qt6-speech-speechd-plugin и speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>5. Lists of other programs
Load also opens these files; the first field is the word to ask, the second its answer:
- KVTML (.kvtml) of KWordQuiz and Parley: the first two translations of each entry
- Anki&apos;s notes in plain text: the first two fields that are no guid, note type, deck or tags column
- CSV (.csv), with commas or semicolons: the first two fields of each row
- tab-separated (.tsv, .tab, Quizlet&apos;s export, or a .txt with a tab on every line): the first two columns
Rows without a translation are left out. Load only reads the file; only Save writes it (see 9).</source>
        <translation>5. Списки других программ
«Загрузить» открывает и эти файлы; первое поле — спрашиваемое слово, второе — ответ:
- KVTML (.kvtml) из KWordQuiz и Parley: первые два перевода каждой записи
- заметки Anki в виде текста: первые два поля, не являющиеся столбцом guid, типа заметки, колоды или меток
- CSV (.csv), с запятыми или точками с запятой: первые два поля каждой строки
- с табуляцией (.tsv, .tab, экспорт Quizlet или .txt с табуляцией в каждой строке): первые два столбца
Строки без перевода пропускаются. Загрузка только читает файл; записывает его только сохранение (см. 9).</translation>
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
        <translation>6. Правка словарей
Щёлкните правой кнопкой по списку на странице «Настройки»:
«Правка словаря…» (Ctrl+E) изменяет пары,
«Новый словарь…» (Ctrl+N) начинает пустой список.
Ввод в ячейку или F2 изменяет её, Tab переходит к следующей;
ввод в пустой последней строке добавляет пару.
Ins вставляет строку, Ctrl+Del удаляет выбранные строки,
Ctrl+Вверх и Ctrl+Вниз перемещают их, Ctrl+Z отменяет,
Ctrl+Shift+Z или Ctrl+Y повторяет, Ctrl+C и Ctrl+V копируют
и вставляют строки (табуляция между вопросом и ответом),
Ctrl+F ищет (Esc очищает). Значок отмечает пару, которую нельзя спросить.
После закрытия редактора пары становятся списком;
строка состояния пишет «не сохранён».
Ctrl+S сохраняет в тот же файл, Ctrl+Shift+S — как .dct, .tsv, .csv или .kvtml.
При неудачном сохранении старый файл остаётся прежним.</translation>
    </message>
    <message>
        <source>9. Saving KVTML files, and the file keys
Ctrl+S writes a KVTML 2 file of KWordQuiz or Parley back into itself: only the texts you changed,
the pairs added, deleted and moved change; its languages, lessons, grades, pronunciations,
images, word types and all else stay as they were, and so do the entries left out.
A KVTML 1.x file is saved with Save As. The default dictionary is saved where it was found.
In the main window Ctrl+O loads, Ctrl+S saves, Ctrl+Shift+S saves as and Ctrl+Q quits.</source>
        <translation>9. Сохранение файлов KVTML и клавиши для файлов
Ctrl+S записывает файл KVTML 2 из KWordQuiz или Parley обратно в него же: меняются только изменённые тексты
и добавленные, удалённые и перемещённые пары; его языки, уроки, оценки, произношения,
изображения, части речи и всё остальное остаются прежними, как и пропущенные записи.
Файл KVTML 1.x сохраняется через «Сохранить как». Словарь по умолчанию сохраняется там, где был найден.
В главном окне Ctrl+O загружает, Ctrl+S сохраняет, Ctrl+Shift+S сохраняет как, Ctrl+Q закрывает.</translation>
    </message>
    <message>
        <source>10. Answer rules and &quot;I was right&quot;
The Aá button beside the speaker button, or Ctrl+K, sets what a check of the write test forgives:</source>
        <translation>10. Правила ответа и «Я был прав»
Кнопка Aá рядом с динамиком или Ctrl+K задаёт, что проверка в письменном тесте прощает:</translation>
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
        <translation>Строка состояния говорит, что было прощено, а статистика показывает ответ словаря с отмеченной разницей.
После неверного ответа «Я был прав» или Ctrl+G засчитывает его как верный.
Правила и «Читать каждый новый вопрос» сохраняются в glosso/glosso.conf в папке настроек,
как только одно из них изменено; до этого ничего не записывается.</translation>
    </message>
    <message>
        <source>hund for Hund, STRASSE for Straße</source>
        <translation>hund вместо Hund, STRASSE вместо Straße</translation>
    </message>
    <message>
        <source>cafe for café, Lodz for Łódź, елка for ёлка; never the vowel signs of Hindi or Thai, which are letters</source>
        <translation>cafe вместо café, Lodz вместо Łódź, елка вместо ёлка; но не огласовки хинди или тайского, ведь это буквы</translation>
    </message>
    <message>
        <source>icecream for ice-cream, leau for l&apos;eau; letters and digits still count</source>
        <translation>icecream вместо ice-cream, leau вместо l&apos;eau; буквы и цифры по-прежнему важны</translation>
    </message>
    <message>
        <source>go for (to) go, you are for you are (fam)</source>
        <translation>go вместо (to) go, you are вместо you are (fam)</translation>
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
        <translation>11. Запоминание того, что вы знаете
Словарь KVTML (.kvtml) хранит ваш прогресс в своём файле, как Parley: каждый ответ
в обоих тестах оценивает спрошенное слово. Правильный ответ повышает его уровень (слово, известное
с первого раза, сразу получает уровень 2, новое поднимается через начальную фазу);
неправильный ответ или подсмотренный заранее возвращает его в начало. Слово пора повторить,
если его ни разу не упражняли или если его ожидание прошло: от 3,5 минуты до 8 часов
в начале, 1, 2, 4, 7, 14, 30 или 60 дней на уровнях 1–7. Кнопка рядом
с кнопкой старта или Ctrl+D спрашивает только слова, которые пора повторить. «Прогресс…» в меню списка
или Ctrl+P показывает, сколько слов на каждом уровне и сколько пора повторить.
Слово, отключённое в KWordQuiz или Parley, видно в списке и редакторе,
но ни один тест его не спрашивает, оно не бывает к повторению и не считается.
После ответа строка состояния показывает «не сохранён»: сохраните словарь, чтобы сохранить уровни.
Словарь .dct, .csv или .tsv не хранит прогресс; сохранённый как KVTML, он хранит его с этого момента.</translation>
    </message>
    <message>
        <source>Save As of a KVTML file as .kvtml writes the whole document under the new name.
When another program (Parley, KWordQuiz, a sync tool) saves the file while it is open,
the status bar says so; with nothing unsaved, Glosso offers to load it again.
Ctrl+S then merges: your edits, new words and grades go onto the file as it is now,
the newer grade of a word wins and counts never go down; only where both changed
the same text, Glosso asks whose to keep. A changed .dct, .csv or .tsv is never
overwritten without asking: Overwrite, Save As or Cancel.</source>
        <translation>«Сохранить как» файла KVTML в .kvtml записывает весь документ под новым именем.
Если другая программа (Parley, KWordQuiz, программа синхронизации) сохраняет файл, пока он открыт,
строка состояния сообщает об этом; если несохранённого нет, Glosso предлагает загрузить его снова.
Ctrl+S тогда объединяет: ваши правки, новые слова и оценки вносятся в файл в его нынешнем виде,
побеждает более новая оценка слова, а счётчики никогда не уменьшаются; только если обе программы изменили
один и тот же текст, Glosso спрашивает, чей оставить. Изменённый .dct, .csv или .tsv никогда
не перезаписывается без вопроса: Перезаписать, Сохранить как или Отмена.</translation>
    </message>
    <message>
        <source>12. When a word is due
Saving a KVTML dictionary also adds its answers to the review log, reviews.sqlite in
~/.local/share/eGlosso: when, which word, right or wrong, which test and how long it took.
A word with answers in the log is due when the recall that FSRS-6, a model of memory,
predicts for it falls to 90 %; a word without is due by the waits above. Delete the file
to forget the history. If it cannot be read, the words are due by their grades.</source>
        <translation>12. Когда слово пора повторить
При сохранении словаря KVTML его ответы также записываются в журнал ответов, reviews.sqlite в
~/.local/share/eGlosso: когда, какое слово, верно или нет, какой тест и сколько времени ушло.
Слово с ответами в журнале пора повторить, когда вероятность вспомнить, предсказанная FSRS-6, моделью памяти,
падает до 90 %; слово без ответов — по интервалам выше. Удалите файл,
чтобы забыть историю. Если его не удаётся прочитать, слова повторяются по их уровням.</translation>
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
        <translation>13. Буквы, пропуски и что знает файл KVTML
«Буквы, которых нет на клавиатуре» в меню Aá или Ctrl+Shift+L показывает панель букв,
которые есть в ответах, но нет на обычной клавиатуре (é, ç, ß, ñ, ¿ …), рядом со «Статистикой». Щелчок
или Alt+1 … Alt+9 вводит букву там, где стоит курсор.
В файле KVTML ответ вида «der Rechtsanwalt liest [die Zeitung]» спрашивает только слова
в квадратных скобках: введите их, несколько — через «;». Варианты ответа тоже предлагают их.
После ответа рядом со статистикой видны произношение, комментарий, значение, пример и картинка
слова.</translation>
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
        <translation>14. План занятий
Ctrl+T или «План занятий…» в меню списка словаря с уроками определяет, что спрашивают оба теста.
Уроки: уроки файла KVTML, у каждого флажок; спрашиваются только слова отмеченных уроков,
а слова вне уроков — всегда. Сохраните словарь, чтобы выбор остался в файле, как у Parley.
Спрашивать: вопросы → ответы, ответы → вопросы или в обе стороны вперемешку, каждое слово по разу в каждую сторону.
Тест спрашивает не больше стольких слов, из них не больше стольких новых (0 — без ограничения): сначала те, что пора повторить,
самые просроченные первыми, затем новые, затем, после START, остальные.
Направление и ограничения хранятся в glosso/glosso.conf после первого изменения.</translation>
    </message>
    <message>
        <source>15. Printing
&quot;Print…&quot; in the list&apos;s menu, or Ctrl+Shift+P, shows the pages before they are printed.
Choose the layout in the preview&apos;s toolbar: the word list in two columns, an exam with the
answers left blank and a column for the score, or flashcards to cut out, the answers on the
back of each sheet (print on both sides). Print to a file to save it as PDF. With lessons
out of practice in the study plan, only the pairs of the others are printed.</source>
        <translation>15. Печать
«Печать…» в меню списка или Ctrl+Shift+P показывает страницы перед печатью.
Макет выбирается на панели предпросмотра: список слов в две колонки, контрольная с пустыми ответами и
колонкой для баллов или карточки для вырезания с ответами на обороте каждого листа (печатать с двух
сторон). Печать в файл сохраняет PDF. Если в учебном плане уроки исключены из практики, печатаются
только пары остальных.</translation>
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
        <translation>16. Карточки
«Карточки…» в меню списка или Ctrl+Shift+F открывает отдельное окно. «Начать» или Ctrl+B
показывает карточку с вопросом; пробел, щелчок по карточке или «Перевернуть» показывает ответ. Затем
«Знаю» (Enter) или «Не знаю» (Backspace) засчитывает её и показывает следующую: известная карточка
больше не спрашивается, неизвестная вернётся позже. Статистика, план занятий, слова к повторению
(Ctrl+D), повтор (Ctrl+R) и озвучивание (F9 читает показанную сторону) работают как в других тестах.
В словаре KVTML ваша оценка ставит слову отметку как за верный или неверный ответ; журнал повторений
отмечает её как вашу собственную.</translation>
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
        <translation>17. Почти верно, конец теста и клавиши
Если ответ был бы верен по одному из правил ответа, заметка под статистикой говорит,
в чём отличие, например «Отличается только диакритика — Ctrl+K: не учитывать диакритику»; рядом «Я был прав» (Ctrl+G).
При «Начните заново!» заметка подводит итог теста: слова, время, доля верных с первой попытки,
пропущенные слова и, для словаря KVTML, сколько слов пора повторить дальше и когда.
Кнопка Aá выглядит нажатой, пока включено хоть одно правило, и её подсказка их перечисляет; её меню остаётся открытым,
пока вы переключаете правила. Каждая кнопка, не берущая фокус, называет свою клавишу в подсказке.
Меню списка предлагает «Сохранить» (Ctrl+S) и «Сохранить как…» (Ctrl+Shift+S). В редакторе два поля над
столбцами задают языки вопросов и ответов, которые называет новый файл KVTML.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n days ago: %1 right, %2 wrong</source>
        <translation>
            <numerusform>%n день назад: верно %1, неверно %2</numerusform>
            <numerusform>%n дня назад: верно %1, неверно %2</numerusform>
            <numerusform>%n дней назад: верно %1, неверно %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers in the last 90 days: %1 right, %2 wrong.</source>
        <translation>Ответы за последние 90 дней: верно %1, неверно %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago: %1 % of %2</source>
        <translation>
            <numerusform>%n неделю назад: %1 % из %2</numerusform>
            <numerusform>%n недели назад: %1 % из %2</numerusform>
            <numerusform>%n недель назад: %1 % из %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Share right per week, of answers a day or more after the one before; desired: %1 %.</source>
        <translation>Доля верных ответов за неделю среди ответов через день и больше после предыдущего; желаемая: %1 %.</translation>
    </message>
    <message>
        <source>No such answers yet.</source>
        <translation>Таких ответов пока нет.</translation>
    </message>
    <message>
        <source>today: %1</source>
        <translation>сегодня: %1</translation>
    </message>
    <message numerus="yes">
        <source>in %n days: %1</source>
        <translation>
            <numerusform>через %n день: %1</numerusform>
            <numerusform>через %n дня: %1</numerusform>
            <numerusform>через %n дней: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No word comes due in the next 30 days.</source>
        <translation>В ближайшие 30 дней повторять нечего.</translation>
    </message>
    <message>
        <source>Words coming due in the next 30 days: %1.</source>
        <translation>Слова к повторению в ближайшие 30 дней: %1.</translation>
    </message>
    <message>
        <source>%1 to %2 %: %3</source>
        <translation>от %1 до %2 %: %3</translation>
    </message>
    <message>
        <source>No word has answers in the review log yet.</source>
        <translation>Ни у одного слова пока нет ответов в журнале.</translation>
    </message>
    <message>
        <source>Words by their predicted recall now: %1.</source>
        <translation>Слова по предсказанной вероятности вспомнить сейчас: %1.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Answers per day, last 90 days (right below, wrong above)</source>
        <translation>Ответы по дням, последние 90 дней (верные снизу, неверные сверху)</translation>
    </message>
    <message>
        <source>Share right per week, against the desired retention (dashed)</source>
        <translation>Доля верных по неделям против желаемого удержания (пунктир)</translation>
    </message>
    <message>
        <source>Words coming due per day, next 30 days</source>
        <translation>Слова к повторению по дням, ближайшие 30 дней</translation>
    </message>
    <message>
        <source>Words by their predicted recall now, 0 to 100 %</source>
        <translation>Слова по предсказанной вероятности вспомнить сейчас, от 0 до 100 %</translation>
    </message>
    <message>
        <source>Desired retention:</source>
        <translation>Желаемое удержание:</translation>
    </message>
    <message>
        <source>Fit to my answers</source>
        <translation>Подогнать под мои ответы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Подгонка…</translation>
    </message>
    <message>
        <source>Fitting was cancelled; the parameters stay as they were.</source>
        <translation>Подгонка отменена; параметры не изменились.</translation>
    </message>
    <message>
        <source>Log loss on your last 20 % of answers: %1 fitted, %2 with the defaults (lower is better).</source>
        <translation>Логарифмическая потеря на последних 20 % ответов: %1 после подгонки, %2 по умолчанию (меньше — лучше).</translation>
    </message>
    <message>
        <source>The fitted parameters are kept.</source>
        <translation>Подогнанные параметры сохранены.</translation>
    </message>
    <message>
        <source>The defaults predict better, and stay.</source>
        <translation>Параметры по умолчанию предсказывают лучше и остаются.</translation>
    </message>
</context>
<context>
    <name>KvtmlInPractice</name>
    <message>
        <source>The lessons in practice can be written only into a file in UTF-8.</source>
        <translation>Уроки для практики можно записать только в файл в UTF-8.</translation>
    </message>
    <message>
        <source>The file&apos;s lessons are not the ones read.</source>
        <translation>Уроки файла не совпадают с прочитанными.</translation>
    </message>
</context>
<context>
    <name>KvtmlMerge</name>
    <message numerus="yes">
        <source>%n words added</source>
        <translation>
            <numerusform>добавлено %n слово</numerusform>
            <numerusform>добавлено %n слова</numerusform>
            <numerusform>добавлено %n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words deleted</source>
        <translation>
            <numerusform>удалено %n слово</numerusform>
            <numerusform>удалено %n слова</numerusform>
            <numerusform>удалено %n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts changed</source>
        <translation>
            <numerusform>изменён %n текст</numerusform>
            <numerusform>изменено %n текста</numerusform>
            <numerusform>изменено %n текстов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grades kept</source>
        <translation>
            <numerusform>сохранена %n оценка</numerusform>
            <numerusform>сохранено %n оценки</numerusform>
            <numerusform>сохранено %n оценок</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged with changes saved by another program.</source>
        <translation>Объединено с изменениями, сохранёнными другой программой.</translation>
    </message>
    <message>
        <source>Merged with changes saved by another program: %1</source>
        <translation>Объединено с изменениями, сохранёнными другой программой: %1</translation>
    </message>
    <message>
        <source>1 word added</source>
        <translation>добавлено 1 слово</translation>
    </message>
    <message>
        <source>1 word deleted</source>
        <translation>удалено 1 слово</translation>
    </message>
    <message>
        <source>1 text changed</source>
        <translation>изменён 1 текст</translation>
    </message>
    <message>
        <source>1 grade kept</source>
        <translation>сохранена 1 оценка</translation>
    </message>
</context>
<context>
    <name>KvtmlReader</name>
    <message>
        <source>It declares entities of its own, which vocabulary documents do not use.</source>
        <translation>В нём объявлены собственные сущности, которых в словарных документах не бывает.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, столбец %3)</translation>
    </message>
    <message>
        <source>It holds words of one language only.</source>
        <translation>В нём слова только одного языка.</translation>
    </message>
    <message>
        <source>It is no KVTML document: its root element is &lt;%1&gt;.</source>
        <translation>Это не документ KVTML: его корневой элемент &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>It is a KVTML 1 file, which Glosso saves only as a new KVTML 2 file.</source>
        <translation>Это файл KVTML 1, который Glosso сохраняет только как новый файл KVTML 2.</translation>
    </message>
    <message>
        <source>Some of its entries have no id that is a number, which a save needs to tell them apart.</source>
        <translation>У некоторых его записей нет числового id, нужного при сохранении, чтобы их различать.</translation>
    </message>
    <message>
        <source>More than one of its entries has the id %1, so a save could not tell them apart.</source>
        <translation>Несколько его записей имеют id %1, поэтому при сохранении их нельзя различить.</translation>
    </message>
</context>
<context>
    <name>KvtmlWriter</name>
    <message>
        <source>The text could not be written.</source>
        <translation>Не удалось записать текст.</translation>
    </message>
    <message>
        <source>There is not enough memory to write it.</source>
        <translation>Недостаточно памяти, чтобы записать его.</translation>
    </message>
    <message>
        <source>Its grades do not fit its pairs.</source>
        <translation>Его оценки не соответствуют его парам.</translation>
    </message>
    <message>
        <source>Its encoding is none Glosso can write.</source>
        <translation>Glosso не может записать его кодировку.</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>(not known)</source>
        <translation>(неизвестен)</translation>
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
        <translation>Язык вопросов</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Язык ответов</translation>
    </message>
    <message>
        <source>The language of the questions</source>
        <translation>Язык, на котором заданы вопросы</translation>
    </message>
    <message>
        <source>The language of the answers</source>
        <translation>Язык, на котором даны ответы</translation>
    </message>
    <message>
        <source>A KVTML file keeps the languages it names.</source>
        <translation>Файл KVTML сохраняет названные в нём языки.</translation>
    </message>
</context>
<context>
    <name>LevelBars</name>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
</context>
<context>
    <name>LoginName</name>
    <message>
        <source>Unknown</source>
        <translation>Гость</translation>
    </message>
</context>
<context>
    <name>NearMiss</name>
    <message>
        <source>Spaces around the answer</source>
        <translation>Пробелы вокруг ответа</translation>
    </message>
    <message>
        <source>A space at the end</source>
        <translation>Пробел в конце</translation>
    </message>
    <message>
        <source>A space at the start</source>
        <translation>Пробел в начале</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only %1 differ</source>
        <translation>Отличаются только %1</translation>
    </message>
</context>
<context>
    <name>PairModel</name>
    <message>
        <source>This pair cannot be asked: its question or its answer is empty.</source>
        <translation>Эту пару нельзя спросить: вопрос или ответ пуст.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
</context>
<context>
    <name>PairPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Баллы</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>New: not practised yet. Start: in the first day of practice. 1 to 7: learnt, asked again after ever longer waits.</source>
        <translation>Новые: ещё не упражнялись. Начало: в первый день упражнений. 1–7: выучены, спрашиваются снова через всё более долгие промежутки.</translation>
    </message>
    <message>
        <source>Not practised</source>
        <translation>Не упражнялись</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>В начале</translation>
    </message>
    <message>
        <source>Grade %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Due now: %1, within a day: %2, within a week: %3.</source>
        <translation>Пора повторить сейчас: %1, в течение дня: %2, в течение недели: %3.</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>История…</translation>
    </message>
</context>
<context>
    <name>QtUiServices</name>
    <message>
        <source>Dictionary File, UTF-8 (*.dct)</source>
        <translation>Файл словаря, UTF-8 (*.dct)</translation>
    </message>
    <message>
        <source>Tab-separated values (*.tsv)</source>
        <translation>Значения, разделённые табуляцией (*.tsv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значения, разделённые запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Сохранить их?</translation>
    </message>
    <message>
        <source>KDE vocabulary document, keeps your progress (*.kvtml)</source>
        <translation>Словарный документ KDE, хранит ваш прогресс (*.kvtml)</translation>
    </message>
    <message>
        <source>Save As: %1</source>
        <translation>Сохранить как: %1</translation>
    </message>
    <message>
        <source>Another program has changed %1 since Glosso opened or saved it.</source>
        <translation>Другая программа изменила %1 после того, как Glosso открыл или сохранил его.</translation>
    </message>
    <message>
        <source>Overwrite its changes, or save yours under another name?</source>
        <translation>Перезаписать её изменения или сохранить ваши под другим именем?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>unknown word</source>
        <translation>неизвестное слово</translation>
    </message>
    <message>
        <source>type your translation here</source>
        <translation>введите здесь перевод</translation>
    </message>
    <message>
        <source>choice 1</source>
        <translation>вариант 1</translation>
    </message>
    <message>
        <source>choice 2</source>
        <translation>вариант 2</translation>
    </message>
    <message>
        <source>choice 3</source>
        <translation>вариант 3</translation>
    </message>
    <message>
        <source>choice 4</source>
        <translation>вариант 4</translation>
    </message>
    <message numerus="yes">
        <source>%n symbols</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Start over!</source>
        <translation>Начните заново!</translation>
    </message>
    <message>
        <source>Right Translation: </source>
        <translation>Правильный перевод: </translation>
    </message>
    <message>
        <source>Wrong Translation: </source>
        <translation>Неверный перевод: </translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Word: </source>
        <translation>Слово: </translation>
    </message>
    <message>
        <source>Jokers used:</source>
        <translation>Подсмотрено ответов:</translation>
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
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device).</source>
        <translation>Это не обычный файл (а канал, сокет или устройство).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>ReviewLog</name>
    <message>
        <source>The review log %1 is damaged (%2). Words are due by their grades until the next save, which keeps it aside and begins a new log.</source>
        <translation>Журнал ответов %1 повреждён (%2). До следующего сохранения, которое отложит его и начнёт новый, слова повторяются по их уровням.</translation>
    </message>
    <message>
        <source>The review log %1 cannot be read (%2). Words are due by their grades.</source>
        <translation>Не удаётся прочитать журнал ответов %1 (%2). Слова повторяются по их уровням.</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso. Words are due by their grades, and no answers are added to it.</source>
        <translation>Журнал ответов %1 записан более новой версией Glosso. Слова повторяются по их уровням, ответы в него не добавляются.</translation>
    </message>
    <message>
        <source>The answers could not be added to the review log %1 (%2). The dictionary was saved; these answers are not in its history.</source>
        <translation>Не удалось добавить ответы в журнал %1 (%2). Словарь сохранён; этих ответов нет в его истории.</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>не удаётся создать его папку</translation>
    </message>
    <message>
        <source>The review log %1 was written by a newer Glosso: the answers of this save are not added to it.</source>
        <translation>Журнал ответов %1 записан более новой версией Glosso: ответы этого сохранения в него не добавлены.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Не удаётся сохранить файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>SessionSummary</name>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>one minute</source>
        <translation>одну минуту</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>One word in %1, %2 % right at the first try.</source>
        <translation>Одно слово за %1, %2 % верно с первой попытки.</translation>
    </message>
    <message numerus="yes">
        <source>%n words in %1, %2 % right at the first try.</source>
        <translation>
            <numerusform>%n слово за %1, %2 % верно с первой попытки.</numerusform>
            <numerusform>%n слова за %1, %2 % верно с первой попытки.</numerusform>
            <numerusform>%n слов за %1, %2 % верно с первой попытки.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Ошибки: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and one more</source>
        <translation> и ещё одно</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due now.</source>
        <translation>Дальше: одно слово к повторению сейчас.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due now.</source>
        <translation>
            <numerusform>Дальше: %n слово к повторению сейчас.</numerusform>
            <numerusform>Дальше: %n слова к повторению сейчас.</numerusform>
            <numerusform>Дальше: %n слов к повторению сейчас.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: one word due in %1.</source>
        <translation>Дальше: одно слово к повторению через %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next: %n words due in %1.</source>
        <translation>
            <numerusform>Дальше: %n слово к повторению через %1.</numerusform>
            <numerusform>Дальше: %n слова к повторению через %1.</numerusform>
            <numerusform>Дальше: %n слов к повторению через %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No word is due again.</source>
        <translation>Больше ни одно слово не нужно повторять.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings in %1 could not be read; the options start as they were at first.</source>
        <translation>Не удалось прочитать настройки из %1; параметры приняты по умолчанию.</translation>
    </message>
    <message>
        <source>The options could not be saved in %1; they hold until the program ends.</source>
        <translation>Не удалось сохранить параметры в %1; они действуют до закрытия программы.</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is neither true nor false; it starts as %3.</source>
        <translation>Параметр %1 в %2 не равен ни true, ни false; он принят как %3.</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>This dictionary&apos;s sounds are not played: the sound player (Qt Multimedia, package libqt6multimedia6) is missing.</source>
        <translation>Звуки этого словаря не воспроизводятся: нет проигрывателя звука (Qt Multimedia, пакет libqt6multimedia6).</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speaking failed: %1</source>
        <translation>Не удалось произнести: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>Синтезатор речи не установлен. Установите qt6-speech-speechd-plugin и speech-dispatcher-espeak-ng, чтобы слышать слова.</translation>
    </message>
    <message>
        <source>The language of these words is not known: choose it on the Options page.</source>
        <translation>Язык этих слов неизвестен: выберите его на странице «Настройки».</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.</source>
        <translation>Голос для языка %1 не установлен. Установите speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech engine failed to start: %1</source>
        <translation>Не удалось запустить синтезатор речи: %1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed. Install qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng for one.</source>
        <translation>Голос для языка %1 не установлен. Установите qt6-speech-speechd-plugin и speech-dispatcher-espeak-ng.</translation>
    </message>
</context>
<context>
    <name>StudyPlanDialog</name>
    <message>
        <source>%1 new, %2 starting, %3 with a grade</source>
        <translation>новых: %1, начатых: %2, с оценкой: %3</translation>
    </message>
    <message>
        <source>Study plan</source>
        <translation>План занятий</translation>
    </message>
    <message>
        <source>&amp;Lessons in practice:</source>
        <translation>&amp;Уроки для практики:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Questions → answers</source>
        <translation>Вопросы → ответы</translation>
    </message>
    <message>
        <source>Answers → questions</source>
        <translation>Ответы → вопросы</translation>
    </message>
    <message>
        <source>Both ways, mixed</source>
        <translation>В обе стороны вперемешку</translation>
    </message>
    <message>
        <source>&amp;Ask:</source>
        <translation>&amp;Спрашивать:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничения</translation>
    </message>
    <message>
        <source> words</source>
        <translation> слов</translation>
    </message>
    <message>
        <source>A test asks at most this many words: those due first, then new ones, then the rest</source>
        <translation>Тест спрашивает не больше стольких слов: сначала те, что пора повторить, затем новые, затем остальные</translation>
    </message>
    <message>
        <source>A test asks &amp;at most:</source>
        <translation>Тест спрашивает &amp;не больше:</translation>
    </message>
    <message>
        <source>Of them at most this many never practised</source>
        <translation>Из них не больше стольких ещё не изученных</translation>
    </message>
    <message>
        <source>Of them &amp;new, at most:</source>
        <translation>Из них &amp;новых не больше:</translation>
    </message>
    <message>
        <source>This dictionary has no lessons: only KVTML files, as KWordQuiz and Parley write them, keep words in lessons.</source>
        <translation>В этом словаре нет уроков: только файлы KVTML, как их пишут KWordQuiz и Parley, хранят слова по урокам.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(без названия)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, jokers used</source>
        <translation>%1: сколько ответов подсмотрено</translation>
    </message>
    <message>
        <source>Dictionary File (*.dct)</source>
        <translation>Файл словаря (*.dct)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The dictionary has no word pairs.</source>
        <translation>В словаре нет ни одной пары слов.</translation>
    </message>
    <message>
        <source>There is not enough memory to begin the test.</source>
        <translation>Недостаточно памяти, чтобы начать тест.</translation>
    </message>
    <message>
        <source>Shows the jokers message: %1 (%2).</source>
        <translation>Показывает, сколько ответов подсмотрено: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>Swaps the two languages of the list</source>
        <translation>Меняет местами два языка списка</translation>
    </message>
    <message>
        <source>Starts the write test</source>
        <translation>Начинает письменный тест</translation>
    </message>
    <message>
        <source>Shows the length of the answer as a row of stars</source>
        <translation>Показывает длину ответа в виде ряда звёздочек</translation>
    </message>
    <message>
        <source>Shows the first letter of the answer</source>
        <translation>Показывает первую букву ответа</translation>
    </message>
    <message>
        <source>Starts the multiple choice test</source>
        <translation>Начинает тест с выбором ответа</translation>
    </message>
    <message>
        <source>Edit dictionary…</source>
        <translation>Правка словаря…</translation>
    </message>
    <message>
        <source>New dictionary…</source>
        <translation>Новый словарь…</translation>
    </message>
    <message>
        <source>New dictionary</source>
        <translation>Новый словарь</translation>
    </message>
    <message>
        <source>Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</source>
        <translation>Словари (*.dct *.kvtml *.csv *.tsv *.tab *.txt)</translation>
    </message>
    <message>
        <source>KWordQuiz and Parley (*.kvtml)</source>
        <translation>KWordQuiz и Parley (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki notes in plain text (*.txt *.csv)</source>
        <translation>Заметки Anki в виде текста (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значения через запятую (*.csv)</translation>
    </message>
    <message>
        <source>Tab-separated values, Quizlet (*.tsv *.tab *.txt)</source>
        <translation>Значения через табуляцию, Quizlet (*.tsv *.tab *.txt)</translation>
    </message>
    <message numerus="yes">
        <source>Words answered wrong: %n; ask them again (%1)</source>
        <translation>
            <numerusform>%n слово с ошибкой: спросить снова (%1)</numerusform>
            <numerusform>%n слова с ошибкой: спросить снова (%1)</numerusform>
            <numerusform>%n слов с ошибкой: спросить снова (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the words to repeat…</source>
        <translation>Сохранить слова для повторения…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Chooses what a check forgives (%1).</source>
        <translation>Задаёт, что прощает проверка (%1).</translation>
    </message>
    <message>
        <source>Counts the last answer as right</source>
        <translation>Засчитывает последний ответ как верный</translation>
    </message>
    <message>
        <source>First side</source>
        <translation>Первая сторона</translation>
    </message>
    <message>
        <source>Second side</source>
        <translation>Вторая сторона</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Прогресс…</translation>
    </message>
    <message numerus="yes">
        <source>%n due</source>
        <translation>
            <numerusform>%n к повтору</numerusform>
            <numerusform>%n к повтору</numerusform>
            <numerusform>%n к повтору</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Words due: %n; ask them (%1)</source>
        <translation>
            <numerusform>Слов к повтору: %n; спросить их (%1)</numerusform>
            <numerusform>Слов к повтору: %n; спросить их (%1)</numerusform>
            <numerusform>Слов к повтору: %n; спросить их (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Every word pair of the dictionary is deactivated, so none is asked.</source>
        <translation>Все пары слов словаря отключены, поэтому ни одна не спрашивается.</translation>
    </message>
    <message>
        <source>Shows a bar of the letters the answers use that a plain keyboard lacks</source>
        <translation>Показывает панель букв из ответов, которых нет на обычной клавиатуре</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save merges its changes with yours.</source>
        <translation>%1 изменён другой программой; сохранение объединит её изменения с вашими.</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save asks before writing over it.</source>
        <translation>%1 изменён другой программой; перед перезаписью сохранение спросит.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 изменён другой программой.</translation>
    </message>
    <message>
        <source>Another program has changed %1. Load it again?</source>
        <translation>Другая программа изменила %1. Загрузить его снова?</translation>
    </message>
    <message>
        <source>Study plan…</source>
        <translation>План занятий…</translation>
    </message>
    <message>
        <source>No lesson with words is in practice: every word is asked.</source>
        <translation>Ни один урок со словами не выбран для практики: спрашиваются все слова.</translation>
    </message>
    <message>
        <source>Every rule is off: the check is exact.</source>
        <translation>Все правила выключены: проверка точная.</translation>
    </message>
    <message>
        <source>On: %1.</source>
        <translation>Включены: %1.</translation>
    </message>
    <message>
        <source>Answer rules: what a check forgives (%1)</source>
        <translation>Правила ответа: что прощает проверка (%1)</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Контрольная</translation>
    </message>
    <message>
        <source>Flashcards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>The word list, an exam with the answers left blank, or flashcards to cut out (print on both sides)</source>
        <translation>Список слов, контрольная с пустыми ответами или карточки для вырезания (печатать с двух сторон)</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Вёрстка страниц…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The sound %1 cannot be played.</source>
        <translation>Звук %1 нельзя воспроизвести.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Jokers used</source>
        <translation>Использованные подсказки</translation>
    </message>
    <message>
        <source>Flashcards…</source>
        <translation>Карточки…</translation>
    </message>
</context>
<context>
    <name>WindowIcon</name>
    <message>
        <source>File &quot;%1&quot; is not a valid icon. %2</source>
        <translation>Файл «%1» не является допустимым значком. %2</translation>
    </message>
    <message>
        <source>Its images cannot be shown.</source>
        <translation>Его изображения не удаётся показать.</translation>
    </message>
</context>
<context>
    <name>WindowSpeech</name>
    <message>
        <source>Speak</source>
        <translation>Произнести</translation>
    </message>
    <message>
        <source>Speak each new question</source>
        <translation>Читать каждый новый вопрос</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Вопросы:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Ответы:</translation>
    </message>
    <message>
        <source>Language of the questions</source>
        <translation>Язык вопросов</translation>
    </message>
    <message>
        <source>Language of the answers</source>
        <translation>Язык ответов</translation>
    </message>
    <message>
        <source>Speak the question</source>
        <translation>Произнести вопрос</translation>
    </message>
    <message>
        <source>Speaks this line</source>
        <translation>Произносит эту строку</translation>
    </message>
    <message>
        <source>Speaks the question (%1); %2 speaks the answer just checked</source>
        <translation>Произносит вопрос (%1); %2 произносит только что проверенный ответ</translation>
    </message>
    <message>
        <source>The language the questions are spoken in</source>
        <translation>Язык, на котором произносятся вопросы</translation>
    </message>
    <message>
        <source>The language the answers are spoken in</source>
        <translation>Язык, на котором произносятся ответы</translation>
    </message>
    <message>
        <source>Speaks every question as it appears</source>
        <translation>Читает каждый вопрос, как только он появляется</translation>
    </message>
</context>
</TS>
