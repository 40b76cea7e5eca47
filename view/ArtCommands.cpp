#include "view/ArtCommands.h"

#include "base/Error.h"
#include "view/TextView.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace quellmir {

ArtCommands::ArtCommands(TextView* view)
    : QObject(view), m_view(view), m_export(new QAction(QStringLiteral("E&xport..."), view)),
      m_print(new QAction(QStringLiteral("&Print..."), view))
{
    m_export->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence::Save});
    m_print->setShortcut(QKeySequence::Print);
    for (QAction* action : {m_export, m_print}) {
        // This context only takes effect through a widget the action belongs to, hence the
        // addAction below; listing the action in a menu alone would not tie the keys to the view.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        view->addAction(action);
    }
    // Queued: the dialogs open, and errors are thrown, once the menu that chose the command has
    // closed.
    connect(m_export, &QAction::triggered, this, &ArtCommands::exportClick, Qt::QueuedConnection);
    connect(m_print, &QAction::triggered, this, &ArtCommands::printClick, Qt::QueuedConnection);
}

void ArtCommands::addTo(QMenu& menu) const
{
    menu.addAction(m_export);
    menu.addAction(m_print);
}

const QList<ArtCommands::Choice>& ArtCommands::choices()
{
    // exportClick finds the choice by its filter text and position, so the texts must stay
    // distinct, as the two PNG entries do. The first entry is also the preselected one and the
    // fallback.
    static const QList<Choice> list = {
        {QStringLiteral("PNG image (*.png)"), QStringLiteral("png"), ExportFormat::Png, 1},
        {QStringLiteral("PNG image, twice the size (*.png)"), QStringLiteral("png"),
         ExportFormat::Png, 2},
        {QStringLiteral("SVG picture (*.svg)"), QStringLiteral("svg"), ExportFormat::Svg, 1},
        {QStringLiteral("HTML page (*.html *.htm)"), QStringLiteral("html"), ExportFormat::Html, 1},
        {QStringLiteral("UTF-8 text (*.txt)"), QStringLiteral("txt"), ExportFormat::Text, 1},
    };
    return list;
}

QString ArtCommands::title() const
{
    const std::string& name = m_view->fileName();
    return name.empty() ? QStringLiteral("Quellmir")
                        : QFileInfo(QFile::decodeName(name.c_str())).fileName();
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

void ArtCommands::exportTo(const QString& fileName, ExportFormat format, int scale) const
{
    const ArtExport art(m_view->buffer(), m_view->glyphPainter(), style(scale));
    // Writes go to a temporary file that replaces the target only in commit, so if write throws,
    // an existing file keeps its contents.
    QSaveFile file(fileName);
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (!file.open(QIODevice::WriteOnly))
        throw Error("Unable to write to " + name);
    art.write(format, file, title());
    if (!file.commit())
        throw Error("Unable to write to " + name);
}

void ArtCommands::print(QPagedPaintDevice& device) const
{
    // Only the font size matters here, for the cells' proportions: the page layout ignores zoom
    // and fits the cell width to the paper.
    ArtExport(m_view->buffer(), m_view->glyphPainter(), style(1)).print(device, title());
}

void ArtCommands::exportClick()
{
    QStringList filters;
    for (const Choice& choice : choices())
        filters += choice.filter;
    // For /art/logo.nfo this gives /art/logo, to which .png is added.
    const QString shown = m_view->fileName().empty()
                              ? QStringLiteral("quellmir")
                              : QFileInfo(QFile::decodeName(m_view->fileName().c_str()))
                                    .absoluteDir()
                                    .filePath(QFileInfo(title()).completeBaseName());
    QString selected = filters.first();
    QString name = QFileDialog::getSaveFileName(m_view, QStringLiteral("Export"),
                                                shown + QStringLiteral(".png"),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (name.isEmpty())
        return;
    // indexOf gives -1 for a filter not in the list, which becomes entry 0.
    const Choice& choice = choices()[std::max<qsizetype>(0, filters.indexOf(selected))];
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + choice.suffix;
    // A name whose extension names another format is written in that one.
    const ExportFormat format = ArtExport::formatOfName(name).value_or(choice.format);
    // The scale belongs to the chosen format: with the double-size PNG chosen, a.png is written at
    // scale 2, but a.svg at 1.
    exportTo(name, format, format == choice.format ? choice.scale : 1);
}

void ArtCommands::printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    QPrintPreviewDialog preview(&printer, m_view);
    preview.setWindowTitle(QStringLiteral("Print"));
    // The preview may ask for the pages repeatedly, so each request lays them out anew for the
    // printer's current paper.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* device) { print(*device); });
    preview.exec();
}

} // namespace quellmir
