#pragma once

class TDM;
class TTournament;
class TScoringFormat;
class TDrawFormat;
class TDrawFormatItem;
class TSeedingRule;
class TSeedingRuleItem;
class TFixtureTemplate;
class TFixtureTemplateItem;
class TFixture;
class TFixtureItem;

// The scoring format, draw format, seeding rule and fixture tables: their single-record
// writers (the model's hooks), the defaults the opening writes, and their sections of it.
// None of them has a bulk writer.

void SaveScoringFormat(TDM& dm, TScoringFormat* item);
void DeleteScoringFormat(TDM& dm, TScoringFormat* item);
void SaveDrawFormat(TDM& dm, TDrawFormat* item);
void DeleteDrawFormat(TDM& dm, TDrawFormat* item);
void SaveDrawFormatItem(TDM& dm, TDrawFormatItem* item);
void DeleteDrawFormatItem(TDM& dm, TDrawFormatItem* item);
void SaveSeedingRule(TDM& dm, TSeedingRule* item);
void DeleteSeedingRule(TDM& dm, TSeedingRule* item);
void SaveSeedingRuleItem(TDM& dm, TSeedingRuleItem* item);
void DeleteSeedingRuleItem(TDM& dm, TSeedingRuleItem* item);
void SaveFixtureTemplate(TDM& dm, TFixtureTemplate* item);
void DeleteFixtureTemplate(TDM& dm, TFixtureTemplate* item);
void SaveFixtureTemplateItem(TDM& dm, TFixtureTemplateItem* item);
void DeleteFixtureTemplateItem(TDM& dm, TFixtureTemplateItem* item);
void SaveFixture(TDM& dm, TFixture* item);
void DeleteFixture(TDM& dm, TFixture* item);
void SaveFixtureItem(TDM& dm, TFixtureItem* item);
void DeleteFixtureItem(TDM& dm, TFixtureItem* item);

// A draw format "Default" with the default steps of the tournament's sport and organization,
// saved through the tournament's hooks.
void InitDrawFormats(TTournament& tournament);
// A seeding rule "Default" (by rating for organizations 99 and 104) with its default steps,
// saved through the tournament's hooks.
void InitSeedingRules(TTournament& tournament);

// Sections of the opening, in the order they run.
void LoadScoringFormats(TDM& dm, TTournament& tournament);
void LoadDrawFormats(TDM& dm, TTournament& tournament);
// The formats' steps; then a file without draw formats gets the default one.
void LoadDrawFormatItems(TDM& dm, TTournament& tournament);
void LoadSeedingRules(TDM& dm, TTournament& tournament);
// The rules' steps; then a file without seeding rules gets the default one.
void LoadSeedingRuleItems(TDM& dm, TTournament& tournament);
void LoadFixtureTemplates(TDM& dm, TTournament& tournament);
void LoadFixtureTemplateItems(TDM& dm, TTournament& tournament);
void LoadFixtures(TDM& dm, TTournament& tournament);
void LoadFixtureItems(TDM& dm, TTournament& tournament);

// Points the hooks of these tables at the data module.
void ConnectFormatTables(TDM& dm, TTournament& tournament);
