// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/AccessibleText.h"

#include <QAccessibleWidget>
#include <QString>
#include <vector>

namespace quellmir {

class TextView;

// The text view as assistive technology sees it: a read-only, multi-line text named after the
// file shown ("File contents" for text from no file), whose characters, caret, selection and
// boundaries are those of AccessibleText, and whose pictures read as one line each while the
// view reads pictures as a whole.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextViewAccessible(TextView* view);
    ~TextViewAccessible() override;

    // Makes Qt ask this class for every TextView; once, before the first view is asked about.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TextView* view() const;
    // Offsets as Qt passes them: -1 is the end, -2 the caret.
    int resolved(int offset) const;
    QString rangeText(AccessibleText::Range range, int* startOffset, int* endOffset) const;
    // Sends the caret, the selection and the text when they changed since last told.
    void announce(bool textReplaced);

    AccessibleText m_text;
    std::vector<QMetaObject::Connection> m_connections;
    int m_announcedCaret = -1;
    AccessibleText::Range m_announcedSelection;
    // The start of the text last announced, which the next text replaces in the event: an event
    // carries at most this much of either text, so that a large file is never copied for it.
    QString m_announcedStart;
};

} // namespace quellmir
