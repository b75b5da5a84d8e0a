// What both assistant test programs do between machines: the DLL's objects made afresh, in their
// order, as a load of the DLL makes them, so that one test's trace switch and settings module do
// not carry into the next.
#pragma once

#include <new>

#include "assistant/qwa_globals.h"

inline void RemakeGlobals() {
  g_QWATracker.~ActivityTracker();
  g_strSetting.Empty();
  g_QWAProduct.~QvxProduct();
  g_QWASpy.~CSpy();
  ::new (&g_QWASpy) CSpy();
  ::new (&g_QWAProduct) QvxProduct();
  ::new (&g_QWATracker) ActivityTracker();
}
