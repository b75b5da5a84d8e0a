// The style-name table of a property set: the toolkit's style flags under their names, the
// image types, the split modes, the edit box's digits-only flag and the Windows extended
// styles under the prefix of the Windows family they are meant for.
#include <cstdint>
#include <vector>

#include "describe/gui_properties.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"

namespace {

struct StyleName {
  const char* name;
  std::int32_t value;
};

// The values are those of the toolkit the description was written for; toolkit_styles.h
// translates them where the toolkit of today differs.
constexpr StyleName kStyleNames[] = {
    {"DEFAULT_FRAME_STYLE", 0x20400E40},
    {"ICONIZE", 0x4000},
    {"CAPTION", 0x20000000},
    {"SYSTEM_MENU", 0x800},
    {"MINIMIZE_BOX", 0x400},
    {"MAXIMIZE_BOX", 0x200},
    {"STAY_ONTOP", 0x8000},
    {"SIMPLE_BORDER", 0x2000000},
    {"DOUBLE_BORDER", 0x10000000},
    {"SUNKEN_BORDER", 0x8000000},
    {"RAISED_BORDER", 0x4000000},
    {"STATIC_BORDER", 0x1000000},
    {"NO_BORDER", 0x200000},
    {"NO_3D", 0x800000},
    {"TE_MULTILINE", 0x20},
    {"TE_READONLY", 0x10},
    {"TE_PASSWORD", 0x800},
    {"TE_NUMBER", 0x1},
    {"GA_PROGRESSBAR", 0x10},
    {"GA_SMOOTH", 0x20},
    {"LC_LIST", 0x10},
    {"LC_REPORT", 0x20},
    {"LC_ICON", 0x4},
    {"LC_SMALL_ICON", 0x8},
    {"LC_ALIGN_LEFT", 0x80},
    {"LC_ALIGN_TOP", 0x40},
    {"LC_AUTOARRANGE", 0x100},
    {"LC_EDIT_LABELS", 0x400},
    {"LC_NO_HEADER", 0x800},
    {"LC_SINGLE_SEL", 0x2000},
    {"LC_SORT_ASCENDING", 0x4000},
    {"LC_SORT_DESCENDING", 0x8000},
    {"LC_HRULES", 0x2},
    {"LC_VRULES", 0x1},
    {"SPLIT_VERTICAL", 2},
    {"SPLIT_HORIZONTAL", 1},
    {"SP_3D", 0x300},
    {"SP_3DSASH", 0x100},
    {"SP_3DBORDER", 0x200},
    {"SP_FULLSASH", 0x400},
    {"SP_BORDER", 0x20},
    {"SP_NOBORDER", 0},
    {"SP_NOSASH", 0x10},
    {"SP_PERMIT_UNSPLIT", 0x40},
    {"SP_LIVE_UPDATE", 0x80},
    {"BMP", 1},
    {"JPG", 17},
    {"RB_GROUP", 0x4},
    {"CB_READONLY", 0x10},
    {"CB_SORT", 0x8},
    {"CB_DROPDOWN", 0x20},
    {"CB_SIMPLE", 0x4},
    {"TR_NO_BUTTONS", 0},
    {"TR_HAS_BUTTONS", 0x1},
    {"TR_NO_LINES", 0x4},
    {"TR_HIDE_ROOT", 0x800},
    {"TR_LINES_AT_ROOT", 0x8},
    {"TR_ROW_LINES", 0x400},
    {"TR_SINGLE", 0},
    {"TR_MULTIPLE", 0x20},
    {"HW_SCROLLBAR_AUTO", 0x4},
    {"HW_SCROLLBAR_NEVER", 0x2},
};

constexpr StyleName kExtendedStyles[] = {
    {"WS_EX_LEFTSCROLLBAR", 0x4000}, {"WS_EX_RTLREADING", 0x2000},        {"WS_EX_RIGHT", 0x1000},
    {"WS_EX_LAYOUTRTL", 0x400000},   {"WS_EX_NOINHERITLAYOUT", 0x100000},
};

CStdString Upper(CStdString text) {
  return text.MakeUpper();
}

}  // namespace

void GuiProperties::BuildStyleNames() {
  for (const StyleName& entry : kStyleNames) styleNames.emplace(entry.name, entry.value);
  // One description asks each Windows family for its own extended styles.
  const OSInfo os;
  const char* prefix = os.Is9X()                         ? "9X_"
                       : os.Is2KOrLater()                ? "XP2K_"
                       : os.GetType() == OSInfo::kWinNT4 ? "NT_"
                                                         : nullptr;
  if (!prefix) return;
  for (const StyleName& entry : kExtendedStyles)
    styleNames.emplace(CStdString(prefix) + entry.name, entry.value);
}

bool GuiProperties::FindStyleName(const CStdString& name, std::int32_t& value) const {
  auto found = styleNames.find(name);
  if (found == styleNames.end()) return false;
  value = found->second;
  return true;
}

// The OR of the names found; the last name keeps its trailing blanks and then is not found.
std::int32_t GuiProperties::styleList(const CStdString& value) const {
  std::vector<CStdString> names;
  StringTokenizer(value.c_str(), '|', StringTokenizer::kTrimLeading).GetAllTokens(names);
  std::int32_t flags = 0;
  for (const CStdString& name : names) {
    std::int32_t found = 0;
    if (FindStyleName(Upper(name), found)) flags |= found;
  }
  return flags;
}

void GuiProperties::SetStyle(const CStdString& value) {
  style = styleList(value);
}

void GuiProperties::SetExStyle(const CStdString& value) {
  exStyle = styleList(ResolveText(value));
}

bool GuiProperties::SetMode(const CStdString& value) {
  std::int32_t found = 0;
  if (!FindStyleName(Upper(value), found)) return false;
  mode = found;
  return true;
}
