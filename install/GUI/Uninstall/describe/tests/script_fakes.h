// The script engine's side that the description uses, for its tests: a host that records the
// message dialogs it is asked for, and an extension that resolves "{name}" to "<name>".
#pragma once

#include <string>
#include <vector>

#include "script/script_control.h"
#include "script/script_extension.h"
#include "script/script_host.h"

namespace describe_test {

struct Message {
  std::string text;
  std::string caption;
  long style;
};

class MessageHost : public ScriptHost {
 public:
  ScriptWindow* WindowFromName(const CStdString&) override { return nullptr; }
  int IdFromName(const CStdString&) override { return -1; }
  CStdString NameFromId(int) override { return CStdString(); }
  CStdString GetValue(int) override { return CStdString(); }
  void SetValue(int, const CStdString&) override {}
  int GetControlItemCount(const CStdString&) override { return 0; }
  void SetControlValue(const CStdString&, const CStdString&) override {}
  void SetEditMaxLength(const CStdString&, const CStdString&) override {}
  void ClearNamedControl(const CStdString&) override {}
  void AddValueToControl(const CStdString&, const CStdString&, bool) override {}
  void RemoveListItem(const CStdString&, const CStdString&, bool) override {}
  int ShowMessageDialog(ScriptWindow*, const CStdString& message, const CStdString& caption,
                        long style) override {
    messages.push_back({message, caption, style});
    return kAnswerOk;
  }
  PrintOutcome PrintTestPage(const CStdString&, const CStdString&, const CStdString&) override {
    return PrintOutcome::kCancelled;
  }
  void PumpPaint() override {}

  std::vector<Message> messages;
};

class BraceExtension : public ScriptExtension {
 public:
  int RunCommand(const CStdString&, std::vector<CStdString>&) override { return kNotHandled; }
  bool ResolveString(const CStdString& text, CStdString& resolved) override {
    resolved = text;
    resolved.Replace("{", "<");
    resolved.Replace("}", ">");
    return true;
  }
  ScriptBlock* CreateBlock(const ScriptSection*) override { return nullptr; }
};

// Puts the fakes in place for one test and takes them away again.
class ScriptSide {
 public:
  ScriptSide() {
    ScriptControl::SetHost(&host);
    ScriptControl::Initialize(nullptr, &extension, "none.cgf");
  }
  ~ScriptSide() {
    ScriptControl::SetHost(nullptr);
    ScriptControl::Initialize(nullptr, nullptr, "none.cgf");
  }
  ScriptSide(const ScriptSide&) = delete;
  ScriptSide& operator=(const ScriptSide&) = delete;

  MessageHost host;
  BraceExtension extension;
};

}  // namespace describe_test
