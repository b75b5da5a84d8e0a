#include "engine/actions/action.h"

#include "engine/logs/uninstall_log.h"

void Action::LogItem(int type, CStdString component, const CStdString& item) {
  if (!mLogging) return;
  GetUninstallLog().AddItem(type, component, item);
}

void FitActionParams(ActionParams& params, size_t count) {
  params.resize(count);
}
