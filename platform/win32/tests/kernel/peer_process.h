// Runs the peer program (programs/peer.cpp) as a second process of the test's machine and talks
// to it one line at a time; every read has a time limit, and the peer is killed if it lingers.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/testing/child_environment.h"

namespace kernel_test {

class Peer {
 public:
  Peer() {
    ::signal(SIGPIPE, SIG_IGN);
    int to_child[2], from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0) return;
    if (::pipe2(from_child, O_CLOEXEC) != 0) {
      ::close(to_child[0]);
      ::close(to_child[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    const std::string program = std::string(QVX_TEST_PROGRAMS) + "/win32_kernel_tests_peer";
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    platform::testing::ChildEnvironment child_environment;
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, child_environment.get()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    to_ = to_child[1];
    from_ = from_child[0];
  }

  ~Peer() {
    if (to_ >= 0) ::close(to_);  // end of input: the peer leaves
    Wait(5000);
    if (from_ >= 0) ::close(from_);
  }

  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  bool running() const { return pid_ > 0; }

  void Send(const std::string& line) {
    std::string text = line + "\n";
    if (to_ >= 0) (void)!::write(to_, text.data(), text.size());
  }

  // The next line the peer writes, or "<no answer>" when none comes within the limit.
  std::string Reply(int limit_ms = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
      if (std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || from_ < 0) return "<no answer>";
      pollfd p{from_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      ssize_t got = ::read(from_, chunk, sizeof chunk);
      if (got <= 0) return "<no answer>";
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  std::string Ask(const std::string& line, int limit_ms = 5000) {
    Send(line);
    return Reply(limit_ms);
  }

  // Waits for the peer to end and returns its exit status (the signal number + 128 when it was
  // killed); kills it and returns -1 when it does not end within the limit.
  int Wait(int limit_ms = 5000) {
    if (pid_ <= 0) return status_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    int status = 0;
    for (;;) {
      pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) break;
      if (done < 0 || std::chrono::steady_clock::now() >= deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = -1;
        return status_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
  int status_ = -1;
  std::string buffer_;
};

}  // namespace kernel_test
