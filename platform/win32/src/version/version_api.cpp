// GetFileVersionInfo and VerQueryValue. The block handed to the caller is the binary UTF-16
// block followed by an area of the same size where VerQueryValueA leaves the ANSI forms of
// the strings it is asked for, as the A functions of Windows do.
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/internal/last_error.h"
#include "platform/internal/module_resources.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/version_record.h"
#include "winver.h"

namespace platform::version {
namespace {

constexpr const char* kRecordName = "user.qvx.versioninfo";

WORD Get16(const BYTE* p) {
  return static_cast<WORD>(p[0] | (p[1] << 8));
}
size_t Align(size_t n) {
  return (n + 3) & ~size_t{3};
}

struct Parsed {
  size_t start = 0, end = 0;  // offsets in the block
  WORD value_length = 0, type = 0;
  std::u16string key;
  size_t value = 0;  // offset of the value
  size_t children = 0;
};

// Reads the node at `at`; false when it does not fit in `limit`.
bool ParseNode(const BYTE* block, size_t at, size_t limit, Parsed* node) {
  if (at + 6 > limit) return false;
  WORD length = Get16(block + at);
  if (length < 6 || at + length > limit) return false;
  node->start = at;
  node->end = at + length;
  node->value_length = Get16(block + at + 2);
  node->type = Get16(block + at + 4);
  size_t p = at + 6;
  node->key.clear();
  while (p + 2 <= node->end && Get16(block + p) != 0) {
    node->key += static_cast<char16_t>(Get16(block + p));
    p += 2;
  }
  if (p + 2 > node->end) return false;
  p = Align(p + 2);
  node->value = p;
  size_t value_bytes = node->type == 1 ? size_t{node->value_length} * 2 : node->value_length;
  if (node->value + value_bytes > node->end)
    value_bytes = node->end > node->value ? node->end - node->value : 0;
  node->children = Align(node->value + value_bytes);
  return true;
}

std::optional<std::vector<BYTE>> FileBlock(const std::string& path, DWORD* error) {
  paths::Resolved r;
  if (DWORD e = paths::Resolve(path, &r)) {
    *error = e;
    return std::nullopt;
  }
  if (!r.exists) {
    *error = r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }
  ssize_t size = ::getxattr(r.host.c_str(), kRecordName, nullptr, 0);
  if (size > 0) {
    std::vector<BYTE> block(static_cast<size_t>(size));
    size = ::getxattr(r.host.c_str(), kRecordName, block.data(), block.size());
    if (size > 0) {
      block.resize(static_cast<size_t>(size));
      return block;
    }
  }
  if (auto block = resources::ModuleVersionBlock(r.full)) return block;
  *error = ERROR_RESOURCE_DATA_NOT_FOUND;
  return std::nullopt;
}

// The block as it is handed out: the root's length is what VerQueryValueA goes by, so it must
// never claim more than the bytes stored, nor more than the half of the caller's buffer that
// the ANSI texts leave room for. A root shorter than its own header is no block.
std::optional<std::vector<BYTE>> HandedOutBlock(std::vector<BYTE> stored, DWORD* error) {
  if (stored.size() < 6 || Get16(stored.data()) < 6) {
    *error = ERROR_RESOURCE_DATA_NOT_FOUND;
    return std::nullopt;
  }
  const size_t length = std::min<size_t>(Get16(stored.data()), stored.size());
  stored.resize(length);
  stored[0] = static_cast<BYTE>(length & 0xFF);
  stored[1] = static_cast<BYTE>(length >> 8);
  return stored;
}

}  // namespace

DWORD SetFileRecord(const std::string& windows_path, const VersionRecord& record) {
  paths::Resolved r;
  if (DWORD e = paths::Resolve(windows_path, &r)) return e;
  if (!r.exists) return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  std::vector<BYTE> block = BuildBlock(record);
  if (::setxattr(r.host.c_str(), kRecordName, block.data(), block.size(), 0) != 0)
    return ERROR_WRITE_FAULT;
  return 0;
}

DWORD RemoveFileRecord(const std::string& windows_path) {
  paths::Resolved r;
  if (DWORD e = paths::Resolve(windows_path, &r)) return e;
  if (!r.exists) return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  if (::removexattr(r.host.c_str(), kRecordName) != 0 && errno != ENODATA) return ERROR_WRITE_FAULT;
  return 0;
}

}  // namespace platform::version

namespace version = platform::version;

extern "C" {

DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR lptstrFilename, LPDWORD lpdwHandle) {
  if (lpdwHandle) *lpdwHandle = 0;
  if (platform::TakeFault("GetFileVersionInfoSizeA")) return 0;
  if (!lptstrFilename) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD error = 0;
  auto block = version::FileBlock(lptstrFilename, &error);
  if (block) block = version::HandedOutBlock(std::move(*block), &error);
  if (!block) {
    SetLastError(error);
    return 0;
  }
  return static_cast<DWORD>(version::Align(block->size()) * 2);
}

BOOL WINAPI GetFileVersionInfoA(LPCSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData) {
  if (platform::TakeFault("GetFileVersionInfoA")) return FALSE;
  if (!lptstrFilename || !lpData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD error = 0;
  auto block = version::FileBlock(lptstrFilename, &error);
  if (block) block = version::HandedOutBlock(std::move(*block), &error);
  if (!block) {
    SetLastError(error);
    return FALSE;
  }
  size_t whole = version::Align(block->size()) * 2;
  if (dwLen < whole) {
    // A buffer smaller than asked for: the root claims only the half it can hold, so that
    // VerQueryValueA's texts still land inside it.
    const size_t half = (dwLen / 2) & ~size_t{3};
    if (half < 6) return platform::Fail(ERROR_INSUFFICIENT_BUFFER);
    block->resize(half);
    (*block)[0] = static_cast<BYTE>(half & 0xFF);
    (*block)[1] = static_cast<BYTE>(half >> 8);
    whole = half * 2;
  }
  std::vector<BYTE> out(whole, 0);
  std::memcpy(out.data(), block->data(), block->size());
  std::memcpy(lpData, out.data(), whole);
  return TRUE;
}

BOOL WINAPI VerQueryValueA(LPCVOID pBlock, LPCSTR lpSubBlock, LPVOID* lplpBuffer, PUINT puLen) {
  if (!pBlock || !lpSubBlock || !lplpBuffer) return FALSE;
  auto* block = static_cast<BYTE*>(const_cast<void*>(pBlock));
  const size_t limit = version::Get16(block);
  version::Parsed node;
  if (!version::ParseNode(block, 0, limit, &node) || node.key != u"VS_VERSION_INFO") return FALSE;

  std::string sub = lpSubBlock;
  std::vector<std::string> parts;
  std::string part;
  for (char c : sub) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);

  for (const std::string& name : parts) {
    const std::u16string wanted = platform::Utf8ToUtf16(platform::AnsiToUtf8(name));
    bool found = false;
    for (size_t at = node.children; at < node.end;) {
      version::Parsed child;
      if (!version::ParseNode(block, at, node.end, &child)) break;
      if (platform::EqualNoCase(platform::Utf16ToUtf8(child.key), platform::Utf16ToUtf8(wanted))) {
        node = child;
        found = true;
        break;
      }
      at = version::Align(child.end);
    }
    if (!found) return FALSE;
  }

  if (parts.empty() || node.type == 0) {
    *lplpBuffer = block + node.value;
    // Never more bytes than the node holds, whatever its value length claims.
    const size_t stored = node.end > node.value ? node.end - node.value : 0;
    if (puLen) *puLen = static_cast<UINT>(std::min<size_t>(node.value_length, stored));
    return node.value_length > 0 || !parts.empty();
  }
  // A text value: its ANSI form goes to the second half of the block, at half its offset.
  // Both the read and the write stop at the node's end, whatever its value length claims.
  const size_t stored_chars = node.end > node.value ? (node.end - node.value) / 2 : 0;
  const size_t chars = std::min<size_t>(node.value_length, stored_chars);
  std::u16string text;
  for (size_t i = 0; i < chars; ++i) {
    WORD c = version::Get16(block + node.value + 2 * i);
    if (!c) break;
    text += static_cast<char16_t>(c);
  }
  std::string ansi = platform::Utf8ToAnsi(platform::Utf16ToUtf8(text));
  const size_t area = version::Align(limit);
  char* out = reinterpret_cast<char*>(block + area + node.value / 2);
  size_t room = chars;  // the value held as many characters in UTF-16
  if (ansi.size() + 1 > room) ansi.resize(room ? room - 1 : 0);
  std::memcpy(out, ansi.c_str(), ansi.size() + 1);
  *lplpBuffer = out;
  if (puLen) *puLen = static_cast<UINT>(ansi.size() + 1);
  return TRUE;
}

}  // extern "C"
