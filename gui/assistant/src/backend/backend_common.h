// What the back-end's units share: the setting tests, the trace lines, the assistant window and
// the bounded copy into the fixed path buffers.
#pragma once

#include <cstring>

#include "afx.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"

namespace backend {

inline bool SettingIs(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}
inline CString Text(const char* key) {
  return QWAStringSetting(key);
}
inline void Trace(const char* text) {
  g_QWASpy.OutputData(CString(text));
}
inline void Trace(const CString& text) {
  g_QWASpy.OutputData(text);
}
inline void Trace(int value) {
  g_QWASpy.OutputData(value);
}
// The seller's layout: either seller option is 1.
inline bool SellerStyle() {
  return SettingIs("IDO_VARO_GUI_OPTION", 1) || SettingIs("IDO_VARO_2STEP_INSTALLWIZARD_OPTION", 1);
}
// A preload value that names nothing: empty, or the reader's text for a missing key.
inline bool PreloadUnset(const CString& value) {
  return value.IsEmpty() || value == Text("IDO_DEFAULTSTRING");
}
// Copies `text` into a path buffer of `size` characters; a text that does not fit is refused,
// traced, and leaves the buffer as it was.
inline bool CopyPath(char* buffer, size_t size, const CString& text, const char* what) {
  const size_t length = static_cast<size_t>(text.GetLength());
  if (length + 1 > size) {
    Trace(CString(what) + " too long, refused:");
    Trace(text);
    return false;
  }
  std::memcpy(buffer, static_cast<const char*>(text), length + 1);
  return true;
}
// A folder with its trailing backslash.
inline CString WithBackslash(CString folder) {
  if (folder.IsEmpty() || folder[folder.GetLength() - 1] != '\\') folder += "\\";
  return folder;
}
CString SystemFolder();
// An environment variable; empty when it is not set.
CString Environment(const char* name);

}  // namespace backend
