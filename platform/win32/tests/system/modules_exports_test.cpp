// Entry points of a DLL file: by name and by ordinal through its table, the C symbols it has
// besides, entries and modules a test takes away, and the reference count that ends in detach.
#include <gtest/gtest.h>

#include "modules_test_support.h"
#include "platform/modules.h"

namespace {

// OnDetach is passed to the DLL as a plain function pointer with no context argument, so its
// record has to be reachable globally. The list lives as long as the process, which is why SetUp
// empties it.
std::vector<std::string>& Detaches() {
  static std::vector<std::string> detaches;
  return detaches;
}
// Runs inside the DLL's DllMain during detach. The path is copied into a std::string at once, so
// the record doesn't depend on a pointer into a module that is about to go.
void OnDetach(const char* file) {
  Detaches().push_back(file);
}

using AddFunction = int (*)(int, int);
using IntFunction = int (*)();

// Holds one reference to a loaded engine.dll for each test. TearDown runs before the members are
// destroyed, so the library is freed while its machine still exists.
class ModuleExports : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program path must be set before the load: the bare name "engine.dll" is searched for
    // from the program's folder, which is where the copy is placed.
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\T\\t.exe"));
    qvx_test::CopyEngine("C:\\Program Files\\T\\engine.dll");
    module_ = LoadLibraryA("engine.dll");
    ASSERT_NE(module_, nullptr) << GetLastError();
    Detaches().clear();
  }
  void TearDown() override {
    // A test that has already given back the fixture's reference sets module_ to null, so that it
    // isn't freed a second time here.
    if (module_) FreeLibrary(module_);
  }

  platform::testing::TestMachine machine_;
  HMODULE module_ = nullptr;
};

TEST_F(ModuleExports, ByNameAndByOrdinal) {
  auto add = qvx_test::As<AddFunction>(GetProcAddress(module_, "EngineAdd"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);
  // MAKEINTRESOURCEA puts the number itself in the pointer argument, so this asks for ordinal 1
  // and no string is read. The table lists EngineAdd twice, as 1 and as 6 under "Engine_Add@8", so
  // four lookups must give one address.
  EXPECT_EQ(qvx_test::As<AddFunction>(GetProcAddress(module_, MAKEINTRESOURCEA(1))), add);
  EXPECT_EQ(qvx_test::As<AddFunction>(GetProcAddress(module_, "Engine_Add@8")), add);
  EXPECT_EQ(qvx_test::As<AddFunction>(GetProcAddress(module_, MAKEINTRESOURCEA(6))), add);
  auto version = qvx_test::As<IntFunction>(GetProcAddress(module_, MAKEINTRESOURCEA(2)));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version(), 7);
  // Exported by ordinal only.
  auto secret = qvx_test::As<IntFunction>(GetProcAddress(module_, MAKEINTRESOURCEA(9)));
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(secret(), 99);
  // The table gives ordinal 9 no name, and the function sits in an unnamed namespace, so the
  // symbol table can't supply one either.
  EXPECT_EQ(GetProcAddress(module_, "Secret"), nullptr);
  // A C function outside the table is still found by name, never by an ordinal.
  auto other = qvx_test::As<IntFunction>(GetProcAddress(module_, "NotInTable"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other(), 42);
}

TEST_F(ModuleExports, MissingEntriesGive127) {
  // "engineadd" differs in case alone and 77 is not in the table. Ordinal 0 and nullptr are the
  // same pointer value and must fail without being read as a string. "malloc" belongs to the C
  // library the DLL depends on: a plain symbol search through a handle covers dependencies too, so
  // this shows that such results are rejected.
  const LPCSTR names[] = {"NoSuchEntry",       "engineadd", MAKEINTRESOURCEA(77),
                          MAKEINTRESOURCEA(0), "malloc",    nullptr};
  for (LPCSTR name : names) {
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module_, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  }
  // An unknown handle is reported as a missing module, not as a missing entry, so a caller can
  // tell the two failures apart.
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(0x5670), "EngineAdd"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleExports, AHiddenEntryIsGoneByNameAndOrdinal) {
  // Hiding by name removes the whole table entry, so ordinal 1 stops working as well.
  platform::modules::HideEntry("ENGINE.DLL", "EngineAdd");
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(module_, "EngineAdd"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  // The same function under another name is another entry.
  EXPECT_NE(GetProcAddress(module_, "Engine_Add@8"), nullptr);
  EXPECT_NE(GetProcAddress(module_, "EngineVersion"), nullptr);
  // It works the other way too: hiding ordinal 2 also takes away its name, EngineVersion.
  platform::modules::HideOrdinal("engine", 2);
  EXPECT_EQ(GetProcAddress(module_, "EngineVersion"), nullptr);
  platform::modules::ShowAll();
  EXPECT_NE(GetProcAddress(module_, "EngineAdd"), nullptr);
  EXPECT_NE(GetProcAddress(module_, "EngineVersion"), nullptr);
}

TEST_F(ModuleExports, AHiddenModuleIsNotFound) {
  // Hiding affects lookups by name or path but doesn't unload anything: after ShowAll the same
  // handle is found again, with no new load.
  platform::modules::HideModule("Engine");
  EXPECT_EQ(LoadLibraryA("engine.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleA("ENGINE.DLL"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(LoadLibraryA("C:\\Program Files\\T\\engine.dll"), nullptr);
  platform::modules::ShowAll();
  EXPECT_EQ(GetModuleHandleA("ENGINE.DLL"), module_);
}

TEST_F(ModuleExports, FreeLibraryDetachesOnceAtCountZero) {
  auto on_detach =
      qvx_test::As<void (*)(void (*)(const char*))>(GetProcAddress(module_, "EngineOnDetach"));
  ASSERT_NE(on_detach, nullptr);
  on_detach(&OnDetach);
  // SetUp's load made the count 1 and this one makes it 2. The handle is the same, so both
  // references are given back through module_.
  HMODULE second = LoadLibraryA("ENGINE");
  ASSERT_EQ(second, module_);
  ASSERT_EQ(platform::modules::Find(module_)->references, 2u);
  EXPECT_TRUE(FreeLibrary(module_));
  EXPECT_TRUE(Detaches().empty());
  EXPECT_EQ(GetModuleHandleA("engine.dll"), module_);
  // The count goes from 1 to 0 here, and only now does DllMain get DLL_PROCESS_DETACH and call
  // OnDetach with the file's host path.
  EXPECT_TRUE(FreeLibrary(module_));
  ASSERT_EQ(Detaches().size(), 1u);
  EXPECT_EQ(std::filesystem::path(Detaches()[0]),
            machine_.drive('C') / "Program Files" / "T" / "engine.dll");
  EXPECT_EQ(GetModuleHandleA("engine.dll"), nullptr);
  EXPECT_FALSE(platform::modules::Find(module_).has_value());
  // A handle that is gone is refused.
  EXPECT_FALSE(FreeLibrary(module_));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(Detaches().size(), 1u);
  // Loading again attaches a fresh copy.
  module_ = LoadLibraryA("engine.dll");
  // The new handle also gives TearDown a live reference to free.
  ASSERT_NE(module_, nullptr);
  // A count of 1, not 2, shows that the DLL's globals started afresh: the first copy was really
  // unloaded, not kept and attached again.
  EXPECT_EQ(qvx_test::As<IntFunction>(GetProcAddress(module_, "EngineAttaches"))(), 1);
}

TEST_F(ModuleExports, GetModuleHandleExCountsOrPins) {
  qvx_test::As<void (*)(void (*)(const char*))>(GetProcAddress(module_, "EngineOnDetach"))(
      &OnDetach);
  HMODULE counted = nullptr;
  // With flags of 0 the call takes a reference, like a load: the count goes from 1 to 2.
  ASSERT_TRUE(GetModuleHandleExA(0, "engine.dll", &counted));
  EXPECT_EQ(counted, module_);
  EXPECT_EQ(platform::modules::Find(module_)->references, 2u);
  HMODULE pinned = nullptr;
  // Pinning leaves the count at 2 but keeps the module loaded for good, so the two frees below
  // succeed without causing a detach.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "ENGINE", &pinned));
  EXPECT_EQ(platform::modules::Find(module_)->references, 2u);
  EXPECT_TRUE(FreeLibrary(module_));
  EXPECT_TRUE(FreeLibrary(module_));
  EXPECT_TRUE(Detaches().empty());  // pinned: it stays
  EXPECT_EQ(GetModuleHandleA("engine.dll"), module_);
  // Both references have been given back, so TearDown must not free again.
  module_ = nullptr;
  // Starting from a non-null value shows that a failed call writes null to the output.
  HMODULE none = reinterpret_cast<HMODULE>(1);
  EXPECT_FALSE(GetModuleHandleExA(0, "nosuch.dll", &none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleExports, ADllMainThatRefusesFailsTheLoad) {
  qvx_test::CopyBuilt("qvx_test_refuses.so", "C:\\Program Files\\T\\refuses.dll");
  // DllMain answers DLL_PROCESS_ATTACH with FALSE, which must fail the load and also leave no
  // module behind under that name.
  EXPECT_EQ(LoadLibraryA("refuses.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
  EXPECT_EQ(GetModuleHandleA("refuses.dll"), nullptr);
  // Without calling DllMain it loads.
  HMODULE m = LoadLibraryExA("refuses.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(FreeLibrary(m));
}

TEST_F(ModuleExports, HandlesAndAddressesAgree) {
  auto info = platform::modules::Find(module_);
  ASSERT_TRUE(info.has_value());
  EXPECT_FALSE(info->builtin);
  EXPECT_EQ(info->host_path, machine_.drive('C') / "Program Files" / "T" / "engine.dll");
  void* add = reinterpret_cast<void*>(GetProcAddress(module_, "EngineAdd"));
  // The lookup also works backwards: an address inside the module's code leads to its handle.
  EXPECT_EQ(platform::modules::FromAddress(add), module_);
  HMODULE from = nullptr;
  // With the FROM_ADDRESS flag the name argument carries an address. UNCHANGED_REFCOUNT means that
  // no reference is taken, so there is nothing extra to free.
  EXPECT_TRUE(GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCSTR>(add), &from));
  EXPECT_EQ(from, module_);
  EXPECT_TRUE(DisableThreadLibraryCalls(module_));
  // The loaded list has it once.
  int count = 0;
  // The comparison gives 0 or 1, so the sum is the number of list entries with this handle.
  for (const auto& m : platform::modules::Loaded()) count += m.handle == module_;
  EXPECT_EQ(count, 1);
}

TEST_F(ModuleExports, FaultsReachTheCallers) {
  // The fault hits the first LoadLibraryA call and is then used up: the second call succeeds while
  // the scope is still open.
  platform::FaultScope fault("LoadLibraryA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(LoadLibraryA("engine.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(LoadLibraryA("engine.dll"), module_);
  // Gives back the reference of the successful load just above; the fixture's own remains for
  // TearDown.
  FreeLibrary(module_);
  platform::InjectFault("GetProcAddress", 1, ERROR_PROC_NOT_FOUND);
  EXPECT_EQ(GetProcAddress(module_, "EngineAdd"), nullptr);
  EXPECT_NE(GetProcAddress(module_, "EngineAdd"), nullptr);
}

}  // namespace
