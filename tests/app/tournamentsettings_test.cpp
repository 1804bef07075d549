#include "app/session/tournamentsettings.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
// A fresh tournament file with the stored settings a row names, read in a context.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFile = FDir.filePath(QStringLiteral("settings.jx"));
    TDM::CreateFile(FFile);
    FDM.Open(FFile);
  }
  TSettings& S() { return FDM.Settings(); }
  TTournamentSettingsValues Read(int edition, int sport = 0, int organization = 0) {
    TSettingsContext c;
    c.Edition = edition;
    c.Sport = sport;
    c.Organization = organization;
    c.ModelNumSets = 5;
    c.Now = 45000.5;
    c.TickCount = 123456;
    c.ProgramFolder = FDir.path() + u'/';
    return ReadTournamentSettings(S(), c);
  }

  QTemporaryDir FDir;
  QString FFile;
  TMemorySecretStore FSecrets;
  TDM FDM{&FSecrets};
};
}  // namespace

TEST_F(SettingsTest, DefaultsOfAnEmptyFile) {
  const TTournamentSettingsValues v = Read(edJX);
  EXPECT_EQ(v.EventWidth, 100);
  EXPECT_FALSE(v.UseOrderOfPlay);
  EXPECT_EQ(v.MatchPointsWon, 2);
  EXPECT_EQ(v.MatchPointsDraw, 1);
  EXPECT_EQ(v.SetPointsWon1, 3);
  EXPECT_EQ(v.SetPointsWon3, 2);
  EXPECT_EQ(v.SetPointsLost1, 1);
  EXPECT_EQ(v.SetPointsLost3, 0);
  EXPECT_EQ(v.BestOf, 5);
  EXPECT_EQ(v.StandingRules, QStringLiteral("1,5,6,7,10"));
  EXPECT_EQ(v.PlayerBreakTime, 30);
  EXPECT_TRUE(v.RememberMaxMatches);
  EXPECT_EQ(v.ScheduleMatchDuration, 75);
  EXPECT_EQ(v.CheckIn, 0);
  EXPECT_TRUE(v.CheckSwapMatches);
  EXPECT_EQ(v.ShowWomenFirst, 2);
  EXPECT_TRUE(v.ShowByeNrs);
  EXPECT_EQ(v.WeekOf, 45000.5);
  EXPECT_EQ(v.MaxTVScheduledMatches, 30);
  EXPECT_DOUBLE_EQ(v.TVScheduledTime2, (23 * 60 + 59) / 1440.0);
  EXPECT_EQ(v.Mens.Currency, QStringLiteral("USD"));
  EXPECT_EQ(v.Mens.ExchangeRate, 1.0);
  EXPECT_EQ(v.General.RefereeTitle, QStringLiteral("Referee"));
  EXPECT_EQ(v.Mens.RefereeTitle, QStringLiteral("QOR Supervisor"));
  EXPECT_EQ(v.MaxCoaches, 5);
  EXPECT_TRUE(v.RegionLogo.isEmpty());
}

TEST_F(SettingsTest, PointsTypeDefaultsStoredValueAndEditionOverride) {
  struct TCase {
    const char* Name;
    int Edition, Sport, Organization;
    std::optional<int32_t> Stored;
    int32_t Expected;
  };
  const TCase cases[] = {
      {"squash", edJX, 1, 0, {}, 400},
      {"table tennis", edJX, 3, 0, {}, 300},
      {"badminton", edJX, 2, 0, {}, 100},
      {"badminton of organization 17: the sport comes first", edJX, 2, 17, {}, 100},
      {"tennis of organization 17", edJX, 0, 17, {}, 10},
      {"organization 1", edJX, 0, 1, {}, 3},
      {"organization 104", edJX, 0, 104, {}, 3},
      {"anyone else", edJX, 0, 5, {}, 0},
      {"a stored value wins over the default", edJX, 1, 0, 7, 7},
      {"a stored 0 wins too", edJX, 1, 0, 0, 0},
      {"the professional edition forces 13", edRERUD, 1, 0, 7, 13},
      {"the Malvori edition forces 13", edMVJX, 0, 0, {}, 13},
      {"the masters edition forces 18", edRUREDI, 0, 0, 7, 18},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S().DeleteSetting(QStringLiteral("PointsType"));
    if (c.Stored)
      S().SetSettingInteger(QStringLiteral("PointsType"), *c.Stored);
    EXPECT_EQ(Read(c.Edition, c.Sport, c.Organization).PointsType, c.Expected);
  }
}

TEST_F(SettingsTest, TheThirdSetPointsFallBackToTheSecond) {
  S().SetSettingInteger(QStringLiteral("SetPointsWon2"), 5);
  S().SetSettingInteger(QStringLiteral("SetPointsLost2"), 4);
  TTournamentSettingsValues v = Read(edJX);
  EXPECT_EQ(v.SetPointsWon2, 5);
  EXPECT_EQ(v.SetPointsWon3, 5);
  EXPECT_EQ(v.SetPointsLost3, 4);
  S().SetSettingInteger(QStringLiteral("SetPointsWon3"), 1);
  v = Read(edJX);
  EXPECT_EQ(v.SetPointsWon3, 1);
}

TEST_F(SettingsTest, AShortUniCodeIsMadeAnewAndStored) {
  struct TCase {
    const char* Name;
    QString Stored;
    bool Made;
  };
  const TCase cases[] = {
      {"none", QString(), true},
      {"nine characters", QStringLiteral("123456789"), true},
      {"ten characters stay", QStringLiteral("1234567890"), false},
      {"twelve blanks", QStringLiteral("            "), true},
      {"blanks, tabs and a line break", QStringLiteral(" \t \t \r\n    \t "), true},
      {"nine characters among blanks", QStringLiteral("   123456789   "), true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S().SetSettingString(QStringLiteral("UniCode"), c.Stored);
    const TTournamentSettingsValues v = Read(edJX);
    EXPECT_EQ(v.UniCodeMade, c.Made);
    if (c.Made) {
      EXPECT_EQ(v.UniCode.size(), 18);
      EXPECT_TRUE(v.UniCode.endsWith(QStringLiteral("3456")));  // the tick count modulo 10000
      EXPECT_EQ(S().GetSettingString(QStringLiteral("UniCode"), QString()), v.UniCode);
    } else {
      EXPECT_EQ(v.UniCode, c.Stored);
    }
  }
  EXPECT_EQ(MakeUniCode(0, 7), QStringLiteral("189912300000000007"));
}

// The match-control link is given the password it was given before, also when the file was
// moved: the secret goes with the tournament's code, which the file carries.
TEST_F(SettingsTest, TheMatchControlPasswordFollowsTheFile) {
  S().SetSettingString(QStringLiteral("MCPassword"), QStringLiteral("link-pw"));
  const TTournamentSettingsValues before = Read(edJX);
  EXPECT_EQ(before.MCPassword, QStringLiteral("link-pw"));
  FDM.Close();
  const QString moved = FDir.filePath(QStringLiteral("elsewhere.jx"));
  ASSERT_TRUE(QFile::rename(FFile, moved));
  FDM.Open(moved);
  const TTournamentSettingsValues after = Read(edJX);
  EXPECT_EQ(after.MCPassword, QStringLiteral("link-pw"));
  EXPECT_EQ(after.UniCode, before.UniCode);
  EXPECT_FALSE(after.UniCodeMade);
}

TEST_F(SettingsTest, TheFederationEditionsReadTheirOwnValues) {
  S().SetSettingString(QStringLiteral("LocationCity"), QStringLiteral("Lagos"));
  S().SetSettingString(QStringLiteral("HostNation"), QStringLiteral("NGR"));
  S().SetSettingString(QStringLiteral("Location"), QStringLiteral("Club grounds"));
  S().SetSettingInteger(QStringLiteral("Category"), 4);
  S().SetSettingString(QStringLiteral("TournamentIDMens"), QStringLiteral("M-42"));
  S().SetSettingInteger(QStringLiteral("PlayerBreakTime"), 45);
  const TTournamentSettingsValues general = Read(edJX);
  EXPECT_EQ(general.Location, QStringLiteral("Club grounds"));
  EXPECT_EQ(general.PlayerBreakTime, 45);

  const TTournamentSettingsValues junior = Read(edDEZURA);
  EXPECT_EQ(junior.Location, QStringLiteral("Lagos, NGR"));
  EXPECT_TRUE(junior.UseOrderOfPlay);
  EXPECT_EQ(junior.MatchPointsWon, 1);
  EXPECT_EQ(junior.MatchPointsDraw, 0);
  EXPECT_EQ(junior.PlayerBreakTime, 0);
  EXPECT_EQ(junior.ShowWomenFirst, 1);
  EXPECT_FALSE(junior.ShowByeNrs);
  EXPECT_TRUE(junior.ShowSeedBold);
  EXPECT_EQ(junior.General.TournamentID, QStringLiteral("M-42"));
  EXPECT_EQ(junior.General.Category, 4);
  EXPECT_EQ(junior.General.RefereeTitle, QStringLiteral("QOR Supervisor"));

  const TTournamentSettingsValues masters = Read(edRUREDI);
  EXPECT_TRUE(masters.ShowMatchNrsInDraws);
  EXPECT_EQ(masters.TournamentType, 4);  // the category
  EXPECT_TRUE(masters.EntryCategorySet);
  EXPECT_EQ(masters.EntryCategory, 1);  // "TournamentType", default 1
  EXPECT_EQ(masters.General.RefereeTitle, QStringLiteral("QOR Referee"));
  EXPECT_EQ(masters.Womens.RefereeTitle, QStringLiteral("QOR Referee"));

  EXPECT_EQ(Read(edZIVOVA).Mens.RefereeTitle, QStringLiteral("QOR Referee"));
  EXPECT_FALSE(Read(edZIVOVA).EntryCategorySet);
  EXPECT_EQ(Read(edRURODE).General.RefereeTitle, QStringLiteral("QOR Supervisor"));
  EXPECT_EQ(Read(edMVJX).Mens.RefereeTitle, QStringLiteral("Referee"));
}

TEST_F(SettingsTest, SportAndOrganizationDefaults) {
  EXPECT_EQ(Read(edJX, 2).CheckIn, 1);
  EXPECT_EQ(Read(edJX, 15).CheckIn, 0);
  EXPECT_TRUE(Read(edJX, 13).ShowCourtInDraws);
  S().SetSettingFloat(QStringLiteral("PreviousWeekDate"), 44000);
  EXPECT_EQ(Read(edJX, 0, 104).PreviousWeekDate, 44000);
  EXPECT_EQ(Read(edJX, 0, 5).PreviousWeekDate, 0);
  QFile logo(FDir.filePath(QStringLiteral("drawlogo.jpg")));
  ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
  logo.write("jpeg bytes");
  logo.close();
  EXPECT_EQ(Read(edJX).RegionLogo, QByteArray("jpeg bytes"));
}

TEST_F(SettingsTest, ApplyPutsTheValuesIntoTheModel) {
  S().SetSettingInteger(QStringLiteral("MatchPointsWon"), 4);
  S().SetSettingInteger(QStringLiteral("BestOf"), 3);
  S().SetSettingInteger(QStringLiteral("MaxMatchesPerEvent"), 6);
  TTournament t;
  t.CheckNextMatchScheduled = true;
  ApplyTournamentSettings(Read(edJX), t);
  EXPECT_EQ(t.PointsMatchWon, 4);
  EXPECT_EQ(t.NumSets, 3);
  EXPECT_EQ(t.MaxMatchesPerEventPerDay, 6);
  EXPECT_EQ(t.StandingRules, QStringLiteral("1,5,6,7,10"));
  EXPECT_FALSE(t.CheckNextMatchScheduled);
  EXPECT_EQ(t.CheckInType, 0);
}

// The prints' headers and proposed file names read the name and referee from the records.
TEST_F(SettingsTest, ApplyNamesTheInformationRecords) {
  S().SetSettingString(QStringLiteral("Tournament"), QStringLiteral("Summer Open"));
  S().SetSettingString(QStringLiteral("Referee"), QStringLiteral("R. Eferee"));
  S().SetSettingString(QStringLiteral("director"), QStringLiteral("D. Irector"));
  S().SetSettingString(QStringLiteral("TournamentnameMens"), QStringLiteral("Summer Open Men"));
  TTournament t;
  t.TournamentInformations().Init();
  ApplyTournamentSettings(Read(edJX), t);
  ASSERT_TRUE(t.TournamentInformation && t.MensInformation);
  EXPECT_EQ(t.TournamentInformation->TournamentName, QStringLiteral("Summer Open"));
  EXPECT_EQ(t.TournamentInformation->Referee, QStringLiteral("R. Eferee"));
  EXPECT_EQ(t.TournamentInformation->Director, QStringLiteral("D. Irector"));
  EXPECT_EQ(t.TournamentInformation->RefereeTitle, QStringLiteral("Referee"));
  EXPECT_EQ(t.MensInformation->TournamentName, QStringLiteral("Summer Open Men"));
}
