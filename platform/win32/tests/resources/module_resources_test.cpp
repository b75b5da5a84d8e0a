// Resources of a module compiled from a script: strings, RCDATA by name, user types, missing
// resources, enumeration, and a module loaded as a data file.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "resource_test_support.h"

namespace {

using resource_test::ResourceTest;

std::string Data(HMODULE module, LPCSTR name, LPCSTR type) {
  HRSRC r = FindResourceA(module, name, type);
  if (!r) return "<missing " + std::to_string(GetLastError()) + ">";
  const char* p = static_cast<const char*>(LockResource(LoadResource(module, r)));
  return std::string(p, SizeofResource(module, r));
}

TEST_F(ResourceTest, StringsComeOutAsWritten) {
  HMODULE m = Load();
  char buffer[64];
  EXPECT_EQ(LoadStringA(m, IDS_HELLO, buffer, sizeof(buffer)), 22);
  EXPECT_STREQ(buffer, "Hello, \"printer\"\tready");
  EXPECT_EQ(LoadStringA(m, IDS_LONG, buffer, sizeof(buffer)), 38);
  EXPECT_STREQ(buffer, "A string that is joined from two parts");
  // Too small a buffer keeps what fits and the terminator.
  EXPECT_EQ(LoadStringA(m, IDS_HELLO, buffer, 6), 5);
  EXPECT_STREQ(buffer, "Hello");
  // Of two languages, FindResource's choice is the user's (English on the default machine);
  // FindResourceEx picks the other.
  EXPECT_EQ(LoadStringA(m, IDS_SECOND, buffer, sizeof(buffer)), 7);
  EXPECT_STREQ(buffer, "English");
  HRSRC german =
      FindResourceExA(m, RT_STRING, MAKEINTRESOURCEA(IDS_SECOND / 16 + 1), MAKELANGID(0x07, 0x01));
  ASSERT_NE(german, nullptr);
  EXPECT_NE(german, FindResourceA(m, MAKEINTRESOURCEA(IDS_SECOND / 16 + 1), RT_STRING));
  EXPECT_EQ(
      FindResourceExA(m, RT_STRING, MAKEINTRESOURCEA(IDS_SECOND / 16 + 1), MAKELANGID(0x0C, 0x01)),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));

  WCHAR wide[64];
  EXPECT_EQ(LoadStringW(m, IDS_SECOND, wide, 64), 7);
  EXPECT_EQ(std::u16string(wide), u"English");
  const WCHAR* direct = nullptr;
  EXPECT_EQ(LoadStringW(m, IDS_SECOND, reinterpret_cast<LPWSTR>(&direct), 0), 7);
  EXPECT_EQ(std::u16string(direct, 7), u"English");
}

TEST_F(ResourceTest, MissingStringsGiveZeroAndAnEmptyBuffer) {
  HMODULE m = Load();
  char buffer[16] = "x";
  // A block that does not exist, and a hole in a block that does.
  EXPECT_EQ(LoadStringA(m, 500, buffer, sizeof(buffer)), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadStringA(m, IDS_HELLO + 1, buffer, sizeof(buffer)), 0);
  EXPECT_EQ(LoadStringA(m, IDS_HELLO, nullptr, 10), 0);
}

TEST_F(ResourceTest, RcDataIsFoundByNameWithoutCase) {
  HMODULE m = Load();
  for (LPCSTR name : {"IDO_PaperSize", "ido_papersize", "IDO_PAPERSIZE"})
    EXPECT_EQ(Data(m, name, RT_RCDATA), std::string("A4\0", 3)) << name;
  // Words, a DWORD with L, and a wide string, as written.
  const std::string counts = Data(m, "IDO_COUNTS", RT_RCDATA);
  EXPECT_EQ(counts, std::string("\x01\x00\x02\x00\x00\x00\x01\x00W\x00", 10));
  // A user type by its name, without case; "#n" names a number.
  EXPECT_EQ(Data(m, MAKEINTRESOURCEA(IDA_CLIP), "avi").substr(0, 4), "RIFF");
  EXPECT_EQ(Data(m, "#400", "AVI").substr(8, 4), "AVI ");
}

TEST_F(ResourceTest, MissingResourcesGiveTheWindowsErrors) {
  HMODULE m = Load();
  struct Case {
    LPCSTR name;
    LPCSTR type;
    DWORD error;
  } cases[] = {
      {"IDO_NOSUCHKEY", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEA(IDD_SETTINGS + 1), RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEA(IDD_SETTINGS), RT_ACCELERATOR, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"IDO_PaperSize", "NOSUCHTYPE", ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"#abc", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(FindResourceA(m, c.name, c.type), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
  // The program has its own resources, not the module's; a system DLL has none.
  EXPECT_EQ(FindResourceA(nullptr, "IDO_PaperSize", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceA(GetModuleHandleA("kernel32.dll"), "X", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(LoadResource(m, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(m, nullptr), 0u);
  EXPECT_EQ(LoadBitmapA(m, MAKEINTRESOURCEA(999)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadIconA(m, MAKEINTRESOURCEA(999)), nullptr);
  EXPECT_EQ(CreateDialogParamA(m, "NOSUCHDIALOG", nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
  auto* names = reinterpret_cast<std::vector<std::string>*>(param);
  names->push_back(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name))
                                        : std::string(name));
  return TRUE;
}

TEST_F(ResourceTest, NamesAreEnumeratedOncePerName) {
  HMODULE m = Load();
  std::vector<std::string> names;
  ASSERT_TRUE(EnumResourceNamesA(m, RT_RCDATA, CollectName, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(names, (std::vector<std::string>{"IDO_PAPERSIZE", "IDO_COUNTS"}));
  names.clear();
  ASSERT_TRUE(EnumResourceNamesA(m, RT_DIALOG, CollectName, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(names, (std::vector<std::string>{"#100", "ABOUT"}));
  names.clear();
  // The string block 8003/16+1 exists in two languages: one call.
  ASSERT_TRUE(EnumResourceNamesA(m, RT_STRING, CollectName, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(std::count(names.begin(), names.end(), "#" + std::to_string(IDS_SECOND / 16 + 1)), 1);
  EXPECT_FALSE(
      EnumResourceNamesA(m, RT_ACCELERATOR, CollectName, reinterpret_cast<LONG_PTR>(&names)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

TEST_F(ResourceTest, ADataFileModuleGivesItsResources) {
  HMODULE m = LoadLibraryExA(resource_test::kModulePath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(m) & 1, 1u);
  char buffer[64];
  EXPECT_EQ(LoadStringA(m, IDS_SECOND, buffer, sizeof(buffer)), 7);
  EXPECT_STREQ(buffer, "English");
  EXPECT_EQ(Data(m, "ido_papersize", RT_RCDATA), std::string("A4\0", 3));
  HBITMAP bitmap = LoadBitmapA(m, MAKEINTRESOURCEA(IDB_PATTERN));
  ASSERT_NE(bitmap, nullptr);
  DeleteObject(bitmap);
  EXPECT_NE(LoadIconA(m, MAKEINTRESOURCEA(IDI_APP)), nullptr);
  // The same resources as the loaded module's.
  HMODULE code = Load();
  EXPECT_EQ(Data(code, MAKEINTRESOURCEA(IDA_CLIP), "AVI"),
            Data(m, MAKEINTRESOURCEA(IDA_CLIP), "AVI"));
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_TRUE(FreeLibrary(code));
}

TEST_F(ResourceTest, IconsOfAModuleAreSharedHandles) {
  HMODULE m = Load();
  HICON icon = LoadIconA(m, MAKEINTRESOURCEA(IDI_APP));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconA(m, MAKEINTRESOURCEA(IDI_APP)), icon);
  EXPECT_EQ(LoadImageA(m, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, 16, 16, 0), icon);
  EXPECT_NE(icon, LoadIconA(nullptr, IDI_APPLICATION));
  // The group lists one 16x16 image, stored as an RT_ICON resource of its own.
  HRSRC group = FindResourceA(m, MAKEINTRESOURCEA(IDI_APP), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const BYTE* g = static_cast<const BYTE*>(LoadResource(m, group));
  ASSERT_EQ(SizeofResource(m, group), 6u + 14u);
  EXPECT_EQ(g[4], 1);   // count
  EXPECT_EQ(g[6], 16);  // width
  WORD id = static_cast<WORD>(g[18] | (g[19] << 8));
  HRSRC image = FindResourceA(m, MAKEINTRESOURCEA(id), RT_ICON);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(SizeofResource(m, image), static_cast<DWORD>(g[14] | (g[15] << 8)));
  // An icon is no cursor.
  EXPECT_EQ(LoadCursorA(m, MAKEINTRESOURCEA(IDI_APP)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(ResourceTest, ANullModuleHandleSearchesTheProgram) {
  char buffer[64];
  EXPECT_EQ(LoadStringA(nullptr, 42, buffer, sizeof(buffer)), 16);
  EXPECT_STREQ(buffer, "From the program");
  EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 42, buffer, sizeof(buffer)), 16);
  EXPECT_EQ(Data(nullptr, "program_data", RT_RCDATA), std::string("program\0", 8));
  HWND dialog = CreateDialogParamA(nullptr, "PROGRAM_DIALOG", nullptr, nullptr, 0);
  ASSERT_NE(dialog, nullptr) << GetLastError();
  HWND go = GetDlgItem(dialog, 5);
  ASSERT_NE(go, nullptr);
  char text[16] = {};
  GetWindowTextA(go, text, sizeof(text));
  EXPECT_STREQ(text, "Go");
  DestroyWindow(dialog);
}

TEST_F(ResourceTest, MenuTemplatesAreWrittenInTheirBinaryForm) {
  HMODULE m = Load();
  std::string menu = Data(m, MAKEINTRESOURCEA(IDM_CONTEXT), RT_MENU);
  static const char16_t kExpected[] =
      u"\0\0"           // version, header size
      u"\x0090&File\0"  // MF_POPUP | MF_END
      u"\0\x000A&Open\0"
      u"\0\0\0"  // the separator: id 0, no text
      u"\x0081\x000B"
      u"E&xit";  // MF_GRAYED | MF_END
  const std::u16string expected(kExpected, sizeof(kExpected) / 2);
  ASSERT_EQ(menu.size(), expected.size() * 2);
  EXPECT_EQ(std::memcmp(menu.data(), expected.data(), menu.size()), 0);
}

// A module file whose resource image points outside itself gives no resources, not a crash.
TEST_F(ResourceTest, ACorruptImageGivesNoResources) {
  std::ifstream in(resource_test::Host(resource_test::kModulePath), std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = file.find("QVXRSRC1");
  ASSERT_NE(at, std::string::npos);
  // The first entry's data offset (header 24 bytes, then type, name ids and offsets).
  std::memset(&file[at + 24 + 20], 0x7F, 4);
  resource_test::WriteBytes("C:\\Program Files\\T\\corrupt.dll", file);
  HMODULE m =
      LoadLibraryExA("C:\\Program Files\\T\\corrupt.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(FindResourceA(m, "IDO_PaperSize", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  char buffer[8];
  EXPECT_EQ(LoadStringA(m, IDS_HELLO, buffer, sizeof(buffer)), 0);
  FreeLibrary(m);
  // A file cut short (its section table gone) is no image either.
  file.resize(at + 12);
  resource_test::WriteBytes("C:\\Program Files\\T\\short.dll", file);
  m = LoadLibraryExA("C:\\Program Files\\T\\short.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(FindResourceA(m, "IDO_PaperSize", RT_RCDATA), nullptr);
  FreeLibrary(m);
}

TEST_F(ResourceTest, CursorsKeepTheirHotSpot) {
  HMODULE m = Load();
  HCURSOR cursor = LoadCursorA(m, MAKEINTRESOURCEA(IDR_HAND));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(LoadImageA(m, MAKEINTRESOURCEA(IDR_HAND), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE), cursor);
  HRSRC group = FindResourceA(m, MAKEINTRESOURCEA(IDR_HAND), RT_GROUP_CURSOR);
  ASSERT_NE(group, nullptr);
  const BYTE* g = static_cast<const BYTE*>(LoadResource(m, group));
  ASSERT_EQ(SizeofResource(m, group), 6u + 14u);
  EXPECT_EQ(g[2], 2);   // a cursor group
  EXPECT_EQ(g[6], 16);  // width, then twice the height (image and mask)
  EXPECT_EQ(g[8], 32);
  WORD id = static_cast<WORD>(g[18] | (g[19] << 8));
  HRSRC image = FindResourceA(m, MAKEINTRESOURCEA(id), RT_CURSOR);
  ASSERT_NE(image, nullptr);
  const BYTE* c = static_cast<const BYTE*>(LoadResource(m, image));
  EXPECT_EQ(c[0], 3);   // hot spot x
  EXPECT_EQ(c[2], 5);   // hot spot y
  EXPECT_EQ(c[4], 40);  // then the image's header
}

TEST_F(ResourceTest, ExportsAreRegisteredInTheSystemDlls) {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  HMODULE user = GetModuleHandleA("user32.dll");
  for (const char* name : {"FindResourceA", "FindResourceExA", "LoadResource", "LockResource",
                           "SizeofResource", "FreeResource", "EnumResourceNamesA"})
    EXPECT_NE(GetProcAddress(kernel, name), nullptr) << name;
  for (const char* name : {"LoadStringA", "LoadStringW", "LoadBitmapA", "LoadImageA"})
    EXPECT_NE(GetProcAddress(user, name), nullptr) << name;
}

// A DLL of resources only is kept mapped after its last release, so that loading it again
// costs nothing; nothing of that shows: the module is gone until it is loaded again, and a file
// changed meanwhile is the one loaded.
TEST_F(ResourceTest, AResourceDllLoadedAgainIsTheFileAsItIsNow) {
  HMODULE first = Load();
  const std::string paper = Data(first, "IDO_PAPERSIZE", RT_RCDATA);
  EXPECT_EQ(paper, std::string("A4\0", 3));
  ASSERT_TRUE(FreeLibrary(first));
  EXPECT_EQ(GetModuleHandleA("resdemo.dll"), nullptr);
  EXPECT_EQ(FindResourceA(first, "IDO_PAPERSIZE", RT_RCDATA), nullptr);
  EXPECT_FALSE(FreeLibrary(first));

  for (int round = 0; round < 3; ++round) {
    HMODULE again = Load();
    EXPECT_EQ(GetModuleHandleA("resdemo.dll"), again);
    EXPECT_EQ(Data(again, "ido_PaperSize", RT_RCDATA), paper) << round;
    char buffer[64];
    EXPECT_EQ(LoadStringA(again, IDS_HELLO, buffer, sizeof(buffer)), 22) << round;
    ASSERT_TRUE(FreeLibrary(again));
  }

  // Another module in its place: its own resources (none of these), not the ones kept.
  std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / "qvx_test_engine.so",
                             resource_test::Host(resource_test::kModulePath),
                             std::filesystem::copy_options::overwrite_existing);
  HMODULE other = LoadLibraryA(resource_test::kModulePath);
  ASSERT_NE(other, nullptr) << GetLastError();
  EXPECT_EQ(FindResourceA(other, "IDO_PAPERSIZE", RT_RCDATA), nullptr);
  EXPECT_NE(GetProcAddress(other, "EngineAdd"), nullptr);
  ASSERT_TRUE(FreeLibrary(other));

  // Changed while it was loaded: the next load after the release is the file as it is then.
  const auto host = resource_test::Host(resource_test::kModulePath);
  std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / "qvx_test_resdemo.so", host,
                             std::filesystem::copy_options::overwrite_existing);
  HMODULE held = Load();
  EXPECT_EQ(Data(held, "IDO_PAPERSIZE", RT_RCDATA), paper);
  // A new file put in its place, as an installer does (a loaded DLL's own file is never
  // rewritten in place; a sanitizer's build loads this one as a library).
  const auto fresh = std::filesystem::path(host.string() + ".new");
  std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / "qvx_test_engine.so", fresh,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::rename(fresh, host);
  EXPECT_EQ(Data(held, "IDO_PAPERSIZE", RT_RCDATA), paper);  // the bytes it was loaded with
  ASSERT_TRUE(FreeLibrary(held));
  HMODULE after = LoadLibraryA(resource_test::kModulePath);
  ASSERT_NE(after, nullptr) << GetLastError();
  EXPECT_EQ(FindResourceA(after, "IDO_PAPERSIZE", RT_RCDATA), nullptr);
  ASSERT_TRUE(FreeLibrary(after));
}

// Lookups by type and name: a name of one type is not found under another, numbers and names
// of the same digits are different entries, and "#" with no number names nothing.
TEST_F(ResourceTest, LookupsKeepTypesNumbersAndNamesApart) {
  HMODULE m = Load();
  EXPECT_EQ(FindResourceA(m, "IDO_PAPERSIZE", RT_STRING), nullptr);
  EXPECT_EQ(FindResourceA(m, "IDO_PAPERSIZE", "AVI"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceA(m, "400", "AVI"), nullptr);
  EXPECT_NE(FindResourceA(m, "#400", "avi"), nullptr);
  EXPECT_EQ(FindResourceA(m, "#", "AVI"), nullptr);
  EXPECT_EQ(FindResourceA(m, "", RT_RCDATA), nullptr);
  EXPECT_EQ(FindResourceA(m, "IDO_PAPERSIZE", "#x"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

}  // namespace
