// The define table of one component information file: the "Defines" section evaluated once in
// the file's language, the built-in defines, and the mutable defines that depend on the
// component being processed and are evaluated again for each one.
#pragma once

#include "engine/foundation/ini_file.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

// The value of an expression that needs a component when none is given.
inline constexpr const char kMutableDefine[] = "MUTABLE_DEF";
// Evaluations nested deeper than this fail: a define that refers to itself ends here.
inline constexpr int kMaxDefineDepth = 16;
// Replacements within one text beyond this fail: a value that keeps bringing its own
// reference back ends here.
inline constexpr int kMaxDefineReplacements = 1000;

class CifDefine {
 public:
  // Evaluates every define at once; a failure leaves a partly filled table.
  CifDefine(const StringMap& rawDefines, IniFile* scriptFile);
  ~CifDefine() = default;
  CifDefine(const CifDefine&) = delete;
  CifDefine& operator=(const CifDefine&) = delete;

  // `reference` is a name between dollar signs.
  bool GetDefine(const CStdString& component, const CStdString& reference, CStdString& value);
  // `name` may carry dollar signs and blanks around it.
  bool GetMutableDefine(const CStdString& component, const CStdString& name, CStdString& value);
  // Replaces the dollar and percent references of the text; false when one is not answered.
  bool resolveStrDefine(CStdString& text, const CStdString& component);
  // Evaluates an expression in place: a whole-value text reference, a define function call or
  // plain text.
  bool getDefine(const CStdString& name, CStdString& expression, const CStdString& component);

 private:
  void evaluateDefines();
  bool getBuiltInDefine(const CStdString& name, CStdString& value);
  void addBuiltInDefines();
  bool isMutableName(const CStdString& name) const;
  bool callDefineFunction(CStdString& expression, const CStdString& component);

  StringMap mResolvedDefines;
  StringMap mRawDefines;
  IniFile* mScriptFile = nullptr;  // borrowed
  bool mInstallDirOpen = true;
  int mDepth = 0;  // evaluations in progress
};
