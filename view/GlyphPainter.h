#pragma once

namespace quellmir {

class GlyphPainter {};

} // namespace quellmir
