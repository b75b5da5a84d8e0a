// Every dialog's layout against the status window's resource and bitmap DLLs: a control id that
// its template lacks, a string or picture that neither DLL has, or a drawing-order id that is no
// picture or button of its own fails, naming the dialog and the id.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame_machine.h"
#include "layout_check.h"
#include "status/alert_dialogs.h"

using frame_testing::FrameMachine;

namespace {

// Pairs the name printed in failures with a factory instead of a finished dialog. The table below
// is built at static initialisation, before a test has set up its FrameMachine, so a dialog is
// constructed only when the test body calls the factory.
struct DialogCase {
  const char* name;
  // Each call builds a fresh dialog and hands its ownership to the caller.
  std::function<std::unique_ptr<AlertDialog>()> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogCase. Without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.name;
}

// Dialog must be default-constructible and derive from AlertDialog, because the lambda's
// unique_ptr<Dialog> is converted to a pointer to the base.
template <class Dialog>
DialogCase Case(const char* name) {
  return {name, [] { return std::make_unique<Dialog>(); }};
}

// Every dialog class of the controller.
const DialogCase kDialogs[] = {
    Case<NoCommunicationDlg>("NoCommunicationDlg"),
    Case<BidiHelpDlg>("BidiHelpDlg"),
    Case<GeneralErrorDlg>("GeneralErrorDlg"),
    Case<FaxQueueDlg>("FaxQueueDlg"),
    Case<CarrierStallDlg>("CarrierStallDlg"),
    Case<CoverOpenDlg>("CoverOpenDlg"),
    Case<CheckExitTrayDlg>("CheckExitTrayDlg"),
    Case<AutoAlignFailedDlg>("AutoAlignFailedDlg"),
    Case<Mismatch3DDlg>("Mismatch3DDlg"),
    Case<PaperOutDlg>("PaperOutDlg"),
    Case<PaperOut2ndFeederDlg>("PaperOut2ndFeederDlg"),
    Case<PaperWidthDlg>("PaperWidthDlg"),
    Case<PressButtonHelpDlg>("PressButtonHelpDlg"),
    Case<PaperJamDlg>("PaperJamDlg"),
    Case<PaperJam2Dlg>("PaperJam2Dlg"),
    Case<PaperJam3Dlg>("PaperJam3Dlg"),
    Case<RearDoorOpenDlg>("RearDoorOpenDlg"),
    Case<LcnaDlg>("LcnaDlg"),
    Case<PowerOffDlg>("PowerOffDlg"),
    Case<PrinterLockDlg>("PrinterLockDlg"),
    Case<InkLowDlg>("InkLowDlg"),
    Case<LowInkWarningDlg>("LowInkWarningDlg"),
    Case<InkOutDlg>("InkOutDlg"),
    Case<ReserveTankDlg>("ReserveTankDlg"),
    Case<NewCartridgeDlg>("NewCartridgeDlg"),
    Case<PrintheadChangedDlg>("PrintheadChangedDlg"),
    Case<PrintheadMissingDlg>("PrintheadMissingDlg"),
    Case<PrintheadThermalDlg>("PrintheadThermalDlg"),
    Case<PrintheadShortDlg>("PrintheadShortDlg"),
    Case<PrintingFailureDlg>("PrintingFailureDlg"),
    Case<PhotoTrayWarningDlg>("PhotoTrayWarningDlg"),
    Case<PrintQualityUpdateDlg>("PrintQualityUpdateDlg"),
    Case<WrongPortDlg>("WrongPortDlg"),
    Case<WrongPrinterDlg>("WrongPrinterDlg"),
    Case<WrongPrintheadDlg>("WrongPrintheadDlg"),
};

// Keeps both DLLs loaded for the length of a test. The tests declare it after their FrameMachine,
// so it is destroyed first and the libraries are released while the machine still exists.
class Modules {
 public:
  // A failed load leaves a null handle and raises nothing, so a test has to check the handles it
  // depends on.
  Modules()
      : resources_(
            ::LoadLibraryA((std::string(frame_testing::kDriverFolder) + "\\zarnpres.dll").c_str())),
        bitmaps_(::LoadLibraryA("C:\\WINDOWS\\system32\\zarnpbmp.dll")) {}
  // Releases in the reverse order of loading and skips a handle whose load failed.
  ~Modules() {
    if (bitmaps_) ::FreeLibrary(bitmaps_);
    if (resources_) ::FreeLibrary(resources_);
  }
  // A copy would hold the same handles and release each load a second time.
  Modules(const Modules&) = delete;
  Modules& operator=(const Modules&) = delete;
  // The handle is lent, not given: resource bytes found through it are valid only while this
  // object lives.
  HMODULE resources() const { return resources_; }
  HMODULE bitmaps() const { return bitmaps_; }

 private:
  HMODULE resources_;
  HMODULE bitmaps_;
};

// Ends each problem with a newline, so two problems print as two lines; an empty list gives an
// empty string.
std::string Lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& line : problems) text += line + "\n";
  return text;
}

class LayoutTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(LayoutTest, NamesOnlyWhatItsTemplateAndTheResourceDllsHold) {
  FrameMachine machine;
  Modules modules;
  // With a null module FindResource searches the running executable, and each resource would then
  // be reported against the wrong module.
  ASSERT_NE(modules.resources(), nullptr);
  // Problems accepts a null bitmap DLL and then looks in the resource DLL alone, so a failed load
  // would otherwise show up as a list of missing pictures.
  ASSERT_NE(modules.bitmaps(), nullptr);
  const std::unique_ptr<AlertDialog> dialog = GetParam().make();
  // The layout is read from a dialog that was only constructed, with no Init or Display before it.
  // It must therefore be complete enough to check without a window.
  const std::vector<std::string> problems = layout_check::Problems(
      GetParam().name, dialog->Layout(), modules.resources(), modules.bitmaps());
  // Once the template has been read, Problems collects all it finds, so one failure lists
  // everything wrong with this dialog.
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(StatusWindow, LayoutTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           // Becomes the suffix of the test's name, as in .../PaperJamDlg.
                           // GoogleTest accepts only letters, digits and underscores here and
                           // wants each name once, which binds the names in kDialogs.
                           return std::string(info.param.name);
                         });

// The check itself, over layouts made wrong on purpose: each fault is one line naming the
// dialog and the id, and a template that is missing or cut short ends the check without a crash.
TEST(LayoutCheckTest, NamesTheDialogAndTheIdOfEachFault) {
  FrameMachine machine;
  Modules modules;
  ASSERT_NE(modules.resources(), nullptr);
  // The unaltered layout has to pass first; only then can a problem found below be put down to the
  // one change made to it.
  const AlertLayout good = PaperJamDlg().Layout();
  ASSERT_EQ(layout_check::Problems("PaperJamDlg", good, modules.resources(), modules.bitmaps()),
            std::vector<std::string>{});

  // Holds one edit to a layout and the exact line it must lead to.
  struct Fault {
    std::function<void(AlertLayout&)> make;
    std::string problem;
  } faults[] = {
      {[](AlertLayout& l) { l.template_id = 4999; },
       "Jam: template 4999 is not in the resource DLL"},
      {[](AlertLayout& l) { l.texts[0].control = 4998; },
       "Jam: text 4998 is no control of template 1004"},
      {[](AlertLayout& l) { l.texts[0].strings = {4997}; },
       "Jam: text string 4997 is not in the resource DLL"},
      {[](AlertLayout& l) { l.pictures[0].bitmap = 4996; },
       "Jam: picture bitmap 4996 is in neither DLL"},
      {[](AlertLayout& l) { l.draw_order.push_back(1010); },
       "Jam: draw order 1010 is neither a picture nor a button"},
      {[](AlertLayout& l) { l.helps[0].controls.push_back(4995); },
       "Jam: help 4995 is no control of template 1004"},
      {[](AlertLayout& l) {
         // An id other than IDOK and IDCANCEL is needed, since Problems lets those two pass
         // without a control.
         l.commands.push_back({4994, 1});
       },
       "Jam: command 4994 is no control of template 1004"},
  };
  for (const Fault& fault : faults) {
    // Each fault edits its own copy, so faults do not add up from one turn to the next.
    AlertLayout layout = good;
    fault.make(layout);
    // Compares the whole list, so a fault that also drew a second complaint would fail. The bad
    // template id yields one line because Problems returns before it looks at any control.
    EXPECT_EQ(layout_check::Problems("Jam", layout, modules.resources(), modules.bitmaps()),
              std::vector<std::string>{fault.problem});
  }
}

TEST(LayoutCheckTest, ATemplateCutShortIsAProblemNotACrash) {
  FrameMachine machine;
  Modules modules;
  HRSRC found = ::FindResourceA(modules.resources(), MAKEINTRESOURCEA(1004), RT_DIALOG);
  ASSERT_NE(found, nullptr);
  const auto* bytes =
      static_cast<const BYTE*>(::LockResource(::LoadResource(modules.resources(), found)));
  const size_t size = ::SizeofResource(modules.resources(), found);
  std::set<int> controls;
  std::string why;
  // The full template has to parse first, which ties the failures below to the cut and not to the
  // data.
  ASSERT_TRUE(layout_check::TemplateControls(bytes, size, controls, why)) << why;
  EXPECT_TRUE(controls.count(1059));
  // 0 and 10 bytes end within the fixed header, half the size ends further on, and one byte less
  // than the whole shows that the bounds hold up to the last control.
  for (size_t cut : {size_t{0}, size_t{10}, size / 2, size - 1}) {
    std::set<int> some;
    std::string reason;
    EXPECT_FALSE(layout_check::TemplateControls(bytes, cut, some, reason)) << cut;
    EXPECT_FALSE(reason.empty()) << cut;
  }
  // An old-style DIALOG template is named as such.
  const BYTE old_style[32] = {0xC0, 0x00, 0xC8, 0x80};
  // The 32 bytes are enough to pass the header's length check, so the refusal comes from the
  // version and signature test.
  EXPECT_FALSE(layout_check::TemplateControls(old_style, sizeof old_style, controls, why));
  EXPECT_EQ(why, "not a DIALOGEX template");
}

}  // namespace
