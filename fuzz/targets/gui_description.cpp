// The GUI description (XML): parsed, and its windows built into templates and descriptors.
#include "describe/gui_element.h"
#include "describe/xml_file.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("config\\fuzz.xml", fuzz::Bytes(data, size));
  XmlFile file("C:\\config\\fuzz.xml");
  XmlElement* root = file.Parse();
  if (!root) return 0;
  GuiElement element(*root);
  WindowTemplateMap map;
  element.BuildTemplates(map, "ROOT");
  std::vector<ControlData*> owned;
  element.GetDescriptors(owned);
  DeleteDescriptors(owned);
  return 0;
}
