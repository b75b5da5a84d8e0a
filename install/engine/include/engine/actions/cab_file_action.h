// The action of the keyword "CabFile": puts one file of a cabinet into a target folder or onto
// a target file, from a named cabinet or from the system's driver cabinets through its driver
// index, by running the system's expander; on Vista it copies the file from the driver store.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class CabFileAction : public Action {
 public:
  enum : std::int32_t { kExpand = 0, kSystemExpand = 1, kDriverStore = 2, kInvalid = 3 };

  explicit CabFileAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  std::int32_t mType = kInvalid;
  bool mKeepExisting = false;
  PathObject mCabFile;
  CStdString mFileName;
  PathObject mTarget;

 private:
  bool doExpand();
  bool doSystemExpand();
  bool copyFromDriverStore();
};
