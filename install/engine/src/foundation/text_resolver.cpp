// Expansion of language references and built-in variables in a text.
#include "engine/foundation/text_resolver.h"

#include <ostream>

#include "engine/foundation/built_in_variables.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"

namespace {

thread_local int t_depth = 0;

struct DepthGuard {
  DepthGuard() { ++t_depth; }
  ~DepthGuard() { --t_depth; }
};

}  // namespace

CStdString DefaultResolver::Resolve(const CStdString& reference) {
  return NlsFile::GetString(reference);
}

CStdString expandPercentMacros(const CStdString& text, Resolver& resolver) {
  if (t_depth >= kMaxReferenceDepth) {
    GetDebugLog() << "expandPercentMacros: references nested deeper than " << kMaxReferenceDepth
                  << " levels; left unexpanded: " << text << std::endl;
    return text;
  }
  DepthGuard guard;
  CStdString result = text;
  int position = 0;
  for (;;) {
    const int open = text.Find('%', position);
    if (open < 0) break;
    const int close = text.Find('%', open + 1);
    if (close < 0) break;
    const CStdString reference = text.Mid(open + 1, close - open - 1);
    const CStdString answer = expandPercentMacros(resolver.Resolve(reference), resolver);
    result.Replace(("%" + reference + "%").c_str(), answer.c_str());
    position = close + 1;
  }
  return ExpandBuiltInVariables(result);
}

CStdString ResolveText(const CStdString& text) {
  DefaultResolver resolver;
  return expandPercentMacros(text, resolver);
}
