// The action of the keyword "Unzip": extracts a zip archive into a folder, records the
// archive's files as installed there, or both extracts and lists without recording.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class UnzipAction : public Action {
 public:
  enum Type : std::int32_t { kNone = -1, kExtract = 0, kList = 1, kExtractAndList = 2 };

  // p1 EXTRACT, LIST or EXTRACTANDLIST; p2 the archive; p3 the destination folder, written
  // with a trailing backslash. The weight is the number of the archive's entries.
  explicit UnzipAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  // Lists the entries anew; with `record` each one inside the destination is logged as a file.
  bool listFiles(bool record);
  bool extractFiles();
  bool extractAndListFiles();

  PathObject mArchive;
  PathObject mDestination;
  std::vector<CStdString> mEntries;
  std::int32_t mType = kNone;

 private:
  // Creates the destination folder; false, and a line naming the method, when it cannot.
  bool makeDestination(const char* method);
};
