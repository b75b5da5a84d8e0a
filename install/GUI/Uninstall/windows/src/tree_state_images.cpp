#include "windows/tree_state_images.h"

#include <wx/bitmap.h>
#include <wx/image.h>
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

// Set pixel by pixel in memory: a point drawn through a device context costs as much as a
// line, and a tree makes its pictures as it is made.
void Pixel(wxImage& image, int x, int y, const wxColour& colour) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return;
  image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
}

// A 13 pixel box in the middle of the picture: a two-pixel sunken frame around the face.
wxBitmap DrawBox(int size, Look look) {
  wxImage picture(size, size, false);
  picture.SetRGB(wxRect(0, 0, size, size), kMask.Red(), kMask.Green(), kMask.Blue());
  const int box = 13;
  const int left = (size - box) / 2;
  const int top = (size - box) / 2;
  const int right = left + box - 1;
  const int bottom = top + box - 1;
  for (int i = 0; i < box; ++i) {
    Pixel(picture, left + i, top, kOuterShadow);
    Pixel(picture, left, top + i, kOuterShadow);
    Pixel(picture, left + i, bottom, kLight);
    Pixel(picture, right, top + i, kLight);
  }
  for (int i = 1; i < box - 1; ++i) {
    Pixel(picture, left + i, top + 1, kInnerShadow);
    Pixel(picture, left + 1, top + i, kInnerShadow);
    Pixel(picture, left + i, bottom - 1, kLight);
    Pixel(picture, right - 1, top + i, kLight);
  }
  const wxColour face = look == Look::kPartly ? kPartlyFace : *wxWHITE;
  for (int y = top + 2; y <= bottom - 2; ++y)
    for (int x = left + 2; x <= right - 2; ++x) {
      const bool dot = look == Look::kUnavailable && (x + y) % 2 == 0;
      Pixel(picture, x, y, dot ? kOuterShadow : face);
    }
  if (look == Look::kTicked || look == Look::kPartly)
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 7; ++column)
        if (kTick[row][column] == 'X') Pixel(picture, left + 3 + column, top + 3 + row, *wxBLACK);
  wxBitmap bitmap(picture, 24);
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
