// The in-memory templates of this layer's dialogs.
#include "platform/internal/dialog_builder.h"

namespace platform::controls {

DialogBuilder::DialogBuilder(DWORD style, short cx, short cy, const std::string& title,
                             DWORD ex_style) {
  Dword(style | DS_SETFONT);
  Dword(ex_style);
  words_.push_back(0);  // the item count, counted by Item
  words_.push_back(0);
  words_.push_back(0);
  words_.push_back(static_cast<WORD>(cx));
  words_.push_back(static_cast<WORD>(cy));
  words_.push_back(0);  // no menu
  words_.push_back(0);  // the dialog class
  Text(title);
  words_.push_back(8);
  Text("MS Shell Dlg");
}

DialogBuilder& DialogBuilder::Item(WORD class_ordinal, const std::string& text, WORD id,
                                   DWORD style, short x, short y, short cx, short cy) {
  if (words_.size() % 2) words_.push_back(0);  // items start on a DWORD
  Dword(style | WS_CHILD);
  Dword(0);
  for (short v : {x, y, cx, cy}) words_.push_back(static_cast<WORD>(v));
  words_.push_back(id);
  words_.push_back(0xFFFF);
  words_.push_back(class_ordinal);
  Text(text);
  words_.push_back(0);  // no creation data
  ++words_[4];
  return *this;
}

void DialogBuilder::Dword(DWORD d) {
  words_.push_back(static_cast<WORD>(d & 0xFFFF));
  words_.push_back(static_cast<WORD>(d >> 16));
}

void DialogBuilder::Text(const std::string& s) {
  for (char c : s) words_.push_back(static_cast<unsigned char>(c));
  words_.push_back(0);
}

}  // namespace platform::controls
