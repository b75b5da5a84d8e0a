#include "engine/components/cif_ext_req.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_tokenizer.h"

namespace {

const char* const kOperators[] = {"EQ", "NE", "LT", "GT", "GTE", "LTE", "HAS"};
const char* const kTypes[] = {"NUM", "VER", "STR", "LST"};

// Statements are cut with leading blanks dropped and "\," standing for a comma in a field.
std::vector<CStdString> Cut(const CStdString& text, char delimiter) {
  std::vector<CStdString> parts;
  StringTokenizer(text.c_str(), delimiter,
                  StringTokenizer::kTrimLeading | StringTokenizer::kEscapedDelim)
      .GetAllTokens(parts);
  return parts;
}

CStdString Trimmed(CStdString text) {
  text.Trim();
  return text;
}

template <size_t N>
bool IsOneOf(const CStdString& word, const char* const (&words)[N]) {
  for (const char* candidate : words)
    if (word.EqualsNoCase(candidate)) return true;
  return false;
}

// As strtol reads a decimal number where long has 32 bits: leading digits, 0 without any,
// clamped to the range.
long ReadNumber(const CStdString& text) {
  errno = 0;
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<long>(value);
}

// The "message[:flag]" of a failing rule: its message, and -2 when the flag is "true".
int FailureOf(const CStdString& field, CStdString& message) {
  const std::vector<CStdString> parts = Cut(field, ':');
  message = parts.empty() ? CStdString() : Trimmed(parts[0]);
  return parts.size() == 2 && Trimmed(parts[1]).EqualsNoCase("true") ? -2 : -1;
}

// -1, 0 or 1 as the dotted versions compare part by part; equal common parts make the one
// with more parts the greater.
int CompareVersions(const CStdString& left, const CStdString& right) {
  const std::vector<CStdString> a = Cut(left, '.'), b = Cut(right, '.');
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const long x = ReadNumber(a[i]), y = ReadNumber(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Whether the ordering answers the operator.
bool OrderHolds(const CStdString& op, int order) {
  if (op.EqualsNoCase("EQ")) return order == 0;
  if (op.EqualsNoCase("NE")) return order != 0;
  if (op.EqualsNoCase("LT")) return order < 0;
  if (op.EqualsNoCase("GT")) return order > 0;
  if (op.EqualsNoCase("LTE")) return order <= 0;
  if (op.EqualsNoCase("GTE")) return order >= 0;
  return false;  // HAS
}

}  // namespace

int CifExtReq::classifyStatement(CStdString statement) {
  statement.TrimLeft();
  const int colon = statement.Find(':');
  if (colon >= 0 && statement.Left(colon).EqualsNoCase("Error")) return kError;
  const std::vector<CStdString> fields = Cut(statement, ',');
  if (fields.size() < 2) return kInvalid;
  if (fields.size() >= 4 && !fields[3].empty()) return kOwnResult;
  return kPlain;
}

bool CifExtReq::isValid() {
  bool valid = true;
  auto report = [&](const CStdString& statement, const char* message) {
    GetDebugLog() << "CifExtReq::isValid: " << message << " ## " << statement << " ##" << std::endl;
    valid = false;
  };
  for (size_t i = 0; i < mStatements.size(); ++i) {
    const CStdString& statement = mStatements[i];
    const int kind = classifyStatement(statement);
    if (kind == kInvalid) {
      report(statement, "The statement is invalid.");
      continue;
    }
    const std::vector<CStdString> fields = Cut(statement, ',');
    const size_t n = fields.size();
    if (kind == kError ? n != 1 : (n < 2 || n > 5)) {
      report(statement, "The statement has a wrong number of parameters.");
      continue;
    }
    if (kind != kError) {
      const std::vector<CStdString> op = Cut(fields[1], ':');
      if (op.empty() || !IsOneOf(op[0], kOperators)) {
        report(statement, "The NON ERROR-statement contains an invalid comparison operator.");
        continue;
      }
      if (op.size() == 2 && !IsOneOf(op[1], kTypes)) {
        report(statement, "The NON ERROR-statement contains an invalid comparison type.");
        continue;
      }
      if (n > 3 && !fields[3].empty()) {
        const std::vector<CStdString> failure = Cut(fields[3], ':');
        if (failure.size() == 2 && !failure[1].EqualsNoCase("true") &&
            !failure[1].EqualsNoCase("false")) {
          report(statement, "The NON ERROR-statement contains an invalid error type.");
          continue;
        }
      }
    }
    // A group is plain comparisons closed by one error statement; a comparison with its own
    // result stands alone.
    const bool last = i + 1 == mStatements.size();
    const int next = last ? kInvalid : classifyStatement(mStatements[i + 1]);
    const bool outOfSequence = kind == kPlain ? (last || next == kOwnResult) : next == kError;
    if (outOfSequence) report(statement, "The statement is not in a valid sequence.");
  }
  return valid;
}

int CifExtReq::IsExtReqSatisfied() {
  const size_t count = mStatements.size();
  size_t i = 0;
  while (i < count) {
    const CStdString& statement = mStatements[i];
    if (classifyStatement(statement) == kError) {
      const int result = FailureOf(statement.Mid(statement.Find(':') + 1), mMessage);
      GetDebugLog() << "CifExtReq::IsExtReqSatisfied: " << mMessage << std::endl;
      return result;
    }
    std::vector<CStdString> fields = Cut(statement, ',');
    fields.resize(5);
    const bool ownResult = !fields[3].empty();
    const int result = evaluateStatTokens(fields);
    if (ownResult) {
      if (result != 0) return result;
      ++i;
      continue;
    }
    if (result != 0) {
      ++i;
      continue;
    }
    // The group holds: the rest of it and its error statement are passed over.
    size_t k = i + 1;
    while (k < count && classifyStatement(mStatements[k]) != kError) ++k;
    if (k + 1 >= count) return 0;
    i = k + 1;
  }
  return 0;
}

int CifExtReq::evaluateStatTokens(std::vector<CStdString> fields) {
  fields.resize(5);
  for (CStdString& field : fields) field.Trim();
  if (compareValues({fields[0], fields[1], fields[2]})) {
    if (!fields[4].empty()) mLabels.push_back(fields[4]);
    return 0;
  }
  if (fields[3].empty()) return -1;
  const int result = FailureOf(fields[3], mMessage);
  GetDebugLog() << "CifExtReq::evaluateStatTokens: " << mMessage << std::endl;
  return result;
}

bool CifExtReq::compareValues(std::vector<CStdString> fields) {
  fields.resize(3);
  const CStdString& left = fields[0];
  CStdString right = fields[2];
  const std::vector<CStdString> parts = Cut(fields[1], ':');
  const CStdString op = parts.empty() ? CStdString() : Trimmed(parts[0]);
  const CStdString type = parts.size() == 2 ? Trimmed(parts[1]) : CStdString("STR");
  if (!IsOneOf(op, kOperators)) return true;
  const bool has = op.EqualsNoCase("HAS");

  if (type.EqualsNoCase("NUM")) {
    if (left.empty() || right.empty() || has) return false;
    const long a = ReadNumber(left), b = ReadNumber(right);
    return OrderHolds(op, a < b ? -1 : (a > b ? 1 : 0));
  }
  if (type.EqualsNoCase("VER")) {
    if (left.empty() || right.empty() || has) return false;
    return OrderHolds(op, CompareVersions(left, right));
  }
  if (type.EqualsNoCase("STR")) {
    if (!op.EqualsNoCase("EQ") && !op.EqualsNoCase("NE")) return false;
    // Only the right value may be written between quotes.
    const size_t first = right.find_first_not_of('"');
    right = first == CStdString::npos ? CStdString() : right.substr(first);
    right.erase(right.find_last_not_of('"') + 1);
    return OrderHolds(op, left.EqualsNoCase(right.c_str()) ? 0 : 1);
  }
  if (type.EqualsNoCase("LST")) {
    if (!has) return false;
    for (const CStdString& item : Cut(left, '|'))
      if (item.EqualsNoCase(right.c_str())) return true;
    return false;
  }
  return false;
}

bool CifExtReq::GetErrorMessage(CStdString& message) const {
  message = mMessage;
  return !mMessage.empty();
}

bool CifExtReq::GetLabels(std::vector<CStdString>& labels) const {
  labels.insert(labels.end(), mLabels.begin(), mLabels.end());
  return !mLabels.empty();
}
