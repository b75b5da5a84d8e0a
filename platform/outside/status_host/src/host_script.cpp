// The host script's lines into steps.
#include "status_host/host_script.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

#include "platform/records/record_file.h"

namespace status_host {

bool SplitScriptLine(const std::string& line, std::vector<std::string>* words) {
  std::string word;
  bool quoted = false, in_word = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      quoted = in_word = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (in_word) words->push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) return false;
  if (in_word) words->push_back(word);
  return true;
}

namespace {

bool Number(const std::string& text, std::uint64_t limit, int* value) {
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  if (!platform::records::ParseNumber(negative ? text.substr(1) : text, limit, &magnitude))
    return false;
  *value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  return true;
}

bool HexBytes(const std::vector<std::string>& words, size_t first, std::vector<BYTE>* bytes,
              std::string* why) {
  for (size_t i = first; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.empty() || w.size() > 2 || w.find_first_not_of("0123456789abcdefABCDEF") != w.npos) {
      *why = "not a byte in hexadecimal: " + w;
      return false;
    }
    bytes->push_back(static_cast<BYTE>(std::stoi(w, nullptr, 16)));
  }
  return true;
}

int KeyOf(const std::string& name) {
  if (name == "enter") return VK_RETURN;
  if (name == "escape") return VK_ESCAPE;
  if (name == "space") return VK_SPACE;
  if (name == "tab") return VK_TAB;
  int vk = 0;
  return Number(name, 0xFE, &vk) && vk > 0 ? vk : 0;
}

bool ParseLine(const std::vector<std::string>& w, ScriptStep* step, std::string* why) {
  const std::string& verb = w[0];
  const size_t n = w.size();
  auto count = [&](size_t wanted) {
    if (n == wanted) return true;
    *why = verb + " takes " + std::to_string(wanted - 1) + " argument" + (wanted == 2 ? "" : "s");
    return false;
  };
  const auto limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (verb == "printer") {
    step->kind = ScriptStep::Printer;
    if (!count(2)) return false;
    step->text = w[1];
    return true;
  }
  if (verb == "set") {
    step->kind = ScriptStep::Set;
    if (!count(3)) return false;
    step->text = w[1];
    step->value = w[2];
    return true;
  }
  if (verb == "alert" || verb == "error" || verb == "bytes") {
    step->kind = verb == "alert"   ? ScriptStep::Alert
                 : verb == "error" ? ScriptStep::Error
                                   : ScriptStep::Bytes;
    return HexBytes(w, 1, &step->bytes, why);
  }
  if (verb == "query" || verb == "terminate") {
    step->kind = verb == "query" ? ScriptStep::Query : ScriptStep::Terminate;
    return count(1);
  }
  if (verb == "answer") {
    step->kind = ScriptStep::Answer;
    if (!count(3)) return false;
    if (!Number(w[1], 255, &step->number) || !Number(w[2], limit, &step->answer)) {
      *why = "answer takes a code and a number";
      return false;
    }
    return true;
  }
  if (verb == "box") {
    step->kind = ScriptStep::Box;
    if (!count(2)) return false;
    if (!Number(w[1], 0xFFFF, &step->number)) {
      *why = "box takes a button number";
      return false;
    }
    return true;
  }
  if (verb == "click" || verb == "key" || verb == "picture") {
    step->kind = verb == "click" ? ScriptStep::Click
                 : verb == "key" ? ScriptStep::Key
                                 : ScriptStep::Picture;
    // A click may name the point of the control it lands on.
    if (step->kind == ScriptStep::Click && n == 5) {
      if (!Number(w[3], 0xFFFF, &step->x) || !Number(w[4], 0xFFFF, &step->y) || step->x < 0 ||
          step->y < 0) {
        *why = "click takes a point of the control in pixels";
        return false;
      }
    } else if (!count(3)) {
      return false;
    }
    step->text = w[1];
    if (step->kind == ScriptStep::Picture) {
      step->value = w[2];
      if (step->value.empty()) {
        *why = "picture takes a file name";
        return false;
      }
      return true;
    }
    if (step->kind == ScriptStep::Click && (!Number(w[2], 0xFFFF, &step->number))) {
      *why = "click takes a control number";
      return false;
    }
    if (step->kind == ScriptStep::Key && !(step->number = KeyOf(w[2]))) {
      *why = "no such key: " + w[2];
      return false;
    }
    return true;
  }
  if (verb == "gone") {
    step->kind = ScriptStep::Gone;
    if (!count(2)) return false;
    step->text = w[1];
    return true;
  }
  if (verb == "wait") {
    step->kind = ScriptStep::Wait;
    if (!count(2)) return false;
    if (!Number(w[1], 600000, &step->number) || step->number < 0) {
      *why = "wait takes milliseconds";
      return false;
    }
    return true;
  }
  *why = "no such step: " + verb;
  return false;
}

// Reads a script line by line: `read` makes the step of a line's words (false with the reason);
// blank lines are passed over. False at the first line that is not a step, which `problem`
// names.
bool ReadScriptLines(
    const std::string& text,
    const std::function<bool(const std::vector<std::string>&, ScriptStep*, std::string*)>& read,
    std::vector<ScriptStep>* steps, ScriptProblem* problem) {
  std::vector<ScriptStep> parsed;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words;
    std::string why;
    if (!SplitScriptLine(line, &words)) {
      why = "a quote is left open";
    } else if (words.empty()) {
      continue;
    } else {
      ScriptStep step;
      step.line = number;
      if (read(words, &step, &why)) {
        step.line = number;
        parsed.push_back(std::move(step));
        continue;
      }
    }
    if (problem) *problem = {number, why};
    return false;
  }
  *steps = std::move(parsed);
  return true;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, ScriptProblem* problem) {
  return ReadScriptLines(text, ParseLine, steps, problem);
}

bool ParseScriptWith(const std::string& text, const OwnScriptLine& own,
                     std::vector<ScriptStep>* steps, ScriptProblem* problem) {
  auto read = [&own](const std::vector<std::string>& words, ScriptStep* step, std::string* why) {
    const int kind = own(words, step, why);
    if (kind == 1) return true;
    if (kind != 0) return false;
    // A line of the shared kind, read afresh as ParseScript reads it.
    const int line = step->line;
    *step = ScriptStep{};
    step->line = line;
    why->clear();
    return ParseLine(words, step, why);
  };
  return ReadScriptLines(text, read, steps, problem);
}

}  // namespace status_host
