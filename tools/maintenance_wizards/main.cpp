// maintenance_wizards: opens one of the assistant's maintenance wizards on the machine that
// WINROOT names, as its opener in the assistant does, over the maintenance test host for printer
// "Office"; runs the steps of a script against it and prints the host's log.
//
//   maintenance_wizards alignment <script>   the alignment wizard, modeless (caller id 7)
//   maintenance_wizards cleaning <script>    the cleaning and test wizard, modeless (caller id 8)
//   maintenance_wizards reorder <script>     the ink reorder dialog, modeless (caller id 12)
//   maintenance_wizards verification <script>
//       the cartridge verification wizard of a product that trusts the printer's cartridge
//       report, as the cartridge topics open it: the change path first, then mode 2, modal
//       (caller id 3); the steps run inside its modal run, which ends after the last one
//   maintenance_wizards statement <script>
//       the same wizard of a product that does not trust the report: the user states the
//       cartridges on its verification page
//
// Script lines (words as the status-window host's scripts part them, "#" a comment):
//   set ink.InkStyle 2        a field of the window's records (status, ink, port, align)
//   ink 2 0x50 0x30           the ink style and the two cartridges' logical ids
//   status 2                  the printer status the next status request answers
//   session 0                 what opening a printer session answers (1 until told)
//   thresholds 5 20           the model's low-ink alert and warning levels, in percent
//   box 1                     the button the next message box is answered with
//   type 1096 12              a text typed into a control of the wizard's page, then left
//   click 6001                a click on a control of the wizard's page
//   choose 6146 2             an entry of a list of the wizard's page chosen, as the user does
//   picture align-start.png   the wizard's picture (a file relative to the machine root)
//   wait 500                  the loop runs for that many milliseconds
//   gone                      the loop runs until the wizard is closed: a person answers it on
//                             the desktop (QVX_DESKTOP=1); without a desktop the step is missed
// The lines before the first of type, click, choose, picture and wait set the printer up; the
// wizard opens there. Exit codes: 0 every step ran, 1 a step could not (named on stderr), 2 a
// wrong command line or script, 3 the machine could not be set up.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/maintenance/cart_change_path.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/maintenance/clean_and_test_wizard.h"
#include "assistant/maintenance/ink_reorder_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/qwa_globals.h"
#include "maintenance_host/maintenance_host.h"
#include "maintenance_host/maintenance_machine.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/ui_testing.h"
#include "status_host/host_script.h"
#include "status_host/scripted_printer.h"
#include "status_host/status_machine.h"

namespace {

namespace ui = platform::ui;
using status_host::ScriptStep;

struct Step {
  enum Kind {
    Set,
    Ink,
    Status,
    Session,
    Thresholds,
    Box,
    Type,
    Click,
    Choose,
    Picture,
    Wait,
    Gone
  };
  Kind kind = Set;
  int line = 0;
  std::string text;
  std::string value;
  std::vector<DWORD> numbers;
};

bool Number(const std::string& text, DWORD* value) {
  std::uint64_t number = 0;
  if (!platform::records::ParseNumber(text, std::numeric_limits<DWORD>::max(), &number))
    return false;
  *value = static_cast<DWORD>(number);
  return true;
}

// 1 parsed, 0 a line of the status-window host's, -1 a bad one.
int ParseOwnLine(const std::vector<std::string>& w, Step* step, std::string* why) {
  const std::string& verb = w[0];
  const auto numbers = [&](size_t count) {
    if (w.size() != count + 1) return false;
    for (size_t i = 1; i < w.size(); ++i) {
      DWORD value = 0;
      if (!Number(w[i], &value)) return false;
      step->numbers.push_back(value);
    }
    return true;
  };
  if (verb == "ink" || verb == "status" || verb == "session" || verb == "click") {
    step->kind = verb == "ink"      ? Step::Ink
                 : verb == "status" ? Step::Status
                 : verb == "click"  ? Step::Click
                                    : Step::Session;
    const size_t count = verb == "ink" ? 3 : 1;
    if (!numbers(count)) {
      *why = verb + " takes " + (count == 3 ? "three numbers" : "a number");
      return -1;
    }
    return 1;
  }
  if (verb == "thresholds") {
    step->kind = Step::Thresholds;
    if (!numbers(2)) {
      *why = "thresholds takes two numbers";
      return -1;
    }
    return 1;
  }
  if (verb == "choose") {
    step->kind = Step::Choose;
    if (!numbers(2)) {
      *why = "choose takes a control id and an entry number";
      return -1;
    }
    return 1;
  }
  if (verb == "type") {
    step->kind = Step::Type;
    DWORD id = 0;
    if (w.size() != 3 || !Number(w[1], &id)) {
      *why = "type takes a control id and a text";
      return -1;
    }
    step->numbers.push_back(id);
    step->value = w[2];
    return 1;
  }
  if (verb == "gone") {
    step->kind = Step::Gone;
    if (w.size() != 1) {
      *why = "gone takes no arguments";
      return -1;
    }
    return 1;
  }
  if (verb == "picture") {
    step->kind = Step::Picture;
    if (w.size() != 2 || w[1].empty()) {
      *why = "picture takes a file name";
      return -1;
    }
    step->value = w[1];
    return 1;
  }
  return 0;
}

bool ParseSteps(const std::string& text, std::vector<Step>* steps, std::string* why) {
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    start = end == std::string::npos ? text.size() + 1 : end + 1;
    ++number;
    std::vector<std::string> words;
    if (!status_host::SplitScriptLine(line, &words)) {
      *why = "line " + std::to_string(number) + ": a quote is left open";
      return false;
    }
    if (words.empty()) continue;
    Step step;
    step.line = number;
    std::string problem;
    const int own = ParseOwnLine(words, &step, &problem);
    if (own < 0) {
      *why = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
    if (own == 0) {
      // The shared lines, read by the status-window host's reader.
      std::vector<ScriptStep> shared;
      status_host::ScriptProblem shared_problem;
      if (!status_host::ParseScript(line, &shared, &shared_problem) || shared.size() != 1) {
        *why = "line " + std::to_string(number) + ": " +
               (shared_problem.text.empty() ? "no such step" : shared_problem.text);
        return false;
      }
      const ScriptStep& s = shared[0];
      if (s.kind == ScriptStep::Set) {
        step.kind = Step::Set;
        step.text = s.text;
        step.value = s.value;
      } else if (s.kind == ScriptStep::Box) {
        step.kind = Step::Box;
        step.numbers.push_back(static_cast<DWORD>(s.number));
      } else if (s.kind == ScriptStep::Wait) {
        step.kind = Step::Wait;
        step.numbers.push_back(static_cast<DWORD>(s.number));
      } else {
        *why = "line " + std::to_string(number) + ": no such step: " + words[0];
        return false;
      }
    }
    steps->push_back(step);
  }
  return true;
}

bool NeedsWizard(const Step& step) {
  return step.kind == Step::Type || step.kind == Step::Click || step.kind == Step::Choose ||
         step.kind == Step::Picture || step.kind == Step::Wait || step.kind == Step::Gone;
}

std::string Hex(const std::vector<BYTE>& bytes, size_t limit) {
  std::string text;
  char part[4];
  for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
    std::snprintf(part, sizeof part, "%s%02X", i ? " " : "", bytes[i]);
    text += part;
  }
  if (bytes.size() > limit) text += " ...";
  return text;
}

const char* CallbackName(int code) {
  switch (code) {
    case CBGetStatus:
      return "CBGetStatus";
    case CBSendFile:
      return "CBSendFile";
    case CBSendBytes:
      return "CBSendBytes";
    case CBSendAlignment:
      return "CBSendAlignment";
    case CBOpenSession:
      return "CBOpenSession";
    case CBCloseSession:
      return "CBCloseSession";
    case CBCancelJob:
      return "CBCancelJob";
    case CBResetChangeCount:
      return "CBResetChangeCount";
    case CBNotifyQWAClosed:
      return "CBNotifyQWAClosed";
    default:
      return "callback";
  }
}

// The wizards the program opens, as the assistant opens each.
enum class Wizard { Alignment, Cleaning, Reorder, Verification, Statement };

class WizardRun {
 public:
  WizardRun(maintenance_host::MaintenanceHost& host, Wizard wizard) : host_(host), wizard_(wizard) {
    // The script's fields change the window's records as the host made them.
    records_.status = host.m_InfoStruct;
    records_.ink = host.m_InkInfo;
    records_.align = host.m_AlignInfo;
    records_.port = host.m_PortInfo;
  }
  ~WizardRun() {
    CWnd* held = Held();
    host_.m_pAlignWizard = nullptr;
    host_.m_pCleanWizard = nullptr;
    host_.m_pInkReorderDlg = nullptr;
    host_.m_pCartVerifySheet = nullptr;
    if (!Modal() && held && held->m_hWnd && ::IsWindow(held->m_hWnd)) held->DestroyWindow();
    delete held;
  }

  // The verification wizard's modal run, with the steps from the first that needs it.
  void RunModal(const std::vector<Step>& steps, size_t first) {
    opened_ = true;
    // The window keeps the printer's name and port for the verify mode's title.
    g_strPrinterTitle = "Office USB";
    CartChangePathDetermination();
    CCartVerificationSheet* sheet = MakeCartVerifySheet(CCartVerificationSheet::kVerify);
    host_.m_pCartVerifySheet = sheet;
    ui::WhenIdle([&] {
      std::printf("opened the verification wizard\n");
      for (size_t i = first; i < steps.size(); ++i) Run(steps[i]);
      still_open_ = Sheet() != nullptr;
      if (still_open_) sheet->EndDialog(0);
    });
    const INT_PTR result = sheet->DoModal();
    ui::RunUntilIdle();
    PrintNewCalls();
    std::printf("the modal run ended with %d\n", static_cast<int>(result));
  }

  void Open() {
    opened_ = true;
    bool made = false;
    switch (wizard_) {
      case Wizard::Alignment:
      case Wizard::Verification:
      case Wizard::Statement:
        made = OpenAlignWizard() != nullptr;
        break;
      case Wizard::Cleaning: {
        auto* sheet = new CCleanAndTestWizardSheet(nullptr);
        host_.m_pCleanWizard = sheet;
        made = sheet->Create(nullptr, WS_VISIBLE, 0);
        break;
      }
      case Wizard::Reorder: {
        auto* dialog = new CInkReorderDlg(nullptr);
        host_.m_pInkReorderDlg = dialog;
        made = dialog->Create(IDD_INK_REORDER, nullptr);
        if (made) dialog->ShowWindow(SW_SHOW);
        break;
      }
    }
    if (!made) problems_.push_back("the wizard could not be made");
    ui::RunUntilIdle();
    std::printf("opened the %s\n", Name());
  }

  HWND Sheet() const {
    CWnd* held = Held();
    return held && held->m_hWnd && ::IsWindow(held->m_hWnd) ? held->m_hWnd : nullptr;
  }
  // The window whose controls the steps reach: a sheet's active page, or the dialog itself.
  HWND Page() const {
    CWnd* held = Held();
    if (!Sheet()) return nullptr;
    auto* sheet = dynamic_cast<CPropertySheet*>(held);
    if (!sheet) return held->m_hWnd;
    CPropertyPage* page = sheet->GetActivePage();
    return page ? page->m_hWnd : nullptr;
  }

  void Run(const Step& step) {
    if (NeedsWizard(step) && !opened_) Open();
    std::string why;
    switch (step.kind) {
      case Step::Set:
        if (!records_.Set(step.text, step.value, &why)) Problem(step, why);
        CopyRecords();
        break;
      case Step::Ink:
        host_.m_InkInfo.InkStyle = step.numbers[0];
        host_.m_InkInfo.iLogCartID1 = step.numbers[1];
        host_.m_InkInfo.iLogCartID2 = step.numbers[2];
        records_.ink = host_.m_InkInfo;
        break;
      case Step::Status:
        host_.m_Statuses.push_back({static_cast<int>(step.numbers[0]), host_.m_InkInfo});
        break;
      case Step::Session:
        host_.m_nOpenSessionAnswer = static_cast<int>(step.numbers[0]);
        break;
      case Step::Thresholds:
        if (!status_host::WriteModelThresholds(step.numbers[0], step.numbers[1], step.numbers[1]))
          Problem(step, "the model's thresholds could not be written");
        break;
      case Step::Box:
        ui::AnswerMessageBox(static_cast<int>(step.numbers[0]));
        break;
      case Step::Choose: {
        HWND list = Page() ? ::GetDlgItem(Page(), static_cast<int>(step.numbers[0])) : nullptr;
        // Only an entry the list holds is chosen: a control of another kind answers the
        // selection message with 0, and entry -1 clears the selection, each as if it worked.
        char kind[16] = {};
        if (list) ::GetClassNameA(list, kind, sizeof kind);
        const LRESULT count =
            std::string(kind) == "ComboBox" ? ::SendMessageA(list, CB_GETCOUNT, 0, 0) : 0;
        const DWORD entry = step.numbers[1];
        if (count <= 0 || entry >= static_cast<DWORD>(count) ||
            ::SendMessageA(list, CB_SETCURSEL, entry, 0) != static_cast<LRESULT>(entry)) {
          Problem(step, "the wizard's page has no list " + std::to_string(step.numbers[0]) +
                            " with entry " + std::to_string(entry));
          break;
        }
        ::SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(step.numbers[0], CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
        std::printf("chose entry %u of %u\n", entry, step.numbers[0]);
        break;
      }
      case Step::Type:
      case Step::Click: {
        HWND control = Page() ? ::GetDlgItem(Page(), static_cast<int>(step.numbers[0])) : nullptr;
        if (!control) {
          Problem(step, "the wizard's page has no control " + std::to_string(step.numbers[0]));
          break;
        }
        if (step.kind == Step::Type) {
          ::SetFocus(control);
          ui::RunUntilIdle();
          ::SetWindowTextA(control, step.value.c_str());
          ::SetFocus(Page());
          std::printf("typed \"%s\" into %u\n", step.value.c_str(), step.numbers[0]);
        } else {
          RECT client{};
          ::GetClientRect(control, &client);
          ui::Click(control, client.right / 2, client.bottom / 2);
          std::printf("clicked %u\n", step.numbers[0]);
        }
        break;
      }
      case Step::Picture: {
        HWND sheet = Sheet();
        const bool saved =
            sheet && ui::SaveWindowPicture(sheet, platform::MachineRoot() / step.value);
        if (!saved)
          Problem(step, "no picture of the wizard in " + step.value);
        else
          std::printf("picture %s\n", step.value.c_str());
        break;
      }
      case Step::Wait:
        ::Sleep(step.numbers[0]);
        break;
      case Step::Gone:
        if (!ui::OnDesktop()) {
          Problem(step, "the wizard is not on a desktop, nobody can close it");
          break;
        }
        // A person's answers come as input to the loop: a short pause between looks.
        while (Sheet() && ui::OnDesktop()) {
          ui::RunUntilIdle();
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        break;
    }
    ui::RunUntilIdle();
    PrintNewCalls();
  }

  void Finish() {
    if (!opened_) Open();
    PrintNewCalls();
    if (!Modal()) still_open_ = Sheet() != nullptr;
    std::printf("the %s is %s\n", Name(), still_open_ ? "still open" : "closed");
    for (int id : host_.m_ShutDowns) std::printf("shut down for caller %d\n", id);
    for (const auto& box : ui::MessageBoxes())
      std::printf("message box \"%s\": %s\n", box.caption.c_str(), box.text.c_str());
    for (UINT id : host_.m_StateMessages) std::printf("printer-state message %u\n", id);
    const ALIGNINFO& a = host_.m_AlignInfo;
    std::printf("alignment record: type %u, values %u %u %u %u %u %u %u %u %u %u %u\n",
                a.iAlignmentType, a.iAlign1, a.iAlign2, a.iAlign3, a.iAlign4, a.iAlign5, a.iAlign6,
                a.iAlign7, a.iAlign8, a.iAlign9, a.iAlign10, a.iAlign11);
  }

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  CWnd* Held() const {
    switch (wizard_) {
      case Wizard::Cleaning:
        return host_.m_pCleanWizard;
      case Wizard::Reorder:
        return host_.m_pInkReorderDlg;
      case Wizard::Verification:
      case Wizard::Statement:
        return host_.m_pCartVerifySheet;
      case Wizard::Alignment:
        break;
    }
    return host_.m_pAlignWizard;
  }
  const char* Name() const {
    switch (wizard_) {
      case Wizard::Cleaning:
        return "cleaning wizard";
      case Wizard::Reorder:
        return "ink reorder dialog";
      case Wizard::Verification:
      case Wizard::Statement:
        return "verification wizard";
      case Wizard::Alignment:
        break;
    }
    return "alignment wizard";
  }
  // The verification wizards run modal, with the steps inside their run.
  bool Modal() const { return wizard_ == Wizard::Verification || wizard_ == Wizard::Statement; }
  void Problem(const Step& step, const std::string& why) {
    problems_.push_back("line " + std::to_string(step.line) + ": " + why);
  }
  void CopyRecords() {
    host_.m_InfoStruct.iStatus = records_.status.iStatus;
    host_.m_InfoStruct.iMedia = records_.status.iMedia;
    host_.m_InkInfo = records_.ink;
    host_.m_AlignInfo = records_.align;
    host_.m_PortInfo = records_.port;
  }
  void PrintNewCalls() {
    for (; printed_ < host_.m_Calls.size(); ++printed_) {
      const auto& call = host_.m_Calls[printed_];
      std::printf("callback %d %s", call.code, CallbackName(call.code));
      if (call.code == CBSendBytes)
        std::printf(" count %u: %s", call.b, Hex(call.bytes, 32).c_str());
      std::printf("\n");
    }
    for (; prints_ < host_.m_AlignmentPrints.size(); ++prints_)
      std::printf("printed the alignment page (%d, %d)\n", host_.m_AlignmentPrints[prints_].first,
                  host_.m_AlignmentPrints[prints_].second);
  }

  maintenance_host::MaintenanceHost& host_;
  Wizard wizard_;
  status_host::ScriptedPrinter records_;
  bool opened_ = false;
  bool still_open_ = false;
  size_t printed_ = 0;
  size_t prints_ = 0;
  std::vector<std::string> problems_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: maintenance_wizards alignment|cleaning|reorder|verification|statement "
               "<script>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string name = argv[1];
  Wizard wizard = Wizard::Alignment;
  if (name == "cleaning")
    wizard = Wizard::Cleaning;
  else if (name == "reorder")
    wizard = Wizard::Reorder;
  else if (name == "verification")
    wizard = Wizard::Verification;
  else if (name == "statement")
    wizard = Wizard::Statement;
  else if (name != "alignment")
    return Usage();
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "maintenance_wizards: cannot read %s\n", argv[2]);
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<Step> steps;
  std::string why;
  if (!ParseSteps(text, &steps, &why)) {
    std::fprintf(stderr, "maintenance_wizards: %s: %s\n", argv[2], why.c_str());
    return 2;
  }

  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&QvxProduct::GetProductPrefix), &info);
  maintenance_host::MaintenanceMachineOptions options;
  options.utilities_dll = info.dli_fname;
  options.outside_dir = QVX_OUTSIDE_DIR;
  const bool verification = wizard == Wizard::Verification || wizard == Wizard::Statement;
  if (wizard == Wizard::Verification) options.settings = "zarnjswr_qwa_trusted";
  if (!maintenance_host::InstallMaintenance(options, &why)) {
    std::fprintf(stderr, "maintenance_wizards: %s\n", why.c_str());
    return 3;
  }
  HMODULE utilities =
      ::LoadLibraryA((std::string(maintenance_host::kDriverFolder) + "\\zarnutil.dll").c_str());
  if (!utilities) {
    std::fprintf(stderr, "maintenance_wizards: the utilities DLL does not load\n");
    return 3;
  }
  // A box or page that no step answers ends the run instead of hanging it.
  ui::SetStallLimit(std::chrono::milliseconds(10000));
  std::vector<std::string> problems;
  {
    maintenance_host::MaintenanceHost host;
    if (!host.ResourcesLoaded()) {
      std::fprintf(stderr, "maintenance_wizards: the assistant's resource DLL does not load\n");
      return 3;
    }
    WizardRun run(host, wizard);
    size_t first = 0;
    while (first < steps.size() && !(verification && NeedsWizard(steps[first])))
      run.Run(steps[first++]);
    if (verification) run.RunModal(steps, first);
    for (size_t i = verification ? steps.size() : first; i < steps.size(); ++i) run.Run(steps[i]);
    run.Finish();
    problems = run.problems();
  }
  AfxDeleteTempMaps();
  ::FreeLibrary(utilities);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "maintenance_wizards: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}
