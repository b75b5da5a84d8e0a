// The script engine's tree commands and its tree writer on the real tree: what they read of
// the items (keys, names, hidden copies, origins, states) is what the tree keeps.
#include <gtest/gtest.h>

#include "engine/foundation/ini_file.h"
#include "script/script_control.h"
#include "tree_fixture.h"
#include "windows_test_util.h"

namespace {

using windows_test::TreeFixture;

// The section's lines "key=value", in order; "<none>" without the section.
std::string SectionText(const IniFile& file, const char* name) {
  const IniSection* section = file.GetSection(name);
  if (!section) return "<none>";
  std::string text;
  // Follows the section's own key order, so the expected texts also fix the order in which the
  // tree was written.
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    text += key + "=" + value + "\n";
  }
  return text;
}

// The window side with one window, the tree named "Tree".
class TreeHost : public ScriptHost {
 public:
  // The window is not owned; the fixture keeps it alive for as long as the host is in use.
  explicit TreeHost(ScriptWindow* tree) : tree_(tree) {}
  ScriptWindow* WindowFromName(const CStdString& name) override {
    return name.EqualsNoCase("Tree") ? tree_ : nullptr;
  }
  int IdFromName(const CStdString& name) override {
    // Ids and values go through to the real control directory, the same one the tree uses. The
    // calls below that the tree commands have no use for do nothing or give a fixed answer.
    return ControlDirectory::Get().IdFromName(name);
  }
  CStdString NameFromId(int id) override { return ControlDirectory::Get().NameFromId(id); }
  CStdString GetValue(int id) override { return ControlDirectory::Get().GetValue(id); }
  void SetValue(int id, const CStdString& value) override {
    ControlDirectory::Get().SetValue(id, value);
  }
  int GetControlItemCount(const CStdString&) override { return 0; }
  void SetControlValue(const CStdString&, const CStdString&) override {}
  void SetEditMaxLength(const CStdString&, const CStdString&) override {}
  void ClearNamedControl(const CStdString&) override {}
  void AddValueToControl(const CStdString&, const CStdString&, bool) override {}
  void RemoveListItem(const CStdString&, const CStdString&, bool) override {}
  int ShowMessageDialog(ScriptWindow*, const CStdString&, const CStdString&, long) override {
    return kAnswerCancel;
  }
  PrintOutcome PrintTestPage(const CStdString&, const CStdString&, const CStdString&) override {
    return PrintOutcome::kPrinterError;
  }
  void PumpPaint() override {}

 private:
  ScriptWindow* tree_;
};

// Gives the engine its window stack, variables and reboot flag as references or pointers to
// members, so the object must outlive the engine's use of it.
class NoApplication : public ScriptApplication {
 public:
  std::vector<CStdString>& GetWindowStack() override { return stack_; }
  StringMap& GetVariables() override { return variables_; }
  unsigned char* GetRebootIndication() override { return &reboot_; }
  ScriptWindow* GetTopWindow() override { return nullptr; }
  void ExitApp(bool) override {}
  ScriptWindow* CreateFromTemplate(const CStdString&, const CStdString&, ScriptWindow*) override {
    return nullptr;
  }
  void RunPopupWindow(ScriptWindow*, const CStdString&) override {}

 private:
  std::vector<CStdString> stack_;
  StringMap variables_;
  unsigned char reboot_ = 0;
};

class TreeScriptTest : public TreeFixture {
 protected:
  void SetUp() override {
    // The base goes first, because the window stub takes the finished tree and its id.
    TreeFixture::SetUp();
    window_ = std::make_unique<windows_test::ScriptWindowStub>(tree->GetId(), tree);
    host_ = std::make_unique<TreeHost>(window_.get());
    ScriptControl::SetHost(host_.get());
  }
  void TearDown() override {
    std::vector<CStdString> stale;
    // The engine's state is static and would carry over, so what is still queued is taken out and
    // thrown away here.
    ScriptControl::takeQueue(stale);
    // Cleared before host_ is destroyed with the fixture, so that the engine is not left with a
    // dangling pointer.
    ScriptControl::SetHost(nullptr);
    machine_.Write(machine_.Host("Script\\test.cgf"), "");
    // Loads the script file just emptied, so that the sections of this test are not there for the
    // next one.
    ScriptControl::Initialize(&application_, nullptr, "C:\\Script\\test.cgf");
    TreeFixture::TearDown();
  }
  // Runs the lines as one section.
  void Run(const std::string& lines) {
    // The same file under two names: Host gives the path for writing, and the engine is given the
    // path on drive C.
    machine_.Write(machine_.Host("Script\\test.cgf"), "[S]\n" + lines);
    // A failed assertion here returns from Run alone. The test itself goes on, and its later
    // checks fail as well.
    ASSERT_TRUE(ScriptControl::Initialize(&application_, nullptr, "C:\\Script\\test.cgf"));
    ASSERT_TRUE(ScriptControl::parseSection("S"));
    ScriptControl::RunScript(nullptr);
  }
  void Write(IniFile& script) {
    // Starts at the root with the tree's name, which becomes the name of the section for the top
    // items, here "Components".
    ScriptControl::writeTreeToScript(script, tree, tree->GetRootItem(), tree->GetTreeName(), {});
  }

  windows_test::WindowsMachine machine_;
  NoApplication application_;
  std::unique_ptr<windows_test::ScriptWindowStub> window_;
  std::unique_ptr<TreeHost> host_;
};

TEST_F(TreeScriptTest, CommandsAndTheWriter) {
  for (const char* key : {"A", "A.H", "A.U", "B", "B.x", "D"}) Add(key);
  // The order of the lines matters. The dependency must exist before B.x is checked for D to be
  // locked, and A is checked before its children are hidden, so both copies come from checked
  // items.
  Run("SetTreeItemDep(Tree, B.x, D)\n"
      "CheckTreeItem(Tree, A, true)\n"
      "HideTreeItem(Tree, A.H)\nHideTreeItem(Tree, A.U, false)\n"
      "CheckTreeItem(Tree, B.x, true)\n");
  EXPECT_EQ(State("A"), kTreeStateChecked);
  EXPECT_EQ(State("B"), kTreeStateChecked);
  EXPECT_EQ(State("D"), kTreeStateChecked);
  EXPECT_TRUE(tree->IsItemDisabled(Item("D")));
  // A hidden item is no longer found by its key, although its record still reaches the written
  // script below.
  EXPECT_EQ(Item("A.H"), kInvalidTreeItem);

  IniFile script;
  Write(script);
  EXPECT_EQ(SectionText(script, "Components"), "A=2\nB=2\nD=2\n");
  // Hidden children are still written, from their copies in A. Both were checked through A, but
  // hiding with "false" makes A.U come out as 0, while A.H comes out as 2, the number for checked.
  EXPECT_EQ(SectionText(script, "A"), "A.H=2\nA.U=0\n");
  EXPECT_EQ(SectionText(script, "B"), "B.x=2\n");

  // Unchecking the locker frees D and leaves it checked.
  Run("CheckTreeItem(Tree, B.x, false)\n");
  EXPECT_FALSE(tree->IsItemDisabled(Item("D")));
  EXPECT_EQ(State("D"), kTreeStateChecked);
  // B.x is the single child of B, so B loses its check with it.
  EXPECT_EQ(State("B"), kTreeStateUnchecked);
}

// With keepPath the item sits under C in the tree but keeps its key "A.B", and the writer puts it
// back into the section of its origin A.
TEST_F(TreeScriptTest, MovesAreWrittenUnderTheirOrigin) {
  for (const char* key : {"A", "A.B", "C", "C.D"}) Add(key);
  Run("CheckTreeItem(Tree, A, true)\n"
      "ReparentTreeItem(Tree, A.B, C, physical, keepPath)\n");
  const std::vector<TreeItem> moved = tree->GetChildren(Item("C"));
  // The moved item is appended after C.D, which makes it moved[1]. The size is asserted first, so
  // that the index below is in range.
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(Data(moved[1])->key, "A.B");
  EXPECT_EQ(Data(moved[1])->origin, "A");
  // Checked again through the old key, which still finds the item in its new place.
  Run("CheckTreeItem(Tree, A.B, true)\n");
  EXPECT_EQ(tree->GetItemState(moved[1]), kTreeStateChecked);

  IniFile script;
  Write(script);
  EXPECT_EQ(SectionText(script, "A"), "A.B=2\n");
  // Just C's own child is listed, so the moved item is written once and not in both sections.
  EXPECT_EQ(SectionText(script, "C"), "C.D=0\n");
}

}  // namespace
