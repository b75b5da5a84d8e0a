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
// The depth and the replacements bound each step, not the whole: a define that names itself
// several times, through a reference whose failure is not passed on, multiplies its work and
// its text at every level. One evaluation (a reference from outside, with all it evaluates in
// turn) that does more work than this fails, a nested evaluation counting 1, a define
// function's call 10 and a replacement 1 and a unit for each 256 characters of its text.
inline constexpr int kMaxDefineWork = 10000;
// And the table's evaluations together, so that many references to such a define stay bounded.
inline constexpr long kMaxDefineTableWork = 1000000;
// A replacement that would make a text longer than this fails its evaluation.
inline constexpr size_t kMaxDefineText = 64 * 1024;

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
  // Counts work done by the evaluation in progress; false once it or the table is over budget.
  [[nodiscard]] bool charge(int units);
  // Charges a replacement of a reference in `text` by `value`; false when the evaluation may
  // not make it.
  [[nodiscard]] bool fits(const CStdString& text, const CStdString& value);
  // Marks a call in progress; the outermost one starts the count of a new evaluation.
  class WorkScope {
   public:
    explicit WorkScope(CifDefine& table) : table_(table) {
      if (table_.mEntries++ == 0) table_.mWork = 0;
    }
    ~WorkScope() { --table_.mEntries; }
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

   private:
    CifDefine& table_;
  };

  StringMap mResolvedDefines;
  StringMap mRawDefines;
  IniFile* mScriptFile = nullptr;  // borrowed
  bool mInstallDirOpen = true;
  int mDepth = 0;       // evaluations in progress
  int mEntries = 0;     // calls in progress from outside and from within
  int mWork = 0;        // of the evaluation from outside in progress
  long mTableWork = 0;  // of every evaluation of the table
};
