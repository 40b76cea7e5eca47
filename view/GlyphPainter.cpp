#include "view/GlyphPainter.h"
