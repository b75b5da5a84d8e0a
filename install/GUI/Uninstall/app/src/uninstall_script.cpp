/*
 * Carries out the uninstaller's script commands. RunCommand matches a command name to a method and
 * passes it the raw parameters; the methods resolve them as needed and leave their results in the
 * application's variables or in its uninstall script. StartUninstall is run outside the table
 * because it has an answer of its own: kStopRun when the chosen script is rejected. A command that
 * turns down its parameters by their number does nothing further, yet still counts as handled.
 */
#include "app/uninstall_script.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <wx/event.h>
#include <wx/window.h>

#include "app/install_engine.h"
#include "app/uninstall_app.h"
#include "engine/factory/install_factory.h"
#include "engine/components/printer_component.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_section.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_block.h"
#include "script/script_control.h"

namespace {

// The event ChangeLanguage queues on the top window; no window handles it.
constexpr int kChangeLanguageEvent = 8010;
constexpr long kScriptErrorBox = kDialogOk | kDialogIconError;

std::vector<CStdString> Split(const CStdString& text, char delimiter) {
  std::vector<CStdString> parts;
  StringTokenizer(text.c_str(), delimiter).GetAllTokens(parts);
  return parts;
}

CStdString Parameter(const std::vector<CStdString>& p, size_t index) {
  return index < p.size() ? p[index] : CStdString();
}

bool Is(const CStdString& a, const char* b) {
  return a.EqualsNoCase(b);
}

}  // namespace

int UninstallScript::RunCommand(const CStdString& name, std::vector<CStdString>& p) {
  using Command = void (UninstallScript::*)(std::vector<CStdString>&);
  // Names are compared without regard to case. A null method marks ClearScript, which is done in
  // the loop itself.
  static constexpr std::pair<const char*, Command> kCommands[] = {
      {"ClearScript", nullptr},
      {"WriteToScript", &UninstallScript::WriteToScript},
      {"WriteTreeToScript", &UninstallScript::WriteTreeToScript},
      {"SetVariable", &UninstallScript::SetVariable},
      {"FormatString", &UninstallScript::FormatString},
      {"FormatStringEx", &UninstallScript::FormatStringEx},
      {"ChangeLanguage", &UninstallScript::ChangeLanguage},
      {"TreeNodeCount", &UninstallScript::TreeNodeCount},
      {"PrinterBusy", &UninstallScript::PrinterBusy},
      {"RunUnInstallAction", &UninstallScript::RunUnInstallAction},
      {"PopulateUninstallTree", &UninstallScript::PopulateUninstallTree},
  };
  if (Is(name, "StartUninstall")) return StartUninstall(p);
  for (const auto& [command, run] : kCommands) {
    if (!Is(name, command)) continue;
    if (run)
      (this->*run)(p);
    else
      app_.GetUninstallScript().DeleteAllSections();  // the file name stays
    return kHandled;
  }
  return kNotMine;
}

ScriptBlock* UninstallScript::CreateBlock(const ScriptSection* section) {
  return new ScriptBlock(section, -1, app_.GetRebootIndication(), &app_.GetVariables(), nullptr);
}

// Drops the success flag of ResolveString, for callers that go on with whatever came out;
// WriteToScript calls ResolveString directly where a failure must stop it.
CStdString UninstallScript::Resolved(const CStdString& text) {
  CStdString out;
  ResolveString(text, out);
  return out;
}

// Null covers three cases: no script host, no window of that name, or a window that is not a tree.
ScriptTree* UninstallScript::TreeNamed(const CStdString& name) {
  ScriptHost* host = ScriptControl::GetHost();
  ScriptWindow* window = host ? host->WindowFromName(name) : nullptr;
  return window ? window->AsTree() : nullptr;
}

int UninstallScript::StartUninstall(std::vector<CStdString>& p) {
  if (p.size() < 2 || p.size() > 6) {
    GetDebugLog() << "ScriptControl::RunScript:StartUninstall: Invalid parameters." << std::endl;
    return kHandled;
  }
  const CStdString scriptControl = p.size() >= 4 ? p[3] : CStdString();
  // The count decides how the last parameter is read: "wait" is looked at only when there are
  // exactly five, and the gauge is taken only when there are six.
  const bool wait = p.size() == 5 && Is(p[4], "wait");
  const CStdString stepGauge = p.size() == 6 ? p[5] : CStdString();
  // An empty control name runs the script the application already holds. A rejected choice puts
  // the focus back on its control and stops the run before the engine starts.
  if (!scriptControl.empty() && !CheckChosenScript(scriptControl)) {
    if (ScriptHost* host = ScriptControl::GetHost())
      if (ScriptWindow* window = host->WindowFromName(scriptControl)) window->SetFocus();
    return kStopRun;
  }
  app_.RunEngine(p[0], p[1], Parameter(p, 2), stepGauge, wait, true);
  return kHandled;
}

// The file must exist and pass the engine's own validation before the application's script is
// touched, so a rejected choice leaves that script as it was.
bool UninstallScript::CheckChosenScript(const CStdString& control) {
  ScriptHost* host = ScriptControl::GetHost();
  const CStdString chosen = host ? host->GetValue(host->IdFromName(control)) : CStdString();
  PathObject enginePath = GetSystemPath(SystemPath::kProgramDir);
  enginePath.SetFileName(kEngineDllName);
  InstallEngine engine(enginePath);
  const PathObject path(chosen);
  if (!FileOp::Exists(path)) {
    ScriptControl::ShowMessageBox(nullptr, ResolveText("%Script.ScriptInvalid%"),
                                  ResolveText("%Script.ScriptInvalidTitle%"), kScriptErrorBox);
    return false;
  }
  if (!engine.ValidateScript(path.GetFullPath())) {
    ScriptControl::ShowMessageBox(nullptr, NlsFile::GetString("ScriptNoinstalloptions"),
                                  NlsFile::GetString("SelectExistingScript"), kScriptErrorBox);
    return false;
  }
  IniFile& script = app_.GetUninstallScript();
  script.SetFileName(path.GetFullPath());
  script.Read(path.GetFullPath());
  return true;
}

// Takes a dotted target and a value: the last part is the key, the ones before it are sections,
// created if missing and each linked from the one before. For "Uninstall.Drivers.Color" and
// "true", section Uninstall gets Drivers=1 and section Drivers gets Color=1.
void UninstallScript::WriteToScript(std::vector<CStdString>& p) {
  if (p.empty()) {
    GetDebugLog() << "ScriptControl::RunScript:WriteToScript: Invalid parameters." << std::endl;
    return;
  }
  const std::vector<CStdString> parts = Split(Resolved(p[0]), '.');
  if (parts.size() < 2) return;
  IniFile& script = app_.GetUninstallScript();
  IniSection* section = nullptr;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    CStdString name;
    if (!ResolveString(parts[i], name)) return;
    const int dot = name.ReverseFind('.');
    // A part that resolves to a dotted name counts by its last piece: "Suite.Scan" becomes "Scan".
    if (dot >= 0) name = name.Mid(dot + 1);
    if (section) section->AddValue(name, "1");
    section = script.GetSection(name);
    if (!section) {
      if (name.empty()) return;
      section = new IniSection(name);
      script.AddSection(section);
    }
  }
  CStdString value;
  if (!ResolveString(Parameter(p, 1), value)) {
    GetDebugLog() << "ScriptControl::RunScript:WriteToScript: Unable to resolve script string : "
                  << Parameter(p, 1) << std::endl;
    return;
  }
  if (Is(value, "true"))
    value = "1";
  else if (Is(value, "false"))
    value = "0";
  CStdString key;
  if (!ResolveString(parts.back(), key)) return;
  // The section cannot be null here: two or more parts mean the loop ran, and each round either
  // ends with a section or returns.
  section->AddValue(key, ResolveText(value));
}

void UninstallScript::WriteTreeToScript(std::vector<CStdString>& p) {
  if (p.empty() || p.size() > 2) return;
  ScriptTree* tree = TreeNamed(p[0]);
  if (!tree) return;
  std::vector<CStdString> values;
  if (p.size() == 2) values = Split(p[1], '|');
  ScriptControl::writeTreeToScript(app_.GetUninstallScript(), tree, tree->GetRootItem(),
                                   tree->GetTreeName(), values);
}

void UninstallScript::SetVariable(std::vector<CStdString>& p) {
  if (p.size() != 2) return;
  app_.GetVariables()[p[0]] = Resolved(p[1]);
}

// Replaces p[1] by p[2] throughout p[0] and stores the result in the variable p[3]. The search
// text is taken as written, while the text and the replacement are resolved. An empty text returns
// early and leaves the variable as it was.
void UninstallScript::FormatString(std::vector<CStdString>& p) {
  if (p.size() != 4) return;
  const std::string text = Resolved(p[0]);
  if (text.empty()) return;
  const std::string search = p[1];
  const std::string replacement = Resolved(p[2]);
  std::string result = text;
  // An empty search text would be found at the same place for ever, so the text is then passed on
  // unchanged. Otherwise the scan goes on after each match in the source, so inserted text is not
  // searched again: "." to ".." turns "a.b" into "a..b".
  if (!search.empty()) {
    result.clear();
    size_t at = 0;
    for (size_t found; (found = text.find(search, at)) != std::string::npos;
         at = found + search.size())
      result += text.substr(at, found - at) + replacement;
    result += text.substr(at);
  }
  app_.GetVariables()[p[3]] = CStdString(result);
}

// Cuts the format into one piece per argument and joins the formatted pieces. For "%s of %s" with
// 2 and 5, the first piece is "%s of ", cut at the "%" in position 6, and the second is "%s",
// giving "2 of 5". Once the format is used up, further arguments add nothing.
void UninstallScript::FormatStringEx(std::vector<CStdString>& p) {
  if (p.size() < 2) return;
  const std::string format = p[0];
  std::string result;
  size_t at = 0;
  for (size_t k = 1; k + 1 < p.size(); ++k) {
    std::string piece;
    if (at < format.size()) {
      // The first piece reaches past the first "%" so that it holds the first conversion.
      size_t from = at + 1;
      if (k == 1) {
        const size_t first = format.find('%');
        from = first == std::string::npos ? 0 : first + 1;
      }
      const size_t end = from > format.size() ? std::string::npos : format.find('%', from);
      piece = format.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? format.size() : end;
    }
    result += FormatScriptPiece(piece, Resolved(p[k]));
  }
  app_.GetVariables()[p.back()] = result;
}

CStdString FormatScriptPiece(const CStdString& piece, const CStdString& argument) {
  // The format comes from the script: only "%s" reads the argument, so no conversion can read
  // what was not passed.
  constexpr size_t kWidestField = 65535;
  std::string out;
  const std::string& text = piece;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    size_t j = i + 1;
    bool left = false;
    // Of these flags only "-" has an effect. A "0" is taken here too, so "%05s" has width 5 and is
    // still padded with spaces.
    while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos)
      left |= text[j++] == '-';
    auto number = [&](size_t& value) {
      value = 0;
      bool any = false;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        // The value stops at 65536, so a long run of digits cannot overflow, and a width that
        // large is still seen as too wide below.
        value = std::min(value * 10 + (text[j++] - '0'), kWidestField + 1);
        any = true;
      }
      return any;
    };
    size_t width = 0, precision = 0;
    number(width);
    bool precise = false;
    if (j < text.size() && text[j] == '.') {
      ++j;
      number(precision);
      precise = true;
    }
    if (j >= text.size() || text[j] != 's' || width > kWidestField) {
      // Not a string conversion: copied as written.
      const size_t end = std::min(j + 1, text.size());
      out += text.substr(i, end - i);
      i = end;
      continue;
    }
    std::string field = argument;
    // Precision cuts first and width pads after: "%5.2s" with "abcd" gives three spaces and "ab".
    // A dot without digits is precision 0 and empties the field.
    if (precise && precision < field.size()) field.resize(precision);
    if (field.size() < width) {
      const std::string pad(width - field.size(), ' ');
      field = left ? field + pad : pad + field;
    }
    out += field;
    i = j + 1;
  }
  return out;
}

void UninstallScript::ChangeLanguage(std::vector<CStdString>& p) {
  if (p.size() != 1) return;
  const CStdString language = Resolved(p[0]);
  wxWindow* top = app_.GetTopWindow();
  if (!top) return;
  wxCommandEvent event(kChangeLanguageEvent, 0);
  event.SetString(wxString(language.c_str()));
  top->GetEventHandler()->AddPendingEvent(event);
}

void UninstallScript::TreeNodeCount(std::vector<CStdString>& p) {
  if (p.size() != 3) return;
  ScriptTree* tree = TreeNamed(p[0]);
  if (!tree) return;
  CStdString key = p[1];
  const TreeItem item = tree->FindItem(key, false);
  // A node that is not found still sets the variable, to 0, while a missing tree leaves it alone.
  const size_t count = IsValidTreeItem(item) ? tree->GetChildren(item).size() : 0;
  CStdString text;
  text.Format("%u", static_cast<unsigned>(count));
  app_.GetVariables()[p[2]] = text;
}

void UninstallScript::PrinterBusy(std::vector<CStdString>& p) {
  if (p.size() != 2) {
    GetDebugLog() << "ScriptControl::RunScript:PrinterBusy: Invalid parameters." << std::endl;
    return;
  }
  // The answer is turned round: an empty queue means not busy, hence "false".
  app_.GetVariables()[p[1]] = PrinterComponent::IsQueueEmpty(Resolved(p[0])) ? "false" : "true";
}

void UninstallScript::RunUnInstallAction(std::vector<CStdString>& p) {
  if (p.size() < 3) return;
  std::vector<CStdString> params;
  for (size_t i = 2; i < p.size(); ++i) params.push_back(Resolved(p[i]));
  // Here the last parameter is a "|" list whose pieces are resolved one by one, replacing the
  // value resolved as a whole above. The check for three parameters guarantees that params has a
  // last element.
  if (Is(p[1], "RunLibFunction")) {
    CStdString joined;
    const std::vector<CStdString> parts = Split(p.back(), '|');
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "|" : "") + Resolved(parts[i]);
    params.back() = joined;
  }
  CustomFactory factory;
  std::unique_ptr<Action> action(factory.makeAction(p[1], params));
  const bool done = action && action->Perform();
  app_.GetVariables()[p[0]] = done ? "true" : "false";
}

void UninstallScript::PopulateUninstallTree(std::vector<CStdString>& p) {
  if (p.size() > 2) return;
  ReadUninstallKeys("Uninstall");
  // With no uninstall keys there is nothing to put in a tree, so the script just gets
  // Uninstaller=1 and the tree is left alone.
  if (uninstallKeys.empty()) {
    app_.GetUninstallScript().CreateSection("Uninstall")->AddValue("Uninstaller", "1");
    return;
  }
  if (ScriptTree* tree = TreeNamed(Parameter(p, 0))) PopulateTree(tree, Parameter(p, 1));
}
