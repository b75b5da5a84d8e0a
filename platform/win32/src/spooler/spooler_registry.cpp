// The spooler's view of the registry: ANSI names and values on the machine's database.
#include "platform/machine.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

std::vector<std::string> SplitNames(std::string_view path) {
  std::vector<std::string> names;
  std::string current;
  for (char c : path) {
    if (c == '\\') {
      if (!current.empty()) names.push_back(AnsiToUtf8(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) names.push_back(AnsiToUtf8(current));
  return names;
}

std::string Terminated(std::string_view text) {
  return std::string(text) + '\0';
}

}  // namespace

std::int64_t Reg::Cu() {
  const std::string sid = Machine().user_sid;
  if (auto row = store_.Child(store_.users(), sid)) return row->id;
  return store_.EnsurePath(store_.users(), sid);
}

std::optional<std::int64_t> Reg::Find(std::int64_t from, std::string_view path) {
  std::int64_t id = from;
  for (const std::string& name : SplitNames(path)) {
    auto row = store_.Child(id, name);
    if (!row) return std::nullopt;
    id = row->id;
  }
  return id;
}

std::int64_t Reg::Ensure(std::int64_t from, std::string_view path) {
  std::int64_t id = from;
  for (const std::string& name : SplitNames(path)) {
    auto row = store_.Child(id, name);
    id = row ? row->id : store_.InsertKey(id, name, std::nullopt);
  }
  store_.Touch(id);
  return id;
}

std::vector<std::string> Reg::Subkeys(std::int64_t key) {
  std::vector<std::string> names;
  for (const registry::KeyRow& row : store_.Children(key)) names.push_back(Utf8ToAnsi(row.name));
  return names;
}

std::string Reg::KeyName(std::int64_t key) {
  auto row = store_.Key(key);
  return row ? Utf8ToAnsi(row->name) : std::string();
}

void Reg::CopyTree(std::int64_t from, std::int64_t to) {
  for (const registry::ValueRow& v : store_.Values(from))
    store_.SetValue(to, v.name, v.type, v.data);
  for (const registry::KeyRow& child : store_.Children(from)) {
    auto existing = store_.Child(to, child.name);
    std::int64_t target = existing ? existing->id : store_.InsertKey(to, child.name, child.dacl);
    CopyTree(child.id, target);
  }
}

std::vector<Reg::Value> Reg::Values(std::int64_t key) {
  std::vector<Value> values;
  for (const registry::ValueRow& v : store_.Values(key))
    values.push_back({Utf8ToAnsi(v.name), v.type, v.data});
  return values;
}

std::optional<Reg::Value> Reg::Get(std::int64_t key, std::string_view name) {
  auto v = store_.Value(key, AnsiToUtf8(name));
  if (!v) return std::nullopt;
  return Value{Utf8ToAnsi(v->name), v->type, v->data};
}

std::optional<std::string> Reg::Sz(std::int64_t key, std::string_view name) {
  auto v = Get(key, name);
  if (!v || (v->type != REG_SZ && v->type != REG_EXPAND_SZ)) return std::nullopt;
  std::string text = v->data;
  const auto end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

std::optional<DWORD> Reg::Dword(std::int64_t key, std::string_view name) {
  auto v = Get(key, name);
  if (!v || v->type != REG_DWORD || v->data.size() < 4) return std::nullopt;
  DWORD value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(v->data[i]);
  return value;
}

std::vector<std::string> Reg::MultiSz(std::int64_t key, std::string_view name) {
  std::vector<std::string> list;
  auto v = Get(key, name);
  if (!v || (v->type != REG_MULTI_SZ && v->type != REG_SZ)) return list;
  std::string current;
  for (char c : v->data) {
    if (c != '\0') {
      current += c;
    } else if (current.empty()) {
      break;  // the empty entry ends the list
    } else {
      list.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) list.push_back(current);  // a list stored without its terminators
  return list;
}

void Reg::Set(std::int64_t key, std::string_view name, DWORD type, std::string_view data) {
  store_.SetValue(key, AnsiToUtf8(name), type, data);
  store_.Touch(key);
}

void Reg::SetSz(std::int64_t key, std::string_view name, std::string_view value) {
  Set(key, name, REG_SZ, Terminated(value));
}

void Reg::SetDword(std::int64_t key, std::string_view name, DWORD value) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  Set(key, name, REG_DWORD, data);
}

void Reg::SetMultiSz(std::int64_t key, std::string_view name,
                     const std::vector<std::string>& list) {
  std::string data;
  for (const std::string& item : list) data += Terminated(item);
  data += '\0';
  Set(key, name, REG_MULTI_SZ, data);
}

bool Reg::Delete(std::int64_t key, std::string_view name) {
  return store_.DeleteValue(key, AnsiToUtf8(name));
}

DWORD Read(const std::function<DWORD(Reg&)>& work) {
  std::shared_ptr<registry::Store> store;
  if (DWORD error = registry::LocalStore(&store)) return error;
  Reg reg(*store);
  return store->Read([&] { return work(reg); });
}

DWORD Write(const std::function<DWORD(Reg&)>& work) {
  std::shared_ptr<registry::Store> store;
  if (DWORD error = registry::LocalStore(&store)) return error;
  Reg reg(*store);
  return store->Write([&] { return work(reg); });
}

DWORD ReadOn(const std::string& computer, const std::function<DWORD(Reg&)>& work) {
  std::shared_ptr<registry::Store> store;
  if (DWORD error = registry::RemoteStore(computer, &store)) return error;
  Reg reg(*store);
  return store->Read([&] { return work(reg); });
}

DWORD WriteOn(const std::string& computer, const std::function<DWORD(Reg&)>& work) {
  std::shared_ptr<registry::Store> store;
  if (DWORD error = registry::RemoteStore(computer, &store)) return error;
  Reg reg(*store);
  return store->Write([&] { return work(reg); });
}

std::u16string AnsiToWide(std::string_view ansi) {
  return Utf8ToUtf16(AnsiToUtf8(ansi));
}

std::string WideToAnsi(const WCHAR* text, std::size_t max_chars) {
  if (!text) return {};
  std::size_t length = 0;
  while (length < max_chars && text[length] != 0) ++length;
  return Utf8ToAnsi(Utf16ToUtf8(std::u16string_view(text, length)));
}

}  // namespace platform::spooler
