// The GUI description's node and its property dispatcher.
#include "describe/gui_element.h"

#include <cstdlib>

#include "engine/foundation/text_resolver.h"

namespace {

constexpr const char* kControlElements[] = {
    "Window",   "Splitter", "EditBox",  "StaticText",   "GAUGE", "MENU", "StaticBox", "RadioButton",
    "CheckBox", "ListBox",  "ComboBox", "ImageListBox", "Tree",  "Grid", "AviWindow", "Button",
};

bool IsTrue(const CStdString& value) {
  return value.EqualsNoCase("true");
}

}  // namespace

void GuiElement::AssignXmlElement(const XmlElement& element) {
  name = element.name;
  attributes = element.attributes;
  text = element.text;
  parent = element.parent;
  children = element.children;
}

bool GuiElement::IsControlElement(const CStdString& tag) {
  for (const char* control : kControlElements)
    if (tag.EqualsNoCase(control)) return true;
  return false;
}

void GuiElement::GetDescriptors(std::vector<ControlData*>& out) const {
  out.insert(out.end(), descriptors.begin(), descriptors.end());
}

void GuiElement::TakeDescriptors(std::vector<ControlData*>& in) {
  descriptors.insert(descriptors.end(), in.begin(), in.end());
  std::vector<ControlData*>().swap(in);
}

bool GuiElement::SetProperty(const CStdString& property, const CStdString& value) {
  GuiProperties& p = properties;
  auto is = [&](const char* keyword) { return property.EqualsNoCase(keyword); };
  // Values as written.
  if (is("POSITION")) return p.SetPosition(value);
  if (is("BGCOLOR")) return p.SetColour(GuiProperties::kBackground, value), true;
  if (is("FGCOLOR")) return p.SetColour(GuiProperties::kForeground, value), true;
  if (is("SIZE")) return p.SetSize(value), true;
  if (is("STYLE")) return p.SetStyle(value), true;
  if (is("EXSTYLE")) return p.SetExStyle(value), true;
  if (is("MODE")) return p.SetMode(value), true;
  if (is("SASH")) return p.SetSashPosition(value), true;
  if (is("IMAGEDIR")) return p.imageDir = value, true;
  if (is("IMAGEEXCEPTION")) return p.imageException = value, true;
  if (is("LISTSIZE")) {
    p.listSize = std::atoi(value.c_str());
    listSizeGiven_ = true;
    return true;
  }
  if (is("BUTTONTEXTPOSITION")) return p.SetButtonTextPosition(value), true;
  if (is("BUTTONFOCUSRECT")) return p.SetButtonFocusRect(value), true;
  if (is("BUTTONCOLORFACE")) return p.SetColour(GuiProperties::kButtonFace, value), true;
  if (is("BUTTONCOLORFOCUS")) return p.SetColour(GuiProperties::kButtonFocus, value), true;
  if (is("BUTTONCOLORSHADOW")) return p.SetColour(GuiProperties::kButtonShadow, value), true;
  if (is("BUTTONCOLOROUTLINE")) return p.SetColour(GuiProperties::kButtonOutline, value), true;
  if (is("BUTTONCOLORALL")) {
    for (int kind = GuiProperties::kButtonFace; kind <= GuiProperties::kButtonOutline; ++kind)
      p.SetColour(kind, value);
    return true;
  }
  if (is("MOUSEOVERFOCUS")) return p.mouseOverFocus = IsTrue(value), true;
  if (is("FORCEHTML")) return p.forceHtml = IsTrue(value), true;
  if (is("MAXSIZE")) return p.SetMaxSize(value), true;
  if (is("MASK")) return p.mask = value, true;
  if (is("FOCUSDOTONLY")) return p.focusDotOnly = IsTrue(value), true;
  if (is("SKIPHIGHLIGHT")) return p.skipHighlight = IsTrue(value), true;
  // Values expanded once here.
  const CStdString expanded = ResolveText(value);
  if (is("IMAGE")) return p.SetImage(expanded);
  if (is("BUTTONUPIMAGE")) return p.SetButtonImage(GuiProperties::kUpImage, expanded), true;
  if (is("BUTTONDOWNIMAGE")) return p.SetButtonImage(GuiProperties::kDownImage, expanded), true;
  if (is("BUTTONDISABLEDIMAGE"))
    return p.SetButtonImage(GuiProperties::kDisabledImage, expanded), true;
  if (is("BUTTONFOCUSIMAGE")) return p.SetButtonImage(GuiProperties::kFocusImage, expanded), true;
  if (is("TEXTFILE")) return p.LoadTextFile(expanded);
  if (is("TITLE")) return p.SetCaption(GuiProperties::kTitle, expanded), true;
  if (is("CAPTION")) return p.SetCaption(GuiProperties::kCaption, expanded), true;
  if (is("CAPTIONCLICKED")) return p.SetCaption(GuiProperties::kClicked, expanded), true;
  if (is("CAPTIONSELECTED")) return p.SetCaption(GuiProperties::kSelected, expanded), true;
  if (is("CAPTIONSELECTEDCLICKED"))
    return p.SetCaption(GuiProperties::kSelectedClicked, expanded), true;
  if (is("CAPTIONDISABLED")) return p.SetCaption(GuiProperties::kDisabled, expanded), true;
  if (is("FILENAME")) return p.fileName = expanded, true;
  if (is("FUNCTION")) return p.function = expanded, true;
  if (is("FUNCTIONPARMS")) return p.functionParms = expanded, true;
  if (is("WILDCARD")) return p.wildcard = ResolveText(expanded), true;
  return true;
}

void DeleteDescriptors(std::vector<ControlData*>& descriptors) {
  for (ControlData* descriptor : descriptors) delete descriptor;
  descriptors.clear();
}
