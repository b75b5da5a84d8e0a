// The toolkit's own start, the floor of the uninstaller's: one frame with a tree of 500 items
// (or as many as the first argument says), shown at once. It runs until it is ended.
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

class TreeApp : public wxApp {
 public:
  bool OnInit() override {
    const int items = argc > 1 ? std::atoi(argv[1].c_str()) : 500;
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, "toolkit tree", wxDefaultPosition, wxSize(480, 360));
    auto* tree = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTR_HAS_BUTTONS | wxTR_SINGLE);
    const wxTreeItemId root = tree->AddRoot("Uninstall");
    for (int i = 0; i < items; ++i) tree->AppendItem(root, "Part " + std::to_string(i + 1));
    tree->Expand(root);
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP(TreeApp);
