// Checks a dialog's layout against the resource modules it is shown from: every control id it
// names is a control of its template, every string a string of the resource DLL, every picture
// a bitmap of the resource or bitmap DLL, and every id of its drawing order one of its pictures
// or buttons. Each problem is one line that names the dialog and the id.
#pragma once

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "status/alert_dialog.h"
#include "windows.h"

namespace layout_check {

// The control ids of a DIALOGEX template; false (with `why`) when the bytes are no such
// template or end before its last control.
inline bool TemplateControls(const BYTE* data, size_t size, std::set<int>& controls,
                             std::string& why) {
  size_t at = 0;
  auto word = [&](WORD& value) {
    if (at + 2 > size) return false;
    std::memcpy(&value, data + at, 2);
    at += 2;
    return true;
  };
  // A name or ordinal: 0xFFFF and a number, or a string of WCHARs up to a null.
  auto name = [&] {
    WORD first = 0;
    if (!word(first)) return false;
    if (first == 0xFFFF) return word(first);
    for (WORD c = first; c != 0;)
      if (!word(c)) return false;
    return true;
  };
  auto align = [&] { at = (at + 3) & ~size_t{3}; };
  DLGTEMPLATEEX head{};
  if (size < sizeof head) return why = "shorter than a template's header", false;
  std::memcpy(&head, data, sizeof head);
  if (head.dlgVer != 1 || head.signature != 0xFFFF) return why = "not a DIALOGEX template", false;
  at = sizeof head;
  if (!name() || !name() || !name()) return why = "ends in its header", false;
  if (head.style & (DS_SETFONT | DS_SHELLFONT)) {
    WORD skip = 0;
    if (!word(skip) || !word(skip) || !word(skip) || !name())
      return why = "ends in its font", false;
  }
  for (WORD i = 0; i < head.cDlgItems; ++i) {
    align();
    DLGITEMTEMPLATEEX item{};
    if (at + sizeof item > size) return why = "ends before control " + std::to_string(i), false;
    std::memcpy(&item, data + at, sizeof item);
    at += sizeof item;
    WORD extra = 0;
    if (!name() || !name() || !word(extra) || at + extra > size)
      return why = "ends in control " + std::to_string(i), false;
    at += extra;
    controls.insert(static_cast<int>(item.id));
  }
  return true;
}

// The problems of `layout` shown by the dialog `dialog` from the resource DLL `resources`, whose
// pictures may also come from the bitmap DLL `bitmaps`; empty when it has none.
inline std::vector<std::string> Problems(const std::string& dialog, const AlertLayout& layout,
                                         HMODULE resources, HMODULE bitmaps) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& text) { problems.push_back(dialog + ": " + text); };
  HRSRC found = ::FindResourceA(resources, MAKEINTRESOURCEA(layout.template_id), RT_DIALOG);
  HGLOBAL loaded = found ? ::LoadResource(resources, found) : nullptr;
  const auto* bytes = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
  if (!bytes) {
    problem("template " + std::to_string(layout.template_id) + " is not in the resource DLL");
    return problems;
  }
  std::set<int> controls;
  std::string why;
  if (!TemplateControls(bytes, ::SizeofResource(resources, found), controls, why)) {
    problem("template " + std::to_string(layout.template_id) + " " + why);
    return problems;
  }
  auto control = [&](const char* role, int id) {
    if (!controls.count(id))
      problem(std::string(role) + " " + std::to_string(id) + " is no control of template " +
              std::to_string(layout.template_id));
  };
  auto string = [&](const char* role, UINT id) {
    char text[2];
    if (::LoadStringA(resources, id, text, sizeof text) == 0)
      problem(std::string(role) + " string " + std::to_string(id) + " is not in the resource DLL");
  };
  auto bitmap = [&](const char* role, UINT id) {
    const LPCSTR name = MAKEINTRESOURCEA(id);
    if (!::FindResourceA(resources, name, RT_BITMAP) &&
        !(bitmaps && ::FindResourceA(bitmaps, name, RT_BITMAP)))
      problem(std::string(role) + " bitmap " + std::to_string(id) + " is in neither DLL");
  };

  if (layout.title_control) control("title", layout.title_control);
  if (layout.title_string) string("title", layout.title_string);
  if (layout.title_size_string) string("title size", layout.title_size_string);
  if (layout.palette_bitmap) bitmap("palette", layout.palette_bitmap);
  for (const AlertLayout::Text& text : layout.texts) {
    control("text", text.control);
    for (UINT id : text.strings) string("text", id);
  }
  std::set<int> drawn;
  for (const AlertLayout::Picture& picture : layout.pictures) {
    control("picture", picture.control);
    bitmap("picture", picture.bitmap);
    drawn.insert(picture.control);
  }
  for (const AlertLayout::Button& button : layout.buttons) {
    control("button", button.control);
    bitmap("button", button.normal);
    bitmap("button", button.second);
    drawn.insert(button.control);
  }
  for (int id : layout.draw_order) {
    if (!drawn.count(id))
      problem("draw order " + std::to_string(id) + " is neither a picture nor a button");
  }
  for (const AlertLayout::Help& help : layout.helps)
    for (int id : help.controls) control("help", id);
  for (int id : layout.help_disabled) control("disabled help", id);
  // Enter and Escape reach a dialog as IDOK and IDCANCEL whether or not it has such a control.
  for (const AlertLayout::Command& command : layout.commands)
    if (command.control != IDOK && command.control != IDCANCEL) control("command", command.control);
  if (layout.cancel_control && layout.cancel_control != IDCANCEL)
    control("cancel", layout.cancel_control);
  return problems;
}

}  // namespace layout_check
