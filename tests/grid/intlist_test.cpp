/*
 * Checks TIntList and TSortIndexList through their public calls: which edits reach OnChange, how
 * Move reorders, how the comma text is written and read, which indexes throw platform::Exception,
 * and how a sort index keeps its direction in bit 31. A ChangeLog attached to a list records every
 * report the list sends, so each test can count them and check what they carried.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "grid/intlist.h"
#include "platform/exception/exception.h"

namespace grid {
namespace {

// Records every OnChange call with the two numbers it carried.
struct ChangeLog {
  std::vector<std::pair<int, int>> calls;
  void Attach(TIntList& list) {
    // The handler captures the log by pointer, so the log must stay alive for as long as the list
    // can report.
    list.OnChange = [this](TIntList&, int a, int b) { calls.emplace_back(a, b); };
  }
};

// Trace: the two Adds give 3,10; Insert(1, 5) gives 3,5,10 with no report; SetItems(0, 4) gives
// 4,5,10; Delete(2) leaves 4,5. Every report carries the two numbers the list was built with, 7
// and 9.
TEST(IntList, ReportsWritesAddsAndDeletesButNotInserts) {
  TIntList list(7, 9);
  ChangeLog log;
  log.Attach(list);
  list.Add(3);
  list.Add(10);
  list.Insert(1, 5);
  EXPECT_EQ(log.calls.size(), 2u);
  list.SetItems(0, 4);
  list.Delete(2);
  ASSERT_EQ(log.calls.size(), 4u);
  for (const auto& call : log.calls) EXPECT_EQ(call, std::make_pair(7, 9));
  EXPECT_EQ(list.CommaText(), "4,5");
}

TEST(IntList, MovesAnItemWithoutReportingIt) {
  struct Case {
    int from, to;
    const char* expected;
  };
  // Move takes the item out and puts it back at the target index: from 0 to 3 turns 1,2,3,4 into
  // 2,3,4,1, and a move onto its own place changes nothing.
  for (const Case c : {Case{0, 3, "2,3,4,1"}, Case{3, 0, "4,1,2,3"}, Case{1, 2, "1,3,2,4"}, Case{2, 2, "1,2,3,4"}}) {
    TIntList list;
    list.SetCommaText("1,2,3,4");
    ChangeLog log;
    log.Attach(list);
    list.Move(c.from, c.to);
    EXPECT_EQ(list.CommaText(), c.expected) << c.from << "->" << c.to;
    EXPECT_TRUE(log.calls.empty());
  }
}

TEST(IntList, ReadsAndWritesCommaText) {
  TIntList list;
  list.Add(3);
  list.Add(10);
  list.Add(7);
  EXPECT_EQ(list.CommaText(), "3,10,7");

  ChangeLog log;
  log.Attach(list);
  list.SetCommaText("1,2");
  EXPECT_EQ(list.CommaText(), "1,2");
  EXPECT_EQ(log.calls.size(), 2u);

  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"", ""},
      {" 5 , -6 ", "5,-6"},
      {"\"8\",9", "8,9"},
      {"x,4", "0,4"},  // a part that is no number counts as 0
  };
  for (const auto& c : cases) {
    list.SetCommaText(c.text);
    EXPECT_EQ(list.CommaText(), c.read) << c.text;
  }
}

TEST(IntList, RefusesIndexesOutsideTheList) {
  TIntList list;
  list.Add(1);
  EXPECT_THROW(list.Items(1), platform::Exception);
  EXPECT_THROW(list.SetItems(-1, 0), platform::Exception);
  EXPECT_THROW(list.Delete(1), platform::Exception);
  EXPECT_THROW(list.Insert(3, 0), platform::Exception);
  EXPECT_THROW(list.Move(0, 1), platform::Exception);
  EXPECT_THROW(list.Move(1, 0), platform::Exception);
  list.Insert(1, 2);  // just after the end is a place to insert
  EXPECT_EQ(list.CommaText(), "1,2");
}

TEST(SortIndexList, KeepsTheDirectionInBit31) {
  TSortIndexList list;
  int changes = 0;
  list.OnChange = [&](TIntList&, int, int) { ++changes; };
  list.AddIndex(2, true);
  list.AddIndex(4, false);
  // AddIndex with false sets bit 31 over the column, so column 4 is stored as 4 | 0x80000000;
  // Descending reads that bit.
  EXPECT_EQ(static_cast<unsigned>(list.Items(1)), 4u | 0x80000000u);
  EXPECT_EQ(list.FindIndex(4), 1);
  EXPECT_EQ(list.FindIndex(2), 0);
  EXPECT_EQ(list.FindIndex(3), -1);

  changes = 0;
  // Toggling clears the bit again and counts as one change.
  list.ToggleIndex(4);
  EXPECT_EQ(list.Items(1), 4);
  EXPECT_FALSE(TSortIndexList::Descending(list.Items(1)));
  EXPECT_EQ(changes, 1);
  list.ToggleIndex(2);
  EXPECT_TRUE(TSortIndexList::Descending(list.Items(0)));
  EXPECT_EQ(TSortIndexList::Column(list.Items(0)), 2);
  // Toggling a column that is not in the list changes nothing and sends no report, so the count
  // stays at 2.
  list.ToggleIndex(9);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace grid
