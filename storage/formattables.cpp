#include "storage/formattables.h"

#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/fixture.h"
#include "model/formats/fixtureitem.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/tablemapping.h"

namespace {
template <class T>
void DeleteRow(TDM& dm, const char* table, T* item) {
  DeleteRecord(dm, Table(table), item->ID());
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveScoringFormat(TDM& dm, TScoringFormat* item) {
  TRecordWriter w(dm, Table("scoringformat"), item->ID());
  w.SetFieldString("name", item->Name);
  w.SetFieldInteger("numsets", item->NumSets);
  w.SetFieldInteger("score", item->Score);
  w.SetFieldInteger("settype", item->SetType);
  w.SetFieldInteger("lastsettype", item->LastSetType);
  w.SetFieldBoolean("isdefault", item->IsDefault);
  item->SetID(w.Post());
}

void DeleteScoringFormat(TDM& dm, TScoringFormat* item) {
  DeleteRow(dm, "scoringformat", item);
}

void SaveDrawFormat(TDM& dm, TDrawFormat* item) {
  TRecordWriter w(dm, Table("drawformat"), item->ID());
  w.SetFieldString("name", item->Name);
  w.SetFieldBoolean("isdefault", item->IsDefault);
  item->SetID(w.Post());
}

void DeleteDrawFormat(TDM& dm, TDrawFormat* item) {
  DeleteRow(dm, "drawformat", item);
}

void SaveDrawFormatItem(TDM& dm, TDrawFormatItem* item) {
  TRecordWriter w(dm, Table("drawformatitem"), item->ID());
  w.SetFieldReference("drawformat", IdOf(item->DrawFormat()));
  w.SetFieldInteger("stagetype", item->StageType());
  w.SetFieldInteger("maxentries", item->MaxEntries);
  w.SetFieldInteger("drawtype", item->DrawComposition);
  w.SetFieldInteger("playoffsize", item->PlayoffSize);
  w.SetFieldInteger("consolation", item->Consolation);
  w.SetFieldInteger("groupmethod", item->GroupMethod());
  w.SetFieldInteger("maxroundrobinsize", item->MaxGroupSize);
  w.SetFieldInteger("numtoplayoff", item->NumToPlayoff());
  w.SetFieldInteger("numqual", item->NumQualifiers());
  item->SetID(w.Post());
}

void DeleteDrawFormatItem(TDM& dm, TDrawFormatItem* item) {
  DeleteRow(dm, "drawformatitem", item);
}

void SaveSeedingRule(TDM& dm, TSeedingRule* item) {
  TRecordWriter w(dm, Table("seedingrule"), item->ID());
  w.SetFieldString("name", item->Name);
  w.SetFieldBoolean("isdefault", item->IsDefault);
  w.SetFieldInteger("seedmethod", item->SeedMethod);
  w.SetFieldBoolean("seedpergroup", item->SeedPerGroup);
  w.SetFieldInteger("numseedspergroup", item->NumSeedsPerGroup);
  w.SetFieldBoolean("seedpersection", item->SeedPerSection);
  w.SetFieldInteger("numseedspersection", item->NumSeedsPerSection);
  item->SetID(w.Post());
}

void DeleteSeedingRule(TDM& dm, TSeedingRule* item) {
  DeleteRow(dm, "seedingrule", item);
}

void SaveSeedingRuleItem(TDM& dm, TSeedingRuleItem* item) {
  TRecordWriter w(dm, Table("seedingruleitem"), item->ID());
  w.SetFieldReference("seedingrule", IdOf(item->SeedingRule()));
  w.SetFieldInteger("maxentries", item->MaxEntries);
  w.SetFieldInteger("numseeds", item->NumSeeds);
  item->SetID(w.Post());
}

void DeleteSeedingRuleItem(TDM& dm, TSeedingRuleItem* item) {
  DeleteRow(dm, "seedingruleitem", item);
}

void SaveFixtureTemplate(TDM& dm, TFixtureTemplate* item) {
  TRecordWriter w(dm, Table("fixturetemplate"), item->ID());
  w.SetFieldString("name", item->Name);
  w.SetFieldInteger("drawsize", item->DrawSize);
  w.SetFieldInteger("stages", item->Stages);
  w.SetFieldBoolean("isdefault", item->IsDefault);
  item->SetID(w.Post());
}

void DeleteFixtureTemplate(TDM& dm, TFixtureTemplate* item) {
  DeleteRow(dm, "fixturetemplate", item);
}

void SaveFixtureTemplateItem(TDM& dm, TFixtureTemplateItem* item) {
  TRecordWriter w(dm, Table("fixturetemplateitem"), item->ID());
  w.SetFieldInteger("matchnr", item->matchNr);
  w.SetFieldInteger("team1", item->Team1);
  w.SetFieldInteger("team2", item->Team2);
  w.SetFieldInteger("round", item->Round);
  w.SetFieldInteger("stage", item->Stage);
  w.SetFieldInteger("location", item->Location);
  w.SetFieldReference("fixturetemplate", IdOf(item->FixtureTemplate()));
  item->SetID(w.Post());
}

void DeleteFixtureTemplateItem(TDM& dm, TFixtureTemplateItem* item) {
  DeleteRow(dm, "fixturetemplateitem", item);
}

void SaveFixture(TDM& dm, TFixture* item) {
  TRecordWriter w(dm, Table("fixture"), item->ID());
  w.SetFieldString("name", item->Name);
  w.SetFieldReference("fixturetemplate", IdOf(item->FixtureTemplate));
  // The dates and times the fixtures dialog proposes, kept in columns of their own.
  w.SetFieldDateTime("datesetting", item->DateSetting);
  w.SetFieldDateTime("timesetting", item->TimeSetting);
  item->SetID(w.Post());
}

void DeleteFixture(TDM& dm, TFixture* item) {
  DeleteRow(dm, "fixture", item);
}

void SaveFixtureItem(TDM& dm, TFixtureItem* item) {
  TRecordWriter w(dm, Table("fixtureitem"), item->ID());
  w.SetFieldInteger("round", item->Round);
  w.SetFieldDateTime("playtime", item->PlayTime);
  w.SetFieldReference("fixture", IdOf(item->Fixture()));
  item->SetID(w.Post());
}

void DeleteFixtureItem(TDM& dm, TFixtureItem* item) {
  DeleteRow(dm, "fixtureitem", item);
}

// ---- defaults ----------------------------------------------------------------------------------

void InitDrawFormats(TTournament& tournament) {
  // Called on a tournament without formats: the default one is made.
  tournament.DrawFormats().DefaultDrawFormat();
}

void InitSeedingRules(TTournament& tournament) {
  TSeedingRule* rule = tournament.SeedingRules().Add();
  rule->Name = LoadStr(str::drawformat::DefaultName);
  rule->IsDefault = true;
  if (tournament.Organization() == 99 || tournament.Organization() == 104)
    rule->SeedMethod = smRating;
  rule->Save();
  rule->InitDefaultItems();
}

// ---- loading -----------------------------------------------------------------------------------

void LoadScoringFormats(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [scoringformat] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TScoringFormat* item = tournament.ScoringFormats().Add();
    item->SetID(rows.Int(r, "id"));
    item->Name = rows.Str(r, "name");
    item->NumSets = rows.Int(r, "numsets");
    item->Score = rows.Int(r, "score");
    item->SetType = rows.Int(r, "settype");
    item->LastSetType = rows.Int(r, "lastsettype");
    item->IsDefault = rows.Bool(r, "isdefault");
  }
}

void LoadDrawFormats(TDM& dm, TTournament& tournament) {
  const TTableRows formats(dm, "SELECT * FROM [drawformat] ORDER BY [id]");
  for (int32_t r : formats.Rows()) {
    TDrawFormat* item = tournament.DrawFormats().Add();
    item->SetID(formats.Int(r, "id"));
    item->Name = formats.Str(r, "name");
    item->IsDefault = formats.Bool(r, "isdefault");
  }
}

void LoadDrawFormatItems(TDM& dm, TTournament& tournament) {
  const TTableRows items(dm, "SELECT * FROM [drawformatitem] ORDER BY [id]");
  for (int32_t r : items.Rows()) {
    TDrawFormatItem* item = tournament.DrawFormatItems().Add();
    item->SetID(items.Int(r, "id"));
    item->SetStageType(items.Int(r, "stagetype"));
    item->SetDrawFormat(ById(tournament.DrawFormats(), items.Int(r, "drawformat")));
    item->MaxEntries = items.Int(r, "maxentries");
    item->DrawComposition = items.Int(r, "drawtype");
    item->PlayoffSize = items.Int(r, "playoffsize");
    item->Consolation = items.Int(r, "consolation");
    item->SetGroupMethod(items.Int(r, "groupmethod"));
    item->MaxGroupSize = items.Int(r, "maxroundrobinsize");
    item->SetNumToPlayoff(items.Int(r, "numtoplayoff"));
    item->SetNumQualifiers(items.Int(r, "numqual"));
  }
  if (tournament.DrawFormats().IsEmpty())
    InitDrawFormats(tournament);
}

void LoadSeedingRules(TDM& dm, TTournament& tournament) {
  const TTableRows rules(dm, "SELECT * FROM [seedingrule] ORDER BY [id]");
  for (int32_t r : rules.Rows()) {
    TSeedingRule* item = tournament.SeedingRules().Add();
    item->SetID(rules.Int(r, "id"));
    item->Name = rules.Str(r, "name");
    item->IsDefault = rules.Bool(r, "isdefault");
    item->SeedMethod = static_cast<TSeedMethod>(rules.Int(r, "seedmethod"));
    item->SeedPerGroup = rules.Bool(r, "seedpergroup");
    item->NumSeedsPerGroup = rules.Int(r, "numseedspergroup");
    item->SeedPerSection = rules.Bool(r, "seedpersection");
    item->NumSeedsPerSection = rules.Int(r, "numseedspersection");
  }
}

void LoadSeedingRuleItems(TDM& dm, TTournament& tournament) {
  const TTableRows items(dm, "SELECT * FROM [seedingruleitem] ORDER BY [id]");
  for (int32_t r : items.Rows()) {
    TSeedingRuleItem* item = tournament.SeedingRuleItems().Add();
    item->SetID(items.Int(r, "id"));
    item->SetSeedingRule(ById(tournament.SeedingRules(), items.Int(r, "seedingrule")));
    item->MaxEntries = items.Int(r, "maxentries");
    item->NumSeeds = items.Int(r, "numseeds");
  }
  if (tournament.SeedingRules().IsEmpty())
    InitSeedingRules(tournament);
}

void LoadFixtureTemplates(TDM& dm, TTournament& tournament) {
  const TTableRows templates(dm, "SELECT * FROM [fixturetemplate] ORDER BY [id]");
  for (int32_t r : templates.Rows()) {
    TFixtureTemplate* item = tournament.FixtureTemplates().Add();
    item->SetID(templates.Int(r, "id"));
    item->Name = templates.Str(r, "name");
    item->DrawSize = templates.Int(r, "drawsize");
    item->Stages = templates.Int(r, "stages");
    item->IsDefault = templates.Bool(r, "isdefault");
  }
}

void LoadFixtureTemplateItems(TDM& dm, TTournament& tournament) {
  const TTableRows templateItems(dm, "SELECT * FROM [fixturetemplateitem] ORDER BY [id]");
  for (int32_t r : templateItems.Rows()) {
    TFixtureTemplateItem* item = tournament.FixtureTemplateItems().Add();
    item->SetID(templateItems.Int(r, "id"));
    item->matchNr = templateItems.Int(r, "matchnr");
    item->Team1 = templateItems.Int(r, "team1");
    item->Team2 = templateItems.Int(r, "team2");
    item->Round = templateItems.Int(r, "round");
    item->Stage = templateItems.Int(r, "stage");
    item->Location = templateItems.Int(r, "location");
    item->SetFixtureTemplate(ById(tournament.FixtureTemplates(), templateItems.Int(r, "fixturetemplate")));
  }
}

void LoadFixtures(TDM& dm, TTournament& tournament) {
  const TTableRows fixtures(dm, "SELECT * FROM [fixture] ORDER BY [id]");
  for (int32_t r : fixtures.Rows()) {
    TFixture* item = tournament.Fixtures().Add();
    item->SetID(fixtures.Int(r, "id"));
    item->Name = fixtures.Str(r, "name");
    item->FixtureTemplate = ById(tournament.FixtureTemplates(), fixtures.Int(r, "fixturetemplate"));
    item->DateSetting = fixtures.Date(r, "datesetting");
    item->TimeSetting = fixtures.Date(r, "timesetting");
  }
}

void LoadFixtureItems(TDM& dm, TTournament& tournament) {
  const TTableRows fixtureItems(dm, "SELECT * FROM [fixtureitem] ORDER BY [id]");
  for (int32_t r : fixtureItems.Rows()) {
    TFixtureItem* item = tournament.FixtureItems().Add();
    item->SetID(fixtureItems.Int(r, "id"));
    item->Round = fixtureItems.Int(r, "round");
    item->PlayTime = fixtureItems.Date(r, "playtime");
    item->SetFixture(ById(tournament.Fixtures(), fixtureItems.Int(r, "fixture")));
  }
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectFormatTables(TDM& dm, TTournament& tournament) {
  JX_CONNECT_HOOKS(tournament, dm, ScoringFormat);
  JX_CONNECT_HOOKS(tournament, dm, DrawFormat);
  JX_CONNECT_HOOKS(tournament, dm, DrawFormatItem);
  JX_CONNECT_HOOKS(tournament, dm, SeedingRule);
  JX_CONNECT_HOOKS(tournament, dm, SeedingRuleItem);
  JX_CONNECT_HOOKS(tournament, dm, FixtureTemplate);
  JX_CONNECT_HOOKS(tournament, dm, FixtureTemplateItem);
  JX_CONNECT_HOOKS(tournament, dm, Fixture);
  JX_CONNECT_HOOKS(tournament, dm, FixtureItem);
}
