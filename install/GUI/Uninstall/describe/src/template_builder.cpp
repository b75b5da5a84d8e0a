// The template builder: the root's controls and every Window below it, the windows of the
// included files too, become window templates.
#include <memory>
#include <set>

#include "describe/config_folders.h"
#include "describe/gui_element.h"

namespace {

// The included files being read by a walk; an Include of one of them is skipped, so that
// files that include each other end.
std::set<CStdString>& FilesBeingRead() {
  static std::set<CStdString> files;
  return files;
}

// Keeps an included document loaded while the walk that appended its elements goes on.
class IncludedFile {
 public:
  explicit IncludedFile(const CStdString& path) : key_(CStdString(path).MakeUpper()), file_(path) {
    FilesBeingRead().insert(key_);
  }
  ~IncludedFile() { FilesBeingRead().erase(key_); }
  IncludedFile(const IncludedFile&) = delete;
  IncludedFile& operator=(const IncludedFile&) = delete;
  XmlElement* Parse() { return file_.Parse(); }

 private:
  CStdString key_;
  XmlFile file_;
};

}  // namespace

bool GuiElement::BuildTemplates(WindowTemplateMap& map, CStdString window_name) {
  std::unique_ptr<WindowTemplate> own = BuildControlTemplates();
  if (!own->empty()) map.Store(window_name, std::move(own));
  if (!ok) return false;

  std::vector<XmlElement*> walk;
  GetChildren(walk);
  std::vector<std::unique_ptr<IncludedFile>> included;
  GuiElement scratch;
  for (size_t i = 0; i < walk.size(); ++i) {
    scratch.AssignXmlElement(*walk[i]);
    if (scratch.name.EqualsNoCase("Window")) {
      auto id = scratch.attributes.find("ID");
      if (id == scratch.attributes.end()) {
        LogParsingProblem("Missing id attribute for a Window Element.");
        ok = false;
        return false;
      }
      if (ok) ok = scratch.BuildTemplates(map, id->second);
      std::vector<ControlData*> made;
      scratch.GetDescriptors(made);
      scratch.descriptors.clear();
      TakeDescriptors(made);
    } else if (scratch.name.EqualsNoCase("Include")) {
      PathObject path = GetConfigFolder();
      path.SetFileName(scratch.text.c_str());
      const CStdString full = path.GetFullPath();
      if (FilesBeingRead().count(CStdString(full).MakeUpper())) continue;
      auto file = std::make_unique<IncludedFile>(full);
      XmlElement* root = file->Parse();
      if (!root || !root->name.EqualsNoCase("Secondary")) continue;
      walk.insert(walk.end(), root->children.begin(), root->children.end());
      included.push_back(std::move(file));
    }
  }
  return ok;
}
