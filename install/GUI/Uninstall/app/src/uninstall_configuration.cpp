// The uninstall configuration: the uninstall log, the package's printers and drivers and its
// component tree, all written into the uninstall script.
#include <map>

#include <windows.h>
#include <winspool.h>

#include "app/install_gui_app.h"
#include "app/uninstall_app.h"
#include "engine/components/printer_component.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/printer_op.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/string_tokenizer.h"

namespace {

constexpr const char kUninstallSection[] = "Uninstall";

void AddValue(IniFile& script, const CStdString& section, const CStdString& key,
              const CStdString& value) {
  script.CreateSection(section)->AddValue(key, value);
}

// Driver name -> the printers that use it, in the spooler's order.
std::map<CStdString, std::vector<CStdString>> PrintersByDriver() {
  std::map<CStdString, std::vector<CStdString>> printers;
  DWORD needed = 0, count = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  // With no buffer the first call only reports the bytes needed; zero means there is nothing to
  // list. If the list grows before the second call, that call fails and the map comes back empty.
  EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
  if (needed == 0) return printers;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return printers;
  // The names in these records point into buffer, so they are copied into the map before it is
  // freed.
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (info[i].pDriverName && info[i].pPrinterName)
      printers[info[i].pDriverName].emplace_back(info[i].pPrinterName);
  return printers;
}

}  // namespace

// The order matters: the log is given its product id before Load, and it is loaded before the
// printers and drivers, whose check consults it, and before the component tree, which is read from
// it.
void UninstallApp::ReadDriversIni() {
  CStdString key;
  ProductIni::GetProductKey(key);
  uninstallLog.mProductId = key;
  uninstallLog.Load(false, false);
  AddPrintersAndDrivers();
  // The section may not exist yet when no printer or driver was found; creating it gives the
  // script one even if the component tree is empty.
  if (!uninstallScript.GetSection(kUninstallSection))
    uninstallScript.CreateSection(kUninstallSection);
  std::vector<CStdString> entries;
  uninstallLog.GetSubComponents(kRootComponent, entries, false);
  AddComponentTree(entries, true);
}

void UninstallApp::AddPrintersAndDrivers() {
  DriversIni::Initialize(InstallGuiApp::ConfigFile("Drivers.ini").GetFullPath());
  std::vector<CStdString> drivers;
  PrinterOp::GetInstalledDrivers(drivers);
  const auto printers = PrintersByDriver();
  std::vector<CStdString> printerList, driverList;
  for (const CStdString& driver : drivers) {
    // A driver is taken when Drivers.ini knows its name and has an INF for it, or failing that
    // when the uninstall log's driver list has the model.
    const bool known =
        DriversIni::IsDriverName(driver, nullptr, nullptr) && DriversIni::HasInfForDriver(driver);
    if (!known && !IsModelInDriverList(driver, uninstallLog, -1)) continue;
    auto users = printers.find(driver);
    // Printers that use a driver are listed in its place. With A serving P1 and P2 and B serving
    // none, the printers are P1 and P2 and the only driver listed is B.
    if (users != printers.end() && !users->second.empty())
      printerList.insert(printerList.end(), users->second.begin(), users->second.end());
    else
      driverList.push_back(driver);
  }
  if (!printerList.empty()) {
    AddValue(uninstallScript, kUninstallSection, "Printers", "2");
    for (const CStdString& printer : printerList)
      AddValue(uninstallScript, "Printers", printer,
               PrinterComponent::IsQueueEmpty(printer) ? "2" : "3");
  }
  if (!driverList.empty()) {
    AddValue(uninstallScript, kUninstallSection, "Drivers", "2");
    for (const CStdString& driver : driverList)
      AddValue(uninstallScript, "Drivers", driver,
               PrinterComponent::IsQueueEmpty(driver) ? "2" : "3");
  }
}

// Each entry is the dotted path from the top, and its subcomponents become keys of a section named
// by that path. The list is used up as a queue, so the caller's vector is empty on return.
void UninstallApp::AddComponentTree(std::vector<CStdString>& entries, bool topLevel) {
  CStdString productKey;
  ProductIni::GetProductKey(productKey);
  while (!entries.empty()) {
    const CStdString entry = entries.front();
    CStdString path, owner;
    UninstallLog::splitPair(entry, path, owner);
    std::vector<CStdString> parts;
    StringTokenizer(entry.c_str(), '.', 0).GetAllTokens(parts);
    // The last part of the path is the component to look up in the log, less its owner:
    // "Suite.Scan,ABC" gives the short name "Scan" and the owner "ABC".
    CStdString shortName = parts.empty() ? entry : parts.back();
    const auto comma = shortName.find(',');
    if (comma != CStdString::npos) {
      owner = shortName.substr(comma + 1);
      shortName = shortName.substr(0, comma);
    }
    // Only top-level components with no owner, or owned by this product whatever the case of the
    // key, enter the Uninstall section; "Uninstaller" is left out.
    if ((owner.empty() || owner.EqualsNoCase(productKey.c_str())) && path != "Uninstaller" &&
        topLevel)
      AddValue(uninstallScript, kUninstallSection, path, "2");
    std::vector<CStdString> subComponents, next;
    uninstallLog.GetSubComponents(shortName, subComponents, false);
    for (const CStdString& sub : subComponents) {
      AddValue(uninstallScript, path, sub, "2");
      // A log whose components hold each other would walk for ever: a component already on
      // the path is not walked again.
      CStdString subName, subOwner;
      UninstallLog::splitPair(sub, subName, subOwner);
      bool onPath = subName.EqualsNoCase(shortName.c_str());
      for (const CStdString& part : parts) {
        CStdString partName, partOwner;
        UninstallLog::splitPair(part, partName, partOwner);
        onPath = onPath || partName.EqualsNoCase(subName.c_str());
      }
      // The key for this subcomponent is already written above; only the descent is dropped.
      if (onPath) {
        GetDebugLog() << "UninstallApp::AddComponentTree: " << subName
                      << " holds itself; not walked again." << std::endl;
        continue;
      }
      next.push_back(path + "." + sub);
    }
    entries.erase(entries.begin());
    // Only the entries of the list walked first are top-level: a nested walk leaves the
    // level of the list it returns to as it was.
    if (!next.empty()) AddComponentTree(next, false);
  }
}
