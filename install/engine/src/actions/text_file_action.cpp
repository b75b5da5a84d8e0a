#include "engine/actions/text_file_action.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/path_object.h"

TextFileAction::TextFileAction(ActionParams& params) {
  FitActionParams(params, 4);
  if (params[0].EqualsNoCase("APPEND"))
    mType = kAppend;
  else if (params[0].EqualsNoCase("DELETE"))
    mType = kDelete;
  else if (params[0].EqualsNoCase("REPLACE"))
    mType = kReplace;
  mFilePath = params[1];
  mText = params[2];
  if (mType == kReplace)
    mReplacement = params[3];
  else if (params[3].EqualsNoCase("FALSE"))
    mNewLine = false;
  const PathObject path(mFilePath);
  mFileName = path.GetFileName();
  mFolder = path.GetDirectory();
  mWeight = 1;
  params.clear();
}

bool TextFileAction::Perform() {
  switch (mType) {
    case kAppend:
      return appendFile();
    case kDelete:
    case kReplace:
      return deleteFromFile();
    default:
      return false;
  }
}

bool TextFileAction::IsEqual(Action& other) {
  auto* same = dynamic_cast<TextFileAction*>(&other);
  return same != nullptr && same->mFilePath.EqualsNoCase(mFilePath.c_str()) &&
         same->mText.EqualsNoCase(mText.c_str()) && same->mReplacement == mReplacement &&
         same->mType == mType;
}

bool TextFileAction::appendFile() {
  const PathObject path(mFilePath);
  if (!mFolder.empty() && !FileOp::IsDirectory(path, true)) {
    GetDebugLog() << "TextFileAction::appendFile: path " << mFolder << "could not be created."
                  << std::endl;
    return false;
  }
  const int encoding =
      FileOp::Exists(path) ? TextFile::DetectEncoding(mFilePath) : int{TextFile::kAnsi};
  if (!mFile.Open(mFilePath, TextFile::kAppend, encoding)) {
    GetDebugLog() << "TextFileAction::appendFile: could not open file " << mFileName << "."
                  << std::endl;
    return false;
  }
  CStdString text = mText;
  if (mNewLine) {
    text.Replace("\\n", "\n");
    text = "\n" + text;
  }
  if (!mFile.WriteString(text)) {
    GetDebugLog() << "TextFileAction::appendToFile: could not append text to the file " << mFileName
                  << "." << std::endl;
    return false;
  }
  mFile.Close();
  return true;
}

bool TextFileAction::deleteFromFile() {
  const PathObject path(mFilePath);
  PathObject temp(path);
  temp.SetFileName(("temp" + mFileName).c_str());
  const CStdString temp_path = temp.GetFullPath();

  const int encoding = FileOp::Exists(path) ? TextFile::DetectEncoding(mFilePath) : 0;
  TextFile source;
  if (encoding == TextFile::kUndecided || !source.Open(mFilePath, TextFile::kRead, encoding)) {
    GetDebugLog() << "TextFileAction::deleteFromFile: could not open file " << mFileName << "."
                  << std::endl;
    return false;
  }

  // Kept lines are written as they were read: a backslash followed by n in a path such as
  // C:\new is no line break.
  bool written = mFile.Open(temp_path, TextFile::kWrite, encoding);
  CStdString line;
  while (written && source.ReadString(line)) {
    if (mType == kDelete) {
      if (line.EqualsNoCase(mText.c_str())) continue;
    } else if (!mText.empty()) {
      line.Replace(mText.c_str(), mReplacement.c_str());
    }
    written = mFile.WriteString(line + "\n");
  }
  source.Close();
  mFile.Close();
  // Open does not report a byte-order mark it failed to write.
  if (written && encoding == TextFile::kUtf16)
    written = TextFile::DetectEncoding(temp_path) == TextFile::kUtf16;
  if (written)
    written = MoveFileExA(temp_path.c_str(), path.GetFullPath().c_str(),
                          MOVEFILE_REPLACE_EXISTING) != FALSE;
  if (!written) {
    DeleteFileA(temp_path.c_str());
    GetDebugLog() << "TextFileAction::deleteFromFile: could not write file " << mFileName << "."
                  << std::endl;
    return false;
  }
  return true;
}
