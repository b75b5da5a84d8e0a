/*
 * Links each control's numeric id to its name, text value and window, so that code which knows
 * only a name can reach the window. Register hands out the id first; window and value are filled
 * in later under it. One instance serves the process, and its public methods lock a recursive
 * mutex because the lookups by name call other locking methods.
 */
#include "app/control_directory.h"

#include <algorithm>

#include "engine/foundation/text_compare.h"

ControlDirectory& ControlDirectory::Get() {
  static ControlDirectory directory;
  return directory;
}

// Takes no lock itself, so the caller must hold mutex_. An unknown id gets a new empty entry, also
// when it is only read.
ControlEntry& ControlDirectory::entry(int id) {
  return entries_[id];
}

int ControlDirectory::Register(const CStdString& name) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Ids count upwards and are not reused after Erase; a repeated name simply gets another id.
  const int id = next_id_++;
  entries_[id] = ControlEntry{name, CStdString(), nullptr};
  return id;
}

void ControlDirectory::SetWindow(int id, wxWindow* window) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  entry(id).window = window;
}

void ControlDirectory::SetValue(int id, const CStdString& value) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  entry(id).value = value;
}

CStdString ControlDirectory::GetValue(int id) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return entry(id).value;
}

CStdString ControlDirectory::NameFromId(int id) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return entry(id).name;
}

int ControlDirectory::IdFromName(const CStdString& name) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The comparison ignores case, and among equal names the first in the container's order wins.
  for (const auto& [id, item] : entries_)
    if (item.name.EqualsNoCase(name.c_str())) return id;
  return -1;
}

wxWindow* ControlDirectory::WindowFromId(int id) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (id == -1) return nullptr;
  // Uses find instead of entry(), so that a failed lookup adds nothing.
  auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : found->second.window;
}

wxWindow* ControlDirectory::WindowFromName(const CStdString& name) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The outer lock spans both lookups, so no Erase can come between them.
  return WindowFromId(IdFromName(name));
}

void ControlDirectory::Erase(int id) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  entries_.erase(id);
}

int ControlDirectory::NextId() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Tells the id the next Register will give, without reserving it.
  return next_id_;
}

void ControlDirectory::AddExtButton(ExtButton* button) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  default_buttons_.push_back(button);
}

void ControlDirectory::RemoveExtButton(ExtButton* button) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto found = std::find(default_buttons_.begin(), default_buttons_.end(), button);
  if (found != default_buttons_.end()) default_buttons_.erase(found);
}

void ControlDirectory::ResetForTest() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  entries_.clear();
  default_buttons_.clear();
  next_id_ = kFirstId;
}
