// Packing records into the caller's buffer: the structures from the start, their strings from
// the end backwards, as the spooler lays out every answer.
#include <cstring>

#include "spooler_internal.h"

namespace platform::spooler {

void Answer::Text(std::size_t offset, const std::optional<std::string>& text) {
  if (!text) return;  // the field stays null
  records_.back().fields.push_back({offset, *text + '\0'});
}

void Answer::Bytes(std::size_t offset, const std::optional<std::string>& bytes) {
  if (!bytes) return;
  records_.back().fields.push_back({offset, *bytes});
}

DWORD Answer::Needed() const {
  std::size_t needed = records_.size() * record_size_;
  for (const Record& r : records_)
    for (const Field& f : r.fields) needed += f.bytes.size();
  return static_cast<DWORD>(needed);
}

BOOL Answer::Deliver(LPBYTE buffer, DWORD size, LPDWORD needed, LPDWORD returned) const {
  if (!needed || !returned) return Fail(RPC_X_NULL_REF_POINTER);
  const DWORD total = Needed();
  *needed = total;
  *returned = 0;
  if (total > 0 && (!buffer || size < total)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  BYTE* end = buffer + size;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    BYTE* record = buffer + i * record_size_;
    std::memset(record, 0, record_size_);
    std::memcpy(record, records_[i].fixed.data(), std::min(record_size_, records_[i].fixed.size()));
    for (const Field& f : records_[i].fields) {
      end -= f.bytes.size();
      std::memcpy(end, f.bytes.data(), f.bytes.size());
      void* pointer = end;
      std::memcpy(record + f.offset, &pointer, sizeof pointer);
    }
  }
  *returned = Count();
  return TRUE;
}

}  // namespace platform::spooler
