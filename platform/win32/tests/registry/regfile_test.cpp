// .reg files: export then import gives the same tree in both formats, the forms regedit writes
// are read (hex types, continuation lines, deletions, escapes), and a malformed line is
// reported with its number and imports nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/registry.h"
#include "platform/regfile.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace platform::regfile {
// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the namespace
// of Format. Without it, a failing parameterized test would not name the format in readable words.
void PrintTo(Format format, std::ostream* os) {
  *os << (format == Format::kRegedit4 ? "REGEDIT4" : "version 5.00");
}
}  // namespace platform::regfile

namespace {

using platform::regfile::Format;
using Snapshot = std::map<std::string, std::tuple<DWORD, std::string>>;

// Every key and value below `key`, by path: keys as "path\", values as "path\name=".
void Dump(HKEY key, const std::string& path, Snapshot* out) {
  (*out)[path + "\\"] = {0, ""};
  // The loop ends at the first nonzero return, whichever error it is, so value names have to fit
  // the 256 byte buffer. The default value has an empty name and is recorded as, for example,
  // "Software\Forms\=".
  for (DWORD i = 0;; ++i) {
    char name[256];
    // RegEnumValueA takes the capacity here and writes back the length of the name, so size has to
    // be set again on every pass.
    DWORD size = sizeof name;
    if (RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr)) break;
    DWORD type = 0;
    std::string data;
    // ASSERT macros need a function returning void, which is why the result goes out through a
    // pointer. A failure leaves only this call of Dump, and the caller carries on with what was
    // gathered so far.
    ASSERT_EQ(platform::registry::GetValueBytes(key, name, &type, &data), ERROR_SUCCESS);
    (*out)[path + "\\" + name + "="] = {type, data};
  }
  for (DWORD i = 0;; ++i) {
    char name[256];
    if (RegEnumKeyA(key, i, name, sizeof name)) break;
    HKEY child = nullptr;
    ASSERT_EQ(RegOpenKeyExA(key, name, 0, KEY_READ, &child), ERROR_SUCCESS);
    // The child's path becomes the prefix for everything below it, so "Software\Tree" leads to
    // "Software\Tree\Child" and then "Software\Tree\Child\Grand Child\x=". The child handle stays
    // open until the recursion returns.
    Dump(child, path + "\\" + name, out);
    RegCloseKey(child);
  }
}

// An empty result means the key could not be opened, since a key that opens contributes at least
// its own entry. The tests rely on this to check that a key is gone.
Snapshot DumpPath(const char* subkey) {
  Snapshot out;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return out;
  Dump(key, subkey, &out);
  RegCloseKey(key);
  return out;
}

// The bytes are the whole stored value, so a caller that wants a closing NUL on a string has to
// count it in. A failed assertion is recorded but does not stop the calling function.
void Set(HKEY key, const char* name, DWORD type, const std::string& bytes) {
  ASSERT_EQ(platform::registry::SetValueBytes(key, name, type, bytes), ERROR_SUCCESS);
}

// Gives little-endian UTF-16 with its byte order mark FF FE. Each character gets a zero high byte,
// so "W" becomes 57 00, which is right for ASCII input.
std::string Utf16(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

class RegFiles : public ::testing::TestWithParam<Format> {
 protected:
  // Builds 4 keys and 16 values, chosen so that many of them cannot be written as a plain quoted
  // string or a dword. A value added here changes the count checked in the export test.
  void BuildTree() {
    HKEY root = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tree", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &root, nullptr),
              ERROR_SUCCESS);
    // The empty name addresses the key's default value. The length 8 takes the seven letters and
    // the literal's closing NUL.
    Set(root, "", REG_SZ, std::string("default", 8));
    const char plain[] = "C:\\Program Files\\\"Q\"";
    Set(root, "Plain", REG_SZ, std::string(plain, sizeof plain));
    // 0xE9 lies outside ASCII, so the UTF-16 format has to convert it on export and convert it
    // back on import.
    Set(root, "Accented", REG_SZ, std::string("caf\xE9", 5));
    Set(root, "Empty", REG_SZ, "");
    // These three bytes have no closing NUL. A quoted string is read back with one, so writing
    // "abc" in quotes would return four bytes and the snapshots would differ.
    Set(root, "NoNul", REG_SZ, "abc");
    // A raw line break inside quotes would split the entry across two lines of the file, so this
    // value tests that it still comes back byte for byte.
    Set(root, "Lines", REG_SZ, std::string("a\r\nb", 5));
    Set(root, "Expand", REG_EXPAND_SZ, std::string("%SystemRoot%\\x", 15));
    // The empty string in the middle puts a double NUL before "b". Code that took the first double
    // NUL as the end of the list would lose the last three bytes.
    Set(root, "Multi", REG_MULTI_SZ, std::string("a\0\0b\0\0", 6));
    // The bytes are in little-endian order, so the number is 0x12345678 and is exported as
    // dword:12345678.
    Set(root, "Dword", REG_DWORD, std::string("\x78\x56\x34\x12", 4));
    // Two bytes are too few for a dword, and the eight digits of the dword form could not show
    // that the stored length was 2.
    Set(root, "ShortDword", REG_DWORD, std::string("\1\2", 2));
    std::string binary;
    // The cast keeps the low byte, so i = 20 gives 260 and is stored as 4. As 13 is odd, the first
    // 256 steps produce each byte value once, and 300 bytes are long enough to force wrapped hex
    // lines.
    for (int i = 0; i < 300; ++i) binary += static_cast<char>(i * 13);
    Set(root, "Binary", REG_BINARY, binary);
    Set(root, "EmptyBinary", REG_BINARY, "");
    Set(root, "None", REG_NONE, std::string("\0\1", 2));
    Set(root, "Qword", REG_QWORD, std::string("\1\2\3\4\5\6\7\x8", 8));
    // A type number outside the standard REG_ types has to survive together with its data, and the
    // name contains a space.
    Set(root, "Odd type", 0x1234, "zz");
    HKEY child = nullptr;
    // One call creates both levels, and the returned handle is for "Grand Child", so "Child"
    // itself holds no values.
    ASSERT_EQ(RegCreateKeyExA(root, "Child\\Grand Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &child, nullptr),
              ERROR_SUCCESS);
    Set(child, "x", REG_SZ, std::string("y", 2));
    RegCloseKey(child);
    ASSERT_EQ(
        RegCreateKeyExA(root, "Empty Key", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(child);
    RegCloseKey(root);
  }

  // GoogleTest makes a new fixture object for each test and each format, so no run shares this
  // machine object with another.
  platform::testing::TestMachine machine_;
};

TEST_P(RegFiles, ExportThenImportGivesTheSameTree) {
  BuildTree();
  const Snapshot before = DumpPath("Software\\Tree");
  // Guards the comparison at the end: if building or dumping had failed, two empty snapshots would
  // compare equal and the test would pass without checking anything.
  ASSERT_EQ(before.size(), 20u);  // 4 keys, 16 values
  std::string bytes;
  ASSERT_EQ(platform::regfile::Export("HKCU\\Software\\Tree", GetParam(), &bytes), ERROR_SUCCESS);
  if (GetParam() == Format::kVersion5) {
    // The explicit length 4 is needed because the expected text ends in a NUL: the byte order mark
    // FF FE, then "W" as 57 00.
    ASSERT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEW\0", 4));
  } else {
    ASSERT_EQ(bytes.substr(0, 10), "REGEDIT4\r\n");
    EXPECT_NE(bytes.find("\"Accented\"=\"caf\xE9\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("@=\"default\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\"Dword\"=dword:12345678\r\n"), std::string::npos);
    // In the file the data reads C:\\Program Files\\\"Q\", with a backslash put before each
    // backslash and each quote of the value.
    EXPECT_NE(bytes.find("\"Plain\"=\"C:\\\\Program Files\\\\\\\"Q\\\"\"\r\n"), std::string::npos);
    // Long hex data is wrapped as regedit wraps it.
    size_t start = 0;
    // Walks the output line by line. A last line without CR LF fails the assertion, and the limit
    // of 80 characters does not count the line ending.
    while (start < bytes.size()) {
      const size_t end = bytes.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LE(end - start, 80u) << bytes.substr(start, end - start);
      start = end + 2;
    }
  }
  // The tree has to be gone before the import. Otherwise the old values would still be there and
  // an import that did nothing would pass.
  ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
  ASSERT_TRUE(DumpPath("Software\\Tree").empty());
  platform::regfile::Problem problem;
  ASSERT_EQ(platform::regfile::Import(bytes, &problem), ERROR_SUCCESS) << problem.message;
  EXPECT_EQ(DumpPath("Software\\Tree"), before);
}

TEST_P(RegFiles, ExportToAFileAndImportFromIt) {
  BuildTree();
  const Snapshot before = DumpPath("Software\\Tree");
  const auto file = machine_.root() / "tree.reg";
  ASSERT_EQ(platform::regfile::ExportFile("HKEY_CURRENT_USER\\Software\\Tree", file, GetParam()),
            ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
  platform::regfile::Problem problem;
  ASSERT_EQ(platform::regfile::ImportFile(file, &problem), ERROR_SUCCESS) << problem.message;
  EXPECT_EQ(DumpPath("Software\\Tree"), before);
  // A missing file gives the system error for it, unlike malformed text, which gives
  // ERROR_INVALID_DATA.
  EXPECT_EQ(platform::regfile::ImportFile(machine_.root() / "missing.reg", &problem),
            ERROR_FILE_NOT_FOUND);
}

// Runs each TEST_P of the fixture once per format; without an instantiation their bodies would not
// run.
INSTANTIATE_TEST_SUITE_P(Formats, RegFiles,
                         ::testing::Values(Format::kRegedit4, Format::kVersion5));

TEST(RegFileImport, ReadsTheFormsRegeditWrites) {
  platform::testing::TestMachine machine;
  // "Gone" gets a subkey so that the deletion line in the text has to remove a whole branch, not
  // just an empty key.
  HKEY old = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Gone\\Below", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &old, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(old);
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Forms", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &old, nullptr),
            ERROR_SUCCESS);
  // Exists only to be removed by the line "Drop"=-, so its absence from the expected snapshot
  // proves that the deletion took place.
  Set(old, "Drop", REG_SZ, std::string("x", 2));
  RegCloseKey(old);
  // With the REGEDIT4 header, hex(2) and hex(7) hold one byte per character. A backslash at the
  // end of a line continues the data, and the indentation of the next line is skipped, so Multi
  // becomes 61 00 62 00 00.
  const std::string text =
      "REGEDIT4\r\n"
      "\r\n"
      "; a comment\r\n"
      "[-HKEY_CURRENT_USER\\Software\\Gone]\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Forms]\r\n"
      "@=\"the default\"\r\n"
      "\"Quote\"=\"say \\\"hi\\\" \\\\ there\"\r\n"
      "\"Expand\"=hex(2):25,54,45,4d,50,25,00\r\n"
      "\"Multi\"=hex(7):61,00,62,\\\r\n"
      "  00,00\r\n"
      "\"Number\"=dword:0000002a\r\n"
      "\"Drop\"=-\r\n"
      "\"Bin\"=hex:de,ad,\\\r\n"
      "    be,ef\r\n";
  platform::regfile::Problem problem;
  ASSERT_EQ(platform::regfile::Import(text, &problem), ERROR_SUCCESS) << problem.message;
  const Snapshot got = DumpPath("Software\\Forms");
  // Lengths include the closing NUL where one is stored: "the default" has 11 characters and
  // counts 12. Number 0x2a is stored as 2a 00 00 00. The whole maps are compared, so an extra
  // value fails the test as surely as a missing one.
  const Snapshot want = {
      {"Software\\Forms\\", {0, ""}},
      {"Software\\Forms\\=", {REG_SZ, std::string("the default", 12)}},
      {"Software\\Forms\\Quote=", {REG_SZ, std::string("say \"hi\" \\ there", 17)}},
      {"Software\\Forms\\Expand=", {REG_EXPAND_SZ, std::string("%TEMP%", 7)}},
      {"Software\\Forms\\Multi=", {REG_MULTI_SZ, std::string("a\0b\0\0", 5)}},
      {"Software\\Forms\\Number=", {REG_DWORD, std::string("\x2a\0\0\0", 4)}},
      {"Software\\Forms\\Bin=", {REG_BINARY, "\xde\xad\xbe\xef"}},
  };
  EXPECT_EQ(got, want);
  EXPECT_TRUE(DumpPath("Software\\Gone").empty());
}

// The version 5 header makes hex(2) data UTF-16: the pairs 25 00, 41 00, 25 00 and 00 00 become
// the four bytes of "%A%" and its NUL.
TEST(RegFileImport, Version5StringsInHexAreUtf16AndEitherEncodingIsRead) {
  platform::testing::TestMachine machine;
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Five]\r\n"
      "\"Expand\"=hex(2):25,00,41,00,25,00,00,00\r\n"
      "\"Name\"=\"value\"\r\n";
  platform::regfile::Problem problem;
  ASSERT_EQ(platform::regfile::Import(Utf16(text), &problem), ERROR_SUCCESS) << problem.message;
  // Not const, because operator[] is used on it below. That operator inserts an empty entry for a
  // missing path, which then fails the comparison.
  Snapshot got = DumpPath("Software\\Five");
  EXPECT_EQ(got["Software\\Five\\Expand="],
            std::make_tuple(DWORD{REG_EXPAND_SZ}, std::string("%A%", 4)));
  EXPECT_EQ(got["Software\\Five\\Name="], std::make_tuple(DWORD{REG_SZ}, std::string("value", 6)));
  ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Five"), ERROR_SUCCESS);
  // The same text is imported as single bytes without a byte order mark. The result must be equal,
  // so the header and not the encoding of the file decides how the hex data is read.
  ASSERT_EQ(platform::regfile::Import(text, &problem), ERROR_SUCCESS) << problem.message;
  EXPECT_EQ(DumpPath("Software\\Five"), got);
}

// The text of one bad line and the line number, counted from 1, that the import has to report for
// it.
struct Malformed {
  const char* line;
  int number;
};

void PrintTo(const Malformed& m, std::ostream* os) {
  std::string text = m.line;
  for (char& c : text)
    if (c == '"' || c == '\\') c = '\'';
  *os << "line " << m.number << ": " << text;
}

class MalformedLine : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedLine, IsReportedWithItsNumberAndNothingIsImported) {
  platform::testing::TestMachine machine;
  const Malformed m = GetParam();
  const std::string text = std::string("REGEDIT4\r\n\r\n") +
                           "[HKEY_CURRENT_USER\\Software\\Partial]\r\n"
                           "\"Good\"=\"value\"\r\n" +
                           m.line + "\r\n" + "[HKEY_CURRENT_USER\\Software\\After]\r\n";
  platform::regfile::Problem problem;
  EXPECT_EQ(platform::regfile::Import(text, &problem), ERROR_INVALID_DATA);
  EXPECT_EQ(problem.line, m.number) << problem.message;
  EXPECT_FALSE(problem.message.empty());
  HKEY key = nullptr;
  // Neither the valid key before the bad line nor the one after it may exist, so an import that
  // wrote entries as it read them would fail here.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Partial", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\After", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
}

// In order: a bad hex digit, a missing equals sign, an unclosed string, nine digits in a dword, an
// unknown root, an unclosed bracket, a type that is not hex, an unknown data form and plain text.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    ::testing::Values(Malformed{"\"Bad\"=hex:0g,11", 5}, Malformed{"\"NoEquals\" \"x\"", 5},
                      Malformed{"\"Open\"=\"no end", 5}, Malformed{"\"D\"=dword:123456789", 5},
                      Malformed{"[HKEY_NOWHERE\\X]", 5}, Malformed{"[HKEY_CURRENT_USER\\X", 5},
                      Malformed{"\"T\"=hex(zz):00", 5}, Malformed{"\"W\"=word:1", 5},
                      Malformed{"garbage", 5}));

TEST(RegFileImport, HeaderAndValuesOutsideAKeyAreRefused) {
  platform::testing::TestMachine machine;
  platform::regfile::Problem problem;
  EXPECT_EQ(platform::regfile::Import("REGEDIT5\r\n[HKEY_CURRENT_USER\\X]\r\n", &problem),
            ERROR_INVALID_DATA);
  EXPECT_EQ(problem.line, 1);
  EXPECT_EQ(platform::regfile::Import("REGEDIT4\r\n\"a\"=\"b\"\r\n", &problem), ERROR_INVALID_DATA);
  EXPECT_EQ(problem.line, 2);
  EXPECT_EQ(platform::regfile::Import("", &problem), ERROR_INVALID_DATA);
}

}  // namespace
