// Every alert dialog of the status window shown once through pswhost, with the printer's sound
// switch on (the machine's printer has no "Sound" value, which reads as on): the alert or error
// bytes that open it, a picture of it, the button that ends it, the callbacks the host received and
// the sound it played. The pictures stay in the build folder's "dialog_pictures", one per dialog,
// to be looked at, and each is compared with its reference in "pictures" beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host_machine.h"
#include "reference_pictures.h"
#include "platform/records/sound_record.h"
#include "platform/testing/pictures.h"

using host_testing::HostMachine;
using host_testing::Lines;

namespace {

struct DialogCase {
  const char* name;      // the picture's name, "<name>.png"
  const char* settings;  // the settings stand-in the product has
  // The steps up to the dialog; then the host takes its picture ("picture * <name>.png") and
  // runs `close`.
  const char* open;
  const char* close;
  std::vector<int> callbacks;       // the codes the host received, in order
  std::vector<std::string> sounds;  // the wave files played, in order
  int left = 0;  // PSWQueryIsAlertDisplayed at the end: 1 for a dialog that only hid itself
  // A value under the printer's "PSW" key before the run, set to 1 ("" for none).
  const char* psw_flag = "";
};

void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.name;
}

// The dialogs in the order of the two dispatch tables; "*" is the dialog shown last.
const DialogCase kDialogs[] = {
    // The alert bytes.
    {"lcna", "zarnjswr", "alert 01 02\n", "click * 2\n", {4}, {"qvx_ntmg.wav"}, 0},
    {"printer-lock", "zarnjswr", "alert 01 03\n", "click * 2\n", {4}, {"qvx_ntmg.wav"}, 0},
    {"paper-jam", "zarnjswr", "alert 80 02\n", "click * 2\n", {4, 2}, {"qvx_pajm.wav"}, 0},
    {"paper-width", "zarnjswr", "alert 40 11\n", "click * 2\n", {4, 4, 2}, {"qvx_ntmg.wav"}, 0},
    {"paper-jam-2", "zarnjswr", "alert 80 06\n", "click * 2\n", {4, 2}, {"qvx_pajm.wav"}, 0},
    {"paper-jam-3", "zarnjswr", "alert 80 07\n", "click * 2\n", {4, 2}, {"qvx_pajm.wav"}, 0},
    {"auto-align-failed", "zarnjswr", "alert 40 10\n", "click * 3\n", {}, {"qvx_prpb.wav"}, 0},
    {"paper-out",
     "zarnjswr",
     "alert 80 01\n",
     "click * 2\nclick * 1\n",
     {4, 2},
     {"qvx_lpaf.wav"},
     0},
    {"press-button-help",
     "zarnjswr",
     "alert 80 01\nclick * 2\n",
     "click * 1\n",
     {4, 2},
     {"qvx_lpaf.wav"},
     0},
    {"paper-out-2nd-feeder",
     "zarnjswr_psw_manualfeed",
     "alert 80 04\n",
     "click * 2\nclick * 1\n",
     {4, 2},
     {"qvx_lpmf.wav"},
     0},
    {"carrier-stall", "zarnjswr", "alert 20 51\n", "click * 2\n", {4, 4, 2}, {"qvx_prpb.wav"}, 0},
    {"printhead-short", "zarnjswr", "alert 20 5c\n", "click * 2\n", {4, 4, 2}, {"qvx_prpb.wav"}, 0},
    {"printing-failure",
     "zarnjswr",
     "alert 20 02\n",
     "click * 2\n",
     {4, 4, 2},
     {"qvx_prpb.wav"},
     0},
    {"fax-queue", "zarnjswr", "alert 40 20\n", "click * 3\n", {4, 2}, {"qvx_prpb.wav"}, 0},
    {"colour-ink-out",
     "zarnjswr",
     "set ink.InkPercent2 0\nalert 40 13\n",
     "click * 1\n",
     {4, 2},
     {},
     0},
    {"black-ink-out",
     "zarnjswr",
     "set ink.InkPercent1 0\nalert 40 14\n",
     "click * 1\n",
     {4, 2},
     {},
     0},
    // The error bytes.
    {"power-off",
     "zarnjswr_psw_poweroff",
     "error 00 00 00 04 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_ntmg.wav"},
     0},
    {"wrong-printer",
     "zarnjswr",
     "error 00 00 00 10 00 00\n",
     "click * 3\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    {"cover-open",
     "zarnjswr",
     "error 00 00 00 20 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_ntmg.wav"},
     0},
    {"check-exit-tray",
     "zarnjswr",
     "error 00 00 00 00 20 00\n",
     "click * 2\n",
     {4},
     {"qvx_ntmg.wav"},
     1},
    {"rear-door-open",
     "zarnjswr",
     "error 00 00 00 00 40 00\n",
     "click * 2\n",
     {4},
     {"qvx_ntmg.wav"},
     1},
    {"general-error",
     "zarnjswr",
     "error 00 00 00 08 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    {"printing-failure-error",
     "zarnjswr",
     "set port.iBidiLevel 2\nerror 00 00 00 08 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    {"printhead-changed",
     "zarnjswr",
     "set port.iPortType 5\nerror 00 00 01 00 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    {"printhead-missing",
     "zarnjswr",
     "error 00 00 01 00 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    {"wrong-printhead",
     "zarnjswr",
     "error 00 00 04 00 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_prpb.wav"},
     0},
    // Where black was printed with the colour cartridge, a new black cartridge asks whether to
    // go on so.
    {"new-cartridge",
     "zarnjswr_psw_complete",
     "error 00 00 00 02 00 00\n",
     "click * 5002\n",
     {8, 2},
     {},
     0,
     "UseColorForBlack"},
    {"reserve-tank",
     "zarnjswr_psw_complete",
     "set ink.InkPercent1 0\nerror 00 01 00 00 00 00\n",
     "click * 2\n",
     {7, 4, 2},
     {},
     0},
    {"printhead-thermal",
     "zarnjswr",
     "error 00 00 08 00 00 00\n",
     "click * 1\n",
     {},
     {"qvx_prpb.wav"},
     0},
    {"paper-out-continue",
     "zarnjswr",
     "error 00 00 10 00 00 00\n",
     "click * 1\n",
     {6},
     {"qvx_lpaf.wav"},
     1},
    {"paper-out-2nd-feeder-continue",
     "zarnjswr_psw_manualfeed",
     "error 00 00 20 00 00 00\n",
     "click * 1\n",
     {},
     {"qvx_lpmf.wav"},
     0},
    {"photo-tray-warning", "zarnjswr", "error 00 00 80 00 00 00\n", "click * 2\n", {4, 2}, {}, 0},
    {"print-quality-update", "zarnjswr", "error 00 00 00 00 02 00\n", "click * 2\n", {4, 2}, {}, 0},
    {"wrong-port",
     "zarnjswr",
     "error 01 00 00 00 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_cmpb.wav"},
     0},
    {"no-communication",
     "zarnjswr_psw_parallel",
     "error 01 00 00 00 00 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_cmpb.wav"},
     0},
    {"bidi-help",
     "zarnjswr_psw_parallel",
     // The bidirectional-communication help is offered once a port error was shown.
     "error 01 00 00 00 00 00\nclick * 2\nerror 01 00 00 00 00 00\nclick * 5029\n",
     // Its Cancel ends the help alone; the advice's own Cancel then ends the advice.
     "click * 2\nclick * 2\n",
     {4, 2, 4, 2},
     {"qvx_cmpb.wav", "qvx_cmpb.wav"},
     0},
    {"mismatch-3d",
     "zarnjswr",
     "error 00 00 00 00 80 00\n",
     "click * 2\n",
     {4, 2},
     {"qvx_ntmg.wav"},
     0},
    {"ink-low",
     "zarnjswr_psw_stages",
     "set ink.InkPercent1 15\nerror 02 00 00 00 00 00\n",
     "click * 1\n",
     {2},
     {"qvx_bllo.wav"},
     0},
    {"low-ink-warning",
     "zarnjswr",
     "set ink.InkPercent1 15\nerror 02 00 00 00 00 00\n",
     "click * 2\n",
     {8, 2},
     {},
     0},
    {"low-ink-warning-critical",
     "zarnjswr",
     "set ink.InkPercent1 3\nerror 02 00 00 00 00 00\n",
     "click * 2\n",
     {8, 2},
     {},
     0},
};

std::vector<int> CallbackCodes(const std::vector<std::string>& record) {
  std::vector<int> codes;
  for (const std::string& line : Lines(record, "event=callback\tcode="))
    codes.push_back(std::stoi(line.substr(std::string("event=callback\tcode=").size())));
  return codes;
}

// Distinct colours of a picture: a blank window has one or two, a drawn dialog many.
size_t Colours(const std::filesystem::path& file) {
  const platform::gdi::SurfacePtr picture = platform::gdi::LoadPng(file);
  std::set<COLORREF> colours;
  if (!picture) return 0;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) colours.insert(picture->Pixel(x, y));
  return colours.size();
}

class EveryDialogTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(EveryDialogTest, IsShownOnceThroughTheHostWithItsCallbacksSoundAndPicture) {
  const DialogCase& c = GetParam();
  HostMachine machine(true, c.settings);
  if (*c.psw_flag) {
    const std::string key = std::string("SOFTWARE\\QuorvexInkjet\\IJPrtSettings\\") +
                            status_host::kOriginalName + "\\GUI\\PSW";
    HKEY psw = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &psw, nullptr),
              ERROR_SUCCESS);
    const DWORD one = 1;
    ::RegSetValueExA(psw, c.psw_flag, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one),
                     sizeof one);
    ::RegCloseKey(psw);
  }
  const std::string picture = std::string(c.name) + ".png";
  // A printer with a colour cartridge in the first position and a black one in the second.
  const auto run = machine.RunHost(std::string("printer \"Office\"\n"
                                               "set port.SerialNumber SN1\n"
                                               "set ink.iPhysCartID1 0x50\n"
                                               "set ink.iLogCartID1 0x50\n"
                                               "set ink.iPhysCartID2 0x30\n"
                                               "set ink.iLogCartID2 0x30\n") +
                                   c.open + "picture * " + picture + "\n" + c.close + "query\n");
  EXPECT_EQ(run.exit_code, 0) << c.name << ": " << run.errors;
  const auto record = HostMachine::Record();
  EXPECT_EQ(Lines(record, "event=missed"), std::vector<std::string>{}) << c.name;
  std::string text;
  for (const std::string& line : record) text += line + "\n";
  EXPECT_EQ(CallbackCodes(record), c.callbacks) << c.name << "\n" << text;
  EXPECT_EQ(Lines(record, "event=result\tname=PSWQueryIsAlertDisplayed").back(),
            "event=result\tname=PSWQueryIsAlertDisplayed\tresult=" + std::to_string(c.left))
      << c.name;

  std::vector<std::string> waves;
  for (const platform::sound::SoundRecord& sound : platform::sound::Read())
    waves.push_back(std::filesystem::path(sound.sound).filename().string());
  EXPECT_EQ(waves, c.sounds) << c.name;

  const std::filesystem::path saved = platform::MachineRoot() / picture;
  ASSERT_TRUE(std::filesystem::exists(saved)) << c.name;
  EXPECT_GT(Colours(saved), 3u) << c.name << ": a blank picture";
  const std::filesystem::path folder = QVX_DIALOG_PICTURES;
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(saved, folder / picture,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(host_testing::MatchesReference(
      folder / picture, std::filesystem::path(QVX_REFERENCE_PICTURES) / picture));
}

INSTANTIATE_TEST_SUITE_P(StatusWindow, EveryDialogTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += *p == '-' ? '_' : *p;
                           return name;
                         });

}  // namespace
