// The GUI script engine: loads the script file once, turns a section into a block, queues the
// statements of its chosen branches and runs the queue through the extension and the built-in
// commands. Process-wide state, used from the GUI thread only.
#pragma once

#include <set>
#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/std_string.h"
#include "script/script_block.h"
#include "script/script_extension.h"
#include "script/script_host.h"
#include "script/script_section.h"

class ScriptControl {
 public:
  ScriptControl() = delete;

  // Runs deeper than this through RunSection end with false.
  static constexpr int kMaxSectionDepth = 32;
  // A run from outside that has run this many statements, those of the sections it ran
  // included, ends with false: sections that each run the next twice stay within the depth
  // and would still run without end.
  static constexpr int kMaxRunStatements = 10000;

  // Stores both pointers and loads "<name>" from the folder "config" beside the program's folder
  // ("main.cgf" for an empty name; a name with a folder part is a whole path).
  static bool Initialize(ScriptApplication* application, ScriptExtension* extension,
                         const CStdString& file_name);
  // The window side: control directory, named controls, dialogs. Null leaves every window
  // operation without a window.
  static void SetHost(ScriptHost* host);
  static ScriptHost* GetHost();
  static ScriptApplication* GetApplication();
  static ScriptExtension* GetExtension();
  static const ScriptSectionFile& GetSectionFile();

  static bool parseSection(const CStdString& name);
  static bool parseEventSection(const CStdString& window, const CStdString& control,
                                const CStdString& event);
  static bool parseInitSection(const CStdString& window);
  static bool parseEnableControlsSection(const CStdString& window);
  // True unless a Break ended the run (here or in a section a RunSection ran).
  static bool RunScript(ScriptWindow* window);

  // The extension's resolver; false, `out` untouched, without an extension.
  static bool ResolveScriptString(const CStdString& text, CStdString& out);
  // The uninstaller's message dialog through the host; kAnswerCancel without a host.
  static int ShowMessageBox(ScriptWindow* parent, const CStdString& message,
                            const CStdString& caption, long style);

  static ScriptBlock* createBlock(const ScriptSection* section);
  static void takeQueue(std::vector<CStdString>& out);

  static void changeWindow(ScriptWindow* running, const CStdString& window_name,
                           const CStdString& target, bool capture);
  static void checkTreeItems(ScriptTree* tree, TreeItem item, bool check, bool recurse,
                             bool include_disabled);

  // The tree writers of the uninstall script.
  static void writeTreeToScript(IniFile& script, ScriptTree* tree, TreeItem item,
                                CStdString section, std::vector<CStdString> values);
  static void writeHiddenTreeItem(IniFile& script, ScriptTree* tree, const TreeRecord& record,
                                  const TreeRecord& parent, std::vector<CStdString> values);
  static bool isTreeItemChosen(ScriptTree* tree, const CStdString& key);

 private:
  // 1 when the statement was a built-in command, 0 when the run must end with false.
  static bool runBuiltIn(const CStdString& name, std::vector<CStdString>& params,
                         ScriptWindow* window, bool& stop);
  static bool runTreeCommand(const CStdString& name, std::vector<CStdString>& params,
                             ScriptWindow* window);
  static void runProgram(bool as_user, std::vector<CStdString>& params);
  static bool isTreeItemChosen(ScriptTree* tree, const CStdString& key,
                               std::set<CStdString>& evaluating);
};
