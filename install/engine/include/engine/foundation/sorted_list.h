// A linked list kept in the order of a virtual three-way comparison, optionally refusing
// duplicates. String lists and path lists are its instances.
#pragma once

#include <list>

template <typename T>
class SortedList : public std::list<T> {
 public:
  // Bit 0 of the flags refuses an item equal to one already held.
  static constexpr int kNoDuplicates = 0x01;

  explicit SortedList(int flags = 0) : flags_(flags) {}

  // Negative when a goes before b, 0 when equal, positive when after.
  virtual int Compare(const T& a, const T& b) const {
    if (a == b) return 0;
    return a < b ? -1 : 1;
  }

  // Inserts in order, in front of the first equal item; false when refused as a duplicate.
  bool Add(const T& item) {
    // Items often come in order (a log section's keys): one after the last goes at the end.
    if (!this->empty() && Compare(item, this->back()) > 0) {
      this->push_back(item);
      return true;
    }
    for (auto it = this->begin(); it != this->end(); ++it) {
      const int c = Compare(item, *it);
      if (c > 0) continue;
      if (c == 0 && (flags_ & kNoDuplicates)) return false;
      this->insert(it, item);
      return true;
    }
    this->push_back(item);
    return true;
  }

  bool Contains(const T& item) const {
    for (const T& e : *this) {
      const int c = Compare(item, e);
      if (c == 0) return true;
      if (c < 0) return false;
    }
    return false;
  }

  int GetFlags() const { return flags_; }

 private:
  int flags_;
};
