// A file-system path as two texts, the directory (backslashes, no trailing backslash) and the
// file name. Paths compare without case.
#pragma once

#include "engine/foundation/sorted_list.h"
#include "engine/foundation/std_string.h"

// The separators of a Windows path, shared by everything that joins or splits one.
inline const CStdString PathSeparator("\\");
inline const CStdString DriveSeparator(":");

class PathObject {
 public:
  PathObject() = default;
  PathObject(const PathObject& other) = default;
  // Both parts stay empty when the text is empty or blank.
  PathObject(const char* text);  // NOLINT: paths are handed around as text
  PathObject(const CStdString& text) : PathObject(text.c_str()) {}  // NOLINT
  PathObject& operator=(const PathObject& other);

  // Splits a text into directory and file name; false for an empty or blank text.
  bool SetPath(const char* text);
  bool SetDirectory(const char* text);
  void AppendDirectory(const char* text);
  bool SetFileName(const char* text);

  bool HasDirectory() const { return !directory_.empty(); }
  bool HasFileName() const { return !file_name_.empty(); }
  CStdString GetDirectory() const { return directory_; }
  CStdString GetFileName() const { return file_name_; }
  CStdString GetFullPath() const;
  // The folder that holds the directory, without a file name.
  PathObject GetParent() const;

  // -1, 0 or 1: directories first, then file names, without case.
  static int Compare(const PathObject& a, const PathObject& b);
  bool operator==(const PathObject& other) const { return Compare(*this, other) == 0; }
  bool operator<(const PathObject& other) const { return Compare(*this, other) < 0; }

 private:
  CStdString directory_;
  CStdString file_name_;
};

template <>
inline int SortedList<PathObject>::Compare(const PathObject& a, const PathObject& b) const {
  return PathObject::Compare(a, b);
}

// Splits the directory into its root ("C:" or "\\server\share") and the rest.
void SplitPathRoot(const PathObject& path, CStdString& root, CStdString& rest);
