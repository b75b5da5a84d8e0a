// The machine-wide uninstall log "QorFiles.ulf": for every product of the family, the tree of
// components it installed below "Install", each component's items (files, folders, registry
// entries, shortcuts, services) and settings, and the products that share a component.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/sorted_list.h"
#include "engine/foundation/std_string.h"

inline constexpr const char kUninstallLogName[] = "QorFiles.ulf";
inline constexpr const char kRootComponent[] = "Install";

class UninstallLog : public IniFile {
 public:
  // What an item is; the type chooses the section suffix and the value written.
  enum ItemType : int {
    kSubComponent = 0,
    kFile = 1,
    kFolder = 2,
    kRegistryValue = 3,
    kRegistryKey = 4,
    kShortcut = 5,
    kStartMenuFolder = 6,
    kSetting = 7,
    kService = 8,
  };
  // The mode that builds an empty log; every other mode loads the file at once.
  static constexpr int kNotLoaded = 2;

  explicit UninstallLog(int mode);
  ~UninstallLog() override = default;

  // Reads the file of the system folder, takes in the older logs and moves components the
  // current layout keeps elsewhere. With `save` the result is written back and the older
  // stores go. Always true.
  bool Load(bool convertRegistryLog, bool save);
  bool Save();
  bool ReadFrom(const PathObject& path);
  // With mRemoveOnSave the file is deleted instead, and the answer is true.
  bool SaveTo(const PathObject& path);

  // An empty component name stands for mCurrentComponent in every operation.
  bool AddItem(int type, const CStdString& component, const CStdString& item);
  bool RemoveItem(int type, const CStdString& component, const CStdString& item);
  bool HasItem(int type, const CStdString& component, const CStdString& item);
  // Adds by the list's own rule; items of paired types are told apart by their value.
  void GetItems(int type, const CStdString& component, SortedList<CStdString>& list);
  // How many components, over every product, hold the item. An item no section holds costs
  // no walk of the component tree.
  int GetItemRefCount(int type, const CStdString& item);
  // The sections of `type` that GetItemRefCount looks in, once for every time its walk of the
  // component tree reaches their component; and the count of the item in them. Counting many
  // items over one walk answers as GetItemRefCount while the tree (the components, their
  // links and shared marks) stays as it is; items may come and go.
  std::vector<CStdString> GetItemHolderSections(int type);
  int CountItemIn(const std::vector<CStdString>& sections, const CStdString& item);
  // Whether the component has a section of items of that type.
  bool HasItemSection(int type, const CStdString& component);

  CStdString GetSetting(const CStdString& component, const CStdString& key);
  void SetSetting(const CStdString& component, const CStdString& key, const CStdString& value);
  // Settings that hold comma-separated words, compared without case.
  void AddToListSetting(const CStdString& component, const CStdString& key, const CStdString& word);
  void RemoveFromListSetting(const CStdString& component, const CStdString& key,
                             const CStdString& word);
  bool IsInListSetting(const CStdString& component, const CStdString& key, const CStdString& word);
  void GetRequiredBy(const CStdString& component, std::vector<CStdString>& list);
  bool IsUsedByOtherProduct(const CStdString& component);

  bool IsShared(const CStdString& component);
  bool AddComponent(const CStdString& component, const CStdString& parent, bool shared);
  // With `ownershipOnly` only this product's claim on a shared component goes.
  bool RemoveComponent(const CStdString& component, bool ownershipOnly);
  // Appends the sub-component names, in ascending order without case, at the list's end.
  void GetSubComponents(const CStdString& component, std::vector<CStdString>& list,
                        bool allProducts);
  bool ChangeComponent(const CStdString& component, const CStdString& oldParent,
                       const CStdString& newParent, bool removeEmptiedParent);
  bool HasDescendant(const CStdString& ancestor, const CStdString& component, bool thisProduct);
  bool IsInstalled(const CStdString& component, bool thisProduct);
  bool HasComponents();
  // Refills the list with the owners of the top-level components, each once.
  void GetProductIds(SortedList<CStdString>& list);

  // A setting as a log made now with UninstallLog(0) for the product would answer it: the files
  // are read again only when one of them changed since the last answer.
  static CStdString SavedSetting(const CStdString& productId, const CStdString& component,
                                 const CStdString& key);

  // The text before the first comma, and after it up to the next comma.
  static void splitPair(const CStdString& text, CStdString& first, CStdString& second);

  // Tells this log from an earlier one at the same address: a caller that loads the
  // process-wide log once must see a log made again.
  const std::uint64_t mSerial = NextSerial();

  bool mRemoveOnSave = false;
  // The product on whose behalf components are linked and items are recorded.
  CStdString mProductId;
  // The component whose actions are being performed.
  CStdString mCurrentComponent;

 private:
  static std::uint64_t NextSerial();
  // Empty (and a debug line) for a type outside 0 to 8.
  CStdString getSection(int type, const CStdString& component);
  IniSection* getOrCreateSection(int type, const CStdString& component, bool create);
  void appendProductSuffix(CStdString& name) const;
  // The name as a key of its parent: with the product suffix unless shared.
  CStdString linkKey(const CStdString& component);
  const CStdString& orCurrent(const CStdString& component) const;
  bool hasDescendant(const CStdString& ancestor, const CStdString& component, bool thisProduct,
                     std::vector<CStdString>& path);
  void applyFixups();
  // The names of the sections that may hold the item as a key (lower case); none when no
  // section does.
  const std::vector<std::string>* possibleHolders(const CStdString& item);
  // Whether any section holds the item as a key, whatever its type.
  bool isHeldAnywhere(const CStdString& item);
  // The walk GetItemHolderSections answers, made again only when the tree changed.
  const std::vector<CStdString>& holderSections(int type);

  // Which sections hold each key, so that counting an item's holders asks only those: made
  // again when any section was given a value or renamed since, and otherwise a superset, as a
  // key taken out, or a section, leaves it.
  struct KeyIndex {
    bool made = false;
    unsigned long long given = 0;
    unsigned added = 0;
    unsigned renames = 0;
    std::unordered_map<std::string, std::vector<std::string>> holders;
  };
  KeyIndex mKeyIndex;

  std::vector<CStdString> walkItemHolderSections(int type);
  // The last walk of GetItemHolderSections for each type, and what the log was then.
  struct HolderWalk {
    bool made = false;
    unsigned long long given = 0;
    unsigned renames = 0;
    unsigned structure = 0;
    unsigned edits = 0;
    CStdString product;
    std::vector<CStdString> names;
  };
  std::unordered_map<int, HolderWalk> mHolderWalks;
  // The names IsInstalled finds below the root, for all products [0] and for this one [1],
  // and what the log was when they were gathered.
  struct InstalledNames {
    bool made = false;
    unsigned long long given = 0;
    unsigned renames = 0;
    unsigned structure = 0;
    unsigned edits = 0;
    CStdString product;
    // A sub-component of no name stands for the current component, so the names hold only
    // while it stays.
    bool sawEmpty = false;
    CStdString current;
    std::unordered_set<std::string> names;
  };
  InstalledNames mInstalled[2];
  void gatherInstalled(InstalledNames& installed, bool thisProduct);
  // Links taken out of the component tree.
  unsigned mTreeEdits = 0;
};

// Whether a printer model is counted in the product's driver lists: which 1 the new list,
// 0 the old list, -1 both (the new one first); any other value answers false.
bool IsModelInDriverList(const CStdString& model, UninstallLog& log, int which);

// The process-wide log of the uninstaller, made unloaded; the component model loads it.
UninstallLog& GetUninstallLog();
// For tests: the next GetUninstallLog() answers a new unloaded log; earlier references die.
void ResetUninstallLog();
