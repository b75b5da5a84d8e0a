// The shell's folders as IShellFolder objects, their enumerators and the shell allocator:
// SHGetDesktopFolder gives the root, BindToObject the folders below it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "item_lists.h"
#include "namespace_nodes.h"
#include "namespace_objects.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "windows.h"

extern "C" const IID IID_IMalloc = {
    0x00000002, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IShellFolder = {
    0x000214E6, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IEnumIDList = {
    0x000214F2, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IContextMenu = {
    0x000214E4, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IExtractIconA = {
    0x000214EB, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace platform::shell_namespace {
namespace {

using item_lists::Item;

// What the folders do not model, told once to the debugger.
HRESULT NotImplemented(const char* method) {
  NotModelled("SHGetDesktopFolder", method, "E_NOTIMPL");
  return E_NOTIMPL;
}

// The task allocator: one object for the process, never freed.
class ShellMalloc final : public IMalloc {
 public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IMalloc) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  void* Alloc(SIZE_T cb) override { return CoTaskMemAlloc(cb); }
  void* Realloc(void* pv, SIZE_T cb) override {
    if (!pv) return Alloc(cb);
    if (cb == 0) {
      Free(pv);
      return nullptr;
    }
    void* moved = Alloc(cb);
    if (!moved) return nullptr;
    std::memcpy(moved, pv, std::min<SIZE_T>(cb, GetSize(pv)));
    Free(pv);
    return moved;
  }
  void Free(void* pv) override { CoTaskMemFree(pv); }
  SIZE_T GetSize(void* pv) override { return pv ? LocalSize(pv) : static_cast<SIZE_T>(-1); }
  int DidAlloc(void* pv) override { return pv ? -1 : 0; }
  void HeapMinimize() override {}
};

std::string FromWide(LPCOLESTR text) {
  return Utf8ToAnsi(Utf16ToUtf8(text));
}

LPWSTR WideCopy(const std::string& ansi) {
  const std::u16string wide = Utf8ToUtf16(AnsiToUtf8(ansi));
  auto* out = static_cast<LPWSTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(WCHAR)));
  if (!out) return nullptr;
  std::memcpy(out, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
  return out;
}

class Enumerator final : public ComObject<IEnumIDList> {
 public:
  explicit Enumerator(std::vector<std::vector<Item>> lists)
      : ComObject(IID_IEnumIDList), lists_(std::move(lists)) {}

  HRESULT Next(ULONG celt, LPITEMIDLIST* rgelt, ULONG* fetched) override {
    if (!rgelt || (celt > 1 && !fetched)) return E_INVALIDARG;
    ULONG got = 0;
    while (got < celt && next_ < lists_.size()) {
      LPITEMIDLIST list = item_lists::Make(lists_[next_]);
      if (!list) break;
      rgelt[got++] = list;
      ++next_;
    }
    if (fetched) *fetched = got;
    return got == celt ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG celt) override {
    const size_t left = lists_.size() - next_;
    next_ += std::min<size_t>(celt, left);
    return celt <= left ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumIDList** out) override {
    if (!out) return E_POINTER;
    auto* copy = new Enumerator(lists_);
    copy->next_ = next_;
    *out = copy;
    return S_OK;
  }

 private:
  std::vector<std::vector<Item>> lists_;
  size_t next_ = 0;
};

// A folder of the namespace. Lists given to it are relative to it; the desktop also reads
// absolute lists, since its children's lists are the absolute lists of their first items.
class Folder final : public ComObject<IShellFolder> {
 public:
  explicit Folder(const Node& node) : ComObject(IID_IShellFolder), node_(node) {}

  HRESULT ParseDisplayName(HWND, LPBC, LPOLESTR name, ULONG* eaten, LPITEMIDLIST* ppidl,
                           ULONG* attributes) override {
    if (!ppidl) return E_POINTER;
    *ppidl = nullptr;
    if (!name) return E_INVALIDARG;
    const std::string text = FromWide(name);
    std::optional<Node> found = ParseName(node_, text);
    if (!found) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    std::vector<Item> items = ItemsOf(*found);
    if (node_.kind != Node::kDesktop) items = Relative(items);
    *ppidl = item_lists::Make(items);
    if (!*ppidl) return E_OUTOFMEMORY;
    if (eaten) {
      ULONG n = 0;
      while (name[n]) ++n;
      *eaten = n;
    }
    if (attributes) *attributes &= Attributes(*found);
    return S_OK;
  }

  HRESULT EnumObjects(HWND, SHCONTF flags, IEnumIDList** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (TakeFault("IShellFolder::EnumObjects")) return E_FAIL;
    std::optional<std::vector<Node>> children = Children(node_, flags);
    if (!children) return NotImplemented("IShellFolder::EnumObjects");
    std::vector<std::vector<Item>> lists;
    for (const Node& child : *children) lists.push_back(Relative(ItemsOf(child)));
    *out = new Enumerator(std::move(lists));
    return S_OK;
  }

  HRESULT BindToObject(LPCITEMIDLIST pidl, LPBC, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    std::optional<Node> child = Resolve(pidl);
    if (!child || child->kind == Node::kDesktop) return E_INVALIDARG;
    if (!IsFolder(*child)) return E_FAIL;
    if (riid != IID_IShellFolder && riid != IID_IUnknown) return E_NOINTERFACE;
    *ppv = NewFolder(*child);
    return S_OK;
  }

  HRESULT BindToStorage(LPCITEMIDLIST, LPBC, REFIID, void** ppv) override {
    if (ppv) *ppv = nullptr;
    return NotImplemented("IShellFolder::BindToStorage");
  }

  HRESULT CompareIDs(LPARAM, LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2) override {
    std::optional<Node> a = Resolve(pidl1), b = Resolve(pidl2);
    if (!a || !b) return E_INVALIDARG;
    const std::string x = DisplayName(*a, SHGDN_FORPARSING);
    const std::string y = DisplayName(*b, SHGDN_FORPARSING);
    const int order = lstrcmpiA(x.c_str(), y.c_str());
    return MAKE_HRESULT(SEVERITY_SUCCESS, 0,
                        static_cast<USHORT>(order < 0   ? -1
                                            : order > 0 ? 1
                                                        : 0));
  }

  HRESULT CreateViewObject(HWND, REFIID, void** ppv) override {
    if (ppv) *ppv = nullptr;
    return NotImplemented("IShellFolder::CreateViewObject");
  }

  HRESULT GetAttributesOf(UINT cidl, LPCITEMIDLIST* apidl, SFGAOF* in_out) override {
    if (!in_out || (cidl && !apidl)) return E_INVALIDARG;
    SFGAOF attributes = cidl ? ~SFGAOF{0} : Attributes(node_);
    for (UINT i = 0; i < cidl; ++i) {
      std::optional<Node> child = Resolve(apidl[i]);
      if (!child) return E_INVALIDARG;
      attributes &= Attributes(*child);
    }
    *in_out &= attributes;
    return S_OK;
  }

  HRESULT GetUIObjectOf(HWND, UINT cidl, LPCITEMIDLIST* apidl, REFIID riid, UINT*,
                        void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (cidl != 1 || !apidl) return E_INVALIDARG;
    std::optional<Node> child = Resolve(apidl[0]);
    if (!child) return E_INVALIDARG;
    if (riid == IID_IContextMenu) {
      if (TakeFault("IShellFolder::GetUIObjectOf")) return E_FAIL;
      *ppv = NewContextMenu(*child);
      return S_OK;
    }
    if (riid == IID_IExtractIconA) {
      if (TakeFault("IShellFolder::GetUIObjectOf")) return E_FAIL;
      *ppv = NewIconExtractor(*child);
      return S_OK;
    }
    return E_NOINTERFACE;
  }

  HRESULT GetDisplayNameOf(LPCITEMIDLIST pidl, SHGDNF flags, STRRET* name) override {
    if (!name) return E_POINTER;
    std::vector<size_t> offsets;
    std::optional<std::vector<Item>> items = item_lists::Parse(pidl, &offsets);
    std::optional<Node> child = Resolve(pidl);
    if (!items || !child) return E_INVALIDARG;
    if (TakeFault("IShellFolder::GetDisplayNameOf")) return E_FAIL;
    const std::string text = DisplayName(*child, flags);
    // Computers answer with the name inside their item, printers with the text itself, the
    // rest with wide text, as the folders of Windows answer in their different ways.
    if (child->kind == Node::kComputer && text == items->back().text) {
      name->uType = STRRET_OFFSET;
      name->uOffset = static_cast<UINT>(offsets.back());
      return S_OK;
    }
    if (child->kind == Node::kPrinter && text.size() < sizeof name->cStr) {
      name->uType = STRRET_CSTR;
      std::memcpy(name->cStr, text.c_str(), text.size() + 1);
      return S_OK;
    }
    name->uType = STRRET_WSTR;
    name->pOleStr = WideCopy(text);
    return name->pOleStr ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT SetNameOf(HWND, LPCITEMIDLIST, LPCOLESTR, SHGDNF, LPITEMIDLIST* out) override {
    if (out) *out = nullptr;
    return NotImplemented("IShellFolder::SetNameOf");
  }

 private:
  // The node a list names: below this folder, or anywhere for the desktop.
  std::optional<Node> Resolve(LPCITEMIDLIST pidl) const {
    std::optional<std::vector<Item>> items = item_lists::Parse(pidl);
    if (!items) return std::nullopt;
    std::vector<Item> absolute = ItemsOf(node_);
    if (node_.kind == Node::kFile) {
      // A file-system child's item carries its full path already.
      if (items->size() != 1) return std::nullopt;
      absolute = *items;
    } else {
      absolute.insert(absolute.end(), items->begin(), items->end());
    }
    return NodeOf(absolute);
  }

  // A child's list relative to this folder: its items after the folder's own.
  std::vector<Item> Relative(std::vector<Item> absolute) const {
    if (node_.kind == Node::kFile) return absolute;
    const size_t own = ItemsOf(node_).size();
    absolute.erase(absolute.begin(), absolute.begin() + std::min(own, absolute.size()));
    return absolute;
  }

  Node node_;
};

}  // namespace

IShellFolder* NewFolder(const Node& node) {
  return new Folder(node);
}

}  // namespace platform::shell_namespace

extern "C" {

HRESULT WINAPI SHGetMalloc(IMalloc** ppMalloc) {
  if (!ppMalloc) return E_INVALIDARG;
  static platform::shell_namespace::ShellMalloc* allocator =
      new platform::shell_namespace::ShellMalloc;
  *ppMalloc = nullptr;
  if (platform::TakeFault("SHGetMalloc")) return E_FAIL;
  *ppMalloc = allocator;
  return S_OK;
}

// Differs from Windows: its folders have no storage, views or renaming (E_NOTIMPL).
HRESULT WINAPI SHGetDesktopFolder(IShellFolder** ppshf) {
  if (!ppshf) return E_INVALIDARG;
  *ppshf = nullptr;
  if (platform::TakeFault("SHGetDesktopFolder")) return E_FAIL;
  *ppshf = platform::shell_namespace::NewFolder(platform::shell_namespace::Node{});
  return S_OK;
}

}  // extern "C"
