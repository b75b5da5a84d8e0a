// The action of the keyword "TextFile": appends a text to a text file, deletes every line equal
// to a text, or replaces a text inside every line, keeping the file's encoding.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/text_file.h"

class TextFileAction : public Action {
 public:
  enum Type : std::int32_t { kNone = -1, kAppend = 0, kDelete = 1, kReplace = 2 };

  // p1 APPEND, DELETE or REPLACE; p2 the file; p3 the text; p4 the replacement, or FALSE to
  // append without a line break.
  explicit TextFileAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  bool appendFile();
  // DELETE and REPLACE: the edited lines go to "temp<name>" beside the file, which replaces
  // the file only once it is wholly written.
  bool deleteFromFile();

  CStdString mFilePath;
  CStdString mText;
  CStdString mReplacement;
  std::int32_t mType = kNone;
  TextFile mFile;
  CStdString mFileName;
  CStdString mFolder;
  bool mNewLine = true;
};
