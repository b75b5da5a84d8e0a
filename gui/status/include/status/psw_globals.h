// The status window DLL's process-wide trace writer, settings reader and usage recorder, which
// the controller and every dialog use. Each use works on a fresh utilities object, so that the
// trace switch and the settings are those of the moment and no settings or recorder module stays
// loaded between calls.
#pragma once

#include <utility>

#include "utilities/activity_tracker.h"
#include "utilities/product.h"
#include "utilities/spy.h"

class PSWSpy {
 public:
  template <class... Value>
  int OutputData(Value&&... value) {
    CSpy spy;
    return spy.OutputData(std::forward<Value>(value)...);
  }
};

class PSWProduct {
 public:
  CString GetSetting(const char* key, CString& value) {
    QvxProduct product;
    return product.GetSetting(key, value);
  }
  DWORD GetSetting(const char* key, DWORD& value) {
    QvxProduct product;
    return product.GetSetting(key, value);
  }
  int CompareSetting(const char* key, CString text) {
    QvxProduct product;
    return product.CompareSetting(key, text);
  }
  int CompareSetting(const char* key, DWORD number) {
    QvxProduct product;
    return product.CompareSetting(key, number);
  }
  int IsDriverLanguageRTL() {
    QvxProduct product;
    return product.IsDriverLanguageRTL();
  }
};

class PSWTracker {
 public:
  template <class... Value>
  int WriteData(Value&&... value) {
    ActivityTracker tracker;
    return tracker.WriteData(std::forward<Value>(value)...);
  }
};

extern PSWSpy g_PSWSpy;
extern PSWProduct g_PSWProduct;
extern PSWTracker g_PSWTracker;
