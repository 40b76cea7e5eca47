#pragma once

#include "shell/FindDialog.h"
#include "shell/ImageList.h"
#include "view/TextView.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <memory>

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

    // One filter of the open dialog: the caption its list shows, and the filter as Qt reads it,
    // "description (patterns)", with the patterns that match what the caption means.
    struct OpenFilter {
        QString caption;
        QString qtFilter;
    };
    // One per entry of kOpenFilter.
    static QList<OpenFilter> openDialogFilters();

    // The window's size with its frame, which is what the settings file holds.
    QSize outerSize() const;
    void setOuterSize(QSize size);

    void applyLargeIconSet();
    void applySmallIconSet();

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
    QFileDialog* dlgOpen();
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
    void keepOuterSize();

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
    QFileDialog* m_dlgOpen = nullptr;
    FindDialog* m_dlgFind = nullptr;
    TdlgSettings* m_dlgSettings = nullptr;
    bool m_dialogsQueued = false;
};

} // namespace quellmir
