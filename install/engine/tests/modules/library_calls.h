// The record of the calls that the engine's test libraries receive: one line per call in
// "library_calls.txt" of the machine root, "call=<export>" and "text=<its argument>".
#pragma once

#include <string>

inline constexpr const char kLibraryCallsFile[] = "library_calls.txt";

// Fn answers 0 for this text, 1 for any other.
inline constexpr const char kFailingText[] = "fail";
