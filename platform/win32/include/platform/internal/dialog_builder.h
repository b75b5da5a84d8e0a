// Writes the in-memory dialog templates of the platform's own dialogs (the controls' common
// dialogs and property sheet frame, the shell's Browse for Folder): a DLGTEMPLATE in the shell
// dialog font and its items. Defined in the controls layer.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace platform::controls {

class DialogBuilder {
 public:
  DialogBuilder(DWORD style, short cx, short cy, const std::string& title, DWORD ex_style = 0);
  // A control of a predefined class by ordinal (0x80 Button, 0x81 Edit, 0x82 Static,
  // 0x83 ListBox, 0x85 ComboBox).
  DialogBuilder& Item(WORD class_ordinal, const std::string& text, WORD id, DWORD style, short x,
                      short y, short cx, short cy);
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
  // For a PSCB_PRECREATE callback, which may change the style in place.
  DLGTEMPLATE* data() { return reinterpret_cast<DLGTEMPLATE*>(words_.data()); }
  size_t size() const { return words_.size() * sizeof(WORD); }

 private:
  void Dword(DWORD d);
  void Text(const std::string& s);
  std::vector<WORD> words_;
};

}  // namespace platform::controls
