// The scripted printer's records and their fields by name.
#include "status_host/scripted_printer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/records/record_file.h"
#include "status_host/status_machine.h"

namespace status_host {

namespace {

// Turns a "<record>.<name>" text and a value text into a write to one of the scripted printer's
// four records. Set picks the record's base address, finds the name in kFields and stores the
// 32-bit result of ParseValue at the offset listed there. The constructor gives the state the
// printer has before any field is set. A refusal returns false with the reason in `why` and leaves
// the records as they were.
enum class Record { Status, Ink, Align, Port };

// Set copies four bytes to `offset` whatever the member's type, so an entry must name a 32-bit
// member. `is_signed` only selects the range ParseValue accepts.
struct NumberField {
  Record record;
  const char* name;
  std::size_t offset;
  bool is_signed;
};

// The name and the offset come from the same token, so the text a script uses cannot drift from
// the member it writes.
#define QVX_FIELD(record, type, field, is_signed)            \
  NumberField {                                              \
    Record::record, #field, offsetof(type, field), is_signed \
  }

// Every 32-bit field of the records; the byte arrays and pointers are the host's own.
const NumberField kFields[] = {
    QVX_FIELD(Status, STATUSINFO, iStatus, true),
    QVX_FIELD(Status, STATUSINFO, iMedia, true),
    QVX_FIELD(Status, STATUSINFO, iMedia2, true),
    QVX_FIELD(Ink, INKINFO, InkStyle, false),
    QVX_FIELD(Ink, INKINFO, InkPercent1, true),
    QVX_FIELD(Ink, INKINFO, InkPercent2, true),
    QVX_FIELD(Ink, INKINFO, InkPercent3, true),
    QVX_FIELD(Ink, INKINFO, InkPercent4, true),
    QVX_FIELD(Ink, INKINFO, InkPercent5, true),
    QVX_FIELD(Ink, INKINFO, InkPercent6, true),
    QVX_FIELD(Ink, INKINFO, InkPercent7, true),
    QVX_FIELD(Ink, INKINFO, InkPercent8, true),
    QVX_FIELD(Ink, INKINFO, InkPercent9, true),
    QVX_FIELD(Ink, INKINFO, InkPercent10, true),
    QVX_FIELD(Ink, INKINFO, iChangedCartCount1, false),
    QVX_FIELD(Ink, INKINFO, iChangedCartCount2, false),
    QVX_FIELD(Ink, INKINFO, iLogCartID1, false),
    QVX_FIELD(Ink, INKINFO, iLogCartID2, false),
    QVX_FIELD(Ink, INKINFO, iPhysCartID1, false),
    QVX_FIELD(Ink, INKINFO, iPhysCartID2, false),
    QVX_FIELD(Ink, INKINFO, iSavedCartID1, false),
    QVX_FIELD(Ink, INKINFO, iSavedCartID2, false),
    QVX_FIELD(Ink, INKINFO, iCart1AlignRequired, false),
    QVX_FIELD(Ink, INKINFO, iCart2AlignRequired, false),
    QVX_FIELD(Ink, INKINFO, iEstPagesRemaining, false),
    QVX_FIELD(Ink, INKINFO, iCart1UID, false),
    QVX_FIELD(Ink, INKINFO, iCart2UID, false),
    QVX_FIELD(Align, ALIGNINFO, iAlignmentType, false),
    QVX_FIELD(Port, PORTINFO, iPortType, false),
    QVX_FIELD(Port, PORTINFO, iBidiLevel, false),
    QVX_FIELD(Port, PORTINFO, iRes, false),
};

#undef QVX_FIELD

bool Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// A 32-bit number, signed where the field is ("-1" is a port type a host may pass).
bool ParseValue(const std::string& text, bool is_signed, std::uint32_t* value) {
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  if (!platform::records::ParseNumber(negative ? text.substr(1) : text,
                                      std::numeric_limits<std::uint32_t>::max(), &magnitude))
    return false;
  if (negative) {
    // For an unsigned field "-1" is stored as 0xFFFFFFFF, while "-2" and even "-0" are refused.
    if (!is_signed && magnitude != 1) return false;  // -1 is the all-ones value of a DWORD
    // "-2147483648" has the magnitude 0x80000000 and is the lowest value that fits. The negation
    // below is done in 64 bits because that magnitude has no positive 32-bit signed form.
    if (magnitude > 0x80000000u) return false;
    *value = static_cast<std::uint32_t>(-static_cast<std::int64_t>(magnitude));
    return true;
  }
  // Without this, "4294967295" would land in a signed field as -1. An unsigned field takes it.
  if (is_signed && magnitude > 0x7FFFFFFFu) return false;
  *value = static_cast<std::uint32_t>(magnitude);
  return true;
}

}  // namespace

// The status record points at members of this same object, so the pointers are good only while the
// object lives and stays in place.
ScriptedPrinter::ScriptedPrinter() : name(kDefaultPrinter) {
  status.lpStatusError = &error;
  status.lpInk = &ink;
  status.lpAlign = &align;
  ink.InkStyle = 2;
  // InkPercent8 to InkPercent10 are not filled here.
  for (LONG* level : {&ink.InkPercent1, &ink.InkPercent2, &ink.InkPercent3, &ink.InkPercent4,
                      &ink.InkPercent5, &ink.InkPercent6, &ink.InkPercent7})
    *level = 100;
  port.iPortType = 1;
  port.iBidiLevel = 1;
}

bool ScriptedPrinter::Set(const std::string& field, const std::string& value, std::string* why) {
  const std::size_t dot = field.find('.');
  if (dot == std::string::npos) return Fail(why, "a field is <record>.<name>: " + field);
  const std::string record = field.substr(0, dot), member = field.substr(dot + 1);
  // The serial number is text in a byte array, so it is handled before the table of numbers is
  // searched.
  if (record == "port" && member == "SerialNumber") {
    // A length equal to the array's size is refused too, which keeps one byte for the terminating
    // zero.
    if (value.size() >= sizeof port.SerialNumber)
      return Fail(why, "a serial number has at most 31 characters");
    // Clearing the whole array removes the tail of a longer earlier number and supplies the
    // terminator.
    std::memset(port.SerialNumber, 0, sizeof port.SerialNumber);
    std::memcpy(port.SerialNumber, value.data(), value.size());
    return true;
  }
  // `which` and `base` must name the same record, since the table's offsets count from that
  // record's start.
  Record which;
  BYTE* base = nullptr;
  if (record == "status") {
    which = Record::Status;
    base = reinterpret_cast<BYTE*>(&status);
  } else if (record == "ink") {
    which = Record::Ink;
    base = reinterpret_cast<BYTE*>(&ink);
  } else if (record == "align") {
    which = Record::Align;
    base = reinterpret_cast<BYTE*>(&align);
  } else if (record == "port") {
    which = Record::Port;
    base = reinterpret_cast<BYTE*>(&port);
  } else {
    return Fail(why, "no record " + record + " (status, ink, align, port)");
  }
  for (const NumberField& f : kFields) {
    // The record is compared as well as the name: "ink.iStatus" is refused although the status
    // record has an iStatus.
    if (f.record != which || member != f.name) continue;
    std::uint32_t number = 0;
    if (!ParseValue(value, f.is_signed, &number)) return Fail(why, "not a number: " + value);
    // Copying the bytes serves signed and unsigned members alike, without writing through a
    // pointer of the wrong type.
    std::memcpy(base + f.offset, &number, sizeof number);
    return true;
  }
  return Fail(why, "no field " + field);
}

}  // namespace status_host
