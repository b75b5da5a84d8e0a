#include "describe/control_geometry.h"

#include <windows.h>

float GetScreenDpiFactor() {
  int pixels = 96;
  if (HWND desktop = GetDesktopWindow()) {
    if (HDC dc = GetDC(desktop)) {
      pixels = GetDeviceCaps(dc, LOGPIXELSX);
      ReleaseDC(desktop, dc);
    }
  }
  return static_cast<float>(pixels) / 96.0f;
}

void ControlGeometry::SetScaled(GuiPoint position, GuiPoint size) {
  x = position.x;
  y = position.y;
  width = size.x;
  height = size.y;
  const float factor = GetScreenDpiFactor();
  if (!(x == kDefaultCoord && y == kDefaultCoord)) {
    x = ScaleByFactor(x, factor);
    y = ScaleByFactor(y, factor);
  }
  if (!(width == kDefaultCoord && height == kDefaultCoord)) {
    width = ScaleByFactor(width, factor);
    height = ScaleByFactor(height, factor);
  }
}
