// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/ArtExport.h"

#include <QObject>
#include <QString>
#include <string>

class QAction;
class QMenu;
class QPrinter;

namespace quellmir {

class TextView;

// The view's commands that take its text outside the window: Export (Ctrl+E, and Ctrl+S as a
// viewer's Save) to PNG, PNG at twice the size, SVG, HTML or UTF-8 text, and Print (Ctrl+P) with a
// preview, whose print dialog also prints to PDF. The shortcuts work while the view has the focus;
// the end of its context menu lists the commands. A failure shows in the application's error box,
// once the menu or the preview that led to it is done.
class ArtCommands : public QObject {
    Q_OBJECT

public:
    // A child of the view.
    explicit ArtCommands(TextView* view);

private:
    void addTo(QMenu& menu) const;

    // The export dialog's choices, in the order it lists them.
    struct Choice {
        QString filter;
        // Added to a name given without one.
        QString suffix;
        ExportFormat format;
        int scale;
    };
    static const QList<Choice>& choices();

    // What the commands do once a file (its name's bytes) or printer is chosen, in the view's
    // size, colours and look; the title is the file's name, or "Quellmir" for text from no file.
    // Throw Error on failure, "Not enough memory to ..." when memory runs out.
    void exportTo(const std::string& fileName, ExportFormat format, int scale) const;
    void print(QPrinter& printer) const;

    // The commands as their actions run them; each failure is reported here.
    void exportClick();
    void printClick();
    void reportingFailure(void (ArtCommands::*command)());
    QString title() const;
    ExportStyle style(int scale) const;

    TextView* m_view;
    QAction* m_export;
    QAction* m_print;
};

} // namespace quellmir
