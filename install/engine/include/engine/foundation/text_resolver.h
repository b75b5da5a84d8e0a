// Expansion of the language references of a text ("%Uninstall.CancelRusure%") through a
// resolver, followed by the built-in variables between dollar signs.
#pragma once

#include <cstddef>

#include "engine/foundation/std_string.h"

class Resolver {
 public:
  virtual ~Resolver() = default;
  virtual CStdString Resolve(const CStdString& reference) = 0;
};

// Looks references up in the language store.
class DefaultResolver : public Resolver {
 public:
  CStdString Resolve(const CStdString& reference) override;
};

// References nested deeper than this are left as they are, with a log line.
inline constexpr int kMaxReferenceDepth = 16;
// One expansion ends, with a log line and the text so far, after this many distinct lookups
// or once its text grows longer than this.
inline constexpr int kMaxReferenceLookups = 4096;
inline constexpr size_t kMaxExpandedLength = 65536;

CStdString expandPercentMacros(const CStdString& text, Resolver& resolver);
CStdString ResolveText(const CStdString& text);
