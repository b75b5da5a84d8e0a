// The screen's scale factor and the geometry of a control template, scaled by it: the
// description gives positions and sizes at 96 pixels per inch.
#pragma once

#include "describe/gui_properties.h"

// The desktop's horizontal pixels per inch over 96; 1 without a desktop or its context.
float GetScreenDpiFactor();
// Pictures and sashes are scaled only by a factor outside 0.95 to 1.05.
inline bool IsOutsideDpiBand(float factor) {
  return factor <= 0.95f || factor >= 1.05f;
}
// The product in single precision, truncated toward zero.
inline int ScaleByFactor(int value, float factor) {
  return static_cast<int>(static_cast<float>(value) * factor);
}

struct ControlGeometry {
  // Stores both pairs, then scales each unless it is the toolkit's default (-1, -1).
  void SetScaled(GuiPoint position, GuiPoint size);

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
