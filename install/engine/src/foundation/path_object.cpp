// A file-system path as directory and file name.
#include "engine/foundation/path_object.h"

#include "engine/foundation/text_compare.h"

namespace {

// The C run time's path splitter rules: drive "X:", folders up to the last separator, the
// extension from the last point after it; each part cut at 255 characters.
constexpr size_t kMaxPart = 255;

struct PathParts {
  std::string drive, folder, base, extension;
};

PathParts SplitPath(const std::string& text) {
  PathParts parts;
  size_t pos = 0;
  if (text.size() >= 2 && text[1] == ':') {
    parts.drive = text.substr(0, 2);
    pos = 2;
  }
  const size_t last_separator = text.find_last_of("\\/");
  size_t name_start = pos;
  if (last_separator != std::string::npos && last_separator >= pos) {
    parts.folder = text.substr(pos, last_separator + 1 - pos);
    name_start = last_separator + 1;
  }
  std::string name = text.substr(name_start);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    parts.base = name.substr(0, dot);
    parts.extension = name.substr(dot);
  } else {
    parts.base = name;
  }
  if (parts.folder.size() > kMaxPart) parts.folder.resize(kMaxPart);
  if (parts.base.size() > kMaxPart) parts.base.resize(kMaxPart);
  if (parts.extension.size() > kMaxPart) parts.extension.resize(kMaxPart);
  return parts;
}

void NormaliseDirectory(CStdString& directory) {
  directory.Replace('/', '\\');
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
}

}  // namespace

PathObject::PathObject(const char* text) {
  if (!SetPath(text)) {
    directory_.clear();
    file_name_.clear();
  }
}

PathObject& PathObject::operator=(const PathObject& other) {
  if (this != &other) {
    directory_ = other.directory_;
    file_name_ = other.file_name_;
  }
  return *this;
}

bool PathObject::SetPath(const char* text) {
  CStdString copy(text);
  copy.TrimLeft();
  copy.TrimRight();
  if (copy.empty()) return false;
  PathParts parts = SplitPath(copy);
  directory_ = parts.drive + parts.folder;
  NormaliseDirectory(directory_);
  file_name_ = parts.base + parts.extension;
  return true;
}

bool PathObject::SetDirectory(const char* text) {
  directory_ = text;
  NormaliseDirectory(directory_);
  return true;
}

void PathObject::AppendDirectory(const char* text) {
  CStdString sub(text);
  if (sub.empty()) return;
  sub.Replace('/', '\\');
  if (sub.front() != '\\') sub = PathSeparator + sub;
  directory_ += sub;
  if (!directory_.empty() && directory_.back() == '\\') directory_.pop_back();
}

bool PathObject::SetFileName(const char* text) {
  file_name_ = text;
  return true;
}

CStdString PathObject::GetFullPath() const {
  if (file_name_.empty()) return directory_;
  return directory_ + PathSeparator + file_name_;
}

PathObject PathObject::GetParent() const {
  PathParts parts = SplitPath(directory_);
  return PathObject((parts.drive + parts.folder).c_str());
}

int PathObject::Compare(const PathObject& a, const PathObject& b) {
  int c = CompareTextNoCase(a.directory_.c_str(), b.directory_.c_str());
  if (c > 0) return 1;
  if (c < 0) return -1;
  c = CompareTextNoCase(a.file_name_.c_str(), b.file_name_.c_str());
  if (c > 0) return 1;
  if (c < 0) return -1;
  return 0;
}

void SplitPathRoot(const PathObject& path, CStdString& root, CStdString& rest) {
  root.clear();
  rest.clear();
  const CStdString directory = path.GetDirectory();
  const int colon = directory.Find(DriveSeparator.c_str());
  if (colon > 0) {
    root = directory.Left(colon + 1);
    rest = directory.Mid(colon + 1);
    return;
  }
  if (directory.Left(2) == "\\\\") {
    const int f = directory.Find('\\', 2);
    if (f > 2) {
      const int h = directory.Find('\\', f + 1);
      if (h > 0) {
        root = directory.Left(h);
        rest = directory.Mid(h);
        return;
      }
    }
  }
  rest = directory;
}
