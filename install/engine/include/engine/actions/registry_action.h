// The action of the keyword "RegistryEntry": writes a registry value (creating its key),
// appends an item to a string value, deletes a value and the keys it leaves empty, or deletes
// a key tree. The environment and font actions derive from it and reuse its operations.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/std_string.h"

class RegistryAction : public Action {
 public:
  enum Mode : std::int32_t { kNoMode = -1, kAdd = 0, kDelete = 1, kAppend = 2, kWipeOut = 3 };

  // For the derived actions: every field empty, no mode, weight 0.
  RegistryAction() = default;
  // Fields: mode, root, key path, value name, value type, value data, separator, special flags.
  explicit RegistryAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  // The constructor's reading of the fields, for lists that the derived actions build.
  void parseParameters(ActionParams& params);
  // The value to write, from the value type word and the data text.
  RegistryValue& makeValue();

 protected:
  bool addKey();
  bool deleteKey();
  bool appendKey();
  bool wipeOutKey();

  CStdString mKey;
  CStdString mSubKey;
  CStdString mValueName;
  CStdString mValueType;
  CStdString mValueData;
  CStdString mSeparator;
  CStdString mSpecialFlags;
  std::int32_t mType = kNoMode;
  RegistryValue mValue;

 private:
  struct SpecialFlags {
    bool permit = false;
    bool appendNotCreate = false;
  };
  // Reads the flags, writing a line for every flag that `operation` uses (APPEND uses both).
  SpecialFlags readSpecialFlags(const char* operation, bool appending);
  // A known root with an empty key path names a whole hive, which no line may delete.
  bool refusesRootKey(const char* operation);

  Registry mRegistry;
};
