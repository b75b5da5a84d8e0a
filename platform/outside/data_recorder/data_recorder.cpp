// Stand-in for the data-recorder library of the participation programme (IDO_FARROW_DLL):
// GetFarrowPortal gives a portal object, the portal opens a recorder object; both are tables of
// functions in the COM manner. Every call, the library's load and unload included, is one line
// in "data_recorder.txt" at the machine root, in the order made, so that a test can compare the
// exact calls:
//
//   attach | detach                          the library was loaded / is being unloaded
//   GetFarrowPortal
//   portal.<slot>[\t<name>=<value>]...       e.g. "portal.3\tpath=C:\...\zarndrec.dll"
//   recorder.<slot>[\t<name>=<value>]...     e.g. "recorder.8\titem=0x6021\tvalue=1\tcount=1"
//
// Values are escaped as the record files escape them (%XX for '%', tab and control characters).
// Portal slot 3 fails when the recorder file does not exist. A test makes other calls fail by
// listing them in the REG_SZ value "Fail" of HKLM\SOFTWARE\Quorvex Stand-ins\Data recorder,
// separated by blanks: "recorder.8" answers E_FAIL, "portal.7:null" (or "GetFarrowPortal:null")
// answers success and leaves the interface pointer null. Committed items are appended to
// "data_recorder_items.txt" at the machine root, one line "<serial>\t0x<item>\t<value>" each.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"
#include "windows.h"

namespace {

constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);
constexpr HRESULT kFileMissing = static_cast<HRESULT>(0x80070002);
constexpr const char* kControlKey = "SOFTWARE\\Quorvex Stand-ins\\Data recorder";

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
  return text;
}

std::string Text(const char* text) {
  return text ? platform::records::Escape(text) : "(null)";
}

void Record(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / "data_recorder.txt", line);
}

std::string FailList() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kControlKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
  char value[1024] = {};
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  LONG result =
      RegQueryValueExA(key, "Fail", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_SZ ? std::string(value) : "";
}

// How the control value asks `call` to answer: 0 normally, 1 failing, 2 success with null.
int Override(const std::string& call) {
  std::istringstream words(FailList());
  std::string word;
  while (words >> word) {
    if (word == call) return 1;
    if (word == call + ":null") return 2;
  }
  return 0;
}

// One object: its table of functions first, as the COM manner lays it out.
struct Object {
  const void* const* table;
  LONG references;
  std::string serial_number;         // recorder: the serial number of the items
  std::vector<std::string> pending;  // recorder: items written since the last commit
};

HRESULT Unused(Object* self, const char* name, int slot) {
  Record(std::string(name) + "." + std::to_string(slot));
  (void)self;
  return kFail;
}

ULONG Release(Object* self, const char* name) {
  Record(std::string(name) + ".2");
  const LONG left = --self->references;
  if (left <= 0) delete self;
  return static_cast<ULONG>(left < 0 ? 0 : left);
}

// ---- The recorder ------------------------------------------------------------------------
HRESULT RecorderSlot0(Object* self) {
  return Unused(self, "recorder", 0);
}
HRESULT RecorderSlot1(Object* self) {
  return Unused(self, "recorder", 1);
}
ULONG RecorderRelease(Object* self) {
  return Release(self, "recorder");
}
HRESULT RecorderSetSerialNumber(Object* self, const char* serial_number) {
  Record("recorder.3\tserial=" + Text(serial_number));
  if (Override("recorder.3") == 1) return kFail;
  self->serial_number = serial_number ? serial_number : "";
  return 0;
}
HRESULT RecorderSlot4(Object* self) {
  return Unused(self, "recorder", 4);
}
HRESULT RecorderCommit(Object* self) {
  Record("recorder.5");
  if (Override("recorder.5") == 1) return kFail;
  for (const std::string& item : self->pending)
    platform::records::AppendLine(platform::MachineRoot() / "data_recorder_items.txt",
                                  platform::records::Escape(self->serial_number) + "\t" + item);
  self->pending.clear();
  return 0;
}
HRESULT RecorderWriteDated(Object* self, WORD item, DWORD zero1, DWORD zero2) {
  Record("recorder.6\titem=" + Hex(item) + "\targ2=" + std::to_string(zero1) +
         "\targ3=" + std::to_string(zero2));
  if (Override("recorder.6") == 1) return kFail;
  self->pending.push_back(Hex(item) + "\tdated");
  return 0;
}
HRESULT RecorderWriteText(Object* self, WORD item, const char* text, DWORD length) {
  std::string value = text ? std::string(text, strnlen(text, length)) : std::string();
  Record("recorder.7\titem=" + Hex(item) +
         "\ttext=" + (text ? platform::records::Escape(value) : std::string("(null)")) +
         "\tlength=" + std::to_string(length));
  if (Override("recorder.7") == 1 || !text) return kFail;
  self->pending.push_back(Hex(item) + "\t" + platform::records::Escape(value));
  return 0;
}
HRESULT RecorderWriteValue(Object* self, WORD item, int value, DWORD count) {
  Record("recorder.8\titem=" + Hex(item) + "\tvalue=" + std::to_string(value) +
         "\tcount=" + std::to_string(count));
  if (Override("recorder.8") == 1) return kFail;
  self->pending.push_back(Hex(item) + "\t" + std::to_string(value) + "\t" + std::to_string(count));
  return 0;
}

const void* const kRecorderTable[] = {
    reinterpret_cast<const void*>(&RecorderSlot0),
    reinterpret_cast<const void*>(&RecorderSlot1),
    reinterpret_cast<const void*>(&RecorderRelease),
    reinterpret_cast<const void*>(&RecorderSetSerialNumber),
    reinterpret_cast<const void*>(&RecorderSlot4),
    reinterpret_cast<const void*>(&RecorderCommit),
    reinterpret_cast<const void*>(&RecorderWriteDated),
    reinterpret_cast<const void*>(&RecorderWriteText),
    reinterpret_cast<const void*>(&RecorderWriteValue),
};

// ---- The portal --------------------------------------------------------------------------
HRESULT PortalSlot0(Object* self) {
  return Unused(self, "portal", 0);
}
HRESULT PortalSlot1(Object* self) {
  return Unused(self, "portal", 1);
}
ULONG PortalRelease(Object* self) {
  return Release(self, "portal");
}
HRESULT PortalSetRecorderFile(Object* self, const char* path) {
  (void)self;
  Record("portal.3\tpath=" + Text(path));
  if (Override("portal.3") == 1) return kFail;
  if (!path || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return kFileMissing;
  return 0;
}
HRESULT PortalSlot4(Object* self) {
  return Unused(self, "portal", 4);
}
HRESULT PortalSlot5(Object* self) {
  return Unused(self, "portal", 5);
}
HRESULT PortalSlot6(Object* self) {
  return Unused(self, "portal", 6);
}
HRESULT PortalOpenRecorder(Object* self, DWORD kind, DWORD version, DWORD flags,
                           Object** recorder) {
  (void)self;
  Record("portal.7\tkind=" + std::to_string(kind) + "\tversion=" + std::to_string(version) +
         "\tflags=" + Hex(flags));
  if (!recorder) return kFail;
  const int how = Override("portal.7");
  if (how == 1) return kFail;
  *recorder = how == 2 ? nullptr : new Object{kRecorderTable, 1, "", {}};
  return 0;
}

const void* const kPortalTable[] = {
    reinterpret_cast<const void*>(&PortalSlot0),
    reinterpret_cast<const void*>(&PortalSlot1),
    reinterpret_cast<const void*>(&PortalRelease),
    reinterpret_cast<const void*>(&PortalSetRecorderFile),
    reinterpret_cast<const void*>(&PortalSlot4),
    reinterpret_cast<const void*>(&PortalSlot5),
    reinterpret_cast<const void*>(&PortalSlot6),
    reinterpret_cast<const void*>(&PortalOpenRecorder),
};

}  // namespace

extern "C" HRESULT GetFarrowPortal(Object** portal) {
  Record("GetFarrowPortal");
  if (!portal) return kFail;
  const int how = Override("GetFarrowPortal");
  if (how == 1) return kFail;
  *portal = how == 2 ? nullptr : new Object{kPortalTable, 1, "", {}};
  return 0;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Record("attach");
  if (reason == DLL_PROCESS_DETACH) Record("detach");
  return TRUE;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, GetFarrowPortal));
