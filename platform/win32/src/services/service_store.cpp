// Reading and writing services in the registry, and the state a service has reached on the
// machine's clock.
#include "service_store.h"

#include <algorithm>

#include "platform/testing/clock.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace platform::services::detail {
namespace {

std::string Bytes(DWORD value) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return data;
}

std::string Bytes64(std::int64_t value) {
  std::string data(8, '\0');
  const auto bits = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) data[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return data;
}

std::optional<std::uint64_t> Number(registry::Store& store, std::int64_t key,
                                    const std::string& name) {
  std::optional<registry::ValueRow> row = store.Value(key, name);
  if (!row) return std::nullopt;
  std::size_t width = 0;
  if (row->type == REG_DWORD && row->data.size() == 4) width = 4;
  if (row->type == REG_QWORD && row->data.size() == 8) width = 8;
  if (!width) return std::nullopt;  // a damaged value counts as missing
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(row->data[i])) << (8 * i);
  return value;
}

DWORD Dword(registry::Store& store, std::int64_t key, const std::string& name, DWORD fallback) {
  std::optional<std::uint64_t> v = Number(store, key, name);
  return v ? static_cast<DWORD>(*v) : fallback;
}

std::optional<std::string> String(registry::Store& store, std::int64_t key,
                                  const std::string& name) {
  std::optional<registry::ValueRow> row = store.Value(key, name);
  if (!row || (row->type != REG_SZ && row->type != REG_EXPAND_SZ)) return std::nullopt;
  std::string text = row->data;
  if (std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  return text;
}

std::vector<std::string> MultiString(registry::Store& store, std::int64_t key,
                                     const std::string& name) {
  std::optional<registry::ValueRow> row = store.Value(key, name);
  std::vector<std::string> out;
  if (!row) return out;
  if (row->type == REG_SZ || row->type == REG_EXPAND_SZ) {  // one name, as some setups write it
    if (std::optional<std::string> one = String(store, key, name); one && !one->empty())
      out.push_back(*one);
    return out;
  }
  if (row->type != REG_MULTI_SZ) return out;
  std::size_t at = 0;
  const std::string& d = row->data;
  while (at < d.size()) {
    std::size_t end = d.find('\0', at);
    if (end == std::string::npos) end = d.size();
    if (end == at) break;
    out.push_back(d.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

Service Load(registry::Store& store, const registry::KeyRow& row) {
  Service s;
  s.key = row.id;
  ServiceConfig& c = s.config;
  c.name = Utf8ToAnsi(row.name);
  c.type = Dword(store, row.id, "Type", SERVICE_WIN32_OWN_PROCESS);
  c.start = Dword(store, row.id, "Start", SERVICE_DEMAND_START);
  c.error_control = Dword(store, row.id, "ErrorControl", SERVICE_ERROR_NORMAL);
  c.tag = Dword(store, row.id, "Tag", 0);
  c.image = String(store, row.id, "ImagePath").value_or("");
  c.display = String(store, row.id, "DisplayName").value_or(c.name);
  c.group = String(store, row.id, "Group").value_or("");
  c.object_name = String(store, row.id, "ObjectName").value_or("");
  c.depends = MultiString(store, row.id, "DependOnService");
  c.groups = MultiString(store, row.id, "DependOnGroup");
  c.description = String(store, row.id, "Description");
  c.marked = Dword(store, row.id, "DeleteFlag", 0) != 0;

  // A service nobody has started or stopped yet is as the machine booted: the automatic ones
  // run, the others have never started.
  const bool boots = c.start <= SERVICE_AUTO_START;
  s.runtime.state = boots ? SERVICE_RUNNING : SERVICE_STOPPED;
  s.runtime.exit_code = boots ? 0 : ERROR_SERVICE_NEVER_STARTED;
  if (std::optional<registry::KeyRow> state = store.Child(row.id, kStateKey)) {
    const DWORD written = Dword(store, state->id, "State", s.runtime.state);
    if (written >= SERVICE_STOPPED && written <= SERVICE_PAUSED) s.runtime.state = written;
    s.runtime.since = static_cast<std::int64_t>(Number(store, state->id, "Since").value_or(0));
    s.runtime.exit_code = Dword(store, state->id, "ExitCode", s.runtime.exit_code);
    ServiceBehaviour& b = s.behaviour;
    b.start_ms = Dword(store, state->id, "StartMs", b.start_ms);
    b.stop_ms = Dword(store, state->id, "StopMs", b.stop_ms);
    b.wait_hint = Dword(store, state->id, "WaitHint", b.wait_hint);
    b.check_point_ms = Dword(store, state->id, "CheckPointMs", b.check_point_ms);
    b.refuse_stop = Dword(store, state->id, "RefuseStop", b.refuse_stop);
    b.hang_starting = Dword(store, state->id, "HangStarting", 0) != 0;
    b.hang_stopping = Dword(store, state->id, "HangStopping", 0) != 0;
  }
  return s;
}

std::int64_t StateKey(registry::Store& store, std::int64_t key) {
  if (std::optional<registry::KeyRow> row = store.Child(key, kStateKey)) return row->id;
  return store.InsertKey(key, kStateKey, std::nullopt);
}

}  // namespace

SERVICE_STATUS Service::Status(std::int64_t now) const {
  SERVICE_STATUS st{};
  st.dwServiceType = config.type;
  const std::int64_t elapsed = std::max<std::int64_t>(0, now - runtime.since);
  DWORD state = runtime.state;
  bool hangs = false;
  if (state == SERVICE_START_PENDING) {
    hangs = behaviour.hang_starting;
    if (!hangs && elapsed >= behaviour.start_ms) state = SERVICE_RUNNING;
  } else if (state == SERVICE_STOP_PENDING) {
    hangs = behaviour.hang_stopping;
    if (!hangs && elapsed >= behaviour.stop_ms) state = SERVICE_STOPPED;
  }
  st.dwCurrentState = state;
  switch (state) {
    case SERVICE_START_PENDING:
    case SERVICE_STOP_PENDING:
    case SERVICE_CONTINUE_PENDING:
    case SERVICE_PAUSE_PENDING:
      st.dwWaitHint = behaviour.wait_hint;
      st.dwCheckPoint = hangs || behaviour.check_point_ms == 0
                            ? 1
                            : static_cast<DWORD>(1 + elapsed / behaviour.check_point_ms);
      break;
    case SERVICE_RUNNING:
      st.dwControlsAccepted = behaviour.refuse_stop ? 0 : SERVICE_ACCEPT_STOP;
      break;
    case SERVICE_STOPPED:
      st.dwWin32ExitCode = runtime.state == SERVICE_STOPPED ? runtime.exit_code : 0;
      break;
    default:
      break;
  }
  return st;
}

std::int64_t FindServicesKey(registry::Store& store) {
  std::int64_t id = store.local_machine();
  for (const char* name : {"SYSTEM", "CurrentControlSet", "Services"}) {
    std::optional<registry::KeyRow> row = store.Child(id, name);
    if (!row) return 0;
    id = row->id;
  }
  return id;
}

std::int64_t EnsureServicesKey(registry::Store& store) {
  return store.EnsurePath(store.local_machine(), kServicesPath);
}

std::optional<Service> LoadService(registry::Store& store, const std::string& name) {
  const std::int64_t services = FindServicesKey(store);
  if (!services || name.empty()) return std::nullopt;
  std::optional<registry::KeyRow> row = store.Child(services, AnsiToUtf8(name));
  if (!row) return std::nullopt;
  return Load(store, *row);
}

std::vector<Service> LoadAllServices(registry::Store& store) {
  std::vector<Service> out;
  const std::int64_t services = FindServicesKey(store);
  if (!services) return out;
  for (const registry::KeyRow& row : store.Children(services)) out.push_back(Load(store, row));
  return out;
}

void WriteRuntime(registry::Store& store, std::int64_t key, const ServiceRuntime& runtime) {
  const std::int64_t state = StateKey(store, key);
  store.SetValue(state, "State", REG_DWORD, Bytes(runtime.state));
  store.SetValue(state, "Since", REG_QWORD, Bytes64(runtime.since));
  store.SetValue(state, "ExitCode", REG_DWORD, Bytes(runtime.exit_code));
}

void Settle(registry::Store& store, Service& service, std::int64_t now) {
  const DWORD state = service.State(now);
  if (state == service.runtime.state) return;
  if (state == SERVICE_STOPPED) service.runtime.exit_code = 0;
  service.runtime.state = state;
  WriteRuntime(store, service.key, service.runtime);
}

void WriteBehaviour(registry::Store& store, std::int64_t key, const ServiceBehaviour& b) {
  const std::int64_t state = StateKey(store, key);
  store.SetValue(state, "StartMs", REG_DWORD, Bytes(b.start_ms));
  store.SetValue(state, "StopMs", REG_DWORD, Bytes(b.stop_ms));
  store.SetValue(state, "WaitHint", REG_DWORD, Bytes(b.wait_hint));
  store.SetValue(state, "CheckPointMs", REG_DWORD, Bytes(b.check_point_ms));
  store.SetValue(state, "RefuseStop", REG_DWORD, Bytes(b.refuse_stop));
  store.SetValue(state, "HangStarting", REG_DWORD, Bytes(b.hang_starting ? 1 : 0));
  store.SetValue(state, "HangStopping", REG_DWORD, Bytes(b.hang_stopping ? 1 : 0));
}

void SetDword(registry::Store& store, std::int64_t key, const std::string& name, DWORD value) {
  store.SetValue(key, name, REG_DWORD, Bytes(value));
}

void SetString(registry::Store& store, std::int64_t key, const std::string& name,
               const std::string& value, DWORD type) {
  store.SetValue(key, name, type, value + std::string(1, '\0'));
}

void SetMultiString(registry::Store& store, std::int64_t key, const std::string& name,
                    const std::vector<std::string>& values) {
  std::string data;
  for (const std::string& v : values) data += v + std::string(1, '\0');
  data += '\0';
  store.SetValue(key, name, REG_MULTI_SZ, data);
}

std::vector<std::string> SplitMultiString(const char* list) {
  std::vector<std::string> out;
  if (!list) return out;
  while (*list) {
    out.emplace_back(list);
    list += out.back().size() + 1;
  }
  return out;
}

bool ContainsName(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return EqualNoCaseAnsi(n, name); });
}

std::int64_t Now() {
  return clock::UnixTimeMs();
}

bool IsAdministrator() {
  const MachineInfo& m = Machine();
  return m.administrator && !(m.IsVistaOrLater() && !m.elevated);
}

}  // namespace platform::services::detail
