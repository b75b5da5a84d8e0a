// The window element parser: one control element becomes a template and its descriptor.
#include <cstdlib>

#include "describe/box_data.h"
#include "describe/gui_element.h"
#include "describe/lang_bitmap_list.h"
#include "describe/list_sources.h"
#include "describe/script_strings.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_resolver.h"
#include "engine/toolkit/wx_string.h"

namespace {

// The texts of an element's children (the items of DATA, COLUMNS and ItemImages).
void ChildTexts(const XmlElement& element, std::vector<CStdString>& out) {
  for (const XmlElement* child : element.children) out.push_back(child->text);
}

CStdString Attribute(const StringMap& attributes, const char* key, bool* present = nullptr) {
  auto found = attributes.find(key);
  if (present) *present = found != attributes.end();
  return found == attributes.end() ? CStdString() : found->second;
}

// A file named without a folder is the program's.
CStdString InProgramFolder(const CStdString& file) {
  PathObject path(file);
  if (!path.HasDirectory()) {
    path = GetSystemPath(SystemPath::kProgramDir, true);
    path.SetFileName(file.c_str());
  }
  return path.GetFullPath();
}

std::unique_ptr<wxImage> LoadBackground(const CStdString& path) {
  wxImage image = LoadImageFile(path);
  if (!image.IsOk()) return nullptr;
  const float factor = GetScreenDpiFactor();
  if (IsOutsideDpiBand(factor))
    image.Rescale(ScaleByFactor(image.GetWidth(), factor),
                  ScaleByFactor(image.GetHeight(), factor));
  return std::make_unique<wxImage>(image);
}

int ButtonKind(const CStdString& type) {
  if (type.EqualsNoCase("DIRBROWSE")) return kDirBrowse;
  if (type.EqualsNoCase("FILEBROWSE")) return kFileBrowse;
  if (type.EqualsNoCase("PRINTERBROWSE")) return kPrinterBrowse;
  if (type.EqualsNoCase("COMPUTERBROWSE")) return kComputerBrowse;
  return kButton;
}

struct KindName {
  const char* tag;
  int kind;
};
constexpr KindName kKinds[] = {
    {"Window", kWindow},       {"Splitter", kSplitter},
    {"EditBox", kEditBox},     {"StaticText", kStaticText},
    {"GAUGE", kGauge},         {"MENU", kMenu},
    {"StaticBox", kStaticBox}, {"RadioButton", kRadioButton},
    {"CheckBox", kCheckBox},   {"ListBox", kListBox},
    {"ComboBox", kComboBox},   {"ImageListBox", kImageListBox},
    {"Tree", kTree},           {"Grid", kGrid},
    {"AviWindow", kAviWindow}, {"Button", kButton},
};

int KindOf(const CStdString& tag) {
  for (const KindName& entry : kKinds)
    if (tag.EqualsNoCase(entry.tag)) return entry.kind;
  return kNoControl;
}

}  // namespace

void GuiElement::reset(bool main) {
  properties.Reset(main);
  wasReset_ = true;
}

std::unique_ptr<WindowTemplate> GuiElement::BuildControlTemplates() {
  GuiElement scratch;
  ControlTemplate control;
  auto controls = std::make_unique<WindowTemplate>();
  for (XmlElement* child : children) {
    scratch.AssignXmlElement(*child);
    if (!IsControlElement(scratch.name)) continue;
    const bool parsed = scratch.ParseControlElement(control);
    if (!parsed) {
      // No template points at the failed control's descriptor.
      DeleteDescriptors(scratch.descriptors);
      ok = false;
      break;
    }
    controls->push_back(control);
    std::vector<ControlData*> made;
    scratch.GetDescriptors(made);
    scratch.descriptors.clear();
    TakeDescriptors(made);
  }
  return controls;
}

bool GuiElement::ParseControlElement(ControlTemplate& control) {
  StringMap attrs;
  GetAttributes(attrs);
  bool has_id = false;
  const CStdString id = Attribute(attrs, "ID", &has_id);
  if (!has_id) {
    LogParsingProblem("Missing id attribute for a Window Element.");
    return false;
  }
  control.name = id;
  const int kind = KindOf(name);
  const CStdString type = Attribute(attrs, "TYPE");
  bool parsed = true;
  auto apply = [&](const XmlElement& property) {
    if (parsed && !SetProperty(property.name, property.text)) parsed = false;
  };
  auto applyAll = [&] {
    for (const XmlElement* child : children) apply(*child);
  };

  ControlData* data = nullptr;
  int made_kind = kind;
  bool sets_style = true;
  switch (kind) {
    case kWindow: {
      const XmlElement* props = nullptr;
      for (const XmlElement* child : children)
        if (!props && child->name.EqualsNoCase("PROPERTIES")) props = child;
      // A Window without PROPERTIES takes the values of the control before it; the first of
      // a window takes the values of a reset.
      if (props || !wasReset_) reset(id.EqualsNoCase("MAIN"));
      if (props)
        for (const XmlElement* property : props->children) apply(*property);
      auto* window = new WindowData;
      window->windowId = id;
      if (!properties.title.empty()) window->SetText(properties.title);
      window->backgroundColour = properties.GetBackgroundColour();
      window->textColour = properties.GetForegroundColour();
      if (!properties.imagePath.empty())
        window->backgroundBitmap = LoadBackground(properties.imagePath);
      data = window;
      break;
    }
    case kSplitter: {
      reset(id.EqualsNoCase("MAIN"));
      applyAll();
      auto* splitter = new SplitterData;
      splitter->windowId = id;
      if (!properties.title.empty()) splitter->SetText(properties.title);
      splitter->sashPosition = properties.sashPosition;
      splitter->splitMode = properties.mode;
      data = splitter;
      break;
    }
    case kEditBox: {
      reset(false);
      applyAll();
      data = new ControlData;
      data->SetText(properties.caption);
      data->SetFlags(properties.maxSize);
      control.mask = properties.mask;
      break;
    }
    case kStaticText: {
      reset(false);
      applyAll();
      auto* text_data = new TextData;
      text_data->SetText(properties.caption);
      text_data->forceHtml = properties.forceHtml;
      data = text_data;
      break;
    }
    case kGauge: {
      reset(false);
      applyAll();
      data = new ControlData;
      data->SetText(name);
      break;
    }
    case kMenu: {
      reset(false);
      std::vector<CStdString> items;
      for (const XmlElement* child : children) {
        if (child->name.EqualsNoCase("DATA"))
          for (const XmlElement* item : child->children) items.push_back(ResolveText(item->text));
        else
          apply(*child);
      }
      auto* box = new BoxData;
      wxArrayString values;
      for (const CStdString& item : items) values.Add(ToWxString(item));
      box->SetValues(values);
      data = box;
      sets_style = false;
      break;
    }
    case kStaticBox:
    case kRadioButton:
    case kCheckBox: {
      reset(false);
      applyAll();
      data = new ControlData;
      data->SetText(properties.caption);
      break;
    }
    case kListBox:
    case kComboBox: {
      reset(false);
      std::vector<CStdString> columnSpecs, imageSpecs, items;
      for (const XmlElement* child : children) {
        if (child->name.EqualsNoCase("COLUMNS"))
          ChildTexts(*child, columnSpecs);
        else if (child->name.EqualsNoCase("ItemImages"))
          ChildTexts(*child, imageSpecs);
        else if (child->name.EqualsNoCase("DATA"))
          for (const XmlElement* item : child->children) items.push_back(ResolveText(item->text));
        else
          apply(*child);
      }
      auto* box = static_cast<BoxData*>(makeListData(type, items));
      box->SetSkipHighlight(properties.skipHighlight);
      for (const CStdString& spec : columnSpecs) {
        ColumnSpec column;
        ParseColumnSpec(spec, column);
        box->AddColumn(column);
      }
      for (const CStdString& spec : imageSpecs) {
        ItemImageInfo image;
        ParseItemImageInfo(spec, image);
        box->AddItemImage(image);
      }
      data = box;
      break;
    }
    case kImageListBox: {
      reset(false);
      applyAll();
      auto* list = new ImageListData;
      list->SetFlags(properties.maxSize);
      list->bitmaps.reset(makeBitmapList(type));
      // A window none of whose controls gave LISTSIZE shows the list's own 10 rows.
      if (listSizeGiven_) list->listSize = properties.listSize;
      data = list;
      break;
    }
    case kTree: {
      reset(false);
      applyAll();
      auto* tree = new TreeControlData;
      tree->SetText(properties.caption);
      tree->SetRootName(Attribute(attrs, "ROOTNAME"));
      data = tree;
      break;
    }
    case kGrid: {
      reset(false);
      std::vector<CStdString> columnSpecs;
      for (const XmlElement* child : children) {
        if (child->name.EqualsNoCase("COLUMNS"))
          ChildTexts(*child, columnSpecs);
        else
          apply(*child);
      }
      GridData* grid = nullptr;
      if (type.EqualsNoCase("LangMismatch")) {
        grid = new LanguageGridData;
        grid->Fill();
      } else {
        grid = new GridData;
      }
      grid->SetText(properties.caption);
      grid->SetFlags(properties.maxSize);
      for (const CStdString& spec : columnSpecs) {
        ColumnSpec column;
        ParseColumnSpec(spec, column);
        grid->AddColumn(column);
      }
      control.mask = properties.mask;
      data = grid;
      break;
    }
    case kAviWindow: {
      reset(false);
      applyAll();
      auto* avi = new AviData;
      avi->SetText(properties.caption);
      avi->SetFileName(InProgramFolder(properties.fileName));
      control.mask = properties.mask;
      data = avi;
      break;
    }
    case kButton: {
      bool is_default = false;
      Attribute(attrs, "DEFAULT", &is_default);
      made_kind = ButtonKind(type);
      const bool simple = !Attribute(attrs, "FORMAT").EqualsNoCase("NONSIMPLE");
      bool has_edit_box = false;
      const CStdString edit_box = Attribute(attrs, "EDITBOXID", &has_edit_box);
      if (made_kind != kButton && !has_edit_box) {
        LogParsingProblem("Missing an editBoxId attribute for a browse type button element.");
        return false;
      }
      reset(false);
      applyAll();
      if (made_kind != kButton) {
        auto* browse = new BrowseButtonData;
        browse->simple = true;
        browse->SetText(properties.caption);
        browse->SetEditBoxId(edit_box);
        browse->SetWildcard(properties.wildcard);
        data = browse;
        break;
      }
      auto* button = new ButtonData;
      button->simple = simple;
      button->isDefault = is_default;
      button->SetCaption(ButtonData::kNormal, properties.caption);
      if (!properties.clickedCaption.empty())
        button->SetCaption(ButtonData::kClicked, properties.clickedCaption);
      if (!properties.selectedCaption.empty())
        button->SetCaption(ButtonData::kSelected, properties.selectedCaption);
      if (!properties.selectedClickedCaption.empty())
        button->SetCaption(ButtonData::kSelectedClicked, properties.selectedClickedCaption);
      if (!properties.disabledCaption.empty())
        button->SetCaption(ButtonData::kDisabled, properties.disabledCaption);
      button->SetColours(properties.GetButtonFaceColour(), properties.GetButtonFocusColour(),
                         properties.GetButtonShadowColour(), properties.GetButtonOutlineColour());
      button->SetImages(properties.upImage, properties.downImage, properties.disabledImage,
                        properties.focusImage);
      button->textPosition = properties.buttonTextPosition;
      button->focusRect = properties.buttonFocusRect;
      button->mouseOverFocus = properties.mouseOverFocus;
      button->focusDotOnly = properties.focusDotOnly;
      data = button;
      break;
    }
    default:
      return false;
  }

  control.SetScaled(properties.position, properties.size);
  if (sets_style) {
    control.style = properties.style;
    control.extendedStyle = properties.exStyle;
  }
  control.kind = made_kind;
  control.data = data;
  descriptors.push_back(data);
  return parsed;
}

ControlData* GuiElement::makeListData(const CStdString& type,
                                      const std::vector<CStdString>& items) {
  if (type.EqualsNoCase("MANUFACTURER")) return new ManufacturerBoxData;
  if (type.EqualsNoCase("PRINTER")) return new PrinterBoxData(1);
  if (type.EqualsNoCase("PRINTEREX")) return new PrinterBoxData(0);
  if (type.EqualsNoCase("SCRIPT")) return new BoxData;
  if (type.EqualsNoCase("COMPUTER")) return new ComputerBoxData;
  if (type.EqualsNoCase("CUSTOM")) {
    PathObject path(properties.fileName);
    if (!path.HasDirectory()) {
      path = GetSystemPath(SystemPath::kProgramDir, true);
      path.SetFileName(properties.fileName.c_str());
    }
    return new DllBoxData(path, properties.function, properties.functionParms);
  }
  auto* box = new BoxData;
  wxArrayString values;
  for (const CStdString& item : items) values.Add(ToWxString(item));
  box->SetValues(values);
  return box;
}

LangBitmapList* GuiElement::makeBitmapList(const CStdString& type) {
  PathObject folder = GetSystemPath(SystemPath::kInstallRoot, true);
  folder.AppendDirectory(properties.imageDir.c_str());
  std::vector<CStdString> exceptions;
  if (!properties.imageException.empty()) {
    StringTokenizer(properties.imageException.c_str(), '|').GetAllTokens(exceptions);
    for (CStdString& exception : exceptions) exception = ResolveAsScript(exception);
  }
  std::vector<CStdString> languages;
  if (type.EqualsNoCase("Language")) {
    PathObject pattern = folder;
    pattern.SetFileName("*.bmp");
    for (DirectoryIterator entry(pattern); entry.valid; entry.Next()) {
      if (entry.IsDirectory()) continue;
      CStdString file = entry.GetFileName();
      const int point = file.ReverseFind('.');
      if (point >= 0) file = file.Left(point);
      file.MakeLower();
      const bool language_name = file.size() == 2 || (file.size() == 5 && file[2] == '_');
      if (!language_name) continue;
      bool excepted = false;
      for (const CStdString& exception : exceptions)
        excepted = excepted || file.EqualsNoCase(exception.c_str());
      if (!excepted) languages.push_back(file);
    }
  }
  auto* list = new LangBitmapList;
  list->LoadBitmaps(folder, languages);
  return list;
}

void GuiElement::ParseColumnSpec(const CStdString& spec, ColumnSpec& column) {
  column.title.Empty();
  column.width = -1;
  std::vector<CStdString> pieces;
  StringTokenizer(spec.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(pieces);
  if (!pieces.empty()) column.title = ResolveText(pieces[0]);
  if (pieces.size() >= 2)
    column.width = static_cast<int>(std::strtol(pieces[1].c_str(), nullptr, 10));
}

void GuiElement::ParseItemImageInfo(const CStdString& spec, ItemImageInfo& image) {
  image.name.Empty();
  image.image.Empty();
  std::vector<CStdString> pieces;
  StringTokenizer(spec.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(pieces);
  if (pieces.size() == 2) {
    image.name = pieces[0];
    image.image = ResolveText(pieces[1]);
    return;
  }
  GetDebugLog() << "GuiElement::ParseItemImageInfo"
                << "Error Parsing " << spec << std::endl;
}
