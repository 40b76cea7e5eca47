#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>

#include "view/TextBuffer.h"

namespace quellmir {

// The read-only text view: a grid of cells, one per byte, each drawn as its DOS glyph. Block,
// shade and frame glyphs are drawn by the view itself so that neighbouring cells join without a
// gap; everything else comes from a fixed-pitch font. Only the visible lines are painted, so any
// size of text scrolls at the same speed.
class TextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kDesignFontSize = 12;
    static constexpr int kLargeFontSize = 14;
    // MIME type of the raw bytes of a copied selection, beside the Unicode text.
    static constexpr const char* kRawMimeType = "application/x-quellmir-cp437";

    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    TextBuffer& buffer() { return m_buffer; }
    const TextBuffer& buffer() const { return m_buffer; }

    // View operations; the scrolling rules are the buffer's.
    const std::string& text() const { return m_buffer.text(); }
    std::size_t selStart() const { return m_buffer.selStart(); }
    std::size_t selLength() const { return m_buffer.selLength(); }
    void setSelStart(std::size_t offset);
    void setSelLength(std::size_t length);
    void selectAll();
    std::string selText() const { return m_buffer.selectedText(); }
    void copyToClipboard() const;

    // Replaces the text (unless unchanged) and repaints once.
    void setText(std::string text);
    // Loads a file; on an error the text stays as it was and the error propagates.
    void loadFromFile(const std::string& name);

    // Font size in points: 12 or 14 (cells 16 or 19 pixels high at 96 pixels per inch).
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    // Cell size in device-independent pixels for the current font size.
    QSizeF cellSize() const;

signals:
    // The left button was released inside the view, after the view finished the selection.
    void clicked();
    // A double-click selected the word under the pointer.
    void doubleClicked();
    // A character was typed while the view has the focus (Ctrl+A is 1, Ctrl+F is 6, ESC is 27).
    // Emitted before the view itself acts on the key.
    void characterTyped(int code);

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

private:
    TextBuffer m_buffer;
    int m_fontSize = kDesignFontSize;
    QColor m_textColor{192, 192, 192};
    QColor m_backgroundColor{0, 0, 0};
};

} // namespace quellmir
