// CZVShell32Ext: the network neighbourhood, the printers folder and the recycle bin listed
// into one growing list with each item's in-folder name and icons.
#include <cstring>

#include "utilities/shell_helpers.h"

CZVShell32Ext::CZVShell32Ext()
    : m_bInitialized(FALSE), m_pMalloc(nullptr), m_pDesktop(nullptr), m_pidlDesktop(nullptr) {}

CZVShell32Ext::~CZVShell32Ext() {
  for (POSITION pos = m_Items.GetHeadPosition(); pos;) {
    tagMYFOLDERITEM& item = m_Items.GetNext(pos);
    if (item.lpszName && m_pMalloc) m_pMalloc->Free(item.lpszName);
  }
  m_Items.RemoveAll();
  CloseDesktop();
  if (m_pDesktop) m_pDesktop->Release();
  if (m_pMalloc) m_pMalloc->Release();
}

long CZVShell32Ext::IsInitialized() {
  return m_bInitialized ? 0 : E_FAIL;
}

HRESULT CZVShell32Ext::InitializeEnvironment() {
  if (m_bInitialized) return 0;
  HRESULT hr = S_OK;
  if (!m_pMalloc && FAILED(hr = ::SHGetMalloc(&m_pMalloc))) {
    m_pMalloc = nullptr;
    return hr;
  }
  if (!m_pDesktop && FAILED(hr = ::SHGetDesktopFolder(&m_pDesktop))) {
    m_pDesktop = nullptr;
    return hr;
  }
  m_bInitialized = TRUE;
  return 1;
}

HRESULT CZVShell32Ext::GetDesktop() {
  HRESULT hr = InitializeEnvironment();
  if (FAILED(hr)) return hr;
  CloseDesktop();
  return ::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &m_pidlDesktop);
}

void CZVShell32Ext::CloseDesktop() {
  if (m_pidlDesktop && m_pMalloc) m_pMalloc->Free(m_pidlDesktop);
  m_pidlDesktop = nullptr;
}

tagTREEITEMINFO* CZVShell32Ext::GetDesktopInfo() {
  if (FAILED(InitializeEnvironment())) return nullptr;
  LPITEMIDLIST desktop = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop)) || !desktop)
    return nullptr;
  auto* info = new tagTREEITEMINFO{};
  info->lpi = desktop;
  info->lpifq = desktop;
  return info;
}

HRESULT CZVShell32Ext::GetNode(int csidl, LPSHELLFOLDER* folder) {
  if (!folder) return E_POINTER;
  *folder = nullptr;
  LPITEMIDLIST pidl = nullptr;
  HRESULT hr = ::SHGetSpecialFolderLocation(nullptr, csidl, &pidl);
  if (FAILED(hr)) return hr;
  hr = m_pDesktop->BindToObject(pidl, nullptr, IID_IShellFolder, reinterpret_cast<void**>(folder));
  m_pMalloc->Free(pidl);
  return hr;
}

HRESULT CZVShell32Ext::GetIconsForFolderNode(LPSHELLFOLDER folder, LPITEMIDLIST pidl,
                                             HICON* small_icon, HICON* large_icon) {
  LPEXTRACTICONA extractor = nullptr;
  LPCITEMIDLIST items[] = {pidl};
  HRESULT hr = folder->GetUIObjectOf(nullptr, 1, items, IID_IExtractIconA, nullptr,
                                     reinterpret_cast<void**>(&extractor));
  if (FAILED(hr)) return hr;
  char file[MAX_PATH] = {};
  int index = 0;
  UINT flags = 0;
  hr = extractor->GetIconLocation(0, file, sizeof file, &index, &flags);
  if (SUCCEEDED(hr))
    hr = extractor->Extract(file, static_cast<UINT>(index), large_icon, small_icon,
                            MAKELONG(32, 16));
  extractor->Release();
  return hr;
}

HRESULT CZVShell32Ext::StrRetToBuf(LPITEMIDLIST pidl, STRRET* name, LPSTR* text) {
  if (!name || !text) return E_POINTER;
  *text = nullptr;
  const char* single = nullptr;
  switch (name->uType) {
    case STRRET_WSTR: {
      // Wide names in the OEM code page, as the original listing shows them.
      const int size =
          ::WideCharToMultiByte(CP_OEMCP, 0, name->pOleStr, -1, nullptr, 0, nullptr, nullptr);
      if (size > 0) {
        *text = static_cast<LPSTR>(m_pMalloc->Alloc(size));
        if (*text)
          ::WideCharToMultiByte(CP_OEMCP, 0, name->pOleStr, -1, *text, size, nullptr, nullptr);
      }
      m_pMalloc->Free(name->pOleStr);
      return *text ? S_OK : E_OUTOFMEMORY;
    }
    case STRRET_OFFSET:
      single = reinterpret_cast<const char*>(pidl) + name->uOffset;
      break;
    case STRRET_CSTR:
      single = name->cStr;
      break;
    default:
      return E_INVALIDARG;
  }
  // The list's items own their names: a copy, so that they outlive the item and the record.
  const size_t length = ::strnlen(single, name->uType == STRRET_CSTR ? MAX_PATH - 1 : 0xFFFF);
  *text = static_cast<LPSTR>(m_pMalloc->Alloc(length + 1));
  if (!*text) return E_OUTOFMEMORY;
  std::memcpy(*text, single, length);
  (*text)[length] = '\0';
  return S_OK;
}

HRESULT CZVShell32Ext::Enumerate(int csidl) {
  HRESULT hr = InitializeEnvironment();
  if (FAILED(hr)) return hr;
  LPSHELLFOLDER folder = nullptr;
  hr = GetNode(csidl, &folder);
  if (FAILED(hr)) return hr;
  LPENUMIDLIST items = nullptr;
  hr = folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items);
  if (FAILED(hr) || !items) {
    folder->Release();
    return FAILED(hr) ? hr : E_FAIL;
  }
  LPITEMIDLIST pidl = nullptr;
  ULONG fetched = 0;
  while ((hr = items->Next(1, &pidl, &fetched)) == S_OK && fetched == 1) {
    STRRET name{};
    hr = folder->GetDisplayNameOf(pidl, SHGDN_INFOLDER, &name);
    if (FAILED(hr)) {
      m_pMalloc->Free(pidl);
      break;
    }
    tagMYFOLDERITEM item{};
    if (FAILED(GetIconsForFolderNode(folder, pidl, &item.hSmallIcon, &item.hLargeIcon)))
      item.hSmallIcon = item.hLargeIcon = nullptr;
    StrRetToBuf(pidl, &name, &item.lpszName);
    m_Items.AddTail(item);
    m_pMalloc->Free(pidl);
  }
  items->Release();
  folder->Release();
  return hr;
}

HRESULT CZVShell32Ext::GetNetworkComps() {
  return Enumerate(CSIDL_NETWORK);
}

HRESULT CZVShell32Ext::GetNetworkPrinters() {
  return Enumerate(CSIDL_PRINTERS);
}

HRESULT CZVShell32Ext::GetRecycleBin() {
  return Enumerate(CSIDL_BITBUCKET);
}

CMyFolderItemList* CZVShell32Ext::GetCompsOnNetwork() {
  return FAILED(GetNetworkComps()) ? nullptr : &m_Items;
}

CMyFolderItemList* CZVShell32Ext::GetPrintersOnNetwork() {
  return FAILED(GetNetworkPrinters()) ? nullptr : &m_Items;
}

CMyFolderItemList* CZVShell32Ext::GetRecycleBinItems() {
  return FAILED(GetRecycleBin()) ? nullptr : &m_Items;
}
