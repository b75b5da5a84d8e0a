// Module state across class-library modules: a regular module's exports switch to its own
// state and resource handle, its chain finds resources in the bitmap module its
// "InitResourceChain" added, and the extension module's code runs in its caller's state; a
// module joining and leaving the chain on one thread while another searches it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "afxwin.h"
#include "modules/mfc_modules.h"
#include "platform/paths.h"
#include "platform/testing/test_machine.h"

using platform::testing::TestMachine;

namespace {

typedef BOOL(WINAPI* RegularRunFn)(RegularReport*);
typedef CWinApp*(WINAPI* RegularAppFn)();
typedef AFX_MODULE_STATE*(WINAPI* ExtStateSeenFn)();

class ModuleState : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path folder = machine_.drive('C') / "Program Files" / "T";
    std::filesystem::create_directories(folder);
    for (auto [built, name] : {std::pair{"qvx_mfc_ext.so", "mfcext.dll"},
                               std::pair{"qvx_mfc_regular.so", "mfcregular.dll"},
                               std::pair{"qvx_mfc_bitmaps.so", "mfcbitmaps.dll"}})
      std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / built, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  TestMachine machine_;
};

TEST_F(ModuleState, RegularExportsSwitchStateAndSearchTheirChain) {
  AFX_MODULE_STATE* host = AfxGetModuleState();
  // The extension module is loaded by the host first: it joins the host's chain, and the
  // regular module shares the same copy.
  HMODULE ext = ::LoadLibraryA("C:\\Program Files\\T\\mfcext.dll");
  ASSERT_NE(ext, nullptr) << GetLastError();
  ASSERT_NE(host->m_pFirstDLL, nullptr);
  EXPECT_EQ(host->m_pFirstDLL->m_hModule, ext);

  HMODULE regular = ::LoadLibraryA("C:\\Program Files\\T\\mfcregular.dll");
  ASSERT_NE(regular, nullptr) << GetLastError();
  auto run = reinterpret_cast<RegularRunFn>(::GetProcAddress(regular, "RegularRun"));
  auto app = reinterpret_cast<RegularAppFn>(::GetProcAddress(regular, "RegularApp"));
  auto ext_state = reinterpret_cast<ExtStateSeenFn>(::GetProcAddress(ext, "ExtStateSeen"));
  ASSERT_TRUE(run && app && ext_state);

  RegularReport report{};
  ASSERT_TRUE(run(&report));
  EXPECT_NE(report.state, host);
  EXPECT_EQ(report.own_module, regular);
  EXPECT_EQ(report.resource_handle, regular) << "the resource handle is its own inside";
  EXPECT_STREQ(report.derived_name, "derived from base");
  EXPECT_EQ(report.extension_state, report.state) << "the extension runs in its caller's state";
  ASSERT_NE(report.bitmap_module, nullptr);
  EXPECT_EQ(report.found_logo, report.bitmap_module) << "found along the regular's chain";
  EXPECT_EQ(report.found_who, regular) << "the current resource module comes first";
  EXPECT_TRUE(report.logo_loaded);
  EXPECT_STREQ(report.who, "regular");

  // Outside, the host's state is back and knows nothing of the regular's chain.
  EXPECT_EQ(AfxGetModuleState(), host);
  EXPECT_EQ(ext_state(), host);
  for (CDynLinkLibrary* dll = host->m_pFirstDLL; dll; dll = dll->m_pNextDLL)
    EXPECT_NE(dll->m_hModule, report.bitmap_module);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_LOGO), RT_BITMAP), AfxGetResourceHandle());
  // The regular module's application object is its own state's.
  CWinApp* regular_app = app();
  ASSERT_NE(regular_app, nullptr);
  EXPECT_STREQ(regular_app->m_pszAppName, "Regular");
  EXPECT_NE(AfxGetApp(), regular_app);

  // Freeing the bitmap module takes its link out of the regular's chain; freeing the extension
  // takes its link out of the host's.
  auto free_bitmaps =
      reinterpret_cast<BOOL(WINAPI*)()>(::GetProcAddress(regular, "RegularFreeBitmaps"));
  ASSERT_NE(free_bitmaps, nullptr);
  EXPECT_TRUE(free_bitmaps());
  ::FreeLibrary(regular);
  ::FreeLibrary(ext);
  for (CDynLinkLibrary* dll = host->m_pFirstDLL; dll; dll = dll->m_pNextDLL)
    EXPECT_NE(dll->m_hModule, ext);
}

// The extension module's DllMain joins the host's chain under the loader's locks while the
// other thread walks that chain and asks the loader for resources: both threads finish (a
// deadlock would leave the test hanging until its time limit), and every lookup finds the
// bitmap module behind the extension coming and going in front of it.
TEST_F(ModuleState, LoadingOnOneThreadWhileAnotherSearchesTheChainFinishes) {
  AFX_MODULE_STATE* host = AfxGetModuleState();
  HMODULE bitmaps = ::LoadLibraryA("C:\\Program Files\\T\\mfcbitmaps.dll");
  ASSERT_NE(bitmaps, nullptr) << GetLastError();
  auto init = reinterpret_cast<void(WINAPI*)()>(::GetProcAddress(bitmaps, "InitResourceChain"));
  ASSERT_NE(init, nullptr);
  init();

  std::atomic<bool> searching{true};
  int rounds = 0, failed_loads = 0;
  std::thread loader([&] {
    // On while the other thread searches, and a few rounds at least.
    while (searching || rounds < 20) {
      HMODULE ext = ::LoadLibraryA("C:\\Program Files\\T\\mfcext.dll");
      if (!ext || !::FreeLibrary(ext)) ++failed_loads;
      ++rounds;
    }
  });
  int found = 0;
  for (int i = 0; i < 1000; ++i)
    if (AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_LOGO), RT_BITMAP) == bitmaps) ++found;
  searching = false;
  loader.join();
  EXPECT_EQ(found, 1000);
  EXPECT_EQ(failed_loads, 0);

  ::FreeLibrary(bitmaps);
  for (CDynLinkLibrary* dll = host->m_pFirstDLL; dll; dll = dll->m_pNextDLL)
    EXPECT_NE(dll->m_hModule, bitmaps);
}

}  // namespace
