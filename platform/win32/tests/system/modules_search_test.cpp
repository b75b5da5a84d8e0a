// Finding DLL files: the Windows search order over the machine's folders, names without case,
// and the errors for a missing file and one that is not a shared object.
#include <gtest/gtest.h>

#include "modules_test_support.h"
#include "platform/environment.h"
#include "platform/modules.h"

namespace {

using qvx_test::CopyEngine;
using qvx_test::WriteText;

// Fixes the program's folder and the current folder, so that the search doesn't depend on where
// the test process was started. Handles obtained through Load are released at the end of the test.
class ModuleSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\T\\t.exe"));
    ASSERT_EQ(platform::paths::SetCurrent("C:\\"), 0u);
  }
  void TearDown() override {
    for (HMODULE m : loaded_) FreeLibrary(m);
  }
  // Records successful loads, one element per reference, so a file loaded twice is listed and
  // freed twice. Tests that call LoadLibraryA directly have to free the result themselves.
  HMODULE Load(const char* name, DWORD flags = 0) {
    HMODULE m = LoadLibraryExA(name, nullptr, flags);
    if (m) loaded_.push_back(m);
    return m;
  }
  std::string FileName(HMODULE m) {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(m, buffer, MAX_PATH);
    return buffer;
  }
  using FileFunction = const char* (*)();
  // Asks the DLL itself where its code was loaded from, and so gives a host path, unlike FileName,
  // which gives the Windows path the platform reports. Without the entry the result is empty.
  std::string CodeFile(HMODULE m) {
    auto file = qvx_test::As<FileFunction>(GetProcAddress(m, "EngineFile"));
    return file ? file() : "";
  }

  platform::testing::TestMachine machine_;
  std::vector<HMODULE> loaded_;
};

TEST_F(ModuleSearch, ProgramFolderComesBeforeSystemFolder) {
  // Both folders get the same DLL, so the order of the search alone decides which copy is loaded.
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  CopyEngine("C:\\WINDOWS\\system32\\engine.dll");
  HMODULE m = Load("ENGINE.DLL");
  ASSERT_NE(m, nullptr) << GetLastError();
  EXPECT_EQ(FileName(m), "C:\\Program Files\\T\\engine.dll");
  // The code that runs is the program folder's copy, not only its name.
  EXPECT_EQ(std::filesystem::path(CodeFile(m)),
            machine_.drive('C') / "Program Files" / "T" / "engine.dll");
}

// Each row puts the only copy in one folder of the search order; the next rows check that an
// earlier folder wins over a later one.
struct Place {
  const char* folder;
  // Used in failure messages to say which step of the order went wrong.
  const char* why;
};

TEST_F(ModuleSearch, FindsTheFileInEachFolderOfTheOrder) {
  // The rows are in search order, first to last. The loop walks them backwards without deleting
  // earlier copies, so at row i the folders from i to the end all hold the file and row i must
  // win.
  const Place places[] = {
      {"C:\\Program Files\\T", "the program's folder"},
      {"C:\\WINDOWS\\system32", "the system folder"},
      {"C:\\WINDOWS\\system", "the 16-bit system folder"},
      {"C:\\WINDOWS", "the Windows folder"},
      {"C:\\Work", "the current folder"},
      {"C:\\Tools\\Bin", "a folder of the PATH"},
  };
  std::filesystem::create_directories(qvx_test::Host("C:\\Work"));
  // SetUp left the current folder at C:\, so it is moved to make C:\Work the current-folder step.
  ASSERT_EQ(platform::paths::SetCurrent("C:\\Work"), 0u);
  // An optional keeps "not set" apart from "empty", so the variable can be put back exactly as it
  // was.
  std::optional<std::string> old_path = platform::environment::Get("Path");
  // C:\Nowhere isn't created, so the search must pass over a missing PATH folder and go on to the
  // next one.
  platform::environment::Set("Path", std::string("C:\\Nowhere;C:\\Tools\\Bin"));
  // From the last folder of the order to the first: each new copy must win over the others.
  for (int i = static_cast<int>(std::size(places)) - 1; i >= 0; --i) {
    std::string path = std::string(places[i].folder) + "\\engine.dll";
    CopyEngine(path);
    HMODULE m = LoadLibraryA("engine");
    ASSERT_NE(m, nullptr) << places[i].why << ": " << GetLastError();
    // Compared without case, since the reported path may spell a folder differently from the row.
    EXPECT_TRUE(platform::EqualNoCaseAnsi(FileName(m), path))
        << places[i].why << ": " << FileName(m);
    // The module must be gone before the next round. While one named engine.dll is loaded, a bare
    // name is answered with it and the folders aren't searched.
    EXPECT_TRUE(FreeLibrary(m));
  }
  platform::environment::Set("Path", old_path);
}

TEST_F(ModuleSearch, NamesCompareWithoutCaseAndDllIsAssumed) {
  CopyEngine("C:\\Program Files\\T\\Engine.Dll");
  for (const char* name : {"engine", "ENGINE", "engine.dll", "eNgInE.DLL"}) {
    HMODULE m = Load(name);
    ASSERT_NE(m, nullptr) << name;
    // The reported name has the spelling of the file on disk, not that of the request.
    EXPECT_EQ(FileName(m), "C:\\Program Files\\T\\Engine.Dll") << name;
  }
  // "engine." asks for a file without an extension.
  EXPECT_EQ(LoadLibraryA("engine."), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleSearch, OneModulePerFileWithOneHandle) {
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  HMODULE a = Load("engine.dll");
  // A full path in other letter case reaches the same file. Modules are matched by file, so this
  // load adds a reference and not a second module.
  HMODULE b = Load("C:\\PROGRAM FILES\\t\\ENGINE.DLL");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(GetModuleHandleA("Engine"), a);
  using Count = int (*)();
  auto attaches = qvx_test::As<Count>(GetProcAddress(a, "EngineAttaches"));
  ASSERT_NE(attaches, nullptr);
  EXPECT_EQ(attaches(), 1);  // DllMain ran once for both loads
}

TEST_F(ModuleSearch, AModuleLoadedByPathIsFoundByNameWhereverItCameFrom) {
  // C:\Vendor is not in the search order, so the bare name below can be answered only from the
  // modules already loaded.
  CopyEngine("C:\\Vendor\\engine.dll");
  HMODULE by_path = Load("C:\\Vendor\\engine.dll");
  ASSERT_NE(by_path, nullptr);
  EXPECT_EQ(Load("engine.dll"), by_path);
}

TEST_F(ModuleSearch, FullPathIsTheOnlyPlaceLooked) {
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  // A copy does exist in the program's folder, but a full path must not fall back to the search.
  EXPECT_EQ(LoadLibraryA("C:\\Other\\engine.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  HMODULE m = Load("C:\\Program Files\\T\\engine.dll", LOAD_WITH_ALTERED_SEARCH_PATH);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(FileName(m), "C:\\Program Files\\T\\engine.dll");
}

TEST_F(ModuleSearch, MissingAndBadFilesGiveTheWindowsErrors) {
  WriteText("C:\\Program Files\\T\\notes.dll", "this is a text file, not a DLL\r\n");
  WriteText("C:\\Program Files\\T\\empty.dll", "");
  // The file has the four opening bytes of an ELF file and nothing after them, so checking those
  // bytes alone would not be enough. The literal is split because the E would otherwise be read as
  // another hex digit of \x7f.
  WriteText("C:\\Program Files\\T\\elfish.dll",
            "\x7f"
            "ELF");
  qvx_test::CopyBuilt("win32_system_tests_process_child", "C:\\Program Files\\T\\program.dll");
  struct Case {
    const char* name;
    DWORD error;
  } cases[] = {
      {"missing.dll", ERROR_MOD_NOT_FOUND},
      {"C:\\Program Files\\T\\missing.dll", ERROR_MOD_NOT_FOUND},
      {"Q:\\engine.dll", ERROR_MOD_NOT_FOUND},
      {"notes.dll", ERROR_BAD_EXE_FORMAT},
      {"empty.dll", ERROR_BAD_EXE_FORMAT},
      {"elfish.dll", ERROR_BAD_EXE_FORMAT},
      {"program.dll", ERROR_BAD_EXE_FORMAT},  // an executable, not a shared object
      {"", ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    // Reset for each row, so that an error left by the row before can't satisfy the check.
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(c.name), nullptr) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  // The name has 5004 characters, far beyond MAX_PATH. It must end as an ordinary "not found",
  // both as a bare name and as a full path.
  const std::string long_name = std::string(5000, 'a') + ".dll";
  EXPECT_EQ(LoadLibraryA(long_name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  const std::string long_path = "C:\\" + long_name;
  EXPECT_EQ(LoadLibraryA(long_path.c_str()), nullptr);
  EXPECT_EQ(GetModuleHandleA(long_path.c_str()), nullptr);
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  // The second parameter is reserved and must be null. No engine.dll was copied in this test, so
  // getting ERROR_INVALID_PARAMETER shows that the argument is checked before the file is looked
  // for.
  EXPECT_EQ(LoadLibraryExA("engine.dll", reinterpret_cast<HANDLE>(4), 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ModuleSearch, ADataFileRunsNoCode) {
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  HMODULE data = Load("engine.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(data, nullptr);
  auto info = platform::modules::Find(data);
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->datafile);
  EXPECT_EQ(info->windows_path, "C:\\Program Files\\T\\engine.dll");
  // Checked with ASSERT because the next step reads four bytes from the data.
  ASSERT_GE(info->data_size, 4u);
  EXPECT_EQ(std::string(static_cast<const char*>(info->data), 4),
            "\x7f"
            "ELF");
  // A data file has no entry points, even though the same file loaded as code exports this name.
  EXPECT_EQ(GetProcAddress(data, "EngineAdd"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  // Loading the code afterwards is a module of its own, and its DllMain runs once now.
  HMODULE code = Load("engine.dll");
  ASSERT_NE(code, nullptr);
  // Were the handles equal, the code load would have returned the data module, which has no usable
  // entries.
  EXPECT_NE(code, data);
  using Count = int (*)();
  EXPECT_EQ(qvx_test::As<Count>(GetProcAddress(code, "EngineAttaches"))(), 1);
  // A text file can be a data file: resources are read from it later.
  WriteText("C:\\Program Files\\T\\strings.dll", "text");
  HMODULE text = Load("strings.dll", LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(text, nullptr);
  // The size is the file's own, four bytes for "text", with no terminator added.
  EXPECT_EQ(platform::modules::Find(text)->data_size, 4u);
}

TEST_F(ModuleSearch, GetModuleFileNameTruncatesWithItsTerminator) {
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  HMODULE m = Load("engine.dll");
  ASSERT_NE(m, nullptr);
  const std::string full = "C:\\Program Files\\T\\engine.dll";
  char buffer[64];
  // On success the result leaves out the terminator: 29 characters for this path.
  EXPECT_EQ(GetModuleFileNameA(m, buffer, sizeof buffer), full.size());
  EXPECT_EQ(std::string(buffer), full);
  // Filling the buffer with 'x' makes a missing terminator visible, as the string would then run
  // on past the cut.
  std::memset(buffer, 'x', sizeof buffer);
  // A size of 8 leaves room for seven characters, "C:\Prog", and the terminator. The result equals
  // the size given, which is how a caller notices the cut.
  EXPECT_EQ(GetModuleFileNameA(m, buffer, 8), 8u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(buffer), "C:\\Prog");
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1230), buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleSearch, AResetMachineLooksNamesUpAgain) {
  CopyEngine("C:\\Program Files\\T\\engine.dll");
  HMODULE first = Load("engine.dll");
  ASSERT_NE(first, nullptr);
  {
    platform::testing::TestMachine other;
    // The program path is the same as before, so the machine's files are the only difference. The
    // new machine has no engine.dll, and the copy still loaded must not be found by name.
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\T\\t.exe"));
    EXPECT_EQ(LoadLibraryA("engine.dll"), nullptr);  // not on this machine
    EXPECT_EQ(GetModuleHandleA("engine.dll"), nullptr);
  }
  // The module from before is still loaded and can be freed.
  EXPECT_TRUE(platform::modules::Find(first).has_value());
}

}  // namespace
