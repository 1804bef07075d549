#pragma once

#include "storage/schema.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TDM;
class TTournament;

// A column of an older layout that only the upgrade steps read. New files never get them;
// an old file gets them (nullable) before its steps run, so every step finds what it reads.
struct TLegacyColumn {
  const char* Table;
  TColumnDef Column;
};
const std::vector<TLegacyColumn>& LegacyColumns();
// Adds the legacy columns the open file lacks; returns how many.
int32_t AddLegacyColumns(TDM& dm);

// One data step of the upgrade: it runs for a file whose stored version lies below
// `Threshold`, and only when `Due` (none: always) holds for the tournament being opened.
struct TMigrationStep {
  int32_t Threshold;
  const char* Name;
  std::function<bool(const TTournament*)> Due;
  std::function<void(TDM&, TTournament*)> Run;
};
// In the order they run.
const std::vector<TMigrationStep>& MigrationSteps();

// Runs every step due for a file of `oldVersion`, in order; returns how many ran. The caller
// holds the transaction: a step's failure (outside its row guards) propagates.
int32_t RunDataMigrations(TDM& dm, TTournament* tournament, int32_t oldVersion);

// The steps, one per older layout.
void UpdateMatchTable200310(TDM& dm);
void UpdateEntryTable200502(TDM& dm);
void UpdateEntryTable200602(TDM& dm);
void UpdateEventTable200604(TDM& dm);
void UpdateExtraItems200805(TDM& dm);
void UpdatePayments200904(TDM& dm);
void UpdateScoring200907(TDM& dm, const TTournament* tournament);
void UpdatePlayoff201011(TDM& dm);
void UpdateLocationCourts200911(TDM& dm);
void UpdateOOPCourts201104(TDM& dm);
void UpdateTTVDraw201105(TDM& dm);
void UpdateEvent201402(TDM& dm);
void UpdateLeague2014182(TDM& dm);
void UpdateDraws20191MalvoriQor(TDM& dm);
void UpdatePlayerLevelID20192(TDM& dm);
void UpdatePlayerRankings20192(TDM& dm, TTournament& tournament);
void UpdatePlayerRating20193(TDM& dm);
// Events of the old layout become events with stages (stagesdb2020.cpp).
void UpdateStagesDB2020(TDM& dm, int32_t organization);

// The slot number a play-off slot of the old numbering has now; other numbers unchanged.
int32_t RenumberPlayoffField(int32_t value);
// Items of a comma text: separated by commas or blanks, a double-quoted item kept whole.
QStringList SplitCommaText(const QString& text);
// "Boys -15", "Women's +35": a judo league's name from the event's gender and ages.
QString JudoLeagueName(int32_t gender, int32_t minAge, int32_t maxAge);
