// The engine's progress reports over the channel to the uninstaller: first the total weight,
// then steps, progress, status texts, messages and requests, each waiting for the answer. The
// run's progress never passes its total and ends at it. Without an uninstaller serving the
// channel, the messages of the run go to the log and the rest is dropped.
#pragma once

#include <cstdint>

#include "engine/actions/gui_transfer.h"
#include "engine_channel/engine_channel_client.h"

class ChannelTransfer : public GuiTransfer {
 public:
  // Each request waits this long for the uninstaller's answer.
  static constexpr unsigned kAnswerTimeoutMs = 10000;

  ChannelTransfer(engine_channel::ChannelClient& channel, bool connected)
      : channel_(channel), connected_(connected) {}

  // Type 0: the whole run's weight.
  void SetRunTotal(uint32_t weight);
  // Moves the gauge to the end of the run's total, where the steps fell short of it.
  void FinishRun();
  void SetTotal(uint32_t weight) override;
  // Only what is left of the run's total.
  void Advance(uint32_t weight) override;
  void SetStatusText(CStdString text, int flag) override;
  void DisplayMessage(const CStdString& title, const CStdString& text) override;
  void SendRequest(int type, const CStdString& text, int value) override;

 private:
  void send(int type, const CStdString& text, int value);

  engine_channel::ChannelClient& channel_;
  const bool connected_;
  uint32_t total_ = 0;
  uint32_t reported_ = 0;
};

// The process-wide transfer of the actions for one run, cleared when the run ends.
class RunTransfer {
 public:
  explicit RunTransfer(GuiTransfer* transfer) { SetGuiTransfer(transfer); }
  ~RunTransfer() { SetGuiTransfer(nullptr); }
  RunTransfer(const RunTransfer&) = delete;
  RunTransfer& operator=(const RunTransfer&) = delete;
};
