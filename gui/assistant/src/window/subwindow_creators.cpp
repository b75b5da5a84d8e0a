// The table of the sub-windows' creators, filled by the libraries that make them.
#include "assistant/subwindow_creators.h"

QWASubWindowCreators& SubWindowCreators() {
  static QWASubWindowCreators creators;
  return creators;
}
