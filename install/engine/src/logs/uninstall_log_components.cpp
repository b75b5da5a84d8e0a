// The uninstall log's component tree: linking and unlinking components below their parents,
// walking the tree of one product or of all, and counting the holders of an item.
#include "engine/logs/uninstall_log.h"

#include <algorithm>
#include <deque>
#include <ostream>
#include <set>
#include <utility>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/text_compare.h"
#include "engine/logs/log_values.h"

namespace {

// The suffixes of a component's item sections, as its sections are recognised on removal.
constexpr const char* kOwnSectionSuffixes[] = {"_Files", "_Reg", "_Start", "_Special", "_Service"};

bool IsOwnSectionBase(const CStdString& base, const CStdString& component) {
  if (base.EqualsNoCase(component.c_str())) return true;
  for (const char* suffix : kOwnSectionSuffixes)
    if (base.EqualsNoCase((component + suffix).c_str())) return true;
  return false;
}

void LogCycleCut(const char* where, const CStdString& component) {
  GetDebugLog() << where << ": cycle cut at " << component << std::endl;
}

}  // namespace

void UninstallLog::splitPair(const CStdString& text, CStdString& first, CStdString& second) {
  const int comma = text.Find(',');
  if (comma < 0) {
    first = text;
    second.clear();
    return;
  }
  first = text.Left(comma);
  const int next = text.Find(',', comma + 1);
  second = next < 0 ? text.Mid(comma + 1) : text.Mid(comma + 1, next - comma - 1);
}

bool UninstallLog::IsShared(const CStdString& component) {
  const CStdString& name = orCurrent(component);
  if (name.EqualsNoCase(kRootComponent)) return true;
  CStdString shared;
  const IniSection* special = GetSection(name + "_Special");
  return special && special->GetValue("Shared", shared) && ReadLeadingInteger(shared) == 1;
}

CStdString UninstallLog::linkKey(const CStdString& component) {
  CStdString key = component;
  if (!IsShared(component)) appendProductSuffix(key);
  return key;
}

bool UninstallLog::AddComponent(const CStdString& component, const CStdString& parent,
                                bool shared) {
  const CStdString name = orCurrent(component);
  if (name.EqualsNoCase(parent.c_str())) {
    GetDebugLog() << "UninstallLog::AddComponent: " << name << ": cannot be the same as its parent"
                  << std::endl;
    return false;
  }
  if (parent.empty()) return true;
  IniSection* parentSection = getOrCreateSection(kSubComponent, parent, true);
  if (!parentSection) {
    GetDebugLog() << "UninstallLog::AddComponent: could not load or create parent section "
                  << parent << std::endl;
    return false;
  }
  CStdString key = name;
  if (shared) {
    CreateSection(name + "_Special")->AddValue("Shared", "1");
    AddToListSetting(name, "InstalledBy", mProductId);
  } else {
    appendProductSuffix(key);
  }
  parentSection->AddValue(key, "1");
  return true;
}

bool UninstallLog::RemoveComponent(const CStdString& component, bool ownershipOnly) {
  GetDebugLog() << "- Component: " << component << std::endl;
  const CStdString name = orCurrent(component);
  if (ownershipOnly) {
    RemoveFromListSetting(name, "InstalledBy", mProductId);
    return true;
  }

  // Unlink the first link found breadth first; a section listed twice, or listed below
  // itself, is searched once.
  const bool shared = IsShared(name);
  const CStdString key = linkKey(name);
  IniSection* root = GetSection(kRootComponent);
  if (!root) return false;
  std::deque<IniSection*> queue{root};
  std::set<IniSection*> queued{root};
  bool unlinked = false;
  while (!queue.empty() && !unlinked) {
    IniSection* section = queue.front();
    queue.pop_front();
    CStdString value;
    if (section->GetValue(key, value)) {
      section->RemoveValue(key);
      ++mTreeEdits;
      unlinked = true;
      break;
    }
    for (const CStdString& child : section->GetKeyOrder()) {
      IniSection* below = GetSection(child);
      if (below && queued.insert(below).second) queue.push_back(below);
    }
  }
  if (!unlinked) return false;

  // A name with a comma after its first character belongs to the product after the last
  // comma; one without is a shared component's. Without a product id nothing carries a
  // suffix, so a component's own sections are then the bare ones.
  std::vector<CStdString> own;
  // The sections are asked for by name: a package's removal goes through all of its
  // components, and the log holds several sections for each. Names that the search below
  // would read otherwise (a product named with a comma, a component of no name) take it.
  if (!name.empty() && mProductId.Find(',') < 0) {
    std::vector<CStdString> bases{name};
    for (const char* suffix : kOwnSectionSuffixes) bases.push_back(name + suffix);
    std::vector<CStdString> candidates;
    for (const CStdString& base : bases) {
      // A bare name with a comma after its first character reads as a product's.
      if ((shared || mProductId.empty()) && base.Find(',', 1) < 0) candidates.push_back(base);
      if (!shared) candidates.push_back(base + "," + mProductId);
    }
    for (const CStdString& candidate : candidates)
      while (GetSection(candidate)) RemoveSection(candidate, false);
    return true;
  }
  for (const IniSection* section : GetSections()) {
    const CStdString sectionName = section->GetName();
    CStdString base;
    if (sectionName.Find(',', 1) > 0) {
      if (shared) continue;
      const int comma = sectionName.ReverseFind(',');
      if (!sectionName.Mid(comma + 1).EqualsNoCase(mProductId.c_str())) continue;
      base = sectionName.Left(comma);
    } else {
      if (!shared && !mProductId.empty()) continue;
      base = sectionName;
    }
    if (IsOwnSectionBase(base, name)) own.push_back(sectionName);
  }
  for (const CStdString& sectionName : own) RemoveSection(sectionName, false);
  return true;
}

void UninstallLog::GetSubComponents(const CStdString& component, std::vector<CStdString>& list,
                                    bool allProducts) {
  const IniSection* section = getOrCreateSection(kSubComponent, orCurrent(component), false);
  if (!section) return;
  // In ascending order without case, each name once (the first of equal ones): sorted at
  // once, as the root of a large package lists hundreds of components.
  std::vector<const CStdString*> keys;
  keys.reserve(section->GetKeyOrder().size());
  for (const CStdString& key : section->GetKeyOrder()) keys.push_back(&key);
  const auto less = [](const CStdString* a, const CStdString* b) {
    return CompareTextNoCase(a->c_str(), b->c_str()) < 0;
  };
  std::stable_sort(keys.begin(), keys.end(), less);
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const CStdString* a, const CStdString* b) {
                           return CompareTextNoCase(a->c_str(), b->c_str()) == 0;
                         }),
             keys.end());
  for (const CStdString* each : keys) {
    const CStdString& key = *each;
    if (!IsShared(key)) {
      CStdString first, second;
      splitPair(key, first, second);
      if (allProducts || second.EqualsNoCase(mProductId.c_str())) list.push_back(first);
    } else if (allProducts || IsInListSetting(key, "InstalledBy", mProductId)) {
      list.push_back(key);
    }
  }
}

bool UninstallLog::ChangeComponent(const CStdString& component, const CStdString& oldParent,
                                   const CStdString& newParent, bool removeEmptiedParent) {
  const CStdString name = orCurrent(component);
  IniSection* oldSection = getOrCreateSection(kSubComponent, oldParent, false);
  if (!oldSection) return false;
  const CStdString key = linkKey(name);
  CStdString value;
  if (!oldSection->GetValue(key, value)) return false;
  oldSection->RemoveValue(key);
  ++mTreeEdits;
  if (removeEmptiedParent) {
    std::vector<CStdString> left;
    GetSubComponents(oldParent, left, true);
    if (left.empty()) {
      GetDebugLog() << "UninstallLog::ChangeComponent: need to remove " << oldParent << std::endl;
      RemoveComponent(oldParent, false);
    }
  }
  return AddComponent(name, newParent, IsShared(name));
}

bool UninstallLog::HasDescendant(const CStdString& ancestor, const CStdString& component,
                                 bool thisProduct) {
  std::vector<CStdString> path{ancestor};
  return hasDescendant(ancestor, component, thisProduct, path);
}

bool UninstallLog::hasDescendant(const CStdString& ancestor, const CStdString& component,
                                 bool thisProduct, std::vector<CStdString>& path) {
  std::vector<CStdString> subs;
  GetSubComponents(ancestor, subs, !thisProduct);
  for (const CStdString& sub : subs) {
    if (sub.EqualsNoCase(component.c_str())) return true;
    if (ContainsNoCase(path, sub)) {
      LogCycleCut("UninstallLog::HasDescendant", sub);
      continue;
    }
    path.push_back(sub);
    const bool found = hasDescendant(sub, component, thisProduct, path);
    path.pop_back();
    if (found) return true;
  }
  return false;
}

bool UninstallLog::HasComponents() {
  const IniSection* root = GetSection(kRootComponent);
  return root && !root->GetKeyOrder().empty();
}

void UninstallLog::GetProductIds(SortedList<CStdString>& list) {
  list.clear();
  const IniSection* root = GetSection(kRootComponent);
  if (!root) return;
  for (const CStdString& key : root->GetKeyOrder()) {
    CStdString first, second;
    splitPair(key, first, second);
    if (!list.Contains(second)) list.Add(second);
  }
}

int UninstallLog::GetItemRefCount(int type, const CStdString& item) {
  // An item that no section holds has no holder: the walk of the component tree, made again
  // after each change of the tree, is asked only for an item some section still holds.
  if (!isHeldAnywhere(item)) return 0;
  return CountItemIn(holderSections(type), item);
}

std::vector<CStdString> UninstallLog::GetItemHolderSections(int type) {
  return holderSections(type);
}

const std::vector<CStdString>& UninstallLog::holderSections(int type) {
  // The walk reads only the component tree, the shared marks and the products: it is made
  // again when a section of the log gained a value or a name, a section came or went, or a
  // link went.
  HolderWalk& walk = mHolderWalks[type];
  const unsigned long long given = ValuesGiven();
  if (walk.made && walk.given == given && walk.renames == IniSection::RenameCount() &&
      walk.structure == StructureChanges() && walk.edits == mTreeEdits &&
      walk.product == mProductId)
    return walk.names;
  walk.names = walkItemHolderSections(type);
  walk.made = true;
  walk.given = given;
  walk.renames = IniSection::RenameCount();
  walk.structure = StructureChanges();
  walk.edits = mTreeEdits;
  walk.product = mProductId;
  return walk.names;
}

std::vector<CStdString> UninstallLog::walkItemHolderSections(int type) {
  std::vector<CStdString> sections;
  const CStdString kept = mProductId;
  CStdStringList products(CStdStringList::kNoDuplicates);
  GetProductIds(products);
  for (const CStdString& product : products) {
    mProductId = product;
    // Depth first with the path of each entry, so that a component listed below itself is
    // not entered again; one reached along two paths still counts twice.
    std::vector<std::pair<CStdString, size_t>> stack{{kRootComponent, 0}};
    std::vector<CStdString> path;
    while (!stack.empty()) {
      auto [name, depth] = std::move(stack.back());
      stack.pop_back();
      path.resize(depth);
      if (ContainsNoCase(path, name)) {
        LogCycleCut("UninstallLog::GetItemRefCount", name);
        continue;
      }
      const CStdString section = getSection(type, orCurrent(name));
      if (!section.empty()) sections.push_back(section);
      path.push_back(name);
      std::vector<CStdString> subs;
      GetSubComponents(name, subs, false);
      for (CStdString& sub : subs) stack.emplace_back(std::move(sub), depth + 1);
    }
  }
  mProductId = kept;
  return sections;
}

namespace {

// Lower case as the names' comparison sees them: up to the first zero, ASCII letters only.
std::string IndexKey(const CStdString& text) {
  std::string key(text.c_str());
  LowerText(key.data(), static_cast<int>(key.size()));
  return key;
}

}  // namespace

bool UninstallLog::IsInstalled(const CStdString& component, bool thisProduct) {
  // The run's plan asks this of every component of the package: the names below the root are
  // gathered once, and again when the tree may have changed.
  InstalledNames& installed = mInstalled[thisProduct ? 1 : 0];
  if (!installed.made || installed.given != ValuesGiven() ||
      installed.renames != IniSection::RenameCount() || installed.structure != StructureChanges() ||
      installed.edits != mTreeEdits || installed.product != mProductId ||
      (installed.sawEmpty && installed.current != mCurrentComponent))
    gatherInstalled(installed, thisProduct);
  return installed.names.count(IndexKey(orCurrent(component))) != 0;
}

void UninstallLog::gatherInstalled(InstalledNames& installed, bool thisProduct) {
  installed = InstalledNames();
  installed.made = true;
  installed.given = ValuesGiven();
  installed.renames = IniSection::RenameCount();
  installed.structure = StructureChanges();
  installed.edits = mTreeEdits;
  installed.product = mProductId;
  installed.current = mCurrentComponent;
  // Depth first as HasDescendant walks, a component listed below itself cut as it cuts it; a
  // component's sub-components are the same along every path, so each is entered once.
  std::set<std::string> entered;
  std::vector<std::pair<CStdString, size_t>> stack{{kRootComponent, 0}};
  std::vector<CStdString> path;
  while (!stack.empty()) {
    auto [name, depth] = std::move(stack.back());
    stack.pop_back();
    path.resize(depth);
    path.push_back(name);
    std::vector<CStdString> subs;
    GetSubComponents(name, subs, !thisProduct);
    for (CStdString& sub : subs) {
      if (sub.empty()) installed.sawEmpty = true;
      installed.names.insert(IndexKey(sub));
      if (ContainsNoCase(path, sub)) {
        LogCycleCut("UninstallLog::HasDescendant", sub);
        continue;
      }
      if (entered.insert(IndexKey(sub)).second) stack.emplace_back(std::move(sub), depth + 1);
    }
  }
}

const std::vector<std::string>* UninstallLog::possibleHolders(const CStdString& item) {
  // A value that replaces another changes no key: only new keys and sections make it again.
  const unsigned long long given = KeysGiven();
  if (!mKeyIndex.made || mKeyIndex.given != given || mKeyIndex.added != SectionsAdded() ||
      mKeyIndex.renames != IniSection::RenameCount()) {
    mKeyIndex = KeyIndex();
    mKeyIndex.made = true;
    mKeyIndex.given = given;
    mKeyIndex.added = SectionsAdded();
    mKeyIndex.renames = IniSection::RenameCount();
    for (const IniSection* section : GetSections()) {
      const std::string name = IndexKey(section->GetName());
      for (const auto& entry : section->GetValues()) {
        std::vector<std::string>& names = mKeyIndex.holders[IndexKey(entry.first)];
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    }
  }
  const auto found = mKeyIndex.holders.find(IndexKey(item));
  return found == mKeyIndex.holders.end() ? nullptr : &found->second;
}

bool UninstallLog::isHeldAnywhere(const CStdString& item) {
  const std::vector<std::string>* holders = possibleHolders(item);
  if (!holders) return false;
  CStdString value;
  for (const std::string& holder : *holders) {
    const IniSection* section = GetSection(holder);
    if (section && section->GetValue(item, value)) return true;
  }
  return false;
}

int UninstallLog::CountItemIn(const std::vector<CStdString>& sections, const CStdString& item) {
  // Each section that holds the item counts once for every time the walk named it; a section
  // that no index entry names holds no such key.
  const std::vector<std::string>* holders = possibleHolders(item);
  if (!holders) return 0;
  int count = 0;
  CStdString value;
  for (const std::string& holder : *holders) {
    int named = 0;
    for (const CStdString& name : sections)
      if (name.size() == holder.size() && CompareTextNoCase(name.c_str(), holder.c_str()) == 0)
        ++named;
    if (named == 0) continue;
    const IniSection* section = GetSection(holder);
    if (section && section->GetValue(item, value)) count += named;
  }
  return count;
}
