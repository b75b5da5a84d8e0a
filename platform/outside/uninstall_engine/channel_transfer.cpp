#include "channel_transfer.h"

#include "engine/foundation/debug_log.h"
#include "engine/foundation/ipc_handler.h"

void ChannelTransfer::send(int type, const CStdString& text, int value) {
  if (!channel_.Send(type, text.c_str(), value, kAnswerTimeoutMs))
    GetDebugLog() << "ChannelTransfer::send: no answer to request " << type << " ("
                  << GetLastError() << ")" << std::endl;
}

void ChannelTransfer::SetRunTotal(uint32_t weight) {
  send(kIpcSetTotal, "", static_cast<int>(weight));
}

void ChannelTransfer::SetTotal(uint32_t weight) {
  send(kIpcNewStep, "", static_cast<int>(weight));
}

void ChannelTransfer::Advance(uint32_t weight) {
  send(kIpcProgress, "", static_cast<int>(weight));
}

void ChannelTransfer::SetStatusText(CStdString text, int flag) {
  send(kIpcStatusText, text, flag);
}

void ChannelTransfer::DisplayMessage(const CStdString& title, const CStdString& text) {
  send(kIpcMessage, title + "\n" + text, 0);
}

void ChannelTransfer::SendRequest(int type, const CStdString& text, int value) {
  send(type, text, value);
}
