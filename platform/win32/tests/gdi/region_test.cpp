// Regions: combination modes, queries, and the rectangle data that ExtCreateRegion reads.
#include "gdi_test_support.h"

namespace {

// Builds regions by combining rectangles, from raw rectangle data and through the platform's own
// helpers, then checks them by type, bounding box, single points and equality. Each row of the
// case table gives a combine mode with the type, the box and the points expected inside and
// outside, and one loop runs all rows on the same two squares. Right and bottom edges are
// exclusive throughout. The regions belong to the tests, which delete them after use.
struct CombineCase {
  const char* name;
  int mode;
  // Both CombineRgn and GetRgnBox must return this type.
  int result;
  RECT box;
  // For OR, XOR and DIFF the box also takes in places outside the region, so the points are what
  // tells the shapes apart.
  std::vector<POINT> inside, outside;
};

// Two overlapping squares: A = (0,0)-(10,10), B = (5,5)-(15,15).
const CombineCase kCases[] = {
    {"AND", RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{5, 5}, {9, 9}}, {{4, 4}, {10, 10}, {12, 12}}},
    {"OR", RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {7, 7}, {14, 14}}, {{14, 0}, {0, 14}}},
    {"XOR", RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {14, 14}}, {{7, 7}, {14, 0}}},
    {"DIFF", RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {{0, 0}, {9, 4}}, {{7, 7}, {12, 12}}},
    {"COPY", RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{0, 0}, {9, 9}}, {{10, 10}}},
};

TEST(Regions, CombineModes) {
  platform::testing::TestMachine machine;
  for (const CombineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // CombineRgn writes into an existing region, so the output starts as an empty one.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15),
         out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.result);
    RECT box;
    EXPECT_EQ(GetRgnBox(out, &box), c.result);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
    for (POINT p : c.inside) EXPECT_TRUE(PtInRegion(out, p.x, p.y)) << p.x << "," << p.y;
    for (POINT p : c.outside) EXPECT_FALSE(PtInRegion(out, p.x, p.y)) << p.x << "," << p.y;
    for (HRGN r : {a, b, out}) DeleteObject(r);
  }
}

TEST(Regions, EqualRegionsBuiltDifferentlyAreEqual) {
  platform::testing::TestMachine machine;
  HRGN whole = CreateRectRgn(0, 0, 20, 10);
  HRGN left = CreateRectRgn(0, 0, 10, 10), right = CreateRectRgn(10, 0, 20, 10);
  HRGN joined = CreateRectRgn(0, 0, 0, 0);
  // The halves meet at x = 10 without overlapping. They must merge into one rectangle, which is
  // why the next OffsetRgn reports SIMPLEREGION.
  CombineRgn(joined, left, right, RGN_OR);
  EXPECT_TRUE(EqualRgn(whole, joined));
  EXPECT_EQ(OffsetRgn(joined, 1, 0), SIMPLEREGION);
  EXPECT_FALSE(EqualRgn(whole, joined));
  // Left and right are both 5, so the region has no width and counts as empty in spite of its
  // height.
  HRGN empty = CreateRectRgn(5, 5, 5, 9);
  RECT box;
  EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
  EXPECT_EQ(CombineRgn(joined, left, left, RGN_XOR), NULLREGION);
  for (HRGN r : {whole, left, right, joined, empty}) DeleteObject(r);
}

TEST(Regions, ExtCreateRegionReadsRectangleData) {
  platform::testing::TestMachine machine;
  // Rows of a bitmap's non-key pixels, the way a transparent bitmap builds its region.
  std::vector<RECT> rows = {{0, 0, 3, 1}, {5, 0, 8, 1}, {0, 1, 8, 2}, {2, 2, 4, 3}};
  // The header is followed directly by the rectangles: 32 bytes and four times 16 make 96.
  std::vector<BYTE> data(sizeof(RGNDATAHEADER) + rows.size() * sizeof(RECT));
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  rgn->rdh = RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rows.size()),
                           0, RECT{0, 0, 8, 3}};
  std::memcpy(rgn->Buffer, rows.data(), rows.size() * sizeof(RECT));
  HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rgn);
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(PtInRegion(region, 6, 0));
  // Row 0 has runs 0 to 3 and 5 to 8, so x = 4 falls in the gap; row 1 is filled there.
  EXPECT_FALSE(PtInRegion(region, 4, 0));
  EXPECT_TRUE(PtInRegion(region, 4, 1));
  EXPECT_FALSE(PtInRegion(region, 5, 2));
  // With no buffer, GetRegionData returns the size it needs, so the second call can be given
  // exactly that much room.
  DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<BYTE> back(size);
  ASSERT_EQ(GetRegionData(region, size, reinterpret_cast<RGNDATA*>(back.data())), size);
  HRGN again = ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(back.data()));
  // The data read back may split the area into other rectangles than those passed in, so the
  // regions are compared as a whole.
  EXPECT_TRUE(EqualRgn(region, again));
  // A count larger than the data is refused.
  rgn->rdh.nCount = 100;
  // A hundred rectangles would need 1600 bytes, but only 64 follow the header.
  EXPECT_EQ(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rgn), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  DeleteObject(region);
  DeleteObject(again);
}

TEST(Regions, RegionHelpersOfTheWindowLayer) {
  platform::testing::TestMachine machine;
  HRGN r = platform::gdi::CreateRegionFromRects({RECT{0, 0, 4, 4}, RECT{2, 2, 6, 6}});
  std::vector<RECT> rects = platform::gdi::RegionRects(r);
  ASSERT_EQ(rects.size(), 3u);  // banded: (0,0)-(4,2), (0,2)-(6,4), (2,4)-(6,6)
  EXPECT_EQ(rects[1].left, 0);
  // In rows 2 to 4 both squares are present, and their spans 0 to 4 and 2 to 6 join into one from
  // 0 to 6.
  EXPECT_EQ(rects[1].right, 6);
  DeleteObject(r);
  // The handle is deleted by now, and the helper must answer with an empty list.
  EXPECT_TRUE(platform::gdi::RegionRects(r).empty());
}

}  // namespace
