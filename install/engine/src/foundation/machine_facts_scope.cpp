// The thread's innermost span of work whose machine facts are read once.
#include "engine/foundation/machine_facts_scope.h"

namespace {

thread_local MachineFactsScope* g_current = nullptr;

}  // namespace

MachineFactsScope::MachineFactsScope() : outer_(g_current) {
  g_current = this;
}

MachineFactsScope::~MachineFactsScope() {
  g_current = outer_;
}

MachineFactsScope* MachineFactsScope::Current() {
  return g_current;
}
