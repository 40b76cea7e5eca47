// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/BenchView.h"

#include <QCoreApplication>

namespace quellmir::bench {

std::unique_ptr<TextView> makeScreenView(std::string text, int fontSize, int columns, int rows)
{
    auto view = std::make_unique<TextView>();
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->setFontSize(fontSize);
    view->setText(std::move(text));
    view->show();
    // Measured only after the font size is set, since the viewport's size is derived from it.
    const QSizeF cell = view->cellSize();
    const QSize area(static_cast<int>(cell.width()) * columns,
                     static_cast<int>(cell.height()) * rows);
    // The frame and the scroll bar take their share around the viewport.
    view->resize(area + view->size() - view->viewport()->size());
    QCoreApplication::processEvents();
    if (view->viewport()->size() != area)
        return nullptr;
    return view;
}

void scrollToEnd(TextView& view)
{
    view.setSelStart(view.text().size());
    view.setSelLength(0);
}

QImage screenImage(const TextView& view)
{
    // The pixels are uninitialised until paintInto fills them.
    return QImage(view.viewport()->size(), QImage::Format_RGB32);
}

void paintInto(TextView& view, QImage& image)
{
    view.viewport()->render(&image);
}

} // namespace quellmir::bench
