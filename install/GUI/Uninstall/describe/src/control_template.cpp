#include "describe/control_template.h"

const ControlTemplate* WindowTemplate::FindControl(const CStdString& name) const {
  for (const ControlTemplate& control : *this)
    if (control.name.EqualsNoCase(name.c_str())) return &control;
  return nullptr;
}

void WindowTemplateMap::Store(CStdString name, std::unique_ptr<WindowTemplate> controls) {
  (*this)[name.MakeUpper()] = std::move(controls);
}

const WindowTemplate* WindowTemplateMap::Find(CStdString name) const {
  auto found = find(name.MakeUpper());
  return found == end() ? nullptr : found->second.get();
}
