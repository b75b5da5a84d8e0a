// CSafeRegistry: each CRegistry operation with its exception caught, deleted and written to
// the trace as one line that names the key path.
#include "utilities/safe_registry.h"

#include <cstdarg>

#include "utilities/spy.h"

namespace {

// A null value name is the key's default value; the line shows it empty.
const char* Text(const char* text) {
  return text ? text : "";
}

}  // namespace

CSafeRegistry::CSafeRegistry(int trace) : m_pSpy(trace ? new CSpy : nullptr) {}

CSafeRegistry::CSafeRegistry(HKEY root, const char* path, DWORD options, DWORD access, int trace)
    : m_Registry(root, path, options, access), m_pSpy(trace ? new CSpy : nullptr) {}

CSafeRegistry::CSafeRegistry(const CSafeRegistry& other)
    : m_Registry(other.m_Registry), m_pSpy(other.m_pSpy ? new CSpy : nullptr) {}

CSafeRegistry& CSafeRegistry::operator=(const CSafeRegistry& other) {
  if (this == &other) return *this;
  m_Registry = other.m_Registry;
  if (!other.m_pSpy) {
    delete m_pSpy;
    m_pSpy = nullptr;
  } else if (!m_pSpy) {
    m_pSpy = new CSpy;
  }
  return *this;
}

CSafeRegistry::~CSafeRegistry() {
  delete m_pSpy;
}

void CSafeRegistry::Trace(const char* format, ...) {
  if (!m_pSpy) return;
  va_list args;
  va_start(args, format);
  CString line;
  line.FormatV(format, args);
  va_end(args);
  m_pSpy->OutputData(line);
}

CString CSafeRegistry::SubKey() {
  return m_Registry.GetSubKey();
}

int CSafeRegistry::Create(DWORD& disposition, HKEY root, const char* path, DWORD options,
                          DWORD access, SECURITY_ATTRIBUTES* attributes) {
  try {
    m_Registry.Create(disposition, root, path, options, access, attributes);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::Create failed to create \"%s\" \"%s\"", SubKey().GetString(), Text(path));
    return 0;
  }
}

int CSafeRegistry::Open(HKEY root, const char* path, DWORD options, DWORD access) {
  const int opened = m_Registry.Open(root, path, options, access);
  if (!opened)
    Trace("CSafeRegistry::Open failed to open \"%s\" \"%s\"", SubKey().GetString(), Text(path));
  return opened;
}

int CSafeRegistry::Remove(const char* subkey) {
  try {
    m_Registry.Remove(subkey);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::Remove failed to remove \"%s\" \"%s\"", SubKey().GetString(),
          Text(subkey));
    return 0;
  }
}

int CSafeRegistry::DeleteValue(const char* name) {
  try {
    m_Registry.DeleteValue(name);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::DeleteValue failed to delete \"%s\" \"%s\"", SubKey().GetString(),
          Text(name));
    return 0;
  }
}

int CSafeRegistry::Write(char* name, const BYTE* data, DWORD size, DWORD type) {
  try {
    m_Registry.Write(name, data, size, type);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::Write failed to write \"%s\" \"%s\"", SubKey().GetString(), Text(name));
    return 0;
  }
}

int CSafeRegistry::Read(BYTE* data, DWORD* size, DWORD* type, char* name) {
  try {
    m_Registry.Read(data, size, type, name);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::Read failed to read \"%s\" \"%s\"", SubKey().GetString(), Text(name));
    return 0;
  }
}

int CSafeRegistry::SaveKey(const char* file, SECURITY_ATTRIBUTES* attributes) {
  try {
    m_Registry.SaveKey(file, attributes);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::SaveKey failed to write \"%s\" to \"%s\"", SubKey().GetString(),
          Text(file));
    return 0;
  }
}

int CSafeRegistry::LoadKey(const char* subkey, const char* file) {
  try {
    m_Registry.LoadKey(subkey, file);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::LoadKey failed to create \"%s\" \"%s\" from \"%s\"", SubKey().GetString(),
          Text(subkey), Text(file));
    return 0;
  }
}

int CSafeRegistry::UnloadKey(const char* subkey) {
  try {
    m_Registry.UnloadKey(subkey);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::UnloadKey failed to unload \"%s\" \"%s\"", SubKey().GetString(),
          Text(subkey));
    return 0;
  }
}

int CSafeRegistry::RestoreKey(const char* file, DWORD flags) {
  try {
    m_Registry.RestoreKey(file, flags);
    return 1;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::RestoreKey failed to restore \"%s\" from \"%s\"", SubKey().GetString(),
          Text(file));
    return 0;
  }
}

LONG CSafeRegistry::EnumValue(DWORD index, char* name, DWORD* name_length, DWORD* type, BYTE* data,
                              DWORD* size) {
  try {
    return m_Registry.EnumValue(index, name, name_length, type, data, size) ? ERROR_SUCCESS
                                                                            : ERROR_NO_MORE_ITEMS;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::EnumValue failed on index: %d", static_cast<int>(index));
    return m_Registry.GetLastError();
  }
}

LONG CSafeRegistry::EnumKey(DWORD index, char* name, DWORD* name_length, FILETIME* last_write,
                            char* class_name, DWORD* class_length) {
  try {
    return m_Registry.EnumKey(index, name, name_length, last_write, class_name, class_length)
               ? ERROR_SUCCESS
               : ERROR_NO_MORE_ITEMS;
  } catch (CRegistryException* e) {
    e->Delete();
    Trace("CSafeRegistry::EnumKey failed on index %d", static_cast<int>(index));
    return m_Registry.GetLastError();
  }
}

int CSafeRegistry::ReadOrCreate(char* name, BYTE* data, DWORD* size, DWORD* type,
                                BYTE* default_data, DWORD default_size, DWORD default_type) {
  // A failed read may have put the size it needed there; the second read gets the caller's.
  const DWORD capacity = size ? *size : 0;
  if (Read(data, size, type, name)) return 1;
  // A value that is there but larger than the buffer is kept: the default would overwrite it.
  if (m_Registry.GetLastError() == ERROR_MORE_DATA) return 0;
  if (!Write(name, default_data, default_size, default_type)) return 0;
  if (size) *size = capacity;
  return Read(data, size, type, name);
}

void CSafeRegistry::Close() {
  m_Registry.Close();
}

LONG CSafeRegistry::GetLastError() {
  return m_Registry.GetLastError();
}

void CSafeRegistry::InitMode(DWORD mode) {
  m_Registry.InitMode(mode);
}

void CSafeRegistry::SetFriendlyName(CString name) {
  m_Registry.SetFriendlyName(name);
}

int CSafeRegistry::GetOSVer() {
  return CRegistry::GetOSVer();
}

int CSafeRegistry::GetOSPlatform() {
  return CRegistry::GetOSPlatform();
}

PSECURITY_DESCRIPTOR CSafeRegistry::CreateSecurityDescriptor() {
  return m_Registry.CreateSecurityDescriptor();
}
