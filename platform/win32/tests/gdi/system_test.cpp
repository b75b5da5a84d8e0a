// The screen, system colours, metrics and parameters, and palettes on a 256-colour screen.
#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;

// Checks what the simulated screen reports: colours, metrics, system parameters, resolution and
// palettes, with the defaults and with settings passed to the machine as INI text. Each test
// creates its machine before any GDI call, since the machine supplies these values. Changes to
// colours, parameters and palettes are reported through hooks installed by the tests. The hooks
// are not tied to one DC or window, so each of these tests sets its hook back to null at the end.
TEST(SystemColors, ClassicSchemeAndMachineOverrides) {
  {
    // The default machine lives in its own block, so it is gone before the configured one is
    // created.
    platform::testing::TestMachine machine;
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  }
  // The settings mix two spellings: a colour may be named with or without the COLOR_ prefix, and
  // its channels may be separated by spaces or commas.
  platform::testing::TestMachine machine(
      "[Computer]\nScreenWidth=800\nScreenHeight=600\n"
      "[SysColors]\nCOLOR_BTNFACE=192 192 192\nWindow=1,2,3\n"
      "[SystemMetrics]\nSM_CYCAPTION=22\n");
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
  // This colour is not in the settings, so it keeps its default although the face colour next to
  // it changed.
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 22);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 800);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 600);
  DeleteDC(dc);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work.right, 800);
  // The work area is as wide as the screen but shorter, so part of the height is reserved.
  EXPECT_LT(work.bottom, 600);
}

TEST(SystemColors, SetSysColorsChangesBrushesAndCallsTheHook) {
  platform::testing::TestMachine machine;
  int calls = 0;
  // The hook holds a reference to the local counter, so it must be removed before the test
  // returns.
  platform::gdi::SetSysColorChangeHook([&] { ++calls; });
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  EXPECT_FALSE(DeleteObject(face) == FALSE);  // stock: deleting does nothing
  INT index = COLOR_BTNFACE;
  COLORREF color = RGB(10, 20, 30);
  ASSERT_TRUE(SetSysColors(1, &index, &color));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), color);
  Canvas canvas(2, 2);
  RECT r{0, 0, 2, 2};
  // The brush is fetched again after the change and must paint the new colour, not the one it had
  // at first.
  FillRect(canvas.dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_EQ(canvas.At(1, 1), color);
  platform::gdi::SetSysColorChangeHook(nullptr);
}

TEST(SystemColors, NonClientMetricsInBothSizes) {
  platform::testing::TestMachine machine;
  NONCLIENTMETRICSA m{};
  // The older structure ends before iPaddedBorderWidth, and callers pass its smaller size, so both
  // sizes have to be accepted.
  m.cbSize = NONCLIENTMETRICSA_XP_SIZE;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, m.cbSize, &m, 0));
  // SM_CYCAPTION counts one line more than iCaptionHeight, so the default metric of 19 goes with a
  // height of 18.
  EXPECT_EQ(m.iCaptionHeight + 1, GetSystemMetrics(SM_CYCAPTION));
  EXPECT_STREQ(m.lfMessageFont.lfFaceName, "Tahoma");
  EXPECT_EQ(m.lfCaptionFont.lfWeight, FW_BOLD);
  m.cbSize = sizeof m;
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, m.cbSize, &m, 0));
  // Twelve bytes match neither form of the structure, so the call must fail.
  m.cbSize = 12;
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, m.cbSize, &m, 0));
  // Actions GDI does not know go to the window layer's hook.
  platform::gdi::SetSystemParametersHook([](UINT action, UINT, PVOID data, UINT, BOOL* result) {
    // Returning false says that the action was not handled, and the call then fails, as 0x7777
    // shows below.
    if (action != 0x2000) return false;
    *static_cast<DWORD*>(data) = 200000;
    *result = TRUE;
    // Returning true says that the action was handled, and the value stored in the result becomes
    // the return value of SystemParametersInfoA.
    return true;
  });
  DWORD timeout = 0;
  EXPECT_TRUE(SystemParametersInfoA(0x2000, 0, &timeout, 0));
  EXPECT_EQ(timeout, 200000u);
  EXPECT_FALSE(SystemParametersInfoA(0x7777, 0, &timeout, 0));
  platform::gdi::SetSystemParametersHook(nullptr);
}

TEST(Screen, TrueColourByDefault) {
  platform::testing::TestMachine machine;
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 0);
  // Screens deeper than 8 bits per pixel report -1 here in place of a count.
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
  EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  DeleteDC(dc);
}

TEST(Screen, PixelsPerInchFromTheMachine) {
  for (int dpi : {72, 120, 144}) {
    // A new machine is made for each resolution, and a DC of the desktop window must report it
    // both ways.
    platform::testing::TestMachine machine("[Computer]\nScreenDpi=" + std::to_string(dpi) + "\n");
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), dpi);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), dpi);
    ReleaseDC(desktop, dc);
  }
}

TEST(Screen, A256ColourScreenHasAPalette) {
  platform::testing::TestMachine machine("[Computer]\nScreenBits=8\n");
  auto surface = platform::gdi::CreateSurface(50, 50);
  // The handle is only a marker: no window stands behind it, and the test just checks that the
  // palette hook is given the same value.
  HWND window_a = reinterpret_cast<HWND>(0xA0);
  HDC dc = platform::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr, window_a);
  EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 256);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 8);
  // NUMCOLORS gives the 20 static colours of a palette screen, while SIZEPALETTE gives all 256
  // entries.
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), 20);
  EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
  PALETTEENTRY system[256];
  EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 256, system), 256u);
  EXPECT_EQ(system[255].peRed, 255);

  std::vector<HWND> notified;
  // The hook records each window it is called with in a local vector, so it has to be removed
  // before the vector goes away.
  platform::gdi::SetPaletteChangeHook([&](HWND w) { notified.push_back(w); });
  // LOGPALETTE already contains one entry, so room for 255 more makes 256.
  std::vector<BYTE> storage(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 256;
  for (int i = 0; i < 256; ++i)
    logical->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(i), 17, static_cast<BYTE>(255 - i), 0};
  HPALETTE palette = CreatePalette(logical);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 256u);
  // Entry i is (i, 17, 255 - i), so the colour (100, 17, 155) is exactly entry 100.
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(100, 17, 155)), 100u);
  HPALETTE old = SelectPalette(dc, palette, FALSE);
  EXPECT_NE(old, nullptr);
  // RealizePalette returns how many system entries it changed. Changing some must call the hook
  // once, with the window the DC was made for.
  EXPECT_GT(RealizePalette(dc), 0u);
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], window_a);
  EXPECT_EQ(RealizePalette(dc), 0u) << "the system palette already holds these colours";
  // The second call changed nothing, so the hook must not have run again.
  EXPECT_EQ(notified.size(), 1u);
  // A background palette leaves the system palette alone.
  SelectPalette(dc, old, TRUE);
  EXPECT_EQ(RealizePalette(dc), 0u);
  platform::gdi::SetPaletteChangeHook(nullptr);
  DeleteDC(dc);
  DeleteObject(palette);
}

TEST(Screen, PaletteIndexColoursUseTheSelectedPalette) {
  platform::testing::TestMachine machine;
  // A palette of one entry fits in the plain structure, so no larger buffer is needed.
  LOGPALETTE logical{0x300, 1, {PALETTEENTRY{9, 8, 7, 0}}};
  HPALETTE palette = CreatePalette(&logical);
  Canvas canvas(2, 2);
  SelectPalette(canvas.dc, palette, FALSE);
  // PALETTEINDEX(0) names a position and not a colour; it becomes entry 0 of the palette selected
  // into this DC, even on a true-colour screen.
  SetPixel(canvas.dc, 0, 0, PALETTEINDEX(0));
  EXPECT_EQ(canvas.At(0, 0), RGB(9, 8, 7));
  // The palette must be out of the DC before it is deleted, so the stock one goes back in.
  SelectPalette(canvas.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(palette);
}

}  // namespace
