// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/OutlineFit.h"

#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>

namespace quellmir {

QFont OutlineFit::font()
{
    QFont font(QString::fromLatin1(kOutlineFontFamily));
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

OutlineFit fitOutlineFont(QSizeF cell, OutlineSizing sizing)
{
    // A power of two, so that the metrics divided by it are exact. Hinted at this size the
    // advance is a whole 154 pixels (0.6016 of the size against the design's 0.6021): enough to
    // make a cell 59 pixels wide take size 98 rather than 97.
    constexpr int kProbeSize = 256;
    QFont font = OutlineFit::font();
    if (sizing == OutlineSizing::Exact)
        font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kProbeSize);
    const QRawFont probe = QRawFont::fromFont(font);
    const quint32 m = probe.glyphIndexesForString(QStringLiteral("M")).value(0);
    OutlineFit fit;
    fit.advance = probe.advancesForGlyphIndexes({m}).value(0).x() / kProbeSize;
    fit.ascent = probe.ascent() / kProbeSize;
    fit.descent = probe.descent() / kProbeSize;
    const qreal height = fit.ascent + fit.descent;
    if (fit.advance > 0 && height > 0)
        fit.size = std::min(cell.width() / fit.advance, cell.height() / height);
    if (sizing == OutlineSizing::WholePixels)
        fit.size = std::max<qreal>(1, std::floor(fit.size));
    return fit;
}

} // namespace quellmir
