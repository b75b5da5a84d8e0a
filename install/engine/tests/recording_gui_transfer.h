// A GUI channel for the actions' tests: records what the actions send it, and is the
// process's GUI channel for as long as it lives.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/gui_transfer.h"

namespace engine_test {

class RecordingGuiTransfer : public GuiTransfer {
 public:
  struct Request {
    int type;
    std::string text;
    int value;
  };

  RecordingGuiTransfer() { SetGuiTransfer(this); }
  ~RecordingGuiTransfer() override { SetGuiTransfer(nullptr); }
  RecordingGuiTransfer(const RecordingGuiTransfer&) = delete;
  RecordingGuiTransfer& operator=(const RecordingGuiTransfer&) = delete;

  void SetTotal(uint32_t weight) override {
    std::lock_guard lock(mutex_);
    totals.push_back(weight);
  }
  void Advance(uint32_t weight) override {
    std::lock_guard lock(mutex_);
    advances.push_back(weight);
  }
  void SetStatusText(CStdString text, int) override {
    std::lock_guard lock(mutex_);
    statuses.push_back(text);
  }
  void DisplayMessage(const CStdString& title, const CStdString& text) override {
    std::lock_guard lock(mutex_);
    messages.push_back(title + ": " + text);
  }
  void SendRequest(int type, const CStdString& text, int value) override {
    std::lock_guard lock(mutex_);
    requests.push_back({type, text, value});
  }

  // The sum of the progress moved so far; safe while an action runs on another thread.
  uint32_t Progress() {
    std::lock_guard lock(mutex_);
    uint32_t sum = 0;
    for (uint32_t units : advances) sum += units;
    return sum;
  }

  std::vector<uint32_t> totals, advances;
  std::vector<std::string> statuses, messages;
  std::vector<Request> requests;

 private:
  std::mutex mutex_;
};

}  // namespace engine_test
