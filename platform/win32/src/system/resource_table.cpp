// Finding a module's resource image: a loaded module's own QVX_RESOURCE_SYMBOL, else the
// QVX_RESOURCE_SECTION of its file (the program, data files), parsed once per loaded module.
#include "resource_table.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/modules.h"
#include "platform/internal/resource_image.h"
#include "platform/text.h"

namespace platform::resources::detail {
namespace {

namespace fs = std::filesystem;

struct Cached {
  const void* identity = nullptr;  // dlopen handle or data pointer
  std::uint64_t load = 0;          // the module's load number: a reload makes a new one
  std::shared_ptr<const Image> image;
};

struct State {
  std::mutex mutex;
  std::map<HMODULE, Cached> modules;
  // Every image ever handed out: HRSRC and LoadResource pointers stay valid.
  std::vector<std::shared_ptr<const Image>> kept;
};
State& S() {
  static State* s = new State;
  return *s;
}

bool ValidString(const BYTE* base, size_t size, std::uint32_t offset) {
  if (offset >= size) return false;
  return std::memchr(base + offset, 0, size - offset) != nullptr;
}

// The image at a symbol of a loaded module, bounded by the symbol's size when known.
std::shared_ptr<const Image> ImageAtSymbol(const void* address) {
  Dl_info info{};
  ElfW(Sym)* sym = nullptr;
  size_t limit = SIZE_MAX;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&sym), RTLD_DL_SYMENT) && sym &&
      sym->st_size)
    limit = sym->st_size;
  platform::resources::ResourceImageHeader h;
  if (limit < sizeof(h)) return nullptr;
  std::memcpy(&h, address, sizeof(h));
  size_t size = std::min<size_t>(limit, h.size);
  return ParseImage(static_cast<const BYTE*>(address), size, {});
}

// How a type or a name is indexed: a number, or a text folded as names compare without case.
// The marks keep the two apart, and the text's end keeps a type's part from running into its
// name's.
std::string IdPart(std::uint32_t id) {
  std::string part(1, '\x01');
  for (int shift = 0; shift < 32; shift += 8) part += static_cast<char>((id >> shift) & 0xFF);
  return part;
}
std::string TextPart(std::string_view utf8) {
  std::string part(1, '\x02');
  part += FoldName(utf8);
  part += '\0';
  return part;
}
std::string PartOf(std::uint32_t id, const std::string& text) {
  return text.empty() ? IdPart(id) : TextPart(text);
}

// A type or name as a caller gives it, read once: a number, "#<number>" or a name, which is
// compared without case in the UTF-8 the image holds. Its part in the index; none for a key
// that names no entry ("#" without a number, an empty name).
std::optional<std::string> KeyPart(LPCSTR key) {
  if (IS_INTRESOURCE(key))
    return IdPart(static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(key)));
  if (key[0] == '#') {
    char* end = nullptr;
    const unsigned long n = std::strtoul(key + 1, &end, 10);
    // "#" with anything but a number of 32 bits after it names no entry.
    if (end && *end == 0 && n <= 0xFFFFFFFFul) return IdPart(static_cast<std::uint32_t>(n));
    return std::nullopt;
  }
  if (!key[0]) return std::nullopt;
  return TextPart(AnsiToUtf8(key));
}

}  // namespace

std::shared_ptr<const Image> ParseImage(const BYTE* bytes, size_t size, std::vector<BYTE> owned) {
  using platform::resources::ResourceImageEntry;
  using platform::resources::ResourceImageHeader;
  auto image = std::make_shared<Image>();
  image->owned = std::move(owned);
  if (!image->owned.empty()) {
    bytes = image->owned.data();
    size = image->owned.size();
  }
  if (!bytes || size < sizeof(ResourceImageHeader)) return nullptr;
  ResourceImageHeader h;
  std::memcpy(&h, bytes, sizeof(h));
  if (std::memcmp(h.magic, kImageMagic, sizeof(h.magic)) != 0 || h.size > size) return nullptr;
  size = h.size;
  if (h.entries_offset > size || h.count > (size - h.entries_offset) / sizeof(ResourceImageEntry))
    return nullptr;
  for (std::uint32_t i = 0; i < h.count; ++i) {
    ResourceImageEntry e;
    std::memcpy(&e, bytes + h.entries_offset + i * sizeof(e), sizeof(e));
    if (e.data_offset > size || e.data_size > size - e.data_offset) return nullptr;
    Entry out;
    out.type_id = e.type_id;
    out.name_id = e.name_id;
    if (e.type_name_offset) {
      if (!ValidString(bytes, size, e.type_name_offset)) return nullptr;
      out.type_name = reinterpret_cast<const char*>(bytes + e.type_name_offset);
    }
    if (e.name_name_offset) {
      if (!ValidString(bytes, size, e.name_name_offset)) return nullptr;
      out.name = reinterpret_cast<const char*>(bytes + e.name_name_offset);
    }
    out.language = e.language;
    out.data = bytes + e.data_offset;
    out.size = e.data_size;
    image->entries.push_back(std::move(out));
  }
  for (const Entry& e : image->entries) {
    std::string type = PartOf(e.type_id, e.type_name);
    image->by_name[type + PartOf(e.name_id, e.name)].push_back(&e);
    image->types.insert(std::move(type));
  }
  return image;
}

std::optional<std::pair<size_t, size_t>> ElfSection(const BYTE* file, size_t size,
                                                    const char* name) {
  Elf64_Ehdr eh;
  if (!file || size < sizeof(eh)) return std::nullopt;
  std::memcpy(&eh, file, sizeof(eh));
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff > size ||
      eh.e_shnum > (size - eh.e_shoff) / sizeof(Elf64_Shdr) || eh.e_shstrndx >= eh.e_shnum)
    return std::nullopt;
  auto header = [&](size_t i) {
    Elf64_Shdr sh;
    std::memcpy(&sh, file + eh.e_shoff + i * sizeof(sh), sizeof(sh));
    return sh;
  };
  Elf64_Shdr strings = header(eh.e_shstrndx);
  if (strings.sh_offset > size || strings.sh_size > size - strings.sh_offset) return std::nullopt;
  const size_t name_length = std::strlen(name);
  for (size_t i = 0; i < eh.e_shnum; ++i) {
    Elf64_Shdr sh = header(i);
    if (sh.sh_type == SHT_NOBITS || sh.sh_name >= strings.sh_size) continue;
    if (strings.sh_size - sh.sh_name < name_length + 1) continue;
    const char* section_name = reinterpret_cast<const char*>(file + strings.sh_offset + sh.sh_name);
    if (std::memcmp(section_name, name, name_length + 1) != 0) continue;
    if (sh.sh_offset > size || sh.sh_size > size - sh.sh_offset) return std::nullopt;
    return std::make_pair(static_cast<size_t>(sh.sh_offset), static_cast<size_t>(sh.sh_size));
  }
  return std::nullopt;
}

std::shared_ptr<const Image> ImageOfFile(const fs::path& host) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(host, ec);
  std::ifstream in(host, std::ios::binary);
  if (ec || !in || size == 0) return nullptr;
  std::vector<BYTE> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return nullptr;
  auto where = ElfSection(bytes.data(), bytes.size(), QVX_RESOURCE_SECTION);
  if (!where || where->second == 0) return nullptr;
  std::vector<BYTE> owned(where->second);
  std::memcpy(owned.data(), bytes.data() + where->first, where->second);
  return ParseImage(nullptr, 0, std::move(owned));
}

std::shared_ptr<const Image> ImageOfModule(HMODULE module, DWORD* error) {
  std::optional<modules::ModuleInfo> info = modules::Find(module);
  if (!info) {
    *error = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  if (info->builtin) {
    *error = ERROR_RESOURCE_DATA_NOT_FOUND;
    return nullptr;
  }
  const bool bytes = info->datafile || info->resources_only;
  const void* identity = bytes ? info->data : info->dl_handle;
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    auto found = s.modules.find(info->handle);
    if (found != s.modules.end() && found->second.identity == identity &&
        found->second.load == info->load) {
      if (!found->second.image) *error = ERROR_RESOURCE_DATA_NOT_FOUND;
      return found->second.image;
    }
  }
  std::shared_ptr<const Image> image;
  if (bytes) {
    auto where =
        ElfSection(static_cast<const BYTE*>(info->data), info->data_size, QVX_RESOURCE_SECTION);
    if (where)
      image = ParseImage(static_cast<const BYTE*>(info->data) + where->first, where->second, {});
  } else {
    void* dl = info->dl_handle;
    bool close = false;
    if (!dl && info->program) {
      dl = dlopen(nullptr, RTLD_NOW);
      close = dl != nullptr;
    }
    if (dl) {
      void* symbol = dlsym(dl, QVX_RESOURCE_SYMBOL_NAME);
      Dl_info where{};
      // Only the module's own symbol: dlsym also searches the libraries it depends on.
      if (symbol && dladdr(symbol, &where) && where.dli_fbase == static_cast<void*>(info->handle))
        image = ImageAtSymbol(symbol);
      if (close) dlclose(dl);
    }
    if (!image && !info->host_path.empty()) image = ImageOfFile(info->host_path);
  }
  std::lock_guard lock(s.mutex);
  s.modules[info->handle] = Cached{identity, info->load, image};
  if (image) s.kept.push_back(image);
  if (!image) *error = ERROR_RESOURCE_DATA_NOT_FOUND;
  return image;
}

const Entry* FindEntry(const Image& image, LPCSTR type, LPCSTR name, std::optional<WORD> language,
                       DWORD* error) {
  const std::optional<std::string> type_part = KeyPart(type), name_part = KeyPart(name);
  const bool type_seen = type_part && image.types.count(*type_part) != 0;
  const std::vector<const Entry*>* found = nullptr;
  if (type_seen && name_part) {
    auto it = image.by_name.find(*type_part + *name_part);
    if (it != image.by_name.end()) found = &it->second;
  }
  if (!found) {
    *error = type_seen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
    return nullptr;
  }
  const std::vector<const Entry*>& named = *found;
  auto with = [&](WORD lang, WORD mask) -> const Entry* {
    for (const Entry* e : named)
      if ((e->language & mask) == (lang & mask)) return e;
    return nullptr;
  };
  if (language && (*language & 0x3FF) != LANG_NEUTRAL) {
    if (const Entry* e = with(*language, 0xFFFF)) return e;
    if (const Entry* e = with(*language, 0x3FF)) return e;
    *error = ERROR_RESOURCE_LANG_NOT_FOUND;
    return nullptr;
  }
  // The neutral one, then the user's language, then English, then any.
  if (language) {
    if (const Entry* e = with(*language, 0xFFFF)) return e;
  }
  if (const Entry* e = with(0, 0xFFFF)) return e;
  const WORD user = GetUserDefaultLangID();
  if (const Entry* e = with(user, 0xFFFF)) return e;
  if (const Entry* e = with(user, 0x3FF)) return e;
  if (const Entry* e = with(0x0409, 0x3FF)) return e;
  return named.front();
}

const Entry* FindInModule(HMODULE module, LPCSTR type, LPCSTR name, std::optional<WORD> language) {
  DWORD error = 0;
  std::shared_ptr<const Image> image = ImageOfModule(module, &error);
  if (!image) {
    SetLastError(error);
    return nullptr;
  }
  if (!name || !type) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const Entry* e = FindEntry(*image, type, name, language, &error);
  if (!e) SetLastError(error);
  return e;
}

}  // namespace platform::resources::detail
