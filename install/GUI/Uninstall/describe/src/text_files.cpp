#include "describe/text_files.h"

#include "engine/foundation/file_op.h"
#include "engine/foundation/text_file.h"

bool ReadTextFile(const PathObject& path, CStdString& out) {
  if (!FileOp::Exists(path)) return false;
  TextFile file;
  if (!file.Open(path.GetFullPath(), TextFile::kRead, TextFile::kUndecided)) return false;
  CStdString line;
  while (file.ReadString(line)) {
    out += line;
    out += '\n';
  }
  file.Close();
  return true;
}

bool FindFileInDirectories(PathObject& path, const std::vector<CStdString>& directories) {
  for (const CStdString& directory : directories) {
    path.SetDirectory(directory.c_str());
    if (FileOp::Exists(path)) return true;
  }
  return false;
}
