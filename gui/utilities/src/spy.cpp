// Placeholder until the trace writer lands.
#include "utilities/spy.h"

CSpy::CSpy()
    : m_bLogFile(FALSE),
      m_bMsgBox(FALSE),
      m_bDebugOutput(FALSE),
      m_bAnyOutput(FALSE),
      m_bLogFileOpen(FALSE) {}
CSpy::~CSpy() {}
int CSpy::OutputData(int) {
  return 1;
}
int CSpy::OutputData(long) {
  return 1;
}
int CSpy::OutputData(DWORD) {
  return 1;
}
int CSpy::OutputData(float) {
  return 1;
}
int CSpy::OutputData(CString) {
  return 1;
}
int CSpy::OutputData(BYTE*, int) {
  return 1;
}
int CSpy::OutputData(INKINFO*) {
  return 1;
}
int CSpy::OutputData(ALIGNINFO*) {
  return 1;
}
int CSpy::OutputData(STATUSINFO*) {
  return 1;
}
int CSpy::OutputData(PORTINFO*) {
  return 1;
}
int CSpy::OutputData(UPDPROXYINFO*) {
  return 1;
}
int CSpy::OutputData(SUBNETINFO*) {
  return 1;
}
int CSpy::OutputData(PRINTERPORTINFO*) {
  return 1;
}
int CSpy::OutputData(LCDEVMODE*) {
  return 1;
}
void CSpy::OutputData(const char*, int, CBitmap*, CString, bool) {}
void CSpy::OutputData(const char*, int, CDC*, int, int, int, int, CString, bool) {}
