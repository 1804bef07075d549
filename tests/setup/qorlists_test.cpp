#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/information/entryformitem.h"
#include "model/kernel/korveltransaction.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/venue/tournamenttime.h"
#include "storage/tournamentdaytables.h"
#include "tests/setup/qorpropertiesfixture.h"

#include <QFile>

namespace {

TEST_F(QorPropertiesTest, TheEventsListShowsTheirSizes) {
  UseEdition(edDEZURA);
  TEvent* event = NewEvent("BS", 4, 1);
  event->MainDrawSize = 32;
  event->MainMaxEntries = 24;
  event->QualDrawSize = 24;
  event->QualMaxEntries = 16;
  event->QualEndSize = 6;
  event->ConsolationSize = 8;
  auto form = OpenQor();
  ASSERT_EQ(form->Lists[qlEvents].Rows.size(), 1u);
  EXPECT_EQ(form->Lists[qlEvents].Rows[0].SubItems, (QStringList{"Boys", "Singles", "24", "16 > 6", "8"}));
}

TEST_F(QorPropertiesTest, EditingRebuildsTheEventsDrawsUnlessItIsBlocked) {
  Dialogs.Present = {TSetupDialog::EventProperties};
  TEvent* event = NewEvent("MS");
  event->QualDrawSize = 0;
  Dialogs.OnEdit = [](TEntity* e) { static_cast<TEvent*>(e)->MainDrawSize = 48; };
  auto form = OpenQor();
  form->Lists[qlEvents].Selected = 0;
  form->EditEvent();
  EXPECT_EQ(Dialogs.Opened, QStringList{"Event"});
  ASSERT_EQ(event->Draws().Count(), 1);
  EXPECT_EQ(event->Draws()[0]->Name, QStringLiteral("Singles Main Draw"));
  EXPECT_EQ(event->Draws()[0]->DrawSize, 48);
  EXPECT_EQ(form->Lists[qlEvents].SelectedEntity(), event);
  EXPECT_FALSE(UI.BusyCursorShown);

  Settings().SetSettingBool(QStringLiteral("BlockEventEdit"), true);
  form->EditEvent();
  EXPECT_EQ(UI.Messages, QStringList{"Error: Sorry, event editing is not allowed in this tournament"});
  EXPECT_EQ(Dialogs.Opened.size(), 1);
}

TEST_F(QorPropertiesTest, DeletingAnEventTakesItsDrawsButNotItsEntries) {
  TEvent* kept = NewEvent("MD", 1, 2);
  TEvent* gone = NewEvent("MS");
  AssignQorDrawNames(DM, gone);
  TEntry* entry = Tournament.Entries().Add();
  entry->SetEvent(kept);
  entry->Save();
  auto form = OpenQor();
  EXPECT_FALSE(form->EventDelete.Visible);  // the key deletes all the same
  Select(form->Lists[qlEvents], QStringLiteral("MD"));
  form->DeleteEvent();
  EXPECT_EQ(UI.Messages, QStringList{"Error: This event still has entries."});
  Select(form->Lists[qlEvents], QStringLiteral("MS"));
  UI.ExpectYesNo(QStringLiteral("delete event MS"), true);
  form->DeleteEvent();
  EXPECT_EQ(Captions(form->Lists[qlEvents]), QStringList{"MD"});
  EXPECT_EQ(Tournament.Events().Count(), 1);
  EXPECT_EQ(DM.Connection().execAndGet("SELECT count(*) FROM draw").getInt(), 0);
  EXPECT_EQ(DM.Connection().execAndGet("SELECT count(*) FROM playermatch").getInt(), 0);
  EXPECT_EQ(form->Lists[qlEvents].Selected, 0);
}

struct TPickCase {
  const char* Name;
  int Edition;
  const char* Caption;
  QStringList SubItems;
  int32_t Gender, Type;
  bool SeparateSeeding;
  QStringList Draws;  // "name size"
  int32_t Grading;
};

TEST_F(QorPropertiesTest, PickedRowsBecomeEventsWithTheirDraws) {
  const TPickCase cases[] = {
      {"boys' doubles on the beach", edRURODE, "QOR BD18", {"Boys", "Doubles", "", "", "18"}, 4, 2, false,
       {"Boys Doubles Main Draw 16"}, 0},
      {"men's doubles on the beach", edRURODE, "QOR MD", {"Men", "Doubles"}, 1, 2, false,
       {"Men's Doubles Main Draw 16"}, 0},
      {"wheelchair quad singles", edZIVOVA, "QS2", {"quad", "Singles"}, 7, 1, false, {"Quad Singles Main Draw 16"}, 4},
      {"wheelchair boys' doubles", edZIVOVA, "BD", {"Boys", "Doubles"}, 4, 2, false, {"Boys Doubles Main Draw 4"}, 3},
  };
  Dialogs.Present = {TSetupDialog::EventPicker};
  for (const TPickCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UseEdition(c.Edition);
    Dialogs.Picked = TPickedEvents{{{QStringLiteral("not ticked"), {"Men", "Singles"}, false},
                                    {QString::fromLatin1(c.Caption), c.SubItems, true}},
                                   QStringLiteral("25.00")};
    auto form = OpenQor();
    form->PickEvents();
    TEvent* event = Tournament.Events().ItemByName(QString::fromLatin1(c.Caption));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Tournament.Events().ItemByName(QStringLiteral("not ticked")), nullptr);
    EXPECT_EQ(event->Gender, c.Gender);
    EXPECT_EQ(event->EventType, c.Type);
    EXPECT_EQ(event->SeparateSeeding(), c.SeparateSeeding);
    EXPECT_EQ(event->Grading, c.Grading);
    EXPECT_EQ(event->Fee, Currency::FromInt(25));
    QStringList draws;
    for (const TDraw* draw : event->Draws())
      draws << QStringLiteral("%1 %2").arg(draw->Name).arg(draw->DrawSize);
    EXPECT_EQ(draws, c.Draws);
    EXPECT_GT(event->ID(), 0);
    EXPECT_TRUE(Captions(form->Lists[qlEvents]).contains(QString::fromLatin1(c.Caption)));
  }
}

TEST_F(QorPropertiesTest, LocationsAreAddedNamedAndKeptOnlyWithCourts) {
  UseEdition(edRUREDI);
  Dialogs.Present = {TSetupDialog::LocationProperties};
  TLocation* first = Tournament.Locations().Add();
  first->Name = QStringLiteral("Centre");
  first->Save();
  auto form = OpenQor();
  form->DaysAndTimes().Calendar = EncodeDate(2025, 7, 1);
  form->AddDayClicked();
  // Cancelled without courts: gone again. The days were written for the location dialog.
  Dialogs.EditAnswer = false;
  form->AddLocation();
  EXPECT_EQ(Tournament.Locations().Count(), 1);
  EXPECT_EQ(Tournament.TournamentDays().Count(), 1);
  EXPECT_EQ(Dialogs.LastTimeGrid, &form->DaysAndTimes());
  // Cancelled after a court was made: kept, named by its place.
  Dialogs.OnEdit = [this](TEntity* e) {
    TCourt* court = Tournament.Courts().Add();
    court->SetLocation(static_cast<TLocation*>(e));
    court->Name = QStringLiteral("1");
    court->Save();
  };
  form->AddLocation();
  EXPECT_EQ(Captions(form->Lists[qlLocations]), (QStringList{"Centre", "Location 2"}));
  EXPECT_EQ(form->Lists[qlLocations].Selected, 1);
  // Edit writes the times per day first.
  form->TimesPerDay.SetValue(6);
  form->Lists[qlLocations].Selected = -1;
  form->EditLocation();
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("NrTimes"), 0), 6);
  EXPECT_EQ(Tournament.TournamentDays().NrOfTimesPerDay(), 6);
}

TEST_F(QorPropertiesTest, TheOnlyLocationCannotBeDeleted) {
  TLocation* only = Tournament.Locations().Add();
  only->Name = QStringLiteral("Park");
  only->Save();
  auto form = OpenQor();
  form->Lists[qlLocations].Selected = 0;
  form->DeleteLocation();
  EXPECT_EQ(UI.Messages, QStringList{"Error: This location can not be deleted, you need at least 1 location."});
  TLocation* second = Tournament.Locations().Add();
  second->Name = QStringLiteral("Beach");
  second->Save();
  form->LoadLocations();
  Select(form->Lists[qlLocations], QStringLiteral("Beach"));
  UI.ExpectYesNo(QStringLiteral("delete location Beach"), true);
  form->DeleteLocation();
  EXPECT_EQ(Tournament.Locations().Count(), 1);
  EXPECT_EQ(Captions(form->Lists[qlLocations]), QStringList{"Park"});
}

TEST_F(QorPropertiesTest, OfficialsComeFromTheMasterListOrByHand) {
  Dialogs.Present = {TSetupDialog::OfficialPropertiesQOR, TSetupDialog::InsertOfficial};
  Settings().SetSettingFloat(QStringLiteral("WeekOf"), EncodeDate(2025, 5, 12));
  // From the master list, its dialog cancelled: the official goes again.
  TOfficial* inserted = Tournament.Officials().Add();
  inserted->Name = QStringLiteral("Listed");
  inserted->Save();
  Dialogs.InsertAnswer = {true, inserted, QStringLiteral("X1"), false};
  Dialogs.EditAnswer = false;
  auto form = OpenQor();
  form->AddOfficial();
  EXPECT_EQ(Dialogs.Opened, (QStringList{"InsertOfficial", "OfficialQOR"}));
  EXPECT_EQ(Tournament.Officials().Count(), 0);
  // "Create New" in the insert dialog: one by hand, dated by the week.
  Dialogs.Opened.clear();
  Dialogs.InsertAnswer = {false, nullptr, QString(), true};
  Dialogs.EditAnswer = true;
  form->AddOfficial();
  EXPECT_EQ(Dialogs.Opened, (QStringList{"InsertOfficial", "OfficialQOR"}));
  ASSERT_EQ(Tournament.Officials().Count(), 1);
  EXPECT_EQ(Tournament.Officials()[0]->StartDate(), EncodeDate(2025, 5, 12));
  // The regional federation always makes them by hand.
  UseEdition(edMVJX);
  Dialogs.Opened.clear();
  auto regional = OpenQor();
  regional->AddOfficial();
  EXPECT_EQ(Dialogs.Opened, QStringList{"OfficialQOR"});
  EXPECT_EQ(Tournament.Officials().Count(), 2);
  // Edit without a selection tells so.
  regional->Lists[qlOfficials].Selected = -1;
  regional->EditOfficialClicked();
  EXPECT_EQ(UI.Messages, QStringList{"Information: Please select an official"});
}

TEST_F(QorPropertiesTest, TheHiddenKeyOpensTheCategoryPicker) {
  Dialogs.Present = {TSetupDialog::CategoryPicker};
  auto form = OpenQor();
  EXPECT_TRUE(form->HiddenKey(u'E'));
  EXPECT_FALSE(form->HiddenKey(u'P'));
  EXPECT_EQ(Dialogs.Opened, QStringList{"PickEventsByCategory"});
}

TEST_F(QorPropertiesTest, EntryFormItemsMoveAndGo) {
  UseEdition(edRUREDI);
  for (const char* name : {"Shirt", "Dinner", "Towel"}) {
    TEntryFormItem* item = Tournament.EntryFormItems().Add();
    item->FieldName = QString::fromLatin1(name);
    item->DisplayOrder = Tournament.EntryFormItems().Count();
    item->Save();
  }
  auto form = OpenQor();
  Select(form->Lists[qlEntryFormItems], QStringLiteral("Towel"));
  form->MoveEntryFormItem(-1);
  EXPECT_EQ(Captions(form->Lists[qlEntryFormItems]), (QStringList{"Shirt", "Towel", "Dinner"}));
  EXPECT_EQ(form->Lists[qlEntryFormItems].Selected, 1);
  Select(form->Lists[qlEntryFormItems], QStringLiteral("Dinner"));
  form->MoveEntryFormItem(1);  // the last row stays
  EXPECT_EQ(Captions(form->Lists[qlEntryFormItems]), (QStringList{"Shirt", "Towel", "Dinner"}));
  UI.ExpectYesNo(QStringLiteral("delete Dinner"), true);
  form->DeleteEntryFormItem();
  EXPECT_EQ(Tournament.EntryFormItems().Count(), 2);
}

TEST_F(QorPropertiesTest, LiveScoreSavesOnlyTheChangedMatchesInOneBulkChange) {
  TEvent* event = NewEvent("MS");
  event->QualDrawSize = 0;
  event->MainDrawSize = event->MainMaxEntries = 8;
  AssignQorDrawNames(DM, event);
  auto form = OpenQor();
  TPropertiesList& rounds = form->Lists[qlRounds];
  ASSERT_EQ(rounds.Rows.size(), 3u);  // 8 lines: three rounds
  EXPECT_EQ(rounds.Rows[0].Caption, QStringLiteral("MS - Singles Main Draw"));
  auto* first = static_cast<TMatch*>(rounds.Rows[0].Entity);
  TMatchList sameRound;
  first->MatchesInSameRound(sameRound, false);
  ASSERT_EQ(sameRound.Count(), 4);
  sameRound[1]->SetLivescore(1);
  int32_t commits = 0, saved = 0;
  uint32_t types = 0;
  auto write = Tournament.OnCommitTransaction;
  Tournament.OnCommitTransaction = [&] {
    ++commits;
    saved += Tournament.Transaction().MatchListSave.Count();
    types = Tournament.Transaction().MatchListTypes();
    write();
  };
  form->RoundsNone();
  rounds.Rows[0].Checked = true;
  form->SetRoundsLivescore(1);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(saved, 3);
  EXPECT_EQ(types, 1u << mltBatch);
  for (const TMatch* match : sameRound)
    EXPECT_EQ(match->Livescore(), 1);
  SQLite::Statement stored(DM.Connection(), "SELECT count(*) FROM playermatch WHERE livescore = 1");
  ASSERT_TRUE(stored.executeStep());
  EXPECT_EQ(stored.getColumn(0).getInt(), 3);  // the fourth was only set in the model
  form->RoundsAll();
  form->SetRoundsVideoStreaming(1);
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(saved, 3 + 7);
}

// Another tournament file with three slots a day over two locations: the days of a different
// week, matched by their order.
TEST_F(QorPropertiesTest, TimesAreImportedByTheOrderOfTheDays) {
  const QString other = FDir.filePath(QStringLiteral("other.jx"));
  {
    TDM::CreateFile(other);
    TMemorySecretStore secrets;
    TDM dm(&secrets);
    dm.Open(other);
    TTournament t;
    dm.ConnectDB(t);
    dm.Settings().SetSettingInteger(QStringLiteral("NrTimes"), 3);
    t.TournamentDays().SetNrOfTimesPerDay(3);
    for (const char* name : {"A", "B"}) {
      TLocation* location = t.Locations().Add();
      location->Name = QString::fromLatin1(name);
      location->Save();
    }
    const QStringList times[] = {{"09:00", "11:00", "13:00"}, {"10:00", "12:00", ""}, {"08:30", "", ""}};
    for (int d = 0; d < 3; ++d) {
      TTournamentDay* day = t.TournamentDays().Add();
      day->Date = EncodeDate(2024, 1, 10 + d);
      day->Save();
      for (int slot = 0; slot < 3; ++slot) {
        day->TournamentTimes()[slot]->Time = TDayTimesWorkingCopy::ReadTime(times[d][slot]).value_or(0);
        day->TournamentTimes()[slot]->SetLocationCapacity(t.Locations()[1], 2);
      }
    }
    SaveTournamentTimes(dm, t);
    dm.Close();
  }
  Day(2025, 8, 1);
  Day(2025, 8, 2);
  Tournament.TournamentDays().SetNrOfTimesPerDay(1);
  auto form = OpenQor();
  UI.ExpectOpenFile(other);
  form->ImportClicked();
  EXPECT_EQ(UI.FileChoices.back().Filter, QStringLiteral("Tournament files (*.jx)|*.jx"));
  EXPECT_EQ(form->TimesPerDay.Value(), 3);
  TDayTimesWorkingCopy& grid = form->DaysAndTimes();
  ASSERT_EQ(grid.Rows().size(), 2u);
  EXPECT_EQ(grid.Rows()[0].Cells, (QStringList{"09:00", "11:00", "13:00"}));
  EXPECT_EQ(grid.Rows()[1].Cells, (QStringList{"10:00", "12:00", ""}));
  EXPECT_GT(UI.ProcessEventsCalls, 0);

  // A file that is no tournament file is named in an error and changes nothing.
  const QString junk = FDir.filePath(QStringLiteral("junk.jx"));
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database at all, just text");
  }
  UI.ExpectOpenFile(junk);
  form->ImportClicked();
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: "))) << UI.Messages[0].toStdString();
  EXPECT_TRUE(UI.Messages[0].contains(junk));
  EXPECT_EQ(grid.Rows()[0].Cells, (QStringList{"09:00", "11:00", "13:00"}));
}

TEST_F(QorPropertiesTest, CopyAsksAndFillsEveryDay) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  Day(2025, 8, 1, {"09:00", "10:00"});
  Day(2025, 8, 2);
  auto form = OpenQor();
  form->DaysAndTimes().CurrentRow = 1;
  UI.ExpectYesNo(QStringLiteral("copy the times from the selected day to all days"), true);
  form->CopyClicked();
  EXPECT_EQ(form->DaysAndTimes().Rows()[1].Cells, (QStringList{"09:00", "10:00"}));
}

TEST_F(QorPropertiesTest, CopyWithoutDaysShowsTheDaysPage) {
  auto empty = OpenQor();
  empty->DaysAndTimes().CurrentRow = 0;
  empty->CopyClicked();
  EXPECT_EQ(UI.Messages.last(), QStringLiteral("Error: Please add some days to your tournament before defining playing times."));
  EXPECT_EQ(empty->ActivePage, int32_t(qpDays));
}

}  // namespace

namespace {

TEST_F(QorPropertiesTest, AnOfficialWithMatchesStays) {
  TEvent* event = NewEvent("MS");
  event->QualDrawSize = 0;
  event->MainDrawSize = event->MainMaxEntries = 4;
  AssignQorDrawNames(DM, event);
  TOfficial* busy = Tournament.Officials().Add();
  busy->Name = QStringLiteral("Busy");
  busy->Save();
  TOfficial* free = Tournament.Officials().Add();
  free->Name = QStringLiteral("Free");
  free->FirstName = QStringLiteral("Fay");
  free->Save();
  TMatch* final = nullptr;
  for (TMatch* match : event->Draws()[0]->Matches())
    if (match->IsMatch())
      final = match;
  ASSERT_NE(final, nullptr);
  final->SetOfficial1(busy);
  auto form = OpenQor();
  Select(form->Lists[qlOfficials], QStringLiteral("Busy"));
  form->DeleteOfficial();
  EXPECT_EQ(UI.Messages, QStringList{"Error: This official has matches assigned and cannot be deleted."});
  Select(form->Lists[qlOfficials], QStringLiteral("Free, Fay"));
  UI.ExpectYesNo(QStringLiteral("delete official Fay Free"), true);
  form->DeleteOfficial();
  EXPECT_EQ(Tournament.Officials().Count(), 1);
  EXPECT_EQ(Captions(form->Lists[qlOfficials]), QStringList{"Busy"});
}

TEST_F(QorPropertiesTest, TheThreeFeesShowForAFeePerNumberOfEvents) {
  UseEdition(edRUREDI);
  Tournament.FeeType = 1;
  Tournament.Fee2 = Currency::FromInt(15);
  auto form = OpenQor();
  EXPECT_TRUE(form->FeeGroup.Visible);
  EXPECT_EQ(form->Fee2.Text, QStringLiteral("15.00"));
  form->FeeType.SelectCode(0);
  form->FeeTypeChanged();
  EXPECT_FALSE(form->FeeGroup.Visible);
}

}  // namespace

namespace {

TEST_F(QorPropertiesTest, TheGeneratorMayFillTheGridsColumns) {
  Dialogs.Present = {TSetupDialog::StartTimes};
  Tournament.TournamentDays().SetNrOfTimesPerDay(3);
  Day(2025, 8, 1, {"09:00"});
  Dialogs.StartTimesAnswer = TStartTimesResult{{"10:00", "11:00", "12:00"}};
  auto form = OpenQor();
  form->DaysAndTimes().CurrentRow = 1;
  form->OneDayClicked();
  EXPECT_EQ(Dialogs.LastStartTimes.MaxTimesBound, 3);
  EXPECT_EQ(Dialogs.LastStartTimes.MaxTimes, 3);
  EXPECT_EQ(Dialogs.LastStartTimes.ExistingTimes, QStringList{"09:00"});
  EXPECT_EQ(form->DaysAndTimes().Rows()[0].Cells, (QStringList{"10:00", "11:00", "12:00"}));
}

}  // namespace
