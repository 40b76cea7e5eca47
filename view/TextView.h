// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/AnsiText.h"
#include "text/Sauce.h"
#include "text/TextDocument.h"
#include "view/GlyphPainter.h"
#include "view/TextBuffer.h"
#include "view/WrapLayout.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;

namespace quellmir {

struct FileInformation;

// The read-only text view: a grid of cells, one per byte, each drawn as its DOS glyph. Block,
// shade and frame glyphs are drawn by the view itself so that neighbouring cells join without a
// gap; everything else comes from the bitmap console font or a fixed-pitch outline font
// (GlyphPainter). Only the visible lines are painted, so any
// size of text scrolls at the same speed.
class TextView : public QAbstractScrollArea, private TextDocument::Observer {
    Q_OBJECT

public:
    static constexpr int kDesignFontSize = 12;
    // MIME type of the raw bytes of a copied selection, beside the Unicode text: the selection in
    // the file's own encoding.
    static constexpr const char* kRawMimeType = "application/x-quellmir-cp437";

    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    // The text shown, and the view's own selection and scroll position over it. The view repaints
    // whenever the document changes.
    TextDocument& document() { return m_document; }
    const TextDocument& document() const { return m_document; }
    TextBuffer& buffer() { return m_buffer; }
    const TextBuffer& buffer() const { return m_buffer; }

    // View operations; the scrolling rules are the buffer's.
    const std::string& text() const { return m_document.text(); }
    Encoding encoding() const { return m_document.encoding(); }
    const WideChars& wide() const { return m_document.wide(); }
    std::size_t selStart() const { return m_buffer.selStart(); }
    std::size_t selLength() const { return m_buffer.selLength(); }
    void setSelStart(std::size_t offset);
    void setSelLength(std::size_t length);
    void selectAll();
    // The selection to the clipboard, or to the primary selection of X11 that a middle click
    // pastes.
    void copyToClipboard(QClipboard::Mode mode = QClipboard::Clipboard) const;
    // Carries out a find step made from the selection, scrolling by shown rows while wrapping.
    FindResult apply(const FindStep& step);

    // Replaces the text (unless unchanged) and repaints once; the text comes from no file.
    void setText(std::string text);
    // Loads a file, in the encoding its bytes show (the choice goes back to Automatic); on an
    // error the text stays as it was and the error propagates.
    void loadFromFile(const std::string& name);
    // Loads the file shown once more in the chosen encoding; the choice lasts until another file
    // is loaded. Errors propagate as for loadFromFile().
    void reloadAs(EncodingChoice choice);
    // Loads the file shown once more as it is now, in the encoding chosen; the view stays scrolled
    // where it was, as far as the new text reaches. Errors propagate as for loadFromFile().
    void reload();
    // Loads the file shown once more, drawn as ANSI art or not (see loadText()); the choice lasts
    // until another file is loaded, as the encoding's does. Errors propagate as for
    // loadFromFile().
    void reloadAsAnsi(AnsiChoice choice);
    // The document's origin (see TextDocument).
    const std::string& fileName() const { return m_document.fileName(); }
    EncodingChoice encodingChoice() const { return m_document.encodingChoice(); }
    std::uint64_t fileSize() const { return m_document.fileSize(); }
    const std::optional<SauceRecord>& sauce() const { return m_document.sauce(); }
    AnsiChoice ansiChoice() const { return m_document.ansiChoice(); }
    const std::optional<AnsiForm>& ansi() const { return m_document.ansi(); }
    const std::shared_ptr<const AnsiScreen>& cells() const { return m_document.screen(); }
    // What the "File Information" box shows of the file, and the box itself, modal; from the
    // context menu.
    FileInformation fileInformation() const;
    // The font the text is drawn in, for the user to read: the bitmap font and its file, or the
    // outline font.
    QString fontInUse() const;
    void showFileInformation();

    // Font size in points: 12 or 14 (cells 16 or 19 pixels high at 96 pixels per inch, for the
    // 8x16 VGA font).
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    // How the glyphs are drawn (the raster look and its dithered shades by default); the view's
    // context menu switches both.
    TextLook textLook() const { return m_glyphs.look(); }
    void setTextLook(TextLook look);
    Shades shades() const { return m_glyphs.shades(); }
    void setShades(Shades shades);
    GlyphPainter& glyphPainter() { return m_glyphs; }
    // The font and aspect the user chose, in the Font menu or the settings file; nothing leaves
    // them to the file's SAUCE record, and to the default VGA 8x16 font at square pixels. A
    // UserFile font is the file given, which the caller has read with RasterFonts::readFile().
    std::optional<RasterFont> chosenFont() const { return m_chosenFont; }
    const std::string& chosenFontFile() const { return m_chosenFontFile; }
    void setChosenFont(std::optional<RasterFont> font, const std::string& file = {});
    std::optional<Aspect> chosenAspect() const { return m_chosenAspect; }
    void setChosenAspect(std::optional<Aspect> aspect);
    // What the view draws with: the look, the shades, and the font and aspect in use.
    const GlyphStyle& glyphStyle() const { return m_glyphs.style(); }

    // Zoom in percent: the cell of the font size scaled to one of these, rounded to whole pixels,
    // so that the blocks, drawn to the cell, still join.
    static constexpr int kZoomLevels[] = {50,  67,  75,  80,  90,  100, 110,
                                          125, 150, 175, 200, 250, 300, 400};
    int zoom() const { return m_zoom; }
    // The level nearest to percent.
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    // Ctrl+plus (and Ctrl+=, plus without Shift), Ctrl+minus, Ctrl+0; the view's own, so that they
    // work while its window is active, and shown in its context menu.
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomReset = nullptr;

    // Cell size in device-independent pixels for the current font size and zoom.
    QSizeF cellSize() const;
    // The view's glyph painter, for painting its text elsewhere in the same look.
    const GlyphPainter& glyphPainter() const { return m_glyphs; }

    // Whether assistive technology hears a picture as one "Picture, N lines" (on by default) or
    // its characters one by one; the view's context menu switches it.
    bool readPictures() const { return m_readPictures; }
    void setReadPictures(bool on);

    // Wrapping long lines: prose wider than the view (or than kWrapColumns, whichever is wider)
    // shows in rows of that width; pictures, frames and columns keep their lines (WrapRule).
    // A view of the text only: offsets, copy, find and Select All work on the file's lines. Off
    // by default; Ctrl+R and the context menu switch it.
    static constexpr std::size_t kWrapColumns = 80;
    bool wrapLongLines() const { return m_wrap; }
    void setWrapLongLines(bool on);
    QAction* actWrap = nullptr;
    // The shown row at the top, and the rows as laid out now (at the width wrapping uses).
    WrapLayout::Row topRow() const { return {m_buffer.topLine(), m_wrap ? m_topRow : 0}; }
    const WrapLayout& wrapLayout() const { return m_layout; }
    // Whole rows the viewport shows.
    std::size_t visibleRows() const { return m_visibleRows; }
    // "Fit Window to Art" in the context menu (Ctrl+Shift+R): the window acts on it.
    QAction* actFitWindow = nullptr;
    // "Fit the Window When a File Opens", checkable, off by default: the window reads it.
    QAction* actFitOnOpen = nullptr;

    // The context menu's places for the sections the window adds to it, each a function that
    // adds its entries when the menu opens: Reading after Select All (how the file is read:
    // Encoding), Drawing after Zoom (how the text is drawn: Text Look), Output at the end, after
    // a separator (Export, Print). The sections of one place come in the order they were added.
    enum class MenuPlace { Reading, Drawing, Output };
    void addMenuSection(MenuPlace place, std::function<void(QMenu&)> section);

    // The character a key press types: Ctrl with a letter gives 1 to 26, ESC 27, any other key
    // the first character of its text; 0 for a key that types nothing (arrows, Shift, ...).
    static int typedCharacter(const QKeyEvent* event);

signals:
    // The left button was released inside the view, after the view finished the selection.
    void clicked();
    // A double-click selected the word under the pointer.
    void doubleClicked();
    // A character was typed while the view has the focus (Ctrl+A is 1, Ctrl+F is 6, ESC is 27).
    // Emitted before the view itself acts on the key.
    void characterTyped(int code);
    // reloadAs() loaded the text again in another encoding.
    void encodingChanged();
    // reloadAsAnsi() loaded the text again, drawn as ANSI art or not.
    void ansiChanged();
    void zoomChanged(int percent);
    // The text was replaced: set, loaded or loaded again.
    void textReplaced();
    // After the selection, the scroll position or the text changed; for assistive technology.
    void refreshed();
    void readPicturesChanged(bool on);
    void wrapChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The cell in device pixels at a device pixel ratio. Geometry is done in device pixels so that
    // cells start on whole pixels and pictures tile without seams at fractional ratios.
    QSize deviceCellSize(qreal ratio) const;
    // Tells the buffer how many whole lines and columns the viewport shows.
    void updateViewportSize();
    // Brings the scroll bars' ranges and values in line with the buffer.
    void syncScrollBar();
    // The farthest the view scrolls sideways: the widest line's end, or where the caret took it.
    std::size_t lastLeftColumn() const;
    // After the selection or the scroll position changed: scroll bar and one repaint.
    void refresh();
    // The text offset at a viewport position: the boundary nearest to it, or the start of the
    // character under it.
    std::size_t offsetAt(QPointF position, bool nearestBoundary) const;
    // Moves the caret to the pointer, keeping the anchor, and scrolls it into view; while the
    // pointer is beyond the viewport this repeats on a timer, so holding it there keeps scrolling.
    void extendSelectionTo(QPointF position);
    void paintCaret(QPainter& painter, QSize cell, int rows, int columns) const;
    // Enter opens the address at the caret as Ctrl+click does; false where there is none.
    bool openLinkAtCaret();
    // Moves the caret for a navigation key; false for any other key.
    bool moveForKey(const QKeyEvent* event);
    // Runs a change of the document; on an error the view repaints before it propagates.
    void changeDocument(const std::function<void()>& change);
    void textAboutToBeReplaced() override;
    void documentChanged(bool replaced) override;
    void createZoomActions();
    void addZoomMenu(QMenu& menu);
    // The chosen font and aspect, or the file's, into the painter; the cell follows.
    void applyGlyphStyle();
    // Turns wheel rotation into whole steps, keeping the rest (eighths of a degree) in remainder.
    static int wheelSteps(int delta, int& remainder, int unitsPerStep);
    // The address under a viewport position, as text offsets.
    std::optional<std::pair<std::size_t, std::size_t>> linkAtPosition(QPointF position) const;
    void setHoveredLink(std::optional<std::pair<std::size_t, std::size_t>> link);
    void paintLinkUnderline(QPainter& painter, QSize cell, int rows) const;
    void addMenuSections(QMenu& menu, MenuPlace place);

    // Wrapping. The buffer's top line is the top row's line, and m_topRow the row within it;
    // while wrapping, the buffer is told of a viewport one line high, so that it lets any line
    // be the top one and leaves the rows to the view.
    void createWrapActions();
    std::size_t wrapWidth() const;
    // Sets the top row, no further than the one that shows the last row at the bottom.
    void setTopRow(WrapLayout::Row row);
    // Scrolls the caret into view: the buffer's rule, or by shown rows while wrapping.
    void scrollCaretIntoView();
    // The shown rows from the top, at most count of them.
    std::vector<WrapLayout::Row> shownRows(std::size_t count) const;
    // Moves the caret by count shown rows (a page when page is set, the view with it).
    void moveRows(std::ptrdiff_t count, bool extend, bool page);
    void paintWrappedCaret(QPainter& painter, QSize cell, const std::vector<WrapLayout::Row>& rows,
                           int columns) const;
    void paintWrappedLinkUnderline(QPainter& painter, QSize cell,
                                   const std::vector<WrapLayout::Row>& rows) const;

    TextDocument m_document;
    TextBuffer m_buffer{m_document};
    GlyphPainter m_glyphs;
    std::optional<RasterFont> m_chosenFont;
    std::string m_chosenFontFile;
    std::optional<Aspect> m_chosenAspect;
    int m_fontSize = kDesignFontSize;
    QColor m_textColor{192, 192, 192};
    QColor m_backgroundColor{0, 0, 0};
    // A left-button press in the view started a selection that mouse moves extend; a
    // double-click ends it.
    bool m_selecting = false;
    QBasicTimer m_autoScroll;
    QPointF m_dragPosition;
    // Set while the view moves the scroll bar itself, so the scroll bar does not move it back.
    bool m_syncingScrollBar = false;
    // Wheel rotation not yet turned into whole lines, columns or zoom steps, in eighths of a
    // degree.
    int m_wheelRemainder = 0;
    int m_sidewaysWheelRemainder = 0;
    int m_zoomWheelRemainder = 0;
    int m_zoom = 100;
    // The widest line of a large text is measured after the first frame that shows it; until
    // then the horizontal scroll bar reaches no further than the view stands.
    bool m_widthPending = false;
    std::optional<std::pair<std::size_t, std::size_t>> m_hoveredLink;
    std::vector<std::pair<MenuPlace, std::function<void(QMenu&)>>> m_menuSections;
    bool m_readPictures = true;

    // Wrapping long lines (see setWrapLongLines()).
    bool m_wrap = false;
    WrapLayout m_layout{m_document};
    std::size_t m_topRow = 0;
    std::size_t m_visibleRows = 1;
    // The display column Up and Down aim at in a shown row, while the caret is at m_desiredAt.
    std::size_t m_desiredColumn = 0;
    std::size_t m_desiredAt = static_cast<std::size_t>(-1);
    // The widest shown row laid out since the text or the width changed, for the horizontal
    // scroll bar: wrapped rows are measured as they show, never the whole text.
    std::size_t m_widestRow = 0;
};

} // namespace quellmir
