// The class library's handle maps: a handle's permanent object (made or attached by the class
// library) and the temporary objects FromHandle makes for other handles, per thread.
#pragma once

#include <unordered_map>
#include <vector>

class CWnd;
class CDC;
class CGdiObject;
class CImageList;
class CMenu;

namespace afx {

// Frees a temporary object and leaves its handle alone: one for each class that is mapped.
void FreeTemporary(CWnd* object);
void FreeTemporary(CDC* object);
void FreeTemporary(CGdiObject* object);
void FreeTemporary(CImageList* object);
void FreeTemporary(CMenu* object);

template <typename Handle, typename Object>
class HandleMap {
 public:
  HandleMap() = default;
  HandleMap(const HandleMap&) = delete;
  HandleMap& operator=(const HandleMap&) = delete;
  // A thread that ends without an idle time since its last FromHandle frees its temporaries.
  ~HandleMap() { FreeTemporaries(); }

  Object* LookupPermanent(Handle h) const {
    auto it = permanent_.find(h);
    return it == permanent_.end() ? nullptr : it->second;
  }
  Object* LookupTemporary(Handle h) const {
    auto it = temporary_.find(h);
    return it == temporary_.end() ? nullptr : it->second;
  }
  void SetPermanent(Handle h, Object* object) { permanent_[h] = object; }
  void RemovePermanent(Handle h, Object* object) {
    auto it = permanent_.find(h);
    if (it != permanent_.end() && it->second == object) permanent_.erase(it);
  }
  void SetTemporary(Handle h, Object* object) { temporary_[h] = object; }
  void RemoveTemporary(Handle h) { temporary_.erase(h); }
  // Frees the temporary objects (idle time, the thread's end) and forgets them.
  void FreeTemporaries() {
    std::vector<Object*> objects;
    objects.reserve(temporary_.size());
    for (auto& [h, object] : temporary_) objects.push_back(object);
    temporary_.clear();
    for (Object* object : objects) FreeTemporary(object);
  }

 private:
  std::unordered_map<Handle, Object*> permanent_;
  std::unordered_map<Handle, Object*> temporary_;
};

}  // namespace afx
