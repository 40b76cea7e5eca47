#include "view/TextView.h"

#include <QPainter>

#include "view/TextLoader.h"

namespace quellmir {

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent) {}
TextView::~TextView() = default;

void TextView::setSelStart(std::size_t offset) { m_buffer.setSelStart(offset); viewport()->update(); }
void TextView::setSelLength(std::size_t length) { m_buffer.setSelLength(length); viewport()->update(); }
void TextView::selectAll() { m_buffer.selectAll(); viewport()->update(); }
void TextView::copyToClipboard() const {}
void TextView::setText(std::string text) { m_buffer.replaceText(std::move(text)); viewport()->update(); }
void TextView::loadFromFile(const std::string& name) { setText(loadTextFile(name)); }
void TextView::setFontSize(int size) { m_fontSize = size; viewport()->update(); }
void TextView::setTextColor(const QColor& color) { m_textColor = color; viewport()->update(); }
void TextView::setBackgroundColor(const QColor& color) { m_backgroundColor = color; viewport()->update(); }
QSizeF TextView::cellSize() const { return QSizeF(8, m_fontSize == kLargeFontSize ? 19 : 16); }
void TextView::paintEvent(QPaintEvent*) { QPainter p(viewport()); p.fillRect(viewport()->rect(), m_backgroundColor); }
void TextView::resizeEvent(QResizeEvent* e) { QAbstractScrollArea::resizeEvent(e); }
void TextView::keyPressEvent(QKeyEvent* e) { QAbstractScrollArea::keyPressEvent(e); }
void TextView::mousePressEvent(QMouseEvent* e) { QAbstractScrollArea::mousePressEvent(e); }
void TextView::mouseMoveEvent(QMouseEvent* e) { QAbstractScrollArea::mouseMoveEvent(e); }
void TextView::mouseReleaseEvent(QMouseEvent* e) { QAbstractScrollArea::mouseReleaseEvent(e); }
void TextView::mouseDoubleClickEvent(QMouseEvent* e) { QAbstractScrollArea::mouseDoubleClickEvent(e); }
void TextView::contextMenuEvent(QContextMenuEvent* e) { QAbstractScrollArea::contextMenuEvent(e); }
void TextView::scrollContentsBy(int dx, int dy) { QAbstractScrollArea::scrollContentsBy(dx, dy); }
void TextView::focusInEvent(QFocusEvent* e) { QAbstractScrollArea::focusInEvent(e); }
void TextView::focusOutEvent(QFocusEvent* e) { QAbstractScrollArea::focusOutEvent(e); }

} // namespace quellmir
