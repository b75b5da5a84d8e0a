// One section of an INI file.
#include "engine/foundation/ini_section.h"

#include <atomic>

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_file.h"

namespace {

std::atomic<unsigned> g_renames{0};

}  // namespace

bool IniSection::GetValue(const CStdString& key, CStdString& value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

void IniSection::AddValue(const CStdString& key, const CStdString& value) {
  ++adds_;
  if (tally_.tally) ++tally_.tally->adds;
  auto it = values_.find(key);
  if (it == values_.end()) {
    ++new_keys_;
    if (tally_.tally) ++tally_.tally->newKeys;
    key_order_.push_back(key);
    values_.emplace(key, value);
  } else {
    it->second = value;
  }
  lines_.emplace(static_cast<int>(lines_.size()), std::make_pair(key, value));
}

void IniSection::RemoveValue(const CStdString& key) {
  values_.erase(key);
  for (auto it = key_order_.begin(); it != key_order_.end(); ++it) {
    if (CollateTextNoCase(it->c_str(), it->GetLength(), key.c_str(), key.GetLength()) == 0) {
      key_order_.erase(it);
      break;
    }
  }
}

bool IniSection::Reset() {
  position_ = 0;
  line_position_ = 0;
  return !key_order_.empty();
}

void IniSection::Next() {
  ++position_;
  ++line_position_;
}

bool IniSection::GetCurrentValue(CStdString& key, CStdString& value) {
  if (position_ < 0 || position_ >= static_cast<int>(key_order_.size())) return false;
  const CStdString& wanted = key_order_[static_cast<size_t>(position_)];
  auto it = values_.find(wanted);
  if (it == values_.end()) {
    GetDebugLog() << "IniSection::GetCurrentValue: internal breakdown on item " << wanted
                  << std::endl;
    return false;
  }
  key = it->first;
  value = it->second;
  return true;
}

bool IniSection::GetCurrentValueWithDups(CStdString& key, CStdString& value) {
  if (line_position_ < 0 || line_position_ >= static_cast<int>(lines_.size())) return false;
  auto it = lines_.find(line_position_);
  if (it == lines_.end()) {
    GetDebugLog() << "IniSection::GetCurrentValueWithDups: internal breakdown on ID"
                  << line_position_ << std::endl;
    return false;
  }
  key = it->second.first;
  value = it->second.second;
  return true;
}

void IniSection::Merge(const IniSection& other, bool overwrite) {
  for (const auto& [key, value] : other.values_) {
    CStdString existing;
    if (overwrite || !GetValue(key, existing)) AddValue(key, value);
  }
}

bool IniSection::Write(TextFile& file, bool keyless) const {
  bool ok = file.WriteString("[" + name_ + "]\n");
  // A large file is written again and again as it changes: each line is made in one buffer.
  CStdString value, line;
  for (const CStdString& key : key_order_) {
    if (!GetValue(key, value)) continue;
    line.clear();
    if (!keyless || key.Find('#') < 0) {
      line += key;
      line += '=';
    }
    line += value;
    line += '\n';
    ok = file.WriteString(line) && ok;
  }
  return file.WriteString("\n") && ok;
}

void IniSection::SetName(const CStdString& name) {
  name_ = name;
  ++g_renames;
}

unsigned IniSection::RenameCount() {
  return g_renames.load();
}
