// The references of script texts: "#control[:n][.suffix]", "@section.key" and "!variable".
#include <cstdlib>

#include "app/uninstall_app.h"
#include "app/uninstall_script.h"
#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_control.h"

namespace {

// Turns a script text into its value, with the first character choosing between a control's value,
// a script entry, a variable and plain text. Dotted references are split here and ResolveString
// calls itself on the pieces, so one reference can sit inside another; the pieces are then joined
// again with dots. Nested and outer results pass through the same two expansions at the end.
std::vector<CStdString> Split(const CStdString& text, char delimiter) {
  std::vector<CStdString> parts;
  StringTokenizer(text.c_str(), delimiter).GetAllTokens(parts);
  return parts;
}

}  // namespace

bool UninstallScript::ResolveString(const CStdString& text, CStdString& out) {
  out = text;
  bool result = true;
  const char first = text.empty() ? '\0' : text[0];
  const CStdString rest = text.empty() ? CStdString() : text.Mid(1);
  if (first == '#') {
    CStdString name = rest;
    CStdString modifier;
    // With a control value of "a.b.c", "#Name:1.log" gives the name "Name", one part to drop and
    // the suffix ".log", so the result is "a.b.log". The suffix is looked for behind the colon,
    // hence "#Name.log" asks for a control called "Name.log".
    const int colon = rest.ReverseFind(':');
    if (colon >= 0) {
      name = rest.Left(colon);
      modifier = rest.Mid(colon + 1);
    }
    CStdString suffix;
    const int dot = modifier.Find('.');
    if (dot >= 0) {
      suffix = modifier.Mid(dot);
      modifier = modifier.Left(dot);
    }
    const long drop = std::strtol(modifier.c_str(), nullptr, 10);
    ScriptHost* host = ScriptControl::GetHost();
    const int id = host ? host->IdFromName(name) : -1;
    if (id != -1) {
      out = host->GetValue(id);
      // Running out of dots empties the value: "a.b" with a count of 2 leaves just the suffix.
      for (long i = 0; i < drop; ++i) {
        const int last = out.ReverseFind('.');
        out = last >= 0 ? out.Left(last) : CStdString();
      }
      out += suffix;
    } else {
      out = text;
      result = false;
    }
  } else if (first == '@') {
    CStdString joined;
    const std::vector<CStdString> parts = Split(rest, '.');
    for (size_t i = 0; i < parts.size(); ++i) {
      CStdString part;
      ResolveString(parts[i], part);
      joined += (i ? "." : "") + part;
    }
    const int last = joined.ReverseFind('.');
    if (last < 0) {
      out = text;
      result = false;
    } else {
      CStdString section, key;
      const bool sectionResolved = ResolveString(joined.Left(last), section);
      const bool keyResolved = ResolveString(joined.Mid(last + 1), key);
      // A control value may be a dotted path: if "#Tree" yields "A.B", then "@#Tree.Key" is joined
      // to "A.B.Key" and looked up as section "B", key "Key".
      const int dot = section.ReverseFind('.');
      if (dot >= 0) section = section.Mid(dot + 1);
      out =
          sectionResolved && keyResolved ? app_.GetUninstallScript().GetValue(section, key) : text;
    }
  } else if (first == '!') {
    // The whole text is split, so the first piece keeps its "!" and resolves as a variable:
    // "!Name.txt" gives the value of Name followed by ".txt".
    const std::vector<CStdString> parts = Split(text, '.');
    if (parts.size() <= 1) {
      out = app_.GetVariables()[rest];  // an unknown name is kept with an empty value
    } else {
      CStdString joined;
      for (size_t i = 0; i < parts.size(); ++i) {
        CStdString part;
        ResolveString(parts[i], part);
        joined += (i ? "." : "") + part;
      }
      out = joined;
    }
  }
  out = ResolveText(ExpandBuiltInVariables(out));
  return result;
}
