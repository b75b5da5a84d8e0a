// The files a writer fills beside a target before it moves them over it: each writer's own
// name, so that two processes writing one target never share a half-written file, and the
// removal of what a killed writer left behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// "<folder>/.<name>.<kind>-<process>-<n>", a name no other writer uses.
std::filesystem::path WriterFile(const std::filesystem::path& target, std::string_view kind);
// Removes the writer files of `kind` beside `target` whose process no longer runs.
void RemoveAbandonedWriterFiles(const std::filesystem::path& target, std::string_view kind);

}  // namespace platform
