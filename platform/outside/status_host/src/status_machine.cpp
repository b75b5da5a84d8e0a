// Puts the status window and what it needs on the current machine.
#include "status_host/status_machine.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "platform/paths.h"
#include "platform/testing/spooler_testing.h"
#include "winreg.h"
#include "winspool.h"

namespace status_host {

namespace {

// Fills the current machine with the files, registry values and printer that the status window
// uses. InstallStatusWindow runs the steps in order and stops at the first failure, leaving in
// place what earlier steps did. File steps name their targets by Windows path, which HostPath
// turns into the host's path. PutFile creates missing folders, but the files written directly by
// stream need theirs to exist, so the modules go into the driver folder first.
bool Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

bool PutFile(const std::filesystem::path& from, const std::string& windows_path, bool link,
             std::string* why) {
  const std::filesystem::path target = HostPath(windows_path);
  if (target.empty()) return Fail(why, "no place on the machine for " + windows_path);
  std::error_code ec;
  // Errors of this call and the next are not looked at: `ec` is set again by the link or copy,
  // which fails itself if the folder is missing.
  std::filesystem::create_directories(target.parent_path(), ec);
  // A symlink cannot be created over an existing name, and a copy onto an old link would overwrite
  // the built module it points to.
  std::filesystem::remove(target, ec);
  // A relative link target would be looked up from the link's own folder, not from the current
  // directory, so it is made absolute.
  if (link)
    std::filesystem::create_symlink(std::filesystem::absolute(from), target, ec);
  else
    std::filesystem::copy_file(from, target, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec)
    return Fail(why, "cannot put " + from.string() + " at " + windows_path + ": " + ec.message());
  return true;
}

// A name with a backslash counts as a full path and is returned unchanged; a bare name goes under
// kDriverFolder.
std::string InDriverFolder(const std::string& name) {
  return name.find('\\') == std::string::npos ? std::string(kDriverFolder) + "\\" + name : name;
}

// 8000 is 0x1F40, so with a size of 4 it becomes the bytes 40 1F 00 00. Bits above `size` bytes
// are dropped.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A wave file of 8-bit mono samples at 8000 Hz, `samples` of silence long.
std::string SilentWave(std::uint32_t samples) {
  std::string bytes = "RIFF";
  // This size counts everything after itself: 4 for "WAVE", 24 for the format chunk, 8 for the
  // data chunk's header, then the samples. For 800 samples it is 836, in a file of 844 bytes.
  PutLittleEndian(bytes, 36 + samples, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);     // PCM
  PutLittleEndian(bytes, 1, 2);     // mono
  PutLittleEndian(bytes, 8000, 4);  // samples a second
  // The sample rate times the block alignment, so it must change with either.
  PutLittleEndian(bytes, 8000, 4);  // bytes a second
  PutLittleEndian(bytes, 1, 2);     // block alignment
  PutLittleEndian(bytes, 8, 2);     // bits a sample
  bytes += "data";
  PutLittleEndian(bytes, samples, 4);
  // Samples of 8 bits are unsigned, so silence is the midpoint 0x80 and not zero.
  bytes.append(samples, static_cast<char>(0x80));
  return bytes;
}

}  // namespace

// An empty path means that the Windows path could not be resolved.
std::filesystem::path HostPath(const std::string& windows_path) {
  platform::paths::Resolved resolved;
  if (platform::paths::Resolve(windows_path, &resolved)) return {};
  return resolved.host;
}

bool InstallStandIn(const BuiltModules& built, const std::string& name,
                    const std::string& windows_path, std::string* why) {
  return PutFile(built.outside_dir / (name + ".so"), InDriverFolder(windows_path), false, why);
}

bool WriteWaveFiles(std::string* why) {
  char windows[MAX_PATH] = {};
  ::GetWindowsDirectoryA(windows, sizeof windows);
  const std::string wave = SilentWave(800);  // a tenth of a second, at 8000 samples a second
  // 8000 samples a second are 8 a millisecond.
  const std::string long_wave = SilentWave(kLongWaveMs * 8);
  for (const char* name : kWaveFiles) {
    const std::filesystem::path target = HostPath(std::string(windows) + "\\" + name);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << (std::string(name) == kLongWaveFile ? long_wave : wave);
    // A stream that did not open is also false here, so this covers a missing folder.
    if (!out) return Fail(why, "cannot write " + target.string());
  }
  return true;
}

// The support numbers by country, which the ink warnings show and let the user change.
bool WritePhoneNumbers(std::string* why) {
  const std::filesystem::path target = HostPath(InDriverFolder("zarntele.ini"));
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << "[PhoneNumbers]\r\n0x0409=1-800-555-0100\r\n0x0809=0800 555 0100\r\n";
  if (!out) return Fail(why, "cannot write " + target.string());
  return true;
}

bool WriteModelThresholds(DWORD low_ink_alert, DWORD low_ink_warning, DWORD low_ink_warning2) {
  HKEY key = nullptr;
  if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kModelKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
    return false;
  const std::pair<const char*, DWORD> values[] = {{"LowInkAlert", low_ink_alert},
                                                  {"LowInkWarning", low_ink_warning},
                                                  {"LowInkWarning2", low_ink_warning2}};
  // One failed value does not stop the others, and the key is closed whatever the outcome.
  bool written = true;
  for (const auto& [name, value] : values)
    written &= ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                sizeof value) == ERROR_SUCCESS;
  ::RegCloseKey(key);
  return written;
}

// `original_name` goes only into the printer's data; the driver's name is kOriginalName for any
// printer added here.
bool AddPrinter(const std::string& name, const std::string& original_name) {
  platform::spooler::testing::TestPrinter printer;
  printer.name = name;
  printer.driver = kOriginalName;
  if (platform::spooler::testing::AddPrinter(printer) != ERROR_SUCCESS) return false;
  HANDLE handle = nullptr;
  PRINTER_DEFAULTSA defaults{};
  // Writing printer data needs administrative access, which has to be asked for when the printer
  // is opened.
  defaults.DesiredAccess = PRINTER_ALL_ACCESS;
  if (!::OpenPrinterA(const_cast<char*>(name.c_str()), &handle, &defaults)) return false;
  // The size of REG_SZ data includes the terminating zero, so it is appended to the string and
  // counted by size().
  std::string text = original_name + '\0';
  const bool set = ::SetPrinterDataA(handle, const_cast<char*>("OriginalFriendlyName"), REG_SZ,
                                     reinterpret_cast<BYTE*>(text.data()),
                                     static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
  ::ClosePrinter(handle);
  return set;
}

bool InstallStatusWindow(const BuiltModules& built, const StatusMachineOptions& options,
                         std::string* why) {
  const bool link = options.link_own_modules;
  if (!PutFile(built.utilities_dll, InDriverFolder("zarnutil.dll"), link, why)) return false;
  // Without this option the rest of the machine is still set up, only zarnpsw.dll is left out.
  if (options.install_status_dll &&
      !PutFile(built.status_dll, InDriverFolder("zarnpsw.dll"), link, why))
    return false;
  if (!InstallStandIn(built, options.settings, "zarnjswr.dll", why)) return false;
  if (!InstallStandIn(built, "zarnures", "zarnures.dll", why)) return false;
  // The usage recorder, which the dialogs' usage items reach.
  if (!InstallStandIn(built, "data_recorder", "farrowpt.dll", why)) return false;
  {
    // The recorder's own file, which the recorder opens by name.
    std::ofstream recorder(HostPath(InDriverFolder("zarndrec.dll")), std::ios::binary);
    // Nothing is written: the stream closes at the end of the block and leaves an empty file.
    if (!recorder) return Fail(why, "cannot write the recorder's file");
  }
  if (!options.resources.empty() && !InstallStandIn(built, options.resources, "zarnpres.dll", why))
    return false;
  // The bitmaps go to the system folder, hence the full path, which InDriverFolder leaves alone.
  if (!options.bitmaps.empty() &&
      !InstallStandIn(built, options.bitmaps, "C:\\WINDOWS\\system32\\zarnpbmp.dll", why))
    return false;
  if (!WriteWaveFiles(why)) return false;
  if (!WritePhoneNumbers(why)) return false;
  // The arguments are the alert, the first warning and the second, so LowInkWarning is 40 and
  // LowInkWarning2 is 20.
  if (!WriteModelThresholds(5, 40, 20)) return Fail(why, "cannot write the model's thresholds");
  if (!AddPrinter(kDefaultPrinter, kOriginalName)) return Fail(why, "cannot add the printer");
  return true;
}

}  // namespace status_host
