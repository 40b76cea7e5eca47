// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/FindDialog.h"
#include "shell/ImageList.h"
#include "shell/OpenDialog.h"
#include "view/TextView.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <string>

class QFileSystemWatcher;
class QMenu;

namespace quellmir {

class TdlgSettings;

// The main window: it owns the text view, the toolbar with its two picture sets, the open dialog
// and the program's flags, and every user action arrives at one of its handlers.
class TfmMain : public QMainWindow {
    Q_OBJECT

public:
    // The caption the window has before a file is named.
    static constexpr const char* kCaption = "Quellmir";
    // The open dialog's filter list in the form "description|patterns|description|patterns".
    static constexpr const char* kOpenFilter =
        "All supported formats|*.nfo;*.diz|Nfo files (*.nfo)|*.nfo|Diz file (*.diz)|*.diz|"
        "All files (*.*)|*.*";

    // parameters: the command line without the program itself; settingsPath: the settings file,
    // by default the one defaultIniFileName() names. Runs the start-up sequence.
    explicit TfmMain(const QStringList& parameters, const QString& settingsPath = {},
                     QWidget* parent = nullptr);
    ~TfmMain() override;

    // Quellmir.ini beside the executable, or in the user's configuration folder when the
    // executable's folder is not writable and holds none.
    static QString defaultIniFileName();

    // The window's size with its frame, which is what the settings file holds.
    QSize outerSize() const;
    void setOuterSize(QSize size);

    void applyLargeIconSet();
    void applySmallIconSet();

    // Opens a file as Open does once its dialog has chosen it: the caption names it first, then
    // it is loaded, remembered among the recent files and watched for changes. An error is shown.
    // The name is text as fileNames gives it, so a name in any encoding opens.
    void openFile(const QString& name);
    // The .nfo, .diz or .txt file step places after (or before) path in its folder, in the order
    // a file manager lists them (digits by value, case aside); empty past either end.
    static QString folderNeighbour(const QString& path, int step);

    // Commands of the usual keys: Ctrl+O, F3, Shift+F3, F5, Ctrl+W and Ctrl+Q, Alt+Left and
    // Alt+Right.
    void findAgain(bool forward);
    void reloadFile();
    void openNeighbour(int step);

    // Fit Window to Art: the window's size shows the widest picture line and as many lines as
    // the screen's available area holds, without scrolling; it stays within that area.
    void fitWindowToArt();

    // Handlers.
    void FormCreate(const QStringList& parameters);
    void FormDestroy();
    void FormKeyPress(int code);
    void tbtnOpenClick();
    void tbtnFindClick();
    void tbtnSettingsClick();
    void tbtnAboutClick();
    void tbtnExitClick();
    void mmTextClick();
    void mmTextDblClick();
    void mmTextKeyPress(int code);
    void dlgFindFind();

    // Components, in the order the window declares them.
    TextView* mmText = nullptr;
    QToolBar* tbMain = nullptr;
    QToolButton* tbtnOpen = nullptr;
    std::unique_ptr<ImageList> ilMain;
    QToolButton* tbtnAbout = nullptr;
    QToolButton* tbtnExit = nullptr;
    QToolButton* tbtnSettings = nullptr;
    QToolButton* tbtnFind = nullptr;
    std::unique_ptr<ImageList> ilMain1;

    // The open, find and settings dialogs: made hidden right after the window's first frame, or
    // at once when something asks for one before that.
    OpenDialog* dlgOpen();
    FindDialog* dlgFind();
    TdlgSettings* dlgSettings();

    // The program's state besides what the controls hold.
    QString IniFileName;
    bool SaveWindow = false;
    bool Copy = false;
    bool Esc = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createView();
    void createToolBar();
    QToolButton* addCommand(const QString& caption);
    void createDialogs();
    void readSettingsFile();
    void connectHandlers();
    void applyIconSet(const ImageList& images, int borderWidth, bool bold);
    void copyOnSelect();
    // "Quellmir - <path>", and the encoding after it when the file was decoded.
    void showCaption();
    void fillSettingsDialog();
    void applySettingsDialog();
    // resized: the event is a resize, which tells the normal window's new size.
    void keepOuterSize(bool resized);
    void createCommands();
    void createRecentMenu();
    void fillRecentMenu();
    // Opens an entry of the recent files; one that no longer exists leaves the list.
    void openRecent(const QString& name);
    void rememberRecent(const QString& name);
    // Watches the file shown, and its folder, for editors that replace the file by a rename.
    void watchFile();
    void reloadIfChanged();
    // One search step, forward or backward; "not found" is shown over boxParent.
    void findStep(bool forward, QWidget* boxParent);

    const ImageList* m_toolbarImages = nullptr;
    QString m_settingsPath;
    // The file the caption names, as the user gave it.
    QString m_captionPath;
    // Where the settings file placed the window: kept for window systems that do not let a
    // program place its own window, so that their zeros are never saved over it.
    QPoint m_storedPosition;
    // The widths of the window's frame that its client size was made for: none until the window
    // manager has framed the window.
    QMargins m_frameMargins;
    // The outer size of the window in its normal state, which a restore from maximized returns
    // to: the settings file's, or the last the user gave it.
    QSize m_normalOuterSize;
    // The client size of the maximized (or full-screen) window, to tell a restore whose size is
    // still to come.
    QSize m_largeSize;
    // Runs once the window manager's geometry events have stopped for a moment.
    QTimer m_frameSettles;
    // The file the start opened is fitted once the frame has settled ("Fit the Window When a
    // File Opens"): the chrome around the text is known only then.
    bool m_fitWhenSettled = false;
    // Painted once: the window has been on the screen, not only minimized from its start.
    bool m_shownOnScreen = false;
    OpenDialog* m_dlgOpen = nullptr;
    // Where the platform's file chooser starts: the filter and the file (as the system names it)
    // chosen last.
    int m_chooserFilter = 0;
    std::string m_chooserFile;
    FindDialog* m_dlgFind = nullptr;
    TdlgSettings* m_dlgSettings = nullptr;
    bool m_dialogsQueued = false;
    QStringList m_recentFiles;
    QMenu* m_recentMenu = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // Changes come in bursts as a file is written; the reload waits until they stop.
    QTimer m_reloadDelay;
    // The file shown as it was when loaded, to tell a change of it from one of its folder.
    QString m_watchedPath;
    QDateTime m_watchedModified;
    qint64 m_watchedSize = -1;
    bool m_fileChanged = false;
};

} // namespace quellmir
