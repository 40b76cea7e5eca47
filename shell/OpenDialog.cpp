// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/OpenDialog.h"

#include "base/FileNames.h"
#include "shell/FolderModel.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringListModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

namespace quellmir {

namespace {

constexpr int kPathRole = Qt::UserRole;

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(fileNames::displayed(path));
}

bool holdsWildcards(const QString& text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')) ||
           text.contains(QLatin1Char('['));
}

QToolButton* addToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(picture, nullptr, parent));
    button->setToolTip(tip);
    // It shows a picture alone: the tip is its name.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

OpenDialog::OpenDialog(const QList<Filter>& filters, QWidget* parent)
    : QDialog(parent), m_filters(filters)
{
    setWindowTitle(tr("Open"));
    setSizeGripEnabled(true);
    createLayout();
    connectLayout();
    m_folder = QDir::currentPath();
    if (!m_filters.isEmpty())
        fileTypeChosen(0);
    resize(sizeHint());
}

OpenDialog::~OpenDialog() = default;

void OpenDialog::createLayout()
{
    lblLookIn = new QLabel(tr("Look &in:"), this);
    cbLookIn = new QComboBox(this);
    cbLookIn->setObjectName(QStringLiteral("cbLookIn"));
    cbLookIn->setEditable(true);
    cbLookIn->setInsertPolicy(QComboBox::NoInsert);
    cbLookIn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblLookIn->setBuddy(cbLookIn);
    // Named as its label says; the folder is what it holds.
    cbLookIn->setAccessibleName(tr("Look in"));
    cbLookIn->lineEdit()->setAccessibleName(tr("Look in"));
    tbtnBack = addToolButton(this, "tbtnBack", QStyle::SP_ArrowBack, tr("Back"));
    tbtnForward = addToolButton(this, "tbtnForward", QStyle::SP_ArrowForward, tr("Forward"));
    tbtnUp = addToolButton(this, "tbtnUp", QStyle::SP_FileDialogToParent, tr("Parent Folder"));

    lbPlaces = new QListWidget(this);
    lbPlaces->setObjectName(QStringLiteral("lbPlaces"));
    lbPlaces->setAccessibleName(tr("Places"));
    addPlaces();

    m_model = new FolderModel(this);
    lvFiles = new QTreeView(this);
    lvFiles->setObjectName(QStringLiteral("lvFiles"));
    lvFiles->setAccessibleName(tr("Files"));
    lvFiles->setModel(m_model);
    lvFiles->setRootIsDecorated(false);
    lvFiles->setItemsExpandable(false);
    lvFiles->setUniformRowHeights(true);
    lvFiles->setAllColumnsShowFocus(true);
    lvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    lvFiles->setSortingEnabled(true);
    lvFiles->header()->setSortIndicator(FolderModel::Name, Qt::AscendingOrder);
    lvFiles->header()->setStretchLastSection(false);
    lvFiles->header()->setSectionResizeMode(FolderModel::Name, QHeaderView::Stretch);
    // The other columns as wide as what they show at most, measured once rather than over every
    // row of a large folder.
    const QFontMetrics metrics = lvFiles->fontMetrics();
    const int padding = metrics.averageCharWidth() * 3;
    const QString longestDate =
        QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    lvFiles->header()->resizeSection(
        FolderModel::Size, metrics.horizontalAdvance(QStringLiteral("999.9 MB")) + padding);
    lvFiles->header()->resizeSection(
        FolderModel::Type, metrics.horizontalAdvance(FolderModel::tr("Special File")) + padding);
    lvFiles->header()->resizeSection(FolderModel::Modified,
                                     metrics.horizontalAdvance(longestDate) + padding);

    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(lbPlaces);
    splitter->addWidget(lvFiles);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({130, 470});

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->hide();

    lblFileName = new QLabel(tr("File &name:"), this);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    lblFileName->setBuddy(edtFileName);
    m_completions = new QStringListModel(this);
    m_completer = new QCompleter(m_completions, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    edtFileName->setCompleter(m_completer);

    lblFileType = new QLabel(tr("Files of &type:"), this);
    cbFileType = new QComboBox(this);
    cbFileType->setObjectName(QStringLiteral("cbFileType"));
    for (const Filter& filter : m_filters)
        cbFileType->addItem(filter.caption);
    lblFileType->setBuddy(cbFileType);

    btnOpen = new QPushButton(tr("&Open"), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnOpen->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(cbLookIn);
    navigation->addWidget(tbtnBack);
    navigation->addWidget(tbtnForward);
    navigation->addWidget(tbtnUp);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblLookIn, 0, 0);
    layout->addLayout(navigation, 0, 1, 1, 2);
    layout->addWidget(splitter, 1, 0, 1, 3);
    layout->addWidget(lblStatus, 2, 0, 1, 3);
    layout->addWidget(lblFileName, 3, 0);
    layout->addWidget(edtFileName, 3, 1);
    layout->addWidget(btnOpen, 3, 2);
    layout->addWidget(lblFileType, 4, 0);
    layout->addWidget(cbFileType, 4, 1);
    layout->addWidget(btnCancel, 4, 2);
    layout->setRowStretch(1, 1);

    // Top to bottom, so that Shift+Tab from the name box reaches the list.
    QWidget* const order[] = {cbLookIn, tbtnBack,    tbtnForward, tbtnUp,  lbPlaces,
                              lvFiles,  edtFileName, cbFileType,  btnOpen, btnCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void OpenDialog::addPlaces()
{
    QFileIconProvider icons;
    auto add = [this](const QIcon& icon, const QString& caption, const QString& path) {
        for (int i = 0; i < lbPlaces->count(); ++i) {
            if (lbPlaces->item(i)->data(kPathRole).toString() == path)
                return;
        }
        auto* item = new QListWidgetItem(icon, caption, lbPlaces);
        item->setData(kPathRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
    };
    const QString home = QDir::homePath();
    add(icons.icon(QFileIconProvider::Folder), tr("Home"), home);
    const std::pair<QStandardPaths::StandardLocation, const char*> folders[] = {
        {QStandardPaths::DesktopLocation, QT_TR_NOOP("Desktop")},
        {QStandardPaths::DocumentsLocation, QT_TR_NOOP("Documents")},
        {QStandardPaths::DownloadLocation, QT_TR_NOOP("Downloads")},
    };
    for (const auto& [location, caption] : folders) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && path != home && QFileInfo(path).isDir())
            add(icons.icon(QFileIconProvider::Folder), tr(caption), path);
    }
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives())
        add(icons.icon(QFileIconProvider::Drive), QDir::toNativeSeparators(drive.absolutePath()),
            drive.absolutePath());
#else
    add(icons.icon(QFileIconProvider::Computer), tr("Computer"), QStringLiteral("/"));
#endif
}

void OpenDialog::connectLayout()
{
    connect(tbtnBack, &QToolButton::clicked, this, &OpenDialog::goBack);
    connect(tbtnForward, &QToolButton::clicked, this, &OpenDialog::goForward);
    connect(tbtnUp, &QToolButton::clicked, this, &OpenDialog::goUp);
    connect(cbLookIn, qOverload<int>(&QComboBox::activated), this, &OpenDialog::lookInChosen);
    connect(cbFileType, qOverload<int>(&QComboBox::activated), this, &OpenDialog::fileTypeChosen);
    // A click, or a double-click (which some styles give as a click as well).
    connect(lbPlaces, &QListWidget::itemActivated, this, &OpenDialog::placeChosen);
    connect(lbPlaces, &QListWidget::itemClicked, this, &OpenDialog::placeChosen);
    // The name box completes from what the list shows, whatever changed it.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { m_completions->setStringList(m_model->shownNames()); });
    connect(lvFiles, &QTreeView::activated, this, &OpenDialog::fileActivated);
    connect(lvFiles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OpenDialog::currentFileChanged);
    connect(lvFiles, &QTreeView::customContextMenuRequested, this, &OpenDialog::showListMenu);
    connect(btnOpen, &QPushButton::clicked, this, &OpenDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &OpenDialog::reject);

    // The keys of the desktop's own file dialogs.
    const std::pair<QKeySequence, void (OpenDialog::*)()> keys[] = {
        {QKeySequence(Qt::ALT | Qt::Key_Left), &OpenDialog::goBack},
        {QKeySequence(Qt::ALT | Qt::Key_Right), &OpenDialog::goForward},
        {QKeySequence(Qt::ALT | Qt::Key_Up), &OpenDialog::goUp},
    };
    for (const auto& [key, command] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, command);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            [this] { m_model->setShowHidden(!m_model->showsHidden()); });

    lvFiles->installEventFilter(this);
    lbPlaces->installEventFilter(this);
    // After the completer's own filter, so before it in line.
    m_completer->popup()->installEventFilter(this);
    cbLookIn->lineEdit()->installEventFilter(this);
}

void OpenDialog::selectFile(const QString& path)
{
    const QString file = QDir::cleanPath(QDir::fromNativeSeparators(path));
    goTo(folderOf(file));
    m_nameTarget = file;
    edtFileName->setText(shownPath(file));
}

QSize OpenDialog::sizeHint() const
{
    const int em = fontMetrics().averageCharWidth();
    return QSize(em * 110, em * 65).expandedTo(QDialog::sizeHint());
}

void OpenDialog::accept()
{
    const QString typed = edtFileName->text();
    if (typed.isEmpty()) {
        if (const QModelIndex current = lvFiles->currentIndex(); current.isValid())
            fileActivated(current);
        return;
    }
    QString path;
    if (!m_nameTarget.isEmpty() &&
        (typed == shownPath(m_nameTarget) || typed == fileNames::displayed(nameOf(m_nameTarget))))
        path = m_nameTarget;
    else
        path = resolved(typed);
    if (holdsWildcards(typed) && fileNames::isPlain(path) && !QFileInfo::exists(path)) {
        setTypedFilter(typed.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        edtFileName->clear();
        return;
    }
    if (isFolder(path)) {
        edtFileName->clear();
        goTo(path);
        return;
    }
    m_selectedFile = QDir::toNativeSeparators(path);
    QDialog::accept();
}

void OpenDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Read afresh each time: the folder may have changed while the dialog was closed.
    listFolder();
    edtFileName->setFocus();
}

bool OpenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter opens what the list, the places or the folder box hold, and goes no further: the
    // dialog would take it for Open as well.
    if (watched == lvFiles && enter) {
        if (lvFiles->currentIndex().isValid())
            fileActivated(lvFiles->currentIndex());
        return true;
    }
    if (watched == lvFiles && key->key() == Qt::Key_Backspace && key->modifiers() == 0) {
        goUp();
        return true;
    }
    if (watched == lbPlaces && enter) {
        placeChosen(lbPlaces->currentItem());
        return true;
    }
    if (watched == cbLookIn->lineEdit() && enter) {
        lookInTyped();
        return true;
    }
    // The completion list would take Enter only to close: one Enter opens the name as typed, or
    // the completion chosen in the list.
    if (watched == m_completer->popup() && enter) {
        const QModelIndex chosen = m_completer->popup()->currentIndex();
        m_completer->popup()->hide();
        if (chosen.isValid())
            edtFileName->setText(chosen.data(m_completer->completionRole()).toString());
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OpenDialog::goTo(const QString& folder)
{
    if (folder.isEmpty())
        return;
    if (folder != m_folder) {
        m_back.append(m_folder);
        m_forward.clear();
        m_nameTarget.clear();
    }
    m_folder = folder;
    if (isVisible())
        listFolder();
}

void OpenDialog::goBack()
{
    retrace(m_back, m_forward);
}

void OpenDialog::goForward()
{
    retrace(m_forward, m_back);
}

void OpenDialog::retrace(QStringList& from, QStringList& to)
{
    if (from.isEmpty())
        return;
    to.append(m_folder);
    m_folder = from.takeLast();
    m_nameTarget.clear();
    listFolder();
}

void OpenDialog::goUp()
{
    const QString parent = folderOf(m_folder);
    const QString child = m_folder;
    if (parent == m_folder)
        return;
    goTo(parent);
    // The folder just left is the current entry, as in a file manager.
    makeCurrent(m_model->rowOf(nameOf(child)));
}

void OpenDialog::makeCurrent(int row)
{
    if (row < 0)
        return;
    m_movingCurrent = true;
    lvFiles->setCurrentIndex(m_model->index(row, FolderModel::Name));
    m_movingCurrent = false;
}

void OpenDialog::listFolder()
{
    const QModelIndex current = lvFiles->currentIndex();
    const QString currentName = current.isValid() && m_model->folder() == m_folder
                                    ? m_model->entry(current.row()).name
                                    : QString();
    const QString error = m_model->setFolder(m_folder);
    lblStatus->setText(error.isEmpty()
                           ? QString()
                           : tr("Cannot open folder %1: %2").arg(shownPath(m_folder), error));
    lblStatus->setVisible(!error.isEmpty());
    if (!currentName.isEmpty())
        makeCurrent(m_model->rowOf(currentName));
    fillLookIn();
    updateButtons();

    // Files that come and go while the dialog is open are listed as they do. Qt watches a folder
    // by a name it can spell; one it cannot is read again when it is next shown.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (isVisible())
                listFolder();
        });
    }
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (fileNames::isPlain(m_folder) && error.isEmpty())
        m_watcher->addPath(m_folder);
}

void OpenDialog::fillLookIn()
{
    // The folder and each folder above it, as the desktop's dialogs offer them.
    cbLookIn->clear();
    QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);
    QString folder = m_folder;
    for (;;) {
        cbLookIn->addItem(folderIcon, shownPath(folder), folder);
        const QString parent = folderOf(folder);
        if (parent == folder || parent.isEmpty())
            break;
        folder = parent;
    }
    cbLookIn->setCurrentIndex(0);
}

void OpenDialog::placeChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString folder = item->data(kPathRole).toString();
    if (folder != m_folder)
        goTo(folder);
}

void OpenDialog::lookInChosen(int index)
{
    const QString folder = cbLookIn->itemData(index).toString();
    if (!folder.isEmpty() && folder != m_folder)
        goTo(folder);
}

void OpenDialog::lookInTyped()
{
    const QString typed = cbLookIn->currentText();
    if (typed == shownPath(m_folder))
        return;
    const QString folder = resolved(typed);
    if (isFolder(folder)) {
        goTo(folder);
        return;
    }
    lblStatus->setText(tr("There is no folder %1").arg(QDir::toNativeSeparators(typed)));
    lblStatus->show();
    cbLookIn->setEditText(shownPath(m_folder));
}

void OpenDialog::fileTypeChosen(int index)
{
    const int typed = int(m_filters.size());
    if (index == typed && cbFileType->count() > typed) {
        m_model->setNamePatterns(m_typedPatterns);
        return;
    }
    if (index < 0 || index >= typed)
        return;
    // Wildcards typed into the name box are a filter until another is chosen.
    if (cbFileType->count() > typed)
        cbFileType->removeItem(typed);
    m_model->setNamePatterns(m_filters[index].patterns);
}

void OpenDialog::setTypedFilter(const QStringList& patterns)
{
    // Shown in the type box after the fixed filters, so that the list always follows what the
    // type box shows, in this folder and in any other.
    const int typed = int(m_filters.size());
    const QString caption = patterns.join(QLatin1Char(' '));
    if (cbFileType->count() > typed)
        cbFileType->setItemText(typed, caption);
    else
        cbFileType->addItem(caption);
    cbFileType->setCurrentIndex(typed);
    m_typedPatterns = patterns;
    m_model->setNamePatterns(patterns);
}

void OpenDialog::fileActivated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const FolderEntry& entry = m_model->entry(index.row());
    const QString path = m_model->filePath(index.row());
    if (entry.kind == FolderEntry::Kind::Folder) {
        goTo(path);
        return;
    }
    m_nameTarget = path;
    edtFileName->setText(fileNames::displayed(entry.name));
    m_selectedFile = QDir::toNativeSeparators(path);
    QDialog::accept();
}

void OpenDialog::currentFileChanged(const QModelIndex& index)
{
    if (m_movingCurrent || !index.isValid())
        return;
    const FolderEntry& entry = m_model->entry(index.row());
    if (entry.kind == FolderEntry::Kind::Folder)
        return;
    m_nameTarget = m_model->filePath(index.row());
    edtFileName->setText(fileNames::displayed(entry.name));
}

void OpenDialog::showListMenu(const QPoint& where)
{
    QMenu menu(this);
    QAction* hidden = menu.addAction(tr("Show &Hidden Files"));
    hidden->setCheckable(true);
    hidden->setChecked(m_model->showsHidden());
    hidden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    if (menu.exec(lvFiles->viewport()->mapToGlobal(where)) == hidden)
        m_model->setShowHidden(hidden->isChecked());
}

void OpenDialog::updateButtons()
{
    tbtnBack->setEnabled(!m_back.isEmpty());
    tbtnForward->setEnabled(!m_forward.isEmpty());
    tbtnUp->setEnabled(folderOf(m_folder) != m_folder);
}

QString OpenDialog::resolved(const QString& typed) const
{
    QString name = QDir::fromNativeSeparators(typed);
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name = QDir::homePath() + name.mid(1);
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    // A name as the list shows it stands for the entry's exact bytes.
    if (!name.contains(QLatin1Char('/'))) {
        if (const int row = m_model->rowShown(name); row >= 0 && m_model->folder() == m_folder)
            return m_model->filePath(row);
    }
    return QDir::cleanPath(joinPath(m_folder, name));
}

} // namespace quellmir
