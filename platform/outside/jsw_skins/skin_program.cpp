// A skin that also holds code: loading it as a module would run this, which leaves a mark in
// the environment that a test can look for.
#include <cstdlib>

namespace {
struct Mark {
  Mark() { ::setenv("QVX_SKIN_CODE_RAN", "1", 1); }
} mark;
}  // namespace
