// qvxpictures: writes the pictures of the stand-in resource modules as 8-bit BMP files into
// the folder it is given, where the resource compiler finds them, and the setup back-end's
// working clip as an uncompressed AVI file. Each picture is a shape on pure green (0x00FF00,
// the transparent key of the controls), marked with its resource id in small digits where it is
// large enough to carry them.
//
//   qvxpictures <folder>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "picture_writer.h"

using pictures::Colour;
using pictures::Picture;

namespace {

constexpr Colour kKey{0, 255, 0};
constexpr Colour kBlack{0, 0, 0};

// Digits three pixels wide and five high, one row per entry, bit 2 the left pixel.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Writes `id` in table colour `index` with its top-left corner at (x, y).
void Mark(Picture& p, int id, int x, int y, uint8_t index) {
  const std::string text = std::to_string(id);
  for (char c : text) {
    const auto& rows = kDigits[size_t(c - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (rows[size_t(row)] & (4 >> col)) p.Set(x + col, y + row, index);
    x += 4;
  }
}

// A button face: a rectangle with its corners cut off, so that the corners are transparent.
Picture ButtonFace(int id, Colour face) {
  Picture p(60, 24, {kKey, face, kBlack});
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int dx = std::min(x, p.width - 1 - x), dy = std::min(y, p.height - 1 - y);
      if (dx + dy >= 3) p.Set(x, y, 1);
    }
  Mark(p, id, 4, 3, 2);
  return p;
}

// A link's bullet: a disc of diameter 12.
Picture Bullet(int id, Colour face) {
  Picture p(12, 12, {kKey, face, kBlack});
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const double cx = x + 0.5 - 6, cy = y + 0.5 - 6;
      if (cx * cx + cy * cy <= 36) p.Set(x, y, 1);
    }
  return p;
}

// A percentage picture: a block of its own colour; the percent sign (300) is wider than the
// digits (301 to 309 for 1 to 9, 310 for 0) and the blank (311).
Picture Digit(int id) {
  return Picture(id == 300 ? 10 : 8, 12, {kKey, {uint8_t((id - 300) * 20), 40, 160}}, 1);
}

// An ink tank: an outlined container on the key, filled from the bottom to `level` of
// `levels` (none for an unknown level, which shows a cross instead), marked with its id.
Picture Tank(int id, int level, int levels, Colour ink) {
  Picture p(20, 48, {kKey, kBlack, ink, {255, 255, 255}});
  const int inside = p.height - 4;
  const int filled = levels > 0 ? inside * level / levels : 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool edge = x == 0 || x == p.width - 1 || y == 0 || y == p.height - 1;
      if (edge)
        p.Set(x, y, 1);
      else if (x >= 2 && x < p.width - 2 && y >= 2 && y < p.height - 2)
        p.Set(x, y, p.height - 2 - y <= filled ? 2 : 3);
    }
  if (levels == 0)
    for (int i = 2; i < p.width - 2; ++i) p.Set(i, 10 + i, 1), p.Set(p.width - 1 - i, 10 + i, 1);
  Mark(p, id, 2, 3, 1);
  return p;
}

// A bubble of bubble help: a rounded pale-yellow body with a black rim and a tail at its
// top-left corner, on the key.
Picture Bubble(int id, int width, int height) {
  Picture p(width, height, {kKey, {255, 255, 225}, kBlack});
  const int r = 8, top = 6;
  auto inside = [&](int x, int y, int inset) {
    if (y < top + inset || y >= height - inset || x < inset || x >= width - inset) return false;
    const int cx = std::clamp(x, r, width - 1 - r), cy = std::clamp(y, top + r, height - 1 - r);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= (r - inset) * (r - inset);
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (inside(x, y, 1))
        p.Set(x, y, 1);
      else if (inside(x, y, 0))
        p.Set(x, y, 2);
    }
  // The tail points up and left, to the control.
  for (int y = 0; y < top + 2; ++y)
    for (int x = 4 + y / 2; x < 10; ++x) p.Set(x, y, x == 4 + y / 2 || x == 9 ? 2 : 1);
  Mark(p, id, width - 24, height - 9, 2);
  return p;
}

struct Entry {
  std::string file;
  std::function<Picture()> make;
};

// What adds the pictures of one family to `entries`: the picture `id` as "<prefix><id>.bmp".
auto Adder(std::vector<Entry>& entries, std::string prefix) {
  return [&entries, prefix = std::move(prefix)](int id, std::function<Picture()> make) {
    entries.push_back({prefix + std::to_string(id) + ".bmp", std::move(make)});
  };
}

// The ink tank series: each picture shows its level within its series.
void AddTankSeries(std::vector<Entry>& entries) {
  struct Series {
    int first, last;
    Colour ink;
  };
  const Series series[] = {
      {134, 142, {0, 200, 230}}, {151, 159, {230, 0, 160}},  {166, 174, {240, 220, 0}},
      {191, 203, {30, 30, 30}},  {221, 233, {120, 80, 200}}, {271, 283, {90, 40, 120}},
      {334, 342, {0, 200, 230}}, {351, 359, {230, 0, 160}},  {366, 374, {240, 220, 0}},
      {381, 389, {30, 30, 30}},
  };
  const auto add = Adder(entries, "tank_");
  for (const Series& s : series)
    for (int id = s.first; id <= s.last; ++id)
      add(id, [s, id] { return Tank(id, id - s.first, s.last - s.first, s.ink); });
  add(190, [] { return Tank(190, 0, 0, kBlack); });
}

// The older ink display's own pictures: the unknown levels of its colour, photo and empty-slot
// series (220, 270, 250) and the empty-slot series itself (251 to 263).
void AddOlderTankPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "tank_");
  for (int id : {220, 250, 270}) add(id, [id] { return Tank(id, 0, 0, kBlack); });
  for (int id = 251; id <= 263; ++id)
    add(id, [id] { return Tank(id, id - 251, 12, {160, 160, 160}); });
}

// A banner across the top of an alert dialog: bands of blue that fade towards white, its id
// in its corner. Its table is the dialog's 256-colour palette.
Picture Banner(int id, int width, int height, Colour base) {
  std::vector<Colour> table;
  for (int i = 0; i < 32; ++i)
    table.push_back({uint8_t(base.red + (255 - base.red) * i / 32),
                     uint8_t(base.green + (255 - base.green) * i / 32),
                     uint8_t(base.blue + (255 - base.blue) * i / 32)});
  table.push_back(kBlack);
  Picture p(width, height, table);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.Set(x, y, uint8_t(x * 32 / width));
  Mark(p, id, 3, 3, 32);
  return p;
}

// A picture of a printer condition: a printer outline in its own colour, with a mark of the
// condition (a sheet, a cross or a drop) on the key.
Picture Condition(int id, Colour mark) {
  Picture p(72, 56, {kKey, {230, 230, 235}, kBlack, mark});
  for (int y = 14; y < 46; ++y)
    for (int x = 4; x < 68; ++x) {
      const bool edge = x == 4 || x == 67 || y == 14 || y == 45;
      p.Set(x, y, edge ? 2 : 1);
    }
  for (int y = 2; y < 24; ++y)
    for (int x = 20; x < 52; ++x) p.Set(x, y, (x == 20 || x == 51 || y == 2) ? 2 : 3);
  Mark(p, id, 8, 38, 2);
  return p;
}

// The status window's pictures: the frame's in its resource DLL, the conditions' in its bitmap
// DLL ("psw_<id>.bmp").
void AddStatusPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "psw_");
  add(5001, [] { return Banner(5001, 480, 34, {20, 60, 150}); });
  add(5002, [] { return Banner(5002, 48, 34, {150, 40, 40}); });
  add(5009, [] { return Banner(5009, 40, 34, {240, 170, 0}); });
  add(5010, [] { return Banner(5010, 40, 34, {0, 150, 200}); });
  add(5011, [] { return Banner(5011, 40, 34, {200, 0, 120}); });
  // The buttons' pairs: normal and pressed faces.
  const struct {
    int id;
    Colour face;
  } faces[] = {
      {5013, {40, 80, 200}}, {5000, {20, 30, 110}}, {5015, {30, 140, 60}},  {5014, {15, 80, 30}},
      {5004, {230, 150, 0}}, {5003, {150, 90, 0}},  {5017, {120, 60, 170}}, {5018, {70, 30, 110}},
      {5019, {0, 140, 150}}, {5016, {0, 80, 90}},
  };
  // 5013 is also the palette picture of the paper-out and exit-tray dialogs.
  for (const auto& face : faces) add(face.id, [face] { return ButtonFace(face.id, face.face); });
  // The country link's picture: the key alone. The link starts its text at its own left edge
  // when its picture begins in the first column, so a visible bullet would lie under the
  // country's first letters.
  add(1000, [] { return Picture(12, 12, {kKey}); });
  for (int id : {5005, 5007, 5008, 5054, 5055, 5064, 5091, 5092, 5093, 5094, 5095, 5097, 5098, 5099,
                 5100, 5101, 5103, 5147})
    add(id, [id] { return Condition(id, {uint8_t(id * 37 % 200), uint8_t(id * 11 % 120), 200}); });
}

// The assistant's pictures in its bitmap DLL ("qwa_<id>.bmp"): the palette picture, whose 256
// colours are every window's palette, and the button faces.
void AddAssistantPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  add(6025, [] {
    std::vector<Colour> table;
    for (int i = 0; i < 256; ++i)
      table.push_back({uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 0xFF)});
    Picture p(16, 16, table);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) p.Set(x, y, uint8_t(y * 16 + x));
    return p;
  });
  const struct {
    int id;
    Colour face;
  } faces[] = {
      {6067, {0, 110, 190}}, {6068, {0, 60, 120}}, {6159, {90, 150, 60}},   {6160, {50, 90, 30}},
      {6030, {230, 140, 0}}, {6029, {150, 90, 0}}, {8148, {150, 150, 150}},
  };
  for (const auto& face : faces) add(face.id, [face] { return ButtonFace(face.id, face.face); });
  // The printer-state dialog's picture: a printer on the key.
  add(6411, [] {
    Picture p(40, 40, {kKey, {90, 90, 110}, {255, 255, 255}, kBlack});
    for (int y = 12; y < 32; ++y)
      for (int x = 2; x < 38; ++x) p.Set(x, y, 1);
    for (int y = 4; y < 12; ++y)
      for (int x = 10; x < 30; ++x) p.Set(x, y, 2);
    for (int y = 32; y < 38; ++y)
      for (int x = 8; x < 32; ++x) p.Set(x, y, 2);
    Mark(p, 6411, 12, 20, 3);
    return p;
  });
  // The printer choice's banner and its picture.
  add(6345, [] { return Banner(6345, 120, 30, {0, 110, 190}); });
  add(6155, [] { return Banner(6155, 36, 36, {120, 60, 170}); });
}

// A cartridge: a box of its ink's colour with a label strip, on the key.
Picture Cartridge(int id, Colour ink) {
  Picture p(48, 56, {kKey, ink, {245, 245, 245}, kBlack});
  for (int y = 2; y < 54; ++y)
    for (int x = 4; x < 44; ++x) {
      const bool edge = x == 4 || x == 43 || y == 2 || y == 53;
      p.Set(x, y, edge ? 3 : (y >= 30 && y < 42 ? 2 : 1));
    }
  Mark(p, id, 8, 34, 3);
  return p;
}

// The assistant window's pictures: its skin strip, the tab buttons' triples, the cartridges,
// the links' bullets, the page buttons and the pages' decorations.
void AddAssistantWindowPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  // The skin: a strip along the top of the window's client area; the key below it is where the
  // tab sheet shows through.
  add(6014, [] {
    std::vector<Colour> table{kKey, kBlack};
    for (int i = 0; i < 32; ++i)
      table.push_back({uint8_t(20 + 7 * i), uint8_t(50 + 6 * i), uint8_t(120 + 4 * i)});
    Picture p(700, 490, table);
    for (int y = 0; y < 62; ++y)
      for (int x = 0; x < p.width; ++x) p.Set(x, y, uint8_t(2 + x * 32 / p.width));
    Mark(p, 6014, 4, 55, 1);
    return p;
  });
  for (int id : {6006, 6007, 6008, 6009, 6010, 6011, 6012, 6013, 6016, 6017, 6018, 6019, 6020, 6021,
                 6022, 6023, 6024})
    add(id, [id] {
      return ButtonFace(id, {uint8_t(30 + id % 3 * 60), uint8_t(90 + id % 7 * 20), 200});
    });
  const struct {
    int id;
    Colour ink;
  } carts[] = {
      {6377, {160, 160, 160}}, {6276, {30, 30, 30}},    {8028, {50, 50, 50}},
      {6407, {70, 70, 70}},    {8049, {20, 20, 60}},    {6374, {0, 160, 200}},
      {8029, {0, 140, 180}},   {6409, {0, 120, 160}},   {8050, {0, 100, 140}},
      {6408, {180, 60, 160}},  {6412, {160, 40, 140}},  {6413, {140, 30, 120}},
      {300, {220, 120, 0}},    {8052, {200, 100, 0}},   {6375, {235, 235, 235}},
      {6376, {200, 40, 40}},   {6378, {235, 235, 235}}, {6372, {40, 160, 40}},
  };
  for (const auto& cart : carts) add(cart.id, [cart] { return Cartridge(cart.id, cart.ink); });
  for (int id : {6064, 6050, 8043, 8044, 6069})
    add(id, [id] { return Bullet(id, {uint8_t(id * 13 % 200), 60, uint8_t(id * 7 % 255)}); });
  add(6331, [] { return ButtonFace(6331, {0, 110, 190}); });
  add(6332, [] { return ButtonFace(6332, {60, 160, 240}); });
  add(6031, [] { return Banner(6031, 280, 120, {230, 200, 120}); });
  add(6338, [] { return Banner(6338, 130, 44, {120, 20, 20}); });
  add(8042, [] { return Banner(8042, 130, 60, {20, 120, 60}); });
}

// The printer features page's pictures ("qwa_<id>.bmp"): the Go buttons' faces and the
// pictures beside its three lists.
void AddFeaturesPagePictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  add(6190, [] { return ButtonFace(6190, {0, 140, 90}); });
  add(6191, [] { return ButtonFace(6191, {40, 190, 130}); });
  add(8039, [] { return Banner(8039, 60, 36, {200, 120, 20}); });
  add(8040, [] { return Banner(8040, 60, 36, {20, 120, 200}); });
  add(8041, [] { return Banner(8041, 60, 36, {160, 40, 160}); });
}

// The pictures of the assistant's own dialogs: the network link's bullet, the print option
// flags' buttons and banner, the print properties' drawn help, and the test page: 1000 x 1000
// pixels of coloured squares in a black frame, so that its scaling and place show on a page.
void AddAssistantDialogPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  add(6069, [] { return Bullet(6069, {0, 110, 190}); });
  add(6119, [] { return ButtonFace(6119, {0, 130, 160}); });
  add(6118, [] { return ButtonFace(6118, {0, 80, 100}); });
  add(8145, [] { return ButtonFace(8145, {230, 140, 0}); });
  add(8146, [] { return ButtonFace(8146, {150, 90, 0}); });
  add(6345, [] { return Banner(6345, 90, 60, {0, 110, 190}); });
  add(6162, [] {
    Picture p(1000, 1000, {{255, 255, 255}, kBlack, {0, 170, 220}, {220, 0, 140}, {250, 210, 0}});
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const bool frame = x < 20 || y < 20 || x >= 980 || y >= 980;
        p.Set(x, y, uint8_t(frame ? 1 : 2 + (x / 320 + y / 320) % 3));
      }
    Mark(p, 6162, 40, 40, 1);
    return p;
  });
}

// The pictures of the cleaning, calibration, roller and supplies windows ("qwa_<id>.bmp"):
// banners in one colour each, marked with their ids, and the links' bullets.
void AddMaintenanceWindowPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  const struct {
    int id;
    int width;
    int height;
    Colour base;
  } banners[] = {
      {6075, 80, 60, {0, 120, 200}}, {6344, 40, 120, {120, 40, 160}}, {6345, 120, 24, {0, 90, 60}},
      {6155, 60, 60, {200, 100, 0}}, {6157, 80, 60, {160, 0, 80}},    {8045, 80, 60, {0, 0, 160}},
      {6356, 80, 60, {20, 20, 20}},  {6357, 80, 60, {60, 60, 60}},    {6358, 80, 60, {0, 150, 150}},
      {6359, 80, 60, {150, 0, 150}}, {6360, 80, 60, {150, 150, 0}},   {6415, 80, 60, {200, 0, 0}},
  };
  for (const auto& b : banners) add(b.id, [b] { return Banner(b.id, b.width, b.height, b.base); });
  add(6188, [] { return Banner(6188, 160, 30, {0, 100, 170}); });
  add(8055, [] { return Banner(8055, 160, 24, {120, 0, 120}); });
  add(8056, [] { return Banner(8056, 40, 100, {0, 120, 120}); });
  add(6103, [] { return Banner(6103, 160, 24, {0, 80, 160}); });
  add(6116, [] { return ButtonFace(6116, {0, 120, 60}); });
  add(6115, [] { return ButtonFace(6115, {0, 70, 30}); });
  add(6119, [] { return ButtonFace(6119, {170, 40, 40}); });
  add(6118, [] { return ButtonFace(6118, {100, 20, 20}); });
  add(6069, [] { return Bullet(6069, {0, 130, 60}); });
  add(6026, [] { return Bullet(6026, {40, 40, 200}); });
  add(6027, [] { return Bullet(6027, {200, 60, 30}); });
}

// The web update's pictures in its bitmap DLL ("wupd_<id>.bmp"): the background band, whose
// table is every window's palette, the button faces, the pictures of the dialogs.
void AddWebUpdatePictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "wupd_");
  add(7000, [] {
    std::vector<Colour> table = {kKey, kBlack};
    for (int i = 2; i < 256; ++i)
      table.push_back(
          {uint8_t(20 + i * 3 / 4), uint8_t(60 + i * 3 / 4), uint8_t(160 + i * 95 / 255)});
    Picture p(360, 30, table);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) p.Set(x, y, uint8_t(2 + x * 253 / p.width));
    Mark(p, 7000, 3, 22, 1);
    return p;
  });
  const struct {
    int id;
    Colour face;
  } faces[] = {
      {7001, {0, 110, 190}}, {7002, {0, 60, 120}},  {7007, {230, 140, 0}},
      {7009, {150, 90, 0}},  {7008, {90, 150, 60}}, {7010, {50, 90, 30}},
  };
  for (const auto& face : faces) add(face.id, [face] { return ButtonFace(face.id, face.face); });
  add(7003, [] { return Banner(7003, 44, 30, {200, 0, 120}); });
  add(7013, [] { return Banner(7013, 44, 30, {240, 170, 0}); });
  for (int id : {7011, 7012, 7014})
    add(id, [id] { return Condition(id, {uint8_t(id * 37 % 200), uint8_t(id * 11 % 120), 200}); });
}

// A picture of the alignment wizard: a printed sheet on the key, with rows of short lines in
// the picture's colour, its id in the corner.
Picture AlignmentSheet(int id, int width, int height, Colour ink) {
  Picture p(width, height, {kKey, {255, 255, 255}, kBlack, ink});
  for (int y = 2; y < height - 2; ++y)
    for (int x = 4; x < width - 4; ++x) {
      const bool edge = x == 4 || x == width - 5 || y == 2 || y == height - 3;
      p.Set(x, y, edge ? 2 : 1);
    }
  for (int row = 14; row + 8 < height - 4; row += 14)
    for (int x = 12; x + 3 < width - 8; x += 8)
      for (int y = row; y < row + 8; ++y) p.Set(x + (y - row + x / 8) % 3 / 2, y, 3);
  Mark(p, id, 7, 5, 2);
  return p;
}

// The alignment wizard's pictures in the assistant's bitmap DLL: the start and scan pictures,
// the cartridge pictures of the value pages, the printed pages of the automatic alignment, the
// logo and the banner of the ink style 1 pages.
void AddAlignmentPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  const struct {
    int id;
    int width;
    int height;
    Colour ink;
  } sheets[] = {
      {6083, 176, 170, {0, 90, 180}},   {6161, 176, 170, {0, 140, 115}},
      {8135, 176, 170, {120, 60, 170}}, {6387, 176, 170, {0, 90, 180}},
      {8035, 176, 170, {200, 0, 120}},  {6388, 176, 170, {0, 0, 0}},
      {6389, 176, 170, {0, 150, 200}},  {6366, 176, 88, {0, 90, 180}},
      {6367, 176, 88, {0, 150, 200}},   {6368, 176, 88, {40, 40, 40}},
      {6244, 176, 88, {200, 0, 120}},   {6234, 176, 88, {230, 140, 0}},
      {6087, 176, 88, {0, 140, 115}},
  };
  for (const auto& sheet : sheets)
    add(sheet.id,
        [sheet] { return AlignmentSheet(sheet.id, sheet.width, sheet.height, sheet.ink); });
  add(6344, [] { return ButtonFace(6344, {0, 60, 120}); });
  add(6074, [] { return Banner(6074, 480, 30, {0, 140, 115}); });
  // The cartridge information page's banner and cartridge picture.
  add(6345, [] { return Banner(6345, 480, 30, {0, 90, 180}); });
  add(6414, [] { return AlignmentSheet(6414, 118, 170, {0, 150, 200}); });
  add(8022, [] { return AlignmentSheet(8022, 118, 170, {40, 40, 40}); });
  // The cartridge problem page's marker.
  add(6410, [] { return Condition(6410, {220, 30, 30}); });
}

// The setup back-end's pictures in the assistant's bitmap DLL ("qwa_<id>.bmp"): banners, the
// carrier pictures and the pages' button faces.
void AddBackendPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  add(6103, [] { return Banner(6103, 495, 36, {0, 90, 160}); });
  add(6107, [] { return Banner(6107, 105, 240, {0, 120, 140}); });
  add(8047, [] { return Banner(8047, 105, 240, {120, 0, 140}); });
  add(6083, [] { return Banner(6083, 80, 60, {90, 90, 100}); });
  add(6106, [] { return Banner(6106, 105, 240, {0, 140, 110}); });
  add(6111, [] { return Banner(6111, 105, 240, {140, 0, 110}); });
  add(6234, [] { return Banner(6234, 80, 60, {60, 60, 60}); });
  add(6225, [] { return Banner(6225, 90, 24, {200, 120, 0}); });
  add(8037, [] { return Banner(8037, 105, 240, {0, 100, 160}); });
  add(8046, [] { return Banner(8046, 90, 180, {0, 110, 150}); });
  add(8136, [] { return Banner(8136, 240, 16, {0, 160, 60}); });
  for (int id : {6387, 8035, 6388, 6389, 6381, 6105, 6244, 6368, 6367, 8135})
    add(id, [id] { return Condition(id, {uint8_t(id * 37 % 200), uint8_t(id * 11 % 120), 200}); });
  const struct {
    int id;
    Colour face;
  } faces[] = {
      {6116, {0, 120, 60}},  {6115, {0, 70, 30}},     {6119, {170, 40, 40}},
      {6118, {110, 20, 20}}, {6117, {160, 160, 160}}, {6121, {210, 210, 210}},
      {6114, {90, 90, 160}}, {6113, {50, 50, 110}},
  };
  for (const auto& face : faces) add(face.id, [face] { return ButtonFace(face.id, face.face); });
}

// The ink cartridge, ink tanks and advanced pages' pictures ("qwa_<id>.bmp"): the links'
// bullets (disabled ones grey), the tanks page's decorations and the advanced page's buttons.
void AddInkAdvancedPagePictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  for (int id : {6399, 6398, 6406, 6405, 6392, 6391, 6395, 6394, 6403, 6402, 6401, 6400,
                 6397, 6396, 6418, 6417, 6049, 6043, 6044, 6045, 6046, 6047, 6048, 6040})
    add(id, [id] { return Bullet(id, {uint8_t(id * 29 % 200), uint8_t(80 + id % 5 * 30), 200}); });
  for (int id : {8024, 6390, 6393, 8025, 6419, 6231})
    add(id, [id] { return Bullet(id, {150, 150, 150}); });
  add(6015, [] { return Banner(6015, 130, 44, {20, 60, 140}); });
  add(6041, [] { return Banner(6041, 270, 10, {0, 110, 190}); });
  add(6042, [] { return Banner(6042, 270, 10, {0, 110, 190}); });
  for (int id : {6073, 6072, 6071})
    add(id, [id] {
      return Banner(id, 36, 36, {uint8_t(id % 3 * 100), 150, uint8_t(id % 2 * 200)});
    });
  add(6190, [] { return ButtonFace(6190, {0, 110, 190}); });
  add(6191, [] { return ButtonFace(6191, {0, 60, 120}); });
}

// The cartridge statement pages' pictures ("qwa_<id>.bmp"): the new-cartridge mark, the
// prompts' marker and pictures, the unknown cartridges of either slot and the grey face of a
// Next that cannot be pressed.
void AddCartVerifyPictures(std::vector<Entry>& entries) {
  auto add = [&entries](int id, std::function<Picture()> make) {
    entries.push_back({"qwa_" + std::to_string(id) + ".bmp", std::move(make)});
  };
  add(6263, [] { return Condition(6263, {0, 170, 60}); });
  add(6277, [] { return Condition(6277, {230, 140, 0}); });
  add(6371, [] { return Condition(6371, {0, 110, 190}); });
  add(8023, [] { return Condition(8023, {120, 60, 170}); });
  add(8054, [] { return Cartridge(8054, {190, 190, 190}); });
  add(8053, [] { return Cartridge(8053, {170, 170, 170}); });
  add(6364, [] { return ButtonFace(6364, {160, 160, 160}); });
}

// The setup back-end's closing pages' pictures ("qwa_<id>.bmp"): the step pictures, the desktop
// with and without the icon, and the icons.
void AddBackendEndPictures(std::vector<Entry>& entries) {
  const auto add = Adder(entries, "qwa_");
  add(6104, [] { return Banner(6104, 105, 240, {0, 100, 170}); });
  add(8037, [] { return Banner(8037, 105, 240, {90, 90, 90}); });
  add(8048, [] { return Banner(8048, 120, 80, {0, 110, 180}); });
  add(6108, [] { return Banner(6108, 120, 80, {60, 120, 160}); });
  add(8038, [] { return Banner(8038, 80, 60, {0, 130, 90}); });
  add(6186, [] { return Banner(6186, 120, 80, {0, 90, 140}); });
  add(6416, [] { return Banner(6416, 120, 80, {140, 140, 40}); });
  add(8103, [] { return Banner(8103, 80, 60, {130, 90, 0}); });
  const struct {
    int id;
    Colour face;
  } faces[] = {
      {6123, {0, 100, 150}}, {6122, {0, 60, 100}}, {8026, {200, 100, 0}}, {8027, {140, 60, 0}}};
  for (const auto& face : faces) add(face.id, [face] { return ButtonFace(face.id, face.face); });
  for (int id : {6224, 6223, 8166, 8165})
    add(id, [id] { return Condition(id, {uint8_t(id * 29 % 200), 160, uint8_t(id * 13 % 200)}); });
}

std::vector<Entry> Pictures() {
  std::vector<Entry> entries = {
      // The bitmap button: normal, hover, pressed and disabled.
      {"button_normal.bmp",
       [] {
         return ButtonFace(101, {40, 80, 200});
       }},
      {"button_hover.bmp",
       [] {
         return ButtonFace(102, {90, 150, 255});
       }},
      {"button_pressed.bmp",
       [] {
         return ButtonFace(103, {20, 30, 110});
       }},
      {"button_disabled.bmp",
       [] {
         return ButtonFace(104, {150, 150, 150});
       }},
      // The link's bullet: normal, hover, pressed and disabled.
      {"link_normal.bmp",
       [] {
         return Bullet(111, {200, 60, 30});
       }},
      {"link_hover.bmp",
       [] {
         return Bullet(112, {255, 140, 40});
       }},
      {"link_pressed.bmp",
       [] {
         return Bullet(113, {120, 20, 10});
       }},
      {"link_disabled.bmp",
       [] {
         return Bullet(114, {160, 160, 160});
       }},
      // A colour table of four entries: the palette built from it has 252 empty entries.
      {"few_colours.bmp",
       [] {
         Picture p(8, 8, {kKey, {255, 0, 0}, {0, 0, 128}, {10, 20, 30}}, 1);
         for (int i = 0; i < 8; ++i) p.Set(i, i, 2), p.Set(7 - i, i, 3);
         return p;
       }},
      // Only key pixels.
      {"all_key.bmp",
       [] {
         return Picture(10, 10, {kKey, kBlack});
       }},
      // One opaque pixel.
      {"one_pixel.bmp",
       [] {
         return Picture(1, 1, {kKey, {255, 0, 0}}, 1);
       }},
      // Rows (key, X, X, key) and (X, key, key, X).
      {"runs_4x2.bmp",
       [] {
         Picture p(4, 2, {kKey, {0, 0, 255}});
         p.Set(1, 0, 1), p.Set(2, 0, 1), p.Set(0, 1, 1), p.Set(3, 1, 1);
         return p;
       }},
      // A green one step off the key, then the key itself.
      {"near_key.bmp",
       [] {
         Picture p(2, 1, {kKey, {0, 254, 0}});
         p.Set(0, 0, 1);
         return p;
       }},
      // Every other pixel opaque: 60 runs a row, 2400 in all.
      {"many_runs.bmp",
       [] {
         Picture p(120, 40, {kKey, {128, 0, 128}});
         for (int y = 0; y < p.height; ++y)
           for (int x = (y & 1); x < p.width; x += 2) p.Set(x, y, 1);
         return p;
       }},
      // A dialog background: horizontal bands of sixteen colours, marked in its corner.
      {"background.bmp",
       [] {
         std::vector<Colour> table;
         for (int i = 0; i < 16; ++i)
           table.push_back({uint8_t(240 - i * 8), uint8_t(230 - i * 4), uint8_t(200 + i * 3)});
         table.push_back(kBlack);
         Picture p(240, 160, table);
         for (int y = 0; y < p.height; ++y)
           for (int x = 0; x < p.width; ++x) p.Set(x, y, uint8_t(y / 10 % 16));
         Mark(p, 131, 2, 2, 16);
         return p;
       }},
      // The about box's banner: a band of 64 blues from left to right on the key, with a
      // white title bar across its middle, so that its palette has many entries to realise.
      {"banner_8021.bmp",
       [] {
         std::vector<Colour> table{kKey, {255, 255, 255}, kBlack};
         for (int i = 0; i < 64; ++i)
           table.push_back({uint8_t(i * 2), uint8_t(40 + i * 2), uint8_t(128 + i * 2)});
         Picture p(320, 40, table);
         for (int y = 2; y < p.height - 2; ++y)
           for (int x = 0; x < p.width; ++x)
             p.Set(x, y, uint8_t(y >= 16 && y < 24 && x >= 40 && x < 280 ? 1 : 3 + x * 64 / 320));
         Mark(p, 8021, 4, 4, 2);
         return p;
       }},
      // The bubbles of bubble help: the normal and the large one.
      {"bubble_normal.bmp", [] { return Bubble(5323, 180, 70); }},
      {"bubble_large.bmp", [] { return Bubble(5324, 300, 120); }},
      // The progress picture: a bar with rounded ends.
      {"progress_bar.bmp",
       [] {
         Picture p(100, 10, {kKey, {30, 160, 60}});
         for (int y = 0; y < p.height; ++y)
           for (int x = 0; x < p.width; ++x) {
             const int dx = std::min(x, p.width - 1 - x), dy = std::min(y, p.height - 1 - y);
             if (dx + dy >= 2) p.Set(x, y, 1);
           }
         return p;
       }},
      // The percentage digits: the percent sign, the digits 1 to 9, the digit 0 and the blank.
      {"digit_300.bmp", [] { return Digit(300); }},
      {"digit_301.bmp", [] { return Digit(301); }},
      {"digit_302.bmp", [] { return Digit(302); }},
      {"digit_303.bmp", [] { return Digit(303); }},
      {"digit_304.bmp", [] { return Digit(304); }},
      {"digit_305.bmp", [] { return Digit(305); }},
      {"digit_306.bmp", [] { return Digit(306); }},
      {"digit_307.bmp", [] { return Digit(307); }},
      {"digit_308.bmp", [] { return Digit(308); }},
      {"digit_309.bmp", [] { return Digit(309); }},
      {"digit_310.bmp", [] { return Digit(310); }},
      {"digit_311.bmp", [] { return Digit(311); }},
  };
  AddTankSeries(entries);
  AddOlderTankPictures(entries);
  AddStatusPictures(entries);
  AddAssistantPictures(entries);
  AddAssistantWindowPictures(entries);
  AddFeaturesPagePictures(entries);
  AddAssistantDialogPictures(entries);
  AddMaintenanceWindowPictures(entries);
  AddWebUpdatePictures(entries);
  AddAlignmentPictures(entries);
  AddBackendPictures(entries);
  AddInkAdvancedPagePictures(entries);
  AddBackendEndPictures(entries);
  AddCartVerifyPictures(entries);
  // A picture that several windows name is drawn once, by the first of them.
  std::vector<Entry> unique;
  for (auto& entry : entries)
    if (std::none_of(unique.begin(), unique.end(),
                     [&](const Entry& kept) { return kept.file == entry.file; }))
      unique.push_back(std::move(entry));
  return unique;
}

// The setup back-end's working clip: eight frames of a square going round a ring of eight
// places, on white, the current place blue and the one before it light blue.
std::vector<Picture> WorkingClip() {
  constexpr int kPlaces[8][2] = {{12, 2},  {21, 5}, {22, 12}, {21, 21},
                                 {12, 22}, {5, 21}, {2, 12},  {5, 5}};
  std::vector<Picture> frames;
  for (int frame = 0; frame < 8; ++frame) {
    Picture p(32, 32, {{255, 255, 255}, {0, 70, 160}, {150, 190, 230}, {220, 220, 220}});
    for (int place = 0; place < 8; ++place) {
      const uint8_t colour = place == frame ? 1 : place == (frame + 7) % 8 ? 2 : 3;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) p.Set(kPlaces[place][0] + x, kPlaces[place][1] + y, colour);
    }
    frames.push_back(std::move(p));
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qvxpictures <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const Entry& entry : Pictures()) {
    if (!pictures::WriteBmp(entry.make(), folder / entry.file)) {
      std::cerr << "qvxpictures: cannot write " << (folder / entry.file).string() << "\n";
      return 1;
    }
  }
  if (!pictures::WriteAvi(WorkingClip(), 100000, folder / "working_clip.avi")) {
    std::cerr << "qvxpictures: cannot write " << (folder / "working_clip.avi").string() << "\n";
    return 1;
  }
  return 0;
}
