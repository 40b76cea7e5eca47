<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>quellmir::ArtCommands</name>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Изображение PNG, двойной размер (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>Страница HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>UTF-8 text (*.txt)</source>
        <translation>Текст UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>quellmir::ColorChooser</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основные цвета:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Дополнительные цвета:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quellmir::ColourPresets</name>
    <message>
        <source>&amp;DOS: Silver on Black</source>
        <translation>&amp;DOS: серебристый на чёрном</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA: светло-серый на чёрном</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Белый на чёрном</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>&amp;Чёрный на белой бумаге</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>&amp;Янтарный</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>&amp;Зелёный люминофор</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>&amp;Высокий контраст: жёлтый на чёрном</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Цв&amp;ета</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Растр</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Вектор</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Двоичный текст</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>8 pixels</source>
        <translation>8 пикселей</translation>
    </message>
    <message>
        <source>9 pixels</source>
        <translation>9 пикселей</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>недопустимо</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>растянуто, как на ЭЛТ-мониторе</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>квадратные пиксели</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Самая широкая строка:</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 кол.</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, выбрана вами</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>Цвета iCE:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Межбуквенный интервал:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Соотношение сторон:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Нет записи SAUCE</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Показан как:</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>Рисунок ANSI, %1 кол., цвета iCE</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>Рисунок ANSI, %1 кол.</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>метке порядка байтов</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>многобайтовым последовательностям UTF-8</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>буквам с диакритикой Windows-1252</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>знакам препинания Windows-1252</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>ничему иному: кодовая страница 437 — по умолчанию</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Определена по:</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Используемый шрифт:</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С &amp;учётом регистра</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderListing</name>
    <message>
        <source>Access is denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Особый файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
</context>
<context>
    <name>quellmir::FontMenu</name>
    <message>
        <source>IBM &amp;VGA 8x16</source>
        <translation>IBM &amp;VGA 8x16</translation>
    </message>
    <message>
        <source>IBM VGA &amp;9x16 (9 Dots)</source>
        <translation>IBM VGA &amp;9x16 (9 точек)</translation>
    </message>
    <message>
        <source>IBM &amp;EGA 8x14</source>
        <translation>IBM &amp;EGA 8x14</translation>
    </message>
    <message>
        <source>IBM VGA 80x&amp;50 (8x8)</source>
        <translation>IBM VGA 80x&amp;50 (8x8)</translation>
    </message>
    <message>
        <source>IBM &amp;MDA 9x14</source>
        <translation>IBM &amp;MDA 9x14</translation>
    </message>
    <message>
        <source>&amp;console-data VGA</source>
        <translation>VGA из &amp;console-data</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>&amp;Файл шрифта...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;Пропорции DOS</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Растровые шрифты (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>quellmir::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Вверх на уровень</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Тип файлов:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>Не удаётся открыть папку %1: %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Папки %1 не существует</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>Показывать &amp;скрытые файлы</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Настройки пользователя</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Если вы чего-то не понимаете, не называйте себя «пользователем»</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Ассоциации файлов </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>Открывать файлы «.&amp;nfo»</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>Открывать файлы «.&amp;diz»</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Цвета </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Прочее </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>&amp;Крупный текст</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Крупные &amp;значки</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>Запоминать &amp;положение окна</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>К&amp;опировать выделенное</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>&amp;Выход по Esc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Образец цвета текста</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Образец цвета фона</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Ctrl+щелчок, чтобы открыть</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Масштаб (%1%)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>Читать рисунки &amp;целиком</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>Переносить &amp;длинные строки</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>Подогнать окно под &amp;рисунок</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Подгонять окно при открытии &amp;файла</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>&amp;Сведения о файле...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 в 9-точечных ячейках</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, из %2</translation>
    </message>
</context>
<context>
    <name>quellmir::TextViewAccessible</name>
    <message numerus="yes">
        <source>Picture, %n lines</source>
        <translation>
            <numerusform>Рисунок, %n строка</numerusform>
            <numerusform>Рисунок, %n строки</numerusform>
            <numerusform>Рисунок, %n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Содержимое файла</translation>
    </message>
</context>
<context>
    <name>quellmir::TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Все поддерживаемые форматы</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Файлы nfo (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Файлы diz (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>О&amp;ткрыть</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Сведения</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Программист: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Не удаётся удалить %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удаётся создать раздел %1</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>Не удаётся открыть раздел %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Не удаётся удалить раздел %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удаётся задать данные для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>Не удаётся удалить параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст превышает ёмкость окна просмотра</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Недостаточно памяти, чтобы открыть %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>Для %1 не известен тип файла</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>Путь программы %1 не в UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>Не удаётся напечатать %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Недостаточно памяти для изображения %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>Текст слишком велик для изображения: %1 x %2 пикселей</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Изображение PNG не больше 1000000 пикселей по стороне; этому тексту нужно %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>Строка «%1» не найдена</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>Недостаточно памяти, чтобы экспортировать %1</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>Недостаточно памяти, чтобы напечатать %1</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>Непригодный пиксельный шрифт: %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Только шрифт шириной 8 пикселей расширяется до 9-точечных ячеек</translation>
    </message>
</context>
<context>
    <name>quellmir::ViewMenus</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>К&amp;одировка</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>Вид &amp;текста</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>&amp;Растровый шрифт</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>&amp;Векторный шрифт</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>Тени с &amp;дизерингом</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>В&amp;ключено</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>В&amp;ыключено</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>A&amp;NSI</translation>
    </message>
</context>
</TS>
