// The script engine's view of the application and its windows.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/gauge.h>

#include "app/control_directory.h"
#include "app/message_dialog.h"
#include "app_machine.h"
#include "windowed/toolkit_script_window.h"
#include "windowed/windowed_app.h"

namespace {

TEST(AppScriptHostTest, WindowsByNameAndTheirViews) {
  app_test::AppMachine machine;
  app_test::TestAppOf<WindowedUninstallApp> app({"/M"});
  // Declared after the application it refers to, so it is destroyed first.
  AppScriptHost host(*app);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
  ControlDirectory& directory = ControlDirectory::Get();
  // The gauge is created with the id that the name was registered under, so lookups by name, by id
  // and through the window all agree.
  const int id = directory.Register("Gauge");
  auto* gauge = new wxGauge(frame, id, 10);
  directory.SetWindow(id, gauge);

  EXPECT_EQ(host.WindowFromName("Nothing"), nullptr);
  // Names match without regard to case: "gauge" finds what was registered as "Gauge".
  ScriptWindow* view = host.WindowFromName("gauge");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view, host.WindowFromName("GAUGE"));  // one view per window
  EXPECT_EQ(view->GetId(), id);
  EXPECT_EQ(ToolkitScriptWindow::WindowOf(view->GetParent()), frame);
  EXPECT_EQ(view->AsTree(), nullptr);
  // False although the gauge has a parent, so having one is not what this call reports.
  EXPECT_FALSE(view->IsChildWindow());
  view->Move(5, 6);
  view->SetSize(70, 20);
  int width = 0, height = 0;
  view->GetSize(width, height);
  EXPECT_EQ(gauge->GetPosition(), wxPoint(5, 6));
  EXPECT_EQ(wxSize(width, height), wxSize(70, 20));
  view->Enable(false);
  EXPECT_FALSE(gauge->IsEnabled());

  // The value is kept as text under the id and is read back through the name.
  host.SetValue(id, "stored");
  EXPECT_EQ(host.GetValue(host.IdFromName("Gauge")), "stored");
  EXPECT_EQ(host.NameFromId(id), "Gauge");
  EXPECT_EQ(host.IdFromName("Nothing"), -1);

  // No template of that name: nothing is made, and a popup without content shows nothing.
  EXPECT_EQ(host.CreateFromTemplate("ROOT", "Missing", view), nullptr);
  host.RunPopupWindow(nullptr, "Missing");
  // Without a top window of its own the toolkit answers its first frame.
  EXPECT_EQ(ToolkitScriptWindow::WindowOf(host.GetTopWindow()), frame);
  EXPECT_EQ(host.GetRebootIndication(), app->GetRebootIndication());
  EXPECT_EQ(&host.GetVariables(), &app->GetVariables());

  struct Case {
    int answer;
    int result;
  } cases[] = {{IDOK, kAnswerOk}, {IDYES, kAnswerYes}, {IDNO, kAnswerNo}, {0, kAnswerCancel}};
  // Each round sets the box's answer before asking. The last answer, 0, is no button's id and must
  // come back as kAnswerCancel.
  for (const Case& c : cases) {
    machine.answer = c.answer;
    EXPECT_EQ(host.ShowMessageDialog(nullptr, "Body", "Title", kDialogYesNo), c.result);
  }
  EXPECT_EQ(machine.boxes.back().caption, "Title");
  // Destroy only queues a top-level window for deletion; the idle pass deletes it, and the gauge
  // with it, while the application still exists.
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

}  // namespace
