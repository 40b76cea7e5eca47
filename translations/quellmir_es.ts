<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quellmir::ArtCommands</name>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Imagen PNG, tamaño doble (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>Página HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>UTF-8 text (*.txt)</source>
        <translation>Texto UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>quellmir::ColorChooser</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Colores &amp;personalizados:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quellmir::ColourPresets</name>
    <message>
        <source>&amp;DOS: Silver on Black</source>
        <translation>&amp;DOS: plata sobre negro</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA: gris claro sobre negro</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Blanco sobre negro</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>&amp;Negro sobre papel blanco</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>Á&amp;mbar</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>&amp;Fósforo verde</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>Alto &amp;contraste: amarillo sobre negro</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Color&amp;es</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vectorial</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Texto binario</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>8 pixels</source>
        <translation>8 píxeles</translation>
    </message>
    <message>
        <source>9 pixels</source>
        <translation>9 píxeles</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>estirado como en un monitor CRT</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>píxeles cuadrados</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Líneas:</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Línea más ancha:</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 columnas</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, elegida por usted</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>Colores iCE:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Espaciado de letras:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Relación de aspecto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Sin registro SAUCE</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Mostrado como:</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>Dibujo ANSI, %1 columnas, colores iCE</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>Dibujo ANSI, %1 columnas</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>su marca de orden de bytes</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>sus secuencias multibyte UTF-8</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>sus letras acentuadas de Windows-1252</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>su puntuación de Windows-1252</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>nada más: la página de códigos 437 es la predeterminada</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Detectada por:</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Fuente en uso:</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderListing</name>
    <message>
        <source>Access is denied</source>
        <translation>Acceso denegado</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Archivo especial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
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
        <translation>IBM VGA &amp;9x16 (9 puntos)</translation>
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
        <translation>VGA de &amp;console-data</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>&amp;Archivo de fuente...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;Proporción de DOS</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Archivo de fuente</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Fuentes de mapa de bits (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>quellmir::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Buscar &amp;en:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>No se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>No existe la carpeta %1</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Preferencias del usuario</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Si no entiendes algo, no te llames «usuario»</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Asociaciones de archivos </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>Asociar archivos «.&amp;nfo»</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>Asociar archivos «.&amp;diz»</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Colores </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Otras </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>Te&amp;xto grande</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Iconos &amp;grandes</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>&amp;Recordar posición y tamaño</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>&amp;Copiar la selección</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>&amp;Salir con Esc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Muestra del color del texto</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Muestra del color de fondo</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Ctrl+clic para abrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Zoom (%1 %)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>Leer cada dibujo como un &amp;bloque</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>Ajustar &amp;líneas largas</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>Ajustar la &amp;ventana al dibujo</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Ajustar la ventana al abrir un a&amp;rchivo</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>I&amp;nformación del archivo...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 en celdas de 9 puntos</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, de %2</translation>
    </message>
</context>
<context>
    <name>quellmir::TextViewAccessible</name>
    <message numerus="yes">
        <source>Picture, %n lines</source>
        <translation>
            <numerusform>Dibujo, %n línea</numerusform>
            <numerusform>Dibujo, %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Contenido del archivo</translation>
    </message>
</context>
<context>
    <name>quellmir::TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Todos los formatos admitidos</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Archivos nfo (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Archivos diz (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programador: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Página web: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se puede crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>No se puede abrir la clave %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>No se puede eliminar la clave %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pueden establecer los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>No se puede eliminar el valor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>El texto supera la capacidad de la vista</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>No hay memoria suficiente para abrir %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>No se conoce ningún tipo de archivo para %1</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>La ruta del programa %1 no está en UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>No se puede imprimir %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>El texto es demasiado grande para una imagen: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Una imagen PNG tiene como máximo 1000000 píxeles por lado; este texto necesita %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>No se encontró «%1»</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>No hay memoria suficiente para exportar %1</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>No hay memoria suficiente para imprimir %1</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>No es una fuente de píxeles utilizable: %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Solo una fuente de 8 píxeles de ancho se amplía a celdas de 9 puntos</translation>
    </message>
</context>
<context>
    <name>quellmir::ViewMenus</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>C&amp;odificación</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>&amp;Aspecto del texto</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>Fuente de &amp;mapa de bits</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>Fuente &amp;vectorial</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>Sombras &amp;tramadas</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>Acti&amp;vado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>AN&amp;SI</translation>
    </message>
</context>
</TS>
