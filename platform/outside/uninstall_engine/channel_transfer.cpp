/*
 * Passes the run's gauge, texts, messages and requests to the uninstaller, each through send(),
 * which waits for the answer. SetRunTotal must come before Advance, because total_ starts at 0 and
 * nothing would be left to report. A request without an answer is logged and the run goes on.
 */
#include "channel_transfer.h"

#include "engine/foundation/debug_log.h"
#include "engine/foundation/ipc_handler.h"

void ChannelTransfer::send(int type, const CStdString& text, int value) {
  if (!connected_) return;
  if (!channel_.Send(type, text.c_str(), value, kAnswerTimeoutMs))
    GetDebugLog() << "ChannelTransfer::send: no answer to request " << type << " ("
                  << GetLastError() << ")" << std::endl;
}

void ChannelTransfer::SetRunTotal(uint32_t weight) {
  total_ = weight;
  reported_ = 0;
  send(kIpcSetTotal, "", static_cast<int>(weight));
}

void ChannelTransfer::FinishRun() {
  if (reported_ < total_) Advance(total_ - reported_);
}

void ChannelTransfer::SetTotal(uint32_t weight) {
  send(kIpcNewStep, "", static_cast<int>(weight));
}

void ChannelTransfer::Advance(uint32_t weight) {
  // reported_ never passes total_, so this cannot wrap. With a total of 100 and 90 reported, a
  // weight of 25 is cut to 10.
  const uint32_t left = total_ - reported_;
  if (weight > left) weight = left;
  if (weight == 0) return;
  reported_ += weight;
  send(kIpcProgress, "", static_cast<int>(weight));
}

void ChannelTransfer::SetStatusText(CStdString text, int flag) {
  send(kIpcStatusText, text, flag);
}

void ChannelTransfer::DisplayMessage(const CStdString& title, const CStdString& text) {
  if (!connected_)
    GetDebugLog() << "UninstallEngine: no uninstaller shows the message " << title << ": " << text
                  << std::endl;
  send(kIpcMessage, title + "\n" + text, 0);
}

void ChannelTransfer::SendRequest(int type, const CStdString& text, int value) {
  if (!connected_)
    GetDebugLog() << "UninstallEngine: no uninstaller takes request " << type << ": " << text
                  << std::endl;
  send(type, text, value);
}
