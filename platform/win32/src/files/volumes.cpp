// Drives and volumes: the letters, types, labels and sizes that machine.ini gives them, and the
// host disk's space where it gives none.
#include <sys/statvfs.h>

#include <cctype>

#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"

using platform::Fail;

namespace {

// Answers questions about drives from the machine's drive list, and about space from the host disk
// with the drive's own figures laid over it. The type and volume calls go through ParseRoot, which
// accepts only a root and yields either a drive or a share. The two free-space calls go through
// SpaceOf, which accepts any existing directory, and differ only in the units they report. Nothing
// is cached, so each call reads the machine description afresh.
UINT TypeCode(platform::DriveType type) {
  switch (type) {
    case platform::DriveType::kFixed:
      return DRIVE_FIXED;
    case platform::DriveType::kRemovable:
      return DRIVE_REMOVABLE;
    case platform::DriveType::kCdRom:
      return DRIVE_CDROM;
    case platform::DriveType::kNetwork:
      return DRIVE_REMOTE;
    case platform::DriveType::kRamDisk:
      return DRIVE_RAMDISK;
  }
  return DRIVE_UNKNOWN;
}

// The root a call names: "X:\" (or "X:"), "\\computer\share\", or the current folder's root
// for null. Sets `drive` for a drive letter, or `share` for a defined share. False when the
// text names no root the machine has.
bool ParseRoot(const char* root, const platform::DriveInfo** drive, bool* share) {
  *drive = nullptr;
  *share = false;
  // A null root uses the first three characters of the current directory, such as "C:\" out of
  // "C:\Work".
  std::string text = root ? std::string(root) : platform::paths::CurrentDirectory().substr(0, 3);
  for (char& c : text)
    if (c == '/') c = '\\';
  // The casts matter because a plain char may be negative, which isalpha and toupper do not
  // accept.
  if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
    // "C:" and "C:\" pass; "C:\Temp" and "C:x" are not roots.
    if (text.size() > 3 || (text.size() == 3 && text[2] != '\\')) return false;
    *drive = platform::Machine().FindDrive(
        static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    return *drive != nullptr;
  }
  if (text.rfind("\\\\", 0) == 0) {
    if (text.back() != '\\') text += '\\';
    std::string full;
    if (platform::paths::FullPath(text, &full) != 0) return false;
    // The search starts after the two leading backslashes, so the one found ends the computer's
    // name. The full path must have that one and no other after it: "\\srv\data" is a root,
    // "\\srv\data\sub" is not.
    size_t slash = full.find('\\', 2);
    if (slash == std::string::npos || full.find('\\', slash + 1) != std::string::npos) return false;
    *share = true;
    return true;
  }
  return false;
}

// Sizes in bytes.
struct Space {
  ULONGLONG total = 0;
  ULONGLONG free = 0;
};

// The space of the volume a path is on. Returns 0 or the Windows error.
DWORD SpaceOf(const char* path, Space* space) {
  std::string where = path ? std::string(path) : platform::paths::CurrentDirectory();
  platform::paths::Resolved r;
  // The path must lead to an existing directory; a path to a file fails with ERROR_DIRECTORY.
  if (DWORD error = platform::paths::Resolve(where, &r)) return error;
  if (!r.exists) return ERROR_PATH_NOT_FOUND;
  if (!r.is_directory) return ERROR_DIRECTORY;
  struct statvfs vfs {};
  ULONGLONG host_total = 0, host_free = 0;
  // When the host cannot tell its space, both figures stay 0 and the call goes on, as the drive
  // may have figures of its own.
  if (::statvfs(r.host.c_str(), &vfs) == 0) {
    // The block counts are in units of f_frsize, and the cast comes first so that the product is
    // formed in 64 bits. For the free space f_bavail is used, which leaves out blocks reserved for
    // the superuser.
    host_total = static_cast<ULONGLONG>(vfs.f_blocks) * vfs.f_frsize;
    host_free = static_cast<ULONGLONG>(vfs.f_bavail) * vfs.f_frsize;
  }
  space->total = host_total;
  space->free = host_free;
  if (r.full.size() >= 2 && r.full[1] == ':') {
    if (const platform::DriveInfo* d = platform::Machine().FindDrive(r.full[0])) {
      // Total and free are replaced separately, so a drive may set one and take the other from the
      // host.
      if (d->has_total) space->total = d->total_bytes;
      if (d->has_free) space->free = d->free_bytes;
      // A CD-ROM has no room to write, so the host's free space must not show through unless the
      // drive states a figure.
      if (d->type == platform::DriveType::kCdRom && !d->has_free) space->free = 0;
    }
  }
  // The two figures can come from different sources. With a host total of 100 GB and a drive's
  // free space of 200 GB, the total becomes 200 GB, so free never exceeds total.
  if (space->free > space->total) space->total = space->free;
  return 0;
}

}  // namespace

extern "C" {

DWORD WINAPI GetLogicalDrives() {
  if (platform::TakeFault("GetLogicalDrives")) return 0;
  // Bit 0 stands for A, so a machine with C and D gives 0x0C.
  DWORD mask = 0;
  for (const platform::DriveInfo& d : platform::Machine().drives)
    if (d.letter >= 'A' && d.letter <= 'Z') mask |= 1u << (d.letter - 'A');
  return mask;
}

DWORD WINAPI GetLogicalDriveStringsA(DWORD nBufferLength, LPSTR lpBuffer) {
  if (platform::TakeFault("GetLogicalDriveStringsA")) return 0;
  DWORD mask = GetLogicalDrives();
  // Each entry is four characters, such as "C:\" and its NUL. For C and D the list is 8 long: a
  // buffer under 9 gets the answer 9 and is left untouched, and a large enough one gets 8.
  std::string list;
  for (int i = 0; i < 26; ++i)
    if (mask & (1u << i)) list += std::string(1, static_cast<char>('A' + i)) + ":\\" + '\0';
  // The list ends with a second NUL; the count leaves that one out.
  if (!lpBuffer || nBufferLength < list.size() + 1) return static_cast<DWORD>(list.size() + 1);
  // The list has NULs inside it, so it is copied by length and not as a C string.
  std::memcpy(lpBuffer, list.data(), list.size());
  lpBuffer[list.size()] = '\0';
  return static_cast<DWORD>(list.size());
}

UINT WINAPI GetDriveTypeA(LPCSTR lpRootPathName) {
  if (platform::TakeFault("GetDriveTypeA")) return DRIVE_UNKNOWN;
  const platform::DriveInfo* drive = nullptr;
  bool share = false;
  if (!ParseRoot(lpRootPathName, &drive, &share)) return DRIVE_NO_ROOT_DIR;
  // When ParseRoot succeeds without a share it has set the drive, so the pointer is not null here.
  return share ? DRIVE_REMOTE : TypeCode(drive->type);
}

BOOL WINAPI GetVolumeInformationA(LPCSTR lpRootPathName, LPSTR lpVolumeNameBuffer,
                                  DWORD nVolumeNameSize, LPDWORD lpVolumeSerialNumber,
                                  LPDWORD lpMaximumComponentLength, LPDWORD lpFileSystemFlags,
                                  LPSTR lpFileSystemNameBuffer, DWORD nFileSystemNameSize) {
  if (platform::TakeFault("GetVolumeInformationA")) return FALSE;
  const platform::DriveInfo* drive = nullptr;
  bool share = false;
  if (!ParseRoot(lpRootPathName, &drive, &share)) {
    // The error depends on why the text was refused: "C:\Temp" on a drive the machine has is a
    // folder that is not a root, while an unknown drive or any other text is a path not found.
    std::string text = lpRootPathName ? lpRootPathName : "";
    bool drive_letter = text.size() >= 2 && text[1] == ':';
    return Fail(drive_letter && platform::Machine().FindDrive(text[0]) ? ERROR_DIR_NOT_ROOT
                                                                       : ERROR_PATH_NOT_FOUND);
  }
  // For a share there is no drive entry, so it reports an empty label, NTFS and serial number 0.
  std::string label = drive ? drive->label : "";
  std::string file_system = drive ? drive->file_system : "NTFS";
  DWORD serial = drive ? drive->serial : 0;
  DWORD flags = FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK;
  if (platform::EqualNoCaseAnsi(file_system, "NTFS"))
    flags |= FILE_CASE_SENSITIVE_SEARCH | FILE_PERSISTENT_ACLS | FILE_FILE_COMPRESSION;
  // The flags of a CD-ROM replace those gathered above instead of adding to them, so no NTFS
  // ability remains whatever the file system's name.
  if (drive && drive->type == platform::DriveType::kCdRom)
    flags = FILE_READ_ONLY_VOLUME | FILE_UNICODE_ON_DISK;
  // CopyOut returns the text's length when it fits, so any other result means the buffer is too
  // small. The texts go first: if one fails, the serial number, component length and flags are not
  // written.
  if (lpVolumeNameBuffer &&
      platform::files::CopyOut(label, lpVolumeNameBuffer, nVolumeNameSize) != label.size())
    return Fail(ERROR_BAD_LENGTH);
  if (lpFileSystemNameBuffer && platform::files::CopyOut(file_system, lpFileSystemNameBuffer,
                                                         nFileSystemNameSize) != file_system.size())
    return Fail(ERROR_BAD_LENGTH);
  if (lpVolumeSerialNumber) *lpVolumeSerialNumber = serial;
  if (lpMaximumComponentLength) *lpMaximumComponentLength = 255;
  if (lpFileSystemFlags) *lpFileSystemFlags = flags;
  return TRUE;
}

BOOL WINAPI GetDiskFreeSpaceExA(LPCSTR lpDirectoryName,
                                PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                                PULARGE_INTEGER lpTotalNumberOfBytes,
                                PULARGE_INTEGER lpTotalNumberOfFreeBytes) {
  if (platform::TakeFault("GetDiskFreeSpaceExA")) return FALSE;
  Space space;
  if (DWORD error = SpaceOf(lpDirectoryName, &space)) return Fail(error);
  // No quota per caller is kept, so the space available to the caller equals the volume's free
  // space.
  if (lpFreeBytesAvailableToCaller) lpFreeBytesAvailableToCaller->QuadPart = space.free;
  if (lpTotalNumberOfBytes) lpTotalNumberOfBytes->QuadPart = space.total;
  if (lpTotalNumberOfFreeBytes) lpTotalNumberOfFreeBytes->QuadPart = space.free;
  return TRUE;
}

BOOL WINAPI GetDiskFreeSpaceA(LPCSTR lpRootPathName, LPDWORD lpSectorsPerCluster,
                              LPDWORD lpBytesPerSector, LPDWORD lpNumberOfFreeClusters,
                              LPDWORD lpTotalNumberOfClusters) {
  if (platform::TakeFault("GetDiskFreeSpaceA")) return FALSE;
  Space space;
  if (DWORD error = SpaceOf(lpRootPathName, &space)) return Fail(error);
  // 4 KB clusters of eight 512-byte sectors; counts beyond 32 bits are capped.
  constexpr ULONGLONG kCluster = 4096;
  auto clusters = [](ULONGLONG bytes) {
    // A part of a cluster is dropped: 10000 bytes give 2 clusters. The cap is reached just below
    // 16 TB.
    ULONGLONG n = bytes / kCluster;
    return static_cast<DWORD>(n > 0xFFFFFFFFull ? 0xFFFFFFFFull : n);
  };
  if (lpSectorsPerCluster) *lpSectorsPerCluster = 8;
  if (lpBytesPerSector) *lpBytesPerSector = 512;
  if (lpNumberOfFreeClusters) *lpNumberOfFreeClusters = clusters(space.free);
  if (lpTotalNumberOfClusters) *lpTotalNumberOfClusters = clusters(space.total);
  return TRUE;
}

}  // extern "C"
