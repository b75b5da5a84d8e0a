// The windowed start-up: the GUI script, the GUI description and the main frame.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app_machine.h"
#include "describe/control_template.h"

namespace {

using app_test::AppMachine;
using app_test::Has;

// Runs OnInit with a main frame the test can inspect, and follows the GUI description from
// uninstall.xml to a window on the screen. Each test writes the language file and the description
// to a fresh machine, starts a FrameApp and then looks at the log, the boxes and the frame. A
// description that yields no main window must stop the start-up with one translated box, before a
// frame is made; a missing GUI script is merely logged.
constexpr const char kLanguage[] =
    "[Global]\nERROR_TITLE=Error\nInstallErrorTitle=Installer error\n"
    "BuildTemplateErrorMessage=The windows cannot be built.\n";

// An application whose main frame is a plain frame.
class FrameApp : public UninstallApp {
 public:
  // Replaces the application's own frame and records the template's name and the title as
  // "name|title", which lets a test check both that it was called and with what.
  wxFrame* MakeMainFrame(const ControlTemplate& main, const CStdString& title,
                         const wxPoint& position, const wxSize& size, long) override {
    made.push_back(main.name + "|" + title);
    frame = new wxFrame(nullptr, wxID_ANY, wxString(title.c_str()), position, size);
    return frame;
  }
  std::vector<std::string> made;
  wxFrame* frame = nullptr;
};

TEST(MainFrameTest, DescriptionsThatGiveNoMainWindowEndTheStartUp) {
  struct Case {
    const char* name;
    const char* xml;  // null: no file
    const char* line;
  } cases[] = {
      {"missing", nullptr, "BaseApp::BuildTemplates: XML file does not exist: C:\\Program Files"},
      {"other root", "<Foo><Window ID=\"MAIN\"/></Foo>",
       "BaseApp::BuildTemplates: Invalid XmlElement."},
      {"no MAIN", "<GUI><Window ID=\"Other\"/></GUI>",
       "UninstallApp::OnInit: buildTemplates() failed."},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps the box count at one and the log free of the previous
    // case's lines.
    AppMachine machine;
    machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls", kLanguage);
    const std::string xml = std::string(app_test::kConfigFolder) + "/uninstall.xml";
    if (c.xml)
      machine.Write(xml, c.xml);
    else
      std::filesystem::remove(machine.Host(xml));
    app_test::TestAppOf<FrameApp> app({"/M", "/O:C:\\run.log"});
    EXPECT_FALSE(app->OnInit()) << c.name;
    const std::string log = machine.Read("run.log");
    EXPECT_TRUE(Has(log, c.line)) << c.name;
    // This general line follows the specific reason from BuildTemplates. In the "no MAIN" case the
    // XML itself is accepted, so the general line is the one looked for twice.
    EXPECT_TRUE(Has(log, "UninstallApp::OnInit: buildTemplates() failed.")) << c.name;
    ASSERT_EQ(machine.boxes.size(), 1u) << c.name;
    EXPECT_EQ(machine.boxes[0].caption, "Installer error");
    // Caption and text come from InstallErrorTitle and BuildTemplateErrorMessage in kLanguage.
    EXPECT_EQ(machine.boxes[0].message, "The windows cannot be built.");
    EXPECT_EQ(machine.boxes[0].flags, unsigned(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_TRUE(app->made.empty()) << c.name;
  }
}

TEST(MainFrameTest, TheMainWindowIsShownCentredWithTheTemplatesClientSize) {
  AppMachine machine;
  machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls", kLanguage);
  machine.Write(std::string(app_test::kConfigFolder) + "/uninstall.xml",
                "<GUI><Window ID=\"MAIN\"><PROPERTIES><TITLE>Remove QX-400</TITLE>"
                "<POSITION>0,0</POSITION><SIZE>320,200</SIZE></PROPERTIES></Window></GUI>");
  app_test::TestAppOf<FrameApp> app({"/M", "/O:C:\\run.log"});
  ASSERT_TRUE(app->OnInit());
  // No script file: only logged.
  EXPECT_TRUE(
      Has(machine.Read("run.log"), "UninstallApp::OnInit: ScriptControl::Initialize() failed."));
  EXPECT_TRUE(machine.boxes.empty());
  ASSERT_EQ(app->made.size(), 1u);
  EXPECT_EQ(app->made[0], "MAIN|Remove QX-400");
  ASSERT_NE(app->frame, nullptr);
  // The SIZE of the description is the area inside the borders, whereas the size given to the
  // wxFrame constructor includes them.
  EXPECT_EQ(app->frame->GetClientSize(), wxSize(320, 200));
  EXPECT_TRUE(app->frame->IsShown());
  EXPECT_EQ(app->GetTopWindow(), app->frame);
  // A wxWidgets top-level window is ended with Destroy rather than delete, so that its pending
  // events are dealt with first.
  app->frame->Destroy();
}

}  // namespace
