// The device tree in the registry, as Windows keeps it: one key per instance below
// Enum\<enumerator>\<device>, the volatile "Control" subkey while the dev-node exists, the
// device's hardware key "Device Parameters" and its driver key below Control\Class.
#include "device_tree.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "cfgmgr32.h"
#include "devguid.h"
#include "platform/testing/devices.h"
#include "platform/machine.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "setupapi.h"

namespace platform::devices::detail {
namespace {

// The dev-node's own state, kept beside the volatile "Control" key's presence.
constexpr const char* kControl = "Control";
constexpr const char* kStatusValue = "DevNodeStatus";
constexpr const char* kProblemValue = "DevNodeProblem";

// Dev-node numbers are places in ids plus one, so entries are only appended. Erasing one would
// renumber the devices after it.
struct NodeTable {
  std::mutex mutex;
  std::map<std::string, DWORD> numbers;  // folded instance ID → dev-node
  std::vector<std::string> ids;          // dev-node - 1 → instance ID
  bool needs_restart = false;
  bool hooked = false;
};

// Hands out the table with its mutex released, so each caller locks it again. Calling this while
// holding that mutex would deadlock.
NodeTable& Nodes() {
  static NodeTable* table = new NodeTable;
  std::lock_guard lock(table->mutex);
  if (!table->hooked) {
    // The flag is not cleared by the reset, so the hook is registered once however many resets
    // follow.
    table->hooked = true;
    OnMachineReset([] {
      NodeTable& t = *table;
      std::lock_guard lock(t.mutex);
      t.numbers.clear();
      t.ids.clear();
      t.needs_restart = false;
    });
  }
  return *table;
}

// Keeps empty parts, so that IsValidInstanceId can refuse them: "USB\\1" with a doubled backslash
// gives "USB", "" and "1". An empty ID gives one empty part.
std::vector<std::string> Split(const std::string& id) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = id.find('\\', start);
    // For the last part slash is npos, and substr cuts the oversized length down to the rest of
    // the text.
    parts.push_back(id.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Closes its key on scope exit. It must not be copied, since both copies would close the same
// handle, so functions pass it by pointer.
struct Key {
  HKEY h = nullptr;
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

LONG Open(const std::string& path, REGSAM sam, Key* key) {
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, sam, &key->h);
}

// A key that is missing or cannot be opened gives an empty list, so callers treat an absent branch
// as one without devices.
std::vector<std::string> Subkeys(const std::string& path) {
  Key key;
  std::vector<std::string> names;
  if (Open(path, KEY_READ, &key) == ERROR_SUCCESS) platform::registry::SubkeyNames(key.h, &names);
  return names;
}

// A null or empty subkey means the instance key itself.
std::string SubPath(const std::string& id, const char* subkey) {
  std::string path = InstanceKeyPath(id);
  if (subkey && *subkey) path += std::string("\\") + subkey;
  return path;
}

struct StandardClass {
  const char* name;
  const GUID* guid;
};
// Consulted only after the registry's class keys have given no answer, so a class registered there
// takes precedence over this list.
const StandardClass kStandardClasses[] = {
    {"Unknown", &GUID_DEVCLASS_UNKNOWN},
    {"Printer", &GUID_DEVCLASS_PRINTER},
    {"USB", &GUID_DEVCLASS_USB},
    {"Image", &GUID_DEVCLASS_IMAGE},
    {"Ports", &GUID_DEVCLASS_PORTS},
    {"Net", &GUID_DEVCLASS_NET},
    {"System", &GUID_DEVCLASS_SYSTEM},
    {"PrinterUpgrade", &GUID_DEVCLASS_PRINTERUPGRADE},
    {"HIDClass", &GUID_DEVCLASS_HIDCLASS},
    {"Dot4", &GUID_DEVCLASS_DOT4},
    {"Dot4Print", &GUID_DEVCLASS_DOT4PRINT},
};

}  // namespace

bool IsValidInstanceId(const std::string& id) {
  // MAX_DEVICE_ID_LEN counts the terminating NUL, so an ID of exactly that length is already too
  // long.
  if (id.empty() || id.size() >= MAX_DEVICE_ID_LEN) return false;
  std::vector<std::string> parts = Split(id);
  if (parts.size() != 3) return false;
  for (const std::string& p : parts) {
    if (p.empty()) return false;
    // The characters are read as unsigned because a signed char above 0x7F would be negative and
    // fail the test against 0x20.
    for (unsigned char c : p)
      if (c < 0x20 || c == ',' || c == '/') return false;
  }
  return true;
}

std::string InstanceKeyPath(const std::string& id) {
  return std::string(kEnumKey) + "\\" + id;
}

std::vector<std::string> AllInstanceIds() {
  std::vector<std::string> ids;
  for (const std::string& e : Subkeys(kEnumKey)) {
    const std::string e_path = std::string(kEnumKey) + "\\" + e;
    for (const std::string& d : Subkeys(e_path))
      for (const std::string& i : Subkeys(e_path + "\\" + d))
        ids.push_back(e + "\\" + d + "\\" + i);
  }
  return ids;
}

// Walks down one level per part and matches each name without regard to case. For a key stored as
// "USB\Vid_1\A", the input "usb\VID_1\a" returns the stored form. An invalid ID is answered as not
// found.
std::optional<std::string> FindInstance(const std::string& id) {
  if (!IsValidInstanceId(id)) return std::nullopt;
  std::vector<std::string> parts = Split(id);
  std::string spelled, path = kEnumKey;
  for (const std::string& part : parts) {
    std::optional<std::string> match;
    for (const std::string& name : Subkeys(path))
      if (EqualNoCaseAnsi(name, part)) match = name;
    if (!match) return std::nullopt;
    // The next level is listed under the stored name, so path and result keep the same spelling.
    path += "\\" + *match;
    spelled += (spelled.empty() ? "" : "\\") + *match;
  }
  return spelled;
}

bool IsPresent(const std::string& id) {
  Key key;
  return Open(SubPath(id, kControl), KEY_READ, &key) == ERROR_SUCCESS;
}

std::string Enumerator(const std::string& id) {
  // Without a backslash, find returns npos and the whole text comes back.
  return id.substr(0, id.find('\\'));
}

bool IsRootEnumerated(const std::string& id) {
  return EqualNoCaseAnsi(Enumerator(id), "ROOT");
}

LONG ReadValue(const std::string& id, const char* subkey, const char* name, DWORD* type,
               std::string* bytes) {
  Key key;
  if (LONG e = Open(SubPath(id, subkey), KEY_READ, &key)) return e;
  return platform::registry::GetValueBytes(key.h, name, type, bytes);
}

LONG WriteValue(const std::string& id, const char* subkey, const char* name, DWORD type,
                const std::string& bytes) {
  Key key;
  // Creating opens a key that exists and makes one that does not, so a write can bring a missing
  // subkey into being. Writing below "Control" would thus make an absent device present.
  if (LONG e = RegCreateKeyExA(HKEY_LOCAL_MACHINE, SubPath(id, subkey).c_str(), 0, nullptr, 0,
                               KEY_ALL_ACCESS, nullptr, &key.h, nullptr))
    return e;
  return platform::registry::SetValueBytes(key.h, name, type, bytes);
}

LONG DeleteValue(const std::string& id, const char* name) {
  Key key;
  if (LONG e = Open(InstanceKeyPath(id), KEY_ALL_ACCESS, &key)) return e;
  LONG e = RegDeleteValueA(key.h, name);
  return e == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : e;
}

std::string ReadString(const std::string& id, const char* name) {
  DWORD type = 0;
  std::string bytes;
  // Failure, a wrong type and an empty string all read as "". Callers that need to tell them apart
  // use ReadValue.
  if (ReadValue(id, nullptr, name, &type, &bytes) != ERROR_SUCCESS) return "";
  if (type != REG_SZ && type != REG_EXPAND_SZ) return "";
  // Stored data may carry its terminator, or none. Cutting at the first NUL handles both, as npos
  // keeps everything.
  return bytes.substr(0, bytes.find('\0'));
}

LONG CreateInstance(const std::string& id, bool present) {
  Key key;
  if (LONG e = RegCreateKeyExA(HKEY_LOCAL_MACHINE, InstanceKeyPath(id).c_str(), 0, nullptr, 0,
                               KEY_ALL_ACCESS, nullptr, &key.h, nullptr))
    return e;
  // For a key that already exists, this also brings its presence into line: false deletes a
  // "Control" key left from before.
  return SetPresence(id, present);
}

LONG SetPresence(const std::string& id, bool present) {
  if (present) {
    Key key;
    return RegCreateKeyExA(HKEY_LOCAL_MACHINE, SubPath(id, kControl).c_str(), 0, nullptr, 0,
                           KEY_ALL_ACCESS, nullptr, &key.h, nullptr);
  }
  // The status and problem values live below "Control", so they go with it. A device that is
  // already absent counts as success.
  LONG e = RegDeleteTreeA(HKEY_LOCAL_MACHINE, SubPath(id, kControl).c_str());
  return e == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : e;
}

LONG DeleteInstance(const std::string& id) {
  // The driver path has to be read first, because it is stored in the instance key deleted below.
  const std::string driver = ReadString(id, "Driver");
  if (!driver.empty())
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(kClassKey) + "\\" + driver).c_str());
  if (LONG e = RegDeleteTreeA(HKEY_LOCAL_MACHINE, InstanceKeyPath(id).c_str())) return e;
  // Cuts the last part: "USB\VID_1\A" leaves "USB\VID_1", which may still hold other instances.
  const std::string device_key = InstanceKeyPath(id.substr(0, id.rfind('\\')));
  Key key;
  if (Open(device_key, KEY_READ, &key) == ERROR_SUCCESS) {
    std::vector<std::string> left;
    platform::registry::SubkeyNames(key.h, &left);
    if (left.empty()) {
      // The handle is closed before its key is deleted, and cleared so that the destructor does
      // not close it a second time.
      RegCloseKey(key.h);
      key.h = nullptr;
      RegDeleteKeyA(HKEY_LOCAL_MACHINE, device_key.c_str());
    }
  }
  return ERROR_SUCCESS;
}

// Works out a state from whether the device has a driver, then lets stored values replace it.
// Status and problem are replaced independently, so a test may set just one.
void NodeStatus(const std::string& id, DWORD* status, DWORD* problem) {
  const bool has_driver = !ReadString(id, "Driver").empty();
  DWORD s = has_driver ? DN_DRIVER_LOADED | DN_STARTED | DN_NT_ENUMERATOR | DN_NT_DRIVER
                       : DN_HAS_PROBLEM | DN_NT_ENUMERATOR;
  if (IsRootEnumerated(id)) s |= DN_ROOT_ENUMERATED;
  DWORD p = has_driver ? 0 : CM_PROB_FAILED_INSTALL;
  DWORD type = 0;
  std::string bytes;
  // A stored status replaces the whole mask, including DN_ROOT_ENUMERATED added above. The size
  // test keeps memcpy within the data.
  if (ReadValue(id, kControl, kStatusValue, &type, &bytes) == ERROR_SUCCESS && bytes.size() == 4)
    std::memcpy(&s, bytes.data(), 4);
  if (ReadValue(id, kControl, kProblemValue, &type, &bytes) == ERROR_SUCCESS && bytes.size() == 4)
    std::memcpy(&p, bytes.data(), 4);
  *status = s;
  *problem = p;
}

void ClearNodeState(const std::string& id) {
  Key key;
  // An absent device has no "Control" key and so nothing to forget.
  if (Open(SubPath(id, kControl), KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key.h, kStatusValue);
  RegDeleteValueA(key.h, kProblemValue);
}

DWORD DevInstOf(const std::string& id) {
  NodeTable& t = Nodes();
  std::lock_guard lock(t.mutex);
  // The root takes number 1 before any other ID is numbered, both at first use and after a reset.
  // The first other device asked for therefore gets 2.
  if (t.ids.empty()) {
    t.ids.push_back(kRootId);
    t.numbers[UpperAnsi(kRootId)] = 1;
  }
  // Folding the case gives "usb\vid_1\a" and "USB\VID_1\A" the same number. The list keeps the
  // spelling that came first.
  const std::string folded = UpperAnsi(id);
  auto it = t.numbers.find(folded);
  if (it != t.numbers.end()) return it->second;
  t.ids.push_back(id);
  const DWORD n = static_cast<DWORD>(t.ids.size());
  t.numbers[folded] = n;
  return n;
}

std::optional<std::string> IdOfDevInst(DWORD devinst) {
  NodeTable& t = Nodes();
  std::lock_guard lock(t.mutex);
  // The root is answered before the table is consulted, because the table stays empty until
  // DevInstOf has run.
  if (devinst == 1) return std::string(kRootId);
  if (devinst == 0 || devinst > t.ids.size()) return std::nullopt;
  return t.ids[devinst - 1];
}

std::string FormatGuid(const GUID& g) {
  // The text is 38 characters plus the NUL, so 40 bytes are enough.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

// Accepts only the braced form, with trailing blanks and NULs ignored. On failure *guid is left
// untouched.
bool ParseGuid(const std::string& text, GUID* guid) {
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\0')) t.pop_back();
  if (t.size() != 38 || t.front() != '{' || t.back() != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    // With the brace at 0, the groups of 8, 4, 4, 4 and 12 digits put the dashes at 9, 14, 19 and
    // 24.
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? t[i] != '-' : !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
  }
  auto hex = [&](size_t at, size_t n) {
    // The loop above has admitted only hex digits, so stoul has no cause to throw.
    return static_cast<unsigned long>(std::stoul(t.substr(at, n), nullptr, 16));
  };
  GUID g{};
  g.Data1 = static_cast<DWORD>(hex(1, 8));
  g.Data2 = static_cast<WORD>(hex(10, 4));
  g.Data3 = static_cast<WORD>(hex(15, 4));
  g.Data4[0] = static_cast<BYTE>(hex(20, 2));
  g.Data4[1] = static_cast<BYTE>(hex(22, 2));
  // The last group starts at 25 with two digits per byte, so i = 5 reads positions 35 and 36, just
  // before the closing brace.
  for (int i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<BYTE>(hex(25 + 2 * i, 2));
  *guid = g;
  return true;
}

bool SameGuid(const GUID& a, const GUID& b) {
  return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

std::string SzBytes(const std::string& text) {
  // Appending the character, not a string literal, makes the NUL part of the size.
  return text + '\0';
}

// Each text gets its NUL and one more ends the list: "A" and "BC" become 6 bytes, an empty list a
// single NUL. An empty text inside the list would end it early for SplitMultiSz.
std::string MultiSzBytes(const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& t : texts) bytes += t + '\0';
  return bytes + '\0';
}

std::vector<std::string> SplitMultiSz(const std::string& bytes) {
  std::vector<std::string> texts;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\0', at);
    // A last text without a terminator is still taken, up to the end of the data.
    if (end == std::string::npos) end = bytes.size();
    // An empty text is the end mark, and whatever follows it is ignored.
    if (end == at) break;
    texts.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return texts;
}

bool MayChangeDevices() {
  return Machine().administrator && Machine().elevated;
}

std::string InfFolder() {
  return Machine().WindowsDir() + "\\inf";
}

bool DriverUpdateNeedsRestart() {
  NodeTable& t = Nodes();
  std::lock_guard lock(t.mutex);
  return t.needs_restart;
}

}  // namespace platform::devices::detail

namespace platform::devices {

using namespace detail;

DWORD AddDevice(const DeviceSpec& d) {
  if (!IsValidInstanceId(d.instance_id)) return ERROR_INVALID_PARAMETER;
  std::string id = d.instance_id;
  // Adding a device that exists replaces it. The old keys are deleted first so that no value
  // survives which the new description leaves out, and the stored spelling of the ID is kept.
  if (std::optional<std::string> old = FindInstance(id)) {
    if (LONG e = DeleteInstance(*old)) return static_cast<DWORD>(e);
    id = *old;
  }
  std::string class_name = d.class_name, class_guid = d.class_guid;
  // Either half of the class is filled in from the other. If both are given they are stored as
  // they are, and an unknown class leaves the missing half empty and unwritten.
  if (class_name.empty() && !class_guid.empty()) class_name = ClassNameOf(class_guid);
  if (class_guid.empty() && !class_name.empty()) class_guid = ClassGuidOf(class_name);
  if (LONG e = CreateInstance(id, d.present)) return static_cast<DWORD>(e);
  // Every value is written; the first failure is the answer.
  LONG e = ERROR_SUCCESS;
  auto keep = [&](LONG r) {
    if (r != ERROR_SUCCESS && e == ERROR_SUCCESS) e = r;
  };
  auto sz = [&](const char* subkey, const char* name, const std::string& text) {
    if (!text.empty()) keep(WriteValue(id, subkey, name, REG_SZ, SzBytes(text)));
  };
  auto multi = [&](const char* name, const std::vector<std::string>& texts) {
    if (!texts.empty()) keep(WriteValue(id, nullptr, name, REG_MULTI_SZ, MultiSzBytes(texts)));
  };
  auto dword = [&](const char* name, const std::optional<DWORD>& v) {
    // The test of d.present is needed because WriteValue would create "Control" and so make an
    // absent device present.
    if (v && d.present)
      keep(WriteValue(id, kControl, name, REG_DWORD,
                      std::string(reinterpret_cast<const char*>(&*v), sizeof(DWORD))));
  };
  multi("HardwareID", d.hardware_ids);
  multi("CompatibleIDs", d.compatible_ids);
  sz(nullptr, "Class", class_name);
  sz(nullptr, "ClassGUID", class_guid);
  sz(nullptr, "DeviceDesc", d.description);
  sz(nullptr, "Mfg", d.manufacturer);
  sz(nullptr, "Driver", d.driver);
  sz("Device Parameters", "PortName", d.port_name);
  dword(kStatusValue, d.status);
  dword(kProblemValue, d.problem);
  return static_cast<DWORD>(e);
}

bool RemoveDevice(const std::string& instance_id) {
  std::optional<std::string> id = FindInstance(instance_id);
  // The ID is tested first, so an unknown device gives false and the empty optional is not read.
  return id && DeleteInstance(*id) == ERROR_SUCCESS;
}

DWORD SetPresent(const std::string& instance_id, bool present) {
  std::optional<std::string> id = FindInstance(instance_id);
  if (!id) return ERROR_FILE_NOT_FOUND;
  return static_cast<DWORD>(SetPresence(*id, present));
}

std::vector<std::string> InstanceIds() {
  return AllInstanceIds();
}

bool Exists(const std::string& instance_id) {
  return FindInstance(instance_id).has_value();
}

bool IsPresent(const std::string& instance_id) {
  std::optional<std::string> id = FindInstance(instance_id);
  // The qualifier picks the function in detail, which has the same signature. That one expects the
  // stored ID, which is why FindInstance comes first.
  return id && detail::IsPresent(*id);
}

std::string EnumeratorOf(const std::string& instance_id) {
  return Enumerator(instance_id);
}

void SetDriverUpdateNeedsRestart(bool needs_restart) {
  NodeTable& t = Nodes();
  std::lock_guard lock(t.mutex);
  t.needs_restart = needs_restart;
}

std::string ClassNameOf(const std::string& class_guid) {
  GUID g;
  // Parsing and formatting again gives the key name one spelling, whatever the case or trailing
  // blanks of the input.
  if (!ParseGuid(class_guid, &g)) return "";
  Key key;
  if (Open(std::string(kClassKey) + "\\" + FormatGuid(g), KEY_READ, &key) == ERROR_SUCCESS) {
    DWORD type = 0;
    std::string bytes;
    if (platform::registry::GetValueBytes(key.h, "Class", &type, &bytes) == ERROR_SUCCESS &&
        type == REG_SZ)
      return bytes.substr(0, bytes.find('\0'));
  }
  for (const StandardClass& c : kStandardClasses)
    if (SameGuid(*c.guid, g)) return c.name;
  return "";
}

std::string ClassGuidOf(const std::string& class_name) {
  if (class_name.empty()) return "";
  for (const std::string& name : Subkeys(kClassKey)) {
    Key key;
    if (Open(std::string(kClassKey) + "\\" + name, KEY_READ, &key) != ERROR_SUCCESS) continue;
    DWORD type = 0;
    std::string bytes;
    GUID g;
    // ParseGuid also filters: a subkey whose name is not a GUID is passed over even if its "Class"
    // value matches.
    if (platform::registry::GetValueBytes(key.h, "Class", &type, &bytes) == ERROR_SUCCESS &&
        EqualNoCaseAnsi(bytes.substr(0, bytes.find('\0')), class_name) && ParseGuid(name, &g))
      return FormatGuid(g);
  }
  for (const StandardClass& c : kStandardClasses)
    if (EqualNoCaseAnsi(c.name, class_name)) return FormatGuid(*c.guid);
  return "";
}

}  // namespace platform::devices
