// What the older uninstall logs named otherwise: the tables that map their sections and keys
// onto the current layout. Texts compare without case; rows are tried in their order. A row
// for a further older product or tool is added to its table where its kind stands.
#pragma once

#include <initializer_list>

// An old name and the name it has now.
struct OldNameChange {
  const char* oldName;
  const char* newName;
};

// Sections renamed on conversion.
inline constexpr std::initializer_list<OldNameChange> kOldSectionRenames = {
    {"Uninstaller Files", "Uninstaller_FILES"},
    {"Uninstaller Registries", "Uninstaller_REG"},
    {"Uninstaller Registries_REG", "Uninstaller_REG"},
    {"Network Registry Entries", "network_REG"},
    {"Network Files", "network_FILES"},
    {"IconPath", "StartMenu"},
    {"SnapIns", "Tools"},
    {"Drivers_Files", "Uninstaller_Files"},
    {"Drivers_Reg", "Uninstaller_Reg"},
};

// Sections whose (renamed) name begins with one of these belong to the converting product.
inline constexpr std::initializer_list<const char*> kOldOemPrefixes = {
    "Uninstaller",
    "Tools",
};

// A key moved to another section and name; "%s" stands for the converting product. An empty
// new section drops the key and the section that the key names.
struct OldGroupMove {
  const char* section;
  const char* key;
  const char* newSection;
  const char* newKey;
};
inline constexpr std::initializer_list<OldGroupMove> kOldGroupMoves = {
    {"Install", "SnapIns", "Install", "Tools,%s"},
    {"Install", "Printer", "", ""},
    {"Install", "Tools", "Install", "Tools,%s"},
};

// A group that is linked into its owner section once a key is moved into it.
struct OldGroupOwner {
  const char* group;
  const char* ownerSection;
  const char* value;
};
inline constexpr std::initializer_list<OldGroupOwner> kOldGroupOwners = {
    {"Tools", "Install", "1"},
};

// A named entry of the old "StartMenu" section and the start-menu section it goes to, with its
// item value: "1" a link, "2" a program folder. Entries without a row go to the uninstaller's
// start-menu section.
struct OldStartMenuEntry {
  const char* oldKey;
  const char* newSection;
  const char* itemValue;
};
inline constexpr std::initializer_list<OldStartMenuEntry> kOldStartMenuEntries = {};

// The settings of "Scheduler_DIR" and their names in the scheduler's settings section.
inline constexpr std::initializer_list<OldNameChange> kOldSchedulerKeys = {
    {"schedulerscheduletaskname", "SchedulerTaskName"},
    {"scheduler_type", "SchedulerType"},
    {"_dir", "BaseDir"},
};

// Old start-menu sections whose folder entries (value 2) are dropped.
inline constexpr std::initializer_list<const char*> kOldFolderCleanups = {};
