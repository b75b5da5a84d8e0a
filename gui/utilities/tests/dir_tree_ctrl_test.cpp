// Folder selection: the tree's expand buttons (files, hidden folders and files), selection by a
// path in any case, listing again on expanding, drops onto an existing name, and the shell's
// folder browser cancelled, given a folder and given the printers folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/dir_tree_ctrl.h"
#include "utilities/zv_folder_dialog.h"
#include "picture_check.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;

void MakeFolder(const std::string& path, DWORD attributes = 0) {
  ASSERT_TRUE(::CreateDirectoryA(path.c_str(), nullptr)) << path;
  if (attributes) ::SetFileAttributesA(path.c_str(), attributes);
}

void MakeFile(const std::string& path, const std::string& text, DWORD attributes = 0) {
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(file);
  if (attributes) ::SetFileAttributesA(path.c_str(), attributes);
}

std::string ReadFile(const std::string& path) {
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(none)";
  char buffer[256] = {};
  DWORD read = 0;
  ::ReadFile(file, buffer, sizeof buffer - 1, &read, nullptr);
  ::CloseHandle(file);
  return std::string(buffer, read);
}

class ProbeTree : public CDirTreeCtrl {
 public:
  // The child of `parent` with the text, null when none.
  HTREEITEM Child(HTREEITEM parent, const char* text) {
    for (HTREEITEM c = parent ? GetChildItem(parent) : GetRootItem(); c; c = GetNextSiblingItem(c))
      if (GetItemText(c) == text) return c;
    return nullptr;
  }
  // Whether the item shows an expand button: it has a child, listed or the dummy.
  bool HasButton(HTREEITEM item) { return GetChildItem(item) != nullptr; }
  std::vector<std::string> Children(HTREEITEM parent) {
    std::vector<std::string> texts;
    for (HTREEITEM c = GetChildItem(parent); c; c = GetNextSiblingItem(c))
      texts.push_back(static_cast<LPCSTR>(GetItemText(c)));
    return texts;
  }
};

class FolderTest : public ControlsTest {
 protected:
  FolderTest() {
    MakeFolder("C:\\Tree");
    MakeFolder("C:\\Tree\\Files");
    MakeFile("C:\\Tree\\Files\\notes.txt", "old");
    MakeFolder("C:\\Tree\\Hidden");
    MakeFolder("C:\\Tree\\Hidden\\secret", FILE_ATTRIBUTE_HIDDEN);
    MakeFolder("C:\\Tree\\HiddenFile");
    MakeFile("C:\\Tree\\HiddenFile\\desktop.ini", "x", FILE_ATTRIBUTE_HIDDEN);
    MakeFile("C:\\Tree\\readme.txt", "readme");
    dialog_ = std::make_unique<ControlsDialog>();
    EXPECT_TRUE(dialog_->Open(IDD_CONTROLS));
    for (HWND child = ::GetWindow(dialog_->m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT))
      ::ShowWindow(child, SW_HIDE);
    EXPECT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                 TVS_LINESATROOT | TVS_EDITLABELS,
                             CRect(5, 5, 255, 245), dialog_.get(), 3301));
  }
  ~FolderTest() override {
    tree_.DestroyWindow();
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }

  std::unique_ptr<ControlsDialog> dialog_;
  ProbeTree tree_;
};

TEST_F(FolderTest, ExpandButtonsCountFoldersAndShownFilesThatAreNotHidden) {
  struct Case {
    BOOL files;
    bool files_button, hidden_button, hidden_file_button;
  } cases[] = {{FALSE, false, true, false}, {TRUE, true, true, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(tree_.DisplayTree("C:\\Tree", c.files));
    HTREEITEM root = tree_.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree_.GetItemText(root), "C:\\Tree");
    EXPECT_EQ(tree_.GetNextSiblingItem(root), nullptr);
    EXPECT_EQ(tree_.HasButton(tree_.Child(root, "Files")), c.files_button) << c.files;
    EXPECT_EQ(tree_.HasButton(tree_.Child(root, "Hidden")), c.hidden_button) << c.files;
    EXPECT_EQ(tree_.HasButton(tree_.Child(root, "HiddenFile")), c.hidden_file_button) << c.files;
    EXPECT_EQ(tree_.Child(root, "readme.txt") != nullptr, c.files == TRUE);
  }
  EXPECT_EQ(tree_.Children(tree_.GetRootItem()),
            (std::vector<std::string>{"Files", "Hidden", "HiddenFile", "readme.txt"}));
  EXPECT_EQ(tree_.GetStyle() & TVS_EDITLABELS, 0u);
}

TEST_F(FolderTest, SetSelPathFindsAnExistingFolderInAnyCase) {
  ASSERT_TRUE(tree_.DisplayTree(nullptr, FALSE));
  ASSERT_NE(tree_.Child(nullptr, "C:"), nullptr);
  EXPECT_TRUE(tree_.SetSelPath("c:\\tREE\\hidden"));
  EXPECT_EQ(tree_.GetFullPath(tree_.GetSelectedItem()), "C:\\Tree\\Hidden");
  EXPECT_FALSE(tree_.SetSelPath("C:\\Tree\\Missing"));
  EXPECT_FALSE(tree_.SetSelPath("Q:\\Tree"));
  EXPECT_EQ(tree_.GetFullPath(tree_.GetSelectedItem()), "C:\\Tree\\Hidden");
  dialog_->Paint();
  EXPECT_TRUE(controls_testing::LooksLike(tree_.m_hWnd, "folders_selected"));
}

TEST_F(FolderTest, ExpandingAgainListsTheFolderAsItIsNow) {
  ASSERT_TRUE(tree_.DisplayTree("C:\\Tree", FALSE));
  HTREEITEM hidden = tree_.Child(tree_.GetRootItem(), "Hidden");
  tree_.Expand(hidden, TVE_EXPAND);
  EXPECT_EQ(tree_.Children(hidden), std::vector<std::string>{"secret"});
  tree_.Expand(hidden, TVE_COLLAPSE);
  EXPECT_EQ(tree_.Children(hidden), std::vector<std::string>{""});
  MakeFolder("C:\\Tree\\Hidden\\added");
  tree_.Expand(hidden, TVE_EXPAND);
  EXPECT_EQ(tree_.Children(hidden), (std::vector<std::string>{"added", "secret"}));
}

TEST_F(FolderTest, ADropOntoAnExistingNameAsks) {
  MakeFolder("C:\\Incoming");
  MakeFile("C:\\Incoming\\notes.txt", "new");
  MakeFile("C:\\Incoming\\other.txt", "other");
  ASSERT_TRUE(tree_.DisplayTree("C:\\Tree", FALSE));
  tree_.Expand(tree_.GetRootItem(), TVE_EXPAND);
  HTREEITEM files = tree_.Child(tree_.GetRootItem(), "Files");
  ASSERT_NE(files, nullptr);
  CRect r;
  tree_.GetItemRect(files, r, TRUE);
  const POINT on{r.left + 3, (r.top + r.bottom) / 2};
  // The second drop finds other.txt too, copied by the first.
  struct Case {
    int answer;
    const char* kept;
    size_t questions;
  } cases[] = {{IDNO, "old", 1}, {IDYES, "new", 2}};
  for (const Case& c : cases) {
    platform::ui::ClearMessageBoxes();
    platform::ui::AnswerMessageBox(c.answer);
    ASSERT_TRUE(platform::ui::DropFiles(
        tree_.m_hWnd,
        {"C:\\Incoming\\notes.txt", "C:\\Incoming\\gone.txt", "C:\\Incoming\\other.txt"}, on));
    platform::ui::RunUntilIdle();
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), c.questions);
    EXPECT_EQ(boxes[0].text,
              "File: notes.txt already exists. \r\nDo you want to overwrite it with the new file?");
    EXPECT_EQ(ReadFile("C:\\Tree\\Files\\notes.txt"), c.kept);
    EXPECT_EQ(ReadFile("C:\\Tree\\Files\\other.txt"), "other");
    EXPECT_EQ(ReadFile("C:\\Tree\\Files\\gone.txt"), "(none)");
  }
}

class BrowseTest : public ControlsTest {
 protected:
  // Answers the browser with `text` in its folder field (nothing: Cancel).
  static void Answer(const char* text, std::string* preselected = nullptr) {
    platform::ui::WhenIdle([text, preselected] {
      HWND browse = ::FindWindowA(nullptr, "Browse for Folder");
      if (!browse) return;
      char shown[MAX_PATH] = {};
      ::GetDlgItemTextA(browse, 0x3744, shown, sizeof shown);
      if (preselected) *preselected = shown;
      if (text) ::SetDlgItemTextA(browse, 0x3744, text);
      ::PostMessageA(browse, WM_COMMAND, text ? IDOK : IDCANCEL, 0);
    });
  }
};

TEST_F(BrowseTest, DoModalGivesItsThreeResults) {
  MakeFolder("C:\\Scans");
  {
    CZVFolderDialog dialog("Choose a folder", "C:\\Scans");
    std::string preselected;
    Answer(nullptr, &preselected);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(preselected, "C:\\Scans");
  }
  {
    CZVFolderDialog dialog("Choose a folder");
    Answer("C:\\Scans");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.GetFolderPath(), "C:\\Scans");
    EXPECT_STREQ(dialog.GetFolderDisplayName(), "Scans");
  }
  {
    CZVFolderDialog dialog("Choose a folder", nullptr, nullptr, 0);
    Answer("::{2227A280-3AEA-1069-A2DE-08002B30309D}");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_STREQ(dialog.GetFolderPath(), "");
    EXPECT_STREQ(dialog.GetFolderDisplayName(), "Printers");
  }
}

TEST_F(BrowseTest, APreselectedFolderIsCutToTheBuffer) {
  const std::string longer(400, 'a');
  CZVFolderDialog dialog("Choose", longer.c_str());
  EXPECT_EQ(std::string(dialog.GetSelectedFolder()).size(), size_t{MAX_PATH - 1});
  EXPECT_TRUE(dialog.SetSelectedFolder("C:\\"));
  EXPECT_STREQ(dialog.GetSelectedFolder(), "C:\\");
}

}  // namespace
