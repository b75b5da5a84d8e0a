// The objects of the shell namespace as the platform knows them: the desktop, files and folders
// of the machine, the network folder and its computers, the printers folder and its printers,
// the recycle bin and what lies in it; their names, icons, attributes and contents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "item_lists.h"
#include "shobjidl.h"

namespace platform::shell_namespace {

struct Node {
  enum Kind { kDesktop, kFile, kNetwork, kComputer, kPrinters, kPrinter, kRecycleBin, kRecycled };
  Kind kind = kDesktop;
  std::string text;  // the path, the computer's or the printer's name
};

// The node that an absolute list names, or nullopt for a list that names nothing of ours.
std::optional<Node> NodeOf(const std::vector<item_lists::Item>& absolute);
// The absolute list's items of a node.
std::vector<item_lists::Item> ItemsOf(const Node& node);

bool IsFolder(const Node& node);
SFGAOF Attributes(const Node& node);
std::string DisplayName(const Node& node, SHGDNF flags);
// The type name Explorer shows; `attributes` decides folder or file for a path not looked up.
std::string TypeName(const Node& node);
std::string FileTypeName(const std::string& path, bool folder);
int IconIndex(const Node& node, bool open);
// The shell's icon file, which IExtractIcon names for every icon of the namespace.
std::string IconFile();

// What a folder holds, for EnumObjects with its SHCONTF flags; nullopt when it cannot be listed.
std::optional<std::vector<Node>> Children(const Node& folder, SHCONTF flags);
// A parsing name: a path, "\\COMPUTER", "::{...}" of a special folder, "::{...}\printer".
// `folder` other than the desktop parses its children's names.
std::optional<Node> ParseName(const Node& folder, const std::string& name);

}  // namespace platform::shell_namespace
