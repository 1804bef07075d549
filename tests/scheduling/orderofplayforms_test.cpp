#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamenttime.h"
#include "scheduling/gui/convertoopform.h"
#include "scheduling/gui/drawlocationform.h"
#include "scheduling/gui/filloopform.h"
#include "scheduling/gui/matchprioritiesform.h"
#include "scheduling/gui/oopitempropertiesform.h"
#include "scheduling/gui/oopropertiesform.h"
#include "scheduling/orderofplaylayout.h"
#include "storage/settingnames.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// "R<round> <court>" of the match's cell in the order of play, "-" for none.
QString CellOf(const TMatch* match, const TOrderOfPlay* oop) {
  for (const TOrderOfPlayItem* cell : match->OrderOfPlayItems())
    if (cell->OrderOfPlay() == oop)
      return QStringLiteral("R%1 %2").arg(cell->RoundNr()).arg(cell->Court()->Name);
  return QStringLiteral("-");
}

// The fixture with the table's cells made and a settings file for the forms.
struct TOOPForms {
  explicit TOOPForms(int32_t rounds = 6) {
    f.oop->NumRounds = rounds;
    TOrderOfPlayLayout(*f.t, *f.oop, nullptr);
  }
  TOrderOfPlayFixture f;
  TSettingsFile file;
  TScriptedUserInterface ui;
};

}  // namespace

TEST(FillOOPForm, PlacesInListOrderKeepingRestRounds) {
  struct TCase {
    const char* Name;
    int32_t Rounds;
    bool ParkOnly;
    const char* Expected;  // cells of 2001, 2002 and 1001
    const char* Message;
  };
  const TCase cases[] = {
      {"all courts", 6, false, "R1 Centre|R1 Court 2|R3 Centre", nullptr},
      {"one location's courts", 6, true, "R1 Court 2|R2 Court 2|R4 Court 2", nullptr},
      {"too small: the shortfall is told", 1, false, "R1 Centre|R1 Court 2|-",
       "Error: 1 matches could not be scheduled with the current settings"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOOPForms s(c.Rounds);
    TLocation* park = s.f.b->Location();
    park->Name = QStringLiteral("Park");
    s.f.court2->SetLocation(park);
    TFillOOPForm form(*s.f.t, s.file.Settings(), s.ui);
    form.Load();
    EXPECT_EQ(form.RoundsBetweenMatches.Value(), 1) << "the stored default";
    if (c.ParkOnly)
      form.Location.SelectObject(park);
    form.OrderOfPlay = s.f.oop;
    for (int32_t planning : {2001, 2002, 1001})
      form.MatchList.Add(s.f.At(planning));
    form.Fill();
    EXPECT_EQ(QStringList({CellOf(s.f.At(2001), s.f.oop), CellOf(s.f.At(2002), s.f.oop),
                           CellOf(s.f.At(1001), s.f.oop)})
                  .join(QLatin1Char('|')),
              QString::fromLatin1(c.Expected));
    EXPECT_EQ(s.ui.Messages.join(QLatin1Char('\n')), c.Message ? QString::fromLatin1(c.Message) : QString());
    EXPECT_EQ(s.f.At(2001)->PlayTime(), s.f.day->Date) << "the day without a clock time";
  }
}

TEST(FillOOPForm, NothingToPlaceSaysNothingAndStoresTheRounds) {
  TOOPForms s;
  TFillOOPForm form(*s.f.t, s.file.Settings(), s.ui);
  form.Load();
  form.OrderOfPlay = s.f.oop;
  form.RoundsBetweenMatches.SetValue(3);
  EXPECT_EQ(form.Fill(), 0);
  EXPECT_TRUE(s.ui.Messages.isEmpty());
  EXPECT_EQ(s.file.Settings().GetSettingInteger(setting::RoundsBetweenMatches.Text(), 1), 3);
}

namespace {

// A day of four slots from 09:00 with its own order of play.
struct TConvertCase : TOOPForms {
  TConvertCase() {
    f.t->TournamentDays().SetNrOfTimesPerDay(4);
    day = f.t->TournamentDays().Add();
    day->Date = EncodeDate(2025, 6, 4);
    day->SetID(2);
    for (int32_t i = 0; i < 4; ++i)
      day->TournamentTimes()[i]->Time = (9 + i) / 24.0;
    oop = f.AddOrderOfPlay(day);
    oop->NumRounds = 1;
  }
  void Plan(int32_t planning, int32_t hour, TCourt* court) {
    TMatch* match = f.At(planning);
    match->SetPlayTime(day->Date + hour / 24.0);
    match->SetCourt(court);
    match->Save();
  }
  TTournamentDay* day = nullptr;
  TOrderOfPlay* oop = nullptr;
};

}  // namespace

TEST(ConvertOOPForm, ASlotPerRoundStartingAtThenFollowedBy) {
  TConvertCase c;
  c.Plan(2001, 9, c.f.centre);
  c.Plan(2002, 10, c.f.court2);
  c.Plan(1001, 12, c.f.centre);
  TConvertOOPForm form(*c.f.t, c.file.Settings(), c.ui);
  form.Load();
  form.Day.SelectObject(c.day);
  form.DayChanged();
  EXPECT_EQ(form.TimeSlots.size(), 4);
  form.To.Text = QStringLiteral("11:00");
  ASSERT_TRUE(form.DoIt());
  EXPECT_EQ(c.oop->NumRounds, 3) << "three slots in range";
  EXPECT_EQ(CellOf(c.f.At(2001), c.oop), QStringLiteral("R1 Centre"));
  EXPECT_EQ(CellOf(c.f.At(2002), c.oop), QStringLiteral("R2 Court 2"));
  EXPECT_EQ(CellOf(c.f.At(1001), c.oop), QStringLiteral("-")) << "12:00 lies outside the range";
  EXPECT_EQ(c.f.At(1001)->PlayTime(), c.day->Date + 12 / 24.0);
  const TOrderOfPlayItem* first = c.oop->OrderOfPlayItems().ItemByCourtRound(c.f.centre, 1);
  EXPECT_EQ(first->OrderOfPlayType, 1);
  EXPECT_DOUBLE_EQ(first->Time, 9 / 24.0);
  EXPECT_EQ(c.oop->OrderOfPlayItems().ItemByCourtRound(c.f.court2, 2)->OrderOfPlayType, 0);
  EXPECT_EQ(c.f.At(2001)->PlayTime(), c.day->Date) << "the clock time is gone";
  EXPECT_EQ(c.f.At(2001)->Court(), c.f.centre);
}

TEST(ConvertOOPForm, EdgeCases) {
  {
    SCOPED_TRACE("an unchecked court keeps its times");
    TConvertCase c;
    c.Plan(2001, 9, c.f.centre);
    c.Plan(2002, 9, c.f.court2);
    TConvertOOPForm form(*c.f.t, c.file.Settings(), c.ui);
    form.Load();
    form.Day.SelectObject(c.day);
    for (auto& check : form.Courts)
      check.Checked = check.Court != c.f.court2;
    ASSERT_TRUE(form.DoIt());
    EXPECT_EQ(CellOf(c.f.At(2001), c.oop), QStringLiteral("R1 Centre"));
    EXPECT_EQ(CellOf(c.f.At(2002), c.oop), QStringLiteral("-"));
    EXPECT_EQ(c.f.At(2002)->PlayTime(), c.day->Date + 9 / 24.0);
  }
  {
    SCOPED_TRACE("two matches in one cell: the first keeps it, the second is counted");
    TConvertCase c;
    c.Plan(2001, 10, c.f.centre);
    c.Plan(2002, 10, c.f.centre);
    TConvertOOPForm form(*c.f.t, c.file.Settings(), c.ui);
    form.Load();
    form.Day.SelectObject(c.day);
    ASSERT_TRUE(form.DoIt());
    EXPECT_EQ(form.Converted, 1);
    EXPECT_EQ(form.Skipped, 1);
    EXPECT_EQ(c.ui.Messages,
              QStringList{QStringLiteral("Error: 1 matches could not be scheduled with the current settings")});
    const int32_t inCell = CellOf(c.f.At(2001), c.oop) != QStringLiteral("-") ? 2002 : 2001;
    EXPECT_EQ(c.f.At(inCell)->PlayTime(), c.day->Date + 10 / 24.0) << "the later match keeps its time";
  }
  {
    SCOPED_TRACE("from later than every slot: nothing changes");
    TConvertCase c;
    c.Plan(2001, 9, c.f.centre);
    TConvertOOPForm form(*c.f.t, c.file.Settings(), c.ui);
    form.Load();
    form.Day.SelectObject(c.day);
    form.From.Text = QStringLiteral("22:00");
    ASSERT_TRUE(form.DoIt());
    EXPECT_EQ(c.oop->NumRounds, 1);
    EXPECT_EQ(c.f.At(2001)->PlayTime(), c.day->Date + 9 / 24.0);
  }
  {
    SCOPED_TRACE("a time that is no time");
    TConvertCase c;
    TConvertOOPForm form(*c.f.t, c.file.Settings(), c.ui);
    form.Load();
    form.To.Text = QStringLiteral("25:99");
    const TApplyResult result = form.DoIt();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message, QStringLiteral("Not a valid time"));
    EXPECT_EQ(result.Field, &form.To);
  }
}

TEST(OOPItemPropertiesForm, HeadingsTimesAndRefusal) {
  TOOPForms s;
  TOrderOfPlayItem* cell = s.f.oop->OrderOfPlayItems().ItemByCourtRound(s.f.centre, 1);
  TOOPItemPropertiesForm form;
  QStringList captions;
  for (const TChoiceItem& item : form.Heading.Items)
    captions << QString::number(item.Code);
  EXPECT_EQ(captions.join(QLatin1Char(',')), QStringLiteral("1,0,2,6,4,7,3,5,9,8"));
  EXPECT_EQ(TOOPItemPropertiesForm::HeadingCaption(1), QStringLiteral("Starting at "));
  cell->OrderOfPlayType = 12;
  form.SetOOPItem(cell);
  EXPECT_FALSE(form.Heading.HasSelection()) << "a heading the list lacks selects nothing";

  form.Heading.SelectCode(1);
  form.HeadingChanged();
  EXPECT_TRUE(form.Time.Enabled);
  form.Time.Text = QStringLiteral("xx");
  const TApplyResult refused = form.Apply();
  EXPECT_EQ(refused.Message, QStringLiteral("xx is not a valid time."));
  EXPECT_EQ(cell->OrderOfPlayType, 12) << "nothing is saved";

  form.Time.Text = QStringLiteral("14:30");
  form.Text.Text = QStringLiteral("Final");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(cell->OrderOfPlayType, 1);
  EXPECT_DOUBLE_EQ(cell->Time, 14.5 / 24.0);
  EXPECT_EQ(cell->Text, QStringLiteral("Final"));

  form.Heading.SelectCode(9);
  form.HeadingChanged();
  EXPECT_FALSE(form.Time.Enabled);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(cell->Time, 0.0) << "\"Time TBA\" clears the time";
}

TEST(OOPPropertiesForm, RoundsAndCourtsAskBeforeDroppingMatches) {
  TOOPForms s;
  TOrderOfPlayItem* cell = s.f.oop->OrderOfPlayItems().ItemByCourtRound(s.f.court2, 5);
  cell->SetMatch(s.f.At(2001));
  s.f.At(2001)->SetPlayTimeFromOOP();
  TOOPPropertiesForm form(*s.f.t, s.file.Settings(), s.ui);
  form.SetOOP(s.f.oop);
  ASSERT_EQ(form.Courts.size(), 2u);
  EXPECT_TRUE(form.Courts[0].Checked && form.Courts[1].Checked);
  const int32_t court2 = form.Courts[0].Court == s.f.court2 ? 0 : 1;

  s.ui.ExpectYesNo(QStringLiteral("Court 2 still has matches assigned"), false);
  form.CourtCheckChanged(court2, false);
  EXPECT_TRUE(form.Courts[size_t(court2)].Checked) << "No checks the court again";

  form.NumRounds.SetValue(3);
  s.ui.ExpectYesNo(QStringLiteral("Rounds higher than 3 still has matches"), false);
  EXPECT_FALSE(form.Apply());
  EXPECT_EQ(s.f.oop->NumRounds, 6) << "No changes nothing";

  s.ui.ExpectYesNo(QStringLiteral("Are you sure you want to remove these round(s)"), true);
  form.Text1.Text = QStringLiteral("Footer");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(s.f.oop->NumRounds, 3);
  EXPECT_EQ(s.f.oop->Text1, QStringLiteral("Footer"));
  EXPECT_EQ(s.f.oop->OrderOfPlayItems().ItemByCourtRound(s.f.court2, 5), nullptr);
  EXPECT_EQ(s.f.At(2001)->OrderOfPlayItems().Count(), 0);
  EXPECT_EQ(s.f.At(2001)->PlayTime(), 0.0) << "the dropped match is unscheduled";
  EXPECT_TRUE(s.ui.AllUsed());
}

TEST(DrawLocationForm, PendingUntilOkAndTheRefusals) {
  TOOPForms s;
  TLocation* park = s.f.b->Location();
  park->Name = QStringLiteral("Park");
  s.f.court2->SetLocation(park);
  park->Courts().Add(s.f.court2);
  TDrawLocationForm form(*s.f.t, s.ui);
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Court.Items.front().Text, QStringLiteral("<All Courts>"));
  EXPECT_FALSE(form.Assign());
  form.Rows[0].Selected = true;
  form.Location.ItemIndex = -1;
  EXPECT_FALSE(form.Assign());
  form.Location.SelectObject(park);
  form.LocationChanged();
  form.Court.ItemIndex = -1;
  EXPECT_FALSE(form.Assign());
  EXPECT_EQ(s.ui.Messages, QStringList({QStringLiteral("Information: Please select a draw."),
                                        QStringLiteral("Information: Please select a location."),
                                        QStringLiteral("Information: Please select a court.")}));
  form.Court.ItemIndex = 0;
  ASSERT_TRUE(form.Assign());
  EXPECT_EQ(s.f.draw->Location(), nullptr) << "pending until OK";
  EXPECT_EQ(form.Rows[0].LocationText(), QStringLiteral("Park"));
  EXPECT_EQ(form.Ok(), 1);
  EXPECT_EQ(s.f.draw->Location(), park);
  EXPECT_EQ(s.f.draw->Court(), nullptr) << "<All Courts>: no court";
  EXPECT_EQ(form.Ok(), 0) << "an unchanged draw is not saved again";
}

TEST(MatchPrioritiesForm, OnlyKnownSidesHighestFirst) {
  TOrderOfPlayFixture f;
  // 2002's first entry is seeded; 2001 and 2002 are otherwise alike; the final is not ready.
  f.draw->SetStage(f.b->Stage(f.event));
  TStageEntry* seeded = f.t->StageEntries().Add();
  seeded->SetEntry(f.At(3003)->Entry());
  seeded->SetStage(f.draw->Stage());
  seeded->Seed1 = 1;
  f.t->ClassifyAllMatches();
  TMatchPrioritiesForm form(*f.t);
  form.Fill();
  ASSERT_EQ(form.Rows.size(), 2u) << "the final's sides are not known";
  EXPECT_EQ(form.Rows[0].Match, f.At(2002));
  EXPECT_EQ(form.Rows[0].Priority, form.Rows[1].Priority + 4);
  EXPECT_EQ(form.Rows[1].Priority, 4 * form.Rows[1].Matches + form.Rows[1].NotAvailable / 4)
      << "each possible match adds 4, each 4 % unavailability 1";
  ASSERT_EQ(form.Players.size(), 2u);
  EXPECT_EQ(form.Players[0].Name, f.players[2]->FormatName());

  int32_t planned = 0;
  form.PlanMatch = [&planned](TMatch*) { ++planned; };
  form.PlanSelected();
  EXPECT_EQ(planned, 1);
  EXPECT_EQ(form.Rows.size(), 2u) << "cancelled planning keeps the list";
}

TEST(MatchPrioritiesForm, UnavailabilityCountsAQuarter) {
  TOrderOfPlayFixture f;
  // The fixture's day has no slots; a later day of five hourly slots holds the count.
  TTournamentDay* day = f.t->TournamentDays().Add();
  day->Date = EncodeDate(2099, 6, 4);
  f.t->TournamentDays().SetNrOfTimesPerDay(5);
  while (day->TournamentTimes().Count() < 5)
    day->TournamentTimes().Add();
  for (int32_t i = 0; i < 5; ++i)
    day->TournamentTimes()[i]->Time = (9 + i) / 24.0;
  f.t->ClassifyAllMatches();
  TMatchPrioritiesForm form(*f.t);
  const int32_t before = form.Priority(f.At(2001));
  TAvailability* record = f.t->Availabilities().Add();
  record->Date = day->Date;
  for (int32_t quarter = 9 * 4; quarter < 11 * 4; ++quarter)
    IncludeAvailabilityBit(record->AvailabilityBits, quarter);
  f.players[0]->Availability().Add(record);
  form.Fill();
  ASSERT_EQ(f.At(2001)->NotAvailablePercentage(), 40) << "two of five slots";
  EXPECT_EQ(form.Priority(f.At(2001)), before + 10);
}
