#include "engine/actions/port_action.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <ostream>

#include <tcpxcv.h>
#include <winspool.h>

#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_resolver.h"

namespace {

constexpr const char kLocalMonitor[] = "Local Port";
constexpr const char kWinspool[] = "WINSPOOL.DRV";
// The spooler is asked at most this often while it answers that the buffer is too small.
constexpr int kEnumAttempts = 5;

using XcvDataFunction = BOOL(WINAPI*)(HANDLE, PCWSTR, PBYTE, DWORD, PBYTE, DWORD, PDWORD, PDWORD);

// Copies the text, converted to UTF-16, into a field of `chars` characters; a longer text keeps
// its first characters and the terminating zero of the zeroed record.
void CopyWide(WCHAR* field, size_t chars, const CStdString& text) {
  std::unique_ptr<WCHAR[]> wide(StringToWide(text));
  if (!wide) return;
  for (size_t i = 0; i + 1 < chars && wide[i]; ++i) field[i] = wide[i];
}

std::uint32_t LeadingUnsigned(const CStdString& text) {
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

// The monitor's configuration channel; null and the error when it cannot be opened.
HANDLE OpenXcvMonitor(const CStdString& monitor, DWORD& error) {
  CStdString name;
  name.Format(",XcvMonitor %s", monitor.c_str());
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, SERVER_ACCESS_ADMINISTER};
  HANDLE handle = nullptr;
  error = 0;
  if (!OpenPrinterA(const_cast<LPSTR>(name.c_str()), &handle, &defaults)) {
    error = GetLastError();
    return nullptr;
  }
  return handle;
}

// Sends one command with its input to the monitor; false with the call's error when it failed,
// and the monitor's own status either way. `resolved` is false when the spooler library or its
// entry point is missing.
bool SendXcv(HANDLE handle, const char16_t* command, BYTE* input, DWORD size, bool& resolved,
             DWORD& error, DWORD& status) {
  resolved = false;
  error = 0;
  status = 0;
  HMODULE spooler = LoadLibraryA(kWinspool);
  if (!spooler) return false;
  auto xcv = reinterpret_cast<XcvDataFunction>(GetProcAddress(spooler, "XcvDataW"));
  if (!xcv) {
    FreeLibrary(spooler);
    return false;
  }
  resolved = true;
  DWORD needed = 0;
  const BOOL ok =
      xcv(handle, reinterpret_cast<PCWSTR>(command), input, size, nullptr, 0, &needed, &status);
  if (!ok) error = GetLastError();
  FreeLibrary(spooler);
  return ok != FALSE;
}

}  // namespace

PortAction::PortAction(ActionParams& params) {
  FitActionParams(params, 8);
  const CStdString& operation = params[0];
  if (operation.EqualsNoCase("Create")) {
    mType = kCreate;
  } else if (operation.EqualsNoCase("Delete")) {
    mType = kDelete;
  } else if (operation.EqualsNoCase("CreateWithAddPort")) {
    mType = kCreateWithAddPort;
  } else {
    mType = kInvalid;
    GetDebugLog() << "PortAction::ctor: Invalid action type: " << operation << std::endl;
  }
  mPortName = params[1];
  mMonitorName = params[2];
  mParameter4 = params[3];
  mHostAddress = params[4];
  mSkipAddPort = std::atoi(params[5].c_str()) > 0;
  mCommunity = params[6];
  mPortNumber = params[7].IsEmpty() ? 9100 : LeadingUnsigned(params[7]);
  params.clear();
}

bool PortAction::Perform() {
  switch (mType) {
    case kCreate:
      return add();
    case kDelete:
      return deletePort(mPortName, mMonitorName);
    case kCreateWithAddPort:
      return useAddPortApi();
    default:
      return false;
  }
}

bool PortAction::IsEqual(Action& other) {
  auto* port = dynamic_cast<PortAction*>(&other);
  return port && port->mPortName.EqualsNoCase(mPortName.c_str()) &&
         port->mParameter4.EqualsNoCase(mParameter4.c_str()) &&
         port->mMonitorName.EqualsNoCase(mMonitorName.c_str()) &&
         port->mHostAddress.EqualsNoCase(mHostAddress.c_str()) &&
         port->mCommunity.EqualsNoCase(mCommunity.c_str()) && port->mPortNumber == mPortNumber &&
         port->mType == mType;
}

DWORD PortAction::OurEnumPorts(DWORD& count, std::vector<BYTE>& buffer) {
  count = 0;
  buffer.clear();
  DWORD size = 0;
  for (int attempt = 1;; ++attempt) {
    DWORD needed = 0, returned = 0;
    const BOOL ok =
        EnumPortsA(nullptr, 2, buffer.empty() ? nullptr : buffer.data(), size, &needed, &returned);
    const DWORD code = ok ? 0 : GetLastError();
    count = returned;
    if (code == 0) return 0;
    if (code != ERROR_INSUFFICIENT_BUFFER) {
      GetDebugLog() << "PortAction::OurEnumPorts: EnumPorts returned error code " << code
                    << std::endl;
      buffer.clear();
      count = 0;
      return code;
    }
    if (attempt == kEnumAttempts) {
      GetDebugLog() << "PortAction::OurEnumPorts: We are trying too hard, giving up." << std::endl;
      buffer.clear();
      count = 0;
      return code;
    }
    GetDebugLog() << "PortAction::OurEnumPorts: Buffer is too small - trying again... " << code
                  << std::endl;
    buffer.assign(needed, 0);
    size = needed;
  }
}

bool PortAction::getPortNames(const CStdString& description, std::vector<CStdString>& names) {
  DWORD count = 0;
  std::vector<BYTE> buffer;
  if (OurEnumPorts(count, buffer) != 0) return true;
  const auto* ports = reinterpret_cast<const PORT_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    const char* text = ports[i].pDescription ? ports[i].pDescription : "";
    const bool taken =
        *text ? description.IsEmpty() || description.EqualsNoCase(text) : description.IsEmpty();
    if (taken && ports[i].pPortName) names.push_back(ports[i].pPortName);
  }
  return true;
}

bool PortAction::portExists(const CStdString& description, const CStdString& port) {
  std::vector<CStdString> names;
  getPortNames(description, names);
  for (const CStdString& name : names)
    if (name.EqualsNoCase(port.c_str())) return true;
  return false;
}

void PortAction::showPortError(DWORD code, const CStdString& port) {
  // The language string is text, not a format: only its first "%s" takes the port's name.
  CStdString text = ResolveText("%Errors.PortFailed%");
  const int at = text.Find("%s");
  if (at >= 0) text = text.Left(at) + port + text.Mid(at + 2);
  CStdString system;
  system.Format("%s (%d)", GetSystemErrorText(code).c_str(), static_cast<int>(code));
  text += "\n";
  text += system;
  const CStdString title = NlsFile::GetString("ERROR_TITLE");
  if (GuiTransfer* gui = GetGuiTransfer()) gui->DisplayMessage(title, text);
}

bool PortAction::add() {
  if (portExists(mMonitorName, mPortName)) {
    GetDebugLog() << "PortAction::addPort: " << mPortName << " already exists." << std::endl;
    return true;
  }
  std::vector<BYTE> input;
  if (mMonitorName.EqualsNoCase(kLocalMonitor)) {
    std::unique_ptr<WCHAR[]> wide(StringToWide(mPortName));
    size_t chars = 0;
    while (wide && wide[chars]) ++chars;
    input.assign(2 * (chars + 1), 0);
    for (size_t i = 0; i < chars; ++i) {
      input[2 * i] = static_cast<BYTE>(wide[i] & 0xFF);
      input[2 * i + 1] = static_cast<BYTE>(wide[i] >> 8);
    }
  } else {
    PORT_DATA_1 data{};
    CopyWide(data.sztPortName, std::size(data.sztPortName), mPortName);
    data.dwVersion = 1;
    data.dwProtocol = PROTOCOL_RAWTCP_TYPE;
    data.cbSize = sizeof data;
    CopyWide(data.sztHostAddress, std::size(data.sztHostAddress), mHostAddress);
    CopyWide(data.sztSNMPCommunity, std::size(data.sztSNMPCommunity),
             mCommunity.IsEmpty() ? CStdString("public") : mCommunity);
    data.dwPortNumber = mPortNumber;
    data.dwSNMPEnabled = 1;
    data.dwSNMPDevIndex = 1;
    input.assign(reinterpret_cast<const BYTE*>(&data), reinterpret_cast<const BYTE*>(&data + 1));
  }
  DWORD error = 0;
  HANDLE handle = OpenXcvMonitor(mMonitorName, error);
  if (!handle) {
    GetDebugLog() << "PortAction::add(): Port " << mPortName << ": OpenPrinter returned code "
                  << error << std::endl;
    showPortError(error, mPortName);
    return false;
  }
  bool resolved = false;
  DWORD status = 0;
  const bool ok = SendXcv(handle, u"AddPort", input.data(), static_cast<DWORD>(input.size()),
                          resolved, error, status);
  if (resolved && !ok) {
    GetDebugLog() << "PortAction::add(): Port " << mPortName << ": XcvData returned code " << error
                  << std::endl;
    showPortError(error, mPortName);
  } else if (ok && status != 0) {
    GetDebugLog() << "PortAction::add(): Port " << mPortName
                  << " : XcvData succeeded, but status was " << status << std::endl;
    showPortError(status, mPortName);
  }
  ClosePrinter(handle);
  return ok;
}

bool PortAction::deletePort(const CStdString& port, const CStdString& monitor) {
  DELETE_PORT_DATA_1 data{};
  CopyWide(data.psztPortName, std::size(data.psztPortName), port);
  data.dwVersion = 1;
  DWORD error = 0;
  HANDLE handle = OpenXcvMonitor(monitor, error);
  if (!handle) {
    GetDebugLog() << "PortAction::delete(): Port " << port << ": OpenPrinter returned code "
                  << error << std::endl;
    return false;
  }
  bool resolved = false;
  DWORD status = 0;
  const bool ok = SendXcv(handle, u"DeletePort", reinterpret_cast<BYTE*>(&data), sizeof data,
                          resolved, error, status);
  if (resolved && !ok) {
    GetDebugLog() << "PortAction::delete(): Port " << port << ": XcvData returned code " << error
                  << std::endl;
    showPortError(error, port);
  } else if (ok && status != 0) {
    GetDebugLog() << "PortAction::delete(): Port " << port
                  << " : XcvData succeeded, but status was " << status << std::endl;
  }
  ClosePrinter(handle);
  return ok;
}

bool PortAction::useAddPortApi() {
  if (portExists("", mPortName)) {
    GetDebugLog() << "PortAction::usePortApi: " << mPortName << " exists." << std::endl;
    return true;
  }
  if (mSkipAddPort) return true;
  if (AddPortA(nullptr, nullptr, const_cast<LPSTR>(mMonitorName.c_str()))) {
    GetDebugLog() << "PortAction::useAddPortApi: AddPort successfully called.  (Port: " << mPortName
                  << ")" << std::endl;
    return true;
  }
  const DWORD error = GetLastError();
  GetDebugLog() << "PortAction::useAddPortApi: AddPort failed with code " << error << std::endl;
  if (portExists(mMonitorName, mPortName)) {
    GetDebugLog() << "\tIn spite of that, " << mPortName << " exists anyway!!" << std::endl;
    return true;
  }
  GetDebugLog() << "\t" << mPortName << " definitely does not exist." << std::endl;
  showPortError(error, mPortName);
  return false;
}
