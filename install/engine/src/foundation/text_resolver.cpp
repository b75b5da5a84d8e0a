// Expansion of language references and built-in variables in a text.
#include "engine/foundation/text_resolver.h"

#include <map>
#include <ostream>

#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"

namespace {

thread_local int t_depth = 0;

// One expansion from its outermost call: the references it resolved, so that a text naming
// one reference many times looks it up once, and what it has spent. A text whose references
// fan out (each naming the next four times) would otherwise take millions of lookups.
struct Expansion {
  std::map<CStdString, CStdString> resolved;
  int lookups = 0;
  bool ended = false;
};
thread_local Expansion* t_expansion = nullptr;

struct DepthGuard {
  DepthGuard() { ++t_depth; }
  ~DepthGuard() { --t_depth; }
};

CStdString expandNested(const CStdString& text, Resolver& resolver) {
  if (t_depth >= kMaxReferenceDepth) {
    GetDebugLog() << "expandPercentMacros: references nested deeper than " << kMaxReferenceDepth
                  << " levels; left unexpanded: " << text << std::endl;
    return text;
  }
  DepthGuard guard;
  Expansion& expansion = *t_expansion;
  CStdString result = text;
  int position = 0;
  while (!expansion.ended) {
    const int open = text.Find('%', position);
    if (open < 0) break;
    const int close = text.Find('%', open + 1);
    if (close < 0) break;
    const CStdString reference = text.Mid(open + 1, close - open - 1);
    auto known = expansion.resolved.find(reference);
    if (known == expansion.resolved.end()) {
      if (++expansion.lookups > kMaxReferenceLookups) {
        expansion.ended = true;
        break;
      }
      const CStdString answer = expandNested(resolver.Resolve(reference), resolver);
      // Assigned, not added: a reference that met itself below was noted there as its marker.
      known = expansion.resolved.insert_or_assign(reference, answer).first;
    }
    result.Replace(("%" + reference + "%").c_str(), known->second.c_str());
    if (result.size() > kMaxExpandedLength) {
      result.resize(kMaxExpandedLength);
      expansion.ended = true;
    }
    position = close + 1;
  }
  return result;
}

}  // namespace

CStdString DefaultResolver::Resolve(const CStdString& reference) {
  return NlsFile::GetString(reference);
}

CStdString expandPercentMacros(const CStdString& text, Resolver& resolver) {
  if (t_expansion) return ExpandBuiltInVariables(expandNested(text, resolver));
  Expansion expansion;
  t_expansion = &expansion;
  CStdString result = expandNested(text, resolver);
  t_expansion = nullptr;
  if (expansion.ended)
    GetDebugLog() << "expandPercentMacros: expansion ended after " << expansion.lookups
                  << " lookups and " << result.size()
                  << " characters; the text so far: " << result.Left(256) << std::endl;
  return ExpandBuiltInVariables(result);
}

CStdString ResolveText(const CStdString& text) {
  DefaultResolver resolver;
  return expandPercentMacros(text, resolver);
}
