// layer_check: holds the platform's layers to what they declare, from their object files.
//
// All layers link into one shared library, so the linker accepts any call between them; this
// reads the symbols of each layer's objects (nm) instead. A symbol that a unit's objects take
// and another unit defines is a reach: a layer may reach the layers it declares and theirs, the
// library itself may reach every layer, and a client of the platform (the class library) may
// take from the layers only the Windows surface (names with C linkage) and the namespaces of the
// interface declared for it. A client's sources may include from platform/ only the headers
// named for it, and no layer may be declared, however far round, by a layer it declares.
// A layer whose headers lie under a folder of their own is also held to its includes: its
// sources may include the headers of the layers it may reach and no others, so that a header
// taken for its declarations only (a type, an inline function) is a fault as well.
// Symbols that no unit defines come from outside (the C and C++ run times, SQLite, cairo ...)
// and are anyone's.
//
// usage: layer_check [--nm NM] DESCRIPTION...
// Each DESCRIPTION, written by cmake/QvxLayerCheck.cmake, is a stack of its own, one entry a
// line:
//   layer NAME [DECLARED...]     a layer and the layers it declares
//   library NAME                 the library made of the layers
//   client NAME [NAMESPACE...]   a unit over the Windows surface and those namespaces
//   object PATH                  an object file of the unit named last
//   source PATH                  a source of the unit named last, whose includes are read
//   header PATH                  a platform header that the client named last may include
//   headers PREFIX               the layer named last owns the headers whose include path
//                                starts with PREFIX ("engine/actions/")
// Prints each undeclared reach with its symbol, object and the unit it reached, and each
// declaration that goes round; exits 1 when there is one, 2 when it cannot read the
// description or the objects.
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Kind { kLayer, kLibrary, kClient };

struct Unit {
  std::string name;
  Kind kind = Kind::kLayer;
  std::vector<std::string> declared;  // layers: the layers named; clients: the namespaces
  std::vector<std::string> objects;
  std::vector<std::string> sources;
  std::set<std::string> headers;
  std::vector<std::string> owned_headers;  // layers: the include prefixes of their headers
  std::map<std::string, std::set<std::string>> taken;  // symbol -> objects that take it
};

struct Description {
  std::vector<Unit> units;
  std::map<std::string, size_t> by_name;
};

bool Read(const std::string& path, Description* d, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string verb, name;
    if (!(words >> verb) || verb[0] == '#') continue;
    std::string rest;
    std::getline(words >> std::ws, rest);
    const std::string where = path + ":" + std::to_string(number) + ": ";
    if (verb == "layer" || verb == "library" || verb == "client") {
      Unit unit;
      std::istringstream names(rest);
      if (!(names >> unit.name)) {
        *error = where + verb + " without a name";
        return false;
      }
      unit.kind = verb == "layer"     ? Kind::kLayer
                  : verb == "library" ? Kind::kLibrary
                                      : Kind::kClient;
      for (std::string word; names >> word;) unit.declared.push_back(word);
      d->by_name[unit.name] = d->units.size();
      d->units.push_back(std::move(unit));
    } else if (d->units.empty() || rest.empty()) {
      *error = where + "\"" + line + "\" names no unit or no path";
      return false;
    } else if (verb == "object") {
      d->units.back().objects.push_back(rest);
    } else if (verb == "source") {
      d->units.back().sources.push_back(rest);
    } else if (verb == "header") {
      d->units.back().headers.insert(rest);
    } else if (verb == "headers") {
      d->units.back().owned_headers.push_back(rest);
    } else {
      *error = where + "unknown entry \"" + verb + "\"";
      return false;
    }
  }
  for (const Unit& u : d->units) {
    if (u.kind != Kind::kLayer) continue;
    for (const std::string& layer : u.declared) {
      auto it = d->by_name.find(layer);
      if (it == d->by_name.end() || d->units[it->second].kind != Kind::kLayer) {
        *error = u.name + " declares " + layer + ", which is no layer of the description";
        return false;
      }
    }
  }
  return true;
}

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Reads the symbols of a unit's objects: records what it takes in unit.taken and what it
// defines in *owner (symbol -> index of its unit). Only strong definitions own a symbol: the
// weak ones are inline functions and templates that every object which uses them carries.
bool ReadSymbols(const std::string& nm, size_t index, Unit& unit,
                 std::map<std::string, size_t>* owner, std::string* error) {
  if (unit.objects.empty()) return true;
  std::string command = Quoted(nm) + " -A -P";
  for (const std::string& object : unit.objects) command += " " + Quoted(object);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) {
    *error = "cannot run " + nm;
    return false;
  }
  std::string text;
  char buffer[1 << 16];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  if (pclose(pipe.release()) != 0) {
    *error = nm + " failed on the objects of " + unit.name;
    return false;
  }
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // "<object>: <symbol> <type> [<value> <size>]"
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::istringstream fields(line.substr(colon + 2));
    std::string symbol, type;
    if (!(fields >> symbol >> type) || type.size() != 1) continue;
    if (type == "U") {
      unit.taken[symbol].insert(line.substr(0, colon));
    } else if (std::string("TDBRGSCi").find(type[0]) != std::string::npos) {
      owner->emplace(symbol, index);
    }
  }
  return true;
}

std::string Demangled(const std::string& symbol) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : symbol;
}

// An object's path from its target's folder on ("src/window/cursors_icons.cpp.o").
std::string Shown(const std::string& object) {
  size_t from = object.find(".dir/");
  if (from == std::string::npos) return object;
  from += 5;
  if (object.compare(from, 2, "./") == 0) from += 2;
  return object.substr(from);
}

// The layers `index` may reach: itself, what it declares, and what those declare.
std::set<size_t> Reachable(const Description& d, size_t index) {
  std::set<size_t> seen{index};
  std::vector<size_t> open{index};
  while (!open.empty()) {
    const Unit& u = d.units[open.back()];
    open.pop_back();
    for (const std::string& layer : u.declared)
      if (seen.insert(d.by_name.at(layer)).second) open.push_back(d.by_name.at(layer));
  }
  return seen;
}

bool Allowed(const Description& d, size_t from, size_t to, const std::string& symbol) {
  const Unit& u = d.units[from];
  const Unit& target = d.units[to];
  if (from == to) return true;
  if (target.kind != Kind::kLayer) return false;  // nothing reaches up to the library or a client
  switch (u.kind) {
    case Kind::kLibrary:
      return true;
    case Kind::kLayer:
      return Reachable(d, from).count(to) != 0;
    case Kind::kClient:
      if (symbol.rfind("_Z", 0) != 0) return true;  // C linkage: the Windows surface
      for (const std::string& space : u.declared)
        if (Demangled(symbol).rfind(space + "::", 0) == 0) return true;
      return false;
  }
  return false;
}

// Declarations that go round: a layer declared by a layer that it reaches.
void CheckCycles(const Description& d, std::vector<std::string>* faults) {
  for (size_t i = 0; i < d.units.size(); ++i) {
    if (d.units[i].kind != Kind::kLayer) continue;
    for (const std::string& layer : d.units[i].declared)
      if (Reachable(d, d.by_name.at(layer)).count(i))
        faults->push_back(d.units[i].name + " declares " + layer + ", which reaches it again");
  }
}

// Calls `each` with every header a unit's sources include, its source and its line.
template <typename Each>
bool ForEachInclude(const Unit& u, std::string* error, Each each) {
  for (const std::string& source : u.sources) {
    std::ifstream in(source);
    if (!in) {
      *error = "cannot read " + source + ", a source of " + u.name;
      return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::istringstream words(line);
      std::string directive, quoted;
      if (!(words >> directive >> quoted) || directive != "#include" || quoted.size() < 2) continue;
      each(quoted.substr(1, quoted.size() - 2), source + ":" + std::to_string(number));
    }
  }
  return true;
}

// The platform headers a client's source includes that are not named for it.
bool CheckClientIncludes(const Unit& u, std::vector<std::string>* faults, std::string* error) {
  return ForEachInclude(u, error, [&](const std::string& header, const std::string& where) {
    if (header.rfind("platform/", 0) != 0) return;
    if (!u.headers.count(header))
      faults->push_back(u.name + " includes " + header + " (" + where + ")");
  });
}

// The headers of other layers that a layer's source includes and may not reach.
bool CheckLayerIncludes(const Description& d, size_t index, std::vector<std::string>* faults,
                        std::string* error) {
  const std::set<size_t> reachable = Reachable(d, index);
  return ForEachInclude(
      d.units[index], error, [&](const std::string& header, const std::string& where) {
        for (size_t other = 0; other < d.units.size(); ++other) {
          for (const std::string& prefix : d.units[other].owned_headers) {
            if (header.rfind(prefix, 0) != 0 || reachable.count(other)) continue;
            faults->push_back(d.units[index].name + " includes " + header + ", a header of " +
                              d.units[other].name + " (" + where + ")");
          }
        }
      });
}

// Checks one description; 0 when its layers hold, 1 at a fault, 2 when it cannot be read.
int CheckDescription(const std::string& nm, const std::string& path) {
  Description d;
  std::string error;
  if (!Read(path, &d, &error)) {
    std::cerr << "layer_check: " << error << "\n";
    return 2;
  }
  std::map<std::string, size_t> owner;
  size_t objects = 0;
  for (size_t i = 0; i < d.units.size(); ++i) {
    if (!ReadSymbols(nm, i, d.units[i], &owner, &error)) {
      std::cerr << "layer_check: " << error << "\n";
      return 2;
    }
    objects += d.units[i].objects.size();
  }

  std::vector<std::string> faults;
  CheckCycles(d, &faults);
  for (size_t i = 0; i < d.units.size(); ++i) {
    const Unit& u = d.units[i];
    for (const auto& [symbol, takers] : u.taken) {
      auto it = owner.find(symbol);
      if (it == owner.end() || Allowed(d, i, it->second, symbol)) continue;
      for (const std::string& object : takers) {
        const std::string reach = u.name + " reaches " + d.units[it->second].name + ": " +
                                  Demangled(symbol) + " (" + Shown(object) + ")";
        faults.push_back(reach);
      }
    }
    const bool read = u.kind == Kind::kClient  ? CheckClientIncludes(u, &faults, &error)
                      : u.kind == Kind::kLayer ? CheckLayerIncludes(d, i, &faults, &error)
                                               : true;
    if (!read) {
      std::cerr << "layer_check: " << error << "\n";
      return 2;
    }
  }
  for (const std::string& fault : faults) std::cout << fault << "\n";
  if (!faults.empty()) {
    std::cout << "layer faults: " << faults.size() << "\n";
    return 1;
  }
  std::cout << "the layers hold: " << d.units.size() << " units, " << objects << " objects\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string nm = "nm";
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--nm" && i + 1 < argc) {
      nm = argv[++i];
    } else {
      paths.push_back(a);
    }
  }
  if (paths.empty()) {
    std::cerr << "usage: layer_check [--nm NM] DESCRIPTION...\n";
    return 2;
  }
  int status = 0;
  for (const std::string& path : paths) status = std::max(status, CheckDescription(nm, path));
  return status;
}
