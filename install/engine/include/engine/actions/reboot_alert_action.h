// The action of the keyword "Reboot": marks that Windows must be restarted.
#pragma once

#include "engine/actions/action.h"

class RebootAlertAction : public Action {
 public:
  RebootAlertAction() = default;
  // The action line's fields mean nothing to it; they are consumed all the same.
  explicit RebootAlertAction(ActionParams& params) { params.clear(); }

  bool Perform() override;
  bool IsEqual(Action& other) override;
};
