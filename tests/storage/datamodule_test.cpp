// The hooks the data module installs, and the catalogue of setting names.
#include "model/kernel/alltournamentkinds.h"
#include "storage/databaseerror.h"
#include "storage/settingnames.h"
#include "storagefixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {
using DataModuleTest = StorageTest;

TEST_F(DataModuleTest, ConnectDBInstallsTheHooksOfTheStoredKindsOnly) {
  TTournament tournament;
  FDM->ConnectDB(tournament);
  std::set<std::string> saved, deleted;
#define JX_COLLECT(Class, Kind)  \
  if (tournament.OnSave##Kind)   \
    saved.insert(#Kind);         \
  if (tournament.OnDelete##Kind) \
    deleted.insert(#Kind);
  JX_STORAGE_HOOK_KINDS(JX_COLLECT)
#undef JX_COLLECT
  // The kinds of the file, each with its save and delete hook; the tournament log has a save
  // hook of its own shape; league scoring formats and match officials are stored in tables of
  // their own.
  const std::set<std::string> stored = {"Player",
                                        "Entry",
                                        "OnlineEntry",
                                        "PlayerLevel",
                                        "Club",
                                        "District",
                                        "Availability",
                                        "TournamentDay",
                                        "TournamentTime",
                                        "Location",
                                        "Court",
                                        "CourtType",
                                        "Event",
                                        "League",
                                        "Draw",
                                        "Link",
                                        "Payment",
                                        "Match",
                                        "Note",
                                        "OrderOfPlay",
                                        "OrderOfPlayItem",
                                        "Income",
                                        "CodeViolation",
                                        "TournamentMessage",
                                        "MessageMatch",
                                        "Replacement",
                                        "EntryFormItem",
                                        "PlayerEntryFormItem",
                                        "ScoringFormat",
                                        "RankingCategory",
                                        "RankingEntry",
                                        "PlayerLevelEntry",
                                        "RatingEntry",
                                        "RatingSection",
                                        "EventPrizeMoney",
                                        "PlayerPrizeMoney",
                                        "Withdrawal",
                                        "MatchWarning",
                                        "TournamentFile",
                                        "TournamentInformation",
                                        "PlayerZRP",
                                        "PlayerUTR",
                                        "Official",
                                        "FixtureTemplate",
                                        "FixtureTemplateItem",
                                        "Fixture",
                                        "FixtureItem",
                                        "EventSchedule",
                                        "EventScheduleItem",
                                        "EventScheduleBlock",
                                        "EventPart",
                                        "DrawFormat",
                                        "DrawFormatItem",
                                        "SeedingRule",
                                        "SeedingRuleItem",
                                        "MailTemplate",
                                        "TournamentSchedule",
                                        "Stage",
                                        "StageEntry",
                                        "LeagueScoringFormat",
                                        "LeagueScoringFormatItem",
                                        "MatchOfficial",
                                        "Team",
                                        "TeamPlayer",
                                        "SubMatch",
                                        "EventSubMatch"};
  EXPECT_EQ(saved, stored);
  EXPECT_EQ(deleted, stored);
  EXPECT_TRUE(tournament.OnSaveTournamentLog);
  EXPECT_FALSE(tournament.OnSaveMatchList);
  // Para classes are saved by the making of a new tournament only, never deleted; countries
  // and official functions have no hook here.
  for (const char* kind : {"ParaClass", "Country", "OfficialFunction"}) {
    EXPECT_FALSE(saved.count(kind)) << kind;
    EXPECT_FALSE(deleted.count(kind)) << kind;
  }
}

TEST_F(DataModuleTest, SettingNamesAreOneCatalogue) {
  const std::vector<TSettingName>& names = SettingNames();
  struct TCount {
    TSettingTable Table;
    TSettingKind Kind;
    int Expected;
  };
  const TCount counts[] = {{TSettingTable::Settings, TSettingKind::Boolean, 76},
                           {TSettingTable::Settings, TSettingKind::Integer, 121},
                           {TSettingTable::Settings, TSettingKind::Text, 61},
                           {TSettingTable::Settings, TSettingKind::DeleteOnly, 6},
                           {TSettingTable::SettingsMemo, TSettingKind::Memo, 15},
                           {TSettingTable::SettingsFloat, TSettingKind::Float, 56},
                           {TSettingTable::SettingsFloat, TSettingKind::Currency, 12}};
  for (const TCount& c : counts)
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [&](const TSettingName& n) { return n.Table == c.Table && n.Kind == c.Kind; }),
              c.Expected);
  // Category is read both ways; every other name has one entry.
  std::map<std::string, int> seen;
  for (const TSettingName& n : names)
    ++seen[n.Name];
  for (const auto& [name, times] : seen)
    EXPECT_EQ(times, name == "Category" ? 2 : 1) << name;
  EXPECT_EQ(QString::fromLatin1(setting::CategoryText.Name), QStringLiteral("Category"));
  EXPECT_EQ(setting::CategoryText.Kind, TSettingKind::Text);
  EXPECT_EQ(setting::Category.Kind, TSettingKind::Integer);
  const TSettingName* found = FindSettingName(QStringLiteral("NrTimes"), TSettingKind::Integer);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Table, TSettingTable::Settings);
  EXPECT_EQ(FindSettingName(QStringLiteral("nrtimes"), TSettingKind::Integer), nullptr) << "exact names";
  EXPECT_EQ(setting::KNLTBVerenigingsNummer2.Kind, TSettingKind::DeleteOnly);
  EXPECT_EQ(setting::LastBackup.Table, TSettingTable::SettingsFloat);
}

class HookFailureTest : public TableStorageTest {};

// A new item of the collection, saved; the item is handed out before the save raises.
template <class Collection>
std::function<void(TTournament&, TEntity*&)> AddAndSave(Collection& (TTournament::*collection)() const) {
  return [collection](TTournament& t, TEntity*& made) {
    auto* item = (t.*collection)().Add();
    made = item;
    item->Save();
  };
}

TEST_F(HookFailureTest, AFailingWriteRaisesToTheModelAndKeepsTheObjectNew) {
  struct TCase {
    const char* Table;
    std::function<void(TTournament&, TEntity*&)> MakeAndSave;
  };
  const TCase cases[] = {
      {"payment", AddAndSave(&TTournament::Payments)},
      {"notes", AddAndSave(&TTournament::Notes)},
      {"orderofplay", AddAndSave(&TTournament::OrderOfPlays)},
      {"availability", AddAndSave(&TTournament::Availabilities)},
      {"Official", AddAndSave(&TTournament::Officials)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Table);
    FDM->Connection().exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON [") + c.Table +
                           "] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TEntity* made = nullptr;
    EXPECT_THROW(c.MakeAndSave(FTournament, made), EDatabaseError);
    ASSERT_TRUE(made);
    EXPECT_LE(made->ID(), 0);
    EXPECT_EQ(Count(c.Table), 0);
    FDM->Connection().exec("DROP TRIGGER refuse");
  }
}
}  // namespace
