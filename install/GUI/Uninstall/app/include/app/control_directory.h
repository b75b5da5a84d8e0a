// The process's directory of GUI controls: every control made from a template gets a rising id
// (from 100, never reused) and an entry with its name, last stored value and window, through
// which the script reaches controls by name. Also the list of live default buttons.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/foundation/std_string.h"

class wxWindow;
class ExtButton;

struct ControlEntry {
  CStdString name;
  CStdString value;
  wxWindow* window = nullptr;  // not owned
};

class ControlDirectory {
 public:
  static constexpr int kFirstId = 100;

  static ControlDirectory& Get();

  int Register(const CStdString& name);
  // A lookup by id without an entry makes an empty one first.
  void SetWindow(int id, wxWindow* window);
  void SetValue(int id, const CStdString& value);
  CStdString GetValue(int id);
  CStdString NameFromId(int id);
  // The lowest id whose name matches without case; -1 when none.
  int IdFromName(const CStdString& name);
  wxWindow* WindowFromId(int id);
  wxWindow* WindowFromName(const CStdString& name);
  void Erase(int id);
  // The next id to be handed out.
  int NextId();

  void AddExtButton(ExtButton* button);
  void RemoveExtButton(ExtButton* button);
  // The first default button, in creation order, that is shown and enabled; the caller's test.
  template <typename Usable>
  ExtButton* FindDefaultButton(Usable usable) {
    std::vector<ExtButton*> buttons;
    {
      std::lock_guard<std::recursive_mutex> lock(mutex_);
      buttons = default_buttons_;
    }
    for (ExtButton* button : buttons)
      if (button && usable(button)) return button;
    return nullptr;
  }

  // Empties the directory and starts the ids at 100 again: a test's fresh run.
  void ResetForTest();

 private:
  ControlDirectory() = default;
  ControlEntry& entry(int id);

  // The engine's threads read the directory while the GUI thread changes it.
  std::recursive_mutex mutex_;
  std::map<int, ControlEntry> entries_;
  int next_id_ = kFirstId;
  std::vector<ExtButton*> default_buttons_;
};
