// WNetOpenEnumA, WNetEnumResourceA and WNetCloseEnum over the network that machine.ini
// describes: the one provider, its one workgroup, the computers of [Network] in it and the
// disk shares each offers; or the process's connections. What a handle lists is taken when it
// is opened, as Windows' provider does.
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/internal/not_modelled.h"
#include "platform/machine.h"
#include "platform/testing/faults.h"
#include "platform/testing/network.h"
#include "platform/text.h"
#include "winnetwk.h"

namespace platform::network {
namespace {

constexpr char kProvider[] = "Microsoft Windows Network";
constexpr char kWorkgroup[] = "WORKGROUP";

struct Resource {
  DWORD scope = RESOURCE_GLOBALNET;
  DWORD type = RESOURCETYPE_ANY;
  DWORD display = RESOURCEDISPLAYTYPE_GENERIC;
  DWORD usage = RESOURCEUSAGE_CONTAINER;
  std::string remote;
  std::string comment;
};

class Enumeration : public KernelObject {
 public:
  explicit Enumeration(std::vector<Resource> items) : items(std::move(items)) {}
  const char* Kind() const override { return "network enumeration"; }

  std::mutex mutex;
  std::vector<Resource> items;
  std::size_t next = 0;
};

Resource Container(DWORD display, std::string remote) {
  return Resource{RESOURCE_GLOBALNET,      RESOURCETYPE_ANY,  display,
                  RESOURCEUSAGE_CONTAINER, std::move(remote), ""};
}

std::string_view Bare(std::string_view name) {
  while (!name.empty() && name.front() == '\\') name.remove_prefix(1);
  return name;
}

std::vector<Resource> Computers() {
  std::vector<Resource> computers;
  for (const std::string& name : Machine().network_computers)
    computers.push_back(Container(RESOURCEDISPLAYTYPE_SERVER, "\\\\" + std::string(Bare(name))));
  return computers;
}

// The shares a computer offers to the network: those [Computer.NAME] lists.
std::vector<Resource> Shares(const NetworkComputer& computer) {
  std::vector<Resource> shares;
  for (const std::string& share : computer.shares)
    shares.push_back(Resource{RESOURCE_GLOBALNET, RESOURCETYPE_DISK, RESOURCEDISPLAYTYPE_SHARE,
                              RESOURCEUSAGE_CONNECTABLE, "\\\\" + computer.name + "\\" + share,
                              ""});
  return shares;
}

// The children of a container of the global network; the error when `container` is none.
DWORD Children(const NETRESOURCEA* container, std::vector<Resource>* items) {
  if (!container) {
    items->push_back(Container(RESOURCEDISPLAYTYPE_NETWORK, kProvider));
    return 0;
  }
  const std::string remote = container->lpRemoteName ? container->lpRemoteName : "";
  if (remote.empty()) {
    // A provider is named by its provider field too.
    if (container->lpProvider && EqualNoCaseAnsi(container->lpProvider, kProvider)) {
      items->push_back(Container(RESOURCEDISPLAYTYPE_DOMAIN, kWorkgroup));
      return 0;
    }
    return ERROR_BAD_NETPATH;
  }
  if (EqualNoCaseAnsi(remote, kProvider)) {
    items->push_back(Container(RESOURCEDISPLAYTYPE_DOMAIN, kWorkgroup));
    return 0;
  }
  if (EqualNoCaseAnsi(remote, kWorkgroup)) {
    *items = Computers();
    return 0;
  }
  if (remote.size() > 2 && remote.compare(0, 2, "\\\\") == 0) {
    const std::string_view path = std::string_view(remote).substr(2);
    const std::size_t slash = path.find('\\');
    const NetworkComputer* computer = Machine().FindComputer(path.substr(0, slash));
    if (!computer) return ERROR_BAD_NETPATH;
    if (slash != std::string_view::npos) return ERROR_NOT_CONTAINER;  // a share holds no more
    *items = Shares(*computer);
    return 0;
  }
  return ERROR_BAD_NETPATH;
}

std::vector<Resource> Connected() {
  std::vector<Resource> items;
  for (const Connection& c : Connections()) {
    const bool share = c.remote.find('\\', 2) != std::string::npos;
    const DWORD display = share ? RESOURCEDISPLAYTYPE_SHARE : RESOURCEDISPLAYTYPE_SERVER;
    items.push_back(Resource{RESOURCE_CONNECTED, RESOURCETYPE_DISK, display,
                             RESOURCEUSAGE_CONNECTABLE, c.remote, ""});
  }
  return items;
}

// Keeps what the caller asked for: a kind of share (containers hold every kind) and, on the
// global network, containers or connectable resources.
void Filter(DWORD scope, DWORD type, DWORD usage, std::vector<Resource>* items) {
  std::erase_if(*items, [&](const Resource& r) {
    if (type != RESOURCETYPE_ANY && r.usage != RESOURCEUSAGE_CONTAINER && r.type != type)
      return true;
    const DWORD wanted = usage & (RESOURCEUSAGE_CONNECTABLE | RESOURCEUSAGE_CONTAINER);
    return scope == RESOURCE_GLOBALNET && wanted && !(r.usage & wanted);
  });
}

DWORD Open(DWORD scope, DWORD type, DWORD usage, const NETRESOURCEA* container, HANDLE* handle) {
  if (!handle) return ERROR_INVALID_PARAMETER;
  if (type != RESOURCETYPE_ANY && type != RESOURCETYPE_DISK && type != RESOURCETYPE_PRINT)
    return ERROR_INVALID_PARAMETER;
  std::vector<Resource> items;
  switch (scope) {
    case RESOURCE_GLOBALNET:
      if (DWORD error = Children(container, &items)) return error;
      break;
    case RESOURCE_CONTEXT:
      items = Computers();
      break;
    case RESOURCE_CONNECTED:
      items = Connected();
      break;
    case RESOURCE_REMEMBERED:
      break;  // no connection is remembered across sessions here
    default:
      return ERROR_INVALID_PARAMETER;
  }
  if (type == RESOURCETYPE_PRINT && scope != RESOURCE_CONNECTED)
    NotModelled("WNetOpenEnumA", "printer shares", "none listed (EnumPrintersA lists them)");
  Filter(scope, type, usage, &items);
  *handle = InsertHandle(std::make_shared<Enumeration>(std::move(items)));
  return 0;
}

// A record's strings, each with its terminator.
std::size_t StringBytes(const Resource& r) {
  std::size_t bytes = r.remote.size() + 1 + std::strlen(kProvider) + 1;
  if (!r.comment.empty()) bytes += r.comment.size() + 1;
  return bytes;
}

// The records first, their strings from the end of the buffer down, as Windows packs them.
DWORD Enumerate(HANDLE handle, DWORD* count, void* buffer, DWORD* size) {
  if (!count || !size) return ERROR_INVALID_PARAMETER;
  auto e = LookupHandleAs<Enumeration>(handle);
  if (!e) return ERROR_INVALID_HANDLE;
  std::lock_guard lock(e->mutex);
  if (e->next >= e->items.size()) {
    *count = 0;
    return ERROR_NO_MORE_ITEMS;
  }
  const DWORD wanted = *count;
  std::size_t records = 0, strings = 0;
  for (std::size_t i = e->next; i < e->items.size() && records < wanted; ++i) {
    const std::size_t more = StringBytes(e->items[i]);
    if ((records + 1) * sizeof(NETRESOURCEA) + strings + more > *size) break;
    ++records;
    strings += more;
  }
  if (records == 0) {
    if (wanted == 0) {
      *count = 0;
      return 0;
    }
    *size = static_cast<DWORD>(sizeof(NETRESOURCEA) + StringBytes(e->items[e->next]));
    return ERROR_MORE_DATA;
  }
  if (!buffer) return ERROR_INVALID_PARAMETER;
  auto* out = static_cast<NETRESOURCEA*>(buffer);
  char* end = static_cast<char*>(buffer) + *size;
  auto put = [&](const std::string& text) {
    end -= text.size() + 1;
    std::memcpy(end, text.c_str(), text.size() + 1);
    return end;
  };
  for (std::size_t k = 0; k < records; ++k) {
    const Resource& r = e->items[e->next + k];
    NETRESOURCEA record{};
    record.dwScope = r.scope;
    record.dwType = r.type;
    record.dwDisplayType = r.display;
    record.dwUsage = r.usage;
    record.lpRemoteName = put(r.remote);
    record.lpProvider = put(kProvider);
    record.lpComment = r.comment.empty() ? nullptr : put(r.comment);
    std::memcpy(&out[k], &record, sizeof record);
  }
  e->next += records;
  *count = static_cast<DWORD>(records);
  return 0;
}

DWORD Close(HANDLE handle) {
  if (!LookupHandleAs<Enumeration>(handle)) return ERROR_INVALID_HANDLE;
  RemoveHandle(handle);
  return 0;
}

DWORD Done(DWORD error) {
  SetLastError(error);
  return error;
}

}  // namespace
}  // namespace platform::network

extern "C" {

// This computer itself is not among the workgroup's computers.
// Differs from Windows: one provider and one workgroup; a computer lists no printer shares.
DWORD WINAPI WNetOpenEnumA(DWORD dwScope, DWORD dwType, DWORD dwUsage, LPNETRESOURCEA lpNetResource,
                           LPHANDLE lphEnum) {
  DWORD error = 0;
  if (platform::TakeFault("WNetOpenEnumA", &error)) return platform::network::Done(error);
  return platform::network::Done(
      platform::network::Open(dwScope, dwType, dwUsage, lpNetResource, lphEnum));
}

DWORD WINAPI WNetEnumResourceA(HANDLE hEnum, LPDWORD lpcCount, LPVOID lpBuffer,
                               LPDWORD lpBufferSize) {
  DWORD error = 0;
  if (platform::TakeFault("WNetEnumResourceA", &error)) return platform::network::Done(error);
  return platform::network::Done(
      platform::network::Enumerate(hEnum, lpcCount, lpBuffer, lpBufferSize));
}

DWORD WINAPI WNetCloseEnum(HANDLE hEnum) {
  return platform::network::Done(platform::network::Close(hEnum));
}

}  // extern "C"
