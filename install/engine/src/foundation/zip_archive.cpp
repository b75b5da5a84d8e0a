// Zip listing and extraction on minizip, the archive read through the platform's file callbacks.
#include "engine/foundation/zip_archive.h"

#include <windows.h>
#include <iowin32.h>
#include <minizip/unzip.h>

#include <cctype>
#include <memory>
#include <new>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"

namespace {

constexpr unsigned kCopyBufferSize = 16384;
constexpr unsigned kNameBufferSize = 260;

void SetTimes(HANDLE file, const FILETIME& time, const CStdString& target) {
  if (!SetFileTime(file, &time, &time, &time)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "zip_extract_file: unable to call SetFileTime for " << target
                  << " (Error: " << last_error << ")" << std::endl;
  }
}

}  // namespace

bool ZipEntryStaysInside(const CStdString& name) {
  if (name.empty()) return false;
  if (name[0] == '\\') return false;
  if (name.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('\\', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool zip_extract_file(unzFile zip, const tm_unz& date, const CStdString& target, char* buffer);

bool zip_extract_file(unzFile zip, const tm_unz& date, const CStdString& target, char* buffer) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(date.tm_year);
  system.wMonth = static_cast<WORD>(date.tm_mon + 1);
  system.wDay = static_cast<WORD>(date.tm_mday);
  system.wHour = static_cast<WORD>(date.tm_hour);
  system.wMinute = static_cast<WORD>(date.tm_min);
  system.wSecond = static_cast<WORD>(date.tm_sec);
  FILETIME time{};
  // The archive's local time is stored as if it were UTC, as the archive's tools expect.
  const bool have_time = SystemTimeToFileTime(&system, &time) != FALSE;
  if (!have_time) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "zip_extract_file: unable to call SystemTimeToFileTime for " << target
                  << "(Error: " << last_error << ")" << std::endl;
  }

  if (unzOpenCurrentFile(zip) != UNZ_OK) return false;

  const int slash = target.ReverseFind('\\');
  if (slash >= 0) {
    PathObject folder;
    folder.SetDirectory(target.Left(slash + 1).c_str());
    FileOp::IsDirectory(folder, true);
  }

  bool result = true;
  const bool nine_x = OSInfo().Is9X();
  HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    int read = 0;
    while ((read = unzReadCurrentFile(zip, buffer, kCopyBufferSize)) > 0) {
      DWORD written = 0;
      WriteFile(file, buffer, static_cast<DWORD>(read), &written, nullptr);
    }
    if (read < 0) result = false;
    if (have_time && !nine_x) SetTimes(file, time, target);
    CloseHandle(file);
  }
  if (have_time && nine_x) {
    HANDLE again =
        CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (again != INVALID_HANDLE_VALUE) {
      SetTimes(again, time, target);
      CloseHandle(again);
    }
  }
  // The library reports a damaged entry's checksum only here.
  if (unzCloseCurrentFile(zip) == UNZ_CRCERROR) {
    GetDebugLog() << "zip_extract_file: checksum error in " << target << std::endl;
    result = false;
  }
  return result;
}

namespace {

// The walk's string at `position`, replacing what an earlier listing left there.
void SetListed(std::vector<CStdString>& list, size_t position, const CStdString& name) {
  if (position >= list.size()) list.resize(position + 1);
  list[position] = name;
}

}  // namespace

bool ZipListContents(const char* zip_path, int mode, const char* destination,
                     std::vector<CStdString>* list) {
  if (zip_path == nullptr || *zip_path == '\0') return false;
  const bool listing = list != nullptr && (mode == kZipList || mode == kZipExtractAndList);
  const bool extracting = mode == kZipExtract || mode == kZipExtractAndList;

  std::unique_ptr<char[]> buffer;
  if (extracting) {
    buffer.reset(new (std::nothrow) char[kCopyBufferSize]);
    if (!buffer) return false;
  }

  zlib_filefunc64_def functions;
  fill_win32_filefunc64A(&functions);
  unzFile zip = unzOpen2_64(zip_path, &functions);
  if (zip == nullptr) {
    GetDebugLog() << "ZipListContents: could not open zip file " << zip_path << std::endl;
    return false;
  }

  unz_global_info64 global{};
  unzGetGlobalInfo64(zip, &global);
  // The list holds one string per entry the walk meets. The count the archive claims is only
  // a claim (a damaged or hostile one may say 2^40): it never sizes anything.

  const bool have_destination = destination != nullptr && *destination != '\0';
  size_t position = 0;
  for (int step = unzGoToFirstFile(zip); step == UNZ_OK; step = unzGoToNextFile(zip), ++position) {
    unz_file_info64 info{};
    char name_buffer[kNameBufferSize] = {};
    if (unzGetCurrentFileInfo64(zip, &info, name_buffer, kNameBufferSize, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      continue;
    if (info.size_filename >= kNameBufferSize) {
      name_buffer[kNameBufferSize - 1] = '\0';  // the library does not end a cut name
      GetDebugLog() << "ZipListContents: entry name too long, entry skipped: " << name_buffer
                    << std::endl;
      if (listing) SetListed(*list, position, CStdString());
      continue;
    }
    CStdString name(name_buffer);
    name.Replace('/', '\\');
    if (listing) SetListed(*list, position, name);
    if (!extracting) continue;
    if (!ZipEntryStaysInside(name)) {
      GetDebugLog() << "ZipListContents: entry outside the destination refused: " << name
                    << std::endl;
      continue;
    }
    CStdString target;
    if (have_destination)
      target.Format("%s\\%s", destination, name.c_str());
    else
      target = name;
    zip_extract_file(zip, info.tmu_date, target, buffer.get());
  }
  unzClose(zip);
  if (listing) {
    if (position != global.number_entry)
      GetDebugLog() << "ZipListContents: the archive claims " << global.number_entry << " entries; "
                    << position << " found in " << zip_path << std::endl;
    list->resize(position);
  }
  return true;
}

bool ZipListFiles(const PathObject& zip, std::vector<CStdString>& list) {
  return ZipListContents(zip.GetFullPath().c_str(), kZipList, nullptr, &list);
}

bool ZipExtractFiles(const PathObject& zip, const PathObject& destination) {
  return ZipListContents(zip.GetFullPath().c_str(), kZipExtract, destination.GetDirectory().c_str(),
                         nullptr);
}

bool ZipExtractAndListFiles(const PathObject& zip, const PathObject& destination,
                            std::vector<CStdString>& list) {
  return ZipListContents(zip.GetFullPath().c_str(), kZipExtractAndList,
                         destination.GetDirectory().c_str(), &list);
}
