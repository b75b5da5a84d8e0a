// The COM objects of the shell namespace: a folder, the enumerator of its items, an item's
// context menu and icon extractor, each made over the platform's namespace nodes.
#pragma once

#include <atomic>

#include "namespace_nodes.h"

namespace platform::shell_namespace {

// Reference counting and QueryInterface for an object with one interface besides IUnknown.
template <typename Interface>
class ComObject : public Interface {
 public:
  explicit ComObject(const IID& iid) : iid_(iid) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == iid_) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  const IID& iid_;
  std::atomic<ULONG> references_{1};
};

// New objects with one reference, for the node named.
IShellFolder* NewFolder(const Node& node);
IContextMenu* NewContextMenu(const Node& node);
IExtractIconA* NewIconExtractor(const Node& node);

}  // namespace platform::shell_namespace
