#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/ratingentry.h"
#include "people/ratingsectionsform.h"
#include "people/spliteventform.h"
#include "tests/people/peoplefixture.h"

namespace {

class SplitEventTest : public PeopleTest {
 protected:
  SplitEventTest() {
    Event = B.Event("MS");
    Event->CheckStages();
  }
  void Entries(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      TEntry* entry = B.Entry(Event);
      entry->SetPlayer1(Person(QStringLiteral("P%1").arg(i, 2, 10, QChar(u'0')).toUtf8().constData()));
      entry->SetToStageType(1);
    }
  }
  std::vector<TEvent*> Children() {
    std::vector<TEvent*> children;
    for (TEvent* event : T.Events())
      if (event->ParentEvent() == Event)
        children.push_back(event);
    return children;
  }
  TEvent* Event;
};

TEST_F(SplitEventTest, FortyEntriesInTwoSectionsOfSixteenLeaveEightInReserve) {
  Entries(40);
  TSplitEventForm form(T, UI);
  form.SetEvent(Event);
  form.SectionsChanged();
  ASSERT_EQ(Event->RatingSections().Count(), 2);
  EXPECT_EQ(form.SectionList.Count(), 2);
  EXPECT_EQ(form.SectionSizes, (QStringList{QStringLiteral("16"), QStringLiteral("16")}));
  EXPECT_EQ(form.Used.Text, QStringLiteral("32"));
  EXPECT_EQ(form.EntriesLeft.Text, QStringLiteral("8"));
  ASSERT_EQ(form.Rows.size(), 40u);
  EXPECT_EQ(form.Rows[15].Section, Event->RatingSections()[0]);
  EXPECT_EQ(form.Rows[16].Section, Event->RatingSections()[1]);
  EXPECT_EQ(form.Rows[16].Number, 1) << "numbering restarts with each section";
  EXPECT_EQ(form.Rows[32].Section, nullptr);
  EXPECT_EQ(form.Rows[32].Number, 17) << "reserve entries go on counting";
  EXPECT_EQ(form.Rows[32].Picture, 164);
  EXPECT_EQ(form.Groups.back().Caption, QStringLiteral("Reserve"));

  // An entry with a match stays behind.
  TEntry* playing = form.Rows[0].Entry;
  B.KnockOut(B.Event("other"), 2)->MatchByPlanning(2001)->SetEntry(playing);

  UI.ExpectYesNo(QStringLiteral("You have 8 entries left unassigned.\r\nAre you sure"), true);
  form.Split();
  const std::vector<TEvent*> children = Children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->Name, QStringLiteral("MS A"));
  EXPECT_EQ(children[1]->Name, QStringLiteral("MS B"));
  EXPECT_FALSE(children[0]->AllowOnlineEntry);
  EXPECT_EQ(children[0]->NumEntries(), 15);
  EXPECT_EQ(children[1]->NumEntries(), 16);
  EXPECT_EQ(playing->Event(), Event);
  EXPECT_EQ(Event->NumEntries(), 9);
  ASSERT_FALSE(children[1]->Entries().First()->StageEntries().IsEmpty());
  EXPECT_EQ(children[1]->Entries().First()->StageEntries().First()->Stage()->StageType, 1);

  // Splitting twice makes nothing new.
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to split this event?"), true);
  form.Split();
  EXPECT_EQ(UI.Messages.back(), QStringLiteral("Error: This event has been split already."));
  EXPECT_EQ(Children().size(), 2u);
  EXPECT_EQ(Event->RatingSections().Count(), 2) << "the plan stays";
}

TEST_F(SplitEventTest, ADoublesEntryWithoutPartnerIsLeftOutButKeepsItsPlace) {
  Event->EventType = 2;
  Entries(20);
  for (int32_t i = 0; i < Event->NumEntries(); ++i)
    if (i != 5)
      Event->Entries()[i]->SetPlayer2(Person("Partner"));
  TSplitEventForm form(T, UI);
  form.SetEvent(Event);
  form.SectionsChanged();
  EXPECT_EQ(form.Rows.size(), 19u);
  EXPECT_EQ(form.Used.Text, QStringLiteral("19")) << "A holds 15, B the last 4";
  int32_t inA = 0;
  for (const TSplitEntryRow& row : form.Rows)
    inA += row.Section == Event->RatingSections()[0] ? 1 : 0;
  EXPECT_EQ(inA, 15);
}

TEST_F(SplitEventTest, ARankingSplitAddsEmptySections) {
  OrganizationProfile().UseRanking = true;
  Entries(4);
  TSplitEventForm form(T, UI);
  ASSERT_EQ(form.SplitOrder.Items[1].Text, QStringLiteral("Ranking"));
  form.SetEvent(Event);
  form.SplitOrder.ItemIndex = 1;
  form.SplitOrderChanged();
  form.SectionsChanged();
  EXPECT_EQ(Event->RatingSections()[0]->Rating1, 0);
  EXPECT_EQ(form.EntriesLeft.Text, QStringLiteral("4"));
  EXPECT_TRUE(form.SectionSizes.isEmpty() || form.SectionSizes[0].isEmpty());
}

TEST_F(SplitEventTest, UnSplitDeletesTheEntryOfAPlayerWhoIsBackInTheParent) {
  Entries(4);
  TSplitEventForm form(T, UI);
  form.SetEvent(Event);
  form.Sections.SetValue(2);
  form.SectionsChanged();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to split"), true);
  form.Split();
  const std::vector<TEvent*> children = Children();
  ASSERT_EQ(children.size(), 2u);
  TEntry* moved = children[0]->Entries().First();
  TEntry* again = B.Entry(Event);
  again->SetPlayer1(moved->Player1());
  const int32_t players = Event->NumEntries() + children[0]->NumEntries() + children[1]->NumEntries();

  UI.ExpectYesNo(QStringLiteral("Are you sure you want to merge the events back together?"), true);
  form.UnSplit();
  EXPECT_TRUE(Children().empty());
  EXPECT_EQ(Event->NumEntries(), players - 1) << "the duplicate entry is deleted, not moved";
}

TEST_F(SplitEventTest, ChildDrawsBlockUnSplit) {
  Entries(2);
  TSplitEventForm form(T, UI);
  form.SetEvent(Event);
  form.SectionsChanged();
  UI.ExpectYesNo(QStringLiteral("split"), true);
  form.Split();
  B.KnockOut(Children()[0], 2);
  form.UnSplit();
  EXPECT_EQ(
      UI.Messages.back(),
      QStringLiteral("Error: One or more events have draws already.\r\n\r\nPlease remove the draws in those "
                     "events before unsplitting this event."));
  EXPECT_EQ(Children().size(), 2u);
}

TEST_F(SplitEventTest, TheSectionDialogTakesWholeNumbersOtherThanMinusOne) {
  TRatingSection* section = T.RatingSections().Add();
  section->SetEvent(Event);
  section->Rating1 = 16;
  TEventSectionForm form;
  form.SetSection(section);
  EXPECT_EQ(form.Number.Text, QStringLiteral("16"));
  for (const char* refused : {"abc", "-1", "", "1.5"}) {
    form.Number.Text = QString::fromLatin1(refused);
    const TApplyResult result = form.Apply();
    EXPECT_FALSE(result.Ok) << refused;
    EXPECT_EQ(result.Message, QStringLiteral("Please enter a valid number")) << refused;
  }
  EXPECT_EQ(section->Rating1, 16);
  form.Number.Text = QStringLiteral("12");
  EXPECT_TRUE(form.Apply().Ok);
  EXPECT_EQ(section->Rating1, 12);
}

TEST_F(SplitEventTest, ASectionCannotBeSplitAgainEditWithoutSelectionIsRefused) {
  TSplitEventForm form(T, UI);
  form.SetEvent(Event);
  EXPECT_EQ(form.SectionToEdit(), nullptr);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Please select a section.")});
}

// A rating event of singles entries with the given average ratings.
class RatingSectionsTest : public PeopleTest {
 protected:
  RatingSectionsTest() {
    Event = B.Event("HE");
    Event->SubGrading = 105;
    Event->CheckStages();
  }
  void Ratings(std::initializer_list<double> ratings) {
    for (double rating : ratings) {
      TPlayer* player = Person("P");
      TRatingEntry* entry = T.RatingEntries().Add();
      entry->RatingType = 1;
      entry->Rating1 = rating;
      entry->SetPlayer(player);
      TEntry* e = B.Entry(Event);
      e->SetPlayer1(player);
    }
  }
  // Each section's bounds as "low-high".
  QStringList Sections() const {
    QStringList texts;
    for (const TRatingSection* section : Event->RatingSections())
      texts << QStringLiteral("%1-%2").arg(section->Rating1).arg(section->Rating2);
    return texts;
  }
  TEvent* Event;
};

TEST_F(RatingSectionsTest, GroupingByWidthTopShiftDownShiftAndMinimum) {
  struct Case {
    const char* name;
    std::vector<double> ratings;
    int32_t topShift;  // times 100
    bool downShift;
    int32_t minimum;
    QStringList sections;
  };
  const Case cases[] = {
      {"width 1", {5.0, 5.4, 5.9, 6.05, 6.2}, 100, false, 1, {"5-5.9", "6.05-6.2"}},
      {"top-shift 1.50",
       {5.0, 5.4, 5.9, 6.05, 6.5, 6.6, 7.5, 7.7},
       150,
       false,
       1,
       {"5-6.5", "6.6-7.5", "7.7-7.7"}},
      {"later sections keep width 1", {3.0, 3.1, 5.0, 6.05}, 150, false, 1, {"3-3.1", "5-5", "6.05-6.05"}},
      {"down-shift from 8", {8.0, 9.5, 12.9, 13.1}, 100, true, 1, {"8-12.9", "13.1-13.1"}},
      {"down-shift off", {8.0, 9.5}, 100, false, 1, {"8-8", "9.5-9.5"}},
      {"minimum 3 drops the pair", {5.0, 5.1, 5.2, 7.0, 7.1}, 100, false, 3, {"5-5.2"}},
  };
  for (const Case& c : cases) {
    for (TEntry* entry : std::vector<TEntry*>(Event->Entries().begin(), Event->Entries().end()))
      entry->Delete();
    while (!Event->RatingSections().IsEmpty())
      Event->RatingSections().Last()->Delete();
    Ratings({});
    for (double rating : c.ratings)
      Ratings({rating});
    TRatingSectionsForm form(T, UI, c.minimum);
    ASSERT_EQ(form.Event(), Event);
    form.TopShiftBox.SelectCode(c.topShift);
    form.DownShift.Checked = c.downShift;
    form.Auto();
    EXPECT_EQ(Sections(), c.sections) << c.name;
  }
}

TEST_F(RatingSectionsTest, AnUngroupedPairShowsUnderNietIngedeeld) {
  Ratings({5.0, 5.1, 5.2, 7.0, 7.1});
  TRatingSectionsForm form(T, UI, 3);
  form.Auto();
  ASSERT_EQ(form.Groups.size(), 2u);
  EXPECT_TRUE(form.Groups[0].startsWith(QStringLiteral("A (")));
  EXPECT_TRUE(form.Groups[0].endsWith(QStringLiteral(" (3 inschrijvingen)")));
  EXPECT_EQ(form.Groups[1], QStringLiteral("NIET INGEDEELD"));
  EXPECT_EQ(form.Rows[4].Picture, 164);
}

TEST_F(RatingSectionsTest, ToevoegenRefusesEntriesThatHaveASection) {
  Ratings({5.0, 5.1, 5.2, 5.3});
  TRatingSectionsForm form(T, UI, 1);
  form.AddSection({});
  EXPECT_EQ(UI.Messages.back(), QStringLiteral("Error: U heeft geen inschrijvingen geselecteerd."));
  form.AddSection({0, 1});
  ASSERT_EQ(Event->RatingSections().Count(), 1);
  form.AddSection({1, 2});
  EXPECT_EQ(UI.Messages.back(), QStringLiteral("Error: 1 of meer inschrijvingen zitten al in een sectie."));
  EXPECT_EQ(Event->RatingSections().Count(), 1);
  // Fewer than the minimum asks first.
  form.MinEntries.SetValue(3);
  UI.ExpectYesNo(QStringLiteral("U heeft minder dan 3 inschrijvingen geselecteerd."), false);
  form.AddSection({2, 3});
  EXPECT_EQ(Event->RatingSections().Count(), 1);
}

TEST_F(RatingSectionsTest, SplitsenOutsideTheFederationFillsOnlyExistingChildEvents) {
  Ratings({5.0, 5.1, 7.0, 7.1});
  TEvent* child = B.Event("HE 1");
  child->SetParentEvent(Event);
  TRatingSectionsForm form(T, UI, 1);
  form.Auto();
  ASSERT_EQ(Event->RatingSections().Count(), 2);
  UI.ExpectYesNo(QStringLiteral("Weet u zeker dat u het onderdeel HE wilt opsplitsen in 2 secties?"), true);
  form.Split();
  EXPECT_EQ(child->NumEntries(), 2);
  EXPECT_EQ(Event->NumEntries(), 2);
  EXPECT_TRUE(child->Name.startsWith(QStringLiteral("HE A (")));
  EXPECT_TRUE(form.IsSplit());
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Rows[0].Name, QStringLiteral("Dit onderdeel is al gesplitst."));
  EXPECT_TRUE(form.ResetSplitEnabled);
  EXPECT_FALSE(form.SplitEnabled || form.AddEnabled || form.AutoEnabled);

  UI.ExpectYesNo(QStringLiteral("ongedaan"), true);
  form.ResetSplit();
  EXPECT_EQ(Event->NumEntries(), 4);
  EXPECT_EQ(child->Name, QStringLiteral("HE A"));
}

TEST_F(RatingSectionsTest, TheFederationGetsAChildEventPerSection) {
  Organization(104);
  Ratings({5.0, 5.1, 7.0, 7.1});
  TRatingSectionsForm form(T, UI, 1);
  form.Auto();
  UI.ExpectYesNo(QStringLiteral("opsplitsen in 2 secties"), true);
  form.Split();
  int32_t children = 0;
  for (const TEvent* event : T.Events())
    children += event->ParentEvent() == Event && event->NumEntries() == 2 ? 1 : 0;
  EXPECT_EQ(children, 2);
  UI.ExpectYesNo(QStringLiteral("ongedaan"), true);
  form.ResetSplit();
  EXPECT_EQ(Event->NumChildEvents(), 0) << "the emptied child events go";
}

TEST_F(RatingSectionsTest, WithoutRatingEventsTheDialogSaysSoInDutch) {
  Event->SubGrading = 0;
  TRatingSectionsForm form(T, UI, 3);
  form.Activated();
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: Er zijn geen rating onderdelen")));
  EXPECT_FALSE(form.AutoEnabled || form.ResetSplitEnabled);
}

}  // namespace
