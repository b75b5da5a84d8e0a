// The uninstaller's extension of the GUI script: its own commands (the uninstall script, the
// uninstall tree, variables, printer queues, single install actions and the engine run), its
// references in script texts ("#control", "@section.key", "!variable") and the blocks that
// carry the application's reboot indication and variables.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"
#include "script/script_extension.h"
#include "script/script_host.h"

class UninstallApp;

class UninstallScript : public ScriptExtension {
 public:
  // What RunCommand answers for a statement that is none of this extension's.
  static constexpr int kNotMine = -1;

  explicit UninstallScript(UninstallApp& app) : app_(app) {}

  // 1 for every command of this extension (also after a parameter error), 0 when StartUninstall
  // refused the chosen script, kNotMine otherwise.
  int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) override;
  bool ResolveString(const CStdString& text, CStdString& resolved) override;
  ScriptBlock* CreateBlock(const ScriptSection* section) override;

  // Appends the non-empty keys of that section of the uninstall script; never cleared.
  void ReadUninstallKeys(const CStdString& section);
  void PopulateTree(ScriptTree* tree, const CStdString& windowLink);
  void AddSectionItems(ScriptTree* tree, const CStdString& section, const CStdString& groupKey,
                       const CStdString& windowLink);

  const std::vector<CStdString>& GetUninstallKeys() const { return uninstallKeys; }

 private:
  int StartUninstall(std::vector<CStdString>& p);
  void WriteToScript(std::vector<CStdString>& p);
  void WriteTreeToScript(std::vector<CStdString>& p);
  void SetVariable(std::vector<CStdString>& p);
  void FormatString(std::vector<CStdString>& p);
  void FormatStringEx(std::vector<CStdString>& p);
  void ChangeLanguage(std::vector<CStdString>& p);
  void TreeNodeCount(std::vector<CStdString>& p);
  void PrinterBusy(std::vector<CStdString>& p);
  void RunUnInstallAction(std::vector<CStdString>& p);
  void PopulateUninstallTree(std::vector<CStdString>& p);
  // Accepts the script the user picked in that control; false after its box.
  bool CheckChosenScript(const CStdString& control);
  CStdString Resolved(const CStdString& text);
  ScriptTree* TreeNamed(const CStdString& name);

  UninstallApp& app_;
  std::vector<CStdString> uninstallKeys;
};

// One piece of FormatStringEx: "%s" (with flags, width and precision) takes the text, "%%" is a
// percent sign, and any other conversion stays as written.
CStdString FormatScriptPiece(const CStdString& piece, const CStdString& argument);
