// Every control of a window template, in the template's order.
#include "describe/control_template.h"

void WindowTemplate::CreateControls(std::vector<wxWindow*>& controls, wxWindow* parent,
                                    BaseApp* application) const {
  controls.resize(size());
  for (size_t i = 0; i < size(); ++i) controls[i] = (*this)[i].CreateControl(parent, application);
}
