// The engine's process-wide state: the script file, the command queue and the run that drains
// it through the extension and the built-in commands.
#include "script/script_control.h"

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/system_path.h"
#include "script_text.h"

namespace {

struct EngineState {
  ScriptApplication* application = nullptr;
  ScriptExtension* extension = nullptr;
  ScriptHost* host = nullptr;
  ScriptSectionFile sections;
  std::vector<CStdString> queue;
  int runs = 0;        // RunScript calls in progress, nested ones included
  int statements = 0;  // run since the outermost call began
};

// Counts the calls in progress; the outermost one starts the statement count.
class RunScope {
 public:
  explicit RunScope(EngineState& state) : state_(state) {
    if (state_.runs++ == 0) state_.statements = 0;
  }
  ~RunScope() { --state_.runs; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  EngineState& state_;
};

EngineState& State() {
  static EngineState state;
  return state;
}

}  // namespace

bool ScriptControl::Initialize(ScriptApplication* application, ScriptExtension* extension,
                               const CStdString& file_name) {
  EngineState& state = State();
  state.application = application;
  state.extension = extension;
  PathObject folder = GetSystemPath(SystemPath::kProgramDir).GetParent();
  folder.AppendDirectory("config");
  PathObject file;
  const PathObject named(file_name);
  if (file_name.empty()) {
    file = folder;
    file.SetFileName("main.cgf");
  } else if (named.HasDirectory()) {
    file = named;
  } else {
    file = folder;
    file.SetFileName(named.GetFileName().c_str());
  }
  if (!FileOp::Exists(file)) {
    GetDebugLog() << "ScriptControl::Initialize: Script file does not exist:" << file.GetFullPath()
                  << std::endl;
    return false;
  }
  state.sections.Clear();
  return state.sections.Load(file.GetFullPath());
}

void ScriptControl::SetHost(ScriptHost* host) {
  State().host = host;
}

ScriptHost* ScriptControl::GetHost() {
  return State().host;
}

ScriptApplication* ScriptControl::GetApplication() {
  return State().application;
}

ScriptExtension* ScriptControl::GetExtension() {
  return State().extension;
}

const ScriptSectionFile& ScriptControl::GetSectionFile() {
  return State().sections;
}

ScriptBlock* ScriptControl::createBlock(const ScriptSection* section) {
  if (ScriptExtension* extension = State().extension)
    if (ScriptBlock* block = extension->CreateBlock(section)) return block;
  return new ScriptBlock(section, -1, nullptr, nullptr, nullptr);
}

bool ScriptControl::parseSection(const CStdString& name) {
  const ScriptSection* section = State().sections.Find(name);
  if (!section) return false;
  std::unique_ptr<ScriptBlock> block(createBlock(section));
  if (block->Parse() == -1) {
    GetDebugLog() << "ScriptControl::parseSection: Block parsing failed." << std::endl;
    return false;
  }
  block->chooseBranch(State().queue);
  return true;
}

bool ScriptControl::parseEventSection(const CStdString& window, const CStdString& control,
                                      const CStdString& event) {
  return parseSection(window + "." + control + "." + event);
}

bool ScriptControl::parseInitSection(const CStdString& window) {
  if (window.empty()) return false;
  return parseSection(window + ".Init");
}

bool ScriptControl::parseEnableControlsSection(const CStdString& window) {
  if (window.empty()) return false;
  return parseSection(window + ".EnableControls");
}

void ScriptControl::takeQueue(std::vector<CStdString>& out) {
  std::vector<CStdString>& queue = State().queue;
  out.insert(out.end(), queue.begin(), queue.end());
  queue.clear();
}

bool ScriptControl::RunScript(ScriptWindow* window) {
  EngineState& state = State();
  RunScope scope(state);
  std::vector<CStdString> statements;
  takeQueue(statements);
  for (const CStdString& statement : statements) {
    if (++state.statements > kMaxRunStatements) {
      GetDebugLog() << "ScriptControl::RunScript: The run ended after " << kMaxRunStatements
                    << " statements at: " << statement << std::endl;
      return false;
    }
    std::vector<CStdString> params = script_text::Split(statement, ',');
    if (params.empty()) continue;
    const CStdString name = params.front();
    params.erase(params.begin());
    if (ScriptExtension* extension = State().extension) {
      std::vector<CStdString> offered = params;
      const int answer = extension->RunCommand(name, offered);
      if (answer == ScriptExtension::kStopRun) return true;
      if (answer == ScriptExtension::kHandled) continue;
    }
    bool stop = false;
    if (!runBuiltIn(name, params, window, stop))
      GetDebugLog() << "ScriptControl::RunScript: Action name is invalid: " << name << std::endl;
    if (stop) return false;
  }
  return true;
}

bool ScriptControl::ResolveScriptString(const CStdString& text, CStdString& out) {
  ScriptExtension* extension = State().extension;
  return extension && extension->ResolveString(text, out);
}

int ScriptControl::ShowMessageBox(ScriptWindow* parent, const CStdString& message,
                                  const CStdString& caption, long style) {
  ScriptHost* host = State().host;
  return host ? host->ShowMessageDialog(parent, message, caption, style) : kAnswerCancel;
}
