// The action of the keyword "IniFile": sets a key of an INI file, or appends an item to the
// key's list, creating the file, its folder and the section when they are missing.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class IniFileAction : public Action {
 public:
  enum Mode : std::int32_t { kNoMode = -1, kAppend = 0, kUpdate = 1 };

  // Fields: mode, file, section, key, value, item separator ("," when empty).
  explicit IniFileAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

 private:
  bool appendIniFile();
  bool updateIniFile();
  bool appendOrUpdate();
  bool createPath();

  CStdString mIniFile;
  CStdString mSection;
  CStdString mIniKey;
  CStdString mIniValue;
  CStdString mItemSeparator;
  CStdString mIniFileName;
  CStdString mIniDirectory;
  std::int32_t mType = kNoMode;
};
