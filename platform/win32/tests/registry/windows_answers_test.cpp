// The answers of the registry calls in the corners where Windows answers in a way of its own:
// buffers too small for a name or data, size queries of missing values, null and root handles,
// key classes, the longest data in UTF-16 bytes, strings stored without their NUL, and unloading
// a key that is no hive. Buffers are pre-filled, so that a buffer left unwritten shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

constexpr char kFill = '\x7f';

class RegistryAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Answers", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override { RegCloseKey(key_); }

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
  DWORD name_size_after;
  bool name_written;
  bool data_written;
};

TEST_F(RegistryAnswers, EnumValueWritesNeitherBufferWhenOneIsTooSmall) {
  Set("Test", REG_SZ, "foobar", 7);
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
  HKEY const kUntouched = reinterpret_cast<HKEY>(0x1234);
  HKEY key = kUntouched;
  EXPECT_EQ(RegOpenKeyExA(nullptr, "x", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key, kUntouched);
  EXPECT_EQ(RegOpenKeyA(nullptr, nullptr, &key), ERROR_SUCCESS);
  EXPECT_EQ(key, nullptr);

  HKEY clsid = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "CLSID", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &clsid, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(clsid, "Mark", 0, REG_SZ, reinterpret_cast<const BYTE*>("m"), 2),
            ERROR_SUCCESS);
  RegCloseKey(clsid);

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
    if (c.same_handle) continue;
    DWORD size = 0;
    const LONG mark = RegQueryValueExA(opened, "Mark", nullptr, nullptr, nullptr, &size);
    // "\clsid" is the CLSID key; "\" a new handle to the root itself.
    EXPECT_EQ(mark, std::strcmp(c.path, "\\clsid") == 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    RegCloseKey(opened);
  }
}

TEST_F(RegistryAnswers, CreateWithoutAResultPointerCreatesNothing) {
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
  RegCloseKey(again);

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
  struct {
    DWORD type;
    const char* data;
    DWORD size;
    DWORD longest;
  } const cases[] = {
      {REG_SZ, "data", 5, 10},         {REG_EXPAND_SZ, "%A%", 4, 8},
      {REG_MULTI_SZ, "a\0b\0", 5, 10}, {REG_SZ, "FullStrin", 9, 18},  // stored without its NUL
      {REG_BINARY, "binary", 6, 6},    {REG_DWORD, "\1\0\0\0", 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    HKEY key = nullptr;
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
  ASSERT_EQ(RegQueryValueExA(key_, "Multi", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryAnswers, UnloadingAKeyThatIsNoHive) {
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, ".Default"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, "NotThere"), ERROR_INVALID_PARAMETER);
}

}  // namespace
