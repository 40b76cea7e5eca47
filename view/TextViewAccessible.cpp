// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/TextViewAccessible.h"

#include "base/FileNames.h"
#include "view/TextView.h"

#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace quellmir {

namespace {

// How much of a text the event that replaces it carries, in UTF-16 units.
constexpr std::size_t kAnnouncedLength = 4096;

QAccessibleInterface* createFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView*>(object));
    return nullptr;
}

AccessibleText::Boundary boundaryOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return AccessibleText::Boundary::Character;
    case QAccessible::WordBoundary:
        return AccessibleText::Boundary::Word;
    case QAccessible::SentenceBoundary:
        return AccessibleText::Boundary::Sentence;
    case QAccessible::NoBoundary:
        return AccessibleText::Boundary::Whole;
    default:
        // Lines and paragraphs alike: a paragraph of a release note is a line of it.
        return AccessibleText::Boundary::Line;
    }
}

QString toQString(const std::u16string& text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// A picture's words in the language chosen, with the plural its count takes there. English has no
// translation file, and the source text cannot say "1 line": with none, the core's words stand.
std::u16string translatedPictureLabel(std::size_t lines)
{
    const char* source = QT_TRANSLATE_N_NOOP("quellmir::TextViewAccessible", "Picture, %n lines");
    const int count = static_cast<int>(std::min<std::size_t>(lines, INT_MAX));
    const QString translated =
        QCoreApplication::translate("quellmir::TextViewAccessible", source, nullptr, count);
    if (translated ==
        QString::fromLatin1(source).replace(QLatin1String("%n"), QString::number(count)))
        return AccessibleText::pictureLabel(lines);
    return translated.toStdU16String();
}

} // namespace

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText), m_text(view->document())
{
    m_text.setPictureLabel(translatedPictureLabel);
    m_text.setReadPictures(view->readPictures());
    m_connections = {
        QObject::connect(view, &TextView::textReplaced, view, [this] { announce(true); }),
        QObject::connect(view, &TextView::refreshed, view, [this] { announce(false); }),
        QObject::connect(view, &TextView::readPicturesChanged, view,
                         [this](bool on) {
                             m_text.setReadPictures(on);
                             announce(true);
                         }),
    };
    // Nothing is asked of the text here: Qt makes this interface when the view is first shown,
    // whether or not assistive technology listens, and the first question reads the whole text.
}

TextViewAccessible::~TextViewAccessible()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

void TextViewAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    (void)installed;
}

TextView* TextViewAccessible::view() const
{
    return static_cast<TextView*>(object());
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextViewAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const std::string& name = view()->fileName();
        if (name.empty())
            return QCoreApplication::translate("quellmir::TextViewAccessible", "File contents");
        return QFileInfo(fileNames::fromNative(name)).fileName();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

void TextViewAccessible::announce(bool textReplaced)
{
    if (textReplaced)
        m_text.invalidate();
    // Nobody listens without assistive technology, and what the events tell would cost a pass
    // over the whole text.
    if (!QAccessible::isActive())
        return;
    if (textReplaced) {
        const QString start =
            text(0, static_cast<int>(std::min(m_text.length(), kAnnouncedLength)));
        QAccessibleTextUpdateEvent update(view(), 0, m_announcedStart, start);
        QAccessible::updateAccessibility(&update);
        m_announcedStart = start;
        // Another file: its name, and the view as if focused anew, so that a screen reader
        // starts reading it.
        QAccessibleEvent named(view(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        if (view()->hasFocus()) {
            QAccessibleEvent focused(view(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
    const int caret = cursorPosition();
    AccessibleText::Range selected;
    if (selectionCount() != 0) {
        int begin = 0;
        int end = 0;
        selection(0, &begin, &end);
        selected = {static_cast<std::size_t>(begin), static_cast<std::size_t>(end)};
    }
    if (textReplaced || caret != m_announcedCaret) {
        QAccessibleTextCursorEvent moved(view(), caret);
        QAccessible::updateAccessibility(&moved);
    }
    if (selected != m_announcedSelection) {
        QAccessibleTextSelectionEvent changed(view(), static_cast<int>(selected.begin),
                                              static_cast<int>(selected.end));
        QAccessible::updateAccessibility(&changed);
    }
    m_announcedCaret = caret;
    m_announcedSelection = selected;
}

int TextViewAccessible::resolved(int offset) const
{
    if (offset == -2)
        return cursorPosition();
    if (offset < 0)
        return characterCount();
    return std::min(offset, characterCount());
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    const TextBuffer& buffer = view()->buffer();
    *startOffset = static_cast<int>(m_text.indexOf(buffer.selStart()));
    *endOffset = static_cast<int>(m_text.indexOf(buffer.selStart() + buffer.selLength()));
}

int TextViewAccessible::selectionCount() const
{
    return view()->selLength() != 0 ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->setSelStart(view()->buffer().caret());
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const auto begin = static_cast<std::size_t>(resolved(startOffset));
    const auto end = static_cast<std::size_t>(resolved(endOffset));
    const std::size_t from = m_text.offsetOf(std::min(begin, end));
    std::size_t to = m_text.offsetOf(std::max(begin, end));
    // Selecting to the end of a picture's label selects all of its lines.
    if (end != begin) {
        const AccessibleText::Row row = m_text.rowAt(std::max(begin, end) - 1);
        if (row.picture && std::max(begin, end) >= row.end)
            to = m_text.offsetOf(row.end + 1);
    }
    view()->setSelStart(from);
    view()->setSelLength(to - from);
}

int TextViewAccessible::cursorPosition() const
{
    return static_cast<int>(m_text.indexOf(view()->buffer().caret()));
}

void TextViewAccessible::setCursorPosition(int position)
{
    view()->setSelStart(m_text.offsetOf(static_cast<std::size_t>(resolved(position))));
    // A caret set from outside is scrolled into view as one set by the keyboard.
    view()->setSelLength(0);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    const int from = resolved(startOffset);
    const int to = resolved(endOffset);
    if (to <= from)
        return {};
    return toQString(m_text.text(static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
}

QString TextViewAccessible::rangeText(AccessibleText::Range range, int* startOffset,
                                      int* endOffset) const
{
    *startOffset = static_cast<int>(range.begin);
    *endOffset = static_cast<int>(range.end);
    return toQString(m_text.text(range.begin, range.end));
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    const auto index = static_cast<std::size_t>(resolved(offset));
    return rangeText(m_text.rangeAt(index, boundaryOf(boundaryType)), startOffset, endOffset);
}

QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    const auto index = static_cast<std::size_t>(resolved(offset));
    const AccessibleText::Boundary boundary = boundaryOf(boundaryType);
    const AccessibleText::Range at = m_text.rangeAt(index, boundary);
    if (at.begin == 0 || boundary == AccessibleText::Boundary::Whole) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return rangeText(m_text.rangeAt(at.begin - 1, boundary), startOffset, endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    const auto index = static_cast<std::size_t>(resolved(offset));
    const AccessibleText::Boundary boundary = boundaryOf(boundaryType);
    const AccessibleText::Range at = m_text.rangeAt(index, boundary);
    if (at.end >= m_text.length() || boundary == AccessibleText::Boundary::Whole) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return rangeText(m_text.rangeAt(at.end, boundary), startOffset, endOffset);
}

int TextViewAccessible::characterCount() const
{
    return static_cast<int>(m_text.length());
}

QRect TextViewAccessible::characterRect(int offset) const
{
    const TextBuffer& buffer = view()->buffer();
    const QSizeF cell = view()->cellSize();
    const auto index = static_cast<std::size_t>(resolved(offset));
    const AccessibleText::Row row = m_text.rowAt(index);
    const auto top = static_cast<double>(buffer.topLine());
    const auto left = static_cast<double>(buffer.leftColumn());
    QRectF local;
    if (row.picture) {
        // A picture's every character stands for all of its lines.
        local =
            QRectF(0, (static_cast<double>(row.firstLine) - top) * cell.height(),
                   view()->viewport()->width(), static_cast<double>(row.lineCount) * cell.height());
    } else {
        const TextDocument::Position at = buffer.document().position(m_text.offsetOf(index));
        const std::size_t display = buffer.document().displayColumn(at.line, at.column);
        const std::size_t next = at.column < buffer.document().lineLength(at.line)
                                     ? buffer.document().displayColumn(at.line, at.column + 1)
                                     : display + 1;
        local = QRectF((static_cast<double>(display) - left) * cell.width(),
                       (static_cast<double>(at.line) - top) * cell.height(),
                       static_cast<double>(next - display) * cell.width(), cell.height());
    }
    const QRect rect = local.toAlignedRect();
    return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local))
        return -1;
    const TextBuffer& buffer = view()->buffer();
    const QSizeF cell = view()->cellSize();
    const std::size_t line =
        buffer.topLine() + static_cast<std::size_t>(std::floor(local.y() / cell.height()));
    if (line >= buffer.document().lineCount())
        return -1;
    const std::size_t display =
        buffer.leftColumn() + static_cast<std::size_t>(std::floor(local.x() / cell.width()));
    const std::size_t column = buffer.document().columnAtDisplay(line, display);
    if (column >= buffer.document().lineLength(line))
        return -1;
    return static_cast<int>(m_text.indexOf(buffer.document().offsetOf(line, column)));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int)
{
    const TextBuffer& buffer = view()->buffer();
    const std::size_t line =
        buffer.document().lineOf(m_text.offsetOf(static_cast<std::size_t>(resolved(startIndex))));
    if (line < buffer.topLine() || line >= buffer.topLine() + buffer.visibleLines())
        view()->verticalScrollBar()->setValue(static_cast<int>(line));
}

QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One look for the whole text: no attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

} // namespace quellmir
