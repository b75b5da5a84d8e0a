// Values: exact stored bytes and sizes, size queries, ERROR_MORE_DATA, the NUL rule for string
// types, the default value, and names that compare without case.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Gives every test a machine of its own with one open, empty key. Tests reach it through key_ and
// may leave values behind, since the next test starts on another machine.
class RegistryValues : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test's body from running, so the tests can use key_ without
  // checking it.
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Test", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override { RegCloseKey(key_); }

  // The stored type and bytes of a value, read with a size query first.
  std::string Read(const char* name, DWORD* type = nullptr) {
    // With no buffer the call reports the size alone. The second call then gets a buffer of
    // exactly that size, so each use also checks that an exact fit is enough.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key_, name, nullptr, type, nullptr, &size), ERROR_SUCCESS);
    // Filled with 0x7f and not with zeros: a closing NUL that the call failed to write would
    // otherwise look as if it were there.
    std::string data(size, '\x7f');
    EXPECT_EQ(
        RegQueryValueExA(key_, name, nullptr, type, reinterpret_cast<BYTE*>(data.data()), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(size, data.size());
    return data;
  }

  // Declared before key_ and built before SetUp runs, so the machine exists when the key is
  // created and is still there when TearDown closes it.
  platform::testing::TestMachine machine_;
  HKEY key_ = nullptr;
};

TEST_F(RegistryValues, MultiStringWithEmptyEntryRoundTripsWithSizes) {
  // Five characters are written out and the compiler adds a sixth, the NUL that closes the list.
  // The two NULs after "a" are an empty entry and not the end, so the store must go by the size.
  const char data[] = "a\0\0b\0";  // {a, "", b} and the closing NUL
  const DWORD size = sizeof data;  // 6
  ASSERT_EQ(size, 6u);
  ASSERT_EQ(
      RegSetValueExA(key_, "List", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(data), size),
      ERROR_SUCCESS);

  DWORD type = 0, needed = 0;
  ASSERT_EQ(RegQueryValueExA(key_, "List", nullptr, &type, nullptr, &needed), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
  EXPECT_EQ(needed, size);

  // Three bytes can't hold six. The call fails but still reports the full 6, so a caller knows how
  // much to allocate.
  BYTE small[3] = {0xEE, 0xEE, 0xEE};
  DWORD small_size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key_, "List", nullptr, &type, small, &small_size), ERROR_MORE_DATA);
  EXPECT_EQ(small_size, size);

  BYTE buffer[16];
  DWORD buffer_size = sizeof buffer;
  ASSERT_EQ(RegQueryValueExA(key_, "List", nullptr, &type, buffer, &buffer_size), ERROR_SUCCESS);
  EXPECT_EQ(buffer_size, size);
  // Both strings are built with a length, because a comparison as C strings would stop after "a".
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), buffer_size), std::string(data, size));
}

// One case: `given` is the size passed to the call and `stored` the size expected back. For string
// types the byte after the given ones may be looked at, so data must be readable one byte beyond
// `given`; the literals' own NUL provides for that.
struct StoredSize {
  DWORD type;
  const char* data;
  DWORD given;
  DWORD stored;
};

// GoogleTest finds this by its name and prints a failing case in words instead of raw bytes.
void PrintTo(const StoredSize& c, std::ostream* os) {
  *os << "type " << c.type << ", " << c.given << " bytes given, " << c.stored << " stored";
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StringSizes : public RegistryValues, public ::testing::WithParamInterface<StoredSize> {};

TEST_P(StringSizes, StoredAsNtStoresThem) {
  const StoredSize c = GetParam();
  ASSERT_EQ(RegSetValueExA(key_, "V", 0, c.type, reinterpret_cast<const BYTE*>(c.data), c.given),
            ERROR_SUCCESS);
  DWORD type = 0;
  const std::string stored = Read("V", &type);
  EXPECT_EQ(type, c.type);
  // Fatal, because the comparisons below make sense only for the expected size.
  ASSERT_EQ(stored.size(), c.stored);
  // Compares the bytes the caller gave; one that was added is checked separately. With 3 given and
  // 4 stored, "abc" is compared here and the last byte below.
  EXPECT_EQ(stored.substr(0, std::min<size_t>(c.given, stored.size())),
            std::string(c.data, std::min<size_t>(c.given, stored.size())));
  if (c.stored > c.given) {
    EXPECT_EQ(stored.back(), '\0');
  }
}

// The byte after the given ones decides. "abc" with 3 is followed by a NUL and becomes 4 bytes;
// "abcd" with 3 is followed by 'd' and stays at 3. "a\0b" with 3 gains one NUL, not the two that
// would close a list.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringSizes,
    ::testing::Values(StoredSize{REG_SZ, "abc", 4, 4},         // with its NUL
                      StoredSize{REG_SZ, "abc", 3, 4},         // the NUL right after: stored
                      StoredSize{REG_SZ, "abcd", 3, 3},        // no NUL right after: kept so
                      StoredSize{REG_EXPAND_SZ, "%x%", 3, 4},  // the same for expand strings
                      StoredSize{REG_MULTI_SZ, "a\0b", 3, 4},  // and multi strings
                      StoredSize{REG_SZ, "abc", 0, 0},         // size 0 stores 0 bytes
                      StoredSize{REG_BINARY, "abc", 3, 3},     // binary is never touched
                      StoredSize{REG_NONE, "ab", 2, 2}, StoredSize{REG_BINARY, "", 0, 0}));

TEST_F(RegistryValues, DwordAndBinaryKeepTheirBytes) {
  const DWORD number = 0x12345678;
  ASSERT_EQ(RegSetValueExA(key_, "N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
            ERROR_SUCCESS);
  DWORD type = 0, out = 0, size = sizeof out;
  ASSERT_EQ(RegQueryValueExA(key_, "N", nullptr, &type, reinterpret_cast<BYTE*>(&out), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(out, number);
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryValues, NamesCompareWithoutCaseAndKeepTheFirstSpelling) {
  ASSERT_EQ(RegSetValueExA(key_, "MixedCase", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key_, "MIXEDCASE", 0, REG_SZ, reinterpret_cast<const BYTE*>("22"), 3),
            ERROR_SUCCESS);
  // Written under two spellings and read under a third. The 3 takes in the NUL, so the data is
  // compared in full.
  EXPECT_EQ(Read("mixedcase"), std::string("22", 3));
  char name[32];
  DWORD name_size = sizeof name;
  ASSERT_EQ(RegEnumValueA(key_, 0, name, &name_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_STREQ(name, "MixedCase");
  // The length comes back without the NUL, though the room passed in has to include it.
  EXPECT_EQ(name_size, 9u);
  name_size = sizeof name;
  // Nothing at index 1: the second write replaced the value and did not add one that differs in
  // case.
  EXPECT_EQ(RegEnumValueA(key_, 1, name, &name_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryValues, DefaultValueIsTheEmptyName) {
  DWORD size = 0;
  // A null name means the default value. Here an unset one is an error, unlike in the old call
  // below.
  EXPECT_EQ(RegQueryValueExA(key_, nullptr, nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  // The old call reads an unset default value as an empty string.
  char text[8] = "xxxxxxx";
  LONG text_size = sizeof text;
  ASSERT_EQ(RegQueryValueA(key_, nullptr, text, &text_size), ERROR_SUCCESS);
  EXPECT_STREQ(text, "");
  // Just the NUL: the old call counts it in the size.
  EXPECT_EQ(text_size, 1);

  // Creates the subkey and sets its default value in one step. The size passed is 0, yet the reads
  // below find 6 bytes, so the length comes from the string itself.
  ASSERT_EQ(RegSetValueA(key_, "Sub", REG_SZ, "hello", 0), ERROR_SUCCESS);
  text_size = sizeof text;
  ASSERT_EQ(RegQueryValueA(key_, "Sub", text, &text_size), ERROR_SUCCESS);
  EXPECT_STREQ(text, "hello");
  EXPECT_EQ(text_size, 6);

  HKEY sub = nullptr;
  ASSERT_EQ(RegOpenKeyExA(key_, "SUB", 0, KEY_READ, &sub), ERROR_SUCCESS);
  char text2[8];
  DWORD size2 = sizeof text2, type = 0;
  // Reads by the empty name what was set without a name, so both mean the same value.
  ASSERT_EQ(RegQueryValueExA(sub, "", nullptr, &type, reinterpret_cast<BYTE*>(text2), &size2),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(std::string(text2, size2), std::string("hello", 6));
  RegCloseKey(sub);
}

TEST_F(RegistryValues, MissingAndDeletedValues) {
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(key_, "none", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueA(key_, "none"), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegSetValueExA(key_, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_SUCCESS);
  // Deleting also ignores case: set as "v", deleted as "V".
  EXPECT_EQ(RegDeleteValueA(key_, "V"), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(key_, "v", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  BYTE data[4];
  // A buffer without a size is refused as a bad parameter. The value is already deleted here, so
  // this check comes before the lookup; otherwise the result would be ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(RegQueryValueExA(key_, "v", nullptr, nullptr, data, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryValues, EnumerationListsValuesInCreationOrderWithSizes) {
  // An order that no sorting by name gives, with or without case.
  const char* names[] = {"zeta", "Alpha", "mid"};
  for (const char* n : names)
    ASSERT_EQ(RegSetValueExA(key_, n, 0, REG_SZ, reinterpret_cast<const BYTE*>(n),
                             static_cast<DWORD>(strlen(n) + 1)),
              ERROR_SUCCESS);
  // Overwriting keeps the place.
  ASSERT_EQ(RegSetValueExA(key_, "ZETA", 0, REG_BINARY, reinterpret_cast<const BYTE*>("\1\2"), 2),
            ERROR_SUCCESS);
  for (DWORD i = 0; i < 3; ++i) {
    char name[16];
    DWORD name_size = sizeof name, type = 0, data_size = 0;
    // A null data pointer with a size asks for the length alone and is no error.
    ASSERT_EQ(RegEnumValueA(key_, i, name, &name_size, nullptr, &type, nullptr, &data_size),
              ERROR_SUCCESS);
    EXPECT_STREQ(name, names[i]);
    // "zeta" was overwritten with two bytes, so its size is 2. The others hold their own name and
    // a NUL: 6 for "Alpha" and 4 for "mid".
    EXPECT_EQ(data_size, i == 0 ? 2u : strlen(names[i]) + 1);
  }
  char name[16];
  DWORD name_size = sizeof name;
  EXPECT_EQ(RegEnumValueA(key_, 3, name, &name_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  // A name buffer without room for the NUL and a data buffer too small both give 234.
  char tiny[4];
  // "zeta" has four letters and needs five bytes, so a buffer of four is one short.
  DWORD tiny_size = sizeof tiny;
  EXPECT_EQ(RegEnumValueA(key_, 0, tiny, &tiny_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  BYTE data[1];
  DWORD data_size = sizeof data;
  name_size = sizeof name;
  EXPECT_EQ(RegEnumValueA(key_, 1, name, &name_size, nullptr, nullptr, data, &data_size),
            ERROR_MORE_DATA);
  // The size needed is reported on failure too: "Alpha" and its NUL.
  EXPECT_EQ(data_size, 6u);
}

TEST_F(RegistryValues, FaultSwitchFailsTheNextCalls) {
  // A count of 1 fails one call with the given code; the same call right after it goes through.
  platform::FaultScope fault("RegSetValueExA", 1, ERROR_DISK_FULL);
  EXPECT_EQ(RegSetValueExA(key_, "f", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_DISK_FULL);
  EXPECT_EQ(RegSetValueExA(key_, "f", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_SUCCESS);
}

TEST_F(RegistryValues, EachCallTakesOnlyItsOwnFaults) {
  // The old calls are not the Ex calls: a fault for RegOpenKeyExA leaves RegOpenKeyA alone.
  platform::InjectFault("RegOpenKeyExA", 1, ERROR_ACCESS_DENIED);
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(key_, "Sub", &key), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegOpenKeyA(key_, "Sub", &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(key_, "Sub", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegOpenKeyExA(key_, "Sub", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);

  // Pairs the name a fault is set under with a call of that function. The lambdas capture nothing,
  // which is what lets them turn into plain function pointers.
  struct Case {
    const char* function;
    LONG (*call)(HKEY);
  };
  // Most of these calls would give another result without a fault; there is no value "x", for one.
  // So ERROR_DISK_FULL can come only from the fault.
  const Case cases[] = {
      {"RegQueryValueExA",
       [](HKEY k) {
         DWORD size = 0;
         return RegQueryValueExA(k, "x", nullptr, nullptr, nullptr, &size);
       }},
      {"RegDeleteValueA", [](HKEY k) { return RegDeleteValueA(k, "x"); }},
      {"RegEnumKeyExA",
       [](HKEY k) {
         char name[8];
         DWORD size = sizeof name;
         return RegEnumKeyExA(k, 0, name, &size, nullptr, nullptr, nullptr, nullptr);
       }},
      {"RegQueryInfoKeyA",
       [](HKEY k) {
         return RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr);
       }},
      {"RegDeleteKeyA", [](HKEY k) { return RegDeleteKeyA(k, "Sub"); }},
      {"RegCloseKey", [](HKEY k) { return RegCloseKey(k); }},
  };
  for (const Case& c : cases) {
    // A count of -1 does not run out: both calls below fail, where a count of 1 would let the
    // second through. The scope lives for one round, so every function is tested under a fault set
    // for its own name.
    platform::FaultScope fault(c.function, -1, ERROR_DISK_FULL);
    EXPECT_EQ(c.call(key_), ERROR_DISK_FULL) << c.function;
    EXPECT_EQ(c.call(key_), ERROR_DISK_FULL) << c.function;
  }
}

}  // namespace
