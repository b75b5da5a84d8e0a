// Access: handle masks against what each call needs, the per-key access lists callers build
// (Everyone full access, the six-entry list), inheritance, and HKLM refused to a user who is
// not an administrator unless the key's own list grants it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aclapi.h"
#include "platform/machine.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// A descriptor whose DACL is built by SetEntriesInAclA from `sids`, each granted full access.
class Descriptor {
 public:
  // Builds in layers: SIDs, then the access list made from them, then the descriptor pointing at
  // the list, then the attributes pointing at the descriptor. The later layers hold pointers, so
  // the list and descriptor must live as long as this object is used. Each pair is an authority
  // and its sub-authorities, of which a SID has at most eight.
  explicit Descriptor(
      const std::vector<std::pair<SID_IDENTIFIER_AUTHORITY, std::vector<DWORD>>>& sids) {
    std::vector<EXPLICIT_ACCESS_A> entries(sids.size());
    for (size_t i = 0; i < sids.size(); ++i) {
      // A copy, because AllocateAndInitializeSid takes a non-const pointer and the input is const.
      auto authority = sids[i].first;
      const auto& subs = sids[i].second;
      // The call takes eight values whatever the count and uses only the first ones.
      // Administrators has a count of 2: two real values, then six zeros that are ignored.
      DWORD s[8] = {};
      for (size_t j = 0; j < subs.size(); ++j) s[j] = subs[j];
      PSID sid = nullptr;
      EXPECT_TRUE(AllocateAndInitializeSid(&authority, static_cast<BYTE>(subs.size()), s[0], s[1],
                                           s[2], s[3], s[4], s[5], s[6], s[7], &sid));
      sids_.push_back(sid);
      entries[i].grfAccessPermissions = KEY_ALL_ACCESS;
      entries[i].grfAccessMode = SET_ACCESS;
      entries[i].grfInheritance = NO_INHERITANCE;
      entries[i].Trustee.TrusteeForm = TRUSTEE_IS_SID;
      // The first entry is marked as a well-known group, so both lists below put Everyone first.
      entries[i].Trustee.TrusteeType = i == 0 ? TRUSTEE_IS_WELL_KNOWN_GROUP : TRUSTEE_IS_GROUP;
      // With TRUSTEE_IS_SID this field carries the SID pointer, not a name, despite its string
      // type.
      entries[i].Trustee.ptstrName = static_cast<LPSTR>(sid);
    }
    // With no old list to merge, the result holds these entries alone. The function allocates the
    // list, and the caller must release it with LocalFree.
    EXPECT_EQ(SetEntriesInAclA(static_cast<ULONG>(entries.size()), entries.data(), nullptr, &acl_),
              ERROR_SUCCESS);
    sd_ = LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
    EXPECT_TRUE(InitializeSecurityDescriptor(sd_, SECURITY_DESCRIPTOR_REVISION));
    // The descriptor keeps the pointer to acl_ rather than a copy. TRUE marks the list as present;
    // the final FALSE says it was set explicitly, not by default.
    EXPECT_TRUE(SetSecurityDescriptorDacl(sd_, TRUE, acl_, FALSE));
    sa_.nLength = sizeof sa_;
    sa_.lpSecurityDescriptor = sd_;
    sa_.bInheritHandle = FALSE;
  }
  // Each release matches its allocation: FreeSid for AllocateAndInitializeSid, LocalFree for the
  // list and the LocalAlloc block.
  ~Descriptor() {
    for (PSID sid : sids_) FreeSid(sid);
    LocalFree(acl_);
    LocalFree(sd_);
  }
  SECURITY_ATTRIBUTES* attributes() { return &sa_; }
  PACL acl() const { return acl_; }

 private:
  std::vector<PSID> sids_;
  PACL acl_ = nullptr;
  PSECURITY_DESCRIPTOR sd_ = nullptr;
  SECURITY_ATTRIBUTES sa_{};
};

constexpr SID_IDENTIFIER_AUTHORITY kWorld = SECURITY_WORLD_SID_AUTHORITY;
constexpr SID_IDENTIFIER_AUTHORITY kNt = SECURITY_NT_AUTHORITY;

// The returned temporary is built directly in the caller's variable under C++17, so the raw
// pointers have one owner and are freed once.
Descriptor EveryoneFull() {
  return Descriptor({{kWorld, {SECURITY_WORLD_RID}}});
}

// The six-entry list of the utilities DLL: Everyone, Administrators, Power Users, Users,
// Local System, Guests.
Descriptor SixEntries() {
  // Local System has a single sub-authority under the NT authority (S-1-5-18), while the alias
  // groups need the built-in domain first, as in S-1-5-32-544 for Administrators.
  return Descriptor({{kWorld, {SECURITY_WORLD_RID}},
                     {kNt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS}},
                     {kNt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_POWER_USERS}},
                     {kNt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS}},
                     {kNt, {SECURITY_LOCAL_SYSTEM_RID}},
                     {kNt, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_GUESTS}}});
}

// Machine settings text with everything at its default except the administrator flag, ready for
// TestMachine's constructor.
std::string NonAdministrator() {
  platform::MachineInfo info;
  info.administrator = false;
  return platform::FormatMachineIni(info);
}

// Registry calls take value data as bytes and a size that counts the terminating null, so
// one-letter strings are passed with size 2.
const BYTE* Bytes(const char* s) {
  return reinterpret_cast<const BYTE*>(s);
}

// The DACL of a key, read as the install engine's cloneKeyAccess reads it.
std::string DaclBytes(HKEY key) {
  DWORD size = 0;
  // The first call has no buffer, so it must fail with the insufficient-buffer error and report
  // the size needed for the second.
  EXPECT_EQ(RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size),
            ERROR_INSUFFICIENT_BUFFER);
  EXPECT_GT(size, 0u);
  std::vector<BYTE> buffer(size);
  EXPECT_EQ(RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, buffer.data(), &size), ERROR_SUCCESS);
  BOOL present = FALSE, defaulted = FALSE;
  PACL acl = nullptr;
  EXPECT_TRUE(GetSecurityDescriptorDacl(buffer.data(), &present, &acl, &defaulted));
  EXPECT_TRUE(present);
  // A list that is present but null is not an empty list: it grants everyone access. It gives an
  // empty string here, while an empty list still gives its header bytes.
  if (!acl) return "";
  // acl points into buffer, so the bytes are copied out before buffer goes away. The explicit
  // length keeps the zero bytes inside the list.
  return std::string(reinterpret_cast<const char*>(acl), acl->AclSize);
}

TEST(RegistryAccess, ReadHandleCannotWriteButParentAccessDoesNotLimitCreation) {
  platform::testing::TestMachine machine;
  HKEY writable = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Acc", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &writable, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(writable, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_SUCCESS);
  HKEY reader = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Acc", 0, KEY_READ, &reader), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(reader, "v", 0, REG_SZ, Bytes("y"), 2), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(reader, "v"), ERROR_ACCESS_DENIED);
  // The null descriptor is rejected before the handle's rights are looked at: this handle could
  // not set security anyway, yet the error is about the parameter. The six-entry test covers the
  // access error with a valid descriptor.
  EXPECT_EQ(RegSetKeySecurity(reader, DACL_SECURITY_INFORMATION, nullptr), ERROR_INVALID_PARAMETER);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(reader, "v", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  HKEY setter = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Acc", 0, KEY_SET_VALUE, &setter),
            ERROR_SUCCESS);
  // The masks are independent: the right to set values brings neither the right to query them nor,
  // below, the right to list subkeys.
  EXPECT_EQ(RegQueryValueExA(setter, "v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  char name[8];
  EXPECT_EQ(RegEnumKeyA(setter, 0, name, sizeof name), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  DWORD disposition = 0;
  // The parent handle has read access only. The new key's handle gets the rights asked for here,
  // and the write through child confirms it.
  EXPECT_EQ(RegCreateKeyExA(reader, "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(RegSetValueExA(child, "v", 0, REG_SZ, Bytes("z"), 2), ERROR_SUCCESS);
  for (HKEY k : {writable, reader, setter, child}) RegCloseKey(k);
}

TEST(RegistryAccess, AdministratorHasFullAccessToLocalMachine) {
  platform::testing::TestMachine machine;
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryAccess, NonAdministratorIsRefusedWriteAccessToLocalMachine) {
  platform::testing::TestMachine machine(NonAdministrator());
  // Confirms the settings took effect; otherwise the refusals below would be testing the wrong
  // user.
  ASSERT_FALSE(platform::Machine().administrator);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS, &key),
            ERROR_ACCESS_DENIED);
  // Even a single write right is refused, not just the full set.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_SET_VALUE, &key),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_ACCESS_DENIED);
  // The predefined root handle is checked too, though it was never opened with a mask.
  EXPECT_EQ(RegSetValueExA(HKEY_LOCAL_MACHINE, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"),
            ERROR_ACCESS_DENIED);
  // Reading is allowed, and the user's own keys are the user's.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Mine", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryAccess, FilteredAdministratorOnVistaIsRefusedLikeAUser) {
  platform::MachineInfo info;
  info.major = 6;
  info.minor = 0;
  info.build = 6002;
  // Both flags matter: the user belongs to the administrators but runs without elevation, and the
  // result must be that of an ordinary user, with writing refused and reading allowed.
  info.administrator = true;
  info.elevated = false;
  platform::testing::TestMachine machine(platform::FormatMachineIni(info));
  ASSERT_FALSE(platform::Machine().elevated);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS, &key),
            ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryAccess, EveryoneFullListLetsANonAdministratorCreateAndWrite) {
  platform::testing::TestMachine machine(NonAdministrator());
  Descriptor everyone = EveryoneFull();
  HKEY key = nullptr;
  DWORD disposition = 0;
  // The same creation without a descriptor is refused in
  // NonAdministratorIsRefusedWriteAccessToLocalMachine; the attributes argument makes the
  // difference.
  ASSERT_EQ(
      RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex", 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, everyone.attributes(), &key, &disposition),
      ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_SUCCESS);
  // Keys below inherit the list.
  HKEY child = nullptr;
  // No attributes are given, so full access for this user can only come from the list of the key
  // above.
  ASSERT_EQ(RegCreateKeyExA(key, "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(child, "v", 0, REG_SZ, Bytes("y"), 2), ERROR_SUCCESS);
  RegCloseKey(child);
  RegCloseKey(key);
  // Opening again tests the stored list, since a creator's handle may hold rights the list doesn't
  // grant, as the empty-list test shows.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  // Compared byte for byte, so a change in entry order, flags or masks would fail as well.
  EXPECT_EQ(DaclBytes(key),
            std::string(reinterpret_cast<const char*>(everyone.acl()), everyone.acl()->AclSize));
  RegCloseKey(key);
}

TEST(RegistryAccess, ExistingKeyKeepsItsListWhenCreatedWithAnother) {
  platform::testing::TestMachine machine;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kept", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Taken before the second creation, which opens the existing key and must ignore the descriptor
  // it is given.
  const std::string before = DaclBytes(key);
  RegCloseKey(key);
  Descriptor everyone = EveryoneFull();
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kept", 0, nullptr, 0, KEY_ALL_ACCESS,
                            everyone.attributes(), &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_EQ(DaclBytes(key), before);
  RegCloseKey(key);
}

TEST(RegistryAccess, SixEntryListReadsBackAndCopiesToAnotherKey) {
  platform::testing::TestMachine machine;
  Descriptor six = SixEntries();
  // Six different trustees, so no entries are merged.
  ASSERT_EQ(six.acl()->AceCount, 6);
  HKEY parent = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Six", 0, nullptr, 0, KEY_ALL_ACCESS,
                            six.attributes(), &parent, nullptr),
            ERROR_SUCCESS);
  const std::string dacl = DaclBytes(parent);
  ASSERT_EQ(dacl, std::string(reinterpret_cast<const char*>(six.acl()), six.acl()->AclSize));
  for (DWORD i = 0; i < 6; ++i) {
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(six.acl(), i, &ace));
    // The mask must come back as the specific registry rights that were put in.
    EXPECT_EQ(static_cast<ACCESS_ALLOWED_ACE*>(ace)->Mask, static_cast<DWORD>(KEY_ALL_ACCESS));
    EXPECT_EQ(static_cast<ACCESS_ALLOWED_ACE*>(ace)->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
  }

  // Copying a parent's list onto a new key, as cloneKeyAccess does.
  HKEY other = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &other, nullptr),
            ERROR_SUCCESS);
  // The lists must differ at first, or the equality after the copy would prove nothing.
  EXPECT_NE(DaclBytes(other), dacl);
  DWORD size = 0;
  ASSERT_EQ(RegGetKeySecurity(parent, DACL_SECURITY_INFORMATION, nullptr, &size),
            ERROR_INSUFFICIENT_BUFFER);
  std::vector<BYTE> sd(size);
  ASSERT_EQ(RegGetKeySecurity(parent, DACL_SECURITY_INFORMATION, sd.data(), &size), ERROR_SUCCESS);
  // This needs the right to change the list (WRITE_DAC), which KEY_ALL_ACCESS includes.
  ASSERT_EQ(RegSetKeySecurity(other, DACL_SECURITY_INFORMATION, sd.data()), ERROR_SUCCESS);
  EXPECT_EQ(DaclBytes(other), dacl);
  DWORD reported = 0;
  ASSERT_EQ(RegQueryInfoKeyA(other, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, &reported, nullptr),
            ERROR_SUCCESS);
  // Both keys now carry the same list, so the descriptor size reported for the copy equals the one
  // read from the parent.
  EXPECT_EQ(reported, size);

  HKEY reader = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_READ, &reader),
            ERROR_SUCCESS);
  // The descriptor is valid this time, so the refusal is about access: KEY_READ allows reading the
  // list but not changing it.
  EXPECT_EQ(RegSetKeySecurity(reader, DACL_SECURITY_INFORMATION, sd.data()), ERROR_ACCESS_DENIED);
  for (HKEY k : {parent, other, reader}) RegCloseKey(k);
}

TEST(RegistryAccess, EmptyListRefusesEveryoneButTheCreatorsHandle) {
  platform::testing::TestMachine machine;
  // Room for the header alone, so the list has no entries. An empty list grants nothing, the
  // opposite of a null one.
  ACL acl;
  ASSERT_TRUE(InitializeAcl(&acl, sizeof acl, ACL_REVISION));
  SECURITY_DESCRIPTOR sd;
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, &acl, FALSE));
  SECURITY_ATTRIBUTES sa{sizeof sa, &sd, FALSE};
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Closed", 0, nullptr, 0, KEY_ALL_ACCESS,
                            &sa, &key, nullptr),
            ERROR_SUCCESS);
  // The handle from the creation keeps the access it was given; the list applies to later opens.
  EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Closed", 0, KEY_READ, &key),
            ERROR_ACCESS_DENIED);
  // The key exists, so creating it amounts to opening it and meets the same refusal, even for
  // reading.
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Closed", 0, nullptr, 0, KEY_READ, nullptr,
                            &key, nullptr),
            ERROR_ACCESS_DENIED);
  // A deny entry wins over a later allow entry.
  PSID world = nullptr;
  SID_IDENTIFIER_AUTHORITY authority = SECURITY_WORLD_SID_AUTHORITY;
  // Everyone has one sub-authority and its value, SECURITY_WORLD_RID, is 0, so the count of 1 is
  // the only nonzero number.
  ASSERT_TRUE(AllocateAndInitializeSid(&authority, 1, 0, 0, 0, 0, 0, 0, 0, 0, &world));
  // Enough room: an 8-byte header plus two entries of 20 bytes each (4 header, 4 mask, 12 SID)
  // makes 48.
  BYTE buffer[128];
  auto* mixed = reinterpret_cast<PACL>(buffer);
  ASSERT_TRUE(InitializeAcl(mixed, sizeof buffer, ACL_REVISION));
  // Entries are appended and evaluated from the front, so the deny entry has to be added first to
  // win.
  ASSERT_TRUE(AddAccessDeniedAce(mixed, ACL_REVISION, KEY_SET_VALUE, world));
  ASSERT_TRUE(AddAccessAllowedAce(mixed, ACL_REVISION, KEY_ALL_ACCESS, world));
  // sa still points at sd, so replacing the list here is enough for the next creation to use it.
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, mixed, FALSE));
  HKEY denied = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Denied", 0, nullptr, 0, KEY_READ, &sa,
                            &denied, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(denied);
  // KEY_READ doesn't contain KEY_SET_VALUE, so the deny entry doesn't apply and the allow entry
  // grants the open.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Denied", 0, KEY_READ, &denied),
            ERROR_SUCCESS);
  RegCloseKey(denied);
  // KEY_WRITE contains KEY_SET_VALUE. One denied right refuses the whole request, although the
  // allow entry covers all of it.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Denied", 0, KEY_WRITE, &denied),
            ERROR_ACCESS_DENIED);
  // The entries hold their own copies of the SID, so this frees only the allocated original.
  FreeSid(world);
}

}  // namespace
