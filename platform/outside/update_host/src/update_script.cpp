// The web-update host's script lines into steps: its own calls, then the shared lines.
#include "update_host/update_script.h"

#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/records/record_file.h"

namespace update_host {

namespace {

using status_host::ScriptStep;

// A 32-bit signed decimal number.
bool Number(const std::string& text, int* value) {
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  // The negative range reaches one further than the positive: "-2147483648" passes with magnitude
  // 2147483648, while "2147483648" exceeds the limit 2147483647 and is refused. The magnitude is
  // widened to 64 bits before it is negated, because it does not fit an int.
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<int>::max()};
  if (!platform::records::ParseNumber(negative ? text.substr(1) : text, limit, &magnitude))
    return false;
  *value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<int>(magnitude);
  return true;
}

// 1 parsed, 0 not one of the web update's own lines, -1 a bad one (`why` says why).
int ParseOwnLine(const std::vector<std::string>& w, ScriptStep* step, std::string* why) {
  // The first word is read unchecked, so the caller must pass at least one.
  const std::string& verb = w[0];
  const size_t n = w.size();
  if (verb == "init" || verb == "end-progress") {
    step->kind = verb == "init" ? ScriptStep::Init : ScriptStep::EndProgress;
    if (n != 1) {
      *why = verb + " takes no arguments";
      return -1;
    }
    return 1;
  }
  if (verb == "dialog" || verb == "string") {
    step->kind = verb == "dialog" ? ScriptStep::Dialog : ScriptStep::String;
    // The count is tested first, so w[1] is read only when it exists.
    if (n != 2 || !Number(w[1], &step->number)) {
      *why = verb + " takes a number";
      return -1;
    }
    return 1;
  }
  if (verb == "progress") {
    step->kind = ScriptStep::Progress;
    if (n != 5 || !Number(w[1], &step->number) || !Number(w[3], &step->answer) ||
        !Number(w[4], &step->seconds)) {
      *why = "progress takes a percentage, a file name, a stage and the seconds left";
      return -1;
    }
    // The step is filled as parsing goes on, so after -1 it may hold a kind and some numbers and
    // must not be used.
    step->text = w[2];
    return 1;
  }
  // These verbs are refused here because 0 would hand them on to the shared lines.
  if (verb == "printer" || verb == "set" || verb == "alert" || verb == "error" || verb == "query" ||
      verb == "bytes") {
    *why = "no such step: " + verb;
    return -1;
  }
  return 0;
}

}  // namespace

bool ParseUpdateScript(const std::string& text, std::vector<ScriptStep>* steps,
                       status_host::ScriptProblem* problem) {
  // ParseOwnLine sees a line's words first; its 0 leaves the line to the shared parser.
  return status_host::ParseScriptWith(text, ParseOwnLine, steps, problem);
}

}  // namespace update_host
