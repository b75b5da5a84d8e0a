// System colours, system metrics, SystemParametersInfo and the screen: the values of the
// "Windows Classic" scheme at 96 DPI, in one table that machine.ini can override:
//   [Computer]      ScreenWidth, ScreenHeight, ScreenBits=8 (a 256-colour screen)
//   [SysColors]     COLOR_BTNFACE=212 208 200   (a COLOR_ name, its registry name or its index)
//   [SystemMetrics] SM_CYCAPTION=19             (an SM_ name or its index)
//   [Taskbar]       Edge=bottom|top|left|right, Size=30, AutoHide=0, AlwaysOnTop=1
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

#include "gdi_objects.h"
#include "platform/internal/gdi_surface.h"
#include "platform/internal/not_modelled.h"
#include "platform/internal/taskbar.h"
#include "shellapi.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace platform::gdi {
namespace {

// One system colour: its index, the two names by which machine.ini may call it, and its default
// value.
struct NamedColor {
  int index;
  const char* name;
  const char* registry_name;
  COLORREF value;
};

// The indices run from 0 to COLOR_MENUBAR (30) without a gap, and this must stay so: the number of
// entries is also the limit for a valid index.
constexpr NamedColor kColors[] = {
    {COLOR_SCROLLBAR, "COLOR_SCROLLBAR", "Scrollbar", RGB(212, 208, 200)},
    {COLOR_BACKGROUND, "COLOR_BACKGROUND", "Background", RGB(58, 110, 165)},
    {COLOR_ACTIVECAPTION, "COLOR_ACTIVECAPTION", "ActiveTitle", RGB(10, 36, 106)},
    {COLOR_INACTIVECAPTION, "COLOR_INACTIVECAPTION", "InactiveTitle", RGB(128, 128, 128)},
    {COLOR_MENU, "COLOR_MENU", "Menu", RGB(212, 208, 200)},
    {COLOR_WINDOW, "COLOR_WINDOW", "Window", RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, "COLOR_WINDOWFRAME", "WindowFrame", RGB(0, 0, 0)},
    {COLOR_MENUTEXT, "COLOR_MENUTEXT", "MenuText", RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, "COLOR_WINDOWTEXT", "WindowText", RGB(0, 0, 0)},
    {COLOR_CAPTIONTEXT, "COLOR_CAPTIONTEXT", "TitleText", RGB(255, 255, 255)},
    {COLOR_ACTIVEBORDER, "COLOR_ACTIVEBORDER", "ActiveBorder", RGB(212, 208, 200)},
    {COLOR_INACTIVEBORDER, "COLOR_INACTIVEBORDER", "InactiveBorder", RGB(212, 208, 200)},
    {COLOR_APPWORKSPACE, "COLOR_APPWORKSPACE", "AppWorkspace", RGB(128, 128, 128)},
    {COLOR_HIGHLIGHT, "COLOR_HIGHLIGHT", "Hilight", RGB(10, 36, 106)},
    {COLOR_HIGHLIGHTTEXT, "COLOR_HIGHLIGHTTEXT", "HilightText", RGB(255, 255, 255)},
    {COLOR_BTNFACE, "COLOR_BTNFACE", "ButtonFace", RGB(212, 208, 200)},
    {COLOR_BTNSHADOW, "COLOR_BTNSHADOW", "ButtonShadow", RGB(128, 128, 128)},
    {COLOR_GRAYTEXT, "COLOR_GRAYTEXT", "GrayText", RGB(128, 128, 128)},
    {COLOR_BTNTEXT, "COLOR_BTNTEXT", "ButtonText", RGB(0, 0, 0)},
    {COLOR_INACTIVECAPTIONTEXT, "COLOR_INACTIVECAPTIONTEXT", "InactiveTitleText",
     RGB(212, 208, 200)},
    {COLOR_BTNHIGHLIGHT, "COLOR_BTNHIGHLIGHT", "ButtonHilight", RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, "COLOR_3DDKSHADOW", "ButtonDkShadow", RGB(64, 64, 64)},
    {COLOR_3DLIGHT, "COLOR_3DLIGHT", "ButtonLight", RGB(212, 208, 200)},
    {COLOR_INFOTEXT, "COLOR_INFOTEXT", "InfoText", RGB(0, 0, 0)},
    {COLOR_INFOBK, "COLOR_INFOBK", "InfoWindow", RGB(255, 255, 225)},
    {25, "COLOR_25", "ButtonAlternateFace", RGB(181, 181, 181)},
    {COLOR_HOTLIGHT, "COLOR_HOTLIGHT", "HotTrackingColor", RGB(0, 0, 128)},
    {COLOR_GRADIENTACTIVECAPTION, "COLOR_GRADIENTACTIVECAPTION", "GradientActiveTitle",
     RGB(166, 202, 240)},
    {COLOR_GRADIENTINACTIVECAPTION, "COLOR_GRADIENTINACTIVECAPTION", "GradientInactiveTitle",
     RGB(192, 192, 192)},
    {COLOR_MENUHILIGHT, "COLOR_MENUHILIGHT", "MenuHilight", RGB(10, 36, 106)},
    {COLOR_MENUBAR, "COLOR_MENUBAR", "MenuBar", RGB(212, 208, 200)},
};
// Sizes Settings::colors and bounds every index from outside. An entry with an index at or above
// this count would make Loaded write past the end of that array.
constexpr int kColorCount = static_cast<int>(std::size(kColors));

struct NamedMetric {
  int index;
  const char* name;
  int value;  // -1: from the screen
};

// Searched from the front, so the order does not matter. Entries with -1 are here for their names,
// so that machine.ini can override them; DefaultMetric answers for them before it looks at the
// table and never returns the -1.
constexpr NamedMetric kMetrics[] = {
    {SM_CXSCREEN, "SM_CXSCREEN", -1},
    {SM_CYSCREEN, "SM_CYSCREEN", -1},
    {SM_CXVSCROLL, "SM_CXVSCROLL", 16},
    {SM_CYHSCROLL, "SM_CYHSCROLL", 16},
    {SM_CYCAPTION, "SM_CYCAPTION", 19},
    {SM_CXBORDER, "SM_CXBORDER", 1},
    {SM_CYBORDER, "SM_CYBORDER", 1},
    {SM_CXDLGFRAME, "SM_CXDLGFRAME", 3},
    {SM_CYDLGFRAME, "SM_CYDLGFRAME", 3},
    {SM_CYVTHUMB, "SM_CYVTHUMB", 16},
    {SM_CXHTHUMB, "SM_CXHTHUMB", 16},
    {SM_CXICON, "SM_CXICON", 32},
    {SM_CYICON, "SM_CYICON", 32},
    {SM_CXCURSOR, "SM_CXCURSOR", 32},
    {SM_CYCURSOR, "SM_CYCURSOR", 32},
    {SM_CYMENU, "SM_CYMENU", 19},
    {SM_CXFULLSCREEN, "SM_CXFULLSCREEN", -1},
    {SM_CYFULLSCREEN, "SM_CYFULLSCREEN", -1},
    {SM_CYKANJIWINDOW, "SM_CYKANJIWINDOW", 0},
    {SM_MOUSEPRESENT, "SM_MOUSEPRESENT", 1},
    {SM_CYVSCROLL, "SM_CYVSCROLL", 16},
    {SM_CXHSCROLL, "SM_CXHSCROLL", 16},
    {SM_DEBUG, "SM_DEBUG", 0},
    {SM_SWAPBUTTON, "SM_SWAPBUTTON", 0},
    {SM_CXMIN, "SM_CXMIN", 112},
    {SM_CYMIN, "SM_CYMIN", 27},
    {SM_CXSIZE, "SM_CXSIZE", 18},
    {SM_CYSIZE, "SM_CYSIZE", 18},
    {SM_CXFRAME, "SM_CXFRAME", 4},
    {SM_CYFRAME, "SM_CYFRAME", 4},
    {SM_CXMINTRACK, "SM_CXMINTRACK", 112},
    {SM_CYMINTRACK, "SM_CYMINTRACK", 27},
    {SM_CXDOUBLECLK, "SM_CXDOUBLECLK", 4},
    {SM_CYDOUBLECLK, "SM_CYDOUBLECLK", 4},
    {SM_CXICONSPACING, "SM_CXICONSPACING", 75},
    {SM_CYICONSPACING, "SM_CYICONSPACING", 75},
    {SM_MENUDROPALIGNMENT, "SM_MENUDROPALIGNMENT", 0},
    {SM_PENWINDOWS, "SM_PENWINDOWS", 0},
    {SM_DBCSENABLED, "SM_DBCSENABLED", 0},
    {SM_CMOUSEBUTTONS, "SM_CMOUSEBUTTONS", 3},
    {SM_SECURE, "SM_SECURE", 0},
    {SM_CXEDGE, "SM_CXEDGE", 2},
    {SM_CYEDGE, "SM_CYEDGE", 2},
    {SM_CXMINSPACING, "SM_CXMINSPACING", 160},
    {SM_CYMINSPACING, "SM_CYMINSPACING", 24},
    {SM_CXSMICON, "SM_CXSMICON", 16},
    {SM_CYSMICON, "SM_CYSMICON", 16},
    {SM_CYSMCAPTION, "SM_CYSMCAPTION", 16},
    {SM_CXSMSIZE, "SM_CXSMSIZE", 12},
    {SM_CYSMSIZE, "SM_CYSMSIZE", 15},
    {SM_CXMENUSIZE, "SM_CXMENUSIZE", 18},
    {SM_CYMENUSIZE, "SM_CYMENUSIZE", 18},
    {SM_ARRANGE, "SM_ARRANGE", 8},
    {SM_CXMINIMIZED, "SM_CXMINIMIZED", 160},
    {SM_CYMINIMIZED, "SM_CYMINIMIZED", 24},
    {SM_CXMAXTRACK, "SM_CXMAXTRACK", -1},
    {SM_CYMAXTRACK, "SM_CYMAXTRACK", -1},
    {SM_CXMAXIMIZED, "SM_CXMAXIMIZED", -1},
    {SM_CYMAXIMIZED, "SM_CYMAXIMIZED", -1},
    {SM_NETWORK, "SM_NETWORK", 3},
    {SM_CLEANBOOT, "SM_CLEANBOOT", 0},
    {SM_CXDRAG, "SM_CXDRAG", 4},
    {SM_CYDRAG, "SM_CYDRAG", 4},
    {SM_SHOWSOUNDS, "SM_SHOWSOUNDS", 0},
    {SM_CXMENUCHECK, "SM_CXMENUCHECK", 13},
    {SM_CYMENUCHECK, "SM_CYMENUCHECK", 13},
    {SM_SLOWMACHINE, "SM_SLOWMACHINE", 0},
    {SM_MIDEASTENABLED, "SM_MIDEASTENABLED", 0},
    {SM_MOUSEWHEELPRESENT, "SM_MOUSEWHEELPRESENT", 1},
    {SM_XVIRTUALSCREEN, "SM_XVIRTUALSCREEN", 0},
    {SM_YVIRTUALSCREEN, "SM_YVIRTUALSCREEN", 0},
    {SM_CXVIRTUALSCREEN, "SM_CXVIRTUALSCREEN", -1},
    {SM_CYVIRTUALSCREEN, "SM_CYVIRTUALSCREEN", -1},
    {SM_CMONITORS, "SM_CMONITORS", 1},
    {SM_SAMEDISPLAYFORMAT, "SM_SAMEDISPLAYFORMAT", 1},
    {SM_IMMENABLED, "SM_IMMENABLED", 0},
    {SM_CXFOCUSBORDER, "SM_CXFOCUSBORDER", 1},
    {SM_CYFOCUSBORDER, "SM_CYFOCUSBORDER", 1},
    {SM_TABLETPC, "SM_TABLETPC", 0},
    {SM_MEDIACENTER, "SM_MEDIACENTER", 0},
    {SM_REMOTESESSION, "SM_REMOTESESSION", 0},
};

// The state read from the machine, plus what SetSysColors changes afterwards. colors is indexed by
// colour and fully filled by Loaded, while metrics holds overrides only; an index missing there
// means that the default applies.
struct Settings {
  bool loaded = false;
  ScreenInfo screen;
  TaskbarInfo taskbar;
  std::array<COLORREF, kColorCount> colors{};
  std::map<int, int> metrics;
  std::vector<PALETTEENTRY> system_palette;
};

// The bare storage, made on first use and possibly not loaded yet. Code that needs values goes
// through Loaded.
Settings& S() {
  static Settings settings;
  return settings;
}

bool ParseInt(const std::string& text, int* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // Base 0 also takes hexadecimal and octal: "0x10" is 16 and "010" is 8. Text after the number
  // makes the whole value invalid, and *out is then left alone.
  long v = std::strtol(text.c_str(), &end, 0);
  if (*end != '\0') return false;
  *out = static_cast<int>(v);
  return true;
}

bool ParseColor(std::string text, COLORREF* out) {
  // The text is taken by value so that commas can be turned into blanks; "212,208,200" and "212
  // 208 200" read the same.
  for (char& c : text)
    if (c == ',') c = ' ';
  std::istringstream in(text);
  int r, g, b;
  std::string rest;
  // Exactly three numbers from 0 to 255 are accepted. A fourth word, or a part such as 256,
  // rejects the colour as a whole and leaves *out as it was.
  if (!(in >> r >> g >> b) || (in >> rest) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
      b > 255)
    return false;
  *out = RGB(r, g, b);
  return true;
}

int ColorIndexOf(const std::string& key) {
  int index;
  // A number is tried first, then both names without regard to case: "15", "COLOR_BTNFACE" and
  // "ButtonFace" all give 15. Anything unknown or out of range gives -1, which the caller skips.
  if (ParseInt(key, &index)) return index >= 0 && index < kColorCount ? index : -1;
  for (const NamedColor& c : kColors)
    if (EqualNoCase(key, c.name) || EqualNoCase(key, c.registry_name)) return c.index;
  return -1;
}

int MetricIndexOf(const std::string& key) {
  int index;
  // A number is taken without a look at the table, so machine.ini can set a metric that kMetrics
  // does not list. The caller drops negative ones.
  if (ParseInt(key, &index)) return index;
  for (const NamedMetric& m : kMetrics)
    if (EqualNoCase(key, m.name)) return m.index;
  return -1;
}

// The overrides of machine.ini, which the machine's reader passes on ([SysColors] and
// [SystemMetrics], keys in lower case); values GDI cannot read leave the defaults.
void ApplyOverrides(Settings& s, const MachineInfo& machine) {
  // The defaults must already be in place, because only entries that can be read are written. One
  // bad line does not stop the others.
  auto section = machine.extra.find("syscolors");
  if (section != machine.extra.end())
    for (const auto& [key, value] : section->second) {
      int index = ColorIndexOf(key);
      COLORREF color;
      if (index >= 0 && ParseColor(value, &color)) s.colors[index] = color;
    }
  section = machine.extra.find("taskbar");
  if (section != machine.extra.end())
    for (const auto& [key, value] : section->second) {
      int v;
      // An edge that is none of the four words leaves the edge as it was. A size must be a number
      // of at least 0, and the two switches take any number other than 0 as on.
      if (EqualNoCase(key, "Edge")) {
        if (EqualNoCase(value, "left"))
          s.taskbar.edge = ABE_LEFT;
        else if (EqualNoCase(value, "top"))
          s.taskbar.edge = ABE_TOP;
        else if (EqualNoCase(value, "right"))
          s.taskbar.edge = ABE_RIGHT;
        else if (EqualNoCase(value, "bottom"))
          s.taskbar.edge = ABE_BOTTOM;
      } else if (EqualNoCase(key, "Size") && ParseInt(value, &v) && v >= 0) {
        s.taskbar.size = v;
      } else if (EqualNoCase(key, "AutoHide") && ParseInt(value, &v)) {
        s.taskbar.auto_hide = v != 0;
      } else if (EqualNoCase(key, "AlwaysOnTop") && ParseInt(value, &v)) {
        s.taskbar.always_on_top = v != 0;
      }
    }
  // These values change what GetSystemMetrics returns and nothing else: overriding SM_CXSCREEN
  // does not alter the screen size that Screen and WorkArea use.
  section = machine.extra.find("systemmetrics");
  if (section != machine.extra.end())
    for (const auto& [key, value] : section->second) {
      int index = MetricIndexOf(key), v;
      if (index >= 0 && ParseInt(value, &v)) s.metrics[index] = v;
    }
}

// Reads the machine on the first call and after each reset, and otherwise returns what is there.
// It takes no lock itself, so the caller must hold GdiLock, also while using the reference.
Settings& Loaded() {
  Settings& s = S();
  if (s.loaded) return s;
  // Kept outside Settings on purpose: a reset clears Settings, and a flag in there would register
  // the reset callback again on every reload.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    OnMachineReset([] {
      Guard guard(GdiLock());
      // Clearing loaded makes the next call read the machine afresh. Colours set through
      // SetSysColors are lost with it, while the hooks in H() stay.
      S() = Settings{};
    });
  }
  s = Settings{};
  // Set before the machine is read, so that a nested call returns the settings as far as they are
  // filled instead of starting over.
  s.loaded = true;
  const MachineInfo& machine = Machine();
  s.screen.width = machine.screen_width;
  s.screen.height = machine.screen_height;
  s.screen.bits = machine.screen_bits;
  s.screen.dpi = machine.screen_dpi;
  // Defaults first, overrides second; the other way round every colour from machine.ini would be
  // lost.
  for (const NamedColor& c : kColors) s.colors[c.index] = c.value;
  ApplyOverrides(s, machine);
  s.system_palette = DefaultSystemPalette();
  return s;
}

// The taskbar's rectangle on its edge of the screen.
RECT TaskbarRect(const Settings& s) {
  // On a screen of 800 by 600 with size 30, the bottom edge gives 0, 570, 800, 600 and the right
  // edge 770, 0, 800, 600. The default case is the bottom edge.
  const int w = s.screen.width, h = s.screen.height, size = s.taskbar.size;
  switch (s.taskbar.edge) {
    case ABE_LEFT:
      return RECT{0, 0, size, h};
    case ABE_TOP:
      return RECT{0, 0, w, size};
    case ABE_RIGHT:
      return RECT{w - size, 0, w, h};
    default:
      return RECT{0, h - size, w, h};
  }
}

// The screen less the taskbar; an auto-hidden taskbar leaves the whole screen.
RECT WorkArea(const Settings& s) {
  RECT area{0, 0, s.screen.width, s.screen.height};
  // Whether the taskbar stays on top plays no part; only hiding it gives its space back.
  if (s.taskbar.auto_hide) return area;
  const RECT bar = TaskbarRect(s);
  // Only the side that touches the taskbar moves. With 800 by 600 and a bottom taskbar of 30, the
  // area is 0, 0, 800, 570.
  switch (s.taskbar.edge) {
    case ABE_LEFT:
      area.left = bar.right;
      break;
    case ABE_TOP:
      area.top = bar.bottom;
      break;
    case ABE_RIGHT:
      area.right = bar.left;
      break;
    default:
      area.bottom = bar.top;
      break;
  }
  return area;
}

int DefaultMetric(const Settings& s, int index) {
  int w = s.screen.width, h = s.screen.height;
  const RECT work = WorkArea(s);
  // The metrics that follow from the screen have to be answered before the table, where they stand
  // as -1. The track sizes start from the whole screen, the full-screen and maximized sizes from
  // the work area. With 800 by 600 and a bottom taskbar of 30, SM_CYFULLSCREEN is 570 - 19 = 551,
  // SM_CYMAXIMIZED 578 and SM_CYMAXTRACK 612.
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return w;
    case SM_CXFULLSCREEN:
      return work.right - work.left;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return h;
    case SM_CYFULLSCREEN:
      return work.bottom - work.top - 19;
    case SM_CXMAXTRACK:
      return w + 12;
    case SM_CYMAXTRACK:
      return h + 12;
    case SM_CXMAXIMIZED:
      return work.right - work.left + 8;
    case SM_CYMAXIMIZED:
      return work.bottom - work.top + 8;
    default:
      break;
  }
  for (const NamedMetric& m : kMetrics)
    if (m.index == index) return m.value;
  // An index that nobody knows gives 0 and sets no error.
  return 0;
}

void ClassicFont(LOGFONTA* lf, LONG weight) {
  *lf = LOGFONTA{};
  // A negative height asks for the height of the characters rather than of the cell; 11 pixels at
  // 96 DPI are about 8 points. All fields not set here stay 0 from the line above.
  lf->lfHeight = -11;
  lf->lfWeight = weight;
  lf->lfCharSet = DEFAULT_CHARSET;
  std::strcpy(lf->lfFaceName, "Tahoma");
}

// Callbacks into other layers, each of which may be empty. They are kept apart from Settings so
// that a machine reset does not drop them.
struct Hooks {
  std::function<void()> sys_colors;
  std::function<void(HWND)> palette;
  std::function<bool(UINT, UINT, PVOID, UINT, BOOL*)> parameters;
};

Hooks& H() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

TaskbarInfo Taskbar() {
  Guard guard(GdiLock());
  TaskbarInfo info = Loaded().taskbar;
  // The rectangle is worked out on each call and put into the copy; the one in the stored settings
  // is not kept up to date.
  info.rect = TaskbarRect(Loaded());
  return info;
}

RECT WorkArea() {
  Guard guard(GdiLock());
  return WorkArea(Loaded());
}

ScreenInfo Screen() {
  Guard guard(GdiLock());
  return Loaded().screen;
}

COLORREF SysColor(int index) {
  Guard guard(GdiLock());
  // An index out of range gives 0, which cannot be told from black.
  if (index < 0 || index >= kColorCount) return 0;
  return Loaded().colors[index];
}

// Hands out the stored palette itself, not a copy, and takes no lock. The caller must hold GdiLock
// for as long as it uses the reference, since a machine reset replaces the contents.
std::vector<PALETTEENTRY>& SystemPalette() {
  return Loaded().system_palette;
}

// There is one hook of each kind: a new one replaces the old, and an empty function removes it.
void SetSysColorChangeHook(std::function<void()> hook) {
  Guard guard(GdiLock());
  H().sys_colors = std::move(hook);
}

void SetPaletteChangeHook(std::function<void(HWND window)> hook) {
  Guard guard(GdiLock());
  H().palette = std::move(hook);
}

// The hook returns true when it has dealt with the action, and then *result is what
// SystemParametersInfoA returns. With false the action is reported as not modelled.
void SetSystemParametersHook(
    std::function<bool(UINT action, UINT param, PVOID data, UINT win_ini, BOOL* result)> hook) {
  Guard guard(GdiLock());
  H().parameters = std::move(hook);
}

void NotifyPaletteChanged(HWND window) {
  std::function<void(HWND)> hook;
  {
    Guard guard(GdiLock());
    // The hook is copied under the lock and called after this function has released it, so it may
    // call back into GDI or replace itself while it runs.
    hook = H().palette;
  }
  if (hook) hook(window);
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

DWORD WINAPI GetSysColor(int nIndex) {
  return SysColor(nIndex);
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  if (nIndex < 0 || nIndex >= kColorCount) return nullptr;
  Guard guard(GdiLock());
  // One brush for each index, kept alive by this map, so repeated calls return the same handle.
  static std::map<int, std::shared_ptr<Brush>> brushes;
  auto& brush = brushes[nIndex];
  // A brush whose handle is no longer in the object table is replaced by a new one, so the caller
  // does not get a stale handle. The brush stores the index and not the colour, so SetSysColors
  // need not touch it.
  if (!brush || !LookupObject(brush->handle)) {
    brush = std::make_shared<Brush>();
    brush->sys_color = nIndex;
    brush->stock = true;
    InsertObject(brush);
  }
  return static_cast<HBRUSH>(brush->handle);
}

BOOL WINAPI SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues) {
  // A count of 0 is valid even with null arrays; it changes nothing but still calls the hook.
  if (cElements < 0 || (cElements > 0 && (!lpaElements || !lpaRgbValues))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::function<void()> hook;
  {
    Guard guard(GdiLock());
    Settings& s = Loaded();
    // Indices out of range are passed over and the rest still take effect. The mask drops the top
    // byte, so that only red, green and blue are stored.
    for (int i = 0; i < cElements; ++i)
      if (lpaElements[i] >= 0 && lpaElements[i] < kColorCount)
        s.colors[lpaElements[i]] = lpaRgbValues[i] & 0xffffff;
    hook = H().sys_colors;
  }
  // Called once for the whole batch, when all colours are in place and the lock taken above is
  // released.
  if (hook) hook();
  return TRUE;
}

int WINAPI GetSystemMetrics(int nIndex) {
  Guard guard(GdiLock());
  Settings& s = Loaded();
  // An override wins even over the metrics that are worked out from the screen.
  auto it = s.metrics.find(nIndex);
  if (it != s.metrics.end()) return it->second;
  return DefaultMetric(s, nIndex);
}

// The foreground lock time-out is got and set in the window layer, never written to a profile.
// Differs from Windows: a few SPI_GET actions and the foreground lock time-out only.
BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni) {
  std::function<bool(UINT, UINT, PVOID, UINT, BOOL*)> hook;
  {
    // The actions answered here return from within this block. Only the default case leaves it,
    // with a copy of the hook, so that the hook runs without this lock.
    Guard guard(GdiLock());
    Settings& s = Loaded();
    switch (uiAction) {
      case SPI_GETNONCLIENTMETRICS: {
        auto* m = static_cast<NONCLIENTMETRICSA*>(pvParam);
        // The caller must fill in cbSize first. Two sizes are accepted: the full structure and the
        // shorter one without iPaddedBorderWidth.
        if (!m ||
            (m->cbSize != NONCLIENTMETRICSA_XP_SIZE && m->cbSize != sizeof(NONCLIENTMETRICSA))) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return FALSE;
        }
        UINT size = m->cbSize;
        m->iBorderWidth = 1;
        // Goes through GetSystemMetrics so that overrides from machine.ini show up here as well.
        // It takes GdiLock again, which works only because the lock can be entered twice by one
        // thread.
        m->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        m->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        m->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
        // One less than the metric: with the default of 19 the caption height is 18, and the small
        // caption below goes from 16 to 15.
        m->iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - 1;
        ClassicFont(&m->lfCaptionFont, FW_BOLD);
        m->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
        m->iSmCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION) - 1;
        ClassicFont(&m->lfSmCaptionFont, FW_BOLD);
        m->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
        m->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
        ClassicFont(&m->lfMenuFont, FW_NORMAL);
        ClassicFont(&m->lfStatusFont, FW_NORMAL);
        ClassicFont(&m->lfMessageFont, FW_NORMAL);
        // Written only for the full size; with the shorter structure this field lies past the end
        // of the caller's buffer.
        if (size == sizeof(NONCLIENTMETRICSA)) m->iPaddedBorderWidth = 0;
        return TRUE;
      }
      case SPI_GETICONTITLELOGFONT: {
        if (!pvParam) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return FALSE;
        }
        ClassicFont(static_cast<LOGFONTA*>(pvParam), FW_NORMAL);
        return TRUE;
      }
      case SPI_GETWORKAREA: {
        if (!pvParam) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return FALSE;
        }
        *static_cast<RECT*>(pvParam) = WorkArea(s);
        return TRUE;
      }
      // These three features are reported as switched off.
      case SPI_GETFLATMENU:
      case SPI_GETFONTSMOOTHING:
      case SPI_GETKEYBOARDCUES:
        if (!pvParam) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return FALSE;
        }
        *static_cast<BOOL*>(pvParam) = FALSE;
        return TRUE;
      default:
        hook = H().parameters;
        break;
    }
  }
  BOOL result = FALSE;
  // Once the hook has taken the action its result is final: a FALSE is returned as it is, and no
  // error code is set here.
  if (hook && hook(uiAction, uiParam, pvParam, fWinIni, &result)) return result;
  platform::NotModelled("SystemParametersInfoA", "action " + std::to_string(uiAction),
                        "ERROR_INVALID_PARAMETER");
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

}  // extern "C"
