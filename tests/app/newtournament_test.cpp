#include "tests/app/appfixture.h"

#include "foundation/sportedition.h"
#include "model/vocabulary/organization.h"
#include "tests/support/recordingsink.h"

namespace {
class NewTournamentTest : public AppTest {
 protected:
  // The first defaults of a tournament of that sport, edition and organization, written into a
  // model whose saves are recorded (the records storage cannot write yet are checked here).
  void RunFirstDefaults(TTournament& t, int sport, int edition, int organization) {
    FContext->Edition = edition;
    t.SetSport(sport);
    t.SetOrganization(organization);
    InitSportEdition();
    t.InitOrganization();
    t.InitSport(sport, ttRacquet);
    DM.Open(EmptyFile(QStringLiteral("first%1-%2-%3.jx").arg(sport).arg(edition).arg(organization)));
    InitFirstDefaults({t, DM.Settings(), UI, Dialogs, [](const QString&) { return false; }});
  }
  static QStringList FormatNames(const TTournament& t) {
    QStringList names;
    for (const TScoringFormat* f : t.ScoringFormats())
      names << QStringLiteral("%1%2 %3/%4/%5")
                   .arg(f->IsDefault ? QStringLiteral("*") : QString(), f->Name)
                   .arg(f->NumSets)
                   .arg(f->SetType)
                   .arg(f->LastSetType);
    return names;
  }
  // The command New on a file of that name, answering the save chooser.
  QString RunNew(const QString& name) {
    const QString file = Path(name);
    UI.ExpectSaveFile(file);
    Commands->Execute(QStringLiteral("TournamentNew"));
    return file;
  }
};
}  // namespace

TEST_F(NewTournamentTest, TennisInTheGeneralEditionHasOneStandardFormat) {
  TTournament t;
  TRecordingSink sink(t);
  RunFirstDefaults(t, 0, edJX, 0);
  EXPECT_EQ(FormatNames(t),
            QStringList{QStringLiteral("*3 x Normal set (Tie-break at 6-6) %1/0/0").arg(t.NumSets)});
  // The sport's level list, one level a line, saved in order.
  QStringList levels;
  for (const TPlayerLevel* level : t.PlayerLevels())
    levels << level->Name;
  EXPECT_EQ(levels, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("save PlayerLevel 1")));
  EXPECT_TRUE(t.Incomes().IsEmpty());
  EXPECT_TRUE(t.ParaClasses().IsEmpty());
}

// The scoring formats by sport and edition, in the order they are saved.
TEST_F(NewTournamentTest, ScoringFormatsBySportAndEdition) {
  struct TCase {
    const char* Name;
    int Sport, Edition;
    QStringList Names;  // without the number of sets
  };
  const TCase cases[] = {
      {"masters, tennis",
       0,
       edRUREDI,
       {"*Best of 3 tiebreak sets 0/0", "2 tiebreak sets + match tiebreak 0/101",
        "Best of 3 short sets 104/104", "2 short sets + match tiebreak 104/101"}},
      {"Malvori", 0, edMVJX, {"*3 x Normal set (Tie-break at 6-6) 0/0", "Match Tie-break 0/101"}},
      {"juniors",
       0,
       edDEZURA,
       {"*3 x Normal set (Tie-break at 6-6) 0/0", "Match Tie-break 0/101", "Best of 3 short sets 104/104",
        "2 short sets + match tiebreak 104/101"}},
      {"beach tennis",
       0,
       edRURODE,
       {"*3 x Normal set (Tie-break at 6-6) 0/0", "2 Tiebreak sets + match tiebreak 0/101",
        "3 Tiebreak sets 0/0", "3 Shorts sets with tiebreak at 4-all 104/104",
        "1 Set with tiebreak at 8-all 108/108", "2 Tiebreak games(10) + 1 Match tiebreak(15) 101/113"}},
      {"badminton",
       2,
       edJX,
       {"*3 x 21 points (30) 0/0", "5x11 301/301", "5x11 (15) 304/304", "5x11 (13) 305/305",
        "3x15 (21) 306/306"}},
      {"squash", 1, edJX, {"*5 x Par 11 0/0"}},
      {"padel", 15, edJX, {"*3 x Normal set (Tie-break at 6-6) 0/0"}},
      {"table tennis", 3, edJX, {"*Standard 0/0"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTournament t;
    TRecordingSink sink(t);
    RunFirstDefaults(t, c.Sport, c.Edition, 0);
    QStringList names;
    for (const TScoringFormat* f : t.ScoringFormats())
      names << QStringLiteral("%1%2 %3/%4")
                   .arg(f->IsDefault ? QStringLiteral("*") : QString(), f->Name)
                   .arg(f->SetType)
                   .arg(f->LastSetType);
    EXPECT_EQ(names, c.Names);
    DM.Close();
  }
}

TEST_F(NewTournamentTest, OrganizationSeventeenGetsItsFormatsBudgetRulesAndDrawFormats) {
  TTournament t;
  TRecordingSink sink(t);
  RunFirstDefaults(t, 0, edJX, 17);
  EXPECT_EQ(t.ScoringFormats().Count(), 8);
  EXPECT_EQ(t.ScoringFormats()[7]->Name, QStringLiteral("Accept anything"));
  EXPECT_EQ(t.ScoringFormats()[7]->SetType, 1000);
  EXPECT_EQ(t.Incomes().Count(), 9);
  EXPECT_EQ(t.Expenses().Count(), 7);
  EXPECT_EQ(t.Expenses()[0]->IncomeType, 1);
  ASSERT_EQ(t.SeedingRules().Count(), 3);
  EXPECT_TRUE(t.SeedingRules()[0]->IsDefault);
  EXPECT_EQ(t.SeedingRules()[0]->SeedMethod, smZRPRanking);
  EXPECT_EQ(t.SeedingRules()[2]->SeedingRuleItems().Count(), 5);
  QStringList formats;
  for (const TDrawFormat* f : t.DrawFormats())
    formats << (f->IsDefault ? QStringLiteral("*") : QString()) + f->Name;
  EXPECT_EQ(formats, (QStringList{"9U", "10U", "11U One Day", "*11U Weeklong"}));
  EXPECT_EQ(t.DrawFormatItems().Count(), 18);
  const TDrawFormatItem* third = t.DrawFormats()[0]->MainDrawFormatItems()[2];
  EXPECT_EQ(third->DrawComposition, 11);
  EXPECT_EQ(third->MaxEntries, 23);
  EXPECT_EQ(third->NumToPlayoff(), 2);
  EXPECT_EQ(third->GroupMethod(), 3);
  EXPECT_EQ(DM.Settings().GetSettingString(QStringLiteral("LocationCountry"), QString()),
            QStringLiteral("GBR"));
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("save Income")).size(), 16);
}

TEST_F(NewTournamentTest, FixtureTemplatesAndParaClassesOfTheOrganization) {
  TTournament t;
  TRecordingSink sink(t);
  RunFirstDefaults(t, 2, edJX, 24);
  EXPECT_EQ(t.FixtureTemplates().Count(), 4);
  EXPECT_TRUE(t.FixtureTemplates()[1]->IsDefault);
  TFixtureTemplate* four = t.FixtureTemplates()[1];
  EXPECT_EQ(four->DrawSize, 4);
  ASSERT_EQ(four->FixtureTemplateItems().Count(), 6);
  // The match numbers restart at 1 for each template.
  EXPECT_EQ(four->FixtureTemplateItems()[0]->matchNr, 1);
  EXPECT_EQ(four->FixtureTemplateItems()[5]->matchNr, 6);
  QStringList classes;
  for (const TParaClass* c : t.ParaClasses())
    classes << QStringLiteral("%1 %2").arg(c->ID()).arg(c->Name);
  EXPECT_EQ(classes, (QStringList{"1 WH1", "2 WH2", "3 SL3", "4 SL4", "5 SU5", "6 SH6"}));
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("save ParaClass")).size(), 6);
}

// The command writes the organization's para classes into the new file: they are there when
// the file is read back.
TEST_F(NewTournamentTest, TheCommandWritesTheParaClassesIntoTheFile) {
  Tournament.SetSport(2);
  Tournament.SetOrganization(24);
  InitSportEdition();
  Tournament.InitOrganization();
  Tournament.InitSport(2, ttRacquet);
  RunNew(QStringLiteral("Para Open.jx"));
  ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
  QStringList classes;
  for (const TParaClass* c : Tournament.ParaClasses())
    classes << QStringLiteral("%1 %2").arg(c->ID()).arg(c->Name);
  EXPECT_EQ(classes, (QStringList{"1 WH1", "2 WH2", "3 SL3", "4 SL4", "5 SU5", "6 SH6"}));
}

TEST_F(NewTournamentTest, TheCommandMakesTheFileAndItsLaterDefaults) {
  Config.TournamentFolder = Path(QStringLiteral("folder"));
  Dialogs.Present.insert(TDialog::TournamentProperties);
  const QString file = RunNew(QStringLiteral("Summer Cup.jx"));
  EXPECT_TRUE(UI.AllUsed());
  ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_EQ(UI.FileChoices[0].Title, QStringLiteral("New Tournament"));
  EXPECT_EQ(UI.FileChoices[0].Folder, Path(QStringLiteral("folder")));
  EXPECT_EQ(UI.FileChoices[0].DefaultSuffix, QStringLiteral("JX"));
  EXPECT_EQ(Session->TournamentName(), QStringLiteral("Summer Cup"));
  EXPECT_EQ(Config.Tournament1, QStringLiteral("Summer Cup"));
  EXPECT_EQ(DM.Settings().GetSettingString(QStringLiteral("Tournament"), QString()),
            QStringLiteral("Summer Cup"));
  EXPECT_EQ(DM.Settings().GetSettingInteger(QStringLiteral("DefaultDrawColumns"), 0), 64);
  ASSERT_EQ(Tournament.Locations().Count(), 1);
  EXPECT_EQ(Tournament.Locations()[0]->Name, QStringLiteral("Main Location"));
  EXPECT_TRUE(Tournament.Courts().IsEmpty());
  // The scoring format written before the file was opened was read back from it.
  ASSERT_EQ(Tournament.ScoringFormats().Count(), 1);
  EXPECT_TRUE(Tournament.ScoringFormats()[0]->IsDefault);
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("TournamentProperties 0")});
  EXPECT_TRUE(QFile::exists(file));
}

// The settings and records the later defaults write, by sport, edition and organization.
TEST_F(NewTournamentTest, LaterDefaultsBySportEditionAndOrganization) {
  struct TCase {
    const char* Name;
    int Sport, Edition, Organization;
    QStringList Courts;
    std::vector<std::pair<const char*, int32_t>> Integers;
    std::vector<std::pair<const char*, const char*>> Texts;
    int32_t PointsType;
  };
  const TCase cases[] = {
      {"judo",
       13,
       edJX,
       0,
       {"1", "2", "3", "4"},
       {{"EventWidth", 180}, {"PointsType", 600}, {"CheckIn", 1}},
       {},
       600},
      {"the junior edition names its courts",
       0,
       edDEZURA,
       0,
       {"Court 1", "Court 2", "Court 3", "Court 4"},
       {},
       {},
       0},
      {"organization 17",
       0,
       edJX,
       17,
       {},
       {{"DefaultDrawColumns", 32920}, {"DrawSeparation", 7}, {"OnlinePaymentCurrency", 6}},
       {{"LocationCountry", "GBR"}},
       0},
      {"organization 69",
       0,
       edJX,
       69,
       {},
       {{"DefaultDrawColumns", 89}, {"PointsType", 13}, {"OnlinePaymentCurrency", 13}},
       {},
       13},
      {"organization 99",
       0,
       edJX,
       99,
       {},
       {{"DefaultDrawColumns", 584}, {"PlayerBreakTime", 90}, {"ShowWomenFirst", 1}},
       {{"StandingRules", "1,15,2,3,10"}, {"LocationCountry", "SWE"}},
       0},
      {"organization 104",
       0,
       edJX,
       104,
       {},
       {{"DefaultDrawColumns", 4099}, {"OnlinePaymentCurrency", 1}},
       {{"LocationCountry", "NED"}},
       0},
      {"organization 126",
       0,
       edJX,
       126,
       {"1", "2", "3", "4"},
       {{"PointsType", 13}, {"DrawSeparation", 4}},
       {},
       13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FContext->Edition = c.Edition;
    Tournament.SetOrganization(c.Organization);
    Tournament.SetSport(c.Sport);
    Tournament.InitOrganization();
    Tournament.InitSport(c.Sport, ttRacquet);
    UI.Messages.clear();
    RunNew(QStringLiteral("later%1.jx").arg(&c - cases));
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    QStringList courts;
    for (const TCourt* court : Tournament.Courts())
      courts << court->Name;
    EXPECT_EQ(courts, c.Courts);
    for (const auto& [name, value] : c.Integers)
      EXPECT_EQ(DM.Settings().GetSettingInteger(QString::fromLatin1(name), -99), value) << name;
    for (const auto& [name, value] : c.Texts)
      EXPECT_EQ(DM.Settings().GetSettingString(QString::fromLatin1(name), QString()),
                QString::fromUtf8(value))
          << name;
    EXPECT_EQ(Tournament.PointsType, c.PointsType);
    // No question leads to a dialog that is not there.
    EXPECT_TRUE(UI.Questions.isEmpty());
    Session->CloseTournament();
  }
}

TEST_F(NewTournamentTest, AQuestionIsAskedOnlyWhenItsDialogExists) {
  Tournament.SetOrganization(21);
  Tournament.InitOrganization();
  RunNew(QStringLiteral("irish.jx"));
  EXPECT_TRUE(UI.Questions.isEmpty());
  Session->CloseTournament();
  Dialogs.Present.insert(TDialog::TournamentWizard);
  UI.ExpectSaveFile(Path(QStringLiteral("irish2.jx")))
      .ExpectYesNo(QStringLiteral("Do you want to start an official tournament?"), true);
  Commands->Execute(QStringLiteral("TournamentNew"));
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("TournamentWizard  ")});
}

TEST_F(NewTournamentTest, OrganizationOneTwoThreeSavesTheClearedDefaultMark) {
  Tournament.SetOrganization(123);
  Tournament.SetSport(2);
  Tournament.InitOrganization();
  const QString file = RunNew(QStringLiteral("denmark.jx"));
  ASSERT_TRUE(Session->IsOpen());
  Session->CloseTournament();
  SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
  SQLite::Statement rules(db, "SELECT name, isdefault FROM seedingrule ORDER BY id");
  QStringList rows;
  while (rules.executeStep())
    rows << QString::fromStdString(rules.getColumn(0).getString()) + u' ' +
                QString::number(rules.getColumn(1).getInt());
  EXPECT_EQ(rows, (QStringList{"Default 0", "Badminton Denmark 1", "No Seeding 0"}));
}

TEST_F(NewTournamentTest, OverwritingAFile) {
  const QString existing = SmallFile(QStringLiteral("existing.jx"));
  Session->OpenFile(SmallFile(QStringLiteral("open.jx")), false);
  // No keeps everything as it was, the open tournament included.
  UI.ExpectSaveFile(existing).ExpectYesNo(QStringLiteral("all existing data in that tournament will be lost"),
                                          false);
  Commands->Execute(QStringLiteral("TournamentNew"));
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(Tournament.Events().Count(), 2);
  // Yes replaces the file with a fresh empty one before any default is written.
  UI.ExpectSaveFile(existing).ExpectYesNo(QStringLiteral("all existing data in that tournament will be lost"),
                                          true);
  Commands->Execute(QStringLiteral("TournamentNew"));
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(Tournament.Events().Count(), 0);
  EXPECT_EQ(Session->TournamentName(), QStringLiteral("existing"));
  // Cancel in the chooser does nothing.
  UI.ExpectSaveFile(QString());
  Commands->Execute(QStringLiteral("TournamentNew"));
  EXPECT_TRUE(Session->IsOpen());
}
