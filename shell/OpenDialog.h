// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QCompleter;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QStringListModel;
class QToolButton;
class QTreeView;

namespace quellmir {

class FolderModel;

// The open dialog: a folder's files through a chosen filter, a name box and Open. It lists the
// folder with the system's own calls, so a name in any encoding is listed (shown with U+FFFD for
// what is no character) and opened as its very bytes; Qt's file dialog leaves such names out.
//
// Paths going in and out are text as fileNames gives it, with the platform's separators. A typed
// name may be relative to the folder shown, start with "~", name a folder (which is then shown)
// or hold wildcards (a filter of their own, which the type box then shows); it need not exist.
class OpenDialog : public QDialog {
    Q_OBJECT

public:
    struct Filter {
        QString caption;
        // Wildcards, matched case aside; "*" is every file.
        QStringList patterns;
    };

    explicit OpenDialog(const QList<Filter>& filters, QWidget* parent = nullptr);
    ~OpenDialog() override;

    // Shows the file's folder with the file's full path in the name box. The folder is read when
    // the dialog is shown, or at once while it is.
    void selectFile(const QString& path);
    // The file chosen, as a full path, once the dialog is accepted.
    QString selectedFile() const { return m_selectedFile; }

    // Open: takes the name box's text, or the file current in the list when the box is empty.
    void accept() override;
    QSize sizeHint() const override;

    QLabel* lblLookIn = nullptr;
    QComboBox* cbLookIn = nullptr;
    QToolButton* tbtnBack = nullptr;
    QToolButton* tbtnForward = nullptr;
    QToolButton* tbtnUp = nullptr;
    QListWidget* lbPlaces = nullptr;
    QTreeView* lvFiles = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblFileName = nullptr;
    QLineEdit* edtFileName = nullptr;
    QLabel* lblFileType = nullptr;
    QComboBox* cbFileType = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    void connectLayout();
    void addPlaces();
    void goTo(const QString& folder);
    void goBack();
    void goForward();
    // One step back or forward: from the end of one history to the end of the other.
    void retrace(QStringList& from, QStringList& to);
    void goUp();
    // Reads the folder shown, keeping the current file where it is still listed.
    void listFolder();
    void fillLookIn();
    void placeChosen(QListWidgetItem* item);
    void lookInChosen(int index);
    void lookInTyped();
    void fileTypeChosen(int index);
    // Wildcards typed into the name box: a filter of their own, shown in the type box.
    void setTypedFilter(const QStringList& patterns);
    void fileActivated(const QModelIndex& index);
    void currentFileChanged(const QModelIndex& index);
    void showListMenu(const QPoint& where);
    // Makes the row current (none when -1) without taking it for the user's choice.
    void makeCurrent(int row);
    void updateButtons();
    // The full path a typed name stands for.
    QString resolved(const QString& typed) const;

    QList<Filter> m_filters;
    FolderModel* m_model = nullptr;
    QStringListModel* m_completions = nullptr;
    QCompleter* m_completer = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // With "/" separators.
    QString m_folder;
    // The folders Back and Forward go to, the nearest last.
    QStringList m_back;
    QStringList m_forward;
    // The exact path behind the name box's text, where a click or selectFile() put it there: the
    // text shows held bytes as U+FFFD and could not give them back.
    QString m_nameTarget;
    QString m_selectedFile;
    // The wildcards of the type box's entry after the fixed filters, while it has one.
    QStringList m_typedPatterns;
    // Set while makeCurrent() moves the current row.
    bool m_movingCurrent = false;
};

} // namespace quellmir
