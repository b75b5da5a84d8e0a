// The registry wrapper on an explicit root: its operations, the codes it raises, the state it
// keeps after a failure, the access list of the keys it creates, saved keys, copies, the
// exception's report and the operating-system codes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "sddl.h"
#include "utilities/registry.h"
#include "utilities_machine.h"
#include "winreg.h"

using utilities_testing::UtilitiesMachine;

namespace {

constexpr const char* kTestKey = "SOFTWARE\\QUORVEX\\Test";

// Runs `call` and answers the code of the CRegistryException it raised (deleting it), or -1.
template <typename Call>
LONG Raised(Call call) {
  // Only CRegistryException is caught, so an exception of another type reaches gtest and fails the
  // test instead of being taken for a code.
  try {
    call();
  } catch (CRegistryException* e) {
    // The code is copied out before Delete, because Delete frees the exception object and m_lError
    // can't be read afterwards.
    const LONG code = e->m_lError;
    e->Delete();
    return code;
  }
  // No test expects -1, so a call that should raise and doesn't shows up as a mismatch with the
  // expected code.
  return -1;
}

// The size handed over includes the terminating zero, as REG_SZ data should: "1" is stored as 2
// bytes and "yes" as 4. The enumeration and long-value tests below count on this.
void WriteSz(CRegistry& reg, const char* name, const char* text) {
  reg.Write(const_cast<char*>(name), reinterpret_cast<const BYTE*>(text),
            static_cast<DWORD>(std::strlen(text) + 1), REG_SZ);
}

// Nothing is caught here: when Read raises, the exception passes to the caller, so tests can put
// ReadSz inside Raised to get the code. Values must fit 256 bytes, terminator included.
std::string ReadSz(CRegistry& reg, const char* name) {
  char data[256] = {};
  DWORD size = sizeof data;
  reg.Read(reinterpret_cast<BYTE*>(data), &size, nullptr, const_cast<char*>(name));
  // The size that comes back counts the terminator, so "shared" gives 7 and a string of 6
  // characters. An empty value gives 0, and the check keeps 0 - 1 from wrapping round to a huge
  // unsigned length.
  return std::string(data, size ? size - 1 : 0);
}

// Makes the machine's user another one (machine.ini is read again; the modules stay loaded).
void BecomeUser(UtilitiesMachine& machine, const std::string& user_section) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // ResetMachine runs. With trunc the whole file is replaced: a section that is not in
  // user_section is gone afterwards.
  std::ofstream(machine.machine().root() / "machine.ini", std::ios::trunc) << user_section;
  platform::ResetMachine();
}

// gtest builds a new fixture object for each test, so each one also gets its own UtilitiesMachine
// and can pick key names without regard to the others.
class RegistryTest : public ::testing::Test {
 protected:
  UtilitiesMachine machine_;
};

TEST_F(RegistryTest, AnExplicitRootTakesThePathUnchangedInBothModes) {
  // With HKEY_LOCAL_MACHINE given, neither the mode nor the friendly name may alter the path. The
  // second pass finds the key left by the first, which is why the disposition is not checked here.
  for (DWORD mode : {1u, 2u}) {
    CRegistry reg;
    reg.InitMode(mode);
    reg.SetFriendlyName("Office");
    DWORD disposition = 0;
    reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
    EXPECT_EQ(reg.GetSubKey(), kTestKey) << mode;
    WriteSz(reg, "mode", "set");
    reg.Close();
    ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, KEY_ALL_ACCESS), 1) << mode;
    EXPECT_EQ(reg.GetSubKey(), "SOFTWARE\\QUORVEX") << mode;
  }
  HKEY key = nullptr;
  // The check goes round the wrapper: GetSubKey could report the right path while the key was
  // created elsewhere, and a direct open would show that.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, CreateAnswersTheDispositionAndLeavesTheWrapperOpen) {
  CRegistry reg;
  DWORD disposition = 0;
  // The disposition comes back twice, as the result and through the reference argument, and both
  // have to agree.
  EXPECT_EQ(reg.Create(disposition, HKEY_CURRENT_USER, "Software\\New", 0, KEY_ALL_ACCESS, nullptr),
            static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
  WriteSz(reg, "v", "1");
  // Create is called again without a Close in between. The value written before must still be
  // readable through the new handle, which shows that the existing key was opened and not
  // replaced.
  EXPECT_EQ(reg.Create(disposition, HKEY_CURRENT_USER, "Software\\New", 0, KEY_ALL_ACCESS, nullptr),
            static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(ReadSz(reg, "v"), "1");
}

TEST_F(RegistryTest, ReadOfAMissingValueRaisesTwoAndKeepsTheKey) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  BYTE data[16];
  DWORD size = sizeof data;
  EXPECT_EQ(Raised([&] { reg.Read(data, &size, nullptr, const_cast<char*>("missing")); }),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(reg.GetLastError(), ERROR_FILE_NOT_FOUND);
  // The key is still open after the failure.
  WriteSz(reg, "there", "yes");
  EXPECT_EQ(ReadSz(reg, "there"), "yes");
  // The code belongs to the latest operation: the successful calls have replaced the 2 left by the
  // failed read.
  EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
}

TEST_F(RegistryTest, OpenOfAMissingKeyAnswersZeroAndAReadRaisesSix) {
  CRegistry reg;
  // Unlike Read, Open does not raise when the key is missing. It answers 0 and leaves the reason
  // in GetLastError, so a caller has to look at the result.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\No Such Key", 0, KEY_READ), 0);
  EXPECT_EQ(reg.GetLastError(), ERROR_FILE_NOT_FOUND);
  // The path is recorded even though the open failed, which lets a caller name the key in a
  // message.
  EXPECT_EQ(reg.GetSubKey(), "SOFTWARE\\No Such Key");
  BYTE data[16];
  DWORD size = sizeof data;
  // The wrapper holds no key now, so the read fails with 6 (invalid handle), and that code
  // replaces the 2 from the open.
  EXPECT_EQ(Raised([&] { reg.Read(data, &size, nullptr, const_cast<char*>("v")); }),
            ERROR_INVALID_HANDLE);
  EXPECT_EQ(reg.GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, AFailedOpenClosesTheKeyHeldBefore) {
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ), 1);
  // The failed open must also let go of the first key. If its handle were kept, EnumKey below
  // would quietly list the subkeys of SOFTWARE, a key the caller no longer means.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\No Such Key", 0, KEY_READ), 0);
  DWORD index_name = 64;
  char name[64];
  EXPECT_EQ(Raised([&] { reg.EnumKey(0, name, &index_name, nullptr, nullptr, nullptr); }),
            ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, AFailedCreateRaisesAndHoldsNoKey) {
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ), 1);
  DWORD disposition = 0;
  EXPECT_EQ(Raised([&] {
              // A registry path may not begin with a backslash, so the system refuses it with
              // ERROR_BAD_PATHNAME. Create raises that code, where Open would answer 0.
              reg.Create(disposition, HKEY_LOCAL_MACHINE, "\\Leading", 0, KEY_ALL_ACCESS, nullptr);
            }),
            ERROR_BAD_PATHNAME);
  EXPECT_EQ(reg.GetSubKey(), "\\Leading");
  // The code tells the two states apart: SOFTWARE was opened with KEY_READ, so a write through a
  // handle still held would be denied access, while 6 means there is no handle.
  EXPECT_EQ(Raised([&] { WriteSz(reg, "v", "x"); }), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, EnumeratingThreeValuesGivesThreeItemsThenNone) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  WriteSz(reg, "one", "1");
  WriteSz(reg, "two", "2");
  WriteSz(reg, "three", "3");
  std::set<std::string> names;
  std::vector<int> results;
  // Four passes over three values: the last one runs past the end and must answer 0 without
  // raising, since the end of the list is an expected result.
  for (DWORD index = 0; index < 4; ++index) {
    char name[64] = {};
    // Both sizes are set again on each pass, because the call overwrites them with the lengths it
    // found. Left alone, "one" would shrink the room for "three".
    DWORD name_length = sizeof name;
    BYTE data[64];
    DWORD size = sizeof data;
    DWORD type = 0;
    const int found = reg.EnumValue(index, name, &name_length, &type, data, &size);
    results.push_back(found);
    if (found) {
      // The names go into a set because the registry promises no order for enumerated values.
      names.insert(name);
      EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
      // One character and its terminator, as WriteSz stored them.
      EXPECT_EQ(size, 2u);
    }
  }
  EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(reg.GetLastError(), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(names, (std::set<std::string>{"one", "two", "three"}));
}

TEST_F(RegistryTest, EnumeratingSubkeysAndTheirFailures) {
  CRegistry reg;
  DWORD disposition = 0;
  // The children are created first and the parent last. Each Create moves the wrapper to another
  // key, and EnumKey lists the subkeys of the one held at the end.
  reg.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Test\\A", 0, KEY_ALL_ACCESS,
             nullptr);
  reg.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Test\\B", 0, KEY_ALL_ACCESS,
             nullptr);
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  std::set<std::string> names;
  std::vector<int> results;
  for (DWORD index = 0; index < 3; ++index) {
    char name[64] = {};
    DWORD name_length = sizeof name;
    FILETIME written{};
    const int found = reg.EnumKey(index, name, &name_length, &written, nullptr, nullptr);
    results.push_back(found);
    if (found) names.insert(name);
  }
  EXPECT_EQ(results, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(names, (std::set<std::string>{"A", "B"}));
  // A name buffer too small is a failure, not the end of the list.
  char small[1];
  DWORD small_length = sizeof small;
  // "A" needs two characters with its terminator and the buffer has one. Index 0 does exist, so
  // the 234 comes from the buffer; answering 0 here would make a caller stop as if the list were
  // empty.
  EXPECT_EQ(Raised([&] { reg.EnumKey(0, small, &small_length, nullptr, nullptr, nullptr); }),
            ERROR_MORE_DATA);
}

TEST_F(RegistryTest, AValueLongerThanTheBufferRaises234) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  // The text has 27 characters, so 28 bytes are stored, against a buffer of 4.
  WriteSz(reg, "long", "a value of twenty-six bytes");
  BYTE data[4] = {};
  DWORD size = sizeof data;
  EXPECT_EQ(Raised([&] { reg.Read(data, &size, nullptr, const_cast<char*>("long")); }),
            ERROR_MORE_DATA);
  // Although the call raises, the size argument is still updated, so a caller can allocate 28
  // bytes and read again.
  EXPECT_EQ(size, 28u);  // what the value needs
  EXPECT_EQ(reg.GetLastError(), ERROR_MORE_DATA);
}

TEST_F(RegistryTest, WritePassesTheCallersSizeThrough) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  // The literal holds six letters, yet the size says 3, so just "abc" is stored. The wrapper must
  // not measure the data itself, which would be wrong for binary values.
  reg.Write(const_cast<char*>("short"), reinterpret_cast<const BYTE*>("abcdef"), 3, REG_BINARY);
  BYTE data[16] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  reg.Read(data, &size, &type, const_cast<char*>("short"));
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // The string is built with the returned size, since the stored bytes carry no terminator.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "abc");
}

TEST_F(RegistryTest, DeleteValueAndRemoveRaiseWhatTheSystemAnswers) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Test\\Child", 0, KEY_ALL_ACCESS,
             nullptr);
  // Remove takes a name relative to the key held, so the wrapper has to be back on the parent
  // before "Child" can be removed.
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  WriteSz(reg, "gone", "x");
  reg.DeleteValue("gone");
  // Deleting the same value again raises 2, which proves that the first call took it away.
  EXPECT_EQ(Raised([&] { reg.DeleteValue("gone"); }), ERROR_FILE_NOT_FOUND);
  reg.Remove("Child");
  EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
  EXPECT_EQ(Raised([&] { reg.Remove("Child"); }), ERROR_FILE_NOT_FOUND);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Test\\Child", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EveryOperationOnAClosedWrapperRaisesSix) {
  CRegistry reg;
  char name[64];
  DWORD length = sizeof name;
  BYTE data[8];
  DWORD size = sizeof data;
  // Each call is paired with its name so that a failure message says which operation broke.
  // std::function gives the lambdas, each of its own type, one common type for the vector. They
  // capture by reference and run while the locals are alive.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Remove", [&] { reg.Remove("x"); }},
      {"DeleteValue", [&] { reg.DeleteValue("x"); }},
      {"Write", [&] { WriteSz(reg, "x", "y"); }},
      {"Read", [&] { reg.Read(data, &size, nullptr, const_cast<char*>("x")); }},
      {"EnumValue", [&] { reg.EnumValue(0, name, &length, nullptr, data, &size); }},
      {"EnumKey", [&] { reg.EnumKey(0, name, &length, nullptr, nullptr, nullptr); }},
      {"SaveKey", [&] { reg.SaveKey("C:\\saved.reg", nullptr); }},
      {"RestoreKey", [&] { reg.RestoreKey("C:\\saved.reg", 0); }},
      {"LoadKey", [&] { reg.LoadKey("Mounted", "C:\\saved.reg"); }},
      {"UnloadKey", [&] { reg.UnloadKey("Mounted"); }},
  };
  for (const auto& [what, call] : calls) {
    // The two enumerations are held to the same rule: an invalid handle raises and is not reported
    // as the end of the list.
    EXPECT_EQ(Raised(call), ERROR_INVALID_HANDLE) << what;
    EXPECT_EQ(reg.GetLastError(), ERROR_INVALID_HANDLE) << what;
  }
}

TEST_F(RegistryTest, CloseSetsTheLastError) {
  CRegistry reg;
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\No Such Key", 0, KEY_READ), 0);
  EXPECT_EQ(reg.GetLastError(), ERROR_FILE_NOT_FOUND);
  // With no key held, Close still resets the code, here from 2 to 0.
  reg.Close();  // nothing open
  EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ), 1);
  // A key has to be open for Close to reach RegCloseKey at all, hence the Open above. Close is not
  // wrapped in Raised: its failure is to be seen through GetLastError alone.
  platform::FaultScope fault("RegCloseKey", 1, ERROR_INVALID_HANDLE);
  reg.Close();
  EXPECT_EQ(reg.GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, TheConstructorWithARootOpensTheKey) {
  {
    CRegistry reg(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ);
    EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(reg.GetSubKey(), "SOFTWARE");
    char name[256];
    DWORD length = sizeof name;
    // Listing a subkey shows that the constructor left a usable handle, beyond reporting success.
    EXPECT_EQ(reg.EnumKey(0, name, &length, nullptr, nullptr, nullptr), 1);
  }
  // The constructor does not raise for a missing key. Code that uses it has to ask GetLastError
  // whether the key was opened.
  CRegistry missing(HKEY_LOCAL_MACHINE, "SOFTWARE\\No Such Key", 0, KEY_READ);
  EXPECT_EQ(missing.GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ACopyHasItsOwnHandleToTheSameKey) {
  // The original lives on the heap so that it can be destroyed while the copy is still in use. Had
  // the copy taken over the same handle, the reads after reset would raise 6.
  auto original = std::make_unique<CRegistry>();
  DWORD disposition = 0;
  original->Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  WriteSz(*original, "v", "shared");
  CRegistry copy(*original);
  EXPECT_EQ(copy.GetSubKey(), kTestKey);
  original.reset();  // closes only its own handle
  EXPECT_EQ(ReadSz(copy, "v"), "shared");
  WriteSz(copy, "w", "from the copy");
  CRegistry assigned;
  assigned = copy;
  EXPECT_EQ(ReadSz(assigned, "w"), "from the copy");
  CRegistry closed;
  // Assigning a closed wrapper closes the target: the read below raises 6 instead of reaching the
  // key held before. The wrapper named copy keeps its own handle throughout.
  assigned = closed;
  EXPECT_EQ(Raised([&] { ReadSz(assigned, "w"); }), ERROR_INVALID_HANDLE);
  EXPECT_EQ(ReadSz(copy, "w"), "from the copy");
}

// ---- The access list of created keys ------------------------------------------------------

struct Entry {
  std::string sid;
  ACCESS_MASK mask;
  BYTE type, flags;
  // The defaulted comparison covers all four members, so comparing two vectors checks the order of
  // the entries as well as their contents.
  bool operator==(const Entry&) const = default;
};

// The entries of a key's access list, in order.
std::vector<Entry> KeyEntries(HKEY root, const char* path) {
  // The list stays empty when the key can't be opened or its security can't be read, so a
  // comparison with the expected entries then fails visibly.
  std::vector<Entry> out;
  HKEY key = nullptr;
  // READ_CONTROL is the right needed to read an access list; the values of the key are not
  // touched.
  if (RegOpenKeyExA(root, path, 0, READ_CONTROL, &key)) return out;
  std::vector<BYTE> bytes(4096);
  DWORD size = static_cast<DWORD>(bytes.size());
  const LONG e = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, bytes.data(), &size);
  // The key is closed before the result is tested, so the early return below leaves no handle
  // open.
  RegCloseKey(key);
  if (e) return out;
  BOOL present = FALSE, defaulted = FALSE;
  PACL acl = nullptr;
  // A descriptor may be marked as having a list and still hold a null pointer, hence the second
  // test. The acl pointer leads into bytes, which has to stay alive through the loop.
  if (!GetSecurityDescriptorDacl(bytes.data(), &present, &acl, &defaulted) || !acl) return out;
  for (DWORD i = 0; i < acl->AceCount; ++i) {
    void* raw = nullptr;
    if (!GetAce(acl, i, &raw)) break;
    // Allowed and denied entries share this layout, so the cast serves both, and the type is kept
    // in the result to tell them apart.
    auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(raw);
    char* text = nullptr;
    // The function allocates the text and the caller frees it with LocalFree. On failure text
    // stays null and the entry is recorded as "?"; the push_back copies the characters before they
    // are freed.
    ConvertSidToStringSidA(&ace->SidStart, &text);
    out.push_back({text ? text : "?", ace->Mask, ace->Header.AceType, ace->Header.AceFlags});
    LocalFree(text);
  }
  return out;
}

// Allowed, full access, not inherited by subkeys.
const std::vector<Entry> kSixGroups = {
    {"S-1-1-0", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0},
    {"S-1-5-32-544", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0},
    {"S-1-5-32-547", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0},
    {"S-1-5-32-545", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0},
    {"S-1-5-18", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0},
    {"S-1-5-32-546", KEY_ALL_ACCESS, ACCESS_ALLOWED_ACE_TYPE, 0}};

TEST_F(RegistryTest, ACreatedKeyGrantsTheSixGroupsFullAccess) {
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  // In order these are the well-known identifiers of Everyone, Administrators, Power Users, Users,
  // the local system account and Guests. A seventh entry, a narrower mask or another order fails
  // the comparison.
  EXPECT_EQ(KeyEntries(HKEY_LOCAL_MACHINE, kTestKey), kSixGroups);
}

TEST_F(RegistryTest, AnExistingKeyKeepsItsSecurity) {
  HKEY key = nullptr;
  // The key is made directly, with null security attributes, so it gets the system's default list
  // and not the wrapper's.
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  const auto before = KeyEntries(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain");
  CRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain", 0, KEY_ALL_ACCESS, nullptr);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(KeyEntries(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain"), before);
  // Without this check the one above would prove little: had the default list been the same six
  // entries, replacing it would go unnoticed.
  EXPECT_NE(before, kSixGroups);
}

TEST_F(RegistryTest, AKeyItCreatedStaysWritableForAUser) {
  {
    // The block closes the wrapper before the user changes, so the later access comes from a new
    // Open that is checked against the list.
    CRegistry reg;
    DWORD disposition = 0;
    reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
    HKEY plain = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &plain, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(plain);
  }
  // Both keys were made by the first user. The second is no administrator, so what he may open
  // depends on the lists the keys were given.
  BecomeUser(machine_, "[User]\nAdministrator=no\n");
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS), 1);
  WriteSz(reg, "by the user", "yes");
  EXPECT_EQ(ReadSz(reg, "by the user"), "yes");
  // A key made without the list is the administrators' alone.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Plain", 0, KEY_ALL_ACCESS), 0);
  EXPECT_EQ(reg.GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, CreateSecurityDescriptorGivesADescriptorWithTheSixEntries) {
  CRegistry reg;
  PSECURITY_DESCRIPTOR descriptor = reg.CreateSecurityDescriptor();
  ASSERT_NE(descriptor, nullptr);
  // The block is just the size of the bare descriptor structure, so the access list is not stored
  // in it but reached through a pointer.
  EXPECT_EQ(LocalSize(descriptor), SECURITY_DESCRIPTOR_MIN_LENGTH);
  auto* sd = static_cast<SECURITY_DESCRIPTOR*>(descriptor);
  EXPECT_EQ(sd->Revision, SECURITY_DESCRIPTOR_REVISION);
  // Both flags start out opposite to the expected answer, so the checks can't pass unless the call
  // has set them.
  BOOL present = FALSE, defaulted = TRUE;
  PACL acl = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted));
  EXPECT_TRUE(present);
  EXPECT_FALSE(defaulted);
  ASSERT_NE(acl, nullptr);
  EXPECT_EQ(acl->AceCount, 6);
  LocalFree(descriptor);
}

TEST_F(RegistryTest, AFailingSecurityStepPrintsItsLineAndCreateUsesTheDefault) {
  // One case for building an identifier and one for building the list. The printed line ends with
  // the error in decimal, 8 and 87 here.
  const struct {
    const char* function;
    DWORD error;
    const char* line;
  } cases[] = {
      {"AllocateAndInitializeSid", ERROR_NOT_ENOUGH_MEMORY,
       "AllocateAndInitializeSid for Everyone Group, Error = 8\n"},
      {"SetEntriesInAclA", ERROR_INVALID_PARAMETER, "SetEntriesInAcl Error 87\n"},
  };
  for (const auto& c : cases) {
    CRegistry reg;
    platform::FaultScope fault(c.function, 1, c.error);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(reg.CreateSecurityDescriptor(), nullptr) << c.function;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);

    // Create goes on with the system's default security.
    platform::InjectFault(c.function, 1, c.error);
    ::testing::internal::CaptureStdout();
    DWORD disposition = 0;
    // Each case gets a path of its own, since Create must report a new key both times; a shared
    // path would exist on the second pass.
    const std::string path = std::string("SOFTWARE\\Default ") + c.function;
    EXPECT_EQ(reg.Create(disposition, HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, nullptr),
              static_cast<DWORD>(REG_CREATED_NEW_KEY));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
    // The key was created in spite of the failure, but without the six groups.
    EXPECT_NE(KeyEntries(HKEY_LOCAL_MACHINE, path.c_str()), kSixGroups);
  }
}

// ---- Saved keys ---------------------------------------------------------------------------

TEST_F(RegistryTest, SaveRestoreLoadAndUnloadThroughTheWrapper) {
  CRegistry source;
  DWORD disposition = 0;
  // The child is written first, so that the wrapper ends on Source and SaveKey covers both the
  // value "top" and the subkey with "deep".
  source.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Source\\Child", 0,
                KEY_ALL_ACCESS, nullptr);
  WriteSz(source, "deep", "2");
  source.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Source", 0, KEY_ALL_ACCESS,
                nullptr);
  WriteSz(source, "top", "1");
  source.SaveKey("C:\\saved.reg", nullptr);
  EXPECT_EQ(source.GetLastError(), ERROR_SUCCESS);
  // An existing file is not overwritten; a caller who wants to save again has to remove it first
  // or choose another name.
  EXPECT_EQ(Raised([&] { source.SaveKey("C:\\saved.reg", nullptr); }), ERROR_ALREADY_EXISTS);

  CRegistry target;
  target.Create(disposition, HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX\\Target", 0, KEY_ALL_ACCESS,
                nullptr);
  WriteSz(target, "old", "x");
  target.RestoreKey("C:\\saved.reg", 0);
  EXPECT_EQ(ReadSz(target, "top"), "1");
  // Restoring replaces the content of the key and does not merge: "old" is gone once "top" has
  // arrived.
  EXPECT_EQ(Raised([&] { ReadSz(target, "old"); }), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Raised([&] { target.RestoreKey("C:\\missing.reg", 0); }), ERROR_FILE_NOT_FOUND);

  // A hive goes below the root of HKEY_USERS, opened with an empty path.
  CRegistry users;
  ASSERT_EQ(users.Open(HKEY_USERS, "", 0, KEY_ALL_ACCESS), 1);
  users.LoadKey("Mounted", "C:\\saved.reg");
  CRegistry mounted(HKEY_USERS, "Mounted\\Child", 0, KEY_ALL_ACCESS);
  EXPECT_EQ(ReadSz(mounted, "deep"), "2");
  // A hive can't be unloaded while a key in it is open, so this handle has to go before UnloadKey.
  mounted.Close();
  users.UnloadKey("Mounted");
  EXPECT_EQ(mounted.Open(HKEY_USERS, "Mounted", 0, KEY_READ), 0);
  // The hive is already gone, so a second unload is refused with 87.
  EXPECT_EQ(Raised([&] { users.UnloadKey("Mounted"); }), ERROR_INVALID_PARAMETER);
  // Not below a root: the system refuses.
  EXPECT_EQ(Raised([&] { target.LoadKey("Mounted", "C:\\saved.reg"); }), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, SavedKeysNeedTheBackupAndRestorePrivileges) {
  CRegistry reg;
  DWORD disposition = 0;
  // The key is in the user's own branch, which the users below can open with full access. A
  // refusal there must therefore come from the missing privileges and not from the key's access
  // list.
  reg.Create(disposition, HKEY_CURRENT_USER, "Software\\Mine", 0, KEY_ALL_ACCESS, nullptr);
  reg.SaveKey("C:\\mine.reg", nullptr);
  reg.Close();
  // Two ways to lack the privileges: a user who is no administrator, and an administrator on
  // Windows 6.0 whose process is not elevated.
  for (const char* user :
       {"[User]\nAdministrator=no\n",
        "[Windows]\nVersion=6.0.6002\n[User]\nAdministrator=yes\nElevated=no\n"}) {
    BecomeUser(machine_, user);
    ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, "Software\\Mine", 0, KEY_ALL_ACCESS), 1) << user;
    EXPECT_EQ(Raised([&] { reg.SaveKey("C:\\again.reg", nullptr); }), ERROR_PRIVILEGE_NOT_HELD)
        << user;
    EXPECT_EQ(Raised([&] { reg.RestoreKey("C:\\mine.reg", 0); }), ERROR_PRIVILEGE_NOT_HELD) << user;
    CRegistry users(HKEY_USERS, "", 0, KEY_READ);
    EXPECT_EQ(Raised([&] { users.LoadKey("Mounted", "C:\\mine.reg"); }), ERROR_PRIVILEGE_NOT_HELD)
        << user;
  }
}

// ---- The exception ------------------------------------------------------------------------

TEST(RegistryExceptionTest, TheReportHoldsTheCodeAndTheSystemsText) {
  // The last code has no system text, so its description stays empty while the number is still
  // printed: 0x7FFF0001 is 2147418113 in decimal.
  const struct {
    LONG code;
    const char* text;
  } cases[] = {
      {2,
       "Registry Error\n\nError Code: 2\nDescription: The system cannot find the file "
       "specified.\r\n"},
      {234, "Registry Error\n\nError Code: 234\nDescription: More data is available.\r\n"},
      {0x7FFF0001, "Registry Error\n\nError Code: 2147418113\nDescription: "},
  };
  for (const auto& c : cases) {
    // The exception is made with new because Delete at the end of the pass frees it, as with one
    // that has been thrown and caught.
    CRegistryException* e = new CRegistryException(c.code);
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
    char text[512];
    // Starting from 7 shows that the 0 expected below was set by the call.
    UINT help = 7;
    ASSERT_TRUE(e->GetErrorMessage(text, sizeof text, &help));
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(help, 0u);
    EXPECT_EQ(e->ReportError(), 0);
    // A short buffer gets the start of the text.
    char shorter[9];
    // Nine bytes hold the eight letters of "Registry" and a terminator. Cutting the text short
    // still counts as success.
    ASSERT_TRUE(e->GetErrorMessage(shorter, sizeof shorter));
    EXPECT_STREQ(shorter, "Registry");
    e->Delete();
  }
}

// ---- The operating-system codes ------------------------------------------------------------

TEST(RegistryOSVersionTest, TheCodesFollowTheMachinesVersion) {
  // The number alone does not decide: 4.0 is OS_WIN95 with Family=9x and OS_NT4 without it.
  // Versions 5.2, 6.1 and 7.0 all give OS_WINXP, as 5.1 does, while 6.0 has a code of its own.
  const struct {
    const char* ini;
    int version;
    int platform;
  } cases[] = {
      {"[Windows]\nVersion=4.0.950\nFamily=9x\nBits=32\n", CRegistry::OS_WIN95,
       CRegistry::OS_PLATFORM_9X},
      {"[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n", CRegistry::OS_WIN98,
       CRegistry::OS_PLATFORM_9X},
      {"[Windows]\nVersion=4.90.3000\nFamily=9x\nBits=32\n", CRegistry::OS_WINME,
       CRegistry::OS_PLATFORM_9X},
      {"[Windows]\nVersion=4.0.1381\nBits=32\n", CRegistry::OS_NT4, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=5.0.2195\nBits=32\n", CRegistry::OS_WIN2000, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=5.1.2600\nBits=32\n", CRegistry::OS_WINXP, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=5.2.3790\n", CRegistry::OS_WINXP, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=6.0.6002\n", CRegistry::OS_VISTA, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=6.1.7600\n", CRegistry::OS_WINXP, CRegistry::OS_PLATFORM_NT},
      {"[Windows]\nVersion=7.0.9000\n", CRegistry::OS_WINXP, CRegistry::OS_PLATFORM_NT},
  };
  for (const auto& c : cases) {
    // The machine is built inside the loop, so it is gone before the next version is set up.
    platform::testing::TestMachine machine(c.ini);
    EXPECT_EQ(CRegistry::GetOSVer(), c.version) << c.ini;
    EXPECT_EQ(CRegistry::GetOSPlatform(), c.platform) << c.ini;
  }
}

TEST(RegistryOSVersionTest, AnUnreadableVersionIsZeroOnTheNTPlatform) {
  // The machine is a 9x one on purpose. If its version were read after all, the answers would be
  // OS_WIN98 and OS_PLATFORM_9X, so the expected pair can only come from the failure.
  platform::testing::TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n");
  platform::FaultScope fault("GetVersionExA", 2, ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CRegistry::GetOSVer(), CRegistry::OS_UNKNOWN);
  EXPECT_EQ(CRegistry::GetOSPlatform(), CRegistry::OS_PLATFORM_NT);
}

}  // namespace
