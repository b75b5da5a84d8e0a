#include "windows/tree_state_images.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

namespace {

const wxColour kMask(0xFF, 0x00, 0x00);
const wxColour kOuterShadow(0x80, 0x80, 0x80);
const wxColour kInnerShadow(0x40, 0x40, 0x40);
const wxColour kLight(0xD4, 0xD0, 0xC8);
const wxColour kPartlyFace(0xC0, 0xC0, 0xC0);

enum class Look { kEmpty, kTicked, kPartly, kUnavailable };

// The tick of a classic check box, seven pixels square, from the top row down.
const char* const kTick[] = {
    "......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X....",
};

void Pixel(wxDC& dc, int x, int y, const wxColour& colour) {
  dc.SetPen(wxPen(colour));
  dc.DrawPoint(x, y);
}

// A 13 pixel box in the middle of the picture: a two-pixel sunken frame around the face.
wxBitmap DrawBox(int size, Look look) {
  wxBitmap bitmap(size, size, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(kMask));
  dc.Clear();
  const int box = 13;
  const int left = (size - box) / 2;
  const int top = (size - box) / 2;
  const int right = left + box - 1;
  const int bottom = top + box - 1;
  for (int i = 0; i < box; ++i) {
    Pixel(dc, left + i, top, kOuterShadow);
    Pixel(dc, left, top + i, kOuterShadow);
    Pixel(dc, left + i, bottom, kLight);
    Pixel(dc, right, top + i, kLight);
  }
  for (int i = 1; i < box - 1; ++i) {
    Pixel(dc, left + i, top + 1, kInnerShadow);
    Pixel(dc, left + 1, top + i, kInnerShadow);
    Pixel(dc, left + i, bottom - 1, kLight);
    Pixel(dc, right - 1, top + i, kLight);
  }
  const wxColour face = look == Look::kPartly ? kPartlyFace : *wxWHITE;
  for (int y = top + 2; y <= bottom - 2; ++y)
    for (int x = left + 2; x <= right - 2; ++x) {
      const bool dot = look == Look::kUnavailable && (x + y) % 2 == 0;
      Pixel(dc, x, y, dot ? kOuterShadow : face);
    }
  if (look == Look::kTicked || look == Look::kPartly)
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 7; ++column)
        if (kTick[row][column] == 'X') Pixel(dc, left + 3 + column, top + 3 + row, *wxBLACK);
  dc.SelectObject(wxNullBitmap);
  bitmap.SetMask(new wxMask(bitmap, kMask));
  return bitmap;
}

}  // namespace

wxImageList* MakeTreeStateImages(int size) {
  auto* images = new wxImageList(size, size, true, 5);
  for (Look look : {Look::kEmpty, Look::kEmpty, Look::kTicked, Look::kPartly, Look::kUnavailable})
    images->Add(DrawBox(size, look));
  return images;
}
