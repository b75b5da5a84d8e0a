// FormatMessageA over the system's message table.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "winbase.h"

namespace {

const std::unordered_map<DWORD, const char*>& SystemMessages() {
  static const std::unordered_map<DWORD, const char*> messages = {
      {0, "The operation completed successfully."},
      {1, "Incorrect function."},
      {2, "The system cannot find the file specified."},
      {3, "The system cannot find the path specified."},
      {4, "The system cannot open the file."},
      {5, "Access is denied."},
      {6, "The handle is invalid."},
      {8, "Not enough storage is available to process this command."},
      {11, "An attempt was made to load a program with an incorrect format."},
      {13, "The data is invalid."},
      {14, "Not enough storage is available to complete this operation."},
      {15, "The system cannot find the drive specified."},
      {16, "The directory cannot be removed."},
      {17, "The system cannot move the file to a different disk drive."},
      {18, "There are no more files."},
      {19, "The media is write protected."},
      {21, "The device is not ready."},
      {29, "The system cannot write to the specified device."},
      {30, "The system cannot read from the specified device."},
      {31, "A device attached to the system is not functioning."},
      {32, "The process cannot access the file because it is being used by another process."},
      {33,
       "The process cannot access the file because another process has locked a portion of the "
       "file."},
      {38, "Reached the end of the file."},
      {39, "The disk is full."},
      {50, "The request is not supported."},
      {53, "The network path was not found."},
      {54, "The network is busy."},
      {55, "The specified network resource or device is no longer available."},
      {64, "The specified network name is no longer available."},
      {65, "Network access is denied."},
      {67, "The network name cannot be found."},
      {80, "The file exists."},
      {82, "The directory or file cannot be created."},
      {86, "The specified network password is not correct."},
      {87, "The parameter is incorrect."},
      {109, "The pipe has been ended."},
      {110, "The system cannot open the device or file specified."},
      {111, "The file name is too long."},
      {112, "There is not enough space on the disk."},
      {120, "This function is not supported on this system."},
      {121, "The semaphore timeout period has expired."},
      {122, "The data area passed to a system call is too small."},
      {123, "The filename, directory name, or volume label syntax is incorrect."},
      {124, "The system call level is not correct."},
      {126, "The specified module could not be found."},
      {127, "The specified procedure could not be found."},
      {145, "The directory is not empty."},
      {148, "The path specified cannot be used at this time."},
      {160, "One or more arguments are not correct."},
      {161, "The specified path is invalid."},
      {170, "The requested resource is in use."},
      {183, "Cannot create a file when that file already exists."},
      {193, "%1 is not a valid Win32 application."},
      {203, "The system could not find the environment option that was entered."},
      {206, "The filename or extension is too long."},
      {230, "The pipe state is invalid."},
      {231, "All pipe instances are busy."},
      {232, "The pipe is being closed."},
      {234, "More data is available."},
      {258, "The wait operation timed out."},
      {259, "No more data is available."},
      {267, "The directory name is invalid."},
      {288, "Attempt to release mutex not owned by caller."},
      {298, "Too many posts were made to a semaphore."},
      {299, "Only part of a ReadProcessMemory or WriteProcessMemory request was completed."},
      {317,
       "The system cannot find message text for message number 0x%1 in the message file for %2."},
      {487, "Attempt to access invalid address."},
      {534, "Arithmetic result exceeded 32 bits."},
      {998, "Invalid access to memory location."},
      {1004, "Invalid flags."},
      {1006,
       "The volume for a file has been externally altered so that the opened file is no longer "
       "valid."},
      {1008, "An attempt was made to reference a token that does not exist."},
      {1011, "The configuration registry key could not be opened."},
      {1012, "The configuration registry key could not be read."},
      {1013, "The configuration registry key could not be written."},
      {1014,
       "One of the files in the registry database had to be recovered by use of a log or alternate "
       "copy. The recovery was successful."},
      {1015,
       "The registry is corrupted. The structure of one of the files containing registry data is "
       "corrupted, or the system's memory image of the file is corrupted, or the file could not be "
       "recovered because the alternate copy or log was absent or corrupted."},
      {1016,
       "An I/O operation initiated by the registry failed unrecoverably. The registry could not "
       "read in, or write out, or flush, one of the files that contain the system's image of the "
       "registry."},
      {1017,
       "The system has attempted to load or restore a file into the registry, but the specified "
       "file is not in a registry file format."},
      {1018, "Illegal operation attempted on a registry key that has been marked for deletion."},
      {1020, "Cannot create a symbolic link in a registry key that already has subkeys or values."},
      {1051,
       "A stop control has been sent to a service that other running services are dependent on."},
      {1052, "The requested control is not valid for this service."},
      {1053, "The service did not respond to the start or control request in a timely fashion."},
      {1054, "A thread could not be created for the service."},
      {1055, "The service database is locked."},
      {1056, "An instance of the service is already running."},
      {1058,
       "The service cannot be started, either because it is disabled or because it has no enabled "
       "devices associated with it."},
      {1060, "The specified service does not exist as an installed service."},
      {1061, "The service cannot accept control messages at this time."},
      {1062, "The service has not been started."},
      {1072, "The specified service has been marked for deletion."},
      {1073, "The specified service already exists."},
      {1114, "A dynamic link library (DLL) initialization routine failed."},
      {1168, "Element not found."},
      {1200, "The specified device name is invalid."},
      {1201, "The device is not currently connected but it is a remembered connection."},
      {1203,
       "The network path was either typed incorrectly, does not exist, or the network provider is "
       "not currently available. Please try retyping the path or contact your network "
       "administrator."},
      {1223, "The operation was canceled by the user."},
      {1247,
       "An attempt was made to perform an initialization operation when initialization has already "
       "been completed."},
      {1300, "Not all privileges referenced are assigned to the caller."},
      {1313, "A specified privilege does not exist."},
      {1314, "A required privilege is not held by the client."},
      {1326, "Logon failure: unknown user name or bad password."},
      {1332, "No mapping between account names and security IDs was done."},
      {1336, "The access control list (ACL) structure is invalid."},
      {1337, "The security ID structure is invalid."},
      {1338, "The security descriptor structure is invalid."},
      {1400, "Invalid window handle."},
      {1401, "Invalid menu handle."},
      {1407, "Cannot find window class."},
      {1410, "Class already exists."},
      {1411, "Class does not exist."},
      {1450, "Insufficient system resources exist to complete the requested service."},
      {1460, "This operation returned because the timeout period expired."},
      {1722, "The RPC server is unavailable."},
      {1784, "The supplied user buffer is not valid for the requested operation."},
      {1795, "The specified printer driver is already installed."},
      {1796, "The specified port is unknown."},
      {1797, "The printer driver is unknown."},
      {1801, "The printer name is invalid."},
      {1802, "The printer already exists."},
      {1803, "The printer command is invalid."},
      {1804, "The specified datatype is invalid."},
      {1805, "The environment specified is invalid."},
      {1812, "The specified image file did not contain a resource section."},
      {1813, "The specified resource type cannot be found in the image file."},
      {1814, "The specified resource name cannot be found in the image file."},
      {1815, "The specified resource language ID cannot be found in the image file."},
      {1816, "Not enough quota is available to process this command."},
      {1906, "The state of the printer is invalid."},
      {3000, "The specified print monitor is unknown."},
      {3001, "The specified printer driver is currently in use."},
      {3003, "The requested operation is not allowed when there are jobs queued to the printer."},
      {3006, "The specified print monitor has already been installed."},
      {3008, "The specified print monitor is currently in use."},
      {3010,
       "The requested operation is successful. Changes will not be effective until the system is "
       "rebooted."},
      {3012, "No printers were found."},
  };
  return messages;
}

}  // namespace

// Differs from Windows: only common system messages; no modules' tables, no inserts expanded.
extern "C" DWORD WINAPI FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId,
                                       DWORD dwLanguageId, LPSTR lpBuffer, DWORD nSize,
                                       void* Arguments) {
  if (platform::TakeFault("FormatMessageA")) return 0;
  std::string text;
  if (dwFlags & FORMAT_MESSAGE_FROM_STRING) {
    if (!lpSource) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    text = static_cast<const char*>(lpSource);
  } else if (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) {
    auto it = SystemMessages().find(dwMessageId);
    if (it == SystemMessages().end()) {
      SetLastError(ERROR_MR_MID_NOT_FOUND);
      return 0;
    }
    text = std::string(it->second) + "\r\n";
  } else {
    // Message tables of modules are not kept here.
    platform::NotModelled("FormatMessageA", "message tables of modules", "ERROR_MR_MID_NOT_FOUND");
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
  }
  if (!(dwFlags & FORMAT_MESSAGE_IGNORE_INSERTS) && text.find('%') != std::string::npos)
    platform::NotModelled("FormatMessageA", "inserts", "the text as it is");
  if (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    if (!lpBuffer) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    auto* out =
        static_cast<char*>(LocalAlloc(LMEM_FIXED, std::max<size_t>(text.size() + 1, nSize)));
    if (!out) return 0;
    std::memcpy(out, text.c_str(), text.size() + 1);
    *reinterpret_cast<char**>(lpBuffer) = out;
    return static_cast<DWORD>(text.size());
  }
  if (!lpBuffer || nSize < text.size() + 1) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(lpBuffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
