// The class library's collection templates: CArray, CList and CMap, as far as Windows code
// uses them. Positions of lists and maps are opaque POSITION values.
#pragma once

#include <map>
#include <vector>

#include "afx.h"

// Provides an array over std::vector, a doubly linked list with its own nodes, and a map over
// std::map. TYPE, KEY and VALUE are what is stored, while the ARG_ types are how callers pass
// values in. Lists and maps are walked with a POSITION that turns null at the end, but its meaning
// differs: in a list it is the address of a node, in a map it is an entry's rank plus one. Bad
// array indexes and null list positions throw through AfxThrowInvalidArgException.
struct __POSITION {};
typedef __POSITION* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_items.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // Elements added by growth are value-initialised, so numbers and pointers start at zero. A
  // negative n empties the array, and grow_by has no effect.
  void SetSize(INT_PTR n, INT_PTR grow_by = -1) {
    m_items.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  void RemoveAll() { m_items.clear(); }
  void FreeExtra() { m_items.shrink_to_fit(); }

  // Indexes out of range throw, as the class library's checked builds assert.
  const TYPE& GetAt(INT_PTR i) const { return At(i); }
  TYPE& GetAt(INT_PTR i) { return At(i); }
  void SetAt(INT_PTR i, ARG_TYPE value) { At(i) = value; }
  const TYPE& ElementAt(INT_PTR i) const { return At(i); }
  TYPE& ElementAt(INT_PTR i) { return At(i); }
  const TYPE& operator[](INT_PTR i) const { return At(i); }
  TYPE& operator[](INT_PTR i) { return At(i); }
  // The pointer holds only until the array next reallocates, which Add, InsertAt or SetSize can
  // cause.
  const TYPE* GetData() const { return m_items.data(); }
  TYPE* GetData() { return m_items.data(); }

  // Grows the array just enough to hold i: with 2 elements, setting index 5 makes 6, and indexes 2
  // to 4 get default values.
  void SetAtGrow(INT_PTR i, ARG_TYPE value) {
    if (i < 0) AfxThrowInvalidArgException();
    if (i >= GetSize()) SetSize(i + 1);
    m_items[static_cast<size_t>(i)] = value;
  }
  INT_PTR Add(ARG_TYPE value) {
    m_items.push_back(value);
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return first;
  }
  void Copy(const CArray& other) { m_items = other.m_items; }
  void InsertAt(INT_PTR i, ARG_TYPE value, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    // An insertion past the end first pads with default elements up to i, so that begin() + i is a
    // valid place to insert.
    if (i > GetSize()) SetSize(i);
    m_items.insert(m_items.begin() + i, static_cast<size_t>(count), value);
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
    m_items.erase(m_items.begin() + i, m_items.begin() + i + count);
  }

 private:
  TYPE& At(INT_PTR i) {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return m_items[static_cast<size_t>(i)];
  }
  const TYPE& At(INT_PTR i) const {
    if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    return m_items[static_cast<size_t>(i)];
  }
  std::vector<TYPE> m_items;
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  // Each node is the POSITION of its element, as in the class library.
  struct Node : __POSITION {
    Node* prev;
    Node* next;
    TYPE data;
  };

 public:
  CList() = default;
  ~CList() override { RemoveAll(); }
  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }
  TYPE& GetHead() { return Checked(m_head)->data; }
  TYPE& GetTail() { return Checked(m_tail)->data; }
  POSITION GetHeadPosition() const { return m_head; }
  POSITION GetTailPosition() const { return m_tail; }

  POSITION AddHead(ARG_TYPE value) { return InsertBefore(m_head, value); }
  POSITION AddTail(ARG_TYPE value) { return InsertAfter(m_tail, value); }
  // A null position means past the tail, so the value is appended. AddHead relies on this for an
  // empty list, where m_head is null.
  POSITION InsertBefore(POSITION pos, ARG_TYPE value) {
    Node* at = static_cast<Node*>(pos);
    // The first {} initialises the empty __POSITION base, and TYPE(value) converts the argument to
    // the stored type, such as LPCSTR to CString.
    Node* node = new Node{{}, at ? at->prev : m_tail, at, TYPE(value)};
    Link(node);
    return node;
  }
  // A null position means before the head, the mirror of InsertBefore; AddTail on an empty list
  // passes null here.
  POSITION InsertAfter(POSITION pos, ARG_TYPE value) {
    Node* at = static_cast<Node*>(pos);
    Node* node = new Node{{}, at, at ? at->next : m_head, TYPE(value)};
    Link(node);
    return node;
  }
  TYPE RemoveHead() {
    // The value is copied out first because RemoveAt deletes the node that holds it. An empty list
    // throws here.
    TYPE value = Checked(m_head)->data;
    RemoveAt(m_head);
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = Checked(m_tail)->data;
    RemoveAt(m_tail);
    return value;
  }
  // Joins the neighbours to each other; where one is missing, m_head or m_tail is updated instead.
  // Other positions stay valid, but pos must belong to this list and is dangling afterwards.
  void RemoveAt(POSITION pos) {
    Node* node = Checked(static_cast<Node*>(pos));
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    delete node;
    --m_count;
  }
  void RemoveAll() {
    while (m_head) RemoveAt(m_head);
  }

  TYPE& GetNext(POSITION& pos) {
    Node* node = Checked(static_cast<Node*>(pos));
    // Moves on before returning, so a caller that saved the old position may remove that element
    // and continue the walk.
    pos = node->next;
    return node->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* node = Checked(static_cast<Node*>(pos));
    pos = node->prev;
    return node->data;
  }
  TYPE& GetAt(POSITION pos) { return Checked(static_cast<Node*>(pos))->data; }
  void SetAt(POSITION pos, ARG_TYPE value) { Checked(static_cast<Node*>(pos))->data = value; }
  POSITION Find(ARG_TYPE value, POSITION start = nullptr) const {
    // The search begins after start, so passing the last hit finds the next match; null searches
    // from the head.
    for (Node* n = start ? static_cast<Node*>(start)->next : m_head; n; n = n->next)
      if (n->data == value) return n;
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return n;
  }

 private:
  // Links a node whose prev and next are already set.
  void Link(Node* node) {
    (node->prev ? node->prev->next : m_head) = node;
    (node->next ? node->next->prev : m_tail) = node;
    ++m_count;
  }
  static Node* Checked(Node* node) {
    if (!node) AfxThrowInvalidArgException();
    return node;
  }
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_items.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_items.empty(); }
  // Leaves value untouched when the key is absent and, unlike operator[], never adds an entry.
  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto it = m_items.find(key);
    if (it == m_items.end()) return FALSE;
    value = it->second;
    return TRUE;
  }
  // Adds a value-initialised entry if the key is new, so even reading through it can change the
  // count.
  VALUE& operator[](ARG_KEY key) { return m_items[key]; }
  void SetAt(ARG_KEY key, ARG_VALUE value) { m_items[key] = value; }
  BOOL RemoveKey(ARG_KEY key) { return m_items.erase(key) > 0; }
  void RemoveAll() { m_items.clear(); }
  // Walks the map in key order: GetStartPosition, then GetNextAssoc until the position is null.
  POSITION GetStartPosition() const {
    // Ranks are stored plus one, so that the first entry isn't mistaken for null.
    return m_items.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(1));
  }
  // With three entries the position runs 1, 2, 3, then null. It must not be null on entry. Adding
  // or removing keys during a walk shifts the ranks, so entries may be skipped or repeated.
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    auto index = reinterpret_cast<INT_PTR>(pos) - 1;
    // Steps from the beginning on each call, so a full walk takes time quadratic in the number of
    // entries.
    auto it = std::next(m_items.begin(), index);
    key = it->first;
    value = it->second;
    pos = index + 1 < GetCount() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
  }

 private:
  std::map<KEY, VALUE> m_items;
};
