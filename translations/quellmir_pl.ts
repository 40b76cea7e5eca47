<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>quellmir::ArtCommands</name>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Obraz PNG, podwójny rozmiar (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Grafika SVG (*.svg)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>Strona HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>UTF-8 text (*.txt)</source>
        <translation>Tekst UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>quellmir::ColorChooser</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Kolory &amp;podstawowe:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Kolory &amp;niestandardowe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>quellmir::ColourPresets</name>
    <message>
        <source>&amp;DOS: Silver on Black</source>
        <translation>&amp;DOS: srebrny na czarnym</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA: jasnoszary na czarnym</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Biały na czarnym</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>&amp;Czarny na białym papierze</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>B&amp;ursztynowy</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>&amp;Zielony luminofor</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>&amp;Wysoki kontrast: żółty na czarnym</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Ko&amp;lory</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Wektor</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Tekst binarny</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Program wykonywalny</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>8 pixels</source>
        <translation>8 pikseli</translation>
    </message>
    <message>
        <source>9 pixels</source>
        <translation>9 pikseli</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>nieprawidłowe</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>rozciągnięty jak na monitorze CRT</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>kwadratowe piksele</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Najszerszy wiersz:</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 kol.</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, wybrane przez Ciebie</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodowanie:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>Kolory iCE:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Odstęp między literami:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Proporcje obrazu:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Komentarze:</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Brak rekordu SAUCE</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Wyświetlany jako:</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>Grafika ANSI, %1 kol., kolory iCE</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>Grafika ANSI, %1 kol.</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>znacznika kolejności bajtów</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>wielobajtowych sekwencji UTF-8</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>liter z akcentami Windows-1252</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>interpunkcji Windows-1252</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>niczego innego: strona kodowa 437 jest domyślna</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Wykryte na podstawie:</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Używana czcionka:</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderListing</name>
    <message>
        <source>Access is denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Plik specjalny</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Plik %1</translation>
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
        <translation>IBM VGA &amp;9x16 (9 punktów)</translation>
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
        <translation>VGA z &amp;console-data</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <translation>Czcionk&amp;a</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>Plik c&amp;zcionki...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;Proporcje DOS</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Plik czcionki</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Czcionki bitmapowe (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>quellmir::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Szukaj &amp;w:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Typ plików:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>Nie można otworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Szukaj w</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Opcje użytkownika</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Jeśli czegoś nie rozumiesz, nie nazywaj się „użytkownikiem”</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Skojarzenia plików </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>Skojarz pliki „.&amp;nfo”</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>Skojarz pliki „.&amp;diz”</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Kolory </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>T&amp;ło</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Inne </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>D&amp;uży tekst</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Duże &amp;ikony</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>&amp;Zapamiętaj położenie okna</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>&amp;Kopiuj zaznaczenie</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>Zamykaj klawiszem &amp;Esc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Próbka koloru tekstu</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Próbka koloru tła</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Ctrl+klik, aby otworzyć</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Powiększenie (%1%)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>Odczytuj rysunki jako &amp;całość</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>&amp;Zawijaj długie wiersze</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>Dopasuj okno do &amp;rysunku</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Dopasowuj okno przy o&amp;twieraniu pliku</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>&amp;Informacje o pliku...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 w komórkach 9-punktowych</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, z %2</translation>
    </message>
</context>
<context>
    <name>quellmir::TextViewAccessible</name>
    <message numerus="yes">
        <source>Picture, %n lines</source>
        <translation>
            <numerusform>Rysunek, %n wiersz</numerusform>
            <numerusform>Rysunek, %n wiersze</numerusform>
            <numerusform>Rysunek, %n wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Zawartość pliku</translation>
    </message>
</context>
<context>
    <name>quellmir::TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Wszystkie obsługiwane formaty</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Pliki nfo (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Pliki diz (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>O&amp;pcje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programista: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Strona domowa: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie można utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>Nie można otworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Nie można usunąć klucza %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można ustawić danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>Nie można usunąć wartości &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Tekst przekracza pojemność widoku</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Za mało pamięci, aby otworzyć %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>Nie jest znany typ pliku dla %1</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>Ścieżka programu %1 nie jest w UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>Nie można wydrukować %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Za mało pamięci na obraz %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>Tekst jest za duży na obraz: %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Obraz PNG ma najwyżej 1000000 pikseli na bok; ten tekst wymaga %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>Nie znaleziono „%1”</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>Za mało pamięci, aby wyeksportować %1</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>Za mało pamięci, aby wydrukować %1</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>Nieprzydatna czcionka pikselowa: %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Tylko czcionka o szerokości 8 pikseli jest poszerzana do komórek 9-punktowych</translation>
    </message>
</context>
<context>
    <name>quellmir::ViewMenus</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatyczne</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>K&amp;odowanie</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>Wy&amp;gląd tekstu</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>Czcionka &amp;rastrowa</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>Czcionka &amp;wektorowa</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>Cienie z &amp;ditheringiem</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Włączone</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>Wyłą&amp;czone</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>A&amp;NSI</translation>
    </message>
</context>
</TS>
