// Module state: each class-library module's handles, application object and resource chain,
// the state current on each thread (AFX_MANAGE_STATE switches it), resources found along the
// chain, and the extension modules that join it.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "afxwin.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {

thread_local AFX_MODULE_STATE* t_current = nullptr;

// Chains are read and changed by any thread that loads a module. The chain lock is a leaf:
// nothing is called while it is held, neither Win32 nor a destructor. A module's DllMain joins
// and leaves a chain under the loader lock (loader lock, then chain lock), so a walk along a
// chain that asked the loader while holding this lock (FindResourceA takes the loader lock)
// would deadlock with a thread loading a module.
std::mutex& ChainLock() {
  static std::mutex lock;
  return lock;
}

// The resource modules of a state's chain in search order: the class library's own modules
// after the others, newest first within each.
std::vector<HINSTANCE> ResourceModules(const AFX_MODULE_STATE* state) {
  std::vector<HINSTANCE> modules;
  std::lock_guard lock(ChainLock());
  for (int system = 0; system < 2; ++system)
    for (CDynLinkLibrary* dll = state->m_pFirstDLL; dll; dll = dll->m_pNextDLL)
      if (dll->m_bSystem == (system != 0) && dll->m_hResource) modules.push_back(dll->m_hResource);
  return modules;
}

// Every link of every state's chain, so that a module going away takes its links with it
// whichever states they joined.
std::vector<CDynLinkLibrary*>& AllLinks() {
  static std::vector<CDynLinkLibrary*> links;
  return links;
}

}  // namespace

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState() {
  // Lives as long as the image that holds this code and is never destroyed (a state outlives
  // every object that may ask for it at the end): in the image's own storage, so that a DLL
  // that carries the class library and is unloaded leaves no block behind.
  alignas(AFX_MODULE_STATE) static unsigned char storage[sizeof(AFX_MODULE_STATE)];
  static AFX_MODULE_STATE* state = [] {
    auto* s = new (storage) AFX_MODULE_STATE(FALSE);
    s->m_hCurrentInstanceHandle = ::GetModuleHandleA(nullptr);
    s->m_hCurrentResourceHandle = s->m_hCurrentInstanceHandle;
    return s;
  }();
  return state;
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState() {
  return t_current ? t_current : AfxGetAppModuleState();
}

AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* state) {
  AFX_MODULE_STATE* previous = AfxGetModuleState();
  t_current = state;
  return previous;
}

namespace afx {

// Whether `where` lies in the program's own image; a DLL being loaded is not yet among the
// platform's modules, so the dynamic loader answers.
bool InProgram(const void* where) {
  Dl_info info{};
  if (!dladdr(where, &info)) return false;
  void* self = dlopen(nullptr, RTLD_NOW | RTLD_NOLOAD);
  struct link_map* map = nullptr;
  bool program = self && dlinfo(self, RTLD_DI_LINKMAP, &map) == 0 && map &&
                 info.dli_fbase == reinterpret_cast<void*>(map->l_addr);
  if (self) dlclose(self);
  return program;
}

AFX_MODULE_STATE* ModuleStateForObjectAt(AFX_MODULE_STATE* state, const void* where) {
  return InProgram(where) ? AfxGetAppModuleState() : state;
}

}  // namespace afx

namespace {

// The platform's module that holds `where`, asked without touching the caller's last error
// or the module's reference count.
HMODULE ModuleAt(const void* where) {
  const DWORD error = ::GetLastError();
  HMODULE module = nullptr;
  if (!::GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCSTR>(where), &module))
    module = nullptr;
  ::SetLastError(error);
  return module;
}

}  // namespace

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleStateFor(AFX_MODULE_STATE* state, const void* where) {
  if (!state->m_hCurrentInstanceHandle) {
    HMODULE module = ModuleAt(where);
    // The program's own code shares the application's state.
    if (afx::InProgram(where)) return AfxGetAppModuleState();
    if (!module) return state;
    std::lock_guard lock(ChainLock());
    if (!state->m_hCurrentInstanceHandle) {
      state->m_hCurrentResourceHandle = module;
      state->m_hCurrentInstanceHandle = module;
      if (state->m_pCurrentWinApp && !state->m_pCurrentWinApp->m_hInstance)
        state->m_pCurrentWinApp->m_hInstance = module;
    }
  }
  return state;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() {
  return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle() {
  return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
  AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

LPCSTR AFXAPI AfxGetAppName() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  if (state->m_lpszCurrentAppName) return state->m_lpszCurrentAppName;
  if (state->m_pCurrentWinApp && state->m_pCurrentWinApp->m_pszAppName)
    return state->m_pCurrentWinApp->m_pszAppName;
  return "";
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  HINSTANCE current = state->m_hCurrentResourceHandle;
  if (::FindResourceA(current, lpszName, lpszType)) return current;
  for (HINSTANCE module : ResourceModules(state)) {
    // Each module is held while it is searched, so that another thread freeing it meanwhile
    // leaves it in place until then; one already gone is passed over.
    HMODULE held = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              reinterpret_cast<LPCSTR>(module), &held))
      continue;
    const bool found = ::FindResourceA(module, lpszName, lpszType) != nullptr;
    ::FreeLibrary(held);
    if (found) return module;
  }
  return current;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.bInitialized = TRUE;
  return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  if (!state.bInitialized) return;
  std::vector<CDynLinkLibrary*> mine;
  {
    std::lock_guard lock(ChainLock());
    for (CDynLinkLibrary* dll : AllLinks())
      if (dll->m_hModule == state.hModule) mine.push_back(dll);
  }
  // Each link leaves its chain in its destructor, which takes the lock itself.
  for (CDynLinkLibrary* dll : mine) delete dll;
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  m_pModuleState = AfxGetModuleState();
  std::lock_guard lock(ChainLock());
  m_pNextDLL = m_pModuleState->m_pFirstDLL;
  m_pModuleState->m_pFirstDLL = this;
  AllLinks().push_back(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE) {
  m_pModuleState = AfxGetModuleState();
  std::lock_guard lock(ChainLock());
  m_pNextDLL = m_pModuleState->m_pFirstDLL;
  m_pModuleState->m_pFirstDLL = this;
  AllLinks().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  std::lock_guard lock(ChainLock());
  for (CDynLinkLibrary** link = &m_pModuleState->m_pFirstDLL; *link; link = &(*link)->m_pNextDLL)
    if (*link == this) {
      *link = m_pNextDLL;
      break;
    }
  auto& all = AllLinks();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

HINSTANCE AFXAPI AfxLoadLibrary(LPCSTR lpszModuleName) {
  return ::LoadLibraryA(lpszModuleName);
}

BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib) {
  return ::FreeLibrary(hInstLib);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID) {
  // A string resource is at most 65535 characters.
  char buffer[1024];
  int length = ::LoadStringA(hInstance, nID, buffer, sizeof buffer);
  if (length <= 0) return FALSE;
  if (length < static_cast<int>(sizeof buffer) - 1) {
    *this = CString(buffer, length);
    return TRUE;
  }
  std::string big(65536, '\0');
  length = ::LoadStringA(hInstance, nID, big.data(), static_cast<int>(big.size()));
  *this = CString(big.data(), length);
  return TRUE;
}

BOOL CString::LoadString(UINT nID) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), RT_STRING);
  return LoadString(module, nID);
}
