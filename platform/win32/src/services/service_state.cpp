// The state of services as other layers and tests see it and set it.
#include <functional>
#include <memory>

#include "platform/internal/registry_keys.h"
#include "platform/testing/services.h"
#include "service_handles.h"
#include "service_store.h"

namespace platform::services {
namespace {

using registry::Store;

// Runs `work` on the local machine's service of that name in one write transaction.
bool WithService(const std::string& name,
                 const std::function<void(Store&, detail::Service&)>& work) {
  std::shared_ptr<Store> store;
  if (DWORD e = registry::LocalStore(&store)) {
    SetLastError(e);
    return false;
  }
  const DWORD e = store->Write([&]() -> DWORD {
    std::optional<detail::Service> s = detail::LoadService(*store, name);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    detail::Settle(*store, *s, detail::Now());
    work(*store, *s);
    return ERROR_SUCCESS;
  });
  if (e) SetLastError(e);
  return e == ERROR_SUCCESS;
}

}  // namespace

bool IsRunning(const std::string& name) {
  std::shared_ptr<Store> store;
  if (registry::LocalStore(&store) != ERROR_SUCCESS) return true;  // nothing to say otherwise
  bool running = true;
  const DWORD e = store->Read([&]() -> DWORD {
    std::optional<detail::Service> s = detail::LoadService(*store, name);
    running = !s || s->State(detail::Now()) == SERVICE_RUNNING;
    return ERROR_SUCCESS;
  });
  return e != ERROR_SUCCESS || running;
}

bool SetServiceBehaviour(const std::string& name, const ServiceBehaviour& behaviour) {
  return WithService(name, [&](Store& store, detail::Service& s) {
    detail::WriteBehaviour(store, s.key, behaviour);
  });
}

bool GetServiceBehaviour(const std::string& name, ServiceBehaviour* behaviour) {
  std::shared_ptr<Store> store;
  if (DWORD e = registry::LocalStore(&store)) {
    SetLastError(e);
    return false;
  }
  const DWORD e = store->Read([&]() -> DWORD {
    std::optional<detail::Service> s = detail::LoadService(*store, name);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    *behaviour = s->behaviour;
    return ERROR_SUCCESS;
  });
  if (e) SetLastError(e);
  return e == ERROR_SUCCESS;
}

bool SetServiceState(const std::string& name, DWORD state) {
  if (state != SERVICE_RUNNING && state != SERVICE_STOPPED) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return WithService(name, [&](Store& store, detail::Service& s) {
    s.runtime = {state, detail::Now(), 0};
    detail::WriteRuntime(store, s.key, s.runtime);
  });
}

}  // namespace platform::services
