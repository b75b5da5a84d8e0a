// A library that exports nothing: loading it works, every look-up of an export fails.
namespace {
[[maybe_unused]] int unused_state = 0;
}  // namespace
