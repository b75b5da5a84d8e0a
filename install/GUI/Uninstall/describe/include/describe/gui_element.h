// One node of the GUI description while it becomes window templates: the XML element, the
// property set its property elements fill, the descriptors made for the controls below it,
// and whether everything below it parsed. The builders walk the document with it: one
// window's controls (BuildControlTemplates, ParseControlElement) and every window with its
// included files (BuildTemplates).
#pragma once

#include <memory>
#include <vector>

#include "describe/control_data.h"
#include "describe/control_template.h"
#include "describe/gui_properties.h"
#include "describe/xml_file.h"

class GuiElement : public XmlElement {
 public:
  GuiElement() = default;
  explicit GuiElement(const XmlElement& element) { AssignXmlElement(element); }
  // Never deletes the descriptors: they are handed up to their owner.
  ~GuiElement() = default;
  GuiElement(const GuiElement&) = delete;
  GuiElement& operator=(const GuiElement&) = delete;

  // Replaces the XML part only (the children are shared, not copied); the property set, the
  // descriptors and `ok` stay.
  void AssignXmlElement(const XmlElement& element);
  // One of the sixteen control element names, without case.
  static bool IsControlElement(const CStdString& tag);
  // Applies one property element; false only for a POSITION, TEXTFILE or IMAGE it cannot use.
  bool SetProperty(const CStdString& property, const CStdString& value);

  void GetDescriptors(std::vector<ControlData*>& out) const;
  void TakeDescriptors(std::vector<ControlData*>& in);

  // The templates of this window element's controls, up to the first that fails (which
  // clears `ok`).
  std::unique_ptr<WindowTemplate> BuildControlTemplates();
  // Fills the template from the one control element this scratch node holds and adds its
  // descriptor; false when something did not parse.
  bool ParseControlElement(ControlTemplate& control);
  // Builds this element's window under `name` and every window below it, included files'
  // too, into the map; false when anything failed.
  bool BuildTemplates(WindowTemplateMap& map, CStdString name);

  // "<title>,<width>" and "<state>,<picture>".
  static void ParseColumnSpec(const CStdString& spec, ColumnSpec& column);
  static void ParseItemImageInfo(const CStdString& spec, ItemImageInfo& image);

  GuiProperties properties;
  std::vector<ControlData*> descriptors;
  bool ok = true;

 private:
  ControlData* makeListData(const CStdString& type, const std::vector<CStdString>& items);
  LangBitmapList* makeBitmapList(const CStdString& type);
  void reset(bool main);

  bool wasReset_ = false;       // the property set holds a control's values
  bool listSizeGiven_ = false;  // a control of this window gave LISTSIZE
};

// Deletes descriptors that the caller owns.
void DeleteDescriptors(std::vector<ControlData*>& descriptors);
