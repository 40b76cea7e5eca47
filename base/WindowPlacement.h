#pragma once

class QWidget;

namespace quellmir {

// Moves a window so that its frame is centred horizontally on its screen with its top a third of
// the way down, where the program's dialogs open. The explicit move also keeps QDialog from
// centring it over its parent when it is shown. The window should have its final size.
void placeThirdDown(QWidget* window);

} // namespace quellmir
