#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/queuelist.h"

#include <gtest/gtest.h>

TEST(Collection, NewItemsCarryTheirKindsInitialID) {
  TTournament t;
  EXPECT_EQ(t.Matches().Add()->ID(), -1);
  EXPECT_EQ(t.Links().Add()->ID(), -1);
  EXPECT_EQ(t.Draws().Add()->ID(), 0);
  EXPECT_EQ(t.Courts().Add()->ID(), 0);
  EXPECT_EQ(t.Payments().Add()->ID(), 0);
  EXPECT_EQ(t.Matches().Items(0)->Tournament(), &t);
}

TEST(Collection, ItemByIDFindsUnsavedItemsButNeverZero) {
  TTournament t;
  TMatch* a = t.Matches().Add();
  TMatch* b = t.Matches().Add();
  EXPECT_EQ(t.Matches().ItemByID(-1), a);  // first unsaved in collection order
  EXPECT_EQ(t.Matches().ItemByID(0), nullptr);
  b->SetID(7);
  EXPECT_EQ(t.Matches().ItemByID(7), b);
  b->SetID(8);  // the index follows the id the storage gives
  EXPECT_EQ(t.Matches().ItemByID(7), nullptr);
  EXPECT_EQ(t.Matches().ItemByID(8), b);
  TDraw* draw = t.Draws().Add();
  EXPECT_EQ(t.Draws().ItemByID(0), nullptr);
  draw->SetID(3);
  EXPECT_EQ(t.Draws().ItemByID(3), draw);
}

TEST(Collection, DuplicateIDsAnswerTheFirstInCollectionOrder) {
  TTournament t;
  TCourt* first = t.Courts().Add();
  TCourt* second = t.Courts().Add();
  second->SetID(5);
  first->SetID(5);
  EXPECT_EQ(t.Courts().ItemByID(5), first);
  t.Courts().Remove(first);
  EXPECT_EQ(t.Courts().ItemByID(5), second);
}

TEST(Collection, RemovingKeepsOrderAndIndexes) {
  TTournament t;
  std::vector<TNote*> notes;
  for (int i = 1; i <= 6; ++i) {
    notes.push_back(t.Notes().Add());
    notes.back()->SetID(i);
  }
  t.Notes().Remove(notes[1]);
  t.Notes().Remove(notes[4]);
  ASSERT_EQ(t.Notes().Count(), 4);
  std::vector<int> ids;
  for (TNote* note : t.Notes())
    ids.push_back(note->ID());
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 6}));
  EXPECT_EQ(t.Notes().IndexOf(notes[5]), 3);
  EXPECT_EQ(t.Notes().Items(2)->ID(), 4);
  EXPECT_EQ(t.Notes().ItemByID(2), nullptr);
  EXPECT_EQ(t.Notes().Add()->ID(), -1);  // a new note is unsaved
  EXPECT_EQ(t.Notes().Count(), 5);
}

TEST(QueueList, AddOnceRemoveAllAndOrder) {
  int a = 0, b = 0, c = 0;
  TQueueList<int> list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&a);
  EXPECT_FALSE(list.AddOnce(&b));
  EXPECT_TRUE(list.AddOnce(&c));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Remove(&a), 2);
  EXPECT_FALSE(list.Contains(&a));
  EXPECT_EQ(list.Data(), (std::vector<int*>{&b, &c}));
  list.Add(&a);
  EXPECT_EQ(list.Remove(&b), 1);
  EXPECT_EQ(list.Data(), (std::vector<int*>{&c, &a}));

  TIdList ids;
  EXPECT_TRUE(ids.AddOnce(4));
  EXPECT_FALSE(ids.AddOnce(4));
  EXPECT_EQ(ids.Count(), 1);
}
