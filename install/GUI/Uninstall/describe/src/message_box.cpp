#include "describe/message_box.h"

#include <wx/defs.h>

namespace {

DescriptionMessageHandler& Handler() {
  static DescriptionMessageHandler handler;
  return handler;
}

}  // namespace

void SetDescriptionMessageHandler(DescriptionMessageHandler handler) {
  Handler() = std::move(handler);
}

int ShowDescriptionMessage(const CStdString& text, const CStdString& caption, long style) {
  if (Handler()) return Handler()(text, caption, style);
  return wxOK;
}
