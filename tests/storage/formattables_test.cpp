#include "storage/formattables.h"

#include "foundation/programcontext.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/fixture.h"
#include "model/formats/fixtureitem.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/formats/scoringformat.h"
#include "storagefixture.h"

namespace {
class FormatTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadScoringFormats(*FDM, t);
    LoadDrawFormats(*FDM, t);
    LoadDrawFormatItems(*FDM, t);
    LoadSeedingRules(*FDM, t);
    LoadSeedingRuleItems(*FDM, t);
    LoadFixtureTemplates(*FDM, t);
    LoadFixtureTemplateItems(*FDM, t);
    LoadFixtures(*FDM, t);
    LoadFixtureItems(*FDM, t);
  }
  QStringList DumpAll() {
    QStringList dumps;
    for (const char* table :
         {"scoringformat", "drawformat", "drawformatitem", "seedingrule", "seedingruleitem",
          "fixturetemplate", "fixturetemplateitem", "fixture", "fixtureitem"})
      dumps << Dump(table);
    return dumps;
  }
};

template <class Collection>
void SaveAll(const Collection& collection) {
  for (auto* item : collection)
    item->Save();
}

TEST_F(FormatTablesTest, EverythingStoredComesBackAndLoadingWritesNothing) {
  TScoringFormat* scoring = FTournament.ScoringFormats().Add();
  scoring->Name = QStringLiteral("Short sets");
  scoring->NumSets = 3;
  scoring->Score = 4;
  scoring->SetType = 999;
  scoring->LastSetType = 7;
  scoring->IsDefault = true;
  scoring->Save();

  TDrawFormat* format = FTournament.DrawFormats().Add();
  format->Name = QStringLiteral("Club");
  format->Save();
  TDrawFormatItem* qual = FTournament.DrawFormatItems().Add();
  qual->SetStageType(2);
  qual->SetDrawFormat(format);
  qual->MaxEntries = 64;
  qual->DrawComposition = 9;
  qual->PlayoffSize = 4;
  qual->Consolation = 3;
  qual->SetGroupMethod(1);
  qual->MaxGroupSize = 6;
  qual->SetNumToPlayoff(2);
  qual->SetNumQualifiers(8);
  qual->Save();
  format->InitDefaultItems();

  TSeedingRule* rule = FTournament.SeedingRules().Add();
  rule->Name = QStringLiteral("By points");
  rule->SeedMethod = smPoints;
  rule->SeedPerGroup = false;
  rule->NumSeedsPerGroup = 3;
  rule->SeedPerSection = false;
  rule->NumSeedsPerSection = 5;
  rule->Save();
  rule->AddSeedingRule(12, 3);

  TFixtureTemplate* fixtureTemplate = FTournament.FixtureTemplates().Add();
  fixtureTemplate->Name = QStringLiteral("Six teams");
  fixtureTemplate->DrawSize = 6;
  fixtureTemplate->Stages = 2;
  fixtureTemplate->IsDefault = true;
  fixtureTemplate->Save();
  TFixtureTemplateItem* pairing = FTournament.FixtureTemplateItems().Add();
  pairing->matchNr = 11;
  pairing->Team1 = 2;
  pairing->Team2 = 5;
  pairing->Round = 3;
  pairing->Stage = 1;
  pairing->Location = 2;
  pairing->SetFixtureTemplate(fixtureTemplate);
  pairing->Save();
  TFixture* fixture = FTournament.Fixtures().Add();
  fixture->Name = QStringLiteral("Spring");
  fixture->FixtureTemplate = fixtureTemplate;
  fixture->Save();
  TFixtureItem* round = FTournament.FixtureItems().Add();
  round->Round = 3;
  round->PlayTime = 45123.8125;
  round->SetFixture(fixture);
  round->Save();

  const QStringList before = DumpAll();
  auto loaded = Reloaded();
  Load(*loaded);
  EXPECT_EQ(DumpAll(), before) << "loading wrote to the file";

  SaveAll(loaded->ScoringFormats());
  SaveAll(loaded->DrawFormats());
  SaveAll(loaded->DrawFormatItems());
  SaveAll(loaded->SeedingRules());
  SaveAll(loaded->SeedingRuleItems());
  SaveAll(loaded->FixtureTemplates());
  SaveAll(loaded->FixtureTemplateItems());
  SaveAll(loaded->Fixtures());
  SaveAll(loaded->FixtureItems());
  EXPECT_EQ(DumpAll(), before) << "a stored field did not come back";

  TDrawFormat* loadedFormat = loaded->DrawFormats().ItemByID(format->ID());
  ASSERT_TRUE(loadedFormat);
  EXPECT_EQ(loadedFormat->MainDrawFormatItems().Count(), 3);
  ASSERT_EQ(loadedFormat->QualDrawFormatItems().Count(), 1);
  EXPECT_EQ(loadedFormat->QualDrawFormatItems()[0]->NumQualifiers(), 8);
  TSeedingRule* loadedRule = loaded->SeedingRules().ItemByID(rule->ID());
  ASSERT_TRUE(loadedRule);
  EXPECT_EQ(loadedRule->SeedMethod, smPoints);
  EXPECT_EQ(loadedRule->SeedingRuleItems().Count(), 1);
  TFixtureTemplate* loadedTemplate = loaded->FixtureTemplates().ItemByID(fixtureTemplate->ID());
  ASSERT_TRUE(loadedTemplate);
  EXPECT_EQ(loadedTemplate->FixtureTemplateItems().Count(), 1);
  TFixture* loadedFixture = loaded->Fixtures().ItemByID(fixture->ID());
  ASSERT_TRUE(loadedFixture);
  EXPECT_EQ(loadedFixture->FixtureTemplate, loadedTemplate);
  EXPECT_EQ(loadedFixture->FixtureItems().Count(), 1);
}

TEST_F(FormatTablesTest, AFileWithoutFormatsGetsTheDefaultsOnce) {
  struct TCase {
    const char* Name;
    int32_t Sport, Organization;
    const char* Items;  // maxentries/drawtype/consolation/groupmethod/maxroundrobinsize
    const char* SeedMethod;
  } cases[] = {
      {"tennis", 1, 0, "5/3/0/2/5 8/1/0/2/4 256/0/0/2/5", "0"},
      {"organization 123", 1, 123, "6/3/0/1/6 256/1/0/1/4", "0"},
      {"judo", 13, 0, "10/1/0/2/5 256/0/7/2/5", "0"},
      {"organization 99", 1, 99, "5/3/0/2/5 8/1/0/2/4 256/0/0/2/5", "1"},
      {"organization 104", 1, 104, "5/3/0/2/5 8/1/0/2/4 256/0/0/2/5", "1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext context;
    Exec(
        "DELETE FROM drawformat; DELETE FROM drawformatitem; DELETE FROM seedingrule; DELETE FROM "
        "seedingruleitem");
    FTournament.SetSport(c.Sport);
    FTournament.SetOrganization(c.Organization);
    auto loaded = Reloaded();
    Load(*loaded);
    ASSERT_EQ(loaded->DrawFormats().Count(), 1);
    EXPECT_EQ(loaded->DrawFormats()[0]->Name, QStringLiteral("Default"));
    EXPECT_EQ(Get("SELECT name || '/' || isdefault FROM drawformat"), "Default/1");
    EXPECT_EQ(Get("SELECT group_concat(maxentries || '/' || coalesce(drawtype, 0) || '/' || "
                  "coalesce(consolation, 0) || '/' || groupmethod"
                  " || '/' || maxroundrobinsize, ' ') FROM (SELECT * FROM drawformatitem ORDER BY id)"),
              c.Items);
    EXPECT_EQ(
        Get("SELECT count(*) FROM drawformatitem WHERE stagetype = 1 AND numtoplayoff = 1 AND numqual = 4"
            " AND coalesce(playoffsize, 0) = 0 AND drawformat = (SELECT id FROM drawformat)"),
        std::to_string(loaded->DrawFormatItems().Count()));
    EXPECT_EQ(Get("SELECT name || '/' || isdefault || '/' || coalesce(seedmethod, 0) || '/' || seedpergroup "
                  "|| '/' ||"
                  " numseedspergroup || '/' || seedpersection || '/' || numseedspersection FROM seedingrule"),
              std::string("Default/1/") + c.SeedMethod + "/1/1/1/2");
    EXPECT_EQ(
        Get("SELECT group_concat(maxentries || ':' || numseeds, ' ') FROM (SELECT * FROM seedingruleitem"
            " ORDER BY id) WHERE seedingrule = (SELECT id FROM seedingrule)"),
        "8:2 16:4 32:8 64:16 128:32");

    const QStringList after = DumpAll();
    auto again = Reloaded();
    Load(*again);
    EXPECT_EQ(DumpAll(), after) << "a second opening creates nothing";
  }
}

TEST_F(FormatTablesTest, StoredStepsGoThroughTheirSetters) {
  TScopedProgramContext context;
  Exec("INSERT INTO drawformat (id, name) VALUES (1, 'F')");
  Exec(
      "INSERT INTO drawformatitem (id, drawformat, stagetype, groupmethod, numtoplayoff, numqual)"
      " VALUES (1, 1, 0, 0, 0, 0), (2, 1, 2, 3, 2, 6), (3, 7, 1, 1, 1, 1)");
  Exec("INSERT INTO seedingrule (id, name) VALUES (1, 'R')");
  for (int32_t sport : {1, 13}) {
    SCOPED_TRACE(sport);
    FTournament.SetSport(sport);
    auto loaded = Reloaded();
    Load(*loaded);
    TDrawFormat* format = loaded->DrawFormats().ItemByID(1);
    ASSERT_TRUE(format);
    TDrawFormatItem* zeros = loaded->DrawFormatItems().ItemByID(1);
    EXPECT_EQ(zeros->StageType(), 1);
    EXPECT_TRUE(format->MainDrawFormatItems().Contains(zeros));
    EXPECT_EQ(zeros->GroupMethod(), sport == 13 ? 1 : 2);
    EXPECT_EQ(zeros->NumToPlayoff(), 1);
    EXPECT_EQ(zeros->NumQualifiers(), 4);
    EXPECT_TRUE(format->QualDrawFormatItems().Contains(loaded->DrawFormatItems().ItemByID(2)));
    EXPECT_EQ(loaded->DrawFormatItems().ItemByID(3)->DrawFormat(), nullptr)
        << "an item of a missing format stays";
    EXPECT_EQ(loaded->DrawFormats().Count(), 1) << "formats exist: no default";
  }
  EXPECT_EQ(Count("drawformatitem"), 3);
}

TEST_F(FormatTablesTest, ItemsWithoutFormatStayBesideTheNewDefault) {
  Exec("INSERT INTO drawformatitem (id, drawformat, stagetype, maxentries) VALUES (1, 4, 1, 12)");
  Exec("INSERT INTO fixture (id, name, fixturetemplate) VALUES (1, 'Old', 3)");
  auto loaded = Reloaded();
  Load(*loaded);
  ASSERT_EQ(loaded->DrawFormats().Count(), 1);
  EXPECT_EQ(loaded->DrawFormatItems().ItemByID(1)->DrawFormat(), nullptr);
  EXPECT_EQ(loaded->DrawFormats()[0]->MainDrawFormatItems().Count(), 3);
  EXPECT_EQ(Get("SELECT coalesce(drawformat, 4) FROM drawformatitem WHERE id = 1"), "4")
      << "old row unchanged";
  EXPECT_EQ(loaded->Fixtures().ItemByID(1)->FixtureTemplate, nullptr);
}

TEST_F(FormatTablesTest, DeletesRemoveTheirRows) {
  TFixtureTemplate* fixtureTemplate = FTournament.FixtureTemplates().Add();
  fixtureTemplate->Save();
  TFixture* fixture = FTournament.Fixtures().Add();
  fixture->FixtureTemplate = fixtureTemplate;
  fixture->Save();
  TSeedingRule* rule = FTournament.SeedingRules().Add();
  rule->Save();
  rule->InitDefaultItems();
  EXPECT_EQ(Count("seedingruleitem"), 5);
  rule->SeedingRuleItems().First()->Delete();
  EXPECT_EQ(Count("seedingruleitem"), 4);
  // A rule and a format take their items' rows with them; another format keeps its own.
  TSeedingRule* other = FTournament.SeedingRules().Add();
  other->Save();
  other->InitDefaultItems();
  rule->Delete();
  TDrawFormat* format = FTournament.DrawFormats().Add();
  format->Save();
  format->InitDefaultItems();
  TDrawFormatItem* qualifying = FTournament.DrawFormatItems().Add();
  qualifying->SetStageType(2);
  qualifying->SetDrawFormat(format);
  qualifying->Save();
  TDrawFormat* kept = FTournament.DrawFormats().Add();
  kept->Save();
  kept->InitDefaultItems();
  EXPECT_EQ(Count("drawformatitem"), 7);
  format->Delete();
  fixtureTemplate->Delete();
  EXPECT_EQ(fixture->FixtureTemplate, nullptr);
  EXPECT_EQ(Count("seedingrule"), 1);
  EXPECT_EQ(Count("seedingruleitem"), 5);
  EXPECT_EQ(Count("drawformat"), 1);
  EXPECT_EQ(Count("drawformatitem"), 3);
  EXPECT_EQ(FTournament.DrawFormatItems().Count(), 3);
  EXPECT_EQ(FTournament.SeedingRuleItems().Count(), 5);
  EXPECT_EQ(Count("fixturetemplate"), 0);
}
}  // namespace
