<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quellmir::ArtCommands</name>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Image PNG, taille double (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>Page HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>UTF-8 text (*.txt)</source>
        <translation>Texte UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>quellmir::ColorChooser</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base :</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Couleurs &amp;personnalisées :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quellmir::ColourPresets</name>
    <message>
        <source>&amp;DOS: Silver on Black</source>
        <translation>&amp;DOS : argent sur noir</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA : gris clair sur noir</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Blanc sur noir</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>&amp;Noir sur papier blanc</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>&amp;Ambre</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>Phosphore ve&amp;rt</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>&amp;Contraste élevé : jaune sur noir</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Co&amp;uleurs</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Image matricielle</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vectoriel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Texte binaire</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>8 pixels</source>
        <translation>8 pixels</translation>
    </message>
    <message>
        <source>9 pixels</source>
        <translation>9 pixels</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valide</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>étiré comme sur un écran cathodique</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>pixels carrés</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Ligne la plus large :</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 colonnes</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, choisi par vous</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>Couleurs iCE :</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Espacement des lettres :</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Format d&apos;image :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Aucun enregistrement SAUCE</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Affiché comme :</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>Dessin ANSI, %1 colonnes, couleurs iCE</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>Dessin ANSI, %1 colonnes</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>sa marque d’ordre des octets</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>ses séquences multioctets UTF-8</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>ses lettres accentuées Windows-1252</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>sa ponctuation Windows-1252</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>rien d’autre : la page de code 437 est celle par défaut</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Détecté d’après :</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Police utilisée :</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderListing</name>
    <message>
        <source>Access is denied</source>
        <translation>Accès refusé</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Fichier spécial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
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
        <translation>IBM VGA &amp;9x16 (9 points)</translation>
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
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>&amp;Fichier de police...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;Proportions du DOS</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Fichier de police</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Polices bitmap (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quellmir::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Look &amp;in:</source>
        <translation>Regarder &amp;dans :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Files of &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Regarder dans</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Options de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Si tu ne comprends pas quelque chose, ne te dis pas « utilisateur »</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Associations de fichiers </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>Associer les fichiers « .&amp;nfo »</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>Associer les fichiers « .&amp;diz »</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Couleurs </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Autres </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>&amp;Grand texte</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Grandes &amp;icônes</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>&amp;Mémoriser position et taille</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>&amp;Copier la sélection</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>&amp;Quitter avec Échap</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Aperçu de la couleur du texte</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Aperçu de la couleur de fond</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Ctrl+clic pour ouvrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Zoom (%1 %)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>&amp;Lire chaque dessin comme un tout</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>Retour &amp;automatique à la ligne</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>Ajuster la &amp;fenêtre au dessin</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Ajuster la fenêtre à l&apos;&amp;ouverture d&apos;un fichier</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>Informatio&amp;ns sur le fichier...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 en cellules de 9 points</translation>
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
            <numerusform>Dessin, %n ligne</numerusform>
            <numerusform>Dessin, %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Contenu du fichier</translation>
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
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Fichiers nfo (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Fichiers diz (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À propo&amp;s</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programmeur : %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Site web : %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Courriel : %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>Impossible d&apos;ouvrir la clé %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Impossible de supprimer la clé %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>Impossible de supprimer la valeur &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte dépasse la capacité de l&apos;affichage</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Mémoire insuffisante pour ouvrir %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>Aucun type de fichier n&apos;est connu pour %1</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>Le chemin du programme %1 n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>Impossible d&apos;imprimer %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Mémoire insuffisante pour une image de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>Le texte est trop grand pour une image : %1 x %2 pixels</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Une image PNG mesure au plus 1000000 pixels de côté ; ce texte en demande %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>Chaîne « %1 » introuvable</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>Mémoire insuffisante pour exporter %1</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>Mémoire insuffisante pour imprimer %1</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>Police pixel inutilisable : %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Seule une police de 8 pixels de large est élargie en cellules de 9 points</translation>
    </message>
</context>
<context>
    <name>quellmir::ViewMenus</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>&amp;Encodage</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>Appa&amp;rence du texte</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>Police &amp;matricielle</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>Police &amp;vectorielle</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>Ombres &amp;tramées</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>Acti&amp;vé</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>AN&amp;SI</translation>
    </message>
</context>
</TS>
