// The live draw: entries copied into the next free line of a group and taken off again, the
// refusals, the search and the display commands; and the window itself, offscreen.
#include "draws/gui/livedrawdialog.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class TRecordingScreens final : public ILiveDrawTV {
 public:
  QStringList Calls;
  void SendTournamentTVUpdate() override { Calls << u"UPDATE"_qs; }
  void SendTournamentTVCommand(const QString& display, const QString& p1, const QString& p2,
                               const QString& p3) override {
    Calls << u"%1 %2 %3 %4"_qs.arg(display, p1, p2, p3).trimmed();
  }
};

// Doubles event "XD" whose main stage has two groups of three lines, emptied, and five pairs.
class LiveDrawTest : public ::testing::Test {
 protected:
  LiveDrawTest() {
    Event = B.Event("XD");
    Event->EventType = 2;
    Stage = B.Stage(Event, 1);
    Stage->Name = u"Main Draw"_qs;
    for (int g = 0; g < 2; ++g) {
      Groups[g] = B.RoundRobin(Event, 3);
      Groups[g]->Name = u"Group %1"_qs.arg(QChar(u'A' + g));
      Groups[g]->SetStage(Stage);
      for (int line = 1; line <= 3; ++line) {
        TMatch* position = Groups[g]->MatchByPlanning(line * 1000);
        TEntry* placed = position->Entry();
        position->SetEntry(nullptr);
        placed->SetEvent(nullptr);
      }
    }
    const char* names[][2] = {
        {"Smith", "Berg"}, {"Adams", "Smits"}, {"Cole", "Dahl"}, {"Egan", "Fox"}, {"Gray", "Hill"}};
    for (const auto& pair : names) {
      TEntry* entry = B.Entry(Event);
      entry->SetPlayer1(B.Person(pair[0]));
      entry->SetPlayer2(B.Person(pair[1]));
      entry->AddToStage(Stage);
      Entries.push_back(entry);
    }
    B.AssignIDs();
    Form.Create();
  }
  // Selects the stage entry of an entry and a group.
  void Select(TEntry* entry, TDraw* draw) {
    Form.SelectedStageEntry = entry->StageEntries().FindStage(Stage);
    Form.SelectedDraw = draw;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  TDraw* Groups[2] = {};
  std::vector<TEntry*> Entries;
  TScriptedUserInterface UI;
  TRecordingScreens Screens;
  TLiveDrawForm Form{T, UI, Screens};
};

TEST_F(LiveDrawTest, TheStagesWithDrawsAreListedAndTheDocumentSent) {
  ASSERT_EQ(Form.StageItems.size(), 1u);
  EXPECT_EQ(Form.StageItems[0].Caption, u"XD - Main Draw"_qs);
  EXPECT_EQ(Form.EntryRows.size(), 5u);
  EXPECT_EQ(Form.DrawRows.size(), 2u);
  EXPECT_EQ(Screens.Calls, QStringList{u"UPDATE"_qs});
}

TEST_F(LiveDrawTest, CopyFillsTheNextFreeLineThenTheGroupIsFull) {
  Form.AutoShowDraw = false;
  for (int i = 0; i < 3; ++i) {
    Select(Entries[size_t(i)], Groups[0]);
    Form.CopyInDraw();
    EXPECT_EQ(Groups[0]->MatchByPlanning((i + 1) * 1000)->Entry(), Entries[size_t(i)]);
  }
  Select(Entries[3], Groups[0]);
  Form.CopyInDraw();
  EXPECT_EQ(UI.Messages, QStringList{u"Error: This draw is full"_qs});
  EXPECT_TRUE(Entries[3]->Matches().IsEmpty());
  // The row shows the group the entry stands in.
  const auto row = std::find_if(Form.EntryRows.begin(), Form.EntryRows.end(),
                                [&](const auto& r) { return r.StageEntry->Entry() == Entries[0]; });
  ASSERT_NE(row, Form.EntryRows.end());
  EXPECT_EQ(row->Draw, u"Group A"_qs);
}

TEST_F(LiveDrawTest, CopyingTwiceIsRefusedAndAutoShowDrawFollows) {
  Select(Entries[0], Groups[1]);
  Form.CopyInDraw();
  EXPECT_EQ(Screens.Calls.mid(1),
            (QStringList{u"UPDATE"_qs,
                         u"LIVEDRAW %1 %2 %3"_qs.arg(Event->ID()).arg(Stage->ID()).arg(Groups[1]->ID())}));
  Select(Entries[0], Groups[1]);
  Form.CopyInDraw();
  EXPECT_EQ(UI.Messages, QStringList{u"Error: This entry is already in the draw"_qs});
}

TEST_F(LiveDrawTest, RemoveTakesTheEntryOffEveryDraw) {
  Groups[0]->MatchByPlanning(1000)->SetEntry(Entries[0]);
  Groups[1]->MatchByPlanning(2000)->SetEntry(Entries[0]);
  Select(Entries[0], Groups[0]);
  Form.Remove();
  EXPECT_TRUE(Entries[0]->Matches().IsEmpty());
  EXPECT_EQ(Groups[1]->MatchByPlanning(2000)->Entry(), nullptr);
  EXPECT_EQ(Screens.Calls.count(u"UPDATE"_qs), 3);
  Select(Entries[0], Groups[0]);
  Form.Remove();
  EXPECT_EQ(UI.Messages, QStringList{u"Error: This entry is not in the draw"_qs});
}

TEST_F(LiveDrawTest, SearchFindsAPairByEitherPartner) {
  Form.SetSearchText(u"SMI"_qs);
  QStringList pairs;
  for (const auto& row : Form.EntryRows)
    pairs << row.Name1 + u'/' + row.Name2;
  pairs.sort();
  // Partners are listed in name order.
  EXPECT_EQ(pairs, (QStringList{u"Adams/Smits"_qs, u"Berg/Smith"_qs}));
}

TEST_F(LiveDrawTest, TheCommandsNameEntryEventStageAndDraw) {
  Select(Entries[2], Groups[0]);
  Form.Profile();
  Form.ShowDraws();
  Form.ShowDraw();
  Form.Update();
  EXPECT_EQ(
      Screens.Calls.mid(1),
      (QStringList{
          u"PROFILE %1"_qs.arg(Entries[2]->ID()), u"LIVEDRAW %1 %2"_qs.arg(Event->ID()).arg(Stage->ID()),
          u"LIVEDRAW %1 %2 %3"_qs.arg(Event->ID()).arg(Stage->ID()).arg(Groups[0]->ID()), u"UPDATE"_qs}));
}

TEST_F(LiveDrawTest, OneWindowOnTopThatIsNotModal) {
  TfrmLiveDraw* window = ShowLiveDraw(T, UI, Screens, nullptr);
  EXPECT_EQ(ShowLiveDraw(T, UI, Screens, nullptr), window);
  EXPECT_FALSE(window->isModal());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_EQ(window->StageEntryList()->topLevelItemCount(), 5);
  EXPECT_EQ(window->DrawList()->topLevelItemCount(), 2);
  window->StageEntryList()->topLevelItem(0)->setSelected(true);
  window->DrawList()->topLevelItem(0)->setSelected(true);
  window->Button(str::livedraw::CopyInDraw)->click();
  EXPECT_EQ(window->StageEntryList()->topLevelItem(0)->text(5), u"Group A"_qs);
  EXPECT_FALSE(window->grab().toImage().isNull());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LiveDrawWindow(), nullptr);
}

}  // namespace
