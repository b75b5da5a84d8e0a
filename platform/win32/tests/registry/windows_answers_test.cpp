// The answers of the registry calls in the corners where Windows answers in a way of its own:
// buffers too small for a name or data, size queries of missing values, null and root handles,
// key classes, the longest data in UTF-16 bytes, strings stored without their NUL or with the one
// just past their size, predefined keys with other upper bits, the keys every Windows has, and
// unloading a key that is no hive. Buffers are pre-filled, so that a buffer left unwritten shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Neither NUL nor the first byte of a name, class or value stored here, so a buffer's first byte
// tells whether a call wrote to it.
constexpr char kFill = '\x7f';

// Each test works below its own key_, which SetUp makes and TearDown closes. As a member, machine_
// is built before SetUp and destroyed after TearDown, so the key is opened and closed while the
// machine exists.
class RegistryAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Answers", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override { RegCloseKey(key_); }

  // The caller counts the bytes, with or without the NUL, so a test can store a string that lacks
  // it. A failed assertion returns from Set alone; the calling test goes on.
  void Set(const char* name, DWORD type, const char* data, DWORD size) {
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }

  platform::testing::TestMachine machine_;
  HKEY key_ = nullptr;
};

struct EnumCase {
  const char* what;
  DWORD name_size;  // characters given for the name
  DWORD data_size;  // bytes given for the data
  LONG result;
  // After a failure this is still the size passed in; after a success it is the length without the
  // NUL, 4 for "Test".
  DWORD name_size_after;
  bool name_written;
  bool data_written;
};

TEST_F(RegistryAnswers, EnumValueWritesNeitherBufferWhenOneIsTooSmall) {
  Set("Test", REG_SZ, "foobar", 7);
  // The name needs 5 characters with its NUL. In "name of 3, data of 16" the data would fit and in
  // "data of 2" the name would, so these rows show that the buffer with enough room stays
  // unwritten too.
  const EnumCase cases[] = {
      {"name of 2", 2, 2, ERROR_MORE_DATA, 2, false, false},
      {"name of 3, data of 16", 3, 16, ERROR_MORE_DATA, 3, false, false},
      {"name of 0", 0, 16, ERROR_MORE_DATA, 0, false, false},
      {"data of 2", 20, 2, ERROR_MORE_DATA, 20, false, false},
      {"both fit", 20, 16, ERROR_SUCCESS, 4, true, true},
  };
  for (const EnumCase& c : cases) {
    SCOPED_TRACE(c.what);
    char name[32];
    BYTE data[32];
    std::memset(name, kFill, sizeof name);
    std::memset(data, kFill, sizeof data);
    DWORD name_size = c.name_size, data_size = c.data_size, type = 0;
    EXPECT_EQ(RegEnumValueA(key_, 0, name, &name_size, nullptr, &type, data, &data_size), c.result);
    EXPECT_EQ(name_size, c.name_size_after);
    // The data size and the type are answered even when the call fails, so a caller can learn how
    // large the data buffer must be. The name size gives no such hint.
    EXPECT_EQ(data_size, 7u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(name[0] != kFill, c.name_written);
    EXPECT_EQ(data[0] != static_cast<BYTE>(kFill), c.data_written);
    if (c.name_written) {
      EXPECT_STREQ(name, "Test");
    }
  }
}

TEST_F(RegistryAnswers, QueryOfAMissingValue) {
  DWORD size = 99;
  EXPECT_EQ(RegQueryValueExA(key_, "Missing", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(size, 0u);  // a size query answers 0
  BYTE data[8];
  size = sizeof data;
  EXPECT_EQ(RegQueryValueExA(key_, "Missing", nullptr, nullptr, data, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(size, sizeof data);  // a read leaves it
}

TEST_F(RegistryAnswers, NullAndClassesRootHandles) {
  // Used for comparison, not as a key: a handle variable that still holds it was not written by
  // the call.
  HKEY const kUntouched = reinterpret_cast<HKEY>(0x1234);
  HKEY key = kUntouched;
  EXPECT_EQ(RegOpenKeyExA(nullptr, "x", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key, kUntouched);
  // With neither a key nor a path the call succeeds and hands back the null handle. Until here key
  // held kUntouched, so the null was stored by this call.
  EXPECT_EQ(RegOpenKeyA(nullptr, nullptr, &key), ERROR_SUCCESS);
  EXPECT_EQ(key, nullptr);

  HKEY clsid = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "CLSID", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &clsid, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(clsid, "Mark", 0, REG_SZ, reinterpret_cast<const BYTE*>("m"), 2),
            ERROR_SUCCESS);
  RegCloseKey(clsid);

  // A leading backslash is accepted below HKEY_CLASSES_ROOT and refused below the two other roots.
  // "\clsid" differs in case from the "CLSID" made above, so that row also needs names to match
  // without regard to case.
  struct {
    HKEY root;
    const char* path;
    LONG result;
    bool same_handle;  // the root's own handle comes back
  } const cases[] = {
      {HKEY_CLASSES_ROOT, nullptr, ERROR_SUCCESS, true},
      {HKEY_CLASSES_ROOT, "", ERROR_SUCCESS, true},
      {HKEY_CLASSES_ROOT, "\\clsid", ERROR_SUCCESS, false},
      {HKEY_CLASSES_ROOT, "\\", ERROR_SUCCESS, false},
      {HKEY_LOCAL_MACHINE, "\\Software", ERROR_BAD_PATHNAME, false},
      {HKEY_CURRENT_USER, "\\Software", ERROR_BAD_PATHNAME, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "(null)");
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExA(c.root, c.path, 0, KEY_READ, &opened), c.result);
    if (c.result) continue;
    EXPECT_EQ(opened == c.root, c.same_handle);
    // Here opened is the predefined root handle itself, so there is no handle of its own to close.
    if (c.same_handle) continue;
    DWORD size = 0;
    const LONG mark = RegQueryValueExA(opened, "Mark", nullptr, nullptr, nullptr, &size);
    // "\clsid" is the CLSID key; "\" a new handle to the root itself.
    EXPECT_EQ(mark, std::strcmp(c.path, "\\clsid") == 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    RegCloseKey(opened);
  }
}

TEST_F(RegistryAnswers, CreateWithoutAResultPointerCreatesNothing) {
  // The null before the last argument is the missing result pointer. The error alone would not
  // show whether a key was made on the way, so the open below looks for it.
  EXPECT_EQ(
      RegCreateKeyExA(key_, "NoResult", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, nullptr, nullptr),
      ERROR_BADKEY);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(key_, "NoResult", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryAnswers, KeyClassesAreKeptAndAnswered) {
  char key_class[] = "MyClass";
  HKEY with = nullptr;
  ASSERT_EQ(
      RegCreateKeyExA(key_, "WithClass", 0, key_class, 0, KEY_ALL_ACCESS, nullptr, &with, nullptr),
      ERROR_SUCCESS);
  // Opening it again with another class keeps the first.
  char other[] = "Other";
  HKEY again = nullptr;
  ASSERT_EQ(
      RegCreateKeyExA(key_, "WithClass", 0, other, 0, KEY_ALL_ACCESS, nullptr, &again, nullptr),
      ERROR_SUCCESS);
  // The class is read below through the first handle, which must still answer "MyClass".
  RegCloseKey(again);

  // The size given includes room for the NUL, the length answered does not. A buffer of 7 and one
  // of 8 both get 7 back, so the result, not the length, tells whether the class fitted.
  struct {
    DWORD given;
    LONG result;
    DWORD length;
    const char* text;  // null: the buffer is left as it was
  } const cases[] = {
      {3, ERROR_MORE_DATA, 7, nullptr},
      {7, ERROR_MORE_DATA, 7, nullptr},  // no room for the NUL
      {8, ERROR_SUCCESS, 7, "MyClass"},
      {32, ERROR_SUCCESS, 7, "MyClass"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    char buffer[32];
    std::memset(buffer, kFill, sizeof buffer);
    DWORD length = c.given;
    EXPECT_EQ(RegQueryInfoKeyA(with, buffer, &length, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr),
              c.result);
    EXPECT_EQ(length, c.length);
    if (c.text) {
      EXPECT_STREQ(buffer, c.text);
    } else {
      EXPECT_EQ(buffer[0], kFill);
    }
  }
  RegCloseKey(with);

  // The parent counts its subkeys' longest class; enumeration hands the class over too.
  DWORD max_class = 0;
  // WithClass is the one subkey of key_, so the maximum is the 7 letters of its class. Its handle
  // is closed by now: the class belongs to the key, not to the handle.
  ASSERT_EQ(RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, &max_class, nullptr,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(max_class, 7u);
  char name[32], enumerated[32];
  DWORD name_size = sizeof name, class_size = sizeof enumerated;
  ASSERT_EQ(RegEnumKeyExA(key_, 0, name, &name_size, nullptr, enumerated, &class_size, nullptr),
            ERROR_SUCCESS);
  EXPECT_STREQ(enumerated, "MyClass");
  EXPECT_EQ(class_size, 7u);
}

TEST_F(RegistryAnswers, LongestDataCountsStringsInUtf16Bytes) {
  // String sizes are doubled: "data" with its NUL is 5 bytes and counts as 10. Nine bytes of
  // "FullString" stop before the g, so no NUL joins them and they count as 18. Binary and DWORD
  // data count as stored.
  struct {
    DWORD type;
    const char* data;
    DWORD size;
    DWORD longest;
  } const cases[] = {
      {REG_SZ, "data", 5, 10},         {REG_EXPAND_SZ, "%A%", 4, 8},
      {REG_MULTI_SZ, "a\0b\0", 5, 10}, {REG_SZ, "FullString", 9, 18},  // stored without a NUL
      {REG_BINARY, "binary", 6, 6},    {REG_DWORD, "\1\0\0\0", 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    HKEY key = nullptr;
    // Made anew for each case and deleted at its end, so the maximum is taken over this case's
    // value alone.
    ASSERT_EQ(
        RegCreateKeyExA(key_, "Longest", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "V", 0, c.type, reinterpret_cast<const BYTE*>(c.data), c.size),
              ERROR_SUCCESS);
    DWORD longest = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, &longest, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(longest, c.longest);
    RegCloseKey(key);
    ASSERT_EQ(RegDeleteKeyA(key_, "Longest"), ERROR_SUCCESS);
  }
}

TEST_F(RegistryAnswers, StringsWithoutTheirNulKeepTheBytesGiven) {
  Set("Full", REG_SZ, "FullString", 9);  // "FullStrin", no NUL
  // The 9 stored bytes have no NUL. A buffer of 9 takes just them and the fill byte behind them
  // stays; a buffer of 10 has a spare byte, which gets a NUL; a buffer of 8 gets nothing, not even
  // the part that would fit.
  struct {
    const char* what;
    DWORD given;
    LONG result;
    const char* bytes;  // what the buffer starts with afterwards
    DWORD bytes_size;
  } const cases[] = {
      {"exact size", 9, ERROR_SUCCESS, "FullStrin\x7f", 10},
      {"one more", 10, ERROR_SUCCESS, "FullStrin\0", 10},
      {"one short", 8, ERROR_MORE_DATA, "\x7f", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool enumerate : {false, true}) {
      SCOPED_TRACE(enumerate ? "RegEnumValueA" : "RegQueryValueExA");
      BYTE data[16];
      std::memset(data, kFill, sizeof data);
      DWORD size = c.given, type = 0;
      if (enumerate) {
        char name[16];
        DWORD name_size = sizeof name;
        // Index 0 is "Full" as long as the key has no other value, so "Multi" must be set after
        // this loop and not before.
        EXPECT_EQ(RegEnumValueA(key_, 0, name, &name_size, nullptr, &type, data, &size), c.result);
      } else {
        EXPECT_EQ(RegQueryValueExA(key_, "Full", nullptr, &type, data, &size), c.result);
      }
      EXPECT_EQ(size, 9u);  // the stored size, whatever the buffer
      EXPECT_EQ(std::string(reinterpret_cast<char*>(data), c.bytes_size),
                std::string(c.bytes, c.bytes_size));
    }
  }
  // A multi-string without its final empty string stays as given too.
  Set("Multi", REG_MULTI_SZ, "a\0b\0", 4);
  DWORD size = 0;
  // The literal's own NUL lies just past the 4 bytes given. The data already ends in a NUL, so
  // that fifth byte is not taken in.
  ASSERT_EQ(RegQueryValueExA(key_, "Multi", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryAnswers, AStringGivenJustShortOfItsNulIsStoredWithIt) {
  // A string type gains one byte when its last given byte is not a NUL but the next one is.
  // "ThisNeverBreaks" has 15 letters: given 15 it is stored as 16; given 14 the next byte is an s
  // and it stays 14; given 16 it already ends in its NUL. Binary data never grows, and size 0 has
  // no last byte to look at.
  struct {
    const char* what;
    const char* name;
    DWORD type;
    const char* data;  // followed by its own NUL
    DWORD given;
    DWORD stored;
    LONG query_15;  // a query with a buffer of 15 bytes
  } const cases[] = {
      {"the NUL right after", "V", REG_SZ, "ThisNeverBreaks", 15, 16, ERROR_MORE_DATA},
      {"a letter right after", "V", REG_SZ, "ThisNeverBreaks", 14, 14, ERROR_SUCCESS},
      {"with its NUL", "V", REG_SZ, "ThisNeverBreaks", 16, 16, ERROR_MORE_DATA},
      {"expand string", "V", REG_EXPAND_SZ, "%SystemRoot%\\ab", 15, 16, ERROR_MORE_DATA},
      {"multi string", "V", REG_MULTI_SZ, "a\0b", 3, 4, ERROR_SUCCESS},
      {"multi string ending in a NUL", "V", REG_MULTI_SZ, "a\0b\0", 4, 4, ERROR_SUCCESS},
      {"binary", "V", REG_BINARY, "ThisNeverBreaks", 15, 15, ERROR_SUCCESS},
      {"size 0", "V", REG_SZ, "ThisNeverBreaks", 0, 0, ERROR_SUCCESS},
      {"size 1, a letter after", "V", REG_SZ, "ThisNeverBreaks", 1, 1, ERROR_SUCCESS},
      {"size 1, the NUL after", "V", REG_SZ, "T", 1, 2, ERROR_SUCCESS},
      {"size 1, the NUL itself", "V", REG_SZ, "", 1, 1, ERROR_SUCCESS},
      {"the default value, null name", nullptr, REG_SZ, "ThisNeverBreaks", 15, 16, ERROR_MORE_DATA},
      {"the default value, empty name", "", REG_SZ, "ThisNeverBreaks", 15, 16, ERROR_MORE_DATA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.name, c.type, c.data, c.given);
    DWORD size = 0, type = 0;
    ASSERT_EQ(RegQueryValueExA(key_, c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, c.stored);
    EXPECT_EQ(type, c.type);
    BYTE data[15];
    std::memset(data, kFill, sizeof data);
    size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(key_, c.name, nullptr, nullptr, data, &size), c.query_15);
    // The stored size comes back whether or not the read succeeds: 16 is also the answer when 15
    // bytes of room were too few.
    EXPECT_EQ(size, c.stored);
    if (c.query_15 == ERROR_SUCCESS) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(data), c.stored),
                std::string(c.data, c.stored));
    }
  }
  // No data at all, as a null pointer and size 0 give.
  ASSERT_EQ(RegSetValueExA(key_, "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
  DWORD size = 99;
  // Success tells a value without data from a missing one, whose size query also answers 0 but
  // fails.
  ASSERT_EQ(RegQueryValueExA(key_, "Empty", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 0u);
  // A null pointer goes with size 0; with size 1 there would be a byte to read, and the call
  // fails.
  EXPECT_EQ(RegSetValueExA(key_, "Empty", 0, REG_SZ, nullptr, 1), ERROR_NOACCESS);
}

// The forms of a predefined key's handle that 64-bit programs pass.
HKEY ZeroExtended(HKEY key) {
  // The cast to DWORD drops the upper half and the cast back fills it with zeros.
  // HKEY_CURRENT_USER, sign-extended to 0xFFFFFFFF80000001 in a 64-bit build, becomes
  // 0x0000000080000001.
  return reinterpret_cast<HKEY>(
      static_cast<ULONG_PTR>(static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(key))));
}
// Clears the upper half first, since an OR onto a sign-extended handle would leave it all ones.
// HKEY_CURRENT_USER becomes 0x1234567880000001.
HKEY OtherUpperBits(HKEY key) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x1234567800000000ULL) |
                                reinterpret_cast<ULONG_PTR>(ZeroExtended(key)));
}

TEST_F(RegistryAnswers, PredefinedKeysAreReadByTheirLow32Bits) {
  Set("Mark", REG_SZ, "m", 2);
  // Rows with a path lead to the test's own key and its "Mark" value, which proves that the handle
  // meant HKEY_CURRENT_USER and not just some root. The others must open and have a subkey.
  const struct {
    const char* what;
    HKEY root;
    const char* path;  // below the root, to the test's key
  } cases[] = {
      {"HKCU sign-extended", HKEY_CURRENT_USER, "Software\\Answers"},
      {"HKCU zero-extended", ZeroExtended(HKEY_CURRENT_USER), "Software\\Answers"},
      {"HKCU other upper bits", OtherUpperBits(HKEY_CURRENT_USER), "Software\\Answers"},
      {"HKU zero-extended", ZeroExtended(HKEY_USERS), nullptr},
      {"HKLM zero-extended", ZeroExtended(HKEY_LOCAL_MACHINE), nullptr},
      {"HKCR zero-extended", ZeroExtended(HKEY_CLASSES_ROOT), nullptr},
      {"HKCC zero-extended", ZeroExtended(HKEY_CURRENT_CONFIG), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExA(c.root, c.path ? c.path : "", 0, KEY_READ, &opened), ERROR_SUCCESS);
    if (c.path) {
      DWORD size = 0;
      EXPECT_EQ(RegQueryValueExA(opened, "Mark", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
      EXPECT_EQ(size, 2u);
    }
    DWORD subkeys = 0;
    EXPECT_EQ(RegQueryInfoKeyA(c.root, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_GT(subkeys, 0u);
    EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
    // Closing a predefined key succeeds and must leave it usable: the next rows open
    // HKEY_CURRENT_USER again after this.
    EXPECT_EQ(RegCloseKey(c.root), ERROR_SUCCESS);
  }
  // Values set and read through the root itself, and a key made below it.
  HKEY cu = ZeroExtended(HKEY_CURRENT_USER);
  // The value is set through the zero-extended handle, read through the constant and deleted
  // through the one with other upper bits, which works only if all three name the same key.
  ASSERT_EQ(RegSetValueExA(cu, "AtTheRoot", 0, REG_SZ, reinterpret_cast<const BYTE*>("r"), 2),
            ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(HKEY_CURRENT_USER, "AtTheRoot", nullptr, nullptr, nullptr, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(OtherUpperBits(HKEY_CURRENT_USER), "AtTheRoot"), ERROR_SUCCESS);
  HKEY made = nullptr;
  ASSERT_EQ(RegCreateKeyExA(cu, "Software\\Answers\\Made", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &made, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(made);
  // key_ was opened from the plain constant, so the key made through cu must show up below it.
  EXPECT_EQ(RegDeleteKeyA(key_, "Made"), ERROR_SUCCESS);
}

TEST_F(RegistryAnswers, AHandleOfOnlyUpperBitsIsNoKey) {
  // The low 32 bits, which name a predefined key, are zero in both. The first value has the upper
  // half of a sign-extended predefined handle, so looking at that half alone would take it for
  // one.
  for (ULONG_PTR bits : {0xFFFFFFFF00000000ULL, 0x0000000100000000ULL}) {
    SCOPED_TRACE(bits);
    HKEY bad = reinterpret_cast<HKEY>(bits);
    HKEY opened = reinterpret_cast<HKEY>(0x1234);
    EXPECT_EQ(RegOpenKeyExA(bad, "Software", 0, KEY_READ, &opened), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCreateKeyExA(bad, "x", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExA(bad, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("v"), 2),
              ERROR_INVALID_HANDLE);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(bad, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
  }
}

TEST_F(RegistryAnswers, AFreshMachineHasTheKeysEveryWindowsHas) {
  // Looked for below HKLM, where HKCR and HKCC live, so that opening the roots makes nothing.
  for (const char* path : {"SOFTWARE\\Classes\\CLSID",
                           "SYSTEM\\CurrentControlSet\\Hardware Profiles\\Current\\Software"}) {
    SCOPED_TRACE(path);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  // Must come after the loop above, which is to find its keys before a root has been opened. Both
  // pairs are deduced as HKEY and const char*, so they have one type and can share the list.
  for (const auto& [root, path] :
       {std::pair{HKEY_CLASSES_ROOT, "CLSID"}, std::pair{HKEY_CURRENT_CONFIG, "Software"}}) {
    SCOPED_TRACE(path);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(root, path, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
  }
}

TEST_F(RegistryAnswers, UnloadingAKeyThatIsNoHive) {
  // A key that is there but is no hive is denied, while a name that is not there is an invalid
  // parameter, so a caller can tell the two apart.
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, ".Default"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, "NotThere"), ERROR_INVALID_PARAMETER);
}

}  // namespace
