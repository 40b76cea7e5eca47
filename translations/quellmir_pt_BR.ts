<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice the size (*.png)</source>
        <translation>Imagem PNG, tamanho duplo (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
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
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Cores &amp;personalizadas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;DOS: prata sobre preto</translation>
    </message>
    <message>
        <source>&amp;VGA: Light Grey on Black</source>
        <translation>&amp;VGA: cinza-claro sobre preto</translation>
    </message>
    <message>
        <source>&amp;White on Black</source>
        <translation>&amp;Branco sobre preto</translation>
    </message>
    <message>
        <source>&amp;Black on White Paper</source>
        <translation>&amp;Preto sobre papel branco</translation>
    </message>
    <message>
        <source>&amp;Amber</source>
        <translation>Â&amp;mbar</translation>
    </message>
    <message>
        <source>&amp;Green Phosphor</source>
        <translation>&amp;Fósforo verde</translation>
    </message>
    <message>
        <source>&amp;High Contrast: Yellow on Black</source>
        <translation>Alto &amp;contraste: amarelo sobre preto</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>Cor&amp;es</translation>
    </message>
</context>
<context>
    <name>quellmir::FileInfoDialog</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vetorial</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Binary text</source>
        <translation>Texto binário</translation>
    </message>
    <message>
        <source>XBin</source>
        <translation>XBin</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Executável</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>não informado</translation>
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
        <translation>inválido</translation>
    </message>
    <message>
        <source>stretched as on a CRT</source>
        <translation>esticado como em um monitor CRT</translation>
    </message>
    <message>
        <source>square pixels</source>
        <translation>pixels quadrados</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Widest line:</source>
        <translation>Linha mais larga:</translation>
    </message>
    <message>
        <source>%1 columns</source>
        <translation>%1 colunas</translation>
    </message>
    <message>
        <source>%1, chosen by you</source>
        <translation>%1, escolhida por você</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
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
        <translation>Data:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>iCE colours:</source>
        <translation>Cores iCE:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Espaçamento entre letras:</translation>
    </message>
    <message>
        <source>Aspect ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentários:</translation>
    </message>
    <message>
        <source>No SAUCE record</source>
        <translation>Sem registro SAUCE</translation>
    </message>
    <message>
        <source>Shown as:</source>
        <translation>Exibido como:</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns, iCE colours</source>
        <translation>Desenho ANSI, %1 colunas, cores iCE</translation>
    </message>
    <message>
        <source>ANSI art, %1 columns</source>
        <translation>Desenho ANSI, %1 colunas</translation>
    </message>
    <message>
        <source>its byte-order mark</source>
        <translation>sua marca de ordem de bytes</translation>
    </message>
    <message>
        <source>its UTF-8 multibyte sequences</source>
        <translation>suas sequências multibyte UTF-8</translation>
    </message>
    <message>
        <source>its Windows-1252 accented letters</source>
        <translation>suas letras acentuadas do Windows-1252</translation>
    </message>
    <message>
        <source>its Windows-1252 punctuation</source>
        <translation>sua pontuação do Windows-1252</translation>
    </message>
    <message>
        <source>nothing else: code page 437 is the default</source>
        <translation>nada mais: a página de código 437 é a padrão</translation>
    </message>
    <message>
        <source>Detected from:</source>
        <translation>Detectada por:</translation>
    </message>
    <message>
        <source>Font in use:</source>
        <translation>Fonte em uso:</translation>
    </message>
</context>
<context>
    <name>quellmir::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Localizar &amp;próxima</translation>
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
        <translation>Acesso negado</translation>
    </message>
</context>
<context>
    <name>quellmir::FolderModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Special File</source>
        <translation>Arquivo especial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Arquivo %1</translation>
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
        <translation>IBM VGA &amp;9x16 (9 pontos)</translation>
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
        <translation>VGA do &amp;console-data</translation>
    </message>
    <message>
        <source>Fon&amp;t</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>Font &amp;File...</source>
        <translation>&amp;Arquivo de fonte...</translation>
    </message>
    <message>
        <source>&amp;DOS Aspect Ratio</source>
        <translation>&amp;Proporção do DOS</translation>
    </message>
    <message>
        <source>Font File</source>
        <translation>Arquivo de fonte</translation>
    </message>
    <message>
        <source>Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)</source>
        <translation>Fontes bitmap (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;Todos os arquivos (*)</translation>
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
        <translation>&amp;Examinar:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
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
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Cannot open folder %1: %2</source>
        <translation>Não é possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>A pasta %1 não existe</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>quellmir::TdlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>User settings</source>
        <translation>Configurações do usuário</translation>
    </message>
    <message>
        <source>If U don&apos;t understand something then U must not call yourself &quot;user&quot;</source>
        <translation>Se você não entende algo, não se chame de “usuário”</translation>
    </message>
    <message>
        <source> File associations </source>
        <translation> Associações de arquivos </translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;nfo&quot; files</source>
        <translation>Associar arquivos “.&amp;nfo”</translation>
    </message>
    <message>
        <source>Associate with &quot;.&amp;diz&quot; files</source>
        <translation>Associar arquivos “.&amp;diz”</translation>
    </message>
    <message>
        <source> Colors </source>
        <translation> Cores </translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Outras </translation>
    </message>
    <message>
        <source>S&amp;how large text</source>
        <translation>Te&amp;xto grande</translation>
    </message>
    <message>
        <source>&amp;Use large icons</source>
        <translation>Ícones &amp;grandes</translation>
    </message>
    <message>
        <source>&amp;Save window position and size</source>
        <translation>&amp;Lembrar posição e tamanho</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard on select</source>
        <translation>&amp;Copiar a seleção</translation>
    </message>
    <message>
        <source>&amp;Exit when ESC is pressed</source>
        <translation>&amp;Sair com Esc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text colour sample</source>
        <translation>Amostra da cor do texto</translation>
    </message>
    <message>
        <source>Background colour sample</source>
        <translation>Amostra da cor de fundo</translation>
    </message>
</context>
<context>
    <name>quellmir::TextView</name>
    <message>
        <source>Ctrl+click to open</source>
        <translation>Ctrl+clique para abrir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Tamanho &amp;original</translation>
    </message>
    <message>
        <source>&amp;Zoom (%1%)</source>
        <translation>&amp;Zoom (%1%)</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>&amp;Read Pictures as a Whole</source>
        <translation>&amp;Ler cada desenho como um todo</translation>
    </message>
    <message>
        <source>&amp;Wrap Long Lines</source>
        <translation>&amp;Quebrar linhas longas</translation>
    </message>
    <message>
        <source>&amp;Fit Window to Art</source>
        <translation>Ajustar a &amp;janela ao desenho</translation>
    </message>
    <message>
        <source>Fit the Window When a File &amp;Opens</source>
        <translation>Ajustar a janela ao abrir um a&amp;rquivo</translation>
    </message>
    <message>
        <source>File &amp;Information...</source>
        <translation>I&amp;nformações do arquivo...</translation>
    </message>
    <message>
        <source>%1 in 9-dot cells</source>
        <translation>%1 em células de 9 pontos</translation>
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
            <numerusform>Desenho, %n linha</numerusform>
            <numerusform>Desenho, %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>File contents</source>
        <translation>Conteúdo do arquivo</translation>
    </message>
</context>
<context>
    <name>quellmir::TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>All supported formats</source>
        <translation>Todos os formatos suportados</translation>
    </message>
    <message>
        <source>Nfo files (*.nfo)</source>
        <translation>Arquivos nfo (*.nfo)</translation>
    </message>
    <message>
        <source>Diz file (*.diz)</source>
        <translation>Arquivos diz (*.diz)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Programmer: %1</source>
        <translation>Programador: %1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Página inicial: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>quellmir::Translations</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Não é possível excluir %1</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não é possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to open key %1</source>
        <translation>Não é possível abrir a chave %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Não é possível excluir a chave %1</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não é possível definir os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to delete value &apos;%1&apos;</source>
        <translation>Não é possível excluir o valor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>O texto excede a capacidade da visualização</translation>
    </message>
    <message>
        <source>Not enough memory to open %1</source>
        <translation>Memória insuficiente para abrir %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>No file type is known for %1</source>
        <translation>Nenhum tipo de arquivo é conhecido para %1</translation>
    </message>
    <message>
        <source>The program&apos;s path %1 is not UTF-8</source>
        <translation>O caminho do programa %1 não está em UTF-8</translation>
    </message>
    <message>
        <source>Cannot print %1</source>
        <translation>Não é possível imprimir %1</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>Memória insuficiente para uma imagem de %1 x %2 pixels</translation>
    </message>
    <message>
        <source>The text is too large for a picture: %1 x %2 pixels</source>
        <translation>O texto é grande demais para uma imagem: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>A PNG picture is at most 1000000 pixels on a side; this text needs %1 x %2</source>
        <translation>Uma imagem PNG tem no máximo 1000000 pixels de lado; este texto precisa de %1 x %2</translation>
    </message>
    <message>
        <source>String &quot;%1&quot; not found</source>
        <translation>Não foi possível localizar “%1”</translation>
    </message>
    <message>
        <source>Not enough memory to export %1</source>
        <translation>Memória insuficiente para exportar %1</translation>
    </message>
    <message>
        <source>Not enough memory to print %1</source>
        <translation>Memória insuficiente para imprimir %1</translation>
    </message>
    <message>
        <source>Not a usable pixel font: %1</source>
        <translation>Não é uma fonte de pixels utilizável: %1</translation>
    </message>
    <message>
        <source>Only a font 8 pixels wide is widened to 9-dot cells</source>
        <translation>Só uma fonte de 8 pixels de largura é alargada para células de 9 pontos</translation>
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
        <translation>C&amp;odificação</translation>
    </message>
    <message>
        <source>Text &amp;Look</source>
        <translation>&amp;Aparência do texto</translation>
    </message>
    <message>
        <source>&amp;Raster Font</source>
        <translation>Fonte &amp;bitmap</translation>
    </message>
    <message>
        <source>&amp;Outline Font</source>
        <translation>Fonte &amp;vetorial</translation>
    </message>
    <message>
        <source>&amp;Dithered Shades</source>
        <translation>Sombras &amp;pontilhadas</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>A&amp;NSI</source>
        <translation>AN&amp;SI</translation>
    </message>
</context>
</TS>
