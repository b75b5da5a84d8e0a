// The structure of one script section: branches opened by "if", "{", "}" and "} else" lines.
#include "script/script_block.h"

#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_tokenizer.h"
#include "script_text.h"

using script_text::Is;

ScriptBlock::ScriptBlock(const ScriptSection* section, std::int32_t start_line,
                         unsigned char* reboot_indication, StringMap* variables,
                         ComponentMap* components)
    : section_(section),
      start_line_(start_line),
      reboot_indication_(reboot_indication),
      variables_(variables),
      components_(components) {}

void ScriptBlock::splitLine(CStdString& line, std::vector<CStdString>& words) {
  words.clear();
  line.Trim();
  if (line == "{" || line == "}") {
    words.push_back(line);
    return;
  }
  const int paren = line.Find('(');
  if (paren < 0) {
    StringTokenizer(line.c_str(), ' ').GetAllTokens(words);
    return;
  }
  const int space = line.Left(paren).ReverseFind(' ');
  if (space < 0) {
    words.push_back(line);
    return;
  }
  StringTokenizer(line.Left(space).c_str(), ' ').GetAllTokens(words);
  words.push_back(line.Mid(space + 1));
}

bool ScriptBlock::parseAction(const CStdString& text, CStdString& out) {
  const int open = text.Find('(');
  const int close = text.ReverseFind(')');
  if (open < 0 || close < 0) return false;
  const CStdString name = text.Left(open);
  if (name.empty()) return false;
  out = name;
  if (close > open + 1) out += "," + text.Mid(open + 1, close - open - 1);
  return true;
}

std::int32_t ScriptBlock::Parse() {
  if (!section_) {
    GetDebugLog() << "ScriptBlock::Parse: Invalid main section. Parsing failed miserably."
                  << std::endl;
    return -1;
  }
  bool inside = false;
  if (start_line_ == -1) {
    branches_.push_back(std::make_unique<ScriptSection>());
    start_line_ = 0;
    inside = true;
  }
  const auto& lines = section_->lines;
  std::vector<CStdString> words;
  for (std::int32_t i = start_line_; i < static_cast<std::int32_t>(lines.size()); ++i) {
    CStdString line = lines[i];
    splitLine(line, words);
    const CStdString first = words.empty() ? CStdString() : words[0];
    if (inside) {
      if (line == "}") return i;
      if (words.size() >= 2 && first == "}" && Is(words[1], "else")) {
        words.resize(4);
        auto branch = std::make_unique<ScriptSection>();
        branch->name = words[3];
        branches_.push_back(std::move(branch));
        inside = false;
        continue;
      }
      if (Is(first, "if")) {
        ScriptBlock nested(section_, i, reboot_indication_, variables_, components_);
        const std::int32_t end = nested.Parse();
        if (end != -1) {
          if (!branches_.empty()) nested.chooseBranch(branches_.back()->lines);
          i = end;
        }
        continue;
      }
      CStdString statement;
      if (!parseAction(line, statement) || statement.empty()) {
        GetDebugLog() << "ScriptBlock::Parse: Failure parsing statement: " << line << std::endl;
        continue;
      }
      if (!branches_.empty()) branches_.back()->lines.push_back(statement);
      continue;
    }
    if (Is(first, "if")) {
      auto branch = std::make_unique<ScriptSection>();
      if (words.size() < 2) {
        // An "if" without a condition opens a branch that is never taken.
        GetDebugLog() << "ScriptBlock::Parse: Failure parsing statement: " << line << std::endl;
        never_taken_.push_back(branches_.size());
      } else {
        branch->name = words[1];
      }
      branches_.push_back(std::move(branch));
      continue;
    }
    if (line == "{") inside = true;
  }
  return static_cast<std::int32_t>(lines.size());
}

void ScriptBlock::chooseBranch(std::vector<CStdString>& target) {
  for (size_t i = 0; i < branches_.size(); ++i) {
    const ScriptSection& branch = *branches_[i];
    bool dead = false;
    for (size_t n : never_taken_) dead = dead || n == i;
    if (dead) continue;
    if (branch.name.empty() || evalCondition(branch.name)) {
      target.insert(target.end(), branch.lines.begin(), branch.lines.end());
      return;
    }
  }
}
