// The assistant host's script lines into steps: its own calls, then the shared lines.
#include "assistant_host/assistant_script.h"

#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/records/record_file.h"

namespace assistant_host {

namespace {

using status_host::ScriptStep;

// Takes the sign off and reads the rest as a magnitude of at most the largest int, so the negation
// cannot overflow; "-5" gives 5, then -5. The smallest int is refused. On failure the topic is
// left as it was.
bool Topic(const std::string& text, int* topic) {
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  if (!platform::records::ParseNumber(negative ? text.substr(1) : text,
                                      std::numeric_limits<int>::max(), &magnitude))
    return false;
  *topic = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  return true;
}

// 1 parsed, 0 not one of the assistant's own lines, -1 a bad one (`why` says why).
int ParseOwnLine(const std::vector<std::string>& w, ScriptStep* step, std::string* why) {
  // Read without a check, so the caller must pass at least one word.
  const std::string& verb = w[0];
  const size_t n = w.size();
  if (verb == "init") {
    step->kind = ScriptStep::Init;
    // The count includes the verb: init "Office" 100 is three words. It is tested first, so w[2]
    // is read only when it exists.
    if (n != 3 || !Topic(w[2], &step->number)) {
      *why = "init takes a printer name and a topic";
      return -1;
    }
    step->text = w[1];
    return 1;
  }
  if (verb == "topic") {
    step->kind = ScriptStep::Topic;
    if (n != 2 || !Topic(w[1], &step->number)) {
      *why = "topic takes a topic number";
      return -1;
    }
    return 1;
  }
  if (verb == "update" || verb == "changecart") {
    step->kind = verb == "update" ? ScriptStep::Update : ScriptStep::ChangeCart;
    if (n != 1) {
      *why = verb + " takes no arguments";
      return -1;
    }
    return 1;
  }
  if (verb == "choose") {
    step->kind = ScriptStep::Choose;
    for (size_t i = 1; i < n; ++i) {
      // An empty name would end the list early in AssistantHost::ChoosePrinter. A bare "choose"
      // passes and gives an empty list.
      if (w[i].empty()) {
        *why = "choose takes printer names that are not empty";
        return -1;
      }
      step->names.push_back(w[i]);
    }
    return 1;
  }
  if (verb == "screen") {
    step->kind = ScriptStep::Screen;
    if (n != 3 || w[2].empty()) {
      *why = "screen takes a window title and a file name";
      return -1;
    }
    step->text = w[1];
    step->value = w[2];
    return 1;
  }
  if (verb == "printed") {
    step->kind = ScriptStep::Printed;
    if (n != 2 || w[1].empty()) {
      *why = "printed takes a file name";
      return -1;
    }
    step->value = w[1];
    return 1;
  }
  // Refused here, because returning 0 would offer these verbs to the shared parser, whose
  // status-window lines they are.
  if (verb == "error" || verb == "query" || verb == "bytes") {
    *why = "no such step: " + verb;
    return -1;
  }
  return 0;
}

}  // namespace

bool ParseAssistantScript(const std::string& text, std::vector<ScriptStep>* steps,
                          status_host::ScriptProblem* problem) {
  return status_host::ParseScriptWith(text, ParseOwnLine, steps, problem);
}

}  // namespace assistant_host
