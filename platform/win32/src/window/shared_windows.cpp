// The machine's list of top-level windows and messages between processes. Each process
// publishes its top-level windows as small files under the machine root; a message to another
// process's window is a request file in that process's inbox, which a thread of the receiver
// hands to the window's own thread and answers, while the sender waits (bounded) for the answer.
// The sender wakes that thread with a datagram once the file is in place; the thread sleeps
// otherwise.
// WM_COPYDATA's data, WM_SETTEXT's text and WM_GETTEXT's answer travel with the message.
// RegisterWindowMessage keeps its names in a table in the machine root, so that every process
// of the machine gets the same number for a name.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "platform/machine.h"
#include "platform/machine_root.h"
#include "window_internal.h"

namespace platform::window {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

fs::path Dir() {
  return MachineRoot() / "windows";
}
fs::path TopDir() {
  return Dir() / "top";
}
fs::path InboxDir(DWORD pid) {
  return Dir() / "inbox" / std::to_string(pid);
}
fs::path AnswerDir() {
  return Dir() / "answers";
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

std::string Unhex(const std::string& hex) {
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = value(hex[i]), lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) break;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

std::string HandleName(HWND hwnd) {
  std::ostringstream s;
  s << std::hex << reinterpret_cast<std::uintptr_t>(hwnd);
  return s.str();
}

// Writes a file so that readers see all of it or none.
bool WriteWhole(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".tmp" + std::to_string(CurrentProcessId()) + "-" + std::to_string(CurrentThreadId());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out) return false;
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool ReadWhole(const fs::path& file, std::string* text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

bool Alive(DWORD pid) {
  return pid && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

bool ParseEntry(const std::string& name, const std::string& text, RemoteWindow* out) {
  std::istringstream in(text);
  std::string cls, title;
  unsigned long pid = 0, tid = 0, style = 0;
  if (!(in >> pid >> tid >> style >> cls)) return false;
  in >> title;
  out->hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(name, nullptr, 16)));
  out->pid = static_cast<DWORD>(pid);
  out->tid = static_cast<DWORD>(tid);
  out->style = static_cast<DWORD>(style);
  out->class_name = Unhex(cls);
  out->title = Unhex(title);
  return true;
}

// --- Waking a process's inbox thread ----------------------------------------------------

// Each process that has published a window listens on a datagram socket in the abstract
// namespace named after its process ID (the machine's processes share the host's IDs). A wake
// carries nothing: the request is the file, and one wake may stand for several files.
sockaddr_un WakeAddress(DWORD pid, socklen_t* length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = "qvx-window-inbox-" + std::to_string(pid);
  // sun_path[0] stays 0: an abstract name, gone with the socket, never a file.
  name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

void WakeInbox(DWORD pid) {
  static const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (sender < 0) return;
  socklen_t length = 0;
  const sockaddr_un address = WakeAddress(pid, &length);
  const char poke = 0;
  // A full queue already holds a wake; a receiver without a socket still looks now and then.
  (void)sendto(sender, &poke, 1, MSG_DONTWAIT | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address), length);
}

// --- Delivery of requests from other processes -------------------------------------------

struct Request {
  std::string seq;
  DWORD sender = 0;
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  bool wait = false;
  ULONG_PTR data_tag = 0;  // COPYDATASTRUCT.dwData
  std::string payload;
};

void Answer(const Request& r, LRESULT result, const std::string& payload) {
  if (!r.wait) return;
  std::ostringstream s;
  s << result << " " << Hex(payload) << "\n";
  WriteWhole(AnswerDir() / (std::to_string(r.sender) + "-" + r.seq), s.str());
}

void Deliver(const Request& r) {
  if (!Find(r.hwnd)) {
    Answer(r, 0, "");
    return;
  }
  LRESULT result = 0;
  std::string back;
  switch (r.msg) {
    case WM_COPYDATA: {
      std::vector<char> data(r.payload.begin(), r.payload.end());
      COPYDATASTRUCT cds{};
      cds.dwData = r.data_tag;
      cds.cbData = static_cast<DWORD>(data.size());
      cds.lpData = data.empty() ? nullptr : data.data();
      result = Send(r.hwnd, WM_COPYDATA, r.wparam, reinterpret_cast<LPARAM>(&cds));
      break;
    }
    case WM_SETTEXT: {
      std::string text = r.payload;
      result = Send(r.hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
      break;
    }
    case WM_GETTEXT: {
      std::vector<char> buffer(std::min<WPARAM>(r.wparam, 1 << 20) + 1, '\0');
      result = Send(r.hwnd, WM_GETTEXT, buffer.size() - 1, reinterpret_cast<LPARAM>(buffer.data()));
      back.assign(buffer.data());
      break;
    }
    default:
      if (r.wait)
        result = Send(r.hwnd, r.msg, r.wparam, r.lparam);
      else
        PostMessageA(r.hwnd, r.msg, r.wparam, r.lparam);
      break;
  }
  Answer(r, result, back);
}

bool ParseRequest(const std::string& seq, const std::string& text, Request* r) {
  std::istringstream in(text);
  unsigned long long hwnd = 0, wparam = 0, tag = 0;
  long long lparam = 0;
  unsigned long sender = 0, msg = 0;
  int wait = 0;
  std::string payload;
  if (!(in >> sender >> hwnd >> msg >> wparam >> lparam >> wait >> tag)) return false;
  in >> payload;
  r->seq = seq;
  r->sender = static_cast<DWORD>(sender);
  r->hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(hwnd));
  r->msg = static_cast<UINT>(msg);
  r->wparam = static_cast<WPARAM>(wparam);
  r->lparam = static_cast<LPARAM>(lparam);
  r->wait = wait != 0;
  r->data_tag = static_cast<ULONG_PTR>(tag);
  r->payload = Unhex(payload);
  return true;
}

class Receiver {
 public:
  void Start() {
    bool expected = false;
    if (!started_.compare_exchange_strong(expected, true)) return;
    // Bound before the thread's first look at the inbox, so that no request is missed: one
    // written before is seen by that look, one written after wakes the thread.
    wake_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    socklen_t length = 0;
    const sockaddr_un address = WakeAddress(CurrentProcessId(), &length);
    if (wake_ >= 0 && bind(wake_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
      close(wake_);
      wake_ = -1;
    }
    thread_ = std::thread([this] { Run(); });
  }
  ~Receiver() {
    stop_ = true;
    if (thread_.joinable()) {
      WakeInbox(CurrentProcessId());
      thread_.join();
    }
    if (wake_ >= 0) close(wake_);
  }

 private:
  // Without its socket (the name taken), the thread falls back to looking every few
  // milliseconds; with it, the periodic look only catches a machine root that changed.
  void WaitForWake(bool busy) {
    if (busy) return;
    pollfd p{wake_, POLLIN, 0};
    poll(&p, 1, wake_ >= 0 ? 1000 : 5);
    char drain[64];
    if (wake_ >= 0)
      while (recv(wake_, drain, sizeof drain, 0) > 0) {
      }
  }

  void Run() {
    while (!stop_) {
      std::error_code ec;
      fs::path inbox = InboxDir(CurrentProcessId());
      std::vector<fs::path> files;
      for (fs::directory_iterator it(inbox, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".req") files.push_back(it->path());
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        std::string text;
        if (!ReadWhole(f, &text)) continue;
        fs::remove(f, ec);
        Request r;
        if (ParseRequest(f.stem().string(), text, &r)) Deliver(r);
      }
      WaitForWake(!files.empty());
    }
  }
  std::atomic<bool> started_{false};
  std::atomic<bool> stop_{false};
  int wake_ = -1;
  std::thread thread_;
};

Receiver& TheReceiver() {
  static Receiver receiver;
  return receiver;
}

std::atomic<unsigned> g_seq{0};

// --- Registered messages -----------------------------------------------------------------

std::unordered_map<std::string, UINT>& MessageCache() {
  static auto* cache = new std::unordered_map<std::string, UINT>;
  return *cache;
}

[[maybe_unused]] const bool g_reset_hook = [] {
  OnMachineReset([] {
    Guard lock(Lock());
    MessageCache().clear();
  });
  return true;
}();

}  // namespace

void PublishTopLevel(const WindowPtr& w) {
  std::string text;
  {
    Guard lock(Lock());
    if (w->parent || w->destroyed) return;
    std::ostringstream s;
    s << CurrentProcessId() << " " << w->queue->thread_id << " " << w->style << " "
      << Hex(w->cls->name) << " " << Hex(w->text) << "\n";
    text = s.str();
  }
  WriteWhole(TopDir() / HandleName(w->hwnd), text);
  TheReceiver().Start();
}

void UnpublishTopLevel(HWND hwnd) {
  std::error_code ec;
  fs::remove(TopDir() / HandleName(hwnd), ec);
}

bool FindRemote(HWND hwnd, RemoteWindow* out) {
  if (!hwnd) return false;
  std::string name = HandleName(hwnd), text;
  if (!ReadWhole(TopDir() / name, &text)) return false;
  if (!ParseEntry(name, text, out) || out->pid == CurrentProcessId()) return false;
  if (!Alive(out->pid)) {
    // A process that ended without destroying its windows leaves stale entries behind.
    std::error_code ec;
    fs::remove(TopDir() / name, ec);
    return false;
  }
  return true;
}

std::vector<RemoteWindow> RemoteTopLevel() {
  std::vector<RemoteWindow> out;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(TopDir(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension().empty()) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    RemoteWindow r;
    std::string text;
    if (!ReadWhole(f, &text) || !ParseEntry(f.filename().string(), text, &r)) continue;
    if (r.pid == CurrentProcessId()) continue;
    if (!Alive(r.pid)) {
      fs::remove(f, ec);
      continue;
    }
    out.push_back(r);
  }
  return out;
}

bool SendRemote(const RemoteWindow& target, UINT msg, WPARAM wparam, LPARAM lparam, bool wait,
                UINT timeout_ms, LRESULT* result) {
  *result = 0;
  std::string payload;
  ULONG_PTR tag = 0;
  if (msg == WM_COPYDATA) {
    auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (!cds) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    tag = cds->dwData;
    if (cds->cbData && cds->lpData)
      payload.assign(static_cast<const char*>(cds->lpData), cds->cbData);
    wait = true;  // the data lives only as long as the sender waits
  } else if (msg == WM_SETTEXT && lparam) {
    payload = reinterpret_cast<const char*>(lparam);
  }
  std::string seq = std::to_string(Steady::now().time_since_epoch().count()) + "-" +
                    std::to_string(CurrentThreadId()) + "-" + std::to_string(++g_seq);
  std::ostringstream s;
  s << CurrentProcessId() << " " << reinterpret_cast<std::uintptr_t>(target.hwnd) << " " << msg
    << " " << wparam << " " << lparam << " " << (wait ? 1 : 0) << " " << tag << " " << Hex(payload)
    << "\n";
  if (!WriteWhole(InboxDir(target.pid) / (seq + ".req"), s.str())) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  WakeInbox(target.pid);
  if (!wait) return true;
  fs::path answer = AnswerDir() / (std::to_string(CurrentProcessId()) + "-" + seq);
  const auto deadline = Steady::now() + std::chrono::milliseconds(timeout_ms);
  QueuePtr me = CurrentQueue();
  for (;;) {
    std::string text;
    if (ReadWhole(answer, &text)) {
      std::error_code ec;
      fs::remove(answer, ec);
      std::istringstream in(text);
      long long r = 0;
      std::string back;
      in >> r >> back;
      *result = static_cast<LRESULT>(r);
      if (msg == WM_GETTEXT && lparam && wparam) {
        std::string got = Unhex(back);
        CopyOut(got, reinterpret_cast<char*>(lparam), static_cast<int>(wparam));
      }
      return true;
    }
    if (Steady::now() >= deadline || !Alive(target.pid)) {
      SetLastError(ERROR_TIMEOUT);
      return false;
    }
    HandleSentMessages(me);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace platform::window

using namespace platform::window;
using platform::UpperAscii;

extern "C" UINT WINAPI RegisterWindowMessageA(LPCSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string key = UpperAscii(name);
  {
    Guard lock(Lock());
    auto it = MessageCache().find(key);
    if (it != MessageCache().end()) return it->second;
  }
  std::error_code ec;
  fs::create_directories(Dir(), ec);
  fs::path table = Dir() / "messages.txt";
  int fd = open(table.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  // One process at a time reads and extends the table.
  flock(fd, LOCK_EX);
  std::string text;
  ReadWhole(table, &text);
  std::istringstream in(text);
  std::string line;
  UINT found = 0, count = 0;
  while (std::getline(in, line)) {
    size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    ++count;
    if (UpperAscii(Unhex(line.substr(space + 1))) == key)
      found = static_cast<UINT>(std::stoul(line.substr(0, space), nullptr, 16));
  }
  if (!found) {
    found = 0xC000 + count;
    std::ostringstream s;
    s << std::hex << found << " " << Hex(name) << "\n";
    std::string add = s.str();
    lseek(fd, 0, SEEK_END);
    if (write(fd, add.data(), add.size()) != static_cast<ssize_t>(add.size())) found = 0;
  }
  flock(fd, LOCK_UN);
  close(fd);
  if (found > 0xFFFF) found = 0;
  if (!found) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  Guard lock(Lock());
  MessageCache()[key] = found;
  return found;
}
