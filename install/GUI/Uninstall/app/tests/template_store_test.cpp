// The application's template store: the GUI description read into window templates, the
// descriptors it keeps whatever the build gave, and the focus handlers it frees at its end.
#include "app/base_app.h"

#include <gtest/gtest.h>

#include <memory>

#include "app_machine.h"
#include "describe/control_data.h"
#include "engine/foundation/debug_log.h"

namespace {

using app_test::AppMachine;

// Exercises BaseApp as the owner of what a GUI description produces. Build writes a description to
// the machine and has BuildTemplates read it through its Windows path; the tests then look up
// windows and controls by name and count the descriptors kept, after good, unusable and
// half-finished builds. A last test covers the static list of focus handlers, which the
// application frees when it is destroyed. As a BaseApp is itself a toolkit application, each test
// puts the previous wxApp instance back after making or destroying one.
constexpr char kDescription[] = "C:\\Program Files\\Quorvex\\QX-400 Series\\Config\\gui.xml";

class TemplateStoreTest : public ::testing::Test {
 protected:
  TemplateStoreTest() {
    // Constructing a wxApp makes it the global instance, so the instance of the test program is
    // saved and restored around it.
    wxAppConsole* toolkit = wxApp::GetInstance();
    app = std::make_unique<BaseApp>();
    wxApp::SetInstance(toolkit);
    GetDebugLog().SetFileName("C:\\store.log");
  }
  ~TemplateStoreTest() override {
    // The log is detached here, in the body, because the machine that holds its file is destroyed
    // after it.
    GetDebugLog().SetFileName("");
    wxAppConsole* toolkit = wxApp::GetInstance();
    app.reset();
    wxApp::SetInstance(toolkit);
  }
  bool Build(const std::string& description) {
    machine.Write(std::string(app_test::kConfigFolder) + "/gui.xml", description);
    return app->BuildTemplates(PathObject(kDescription));
  }
  std::string Log() const { return machine.Read("store.log"); }

  AppMachine machine;
  std::unique_ptr<BaseApp> app;
};

TEST_F(TemplateStoreTest, WindowsAndControlsByNameInAnyCase) {
  ASSERT_TRUE(Build(R"(<gui>
      <Window ID="Main"><PROPERTIES><TITLE>Uninstall</TITLE></PROPERTIES></Window>
      <Window ID="Welcome"><Button ID="Next"/><Button ID="next"/><EditBox ID="Name"/></Window>
    </gui>)"));
  const WindowTemplate* welcome = app->FindWindowTemplate("wELCOME");
  ASSERT_NE(welcome, nullptr);
  EXPECT_EQ(welcome->ControlCount(), 3u);
  // "Next" and "next" are the same name to the lookup, which returns the first; both are kept,
  // hence the count of 3 and "Name" at index 2.
  EXPECT_EQ(app->FindControlTemplate("welcome", "NEXT"), &welcome->at(0));
  EXPECT_EQ(app->FindControlTemplate("Welcome", "name"), &welcome->at(2));
  // Windows can themselves be found as controls, under the window name "root".
  const ControlTemplate* main = app->FindControlTemplate("root", "main");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->data, nullptr);
  EXPECT_EQ(main->data->GetText(), "Uninstall");
  EXPECT_EQ(app->FindControlTemplate("Welcome", "Back"), nullptr);
  EXPECT_EQ(app->FindControlTemplate("Missing", "Next"), nullptr);
  EXPECT_EQ(app->FindWindowTemplate("Missing"), nullptr);
  // Every control's descriptor is the application's.
  EXPECT_EQ(app->GetDescriptors().size(), 5u);
}

TEST_F(TemplateStoreTest, FilesThatAreNoDescription) {
  EXPECT_FALSE(app->BuildTemplates(PathObject("C:\\nowhere\\gui.xml")));
  EXPECT_TRUE(app_test::Has(
      Log(), "BaseApp::BuildTemplates: XML file does not exist: C:\\nowhere\\gui.xml"));
  for (const char* text :
       {"<Foo><Window ID=\"W\"><Button ID=\"B\"/></Window></Foo>", "", "not xml at all"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Build(text));
    EXPECT_TRUE(app_test::Has(Log(), "BaseApp::BuildTemplates: Invalid XmlElement."));
    EXPECT_TRUE(app->GetWindowTemplates().empty());
    EXPECT_TRUE(app->GetDescriptors().empty());
  }
}

// A build that fails still hands over what it made, so that nothing is lost (the sanitizer
// build finds a lost one).
TEST_F(TemplateStoreTest, DescriptorsOfAFailedBuildAreKept) {
  // The POSITION of D has one number where a pair belongs, which fails the build after First is
  // complete. D may or may not have a descriptor by then, so the count is a lower bound.
  EXPECT_FALSE(Build(R"(<GUI>
      <Window ID="First"><EditBox ID="A"/><Button ID="B"/></Window>
      <Window ID="Second"><Button ID="C"/><CheckBox ID="D"><POSITION>1</POSITION></CheckBox></Window>
    </GUI>)"));
  EXPECT_NE(app->FindWindowTemplate("First"), nullptr);
  EXPECT_GE(app->GetDescriptors().size(), 5u);  // both windows, A, B and C
}

TEST(FocusHandlerListTest, TheApplicationFreesTheHandlersLeft) {
  AppMachine machine;
  int freed = 0;
  struct Handler : wxEvtHandler {
    explicit Handler(int& freed) : freed(freed) { BaseApp::AddFocusHandler(this); }
    ~Handler() override {
      // The destructor takes the handler off the list even while the application is freeing that
      // list, so the freeing has to cope with entries that remove themselves.
      BaseApp::RemoveFocusHandler(this);
      ++freed;
    }
    int& freed;
  };
  wxAppConsole* toolkit = wxApp::GetInstance();
  auto app = std::make_unique<BaseApp>();
  wxApp::SetInstance(toolkit);
  auto* first = new Handler(freed);
  new Handler(freed);
  new Handler(freed);
  delete first;  // a handler deleted early leaves the list
  EXPECT_EQ(BaseApp::GetFocusHandlers().size(), 2u);
  app.reset();
  wxApp::SetInstance(toolkit);
  // One handler deleted by the test and two freed by the application; a double deletion or a leak
  // would change the count.
  EXPECT_EQ(freed, 3);
  EXPECT_TRUE(BaseApp::GetFocusHandlers().empty());
}

}  // namespace
