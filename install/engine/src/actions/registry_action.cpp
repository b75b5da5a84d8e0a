// The "RegistryEntry" action: its fields, the value it builds, and the add, append, delete
// and wipe-out operations on the local registry.
#include "engine/actions/registry_action.h"

#include <ostream>
#include <vector>

#include "engine/actions/list_items.h"
#include "engine/actions/mode_words.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/logs/log_values.h"
#include "engine/logs/uninstall_log.h"

namespace {

constexpr const char* kModeWords[] = {"ADD", "DELETE", "APPEND", "WIPEOUT"};
constexpr const char* kRootNames[] = {"HKLM", "HKCU", "HKU", "HKCR", "HKCC"};

// The text that an append adds to: numbers as their decimal digits.
CStdString TextOf(const RegistryValue& value) {
  if (value.kind != RegistryValue::kNumber) return value.text;
  CStdString text;
  text.Format("%d", static_cast<int>(value.number));
  return text;
}

}  // namespace

RegistryAction::RegistryAction(ActionParams& params) {
  mWeight = 1;
  parseParameters(params);
}

void RegistryAction::parseParameters(ActionParams& params) {
  FitActionParams(params, 8);
  mType = ModeFromWord(params[0], kModeWords);
  mKey = params[1];
  mSubKey = params[2];
  mValueName = params[3];
  mValueType = params[4];
  mValueData = params[5];
  mSeparator = params[6];
  mSpecialFlags = params[7];
  params.clear();
}

RegistryValue& RegistryAction::makeValue() {
  mValue = RegistryValue();
  if (mValueType.EqualsNoCase("STR")) {
    mValue.kind = RegistryValue::kString;
    mValue.text = mValueData;
  } else if (mValueType.EqualsNoCase("STRX")) {
    mValue.kind = RegistryValue::kExpandString;
    mValue.text = mValueData;
  } else if (mValueType.EqualsNoCase("BINARY")) {
    mValue.kind = RegistryValue::kBinary;
    mValue.text = mValueData;
  } else {
    mValue.kind = RegistryValue::kNumber;
    mValue.number = static_cast<DWORD>(ReadLeadingInteger(mValueData));
  }
  return mValue;
}

bool RegistryAction::Perform() {
  switch (mType) {
    case kAdd:
      return addKey();
    case kDelete:
      return deleteKey();
    case kAppend:
      return appendKey();
    case kWipeOut:
      return wipeOutKey();
    default:
      return false;
  }
}

bool RegistryAction::IsEqual(Action& other) {
  auto* registry = dynamic_cast<RegistryAction*>(&other);
  return registry && registry->mKey.EqualsNoCase(mKey.c_str()) &&
         registry->mSubKey.EqualsNoCase(mSubKey.c_str()) &&
         registry->mValueName.EqualsNoCase(mValueName.c_str()) &&
         registry->mValueType.EqualsNoCase(mValueType.c_str()) &&
         registry->mValueData.EqualsNoCase(mValueData.c_str()) && registry->mType == mType;
}

RegistryAction::SpecialFlags RegistryAction::readSpecialFlags(const char* operation,
                                                              bool appending) {
  SpecialFlags flags;
  std::vector<CStdString> words;
  StringTokenizer(mSpecialFlags.c_str(), '|').GetAllTokens(words);
  for (const CStdString& word : words) {
    const char* used = nullptr;
    if (word.EqualsNoCase("SP_PERMIT")) {
      flags.permit = true;
      used = "SP_PERMIT";
    } else if (word.EqualsNoCase("SP_APPEND_NOT_CREATE")) {
      flags.appendNotCreate = true;
      if (appending) used = "SP_APPEND_NOT_CREATE";
    }
    if (used)
      GetDebugLog() << "RegistryAction::" << operation << ": Using specialFlag: " << used
                    << ". mKey= " << mKey << ", mSubKey= " << mSubKey
                    << ", mValueName= " << mValueName << "." << std::endl;
  }
  if (!appending) flags.appendNotCreate = false;
  return flags;
}

bool RegistryAction::refusesRootKey(const char* operation) {
  bool known_root = false;
  for (const char* root : kRootNames) known_root = known_root || mKey.EqualsNoCase(root);
  CStdString path = mSubKey;
  path.Replace("\\", "");
  if (!known_root || !path.empty()) return false;
  GetDebugLog() << "RegistryAction::" << operation << ": refused for the root key " << mKey << "."
                << std::endl;
  return true;
}

bool RegistryAction::addKey() {
  if (!mRegistry.KeyExists(mKey.c_str(), mSubKey.c_str())) {
    const SpecialFlags flags = readSpecialFlags("addKey", false);
    if (!mRegistry.CreateKey(mKey.c_str(), mSubKey.c_str(), !flags.permit)) {
      GetDebugLog() << "RegistryAction::addKey: Could not create key " << mSubKey << "."
                    << std::endl;
      return false;
    }
  }
  makeValue();
  if (!mRegistry.WriteValue(mKey.c_str(), mSubKey.c_str(), mValueName.c_str(), mValue)) {
    GetDebugLog() << "RegistryAction::addKey: Could not write the value of key " << mSubKey << "."
                  << std::endl;
    return false;
  }
  LogItem(UninstallLog::kRegistryValue, CStdString(), mKey + "," + mSubKey + "," + mValueName);
  return true;
}

bool RegistryAction::deleteKey() {
  if (refusesRootKey("deleteKey")) return false;
  if (!mRegistry.DeleteValue(mKey.c_str(), mSubKey.c_str(), mValueName.c_str()))
    GetDebugLog() << "RegistryAction::deleteKey: Could not delete the value " << mValueName << "."
                  << std::endl;
  mRegistry.CleanKey(mKey.c_str(), mSubKey.c_str());
  return true;
}

bool RegistryAction::wipeOutKey() {
  if (refusesRootKey("wipeOutKey")) return false;
  mRegistry.DeleteKey(mKey.c_str(), mSubKey.c_str());
  return true;
}

bool RegistryAction::appendKey() {
  const SpecialFlags flags = readSpecialFlags("appendKey", true);
  const char* key = mKey.c_str();
  const char* path = mSubKey.c_str();
  const char* name = mValueName.c_str();
  if (mRegistry.KeyExists(key, path) || flags.appendNotCreate) {
    RegistryValue read;
    const bool try_read = flags.appendNotCreate || mRegistry.ValueExists(key, path, name);
    const bool was_read = try_read && mRegistry.ReadValue(key, path, name, read);
    if (was_read || flags.appendNotCreate) {
      // Nothing read under SP_APPEND_NOT_CREATE: the value becomes the kind the line names.
      const std::int32_t kind = was_read ? read.kind : makeValue().kind;
      const CStdString existing = was_read ? TextOf(read) : CStdString();
      CStdString item = mValueData;
      item.Replace(";", "");
      if (!mSeparator.empty() && ListHoldsItem(existing, mSeparator[0], item)) {
        GetDebugLog() << "RegistryAction::appendValue(Environment variable): Value "
                      << "already exists under the key " << mValueName << "." << std::endl;
        return true;
      }
      mValueData = existing + mValueData;
      mValue = RegistryValue();
      mValue.kind = kind;
      mValue.text = mValueData;
      mValue.list = read.list;
      // A number takes the number that the combined text starts with.
      if (kind == RegistryValue::kNumber)
        mValue.number = static_cast<DWORD>(ReadLeadingInteger(mValueData));
    } else {
      makeValue();
    }
  } else {
    if (!mRegistry.CreateKey(key, path, !flags.permit)) {
      GetDebugLog() << "RegistryAction::appendValue: Could not create key " << mSubKey << "."
                    << std::endl;
      return false;
    }
    makeValue();
  }
  if (!mRegistry.WriteValue(key, path, name, mValue)) {
    GetDebugLog() << "RegistryAction::appendValue(Environment variable): Could not write the "
                  << "value of key " << mSubKey << "." << std::endl;
    return false;
  }
  return true;
}
