// The class library's handle maps: a handle's permanent object (made or attached by the class
// library) and the temporary objects FromHandle makes for other handles, per thread.
#pragma once

#include <unordered_map>
#include <vector>

namespace afx {

template <typename Handle, typename Object>
class HandleMap {
 public:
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
  // Hands back the temporary objects and forgets them; the caller frees them.
  std::vector<Object*> TakeTemporaries() {
    std::vector<Object*> out;
    out.reserve(temporary_.size());
    for (auto& [h, object] : temporary_) out.push_back(object);
    temporary_.clear();
    return out;
  }

 private:
  std::unordered_map<Handle, Object*> permanent_;
  std::unordered_map<Handle, Object*> temporary_;
};

}  // namespace afx
