// The shell record file, appended whole under a lock so that several processes never mix lines.
#include "platform/records/shell_record.h"

#include <cstdlib>
#include <map>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::shell_record {
namespace {

// Lists inside a field are joined with '|', so a value escapes it too.
std::string Escape(const std::string& value) {
  return records::Escape(value, "|");
}
using records::Hex;
using records::Unescape;

// Items are escaped before they are joined, so a '|' inside an item cannot pass for the separator.
// {"a", "b"} becomes a|b; an empty list becomes an empty text, which SplitList reads back as no
// items.
std::string JoinList(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + Escape(items[i]);
  return out;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  while (true) {
    // For a|b the first round finds the bar at 1 and takes "a"; the second starts at 2, finds none
    // and takes "b". With no bar left, npos - start is a huge count that substr cuts at the end of
    // the text.
    size_t bar = text.find('|', start);
    // Unescaping comes after the split: done earlier, a '|' that belongs to a value would divide
    // it in two.
    items.push_back(Unescape(text.substr(start, bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return items;
}

bool AppendLine(const std::string& line) {
  return records::AppendLine(RecordPath(), line);
}

// Every record line as its fields (values still escaped).
std::vector<std::map<std::string, std::string>> ReadLines() {
  std::vector<std::map<std::string, std::string>> lines;
  for (const std::string& line : records::ReadLines(RecordPath())) {
    const auto split = records::SplitFields(line);
    if (!split) continue;
    std::map<std::string, std::string> fields;
    for (const auto& [key, value] : *split) fields[std::string(key)] = value;
    // A line without an api field is dropped here, which is why the readers below can call
    // f.at("api") without it throwing.
    if (fields.count("api")) lines.push_back(std::move(fields));
  }
  return lines;
}

// Base 0 lets the text choose its notation, 0x10 and 16 both giving 16, so one reader serves the
// hex flags and the decimal func, show and result. A missing field counts as 0.
long Number(const std::map<std::string, std::string>& fields, const char* key) {
  auto it = fields.find(key);
  return it == fields.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 0);
}

std::string Field(const std::map<std::string, std::string>& fields, const char* key) {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

}  // namespace

std::filesystem::path RecordPath() {
  return MachineRoot() / "shell.txt";
}

bool Append(const Notification& n) {
  // The cast to DWORD writes the event as its unsigned bit pattern; Notifications reverses it.
  return AppendLine("api=SHChangeNotify\tevent=" + Hex(static_cast<DWORD>(n.event)) + "\tflags=" +
                    Hex(n.flags) + "\titem1=" + Escape(n.item1) + "\titem2=" + Escape(n.item2));
}

bool Append(const FileOperation& op) {
  return AppendLine("api=SHFileOperationA\tfunc=" + std::to_string(op.func) +
                    "\tflags=" + Hex(op.flags) + "\tfrom=" + JoinList(op.from) +
                    "\tto=" + JoinList(op.to) + "\tresult=" + std::to_string(op.result));
}

bool Append(const Invocation& i) {
  return AppendLine("api=InvokeCommand\tverb=" + Escape(i.verb) + "\titem=" + Escape(i.item) +
                    "\tshow=" + std::to_string(i.show));
}

std::vector<Notification> Notifications() {
  std::vector<Notification> out;
  for (const auto& f : ReadLines()) {
    if (f.at("api") != "SHChangeNotify") continue;
    Notification n;
    // Read unsigned rather than through Number: 0x80000000 does not fit a 32-bit signed long and
    // strtol would clamp it there. The casts keep the bits, so it comes back as the LONG
    // -2147483648.
    n.event =
        static_cast<LONG>(static_cast<DWORD>(std::strtoul(Field(f, "event").c_str(), nullptr, 0)));
    n.flags = static_cast<UINT>(Number(f, "flags"));
    n.item1 = Unescape(Field(f, "item1"));
    n.item2 = Unescape(Field(f, "item2"));
    out.push_back(std::move(n));
  }
  return out;
}

std::vector<FileOperation> FileOperations() {
  std::vector<FileOperation> out;
  for (const auto& f : ReadLines()) {
    // The three record kinds share one file, so each reader filters by api and returns its own
    // kind in file order.
    if (f.at("api") != "SHFileOperationA") continue;
    FileOperation op;
    op.func = static_cast<UINT>(Number(f, "func"));
    op.flags = static_cast<WORD>(Number(f, "flags"));
    op.from = SplitList(Field(f, "from"));
    op.to = SplitList(Field(f, "to"));
    op.result = static_cast<int>(Number(f, "result"));
    out.push_back(std::move(op));
  }
  return out;
}

std::vector<Invocation> Invocations() {
  std::vector<Invocation> out;
  for (const auto& f : ReadLines()) {
    if (f.at("api") != "InvokeCommand") continue;
    out.push_back(Invocation{Unescape(Field(f, "verb")), Unescape(Field(f, "item")),
                             static_cast<int>(Number(f, "show"))});
  }
  return out;
}

}  // namespace platform::shell_record
