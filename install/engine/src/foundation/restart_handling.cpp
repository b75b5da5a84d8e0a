// Work left for the next restart: files and folders removed or replaced then, the restart
// batch file and its RunOnce value, the reboot-required flag, the restart itself and the
// administrator test.
#include "engine/foundation/restart_handling.h"

#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_file.h"
#include "platform/machine.h"

bool rebootRequired = false;

namespace {

// A process moved to a fresh machine (a test's) has no restart pending.
const platform::MachineResetHook g_reset([] { rebootRequired = false; });

const char kBatchName[] = "unsttmp0.bat";
const char kRunOnceKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const char kRunOnceValue[] = "QorTmpDelBat";

}  // namespace

bool FileOp::removeFile(const PathObject& path, int flags) {
  const CStdString file = path.GetFullPath();
  // A read-only file is made writable first. Most files are not: their attributes are read
  // only when the delete is refused, so that a package's removal asks once per file.
  auto clearReadOnly = [&file] {
    const DWORD attributes = GetFileAttributesA(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
      return false;
    return SetFileAttributesA(file.c_str(),
                              attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) != FALSE;
  };
  if (flags & kRemoveOnReboot) clearReadOnly();
  if (!(flags & kRemoveOnReboot)) {
    if (DeleteFileA(file.c_str())) return true;
    DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED && clearReadOnly()) {
      if (DeleteFileA(file.c_str())) return true;
      error = GetLastError();
    }
    if ((flags & kRemoveNowOrFail) || error == ERROR_FILE_NOT_FOUND ||
        error == ERROR_PATH_NOT_FOUND)
      return false;
    GetDebugLog() << "FileOp::removeFile: " << file << " cannot be deleted now (error " << error
                  << ")" << std::endl;
  }
  return replaceOnReboot(file.c_str(), nullptr);
}

bool deleteDir(const PathObject& folder) {
  const CStdString directory = folder.GetDirectory();
  if (RemoveDirectoryA(directory.c_str())) return true;
  // A folder already gone, also with its parent (a tree wiped before its own folder items
  // come up, or a run cut short and run again), is done: nothing waits for the restart.
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
  GetDebugLog() << "deleteDir: " << directory << " cannot be removed now (error " << error << ")"
                << std::endl;
  FileOp::replaceOnReboot((directory + "\\").c_str(), nullptr);
  return true;
}

bool FileOp::replaceOnReboot(const char* source, const char* destination) {
  if (!source || !*source) return false;
  GetDebugLog() << "Attempting to move " << source << " to " << (destination ? destination : "NULL")
                << " on reboot." << std::endl;
  // A replacement must be allowed to overwrite its target, or the restart keeps the old file.
  const DWORD flags = MOVEFILE_DELAY_UNTIL_REBOOT | (destination ? MOVEFILE_REPLACE_EXISTING : 0);
  if (MoveFileExA(source, destination, flags)) {
    GetDebugLog() << "! Reboot Required: To replace locked file. Inside "
                     "FileOp::replaceOnReboot; MoveFileEx call."
                  << std::endl;
    rebootRequired = true;
    return true;
  }
  const DWORD error = GetLastError();
  const PathObject path(source);
  if (path.HasDirectory() && !path.HasFileName()) {
    // A batch file that could not be saved schedules nothing.
    if (!addToRebootBatFile(path.GetDirectory().c_str())) return false;
    GetDebugLog() << "! Reboot Required: To replace file on reboot. Inside "
                     "FileOp::replaceOnReboot; wininit.ini change."
                  << std::endl;
    rebootRequired = true;
    return true;
  }
  // No other mechanism replaces a file at restart: the caller must know it did not happen.
  GetDebugLog() << "FileOp::replaceOnReboot: MoveFileEx failed with code " << error << std::endl;
  return false;
}

bool addToRebootBatFile(const char* folder) {
  PathObject batch = GetSystemPath(SystemPath::kTempDir);
  batch.SetFileName(kBatchName);
  const CStdString batch_path = batch.GetFullPath();

  std::vector<CStdString> lines;
  {
    TextFile existing;
    if (existing.Open(batch_path, TextFile::kRead, TextFile::kUndecided)) {
      CStdString line;
      while (existing.ReadString(line)) lines.push_back(line);
    }
  }
  if (!lines.empty() && lines.back().Find("del") >= 0) lines.pop_back();
  CStdString line;
  line.Format("rmdir \"%s\"", folder ? folder : "");
  lines.push_back(line);
  line.Format("del \"%s\"", batch_path.c_str());
  lines.push_back(line);

  TextFile file;
  if (!file.Open(batch_path, TextFile::kWrite, TextFile::kAnsi)) {
    GetDebugLog() << "addToRebootBatFile: file " << batch_path << " could not be saved!"
                  << std::endl;
    return false;
  }
  for (const CStdString& text : lines) file.WriteString(text + "\n");
  file.Close();

  // NT runs the batch through its own command interpreter; command.com exists only on 9x.
  OSInfo os;
  PathObject shell = GetSystemPath(os.Is9X() ? SystemPath::kWindowsDir : SystemPath::kSystemDir);
  shell.SetFileName(os.Is9X() ? "command.com" : "cmd.exe");
  RegistryValue value;
  value.kind = RegistryValue::kString;
  value.text.Format("%s /C \"%s\"", shell.GetFullPath().c_str(), batch_path.c_str());
  Registry registry;
  registry.WriteValue("HKLM", kRunOnceKey, kRunOnceValue, value);
  return true;
}

bool FileOp::CopyOnReboot(const PathObject& source, const PathObject& target, int flags) {
  if (!NeedsCopy(source, target, flags)) return true;
  PathObject folder;
  folder.SetDirectory(target.GetDirectory().c_str());
  const PathObject temp = get_temp_name(folder);
  const CStdString temp_path = temp.GetFullPath();
  DeleteFileA(temp_path.c_str());
  if (!CopyFileA(source.GetFullPath().c_str(), temp_path.c_str(), FALSE)) {
    GetDebugLog() << "FileOp::CopyOnReboot: failed to copy file " << source.GetFullPath()
                  << " to temp; error:" << GetLastError() << std::endl;
    return false;
  }
  return replaceOnReboot(temp_path.c_str(), target.GetFullPath().c_str());
}

void RebootSystem() {
  OSInfo os;
  if (os.IsNT()) {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
      TOKEN_PRIVILEGES privileges{};
      privileges.PrivilegeCount = 1;
      privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
      if (LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
      CloseHandle(token);
    }
  } else {
    Sleep(2000);
  }
  ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

bool IsUserAdmin() {
  OSInfo os;
  if (os.Is9X()) return true;
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    if (GetLastError() != ERROR_NO_TOKEN) return false;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  }
  DWORD size = 0;
  if (GetTokenInformation(token, TokenGroups, nullptr, 0, &size) ||
      GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    CloseHandle(token);
    return false;
  }
  std::vector<BYTE> buffer(size, 0);
  if (!GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)) {
    CloseHandle(token);
    return false;
  }
  CloseHandle(token);

  SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators))
    return false;
  const TOKEN_GROUPS* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
  bool admin = false;
  for (DWORD i = 0; i < groups->GroupCount && !admin; ++i) {
    // A group kept only to deny access (an administrator without elevation) is no membership.
    const DWORD attributes = groups->Groups[i].Attributes;
    if (!(attributes & SE_GROUP_ENABLED) || (attributes & SE_GROUP_USE_FOR_DENY_ONLY)) continue;
    admin = EqualSid(groups->Groups[i].Sid, administrators) != FALSE;
  }
  FreeSid(administrators);
  return admin;
}
