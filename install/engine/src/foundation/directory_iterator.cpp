// Walks the entries of a folder that match a pattern.
#include "engine/foundation/directory_iterator.h"

#include <cstring>

DirectoryIterator::DirectoryIterator(const PathObject& pattern)
    : directory(pattern.GetDirectory()) {
  find_handle = FindFirstFileA(pattern.GetFullPath().c_str(), &find_data);
  valid = find_handle != INVALID_HANDLE_VALUE;
}

DirectoryIterator::~DirectoryIterator() {
  if (find_handle != INVALID_HANDLE_VALUE) FindClose(find_handle);
}

bool DirectoryIterator::Next() {
  if (!valid) return false;
  valid = FindNextFileA(find_handle, &find_data) != FALSE;
  return valid;
}

bool DirectoryIterator::IsDots() const {
  return std::strcmp(find_data.cFileName, ".") == 0 || std::strcmp(find_data.cFileName, "..") == 0;
}

PathObject DirectoryIterator::GetPath() const {
  PathObject path;
  path.SetDirectory(directory.c_str());
  path.SetFileName(GetFileName().c_str());
  return path;
}

CStdString DirectoryIterator::GetFileName() const {
  return CStdString(find_data.cFileName, strnlen(find_data.cFileName, sizeof(find_data.cFileName)));
}
