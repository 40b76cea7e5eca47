#include "shell/TfmMain.h"

#include "shell/Application.h"
#include "shell/CommandLine.h"
#include "shell/Product.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <vector>

namespace quellmir {

namespace {

// Places a window centred horizontally on its screen with its top a third of the way down, as
// the dialogs of the program open. Moving it first keeps Qt from centring it over its parent.
void placeThirdDown(QWidget* window)
{
    window->adjustSize();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 3);
}

// The information box of About and of a failed search: caption "Information", the information
// icon, one OK that answers Enter and ESC, modal and centred on the screen.
void showInformation(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok,
                    parent);
    box.adjustSize();
    if (const QScreen* screen = box.screen()) {
        const QRect area = screen->availableGeometry();
        box.move(area.center() - box.rect().center());
    }
    box.exec();
}

// The character a key press types, as the platform's key-press events count it: Ctrl with a
// letter gives 1 to 26, ESC 27, anything else the first byte of its text (0 for none).
int typedCharacter(const QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (key == Qt::Key_Escape)
        return 27;
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

} // namespace

TfmMain::TfmMain(const QStringList& parameters, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(kCaption));
    setGeometry(232, 108, 590, 470);
    setMinimumSize(kMinimumSize);
    createView();
    createToolBar();
    createOpenDialog();
    connectHandlers();
    FormCreate(parameters);
}

TfmMain::~TfmMain()
{
    qApp->removeEventFilter(this);
    try {
        FormDestroy();
    } catch (...) {
        Application::reportCurrentException();
    }
}

void TfmMain::createView()
{
    mmText = new TextView(this);
    mmText->setObjectName(QStringLiteral("mmText"));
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

    tbtnOpen = addCommand(QStringLiteral("&Open"));
    ToolButton4 = tbMain->addSeparator();
    tbtnFind = addCommand(QStringLiteral("&Find"));
    ToolButton5 = tbMain->addSeparator();
    tbtnSettings = addCommand(QStringLiteral("&Settings"));
    ToolButton1 = tbMain->addSeparator();
    tbtnAbout = addCommand(QStringLiteral("&About"));
    ToolButton2 = tbMain->addSeparator();
    tbtnExit = addCommand(QStringLiteral("&Close"));

    applyLargeIconSet();
}

QToolButton* TfmMain::addCommand(const QString& caption)
{
    auto* button = new QToolButton(tbMain);
    // Set on the button itself, not through an action: a button's own text keeps its Alt mnemonic.
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(38);
    tbMain->addWidget(button);
    return button;
}

void TfmMain::createOpenDialog()
{
    dlgOpen = new QFileDialog(this);
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgOpen->setWindowTitle(QStringLiteral("Open"));
    dlgOpen->setFileMode(QFileDialog::AnyFile);
    dlgOpen->setAcceptMode(QFileDialog::AcceptOpen);
    dlgOpen->setOption(QFileDialog::ReadOnly, false);
    dlgOpen->setNameFilters(openDialogFilters());
    dlgOpen->selectNameFilter(openDialogFilters().first());
    dlgOpen->setSizeGripEnabled(true);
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
    // Key preview: the window sees every character typed in it before the focused control does.
    qApp->installEventFilter(this);
}

QStringList TfmMain::openDialogFilters()
{
    // "Nfo files (*.nfo)" already names its patterns the way Qt reads them; a description that
    // does not gets them appended, since Qt takes the patterns from the parentheses.
    const QStringList parts = QString::fromLatin1(kOpenFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QStringLiteral("(%1)").arg(patterns);
        filters.append(parts[i].endsWith(suffix) ? parts[i]
                                                 : QStringLiteral("%1 %2").arg(parts[i], suffix));
    }
    return filters;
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
    if (!parameters.isEmpty()) {
        std::vector<std::string> pieces;
        for (const QString& parameter : parameters)
            pieces.push_back(parameter.toLocal8Bit().toStdString());
        // A file that fails to load is reported, and the rest of start-up still runs.
        try {
            mmText->loadFromFile(joinParameters(pieces));
            setWindowTitle(
                QStringLiteral("%1 - %2").arg(QString::fromLatin1(kCaption), parameters.first()));
        } catch (...) {
            Application::reportCurrentException();
        }
    }
}

void TfmMain::FormDestroy() {}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only the delivery to the focused control counts; the same event passed on to its parents
    // must not be seen twice, and keys typed in other windows (dialogs) never reach this one.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int code = typedCharacter(static_cast<QKeyEvent*>(event));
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
    placeThirdDown(dlgOpen);
    if (dlgOpen->exec() != QDialog::Accepted || dlgOpen->selectedFiles().isEmpty())
        return;
    const QString name = dlgOpen->selectedFiles().first();
    // The dialog starts at this file next time.
    dlgOpen->selectFile(name);
    // The caption names the file before it is read, so it names it even when the load fails.
    setWindowTitle(QStringLiteral("%1 - %2").arg(QString::fromLatin1(kCaption), name));
    mmText->loadFromFile(name.toLocal8Bit().toStdString());
}

void TfmMain::tbtnFindClick() {}

void TfmMain::tbtnSettingsClick() {}

void TfmMain::tbtnAboutClick()
{
    showInformation(this, QString::fromLatin1(product::aboutText())
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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

} // namespace quellmir
