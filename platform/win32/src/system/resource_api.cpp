// FindResource and its companions, LoadString, and the module code's answer to the version API
// (a module file's VERSIONINFO).
#include "platform/internal/module_resources.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "resource_table.h"

namespace {

using platform::resources::detail::Entry;
using platform::resources::detail::FindInModule;

const Entry* AsEntry(HRSRC resource) {
  return reinterpret_cast<const Entry*>(resource);
}

// The string `id` of a module: its UTF-16 characters (not terminated) and their count.
bool FindString(HINSTANCE instance, UINT id, const WCHAR** text, int* length) {
  const Entry* block =
      FindInModule(instance, RT_STRING, MAKEINTRESOURCEA(((id >> 4) & 0xFFFF) + 1));
  if (!block) return false;
  const BYTE* p = block->data;
  const BYTE* end = p + block->size;
  for (UINT i = 0; i < 16; ++i) {
    if (end - p < 2) break;
    WORD n = static_cast<WORD>(p[0] | (p[1] << 8));
    p += 2;
    if (static_cast<size_t>(end - p) < n * 2u) break;
    if (i == (id & 15)) {
      if (n == 0) break;
      *text = reinterpret_cast<const WCHAR*>(p);
      *length = n;
      return true;
    }
    p += n * 2;
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return false;
}

}  // namespace

namespace platform::resources {

std::optional<std::vector<BYTE>> ModuleVersionBlock(const std::string& windows_path) {
  std::shared_ptr<const detail::Image> image;
  for (const auto& m : modules::Loaded()) {
    if (!m.builtin && EqualNoCaseAnsi(m.windows_path, windows_path)) {
      DWORD error = 0;
      image = detail::ImageOfModule(m.handle, &error);
      break;
    }
  }
  if (!image) {
    paths::Resolved r;
    if (paths::Resolve(windows_path, &r) != 0 || !r.exists || r.is_directory) return std::nullopt;
    image = detail::ImageOfFile(r.host);
  }
  if (!image) return std::nullopt;
  DWORD error = 0;
  const Entry* e = detail::FindEntry(*image, RT_VERSION, MAKEINTRESOURCEA(1), std::nullopt, &error);
  if (!e) {
    for (const Entry& any : image->entries)
      if (any.type_name.empty() && any.type_id == 16) e = &any;
  }
  if (!e) return std::nullopt;
  return std::vector<BYTE>(e->data, e->data + e->size);
}

}  // namespace platform::resources

extern "C" {

HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
  return reinterpret_cast<HRSRC>(const_cast<Entry*>(FindInModule(module, type, name, language)));
}

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  return reinterpret_cast<HRSRC>(const_cast<Entry*>(FindInModule(module, type, name)));
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
  if (!resource) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return const_cast<BYTE*>(AsEntry(resource)->data);
}

LPVOID WINAPI LockResource(HGLOBAL data) {
  return data;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
  if (!resource) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return AsEntry(resource)->size;
}

BOOL WINAPI FreeResource(HGLOBAL) {
  return FALSE;  // resources live as long as their module
}

BOOL WINAPI EnumResourceNamesA(HMODULE module, LPCSTR type, ENUMRESNAMEPROCA proc, LONG_PTR param) {
  DWORD error = 0;
  auto image = platform::resources::detail::ImageOfModule(module, &error);
  if (!image) {
    SetLastError(error);
    return FALSE;
  }
  if (!proc || !type) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool any = false;
  std::vector<std::string> seen;
  for (const Entry& e : image->entries) {
    bool same_type = IS_INTRESOURCE(type)
                         ? e.type_name.empty() && e.type_id == reinterpret_cast<ULONG_PTR>(type)
                         : platform::EqualNoCase(e.type_name, platform::AnsiToUtf8(type));
    if (!same_type) continue;
    // One call per name, whatever the languages.
    std::string key = e.name.empty() ? "#" + std::to_string(e.name_id) : e.name;
    bool repeated = false;
    for (const auto& s : seen) repeated = repeated || s == key;
    if (repeated) continue;
    seen.push_back(key);
    any = true;
    std::string ansi = platform::Utf8ToAnsi(e.name);
    LPSTR name = e.name.empty() ? MAKEINTRESOURCEA(e.name_id) : ansi.data();
    if (!proc(module, type, name, param)) return TRUE;
  }
  if (!any) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

int WINAPI LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int max) {
  if (!buffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const WCHAR* text = nullptr;
  int length = 0;
  if (!FindString(instance, id, &text, &length)) {
    if (max > 0) buffer[0] = 0;
    return 0;
  }
  if (max == 0) {  // the caller takes a pointer to the read-only string
    *reinterpret_cast<const WCHAR**>(buffer) = text;
    return length;
  }
  int n = std::min(length, max - 1);
  std::copy(text, text + n, buffer);
  buffer[n] = 0;
  return n;
}

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int max) {
  if (!buffer || max <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const WCHAR* text = nullptr;
  int length = 0;
  if (!FindString(instance, id, &text, &length)) {
    buffer[0] = 0;
    return 0;
  }
  std::string ansi = platform::Utf8ToAnsi(
      platform::Utf16ToUtf8(std::u16string_view(text, static_cast<size_t>(length))));
  size_t n = std::min(ansi.size(), static_cast<size_t>(max - 1));
  std::copy(ansi.begin(), ansi.begin() + static_cast<std::ptrdiff_t>(n), buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

}  // extern "C"
