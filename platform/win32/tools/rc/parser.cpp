// The statements of a resource script: LANGUAGE, STRINGTABLE, and "name TYPE ..." for DIALOG,
// DIALOGEX, MENU, BITMAP, ICON, CURSOR, RCDATA, VERSIONINFO and user types, each compiled to
// the bytes Windows keeps for it.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "forms.h"
#include "platform/text.h"

namespace qvxrc {
namespace {

using platform::UpperAscii;

namespace fs = std::filesystem;

// Resource types by number.
constexpr std::uint32_t kRtCursor = 1, kRtBitmap = 2, kRtIcon = 3, kRtMenu = 4, kRtDialog = 5,
                        kRtString = 6, kRtRcData = 10, kRtGroupCursor = 12, kRtGroupIcon = 14,
                        kRtVersion = 16, kRtHtml = 23;

// Styles that statements add on their own.
constexpr std::uint32_t kWsPopup = 0x80000000, kWsChild = 0x40000000, kWsVisible = 0x10000000,
                        kWsCaption = 0x00C00000, kWsBorder = 0x00800000, kWsSysMenu = 0x00080000,
                        kWsGroup = 0x00020000, kWsTabStop = 0x00010000, kDsSetFont = 0x40;

// has_text says whether the statement starts with a text and a comma before its id, and
// size_optional whether it may stop after x and y. Control reads both flags to know which commas
// to demand.
struct ShortControl {
  const char* keyword;
  const char* class_name;
  std::uint32_t style;
  bool has_text;
  bool size_optional;
};

// The short control statements with their class and default styles (WS_CHILD | WS_VISIBLE are
// added to all).
const ShortControl kShortControls[] = {
    {"LTEXT", "Static", 0x0 | kWsGroup, true, false},
    {"RTEXT", "Static", 0x2 | kWsGroup, true, false},
    {"CTEXT", "Static", 0x1 | kWsGroup, true, false},
    {"PUSHBUTTON", "Button", 0x0 | kWsTabStop, true, false},
    {"DEFPUSHBUTTON", "Button", 0x1 | kWsTabStop, true, false},
    {"PUSHBOX", "Button", 0xA | kWsTabStop, true, false},
    {"CHECKBOX", "Button", 0x2 | kWsTabStop, true, false},
    {"AUTOCHECKBOX", "Button", 0x3 | kWsTabStop, true, false},
    {"STATE3", "Button", 0x5 | kWsTabStop, true, false},
    {"AUTO3STATE", "Button", 0x6 | kWsTabStop, true, false},
    {"RADIOBUTTON", "Button", 0x4 | kWsTabStop, true, false},
    {"AUTORADIOBUTTON", "Button", 0x9 | kWsTabStop, true, false},
    {"GROUPBOX", "Button", 0x7, true, false},
    {"ICON", "Static", 0x3, true, true},
    {"EDITTEXT", "Edit", 0x0 | kWsBorder | kWsTabStop, false, false},
    {"COMBOBOX", "ComboBox", 0x1 | kWsTabStop, false, false},
    {"LISTBOX", "ListBox", 0x1 | kWsBorder, false, false},
    {"SCROLLBAR", "ScrollBar", 0x0, false, false},
};

// The predefined classes that templates name by ordinal.
std::optional<std::uint16_t> ClassAtom(const std::string& name) {
  // Entries must be in upper case, because only the argument is folded before the comparison.
  // kShortControls spells its classes in mixed case and still lands here: "Static" becomes
  // "STATIC" and gives 0x82.
  static const std::pair<const char*, std::uint16_t> kAtoms[] = {
      {"BUTTON", 0x80},  {"EDIT", 0x81},      {"STATIC", 0x82},
      {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
  std::string u = UpperAscii(name);
  for (const auto& [n, atom] : kAtoms)
    if (u == n) return atom;
  return std::nullopt;
}

// A recursive-descent parser over tokens whose macros are already expanded. Statement chooses a
// method by keyword, that method moves pos_ through its own syntax and ends in Add, and string
// tables gather in strings_ until Run writes them. The first error throws, so there is no recovery
// and no partial result.
class Parser {
 public:
  // The token list is held by reference and the file set by pointer, so both must outlive the
  // parser. The script path and the include folders are copied.
  Parser(const std::vector<Token>& tokens, const fs::path& script,
         const std::vector<fs::path>& include_dirs, std::set<std::string>* files)
      : t_(tokens), script_(script), include_dirs_(include_dirs), files_(files) {}

  std::vector<CompiledResource> Run() {
    while (!AtEnd()) Statement();
    // String blocks are written after the last statement, because a later STRINGTABLE may still
    // add to a block that an earlier one began. The map yields them by language, then by block
    // number.
    for (auto& [key, block] : strings_) {
      ByteWriter w;
      for (const auto& s : block.strings) {
        // A slot is a length word followed by that many UTF-16 units, with no terminator: "Hi"
        // writes 02 00 48 00 69 00. An unused slot still writes its zero length, which keeps the
        // strings after it at their index.
        w.U16(static_cast<std::uint32_t>(s.size()));
        w.Wide(s, false);
      }
      Add(ResourceKey{true, kRtString, {}}, ResourceKey{true, key.second, {}}, key.first,
          std::move(w.bytes()), block.where);
    }
    // Moving the list out leaves the parser spent, so Run is for one call.
    return std::move(out_);
  }

 private:
  // ---- Tokens ----

  bool AtEnd() const { return pos_ >= t_.size(); }
  const Token& Peek(size_t ahead = 0) const {
    // Past the last token this end marker is returned, so IsPunct and IsWord simply answer false
    // there and callers can look ahead without a bounds check.
    static const Token kEnd = [] {
      Token t;
      t.kind = TokenKind::kEnd;
      return t;
    }();
    return pos_ + ahead < t_.size() ? t_[pos_ + ahead] : kEnd;
  }
  Location Here() const {
    if (!AtEnd()) return Peek().where;
    return t_.empty() ? Location{script_.string(), 1} : t_.back().where;
  }
  [[noreturn]] void Fail(const std::string& message) const { throw CompileError(Here(), message); }
  static std::string Describe(const Token& t) {
    switch (t.kind) {
      case TokenKind::kEnd:
        return "end of file";
      case TokenKind::kString:
        return "\"" + t.text + "\"";
      default:
        return "'" + t.text + "'";
    }
  }
  // The reference points into the token list itself, so it stays valid when pos_ moves. Control
  // relies on this when it steps back and then quotes the keyword in its message.
  const Token& Next() {
    if (AtEnd()) Fail("unexpected end of file");
    return t_[pos_++];
  }
  bool IsPunct(const char* p, size_t ahead = 0) const {
    return Peek(ahead).kind == TokenKind::kPunct && Peek(ahead).text == p;
  }
  // The word must be passed in upper case, since only the token is folded. A quoted "END" does not
  // match, because its kind is a string.
  bool IsWord(const char* w, size_t ahead = 0) const {
    return Peek(ahead).kind == TokenKind::kIdentifier && UpperAscii(Peek(ahead).text) == w;
  }
  // A match is consumed and a mismatch moves nothing. Conditions that call this therefore have a
  // side effect, and the order of their operands matters.
  bool TakePunct(const char* p) {
    if (!IsPunct(p)) return false;
    ++pos_;
    return true;
  }
  void ExpectPunct(const char* p) {
    if (!TakePunct(p)) Fail(std::string("expected '") + p + "' but found " + Describe(Peek()));
  }
  bool IsBegin() const { return IsWord("BEGIN") || IsPunct("{"); }
  bool IsEndBlock() const { return IsWord("END") || IsPunct("}"); }
  void ExpectBegin() {
    if (!IsBegin()) Fail("expected BEGIN but found " + Describe(Peek()));
    ++pos_;
  }
  // True at END (consumed); fails at the end of the file.
  bool TakeEnd() {
    if (AtEnd()) Fail("missing END");
    // Callers loop until this returns true, so a pass through their loop body must consume a token
    // or throw. Otherwise the loop would not end.
    if (!IsEndBlock()) return false;
    ++pos_;
    return true;
  }
  // The result no longer tells whether a piece had the L prefix. RawData needs that flag, so it
  // takes its string tokens one at a time instead.
  std::string ExpectString() {
    if (Peek().kind != TokenKind::kString) Fail("expected a string but found " + Describe(Peek()));
    std::string s = Next().text;
    while (Peek().kind == TokenKind::kString) s += Next().text;  // adjacent strings join
    return s;
  }

  // ---- Expressions ----

  bool StartsExpression() const {
    // Identifiers are left out on purpose: macros are already replaced, so a word that remains is
    // a name. Key and TemplateName use this to tell an ordinal from a name.
    const Token& t = Peek();
    return t.kind == TokenKind::kNumber ||
           (t.kind == TokenKind::kPunct &&
            (t.text == "(" || t.text == "-" || t.text == "~" || t.text == "+" || t.text == "!"));
  }
  // Values are unsigned 32-bit and wrap, so -1 is 0xFFFFFFFF. A sign applies to the next Primary
  // alone and so binds tighter than the binary operators: -2 + 3 is 1.
  std::uint32_t Primary() {
    const Token& t = Next();
    if (t.kind == TokenKind::kNumber) return t.value;
    if (t.kind == TokenKind::kPunct) {
      if (t.text == "(") {
        std::uint32_t v = Expression();
        ExpectPunct(")");
        return v;
      }
      if (t.text == "-") return 0u - Primary();
      if (t.text == "+") return Primary();
      if (t.text == "~") return ~Primary();
      if (t.text == "!") return Primary() ? 0 : 1;
    }
    if (t.kind == TokenKind::kIdentifier) {
      // Stepping back makes Fail report the place of the offending token instead of the one after
      // it.
      --pos_;
      Fail("undefined symbol '" + t.text + "'");
    }
    --pos_;
    Fail("expected a number but found " + Describe(t));
  }
  std::uint32_t Multiplicative() {
    std::uint32_t v = Primary();
    for (;;) {
      if (TakePunct("*")) {
        v *= Primary();
      } else if (IsPunct("/") || IsPunct("%")) {
        // The operator has to be remembered before Primary moves on to the divisor.
        bool divide = Next().text == "/";
        std::uint32_t d = Primary();
        if (d == 0) Fail("division by zero");
        v = divide ? v / d : v % d;
      } else {
        return v;
      }
    }
  }
  std::uint32_t Additive() {
    std::uint32_t v = Multiplicative();
    for (;;) {
      if (TakePunct("+"))
        v += Multiplicative();
      else if (TakePunct("-"))
        v -= Multiplicative();
      else
        return v;
    }
  }
  // The operators |, & and ^ share one level here and run from left to right, unlike in C: 1 | 2 &
  // 2 is (1 | 2) & 2, which is 2. Sums and products below them bind tighter.
  std::uint32_t Expression() {
    std::uint32_t v = Additive();
    for (;;) {
      if (TakePunct("|"))
        v |= Additive();
      else if (TakePunct("&"))
        v &= Additive();
      else if (TakePunct("^"))
        v ^= Additive();
      else
        return v;
    }
  }
  // A style: terms joined by |, where "NOT x" takes bits away from what is there so far.
  std::uint32_t Style(std::uint32_t start) {
    // Terms are read with Additive so that the | stays for this loop; Expression would swallow it
    // and then fail on NOT. Starting at 0x50000000, "NOT 0x10000000 | 0x1" gives 0x40000000 and
    // then 0x40000001.
    std::uint32_t v = start;
    for (;;) {
      if (IsWord("NOT")) {
        ++pos_;
        v &= ~Additive();
      } else {
        v |= Additive();
      }
      if (!TakePunct("|")) return v;
    }
  }
  // The cast brings negative positions back from the unsigned arithmetic: -5 arrives as 0xFFFFFFFB
  // and leaves as -5.
  std::int32_t Coordinate() { return static_cast<std::int32_t>(Expression()); }

  // ---- Names ----

  ResourceKey Key(const char* what) {
    // Numbers are cut to 16 bits, the width of a resource ordinal. Names are folded to upper case,
    // quoted or not, so Add also catches duplicates that differ only in case.
    const Token& t = Peek();
    if (StartsExpression()) return ResourceKey{true, Expression() & 0xFFFF, {}};
    if (t.kind == TokenKind::kIdentifier || t.kind == TokenKind::kString) {
      ++pos_;
      return ResourceKey{false, 0, UpperAscii(t.text)};
    }
    Fail(std::string("expected a ") + what + " but found " + Describe(t));
  }
  NameOrOrdinal TemplateName() {
    // A bare word is folded like a resource name, while quoted text keeps its spelling. Dialog
    // uses this for both MENU and CLASS.
    NameOrOrdinal n;
    if (StartsExpression()) {
      n.kind = NameOrOrdinal::Kind::kOrdinal;
      n.ordinal = static_cast<std::uint16_t>(Expression());
    } else if (Peek().kind == TokenKind::kString) {
      n.kind = NameOrOrdinal::Kind::kString;
      n.text = ExpectString();
    } else if (Peek().kind == TokenKind::kIdentifier) {
      n.kind = NameOrOrdinal::Kind::kString;
      n.text = UpperAscii(Next().text);
    } else {
      Fail("expected a name but found " + Describe(Peek()));
    }
    return n;
  }

  // The options are accepted and dropped. The scan of the list finishes before pos_ moves, so one
  // pass consumes one word and the next word is compared with the whole list again.
  void SkipMemoryOptions() {
    static const char* const kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",
                                           "PURE",        "IMPURE",   "PRELOAD",
                                           "LOADONCALL",  "SHARED",   "NONSHARED"};
    for (;;) {
      bool any = false;
      for (const char* o : kOptions)
        if (IsWord(o)) any = true;
      if (!any) return;
      ++pos_;
    }
  }

  // ---- Files ----

  std::vector<std::uint8_t> ReadFile(const std::string& name, const Location& where) {
    std::string n = name;
    // With / as the separator, paths written for Windows also resolve on hosts where a backslash
    // is an ordinary character. Messages still quote the name as the script wrote it.
    std::replace(n.begin(), n.end(), '\\', '/');
    // The script's own folder is searched first, then the include folders in their given order,
    // and the first regular file wins. An absolute path skips the search.
    std::vector<fs::path> dirs{script_.parent_path()};
    dirs.insert(dirs.end(), include_dirs_.begin(), include_dirs_.end());
    fs::path found;
    if (fs::path(n).is_absolute()) {
      found = n;
    } else {
      for (const fs::path& d : dirs) {
        std::error_code ec;
        if (fs::is_regular_file(d / n, ec)) {
          found = d / n;
          break;
        }
      }
    }
    std::ifstream in(found, std::ios::binary);
    if (found.empty() || !in) throw CompileError(where, "cannot open file '" + name + "'");
    // Recorded only once the file has opened, so names that led to an error do not enter the set.
    files_->insert(found.string());
    std::stringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }

  // ---- Statements ----

  void Add(ResourceKey type, ResourceKey name, std::uint16_t language,
           std::vector<std::uint8_t> data, const Location& where) {
    // Type, name and language together identify a resource, so one name may appear again in
    // another language. The scan is linear over everything added so far.
    for (const CompiledResource& r : out_) {
      if (r.type == type && r.name == name && r.language == language)
        throw CompileError(where, "duplicate resource " +
                                      (name.is_number ? std::to_string(name.number) : name.text));
    }
    out_.push_back({std::move(type), std::move(name), language, std::move(data), where});
  }

  std::uint16_t LanguageArgs() {
    // The second number goes above the low ten bits: LANGUAGE 9, 1 gives (1 << 10) | 9 = 0x0409,
    // the value language_ starts with.
    std::uint32_t primary = Expression();
    ExpectPunct(",");
    std::uint32_t sub = Expression();
    return static_cast<std::uint16_t>((sub << 10) | (primary & 0x3FF));
  }

  void Statement() {
    // The keywords that stand without a name must be tested before Key, which would take them for
    // resource names. A LANGUAGE here stays in force until the next one at this level.
    if (IsWord("LANGUAGE")) {
      ++pos_;
      language_ = LanguageArgs();
      return;
    }
    if (IsWord("VERSION") || IsWord("CHARACTERISTICS")) {
      ++pos_;
      // The value is not stored, but it has to be consumed, or it would be read as the name of the
      // next resource.
      Expression();
      return;
    }
    if (IsWord("STRINGTABLE")) {
      StringTable();
      return;
    }
    // Taken before the name is consumed, so a duplicate is reported at the start of its statement.
    Location where = Here();
    ResourceKey name = Key("resource name");
    if (AtEnd()) Fail("expected a resource type after the name");
    const Token& type_token = Peek();
    // A number or a quoted string leaves this empty. It then matches no keyword and reaches the
    // last branch, where Key reads it as a user type.
    std::string type = type_token.kind == TokenKind::kIdentifier ? UpperAscii(type_token.text) : "";
    if (type == "DIALOG" || type == "DIALOGEX") {
      ++pos_;
      Dialog(name, type == "DIALOGEX", where);
    } else if (type == "VERSIONINFO") {
      ++pos_;
      Version(name, where);
    } else if (type == "MENU") {
      ++pos_;
      Menu(name, where);
    } else if (type == "BITMAP") {
      ++pos_;
      SkipMemoryOptions();
      Location at = Here();
      std::vector<std::uint8_t> file = ReadFile(ExpectString(), at);
      // A bitmap resource holds the file without its 14-byte file header. The size is tested first
      // because the next two tests index the data, and the erase needs those 14 bytes.
      if (file.size() < 14 + 12 || file[0] != 'B' || file[1] != 'M')
        throw CompileError(at, "not a bitmap file");
      file.erase(file.begin(), file.begin() + 14);
      Add({true, kRtBitmap, {}}, name, language_, std::move(file), where);
    } else if (type == "ICON" || type == "CURSOR") {
      ++pos_;
      SkipMemoryOptions();
      // Two places are kept: this one points at the file name for errors in the file's contents,
      // the other at the statement for duplicates.
      Location at = Here();
      IconGroup(name, type == "CURSOR", ReadFile(ExpectString(), at), at, where);
    } else if (type == "ACCELERATORS" || type == "MENUEX" || type == "MESSAGETABLE" ||
               type == "FONT" || type == "DLGINIT" || type == "TOOLBAR" || type == "TEXTINCLUDE") {
      // Without this branch these words would pass as user types and be stored under their own
      // names.
      Fail(type + " resources are not supported");
    } else {
      ResourceKey type_key;
      if (type == "RCDATA") {
        ++pos_;
        type_key = {true, kRtRcData, {}};
      } else if (type == "HTML") {
        ++pos_;
        type_key = {true, kRtHtml, {}};
      } else {
        type_key = Key("resource type");
      }
      SkipMemoryOptions();
      std::vector<std::uint8_t> data;
      if (Peek().kind == TokenKind::kString && !IsBegin()) {
        Location at = Here();
        data = ReadFile(ExpectString(), at);
      } else if (IsBegin()) {
        data = RawData();
      } else {
        Fail("expected a file name or BEGIN but found " + Describe(Peek()));
      }
      Add(type_key, name, language_, std::move(data), where);
    }
  }

  // Numbers (WORDs, DWORDs with an L suffix) and strings (bytes, UTF-16 for L"...").
  std::vector<std::uint8_t> RawData() {
    ExpectBegin();
    ByteWriter w;
    while (!TakeEnd()) {
      if (Peek().kind == TokenKind::kString) {
        const Token& s = Next();
        // No terminator is added, so a script that needs one writes \0 itself. A narrow string
        // gives one byte for each UTF-16 unit: "\xE9" is two bytes in the token's UTF-8 text but
        // comes out as the single byte E9.
        if (s.wide) {
          w.Wide(ToUtf16(s.text), false);
        } else {
          for (char16_t c : ToUtf16(s.text)) w.U8(c < 0x100 ? static_cast<std::uint8_t>(c) : '?');
        }
      } else {
        // The suffix has to be looked up before Expression consumes the number, and past a leading
        // minus. So -1L writes FF FF FF FF, while -1 writes FF FF.
        bool is_long = Peek().is_long || (IsPunct("-") && Peek(1).is_long);
        std::uint32_t v = Expression();
        if (is_long)
          w.U32(v);
        else
          w.U16(v & 0xFFFF);
      }
      TakePunct(",");
    }
    return std::move(w.bytes());
  }

  void StringTable() {
    ++pos_;
    SkipMemoryOptions();
    // A copy, so a LANGUAGE between STRINGTABLE and BEGIN holds for this table alone.
    std::uint16_t language = language_;
    for (;;) {
      if (IsWord("LANGUAGE")) {
        ++pos_;
        language = LanguageArgs();
      } else if (IsWord("VERSION") || IsWord("CHARACTERISTICS")) {
        ++pos_;
        Expression();
      } else {
        break;
      }
    }
    ExpectBegin();
    while (!TakeEnd()) {
      Location where = Here();
      std::uint32_t id = Expression() & 0xFFFF;
      TakePunct(",");
      std::string text = ExpectString();
      // Sixteen consecutive ids share a block and blocks count from 1: id 37 goes to block 37 / 16
      // + 1 = 3, slot 37 % 16 = 5.
      std::uint32_t block_id = id / 16 + 1;
      StringBlock& block = strings_[{language, block_id}];
      if (block.strings.empty()) {
        block.strings.resize(16);
        block.defined.resize(16);
        block.where = where;
      }
      // The flag is separate from the text because an empty string is a definition too. Since
      // blocks live in strings_, this also catches an id repeated in another STRINGTABLE of the
      // same language.
      if (block.defined[id % 16])
        throw CompileError(where, "duplicate string id " + std::to_string(id));
      block.defined[id % 16] = true;
      block.strings[id % 16] = ToUtf16(text);
    }
  }

  void Dialog(const ResourceKey& name, bool extended, const Location& where) {
    SkipMemoryOptions();
    DialogForm d;
    d.extended = extended;
    d.x = Coordinate();
    ExpectPunct(",");
    d.y = Coordinate();
    ExpectPunct(",");
    d.cx = Coordinate();
    ExpectPunct(",");
    d.cy = Coordinate();
    // Only DIALOGEX takes a help id. In a DIALOG the comma stays unread and ExpectBegin rejects
    // it.
    if (extended && TakePunct(",")) d.help_id = Expression();
    bool has_style = false, has_caption = false;
    std::uint32_t style = 0;
    // Starts from the script's language and may be changed for this dialog alone.
    std::uint16_t language = language_;
    for (;;) {
      if (IsWord("STYLE")) {
        ++pos_;
        style = Style(0);
        has_style = true;
      } else if (IsWord("EXSTYLE")) {
        ++pos_;
        d.ex_style = Style(0);
      } else if (IsWord("CAPTION")) {
        ++pos_;
        d.caption = ExpectString();
        has_caption = true;
      } else if (IsWord("FONT")) {
        ++pos_;
        d.has_font = true;
        d.point_size = static_cast<std::uint16_t>(Expression());
        ExpectPunct(",");
        d.face = ExpectString();
        // The extra font fields can only be left off from the end: a charset needs the italic
        // field before it, and that needs the weight.
        if (TakePunct(",")) {
          d.weight = static_cast<std::uint16_t>(Expression());
          if (TakePunct(",")) {
            d.italic = static_cast<std::uint8_t>(Expression() ? 1 : 0);
            if (TakePunct(",")) d.charset = static_cast<std::uint8_t>(Expression());
          }
        }
      } else if (IsWord("MENU")) {
        ++pos_;
        d.menu = TemplateName();
      } else if (IsWord("CLASS")) {
        ++pos_;
        d.class_name = TemplateName();
      } else if (IsWord("LANGUAGE")) {
        ++pos_;
        language = LanguageArgs();
      } else if (IsWord("VERSION") || IsWord("CHARACTERISTICS")) {
        ++pos_;
        Expression();
      } else {
        break;
      }
    }
    // The default, 0x80880000, depends on the flag and not on the value, so "STYLE 0" is
    // respected. The caption and font bits are added after the loop because a STYLE that follows
    // CAPTION or FONT would otherwise overwrite them.
    d.style = has_style ? style : (kWsPopup | kWsBorder | kWsSysMenu);
    if (has_caption) d.style |= kWsCaption;
    if (d.has_font) d.style |= kDsSetFont;
    ExpectBegin();
    while (!TakeEnd()) d.controls.push_back(Control(extended));
    Add({true, kRtDialog, {}}, name, language, WriteDialog(d), where);
  }

  // A control's text: a string, or a number (an ordinal: an icon or bitmap id).
  NameOrOrdinal ControlText(bool icon) {
    NameOrOrdinal n;
    if (Peek().kind == TokenKind::kString) {
      n.kind = NameOrOrdinal::Kind::kString;
      n.text = ExpectString();
    } else if (StartsExpression()) {
      n.kind = NameOrOrdinal::Kind::kOrdinal;
      n.ordinal = static_cast<std::uint16_t>(Expression());
    } else if (icon && Peek().kind == TokenKind::kIdentifier) {
      n.kind = NameOrOrdinal::Kind::kString;  // an icon named by string
      n.text = UpperAscii(Next().text);
    } else {
      Fail("expected the control's text but found " + Describe(Peek()));
    }
    return n;
  }

  DialogControl Control(bool extended) {
    DialogControl c;
    const Token& keyword = Next();
    if (keyword.kind != TokenKind::kIdentifier) {
      --pos_;
      Fail("expected a control but found " + Describe(keyword));
    }
    std::string word = UpperAscii(keyword.text);
    if (word == "CONTROL") {
      c.text = ControlText(false);
      ExpectPunct(",");
      c.id = Expression();
      ExpectPunct(",");
      if (Peek().kind == TokenKind::kString) {
        std::string cls = ExpectString();
        if (auto atom = ClassAtom(cls)) {
          c.class_name.kind = NameOrOrdinal::Kind::kOrdinal;
          c.class_name.ordinal = *atom;
        } else {
          c.class_name.kind = NameOrOrdinal::Kind::kString;
          c.class_name.text = cls;
        }
      } else if (Peek().kind == TokenKind::kIdentifier && ClassAtom(Peek().text)) {
        // A class given as a bare word must be a predefined one. The test looks at the token
        // before it is taken, which is what makes the dereference below valid.
        c.class_name.kind = NameOrOrdinal::Kind::kOrdinal;
        c.class_name.ordinal = *ClassAtom(Next().text);
      } else {
        Fail("expected a class name but found " + Describe(Peek()));
      }
      ExpectPunct(",");
      c.style = Style(kWsChild | kWsVisible);
      ExpectPunct(",");
      c.x = Coordinate();
      ExpectPunct(",");
      c.y = Coordinate();
      ExpectPunct(",");
      c.cx = Coordinate();
      ExpectPunct(",");
      c.cy = Coordinate();
      if (TakePunct(",")) {
        c.ex_style = Style(0);
        if (extended && TakePunct(",")) c.help_id = Expression();
      }
      return c;
    }
    const ShortControl* kind = nullptr;
    for (const ShortControl& s : kShortControls)
      if (word == s.keyword) kind = &s;
    if (!kind) {
      --pos_;
      Fail("unknown control statement '" + keyword.text + "'");
    }
    if (kind->has_text) {
      c.text = ControlText(word == "ICON");
      ExpectPunct(",");
    }
    c.class_name.kind = NameOrOrdinal::Kind::kOrdinal;
    // Dereferenced without a test, so a class named in kShortControls must also be listed in
    // ClassAtom.
    c.class_name.ordinal = *ClassAtom(kind->class_name);
    c.id = Expression();
    ExpectPunct(",");
    c.x = Coordinate();
    ExpectPunct(",");
    c.y = Coordinate();
    c.style = kWsChild | kWsVisible | kind->style;
    // For a statement with an optional size, TakePunct both tests for the comma and consumes it.
    // For the others the || stops early, and the comma is demanded on the next line.
    if (!kind->size_optional || TakePunct(",")) {
      if (!kind->size_optional) ExpectPunct(",");
      c.cx = Coordinate();
      ExpectPunct(",");
      c.cy = Coordinate();
      if (TakePunct(",")) {
        // Starting from the default style lets the script add to it or take from it: LTEXT begins
        // at 0x50020000, and "NOT 0x00020000" leaves 0x50000000.
        c.style = Style(c.style);
        if (TakePunct(",")) {
          c.ex_style = Style(0);
          if (extended && TakePunct(",")) c.help_id = Expression();
        }
      }
    }
    return c;
  }

  void Menu(const ResourceKey& name, const Location& where) {
    SkipMemoryOptions();
    ByteWriter w;
    w.U16(0);  // version
    w.U16(0);  // header size
    MenuItems(w);
    Add({true, kRtMenu, {}}, name, language_, std::move(w.bytes()), where);
  }
  // Items of a MENU block; the last one of each level carries MF_END (0x80).
  void MenuItems(ByteWriter& w) {
    ExpectBegin();
    // The offset of the latest item's flags at this level, with SIZE_MAX for a level without
    // items. It is an offset because the buffer grows, and local because a nested call marks the
    // last item of its own level.
    size_t last_flags = SIZE_MAX;
    while (!TakeEnd()) {
      bool popup = IsWord("POPUP");
      if (!popup && !IsWord("MENUITEM"))
        Fail("expected MENUITEM or POPUP but found " + Describe(Peek()));
      ++pos_;
      // 0x10 marks a popup. A popup has no id word; its items follow its text directly.
      std::uint32_t flags = popup ? 0x10 : 0;
      std::string text;
      std::uint32_t id = 0;
      if (!popup && IsWord("SEPARATOR")) {
        ++pos_;  // written as an item of id 0 with no text
      } else {
        text = ExpectString();
        if (!popup) {
          ExpectPunct(",");
          id = Expression();
        }
        // Commas between options are optional. An unknown word sets no bit and is not consumed, so
        // the loop ends and the word is rejected as the next item.
        while (TakePunct(",") || IsWord("GRAYED") || IsWord("INACTIVE") || IsWord("CHECKED") ||
               IsWord("MENUBARBREAK") || IsWord("MENUBREAK") || IsWord("HELP")) {
          static const std::pair<const char*, std::uint32_t> kOptions[] = {
              {"GRAYED", 0x1},        {"INACTIVE", 0x2},   {"CHECKED", 0x8},
              {"MENUBARBREAK", 0x20}, {"MENUBREAK", 0x40}, {"HELP", 0x4000}};
          bool any = false;
          for (const auto& [word, bit] : kOptions)
            if (IsWord(word)) {
              flags |= bit;
              any = true;
            }
          if (any) ++pos_;
        }
      }
      last_flags = w.size();
      w.U16(flags);
      if (!popup) w.U16(id);
      w.Wide(ToUtf16(text));
      if (popup) MenuItems(w);
    }
    if (last_flags != SIZE_MAX) {
      auto& b = w.bytes();
      // Flags are stored low byte first, so this sets 0x80 in the word at that offset: a final
      // popup changes from 0x10 to 0x90.
      b[last_flags] |= 0x80;
    }
  }

  void Version(const ResourceKey& name, const Location& where) {
    VersionFixed f;
    // Packs up to four numbers into two words, with zero for those left off: 1,2,3,4 gives
    // 0x00010002 and 0x00030004.
    auto four = [&](std::uint32_t* ms, std::uint32_t* ls) {
      std::uint32_t part[4] = {0, 0, 0, 0};
      part[0] = Expression();
      for (int i = 1; i < 4 && TakePunct(","); ++i) part[i] = Expression();
      *ms = (part[0] << 16) | (part[1] & 0xFFFF);
      *ls = (part[2] << 16) | (part[3] & 0xFFFF);
    };
    // The clauses may come in any order, and a repeated one replaces the earlier value.
    for (;;) {
      if (IsWord("FILEVERSION")) {
        ++pos_;
        four(&f.file_ms, &f.file_ls);
      } else if (IsWord("PRODUCTVERSION")) {
        ++pos_;
        four(&f.product_ms, &f.product_ls);
      } else if (IsWord("FILEFLAGSMASK")) {
        ++pos_;
        f.flags_mask = Expression();
      } else if (IsWord("FILEFLAGS")) {
        ++pos_;
        f.flags = Expression();
      } else if (IsWord("FILEOS")) {
        ++pos_;
        f.os = Expression();
      } else if (IsWord("FILETYPE")) {
        ++pos_;
        f.type = Expression();
      } else if (IsWord("FILESUBTYPE")) {
        ++pos_;
        f.subtype = Expression();
      } else {
        break;
      }
    }
    std::vector<VersionNode> children = VersionBlock();
    Add({true, kRtVersion, {}}, name, language_, WriteVersion(f, children), where);
  }
  std::vector<VersionNode> VersionBlock() {
    ExpectBegin();
    std::vector<VersionNode> nodes;
    while (!TakeEnd()) {
      VersionNode n;
      if (IsWord("BLOCK")) {
        ++pos_;
        n.key = ExpectString();
        n.children = VersionBlock();
      } else if (IsWord("VALUE")) {
        ++pos_;
        n.key = ExpectString();
        n.has_value = true;
        ByteWriter words;
        bool first = true;
        // The flag runs the body at least once, so a VALUE with nothing after its key fails in
        // Expression instead of yielding an empty value.
        while (TakePunct(",") || first) {
          if (Peek().kind == TokenKind::kString) {
            // Closing nulls are removed because VersionNode holds text without its terminator:
            // "1.0\0" is kept as "1.0". Strings separated by commas are appended to one another.
            std::string s = ExpectString();
            while (!s.empty() && s.back() == '\0') s.pop_back();
            n.text_value += ToUtf16(s);
          } else {
            n.text = false;
            bool is_long = Peek().is_long;
            std::uint32_t v = Expression();
            if (is_long)
              words.U32(v);
            else
              words.U16(v & 0xFFFF);
          }
          first = false;
        }
        if (!n.text) n.binary_value = std::move(words.bytes());
      } else {
        Fail("expected BLOCK or VALUE but found " + Describe(Peek()));
      }
      nodes.push_back(std::move(n));
    }
    return nodes;
  }

  // An .ico or .cur file: each image becomes an RT_ICON (RT_CURSOR, with its hot spot first)
  // resource of its own number, and the group lists them.
  void IconGroup(const ResourceKey& name, bool cursor, const std::vector<std::uint8_t>& file,
                 const Location& at, const Location& where) {
    // Neither reader checks bounds, so the code below compares sizes before it reads.
    auto u16 = [&](size_t o) { return static_cast<std::uint32_t>(file[o] | (file[o + 1] << 8)); };
    auto u32 = [&](size_t o) { return u16(o) | (u16(o + 2) << 16); };
    if (file.size() < 6 || u16(0) != 0 || u16(2) != (cursor ? 2u : 1u))
      throw CompileError(at, cursor ? "not a cursor file" : "not an icon file");
    std::uint32_t count = u16(4);
    // The directory needs 16 bytes per image after the 6-byte header: two images need at least 38
    // bytes.
    if (count == 0 || file.size() < 6 + 16 * static_cast<size_t>(count))
      throw CompileError(at, "the file has no images");
    ByteWriter group;
    group.U16(0);
    group.U16(cursor ? 2 : 1);
    group.U16(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      size_t e = 6 + 16 * static_cast<size_t>(i);
      std::uint32_t bytes = u32(e + 8), offset = u32(e + 12);
      // Testing the offset first keeps the subtraction from wrapping. Adding the two 32-bit values
      // instead could overflow and let a bad range through.
      if (offset > file.size() || bytes > file.size() - offset)
        throw CompileError(at, "an image runs past the end of the file");
      // One counter serves icons and cursors across the whole script, so two files cannot claim
      // the same image number. The group entry refers to its image by this id.
      std::uint32_t id = ++next_image_id_;
      ByteWriter image;
      std::uint32_t width = file[e], height = file[e + 1];
      if (cursor) {
        image.U16(u16(e + 4));  // hot spot x
        image.U16(u16(e + 6));  // hot spot y
      }
      image.Bytes(std::vector<std::uint8_t>(file.begin() + offset, file.begin() + offset + bytes));
      std::uint32_t planes = 1, bits = 0;
      if (bytes >= 16) {  // the image's own header tells planes and depth
        planes = u16(offset + 12);
        bits = u16(offset + 14);
      }
      // The two kinds of group entry differ in layout: a cursor has words for width and height,
      // with the height doubled for its two stacked masks, and an icon has single bytes.
      if (cursor) {
        group.U16(width);
        group.U16(height * 2);
      } else {
        group.U8(static_cast<std::uint8_t>(width));
        group.U8(static_cast<std::uint8_t>(height));
        group.U8(file[e + 2]);
        group.U8(0);
      }
      group.U16(planes);
      group.U16(bits ? bits : u16(e + 6));
      // Measured after the hot spot was written, so a cursor's size is four bytes more than its
      // entry in the file says.
      group.U32(static_cast<std::uint32_t>(image.size()));
      group.U16(id);
      Add({true, cursor ? kRtCursor : kRtIcon, {}}, {true, id, {}}, language_,
          std::move(image.bytes()), where);
    }
    Add({true, cursor ? kRtGroupCursor : kRtGroupIcon, {}}, name, language_,
        std::move(group.bytes()), where);
  }

  // Both vectors get 16 entries when the first string of the block arrives, and where keeps the
  // place of that string for errors from Add.
  struct StringBlock {
    std::vector<std::u16string> strings;
    std::vector<bool> defined;
    Location where;
  };

  const std::vector<Token>& t_;
  fs::path script_;
  std::vector<fs::path> include_dirs_;
  std::set<std::string>* files_;
  // Index of the next unread token. It goes back by one only to place an error.
  size_t pos_ = 0;
  std::uint16_t language_ = 0x0409;
  std::uint32_t next_image_id_ = 0;
  // Keyed by language and block number, so the same string id may be defined once in each
  // language.
  std::map<std::pair<std::uint16_t, std::uint32_t>, StringBlock> strings_;
  std::vector<CompiledResource> out_;
};

}  // namespace

std::vector<CompiledResource> ParseScript(const std::vector<Token>& tokens, const fs::path& script,
                                          const std::vector<fs::path>& include_dirs,
                                          std::set<std::string>* files) {
  // The temporary parser lives until Run has returned, and the references it holds last at least
  // as long.
  return Parser(tokens, script, include_dirs, files).Run();
}

}  // namespace qvxrc
