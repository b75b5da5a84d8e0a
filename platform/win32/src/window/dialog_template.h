// Dialog templates in their resource layout (DLGTEMPLATE and DLGTEMPLATEEX, with the items that
// follow), read into plain records with bounds checks.
#pragma once

#include <string>
#include <vector>

#include "winuser.h"

namespace platform::window {

struct DialogItem {
  DWORD style = 0;
  DWORD ex_style = 0;
  DWORD help_id = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  std::string class_name;  // predefined classes by ordinal come out by name ("Button" ...)
  std::string text;
  bool text_is_ordinal = false;
  WORD text_ordinal = 0;
  std::vector<BYTE> data;  // creation data, with its leading size WORD
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD ex_style = 0;
  DWORD help_id = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::string menu;  // "#n" for an ordinal
  bool has_menu = false;
  std::string class_name;
  bool has_class = false;
  std::string title;
  bool has_font = false;
  WORD point_size = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 1;  // DEFAULT_CHARSET
  std::string face;
  std::vector<DialogItem> items;
};

// Reads a template of `size` bytes (SIZE_MAX when the caller does not know it). False when the
// template is malformed or runs past its end.
[[nodiscard]] bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out);

}  // namespace platform::window
