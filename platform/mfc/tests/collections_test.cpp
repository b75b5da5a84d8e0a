/*
 * Runs the array, list and map collections through their public calls, each test on a container of
 * its own, so nothing carries over between tests. Lists and maps are walked with a POSITION that
 * each call moves on, and the loop ends when it becomes null.
 */
#include <gtest/gtest.h>

#include "afxcoll.h"

TEST(Collections, ArraysGrowAndCheckTheirIndexes) {
  CStringArray a;
  EXPECT_EQ(a.Add("one"), 0);
  // Index 3 lies past a one-element array, so it grows to four and slots 1 and 2 become empty
  // strings. InsertAt makes it five, and RemoveAt(2) drops one blank, which gives four again.
  a.SetAtGrow(3, "four");
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[1], "");
  a.InsertAt(1, "two");
  a.RemoveAt(2);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[1], "two");
  bool thrown = false;
  TRY {
    a.GetAt(10);
  }
  CATCH(CInvalidArgException, e) {
    thrown = true;
  }
  END_CATCH
  EXPECT_TRUE(thrown);
}

TEST(Collections, ListsWalkByPosition) {
  CStringList list;
  list.AddTail("b");
  list.AddHead("a");
  POSITION c = list.AddTail("c");
  list.InsertBefore(c, "b2");
  std::vector<std::string> seen;
  for (POSITION pos = list.GetHeadPosition(); pos;) seen.push_back(list.GetNext(pos).GetString());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "b2", "c"}));
  list.RemoveAt(list.Find("b"));
  EXPECT_EQ(list.RemoveTail(), "c");
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetTail(), "b2");
  seen.clear();
  for (POSITION pos = list.GetTailPosition(); pos;) seen.push_back(list.GetPrev(pos).GetString());
  EXPECT_EQ(seen, (std::vector<std::string>{"b2", "a"}));
}

TEST(Collections, MapsLookUpAndWalk) {
  CMapStringToString map;
  map.SetAt("b", "2");
  map["a"] = "1";
  CString value;
  EXPECT_TRUE(map.Lookup("a", value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(map.Lookup("z", value));
  int walked = 0;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    CString key;
    map.GetNextAssoc(pos, key, value);
    ++walked;
  }
  EXPECT_EQ(walked, 2);
  EXPECT_TRUE(map.RemoveKey("a"));
  EXPECT_EQ(map.GetCount(), 1);
}
