// Reading dialog templates: the fixed head, then menu, class and title as a null, an ordinal
// (0xFFFF and a WORD) or a UTF-16 string, the font when DS_SETFONT is set, and the items, each
// on a DWORD boundary.
#include "dialog_template.h"

#include <cstring>

#include "platform/text.h"

namespace platform::window {
namespace {

// Turns the bytes of a dialog template into a DialogTemplate record. ParseDialogTemplate drives
// one Reader from front to back, and the typed reads go through Need, which checks the bounds and
// latches a failure: after the first short read, later reads yield zeros or nothing and leave the
// position alone. That lets the parser read whole runs of fields and test ok() once behind them.
// The caller's record is assigned only when everything has been read, so a failed parse leaves it
// as it was.
class Reader {
 public:
  Reader(const BYTE* base, size_t size) : base_(base), size_(size) {}
  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }

  template <typename T>
  T Get() {
    T v{};
    if (!Need(sizeof(T))) return v;
    std::memcpy(&v, base_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  void Align(size_t n) {
    // Rounds up to a multiple of n, counted from the start of the template: with n = 4, position
    // 18 becomes (18 + 3) / 4 * 4 = 20, and 20 stays 20.
    size_t aligned = (pos_ + n - 1) / n * n;
    if (aligned > size_) {
      // The last item may end at its data without padding.
      pos_ = size_;
      return;
    }
    pos_ = aligned;
  }
  std::string WideString() {
    std::u16string s;
    for (;;) {
      WORD c = Get<WORD>();
      if (!ok_ || c == 0) break;
      s.push_back(static_cast<char16_t>(c));
      // Stops a string without a terminator when the size is SIZE_MAX and Need cannot: 4096 units
      // pass, one more fails the template.
      if (s.size() > 4096) {
        ok_ = false;
        break;
      }
    }
    return Utf8ToAnsi(Utf16ToUtf8(s));
  }
  // A null (absent), an ordinal or a string. Returns false for absent.
  bool SzOrOrd(std::string* text, bool* is_ordinal, WORD* ordinal) {
    WORD first = Get<WORD>();
    *is_ordinal = false;
    if (!ok_ || first == 0) return false;
    if (first == 0xFFFF) {
      *is_ordinal = true;
      *ordinal = Get<WORD>();
      return true;
    }
    // The word just read is already the string's first character, so step back and let WideString
    // read it again.
    pos_ -= sizeof(WORD);
    *text = WideString();
    return true;
  }
  std::vector<BYTE> Bytes(size_t n) {
    std::vector<BYTE> out;
    if (!Need(n)) return out;
    out.assign(base_ + pos_, base_ + pos_ + n);
    pos_ += n;
    return out;
  }

 private:
  bool Need(size_t n) {
    // Testing n > size_ first keeps size_ - n from wrapping, and pos_ + n, which could wrap, is
    // never formed. With size_ 10 and n 4, position 6 passes and 7 fails.
    if (!ok_ || n > size_ || pos_ > size_ - n) {
      ok_ = false;
      return false;
    }
    return true;
  }
  const BYTE* base_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Null for an ordinal outside the six; the caller then falls back to "#n".
const char* PredefinedClass(WORD ordinal) {
  switch (ordinal) {
    case 0x0080:
      return "Button";
    case 0x0081:
      return "Edit";
    case 0x0082:
      return "Static";
    case 0x0083:
      return "ListBox";
    case 0x0084:
      return "ScrollBar";
    case 0x0085:
      return "ComboBox";
    default:
      return nullptr;
  }
}

}  // namespace

bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out) {
  if (!data) return false;
  Reader r(static_cast<const BYTE*>(data), size);
  DialogTemplate t;
  WORD count = 0;
  WORD first = 0, second = 0;
  {
    // A second reader looks at the first two words, so that r still stands at offset 0 for either
    // layout.
    Reader peek(static_cast<const BYTE*>(data), size);
    first = peek.Get<WORD>();
    second = peek.Get<WORD>();
    if (!peek.ok()) return false;
  }
  // The extended layout starts with version 1 and the mark 0xFFFF; in the plain layout the same
  // four bytes are the style.
  t.extended = first == 1 && second == 0xFFFF;
  if (t.extended) {
    r.Get<WORD>();
    r.Get<WORD>();
    t.help_id = r.Get<DWORD>();
    t.ex_style = r.Get<DWORD>();
    t.style = r.Get<DWORD>();
  } else {
    t.style = r.Get<DWORD>();
    t.ex_style = r.Get<DWORD>();
  }
  count = r.Get<WORD>();
  t.x = r.Get<short>();
  t.y = r.Get<short>();
  t.cx = r.Get<short>();
  t.cy = r.Get<short>();
  bool ordinal = false;
  WORD number = 0;
  t.has_menu = r.SzOrOrd(&t.menu, &ordinal, &number);
  // SzOrOrd clears the flag on each call, so an ordinal menu does not carry over to the class
  // below.
  if (ordinal) t.menu = "#" + std::to_string(number);
  t.has_class = r.SzOrOrd(&t.class_name, &ordinal, &number);
  if (ordinal) t.class_name = "#" + std::to_string(number);
  t.title = r.WideString();
  if (t.style & DS_SETFONT) {
    t.has_font = true;
    t.point_size = r.Get<WORD>();
    if (t.extended) {
      t.weight = r.Get<WORD>();
      t.italic = r.Get<BYTE>();
      t.charset = r.Get<BYTE>();
    }
    t.face = r.WideString();
  }
  // Failures stick, so this one test covers the whole head, before count is relied on.
  if (!r.ok()) return false;
  for (WORD i = 0; i < count; ++i) {
    r.Align(4);
    DialogItem item;
    if (t.extended) {
      item.help_id = r.Get<DWORD>();
      item.ex_style = r.Get<DWORD>();
      item.style = r.Get<DWORD>();
    } else {
      item.style = r.Get<DWORD>();
      item.ex_style = r.Get<DWORD>();
    }
    item.x = r.Get<short>();
    item.y = r.Get<short>();
    item.cx = r.Get<short>();
    item.cy = r.Get<short>();
    // The id is a DWORD in extended items and a WORD in plain ones; the wrong width would shift
    // everything after it.
    item.id = t.extended ? r.Get<DWORD>() : r.Get<WORD>();
    bool class_ordinal = false;
    WORD class_number = 0;
    // An item must name a class; this also leaves the loop when an earlier read of the item ran
    // out.
    if (!r.SzOrOrd(&item.class_name, &class_ordinal, &class_number)) return false;
    if (class_ordinal) {
      const char* name = PredefinedClass(class_number);
      item.class_name = name ? name : "#" + std::to_string(class_number);
    }
    r.SzOrOrd(&item.text, &item.text_is_ordinal, &item.text_ordinal);
    WORD extra = r.Get<WORD>();
    if (extra) {
      // The creation data as CreateWindowEx passes it: its size, then the bytes.
      std::vector<BYTE> bytes = r.Bytes(extra);
      // An extra of 6 gives 8 bytes: the WORD holding 6, then the 6 bytes.
      item.data.resize(sizeof(WORD) + bytes.size());
      std::memcpy(item.data.data(), &extra, sizeof(WORD));
      std::memcpy(item.data.data() + sizeof(WORD), bytes.data(), bytes.size());
    }
    if (!r.ok()) return false;
    t.items.push_back(std::move(item));
  }
  *out = std::move(t);
  return true;
}

}  // namespace platform::window
