<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quellmir::ArtCommands</name>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Grafik (*.svg)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>HTML-Seite (*.html *.htm)</translation>
    </message>
    <message>
        <source>UTF-8 text (*.txt)</source>
        <translation>UTF-8-Text (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>quellmir::ColorChooser</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Benutzerdefinierte Farben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quellmir::ColourPresets</name>
    <message>
        <source>&amp;DOS: Silver on Black</source>
        <translation>&amp;DOS: Silber auf Schwarz</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA: Hellgrau auf Schwarz</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Weiß auf Schwarz</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>Schwarz auf weißem &amp;Papier</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>&amp;Bernstein</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>&amp;Grüner Phosphor</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>&amp;Hoher Kontrast: Gelb auf Schwarz</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Fa&amp;rben</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Binärtext</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>8 pixels</source>
        <translation>8 Pixel</translation>
    </message>
    <message>
        <source>9 pixels</source>
        <translation>9 Pixel</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>gestreckt wie auf einem Röhrenmonitor</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>quadratische Pixel</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Breiteste Zeile:</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 Spalten</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, von Ihnen gewählt</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Zeichenkodierung:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>iCE-Farben:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Zeichenabstand:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Kein SAUCE-Eintrag</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Dargestellt als:</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>ANSI-Grafik, %1 Spalten, iCE-Farben</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>ANSI-Grafik, %1 Spalten</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>seiner Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>seinen UTF-8-Mehrbytefolgen</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>seinen Windows-1252-Buchstaben mit Akzent</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>seinen Windows-1252-Satzzeichen</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>nichts anderem: Codepage 437 ist die Vorgabe</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Erkannt an:</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Verwendete Schrift:</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderListing</name>
    <message>
        <source>Access is denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Spezialdatei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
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
        <translation>IBM VGA &amp;9x16 (9 Punkte)</translation>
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
        <translation>VGA aus &amp;console-data</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>Schriftdate&amp;i...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;DOS-Seitenverhältnis</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Schriftdatei</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Bitmap-Schriften (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quellmir::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Suchen &amp;in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>Datei&amp;typ:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>&amp;Verborgene Dateien anzeigen</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Wenn du etwas nicht verstehst, darfst du dich nicht „Benutzer“ nennen</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Dateizuordnungen </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>„.&amp;nfo“-Dateien zuordnen</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>„.&amp;diz“-Dateien zuordnen</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Farben </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Sonstiges </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>&amp;Große Schrift</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Große S&amp;ymbole</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>&amp;Fensterposition merken</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>Auswahl &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>Mit &amp;Esc beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Muster der Textfarbe</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Muster der Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Strg+Klick zum Öffnen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Zoom (%1 %)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>&amp;Bilder als Ganzes vorlesen</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>&amp;Lange Zeilen umbrechen</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>&amp;Fenster an Bild anpassen</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Fenster beim Öffnen an&amp;passen</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>Datei&amp;informationen...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 in 9-Punkt-Zellen</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, aus %2</translation>
    </message>
</context>
<context>
    <name>quellmir::TextViewAccessible</name>
    <message numerus="yes">
        <source>Picture, %n lines</source>
        <translation>
            <numerusform>Bild, %n Zeile</numerusform>
            <numerusform>Bild, %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Dateiinhalt</translation>
    </message>
</context>
<context>
    <name>quellmir::TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Alle unterstützten Formate</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Nfo-Dateien (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Diz-Dateien (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programmierer: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Homepage: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Fehler beim Schreiben von %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Fehler beim Löschen von %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>Schlüssel %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Schlüssel %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für &apos;%1&apos; können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>Wert &apos;%1&apos; kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text ist zu groß für die Anzeige</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Nicht genug Speicher, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>Für %1 ist kein Dateityp bekannt</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>Der Pfad des Programms %1 ist kein UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>%1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Nicht genug Speicher für ein Bild von %1 x %2 Pixeln</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>Der Text ist zu groß für ein Bild: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Ein PNG-Bild hat höchstens 1000000 Pixel pro Seite; dieser Text braucht %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>„%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>Nicht genug Speicher, um %1 zu exportieren</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>Nicht genug Speicher, um %1 zu drucken</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>Keine verwendbare Pixelschrift: %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Nur eine 8 Pixel breite Schrift wird auf 9-Punkt-Zellen verbreitert</translation>
    </message>
</context>
<context>
    <name>quellmir::ViewMenus</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>Zeichenk&amp;odierung</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>&amp;Rasterschrift</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>&amp;Vektorschrift</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>&amp;Gerasterte Schattierungen</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>A&amp;NSI</translation>
    </message>
</context>
</TS>
