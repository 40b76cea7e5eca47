// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/TfmMain.h"

#include "base/FileNames.h"
#include "base/WindowPlacement.h"
#include "settings/Associations.h"
#include "settings/ColorSwatch.h"
#include "settings/SettingsFile.h"
#include "settings/TdlgSettings.h"
#include "settings/XdgFolders.h"
#include "shell/Application.h"
#include "shell/ArtCommands.h"
#include "shell/ColourPresets.h"
#include "shell/CommandLine.h"
#include "shell/FileChooser.h"
#include "shell/FolderListing.h"
#include "shell/FontMenu.h"
#include "shell/Product.h"
#include "shell/Translations.h"
#include "shell/ViewMenus.h"
#include "shell/WindowFit.h"
#include "text/FindStep.h"
#include "view/QueuedPressButton.h"
#include "view/WrapLayout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace quellmir {

namespace {

// The information box of About and of a failed search: caption "Information", the information
// icon, one OK that answers Enter and ESC, modal and centred on the screen.
class InformationBox : public QMessageBox {
public:
    InformationBox(QWidget* parent, const QString& text)
        : QMessageBox(QMessageBox::Information,
                      QCoreApplication::translate("quellmir::TfmMain", "Information"), text,
                      QMessageBox::Ok, parent)
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box takes its final size only here, as it wraps its text for the screen.
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            placeCentred(this);
    }
};

void showInformation(QWidget* parent, const QString& text)
{
    InformationBox(parent, text).exec();
}

QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

Colour toColour(const QColor& color)
{
    return Colour(color.red()) | Colour(color.green()) << 8 | Colour(color.blue()) << 16;
}

// The first local file among dropped URLs.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return fileNames::fromUrl(url);
    }
    return {};
}

bool placesOwnWindow()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The parameters as the file system's bytes.
std::vector<std::string> fileSystemNames(const QStringList& parameters)
{
    std::vector<std::string> names;
    for (const QString& parameter : parameters)
        names.push_back(fileNames::toNative(parameter));
    return names;
}

// The names of kOpenFilter's filters, for the translations: the dialog shows them translated.
[[maybe_unused]] constexpr const char* kOpenFilterNames[] = {
    QT_TRANSLATE_NOOP("quellmir::TfmMain", "All supported formats"),
    QT_TRANSLATE_NOOP("quellmir::TfmMain", "Nfo files (*.nfo)"),
    QT_TRANSLATE_NOOP("quellmir::TfmMain", "Diz file (*.diz)"),
    QT_TRANSLATE_NOOP("quellmir::TfmMain", "All files (*.*)"),
};

// The Open filters, one per pair of kOpenFilter, their captions translated and their wildcards as
// written there.
QList<FileChooser::Filter> openFilters()
{
    const QStringList parts = QString::fromLatin1(TfmMain::kOpenFilter).split(QLatin1Char('|'));
    QList<FileChooser::Filter> filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        filters.append({QCoreApplication::translate("quellmir::TfmMain", qPrintable(parts[i])),
                        parts[i + 1].split(QLatin1Char(';'))});
    }
    return filters;
}

// Our own open dialog's filters.
QList<OpenDialog::Filter> openDialogFilters()
{
    QList<OpenDialog::Filter> filters;
    for (FileChooser::Filter& filter : openFilters()) {
        // "*.*" is every file, its name dotted or not, as on Windows; a wildcard would want the
        // dot.
        for (QString& pattern : filter.patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters.append({filter.caption, filter.patterns});
    }
    return filters;
}

// Applies the settings file to the main window as its values are read. The stored rectangle is
// the window's outer one: its frame's top left corner and its frame's size.
class MainWindowSettings : public SettingsTarget {
public:
    MainWindowSettings(TfmMain& window, QPoint& storedPosition)
        : m_window(window), m_storedPosition(storedPosition)
    {}

    void setSaveWindow(bool on) override { m_window.SaveWindow = on; }
    void setCopy(bool on) override { m_window.Copy = on; }
    void setWindowLeft(int left) override
    {
        left = std::clamp(left, -kFarthest, kFarthest);
        m_storedPosition.setX(left);
        m_window.move(left, m_window.y());
    }
    void setWindowTop(int top) override
    {
        top = std::clamp(top, -kFarthest, kFarthest);
        m_storedPosition.setY(top);
        m_window.move(m_window.x(), top);
    }
    void setWindowWidth(int width) override
    {
        m_window.setOuterSize({std::min(width, largest().width()), m_window.outerSize().height()});
    }
    void setWindowHeight(int height) override
    {
        m_window.setOuterSize({m_window.outerSize().width(), std::min(height, largest().height())});
    }
    void setTextColor(Colour colour) override { m_window.mmText->setTextColor(toQColor(colour)); }
    void setBackgroundColor(Colour colour) override
    {
        m_window.mmText->setBackgroundColor(toQColor(colour));
    }
    void setWindowState(WindowState state) override
    {
        // Maximizing keeps the normal geometry set before, which a restore returns to.
        m_window.setWindowState(state == WindowState::Maximized ? Qt::WindowMaximized
                                                                : Qt::WindowNoState);
    }
    void setTextSize(int size) override { m_window.mmText->setFontSize(size); }
    void applySmallIconSet() override { m_window.applySmallIconSet(); }
    void setEsc(bool on) override { m_window.Esc = on; }
    void setTextLook(TextLook look) override { m_window.mmText->setTextLook(look); }
    void setShades(Shades shades) override { m_window.mmText->setShades(shades); }
    void setRasterFont(RasterFont font, const std::string& file) override
    {
        m_window.mmText->setChosenFont(font, file);
    }
    void setAspect(Aspect aspect) override { m_window.mmText->setChosenAspect(aspect); }

private:
    // A stored position is applied as it is, however far off the screens, up to this many
    // pixels: beyond it Qt's rectangles would overflow.
    static constexpr int kFarthest = 1 << 28;

    // No window is larger than the screens together, as Windows keeps it (its maximum tracking
    // size); a larger one could not even be painted.
    QSize largest() const
    {
        const QScreen* screen =
            m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableVirtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    TfmMain& m_window;
    QPoint& m_storedPosition;
};

} // namespace

TfmMain::TfmMain(const QStringList& parameters, const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), m_settingsPath(settingsPath)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setGeometry(232, 108, 590, 470);
    setMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight);
    createView();
    createToolBar();
    connectHandlers();
    createCommands();
    createRecentMenu();
    FormCreate(parameters);
    // The large set is the default; it is put on only now, when the settings file has not
    // chosen the small one, so that a start with small icons never reads the large pictures.
    if (!m_toolbarImages)
        applyLargeIconSet();
    // The dialogs come after the first frame (paintEvent).
}

TfmMain::~TfmMain()
{
    qApp->removeEventFilter(this);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // Every way out passes here (the close box, Close, ESC), and the window still stands: an
    // error box about the settings file has a whole window behind it, not one being torn down.
    try {
        FormDestroy();
    } catch (...) {
        Application::reportCurrentException();
    }
    QMainWindow::closeEvent(event);
}

void TfmMain::createView()
{
    mmText = new TextView(this);
    mmText->setObjectName(QStringLiteral("mmText"));
    // The view's commands that open dialogs or read the file again, in its context menu; the
    // Font and Colours submenus follow Text Look.
    new ViewMenus(mmText);
    mmText->addMenuSection(TextView::MenuPlace::Drawing,
                           [view = mmText](QMenu& menu) { FontMenu::addTo(menu, *view); });
    mmText->addMenuSection(TextView::MenuPlace::Drawing,
                           [view = mmText](QMenu& menu) { ColourPresets::addTo(menu, *view); });
    new ArtCommands(mmText);
    // The design-time text: the welcome banner, DOS bytes that go in unconverted like any file.
    QFile banner(QStringLiteral(":/banner.nfo"));
    if (banner.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = banner.readAll();
        mmText->setText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    setCentralWidget(mmText);
    mmText->setFocus();
}

void TfmMain::createToolBar()
{
    ilMain = std::make_unique<ImageList>(QSize(32, 32), QStringLiteral(":/toolbar/large"));
    ilMain1 = std::make_unique<ImageList>(QSize(16, 16), QStringLiteral(":/toolbar/small"));

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setFloatable(false);
    tbMain->setContextMenuPolicy(Qt::PreventContextMenu);
    tbMain->toggleViewAction()->setEnabled(false);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, tbMain);
    tbMain->setAccessibleName(tr("Toolbar"));

    tbtnOpen = addCommand(tr("&Open"));
    tbMain->addSeparator();
    tbtnFind = addCommand(tr("&Find"));
    tbMain->addSeparator();
    tbtnSettings = addCommand(tr("&Settings"));
    tbMain->addSeparator();
    tbtnAbout = addCommand(tr("&About"));
    tbMain->addSeparator();
    tbtnExit = addCommand(tr("&Close"));
}

QToolButton* TfmMain::addCommand(const QString& caption)
{
    // Open, Settings, About and Close open modal windows: a screen reader's press is answered
    // before they do.
    auto* button = new QueuedPressButton(tbMain);
    // Set on the button itself, not through an action: a button's own text keeps its Alt mnemonic.
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(38);
    tbMain->addWidget(button);
    return button;
}

void TfmMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Made after the first frame rather than before it: the three dialogs take longer to build
    // than the window itself (a file dialog alone tens of milliseconds), and the frame shows none
    // of them. Queued, so that they are made once this frame is done.
    if (!m_dialogsQueued) {
        m_dialogsQueued = true;
        QMetaObject::invokeMethod(this, &TfmMain::createDialogs, Qt::QueuedConnection);
    }
}

QSize TfmMain::outerSize() const
{
    return size().grownBy(m_frameMargins);
}

void TfmMain::setOuterSize(QSize size)
{
    m_normalOuterSize = size;
    resize(size.shrunkBy(m_frameMargins));
}

bool TfmMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint)
        m_shownOnScreen = true;
    // The maximized size, unless it is the normal one: a window manager that restores a window
    // may set the normal geometry before it tells the new state.
    if (type == QEvent::Resize && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        size() != m_normalOuterSize.shrunkBy(m_frameMargins))
        m_largeSize = size();
    // The frame becomes known as the window is shown, where the window system knows it before
    // the window is mapped, or else as the window manager moves the window into its frame. A
    // state change the program asks for comes before the geometry, and the resize that brings
    // the geometry counts.
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
        (type == QEvent::WindowStateChange && event->spontaneous())) {
        keepOuterSize(type == QEvent::Resize);
        // A window manager may change the frame after the last geometry it tells, and says
        // nothing of it: it is looked at again once it has settled.
        if (event->spontaneous() || (type == QEvent::Show && m_fitWhenSettled))
            m_frameSettles.start();
    }
    return handled;
}

void TfmMain::keepOuterSize(bool resized)
{
    // The frame's widths are known only once the window manager has framed the shown window, and
    // change with its theme; the normal window's outer size stays and the client area takes what
    // the frame leaves of it. A maximized window's frame differs, so only a normal one counts.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Restored from maximized, the window may be told its state and place before its size
    // (openbox does): until the size changes, the size and the frame are the maximized ones.
    if (m_largeSize.isValid()) {
        if (size() == m_largeSize)
            return;
        m_largeSize = QSize();
    }
    const QMargins margins = isVisible() ? frameMargins(this) : m_frameMargins;
    if (margins == m_frameMargins) {
        // Only a resize says what the normal window's size now is.
        if (resized)
            m_normalOuterSize = outerSize();
        return;
    }
    m_frameMargins = margins;
    setMinimumSize(QSize(kMinimumWindowWidth, kMinimumWindowHeight).shrunkBy(margins));
    setOuterSize(m_normalOuterSize.isValid() ? m_normalOuterSize : outerSize());
}

void TfmMain::createDialogs()
{
    // The frame goes to the screen first. Requests to the window system wait in a buffer until
    // the event loop next looks for events, which building the dialogs would put off by tens of
    // milliseconds; sync() sends them and waits until the window system has taken them.
    QGuiApplication::sync();
    dlgOpen();
    dlgFind();
    dlgSettings();
}

OpenDialog* TfmMain::dlgOpen()
{
    if (!m_dlgOpen) {
        m_dlgOpen = new OpenDialog(openDialogFilters(), this);
        m_dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    }
    return m_dlgOpen;
}

FindDialog* TfmMain::dlgFind()
{
    if (!m_dlgFind) {
        m_dlgFind = new FindDialog(this);
        m_dlgFind->setObjectName(QStringLiteral("dlgFind"));
        connect(m_dlgFind, &FindDialog::findNext, this, &TfmMain::dlgFindFind);
    }
    return m_dlgFind;
}

TdlgSettings* TfmMain::dlgSettings()
{
    if (!m_dlgSettings)
        m_dlgSettings = new TdlgSettings(this);
    return m_dlgSettings;
}

void TfmMain::connectHandlers()
{
    connect(tbtnOpen, &QToolButton::clicked, this, &TfmMain::tbtnOpenClick);
    connect(tbtnFind, &QToolButton::clicked, this, &TfmMain::tbtnFindClick);
    connect(tbtnSettings, &QToolButton::clicked, this, &TfmMain::tbtnSettingsClick);
    connect(tbtnAbout, &QToolButton::clicked, this, &TfmMain::tbtnAboutClick);
    connect(tbtnExit, &QToolButton::clicked, this, &TfmMain::tbtnExitClick);
    connect(mmText, &TextView::clicked, this, &TfmMain::mmTextClick);
    connect(mmText, &TextView::doubleClicked, this, &TfmMain::mmTextDblClick);
    connect(mmText, &TextView::characterTyped, this, &TfmMain::mmTextKeyPress);
    connect(mmText, &TextView::encodingChanged, this, &TfmMain::showCaption);
    connect(mmText, &TextView::ansiChanged, this, &TfmMain::showCaption);
    connect(mmText->actFitWindow, &QAction::triggered, this, &TfmMain::fitWindowToArt);
    // Key preview: the window sees every character typed in it before the focused control does.
    qApp->installEventFilter(this);
}

void TfmMain::applyLargeIconSet()
{
    applyIconSet(*ilMain, 1, true);
}

void TfmMain::applySmallIconSet()
{
    applyIconSet(*ilMain1, 0, false);
}

void TfmMain::applyIconSet(const ImageList& images, int borderWidth, bool bold)
{
    m_toolbarImages = &images;
    tbMain->setIconSize(images.size());
    tbMain->setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
    QFont font = tbMain->font();
    font.setBold(bold);
    tbMain->setFont(font);
    const QList<QToolButton*> buttons{tbtnOpen, tbtnFind, tbtnSettings, tbtnAbout, tbtnExit};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIcon(images.icon(i));
        buttons[i]->setIconSize(images.size());
        buttons[i]->setFont(font);
    }
}

void TfmMain::FormCreate(const QStringList& parameters)
{
    Application::setTitle(QString::fromLatin1(product::kName));
    bool opened = false;
    if (!parameters.isEmpty()) {
        // A file that fails to load is reported, and the rest of start-up still runs.
        try {
            mmText->loadFromFile(joinParameters(fileSystemNames(parameters)));
            m_captionPath = parameters.first();
            showCaption();
            watchFile();
            opened = true;
        } catch (...) {
            Application::reportCurrentException();
        }
    }
    try {
        readSettingsFile();
    } catch (...) {
        Application::reportCurrentException();
    }
    // A file the file manager opens is fitted too, from the stored geometry, once the window
    // is shown and framed.
    m_fitWhenSettled = opened && mmText->actFitOnOpen->isChecked();
}

QString TfmMain::defaultIniFileName()
{
#ifdef _WIN32
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const std::string userConfigDir =
        configDir.isEmpty()
            ? std::string()
            : QFile::encodeName(configDir + QStringLiteral("/quellmir")).toStdString();
#else
    // XDG_CONFIG_HOME taken as the associations take it (a relative one is ignored); Qt's own
    // lookup would take it relative to the working folder.
    const std::string userConfigDir = XdgFolders::fromEnvironment().configHome + "/quellmir";
#endif
    const std::string path = settingsFilePath(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), userConfigDir);
    return QFile::decodeName(QByteArray::fromStdString(path));
}

void TfmMain::readSettingsFile()
{
    IniFileName = m_settingsPath.isEmpty() ? defaultIniFileName() : m_settingsPath;
    MainWindowSettings target(*this, m_storedPosition);
    const IniFile file(QFile::encodeName(IniFileName).toStdString());
    readSettings(file, target);
    mmText->setZoom(readZoom(file));
    mmText->setReadPictures(readReadArt(file));
    mmText->setWrapLongLines(readWrap(file));
    mmText->actFitOnOpen->setChecked(readFitOnOpen(file));
    for (const std::string& name : readRecentFiles(file))
        m_recentFiles.append(fileNames::fromNative(name));
    // A file the command line opened is the newest.
    if (!m_watchedPath.isEmpty())
        rememberRecent(m_watchedPath);
}

void TfmMain::FormDestroy()
{
    if (IniFileName.isEmpty())
        return;
    SettingsSnapshot settings;
    settings.saveWindow = SaveWindow;
    settings.largeText = mmText->fontSize() == kLargeTextSize;
    settings.largeIcons = m_toolbarImages == ilMain.get();
    settings.copy = Copy;
    settings.esc = Esc;
    settings.textColor = toColour(mmText->textColor());
    settings.backgroundColor = toColour(mmText->backgroundColor());
    // Minimizing keeps the state the window had before, and that is what is saved; a window that
    // was minimized from the start (a window manager's rule) and never shown has no geometry of
    // its own to save.
    if (windowState().testFlag(Qt::WindowMinimized) && !m_shownOnScreen)
        settings.state = WindowState::Minimized;
    else if (windowState().testFlag(Qt::WindowMaximized))
        settings.state = WindowState::Maximized;
    else
        settings.state = WindowState::Normal;
    const QPoint position = placesOwnWindow() ? pos() : m_storedPosition;
    settings.left = position.x();
    settings.top = position.y();
    settings.width = outerSize().width();
    settings.height = outerSize().height();
    settings.zoom = mmText->zoom();
    for (const QString& name : m_recentFiles)
        settings.recentFiles.push_back(fileNames::toNative(name));
    settings.look = mmText->textLook();
    settings.shades = mmText->glyphStyle().shades;
    settings.font = mmText->chosenFont();
    settings.fontFile = mmText->chosenFontFile();
    settings.aspect = mmText->chosenAspect();
    settings.readArt = mmText->readPictures();
    settings.wrap = mmText->wrapLongLines();
    settings.fitOnOpen = mmText->actFitOnOpen->isChecked();
    IniFile file(QFile::encodeName(IniFileName).toStdString());
    writeSettings(file, settings);
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only the delivery to the focused control counts; the same event passed on to its parents
    // must not be seen twice, and keys typed in other windows (dialogs) never reach this one.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int code = TextView::typedCharacter(static_cast<QKeyEvent*>(event));
        if (code != 0)
            FormKeyPress(code);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmMain::FormKeyPress(int code)
{
    if (code == 27 && Esc)
        close();
}

void TfmMain::tbtnOpenClick()
{
    // The platform's chooser where it offers one; our own dialog, which lists names in any
    // encoding, where it offers none.
    FileChooser::Request request;
    request.caption = QCoreApplication::translate("quellmir::OpenDialog", "Open");
    request.filters = openFilters();
    request.filter = m_chooserFilter;
    request.file = m_chooserFile;
    request.folder = std::filesystem::path(m_chooserFile).parent_path().string();
    const FileChooser::Answer answer = FileChooser::open(this, request);
    if (answer.outcome == FileChooser::Outcome::Cancelled)
        return;
    if (answer.outcome == FileChooser::Outcome::Chosen) {
        // It starts with this filter and this file next time.
        if (answer.filter >= 0)
            m_chooserFilter = answer.filter;
        m_chooserFile = answer.file;
        openFile(fileNames::fromNative(answer.file));
        return;
    }
    OpenDialog* dialog = dlgOpen();
    placeThirdDown(dialog);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString name = dialog->selectedFile();
    // The dialog starts at this file next time, with its full path in the name box.
    dialog->selectFile(name);
    openFile(name);
}

void TfmMain::openFile(const QString& name)
{
    // The caption names the file before it is read, so it names it even when the load fails.
    m_captionPath = name;
    setWindowTitle(
        QStringLiteral("%1 - %2").arg(QString::fromLatin1(kCaption), fileNames::displayed(name)));
    // The error box is shown here: an exception must not leave a handler that a widget calls,
    // since Qt's widget libraries are built without exceptions and unwinding through them skips
    // their own clean-up.
    try {
        mmText->loadFromFile(fileNames::toNative(name));
        showCaption();
        watchFile();
        rememberRecent(m_watchedPath);
        if (mmText->actFitOnOpen->isChecked())
            fitWindowToArt();
    } catch (...) {
        Application::reportCurrentException();
    }
}

void TfmMain::showCaption()
{
    QString caption = QStringLiteral("%1 - %2").arg(QString::fromLatin1(kCaption),
                                                    fileNames::displayed(m_captionPath));
    // A decoded file names its encoding, and ANSI art says it is drawn as such; a code page 437
    // file keeps the plain caption.
    if (mmText->encoding() != Encoding::Cp437)
        caption += QStringLiteral(" (%1)").arg(QLatin1String(encodingName(mmText->encoding())));
    else if (mmText->ansi())
        caption += QStringLiteral(" (ANSI)");
    setWindowTitle(caption);
}

void TfmMain::tbtnFindClick()
{
    dlgFind()->showOrRaise();
}

void TfmMain::dlgFindFind()
{
    // Over the dialog, so that the focus goes back to it after OK.
    findStep(true, dlgFind());
}

void TfmMain::findAgain(bool forward)
{
    FindDialog* dialog = dlgFind();
    if (dialog->findText().isEmpty()) {
        tbtnFindClick();
        return;
    }
    findStep(forward, dialog->isVisible() ? static_cast<QWidget*>(dialog) : this);
}

void TfmMain::findStep(bool forward, QWidget* boxParent)
{
    FindDialog* dialog = dlgFind();
    const QString typed = dialog->findText();
    const std::u32string text = typed.toStdU32String();
    const FindSelection selection{mmText->selStart(), mmText->selLength()};
    const TextDocument& document = mmText->document();
    const FindResult result =
        mmText->apply(forward ? findNext(document, selection, text, dialog->matchCase())
                              : findPrevious(document, selection, text, dialog->matchCase()));
    if (result == FindResult::NotFound)
        showInformation(boxParent, Translations::message(QString::fromStdString(
                                       notFoundMessage(typed.toStdString()))));
}

void TfmMain::tbtnSettingsClick()
{
    // An error while filling (asking for the associations) leaves the dialog unopened. It is
    // shown here, as in tbtnOpenClick.
    try {
        fillSettingsDialog();
        if (dlgSettings()->exec() != QDialog::Accepted)
            return;
        applySettingsDialog();
    } catch (...) {
        Application::reportCurrentException();
    }
}

void TfmMain::fillSettingsDialog()
{
    TdlgSettings& dialog = *dlgSettings();
    dialog.chbLarge->setChecked(mmText->fontSize() == kLargeTextSize);
    dialog.chbIcons->setChecked(m_toolbarImages == ilMain.get());
    dialog.chbWinPos->setChecked(SaveWindow);
    dialog.chbCopy->setChecked(Copy);
    dialog.chbEsc->setChecked(Esc);
    dialog.shpBackground->setColor(mmText->backgroundColor());
    dialog.shpTextColor->setColor(mmText->textColor());
    dialog.chbAssociate->setChecked(IsAssociated(".nfo"));
    dialog.chbDiz->setChecked(IsAssociated(".diz"));
}

void TfmMain::applySettingsDialog()
{
    const TdlgSettings& dialog = *dlgSettings();
    // The associations are asked again: another program may have changed them meanwhile, and
    // only a box that differs from the present state changes anything. An error here skips
    // everything after it.
    const std::pair<const QCheckBox*, const char*> associations[] = {{dialog.chbAssociate, ".nfo"},
                                                                     {dialog.chbDiz, ".diz"}};
    for (const auto& [box, extension] : associations) {
        if (box->isChecked() == IsAssociated(extension))
            continue;
        if (box->isChecked())
            MakeAssociation(extension);
        else
            RemoveAssociation(extension);
    }
    mmText->setFontSize(dialog.chbLarge->isChecked() ? kLargeTextSize : TextView::kDesignFontSize);
    // The small set is applied every time; the large one only when it is not already shown.
    if (!dialog.chbIcons->isChecked())
        applySmallIconSet();
    else if (m_toolbarImages != ilMain.get())
        applyLargeIconSet();
    Copy = dialog.chbCopy->isChecked();
    Esc = dialog.chbEsc->isChecked();
    SaveWindow = dialog.chbWinPos->isChecked();
    mmText->setBackgroundColor(dialog.shpBackground->color());
    mmText->setTextColor(dialog.shpTextColor->color());
}

void TfmMain::tbtnAboutClick()
{
    // Five lines: the name and version, an empty line, then the author, home page and e-mail,
    // each after its label in the user's language.
    using namespace product;
    showInformation(this, QStringLiteral("%1 %2\n\n%3\n%4\n%5")
                              .arg(QLatin1String(kName), QLatin1String(kVersion),
                                   tr("Programmer: %1").arg(QLatin1String(kAuthor)),
                                   tr("Home page: %1").arg(QLatin1String(kHomePage)),
                                   tr("E-mail: %1").arg(QLatin1String(kEmail))));
}

void TfmMain::tbtnExitClick()
{
    close();
}

void TfmMain::copyOnSelect()
{
    if (Copy && mmText->selLength() != 0)
        mmText->copyToClipboard();
}

void TfmMain::mmTextClick()
{
    copyOnSelect();
}

void TfmMain::mmTextDblClick()
{
    copyOnSelect();
}

void TfmMain::mmTextKeyPress(int code)
{
    if (code == 1)
        mmText->selectAll();
    if (code == 6)
        tbtnFindClick();
}

void TfmMain::createCommands()
{
    const auto command = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    command({QKeySequence(Qt::CTRL | Qt::Key_O)}, &TfmMain::tbtnOpenClick);
    command({QKeySequence(Qt::Key_F3)}, [this] { findAgain(true); });
    command({QKeySequence(Qt::SHIFT | Qt::Key_F3)}, [this] { findAgain(false); });
    command({QKeySequence(Qt::Key_F5)}, &TfmMain::reloadFile);
    command({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)},
            &TfmMain::tbtnExitClick);
    command({QKeySequence(Qt::ALT | Qt::Key_Left)}, [this] { openNeighbour(-1); });
    command({QKeySequence(Qt::ALT | Qt::Key_Right)}, [this] { openNeighbour(1); });
    // The recent files, as the Open button's arrow lists them, since the toolbar's buttons take
    // no focus.
    command({QKeySequence(Qt::ALT | Qt::Key_Down)}, [this] { tbtnOpen->showMenu(); });
    // A file dropped on the window opens as Open opens it.
    setAcceptDrops(true);
    m_watcher = new QFileSystemWatcher(this);
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(200);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        m_fileChanged = true;
        m_reloadDelay.start();
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { m_reloadDelay.start(); });
    connect(&m_reloadDelay, &QTimer::timeout, this, &TfmMain::reloadIfChanged);
    m_frameSettles.setSingleShot(true);
    m_frameSettles.setInterval(100);
    connect(&m_frameSettles, &QTimer::timeout, this, [this] {
        keepOuterSize(false);
        if (std::exchange(m_fitWhenSettled, false))
            fitWindowToArt();
    });
}

void TfmMain::createRecentMenu()
{
    m_recentMenu = new QMenu(tbtnOpen);
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    tbtnOpen->setMenu(m_recentMenu);
    tbtnOpen->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TfmMain::fillRecentMenu);
}

void TfmMain::fillRecentMenu()
{
    m_recentMenu->clear();
    for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
        const QString name = m_recentFiles[i];
        // "&1" to "1&0": the number picks the entry from the keyboard.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QString label = fileNames::displayed(name);
        m_recentMenu->addAction(QStringLiteral("%1  %2").arg(
                                    number, label.replace(QLatin1Char('&'), QLatin1String("&&"))),
                                this, [this, name] { openRecent(name); });
    }
    if (m_recentFiles.isEmpty()) {
        m_recentMenu->addAction(tr("No recent files"))->setEnabled(false);
        return;
    }
    m_recentMenu->addSeparator();
    m_recentMenu->addAction(tr("&Clear List"), this, [this] { m_recentFiles.clear(); });
}

void TfmMain::openRecent(const QString& name)
{
    openFile(name);
    // A file that is gone goes from the list once its error has been shown; one that is there but
    // cannot be read now (its permissions, a drive not mounted) stays.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(fileNames::toNative(name)), error) && !error)
        m_recentFiles.removeAll(name);
}

void TfmMain::rememberRecent(const QString& name)
{
    if (name.isEmpty())
        return;
    m_recentFiles.removeAll(name);
    m_recentFiles.prepend(name);
    while (m_recentFiles.size() > qsizetype(kRecentFileCount))
        m_recentFiles.removeLast();
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event)
{
    const QString name = droppedFile(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: an error box must not hold the source waiting for its answer.
    QMetaObject::invokeMethod(
        this, [this, name] { openFile(name); }, Qt::QueuedConnection);
}

QString TfmMain::folderNeighbour(const QString& path, int step)
{
    const QString folder = folderOf(path);
    const NamePatterns types(
        {QStringLiteral("*.nfo"), QStringLiteral("*.diz"), QStringLiteral("*.txt")});
    QStringList names;
    for (const FolderEntry& entry : listFolder(folder).entries) {
        if (entry.kind == FolderEntry::Kind::File && !entry.hidden && types.matches(entry.name))
            names.append(entry.name);
    }
    std::sort(names.begin(), names.end(), namesInOrder);
    // Where the file stands, or would stand when it is none of those types or gone.
    const QString current = nameOf(path);
    const auto at = std::lower_bound(names.begin(), names.end(), current, namesInOrder);
    const bool listed = at != names.end() && *at == current;
    const qsizetype index = at - names.begin();
    const qsizetype target = step > 0 ? index + (listed ? step : step - 1) : index + step;
    if (target < 0 || target >= names.size())
        return {};
    return joinPath(folder, names[target]);
}

void TfmMain::openNeighbour(int step)
{
    if (m_watchedPath.isEmpty())
        return;
    const QString next = folderNeighbour(m_watchedPath, step);
    // The caption names it with the platform's separators, as a file opened any other way.
    if (!next.isEmpty())
        openFile(QDir::toNativeSeparators(next));
}

void TfmMain::reloadFile()
{
    if (mmText->fileName().empty())
        return;
    try {
        mmText->reload();
        // What the bytes say may have changed with them.
        showCaption();
        watchFile();
    } catch (...) {
        Application::reportCurrentException();
    }
}

void TfmMain::watchFile()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watchedPath.clear();
    m_fileChanged = false;
    if (mmText->fileName().empty())
        return;
    const QFileInfo info(fileNames::fromNative(mmText->fileName()));
    m_watchedPath = info.absoluteFilePath();
    // Qt watches a file by a name it can spell; one it cannot is reloaded with F5 only.
    if (!fileNames::isPlain(m_watchedPath))
        return;
    m_watchedModified = info.lastModified();
    m_watchedSize = info.size();
    // A FIFO or device is read once and never again.
    if (!info.isFile())
        return;
    m_watcher->addPath(m_watchedPath);
    m_watcher->addPath(info.absolutePath());
}

void TfmMain::reloadIfChanged()
{
    if (m_watchedPath.isEmpty())
        return;
    const QFileInfo info(m_watchedPath);
    // Gone, perhaps for a moment while an editor replaces it: its folder tells when it is back.
    if (!info.isFile())
        return;
    // An editor that writes a new file and renames it over the old one leaves the watch on a
    // file that is no more.
    if (!m_watcher->files().contains(m_watchedPath))
        m_watcher->addPath(m_watchedPath);
    // The folder changes with any of its files; the file's own change is read whatever its
    // time stamp (two writes within its resolution) says.
    if (!m_fileChanged && info.lastModified() == m_watchedModified && info.size() == m_watchedSize)
        return;
    m_fileChanged = false;
    m_watchedModified = info.lastModified();
    m_watchedSize = info.size();
    // A file caught half written loads what it holds; the next change loads the rest. A file
    // that cannot be read now keeps the text shown, and is reported without a box.
    try {
        mmText->reload();
        showCaption();
    } catch (...) {
        Application::reportCurrentException(Application::Report::Quietly);
    }
}

// Fitting the window to the art.

void TfmMain::fitWindowToArt()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(Qt::WindowNoState);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSizeF cell = mmText->cellSize();
    const auto rowLimit = static_cast<std::size_t>(available.height() / cell.height()) + 1;
    const FitCells cells =
        fitCells(mmText->document(), mmText->wrapLongLines(), rowLimit, TextView::kWrapColumns);
    const QSize text(static_cast<int>(std::ceil(static_cast<double>(cells.columns) * cell.width())),
                     static_cast<int>(std::ceil(static_cast<double>(cells.rows) * cell.height())));
    // All that is not the viewport's cells: frame, toolbar, the view's scroll bars.
    const QSize chrome = outerSize() - mmText->viewport()->size();
    const QRect fitted = fittedWindow(text, chrome, QRect(pos(), outerSize()), available,
                                      minimumSize().grownBy(m_frameMargins));
    move(fitted.topLeft());
    setOuterSize(fitted.size());
}

} // namespace quellmir
