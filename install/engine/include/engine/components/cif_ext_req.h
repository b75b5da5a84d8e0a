// The requirement statements of one component ("<component>_ExtReq"): comparisons of two
// values, grouped and closed by error statements, checked for form and order, evaluated, and
// the message of the rule that failed and the labels of the comparisons that held.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"

class CifExtReq {
 public:
  // What a statement is.
  enum Kind { kInvalid = 0, kOwnResult = 1, kPlain = 2, kError = 3 };

  // Without statements: valid, satisfied, and good for compareValues alone.
  CifExtReq() = default;
  explicit CifExtReq(const std::vector<CStdString>& statements) : mStatements(statements) {}

  // Every malformed or misplaced statement is logged with its text.
  bool isValid();
  // 0 met, -1 not met, -2 not met and the failing rule asks that its message be shown.
  int IsExtReqSatisfied();
  // Left value, operator field, right value, failure field, label: 0 when the comparison
  // held (the label is collected), else -1 or -2 (the message is kept).
  int evaluateStatTokens(std::vector<CStdString> fields);
  static int classifyStatement(CStdString statement);
  // Left value, "OP" or "OP:TYPE", right value.
  bool compareValues(std::vector<CStdString> fields);

  bool GetErrorMessage(CStdString& message) const;
  // Appends the labels in the order collected; false when there is none.
  bool GetLabels(std::vector<CStdString>& labels) const;

 private:
  std::vector<CStdString> mStatements;
  std::vector<CStdString> mLabels;
  CStdString mMessage;
};
