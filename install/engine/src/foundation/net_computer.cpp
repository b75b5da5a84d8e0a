// Network connections to a remote computer and host-name look-ups over WinSock.
#include "engine/foundation/net_computer.h"

#include <windows.h>
#include <winnetwk.h>
#include <winsock2.h>

#include <cstring>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/registry.h"

namespace {

const char kVersionKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
const char kSystemRoot[] = "SystemRoot";
const char kTempFolder[] = "instdir.tmp";

DWORD AddConnection(const CStdString& remote, const char* password, const char* user) {
  NETRESOURCEA resource{};
  resource.dwType = RESOURCETYPE_DISK;
  resource.lpRemoteName = const_cast<LPSTR>(remote.c_str());
  return WNetAddConnection2A(&resource, password, user, 0);
}

const char* OrNull(const CStdString& text) {
  return text.IsEmpty() ? nullptr : text.c_str();
}

}  // namespace

NetComputer::NetComputer(const CStdString& computer, const CStdString& user,
                         const CStdString& secret)
    : computer_name(computer), user_name(user), password(secret) {}

bool NetComputer::Connect() {
  DebugLog& log = GetDebugLog();
  CStdString remote;
  remote.Format("\\\\%s", computer_name.c_str());
  // The password as the user typed it goes to this call and nowhere else.
  DWORD error = AddConnection(remote, password.c_str(), OrNull(user_name));
  if (error != NO_ERROR) {
    log << "NetComputer::Connect: Could not connect to remote machine." << std::endl;
    log << "\tShare name: " << remote << std::endl;
    log << "\tComputer name: " << computer_name << std::endl;
    log << "\tError code: " << error << std::endl;
    return false;
  }

  Registry registry(computer_name.c_str());
  const CStdString system_root = registry.ReadString("HKLM", kVersionKey, kSystemRoot);
  if (system_root.IsEmpty()) {
    log << "NetComputer::Connect: could not read remote registry on computer " << computer_name
        << std::endl;
    return false;
  }

  admin_share.Format("\\\\%s\\%c$", computer_name.c_str(), system_root[0]);
  error = AddConnection(admin_share, nullptr, nullptr);
  if (error != NO_ERROR) {
    log << "NetComputer::Connect: WNetAddConnection2 failed with code " << error << std::endl;
    log << "\tShare name: " << admin_share << std::endl;
    log << "\tComputer name: " << computer_name << std::endl;
    log << "\tError code: " << error << std::endl;
    return false;
  }

  temp_path = PathObject();
  temp_path.SetDirectory(admin_share.c_str());
  temp_path.AppendDirectory(kTempFolder);
  if (FileOp::IsDirectory(temp_path, true)) return true;
  log << "NetComputer::Connect: temp path could not be created." << std::endl;
  log << "\tTemp path: " << temp_path.GetFullPath() << std::endl;
  return false;
}

bool NetComputer::Disconnect() {
  CStdString remote;
  remote.Format("\\\\%s", computer_name.c_str());
  DWORD error = WNetCancelConnection2A(remote.c_str(), 0, TRUE);
  if ((error == NO_ERROR || error == ERROR_NOT_CONNECTED) && !admin_share.IsEmpty())
    error = WNetCancelConnection2A(admin_share.c_str(), 0, TRUE);
  if (error != NO_ERROR && error != ERROR_NOT_CONNECTED) {
    DebugLog& log = GetDebugLog();
    log << "NetComputer::Disconnect: Could not disconnect from remote machine." << std::endl;
    log << "\tComputer name: " << computer_name << std::endl;
    log << "\tError code: " << error << std::endl;
    return false;
  }
  return true;
}

bool NetComputer::Validate() {
  const bool connected = Connect();
  Disconnect();
  return connected;
}

bool NetComputer::RomoteHost(CStdString host, CStdString& address) {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
    GetDebugLog() << "NetComputer::RomoteHost: initial WinSock failed." << std::endl;
    return false;
  }
  bool ok = false;
  hostent* entry = gethostbyname(host.c_str());
  if (entry == nullptr || entry->h_addr_list == nullptr || entry->h_addr_list[0] == nullptr) {
    GetDebugLog() << "NetComputer::RomoteHost: gethostbyname failed." << std::endl;
  } else {
    in_addr first{};
    std::memcpy(&first, entry->h_addr_list[0], sizeof(first));
    const char* dotted = inet_ntoa(first);
    address = dotted ? dotted : "";
    ok = true;
  }
  WSACleanup();
  return ok;
}

CStdString NetComputer::GetLocalMachineIP() {
  CStdString address;
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
    GetDebugLog() << "NetComputer::GetLocalMachineIP: initial WinSock failed." << std::endl;
    return address;
  }
  char name[128] = {};
  if (gethostname(name, sizeof(name)) != 0)
    GetDebugLog() << "NetComputer::GetLocalMachineIP: gethostname failed." << std::endl;
  else
    RomoteHost(name, address);
  WSACleanup();
  return address;
}
