// The "IniFile" action: the file is read whole, the key set or its list extended, and the
// file written back whole.
#include "engine/actions/ini_file_action.h"

#include <ostream>

#include "engine/actions/list_items.h"
#include "engine/actions/mode_words.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"

namespace {
constexpr const char* kModeWords[] = {"APPEND", "UPDATE"};
}  // namespace

IniFileAction::IniFileAction(ActionParams& params) {
  mWeight = 1;
  FitActionParams(params, 6);
  mType = ModeFromWord(params[0], kModeWords);
  mIniFile = params[1];
  mSection = params[2];
  mIniKey = params[3];
  mIniValue = params[4];
  mItemSeparator = params[5].empty() ? CStdString(",") : params[5];
  params.clear();
}

bool IniFileAction::Perform() {
  switch (mType) {
    case kAppend:
      return appendIniFile();
    case kUpdate:
      return updateIniFile();
    default:
      return false;
  }
}

bool IniFileAction::IsEqual(Action& other) {
  auto* ini = dynamic_cast<IniFileAction*>(&other);
  return ini && ini->mIniFile.EqualsNoCase(mIniFile.c_str()) &&
         ini->mSection.EqualsNoCase(mSection.c_str()) &&
         ini->mIniKey.EqualsNoCase(mIniKey.c_str()) &&
         ini->mIniValue.EqualsNoCase(mIniValue.c_str());
}

bool IniFileAction::appendIniFile() {
  if (appendOrUpdate()) return true;
  GetDebugLog() << "IniFileAction::appendIniFile: could not append file " << mIniFileName << "."
                << std::endl;
  return false;
}

bool IniFileAction::updateIniFile() {
  if (appendOrUpdate()) return true;
  GetDebugLog() << "IniFileAction::updateIniFile: could not update file " << mIniFileName << "."
                << std::endl;
  return false;
}

bool IniFileAction::createPath() {
  const PathObject path(mIniFile);
  mIniFileName = path.GetFileName();
  mIniDirectory = path.GetDirectory();
  if (mIniDirectory.empty()) return true;
  if (!FileOp::IsDirectory(path, true)) {
    GetDebugLog() << "IniFileAction::createPath: could not create path " << mIniDirectory << "."
                  << std::endl;
    return false;
  }
  return true;
}

bool IniFileAction::appendOrUpdate() {
  if (!createPath()) return false;
  IniFile ini(false);
  IniSection* section = nullptr;
  // A file that cannot be read is rewritten as if it had been empty.
  if (FileOp::Exists(PathObject(mIniFile)) && ini.Read(mIniFile))
    section = ini.GetSection(mSection);
  if (!section) {
    ini.SetValue(mSection, mIniKey, mIniValue);
  } else {
    CStdString current;
    if (mType == kAppend && section->GetValue(mIniKey, current) && !current.empty()) {
      if (ListHoldsItem(current, mItemSeparator[0], mIniValue)) {
        GetDebugLog() << "IniFileAction::appendOrUpdate: Could not append the value" << mIniValue
                      << " as it already exists." << std::endl;
        return true;
      }
      mIniValue = current + mItemSeparator + mIniValue;
    }
    section->AddValue(mIniKey, mIniValue);
  }
  if (!ini.Write(mIniFile)) {
    GetDebugLog() << "IniFileAction::appendOrUpdate: could not write file " << mIniFileName
                  << "to the disk." << std::endl;
    return false;
  }
  return true;
}
