// A toolkit window as the script engine sees it: its place, size, state and class views. One
// view per window, made on the first look-up and dropped when the window goes. GUI thread only.
#pragma once

#include <map>
#include <memory>

#include "script/script_host.h"

class wxWindow;

class ToolkitScriptWindow : public ScriptWindow {
 public:
  explicit ToolkitScriptWindow(wxWindow* window) : window_(window) {}

  // The view of the window; null for null.
  static ScriptWindow* Of(wxWindow* window);
  static wxWindow* WindowOf(ScriptWindow* view);

  int GetId() override;
  bool IsShown() override;
  ScriptWindow* GetParent() override;
  void Show(bool show) override;
  void Enable(bool enable) override;
  void SetFocus() override;
  void Move(int x, int y) override;
  void SetSize(int width, int height) override;
  void GetSize(int& width, int& height) override;
  void SetClientSize(int width, int height) override;
  void Reparent(ScriptWindow* parent) override;
  bool IsChildWindow() override;
  void SetVirtualSize(int width, int height) override;

  ScriptTree* AsTree() override;
  ScriptSplitter* AsSplitter() override;
  ScriptListBox* AsListBox() override;
  ScriptComboBox* AsComboBox() override;
  ScriptGrid* AsGrid() override;
  ScriptDropdownMenu* AsDropdownMenu() override;

  wxWindow* window() const { return window_; }

 private:
  wxWindow* window_;
};
