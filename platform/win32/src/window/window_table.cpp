// The handle table, the thread queues and the calls into window procedures.
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "window_internal.h"

namespace platform::window {
namespace {

struct Table {
  std::unordered_map<HWND, WindowPtr> windows;
  std::vector<HWND> top_level;
  std::map<DWORD, std::weak_ptr<Queue>> queues;
  WORD next_serial = 0;
};

Table& T() {
  static Table* table = new Table;  // outlives every thread's queue
  return *table;
}

// Marks the queue dead when its thread ends, so that senders stop waiting for it.
struct QueueHolder {
  QueuePtr queue;
  ~QueueHolder() {
    if (!queue) return;
    std::vector<SentPtr> orphans;
    std::vector<HWND> gone;
    {
      Guard lock(Lock());
      // The thread's windows end with it, without messages: nobody is left to handle them.
      Table& t = T();
      for (auto& [h, w] : t.windows)
        if (w->queue == queue) {
          w->destroyed = true;
          gone.push_back(h);
        }
      for (HWND h : gone) {
        WindowPtr w = t.windows[h];
        if (!w->parent) {
          t.top_level.erase(std::remove(t.top_level.begin(), t.top_level.end(), h),
                            t.top_level.end());
        } else if (auto p = t.windows.find(w->parent); p != t.windows.end()) {
          auto& c = p->second->children;
          c.erase(std::remove(c.begin(), c.end(), h), c.end());
        }
      }
      queue->alive = false;
      for (auto& s : queue->sent) orphans.push_back(s);
      queue->sent.clear();
      for (auto& s : orphans) s->done = true;
    }
    for (HWND h : gone) {
      UnpublishTopLevel(h);
      ForgetSurface(h);
      RemoveHandle(h);
    }
    WakeAll();
  }
};

}  // namespace

// The window lock: windows, queues and classes. Never held while a window procedure runs; GDI's
// lock, the machine's and the clock's may be taken inside it, never it inside them.
std::recursive_mutex& Lock() {
  static std::recursive_mutex* mutex = new std::recursive_mutex;
  return *mutex;
}

std::condition_variable_any& Wake() {
  static std::condition_variable_any* cv = new std::condition_variable_any;
  return *cv;
}

void WakeAll() {
  Wake().notify_all();
}

DWORD CurrentThreadId() {
  return static_cast<DWORD>(syscall(SYS_gettid));
}
DWORD CurrentProcessId() {
  return static_cast<DWORD>(getpid());
}

thread_local QueueHolder t_holder;

QueuePtr ExistingQueue() {
  return t_holder.queue;
}

QueuePtr CurrentQueue() {
  QueueHolder& holder = t_holder;
  if (!holder.queue) {
    auto q = std::make_shared<Queue>();
    q->thread_id = CurrentThreadId();
    Guard lock(Lock());
    T().queues[q->thread_id] = q;
    holder.queue = q;
    RegisterSystemClasses();
    InstallGdiHooks();
  }
  return holder.queue;
}

QueuePtr QueueOfThread(DWORD thread_id) {
  Guard lock(Lock());
  auto it = T().queues.find(thread_id);
  if (it == T().queues.end()) return nullptr;
  QueuePtr q = it->second.lock();
  if (!q || !q->alive) return nullptr;
  return q;
}

std::vector<QueuePtr> AllQueues() {
  Guard lock(Lock());
  std::vector<QueuePtr> out;
  for (auto& [id, weak] : T().queues)
    if (QueuePtr q = weak.lock(); q && q->alive) out.push_back(q);
  return out;
}

HWND NewHandle(const WindowPtr& window) {
  Guard lock(Lock());
  Table& t = T();
  // Handles carry the process in their upper word, so that they are unique on the machine
  // and still fit in 32 bits, as Windows handles do.
  const std::uintptr_t process = ((CurrentProcessId() & 0x7fff) + 1) << 16;
  for (int tries = 0; tries < 0x10000; ++tries) {
    WORD serial = ++t.next_serial;
    if (serial == 0) continue;
    HWND h = reinterpret_cast<HWND>(process | serial);
    if (t.windows.count(h)) continue;
    t.windows[h] = window;
    window->hwnd = h;
    return h;
  }
  return nullptr;
}

void RemoveHandle(HWND hwnd) {
  Guard lock(Lock());
  T().windows.erase(hwnd);
}

WindowPtr Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  Guard lock(Lock());
  auto it = T().windows.find(hwnd);
  if (it == T().windows.end() || it->second->destroyed) return nullptr;
  return it->second;
}

WindowPtr FindOrFail(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

std::vector<HWND>& TopLevel() {
  return T().top_level;
}

namespace {

// Whether `test` holds for a window of the chain that starts at `o` and goes from owner to
// owner. An ownership chain is short; the bound only guards against a loop.
template <typename Test>
bool AnyInOwnerChain(WindowPtr o, Test test) {
  for (int depth = 0; o && depth < 64; ++depth, o = Find(o->owner))
    if (test(*o)) return true;
  return false;
}

}  // namespace

bool InTopmostBand(const WindowPtr& w) {
  return AnyInOwnerChain(w, [](const Window& o) { return (o.ex_style & WS_EX_TOPMOST) != 0; });
}

std::vector<HWND>::iterator TopOfBand(std::vector<HWND>& list, const WindowPtr& w) {
  auto place = list.begin();
  if (!InTopmostBand(w))
    while (place != list.end()) {
      WindowPtr o = Find(*place);
      if (!o || !InTopmostBand(o)) break;
      ++place;
    }
  return place;
}

void LiftOwned(std::vector<HWND>& list, HWND hwnd) {
  auto owned_by = [hwnd](HWND h) {
    WindowPtr w = Find(h);
    return w && AnyInOwnerChain(Find(w->owner), [hwnd](const Window& o) { return o.hwnd == hwnd; });
  };
  std::vector<HWND> owned;
  for (HWND h : list)
    if (owned_by(h)) owned.push_back(h);
  if (owned.empty()) return;
  std::erase_if(list,
                [&](HWND h) { return std::find(owned.begin(), owned.end(), h) != owned.end(); });
  list.insert(std::find(list.begin(), list.end(), hwnd), owned.begin(), owned.end());
}

std::vector<WindowPtr> AllWindows() {
  Guard lock(Lock());
  std::vector<WindowPtr> out;
  for (auto& [h, w] : T().windows)
    if (!w->destroyed) out.push_back(w);
  return out;
}

LRESULT CallProc(const WindowPtr& w, UINT msg, WPARAM wparam, LPARAM lparam) {
  WNDPROC proc;
  {
    Guard lock(Lock());
    if (w->destroyed) return 0;
    proc = w->proc;
  }
  if (!proc) return DefWindowProcA(w->hwnd, msg, wparam, lparam);
  WindowPtr keep = w;  // the procedure may destroy the window; the object stays until it returns
  return proc(keep->hwnd, msg, wparam, lparam);
}

void CopyOut(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return;
  size_t n = std::min<size_t>(text.size(), static_cast<size_t>(size - 1));
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
  buffer[n] = '\0';
}

}  // namespace platform::window
