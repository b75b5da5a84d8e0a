// The engine's progress reports over the channel to the uninstaller: first the total weight,
// then steps, progress, status texts, messages and requests, each waiting for the answer.
#pragma once

#include "engine/actions/gui_transfer.h"
#include "engine_channel/engine_channel_client.h"

class ChannelTransfer : public GuiTransfer {
 public:
  // Each request waits this long for the uninstaller's answer.
  static constexpr unsigned kAnswerTimeoutMs = 10000;

  explicit ChannelTransfer(engine_channel::ChannelClient& channel) : channel_(channel) {}

  // Type 0: the whole run's weight.
  void SetRunTotal(uint32_t weight);
  void SetTotal(uint32_t weight) override;
  void Advance(uint32_t weight) override;
  void SetStatusText(CStdString text, int flag) override;
  void DisplayMessage(const CStdString& title, const CStdString& text) override;
  void SendRequest(int type, const CStdString& text, int value) override;

 private:
  void send(int type, const CStdString& text, int value);

  engine_channel::ChannelClient& channel_;
};
