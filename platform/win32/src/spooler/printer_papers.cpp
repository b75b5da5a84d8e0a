// The papers of each printer: the list the machine describes under the printer's key, or the
// standard list of the driver, and the default device mode built from it.
#include "platform/testing/printer_papers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "spooler_internal.h"

namespace platform::spooler {
namespace {

constexpr char kPapersKey[] = "Papers";

// What a driver without a list of its own offers: the common sizes, an eighth of an inch
// (3.2 mm) unprintable on every side.
PrinterPapers StandardPapers() {
  // Sizes are in tenths of a millimetre: Letter's 2159 by 2794 is 215.9 by 279.4 mm, or 8.5 by 11
  // inches. Resolution and default paper are not set here and keep the initial values of
  // PrinterPapers.
  PrinterPapers standard;
  auto add = [&](WORD id, const char* name, LONG width, LONG height) {
    standard.papers.push_back(Paper{id, name, width, height, 32, 32, 32, 32});
  };
  add(DMPAPER_LETTER, "Letter", 2159, 2794);
  add(DMPAPER_LEGAL, "Legal", 2159, 3556);
  add(DMPAPER_EXECUTIVE, "Executive", 1842, 2667);
  add(DMPAPER_A4, "A4", 2100, 2970);
  add(DMPAPER_A5, "A5", 1480, 2100);
  add(DMPAPER_B5, "B5 (JIS)", 1820, 2570);
  add(DMPAPER_ENV_10, "Envelope #10", 1048, 2413);
  add(DMPAPER_A6, "A6", 1050, 1480);
  return standard;
}

// Turns a stored DWORD back into the signed number that WritePrinterPapers cast, so 0xFFFFFFFF
// reads as -1.
LONG Signed(DWORD value) {
  return static_cast<LONG>(value);
}

}  // namespace

// Returns nullopt with the last error set when the printer cannot be read. A printer that has the
// key but no entries under it gets an empty list, not the standard one.
std::optional<PrinterPapers> ReadPrinterPapers(std::string_view printer) {
  std::optional<PrinterPapers> result;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    result.reset();
    auto key = PrinterKey(reg, printer);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    auto papers_key = reg.Find(*key, kPapersKey);
    if (!papers_key) {
      result = StandardPapers();
      return 0;
    }
    PrinterPapers papers;
    papers.dpi = reg.DwordOr(*papers_key, "Resolution", 300);
    // A stored 0 is replaced as well, so a list read from the key has a nonzero resolution.
    if (papers.dpi == 0) papers.dpi = 300;
    std::vector<std::string> names = reg.Subkeys(*papers_key);
    // Sorting by key name restores the order in which WritePrinterPapers numbered the entries.
    // This holds up to "9999", because the names are compared as text. The order matters, since
    // the first paper may become the default.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      auto entry = reg.Find(*papers_key, name);
      if (!entry) continue;
      Paper paper;
      paper.id = static_cast<WORD>(reg.DwordOr(*entry, "Paper", DMPAPER_LETTER));
      paper.name = reg.SzOr(*entry, "Name");
      paper.width = Signed(reg.DwordOr(*entry, "Width"));
      paper.height = Signed(reg.DwordOr(*entry, "Height"));
      paper.left = Signed(reg.DwordOr(*entry, "Left"));
      paper.top = Signed(reg.DwordOr(*entry, "Top"));
      paper.right = Signed(reg.DwordOr(*entry, "Right"));
      paper.bottom = Signed(reg.DwordOr(*entry, "Bottom"));
      papers.papers.push_back(std::move(paper));
    }
    // Both values must be taken before the list is moved into the result. With entries A4 (9) and
    // Letter (1) in that order and no "Default Paper" value, the default becomes 9.
    const WORD first = papers.papers.empty() ? DMPAPER_LETTER : papers.papers.front().id;
    papers.default_paper = static_cast<WORD>(reg.DwordOr(*papers_key, "Default Paper", first));
    result = std::move(papers);
    return 0;
  });
  if (error) {
    SetLastError(error);
    return std::nullopt;
  }
  return result;
}

DWORD WritePrinterPapers(std::string_view printer, const PrinterPapers& papers) {
  return Write([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, printer);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    // The old list goes first: if five papers were stored and three are written now, "0004" and
    // "0005" would otherwise survive and be read back.
    if (auto old = reg.Find(*key, kPapersKey)) reg.DeleteTree(*old);
    const std::int64_t papers_key = reg.Ensure(*key, kPapersKey);
    reg.SetDword(papers_key, "Resolution", papers.dpi);
    reg.SetDword(papers_key, "Default Paper", papers.default_paper);
    int index = 0;
    for (const Paper& paper : papers.papers) {
      char name[12];  // room for any int, though a printer has far fewer papers
      // The counter is raised before use, so the entries run from "0001".
      std::snprintf(name, sizeof name, "%04d", ++index);
      const std::int64_t entry = reg.Ensure(papers_key, name);
      reg.SetDword(entry, "Paper", paper.id);
      reg.SetSz(entry, "Name", paper.name);
      reg.SetDword(entry, "Width", static_cast<DWORD>(paper.width));
      reg.SetDword(entry, "Height", static_cast<DWORD>(paper.height));
      reg.SetDword(entry, "Left", static_cast<DWORD>(paper.left));
      reg.SetDword(entry, "Top", static_cast<DWORD>(paper.top));
      reg.SetDword(entry, "Right", static_cast<DWORD>(paper.right));
      reg.SetDword(entry, "Bottom", static_cast<DWORD>(paper.bottom));
    }
    return 0;
  });
}

const Paper* FindPaper(const PrinterPapers& papers, WORD id) {
  // With duplicate ids the first paper wins. The pointer reaches into the caller's list and holds
  // only while that list lives unchanged.
  for (const Paper& paper : papers.papers)
    if (paper.id == id) return &paper;
  return nullptr;
}

DEVMODEA DefaultDevMode(std::string_view printer, const PrinterPapers& papers) {
  // Zeroing the whole structure is what terminates the names below, because memcpy copies no null
  // and at most 31 characters go into each field of 32.
  DEVMODEA dm{};
  const std::size_t length = std::min(printer.size(), std::size_t{CCHDEVICENAME - 1});
  std::memcpy(dm.dmDeviceName, printer.data(), length);
  dm.dmSpecVersion = 0x0401;
  dm.dmDriverVersion = 0x0400;
  dm.dmSize = sizeof(DEVMODEA);
  dm.dmDriverExtra = 0;
  // dmFields tells a reader which members count, so a member added to this default needs its bit
  // here too.
  dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION |
                DM_COLOR | DM_FORMNAME;
  dm.dmOrientation = DMORIENT_PORTRAIT;
  dm.dmPaperSize = static_cast<SHORT>(papers.default_paper);
  dm.dmScale = 100;
  dm.dmCopies = 1;
  // A positive dmPrintQuality means dots per inch across, with dmYResolution for the other
  // direction; both get the same figure.
  dm.dmPrintQuality = static_cast<SHORT>(papers.dpi);
  dm.dmYResolution = static_cast<SHORT>(papers.dpi);
  dm.dmColor = DMCOLOR_COLOR;
  // If the default paper is not in the list, the form name stays empty while dmPaperSize still
  // carries the id.
  if (const Paper* paper = FindPaper(papers, papers.default_paper)) {
    const std::size_t form = std::min(paper->name.size(), std::size_t{CCHFORMNAME - 1});
    std::memcpy(dm.dmFormName, paper->name.data(), form);
  }
  return dm;
}

}  // namespace platform::spooler
