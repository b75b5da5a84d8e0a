// The component that carries the uninstaller: it registers the add/remove-programs entry when
// it is installed and goes only when nothing else of the package remains.
#pragma once

#include "engine/components/install_component.h"

class UninstallerComponent : public GenericComponent {
 public:
  using GenericComponent::GenericComponent;

  // Only while the log lists an installed component: the entry, then the plain install.
  bool Install() override;
  // Removes nothing while another component is listed or a scanner is attached.
  bool Uninstall() override;
  // Appends the registry actions of the product's add/remove-programs entry to the install list.
  void addToRemovePrograms();
};
