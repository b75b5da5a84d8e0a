// One parse of one script section: its if / { / } / } else structure cut into branches, each a
// condition and its statements, and the conditions that choose among them. The context that
// the conditions read (reboot indication, variables, component map) comes with the block.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"
#include "script/component_state.h"
#include "script/script_section.h"

class ScriptBlock {
 public:
  // Start line -1 parses the whole section; a nested block starts at its "if" line.
  ScriptBlock(const ScriptSection* section, std::int32_t start_line,
              unsigned char* reboot_indication, StringMap* variables, ComponentMap* components);
  virtual ~ScriptBlock() = default;
  ScriptBlock(const ScriptBlock&) = delete;
  ScriptBlock& operator=(const ScriptBlock&) = delete;

  // The index of the line that closed the block, the line count at the end, -1 on failure.
  std::int32_t Parse();
  // Appends the statements of the first branch whose condition holds.
  void chooseBranch(std::vector<CStdString>& target);
  static void splitLine(CStdString& line, std::vector<CStdString>& words);
  // "Name(a, b)" becomes "Name,a, b"; false without "(" and ")" or without a name.
  static bool parseAction(const CStdString& text, CStdString& out);

  bool evalCondition(const CStdString& condition);
  static bool compareText(CStdString value, CStdString operand, const CStdString& op);
  static bool compareNumber(std::int32_t number, const CStdString& op, std::int32_t value);

  // The printer conditions' look-ups in Drivers.ini and the spooler.
  bool findInstalledModel(CStdString& model);
  bool findDefaultPrinter(const CStdString& model, CStdString& printer);
  // Expands a compressed file into the folder of that name below the temporary folder.
  static bool expandCompressedFile(PathObject& path, const CStdString& folder);

  const std::vector<std::unique_ptr<ScriptSection>>& GetBranches() const { return branches_; }
  unsigned char* GetRebootIndication() const { return reboot_indication_; }
  StringMap* GetVariables() const { return variables_; }
  ComponentMap* GetComponents() const { return components_; }

 private:
  bool evalGuiCondition(const CStdString& name, const std::vector<CStdString>& args, bool& result);
  bool evalSystemCondition(const CStdString& name, const std::vector<CStdString>& args,
                           bool& result);
  bool isDirectoryValid(const std::vector<CStdString>& args);
  void store(const CStdString& variable, const CStdString& value);

  const ScriptSection* section_;
  std::int32_t start_line_;
  std::vector<std::unique_ptr<ScriptSection>> branches_;
  std::vector<size_t> never_taken_;  // branches of an "if" without a condition
  unsigned char* reboot_indication_;
  StringMap* variables_;
  ComponentMap* components_;
};
