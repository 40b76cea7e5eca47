// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ArtCommands.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileNames.h"
#include "shell/Application.h"
#include "view/SuggestedFolder.h"
#include "view/TextView.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

namespace quellmir {

ArtCommands::ArtCommands(TextView* view)
    : QObject(view), m_view(view), m_export(new QAction(tr("E&xport..."), view)),
      m_print(new QAction(tr("&Print..."), view))
{
    m_export->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence::Save});
    m_print->setShortcut(QKeySequence::Print);
    for (QAction* action : {m_export, m_print}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        view->addAction(action);
    }
    // Queued: the dialogs open, and errors are shown, once the menu that chose the command has
    // closed.
    connect(
        m_export, &QAction::triggered, this,
        [this] { reportingFailure(&ArtCommands::exportClick); }, Qt::QueuedConnection);
    connect(
        m_print, &QAction::triggered, this, [this] { reportingFailure(&ArtCommands::printClick); },
        Qt::QueuedConnection);
    view->addMenuSection(TextView::MenuPlace::Output, [this](QMenu& menu) { addTo(menu); });
}

void ArtCommands::reportingFailure(void (ArtCommands::*command)())
{
    try {
        (this->*command)();
    } catch (...) {
        Application::reportCurrentException();
    }
}

void ArtCommands::addTo(QMenu& menu) const
{
    menu.addAction(m_export);
    menu.addAction(m_print);
}

const QList<ArtCommands::Choice>& ArtCommands::choices()
{
    static const QList<Choice> list = {
        {tr("PNG image (*.png)"), QStringLiteral("png"), ExportFormat::Png, 1},
        {tr("PNG image, twice the size (*.png)"), QStringLiteral("png"), ExportFormat::Png, 2},
        {tr("SVG picture (*.svg)"), QStringLiteral("svg"), ExportFormat::Svg, 1},
        {tr("HTML page (*.html *.htm)"), QStringLiteral("html"), ExportFormat::Html, 1},
        {tr("UTF-8 text (*.txt)"), QStringLiteral("txt"), ExportFormat::Text, 1},
    };
    return list;
}

QString ArtCommands::title() const
{
    const std::string& name = m_view->fileName();
    return name.empty()
               ? QStringLiteral("Quellmir")
               : fileNames::displayed(fileNames::fromNative(name)).section(QLatin1Char('/'), -1);
}

ExportStyle ArtCommands::style(int scale) const
{
    ExportStyle style;
    style.fontSize = m_view->fontSize();
    style.zoom = m_view->zoom();
    style.text = m_view->textColor();
    style.background = m_view->backgroundColor();
    style.scale = scale;
    // What the view shows: wrapped as it wraps.
    if (m_view->wrapLongLines())
        style.wrap = m_view->wrapLayout().width();
    return style;
}

void ArtCommands::exportTo(const std::string& fileName, ExportFormat format, int scale) const
{
    try {
        ArtExport(m_view->buffer(), m_view->glyphPainter(), style(scale))
            .save(format, fileName, title());
    } catch (const std::bad_alloc&) {
        throw Error("Not enough memory to export " + title().toStdString());
    }
}

void ArtCommands::print(QPrinter& printer) const
{
    const ArtExport art(m_view->buffer(), m_view->glyphPainter(), style(1));
    // Printing to a PDF file (the print dialog's choice; the preview's pages are drawn on a
    // paint engine of its own): the pages are made in memory and the file written by the safe
    // writer that every export goes through, never opened by Qt over whatever has its name.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat &&
                        !printer.outputFileName().isEmpty() && printer.paintEngine() &&
                        printer.paintEngine()->type() == QPaintEngine::Pdf;
    try {
        if (!toFile) {
            art.print(printer, title());
            return;
        }
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(title());
            writer.setCreator(QStringLiteral("Quellmir"));
            writer.setResolution(printer.resolution());
            writer.setPageLayout(printer.pageLayout());
            art.print(writer, title());
        }
        AtomicFile::write(fileNames::toNative(printer.outputFileName()),
                          std::string_view(pdf.constData(), std::size_t(pdf.size())),
                          AtomicFile::Folders::MustExist);
    } catch (const std::bad_alloc&) {
        throw Error("Not enough memory to print " + title().toStdString());
    }
}

void ArtCommands::exportClick()
{
    QStringList filters;
    for (const Choice& choice : choices())
        filters += choice.filter;
    const SuggestedFolder folder(m_view->fileName());
    const QString shown = m_view->fileName().empty() ? QStringLiteral("quellmir")
                                                     : folder.shown() + QLatin1Char('/') +
                                                           QFileInfo(title()).completeBaseName();
    QString selected = filters.first();
    QString name =
        QFileDialog::getSaveFileName(m_view, tr("Export"), shown + QStringLiteral(".png"),
                                     filters.join(QStringLiteral(";;")), &selected);
    if (name.isEmpty())
        return;
    const Choice& choice = choices()[std::max<qsizetype>(0, filters.indexOf(selected))];
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + choice.suffix;
    // A name whose extension names another format is written in that one.
    const ExportFormat format = ArtExport::formatOfName(name).value_or(choice.format);
    exportTo(folder.native(name), format, format == choice.format ? choice.scale : 1);
}

void ArtCommands::printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    QPrintPreviewDialog preview(&printer, m_view);
    preview.setWindowTitle(tr("Print"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* device) {
        try {
            print(*device);
        } catch (...) {
            // Reported once the preview has been drawn, not from inside its drawing.
            QMetaObject::invokeMethod(
                this, [error = std::current_exception()] { Application::report(error); },
                Qt::QueuedConnection);
        }
    });
    preview.exec();
}

} // namespace quellmir
