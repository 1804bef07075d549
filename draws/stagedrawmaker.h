#pragma once

#include <QStringList>
#include <cstdint>

class IRandomSource;
class TDM;
class TDrawFormatItem;
class TEvent;
class TEventSettings;
class TSeedingRuleItem;
class TSettings;
class TStage;
struct TGroupSizes;

// The round-robin compositions of a draw-format item (group stages seeded per group).
bool IsRoundRobinComposition(int32_t composition);
// The draw size for n entries: 4 up to 4, then the next power of two up to 256; 0 above.
int32_t EliminationDrawSize(int32_t numEntries);
// The matches a draw-format item gives a stage of `numEntries` entries, consolations and
// play-offs included; 0 without an item.
int32_t NumMatches(const TDrawFormatItem* item, int32_t numEntries);

// Makes the draws of one stage from a draw-format item, seeds its entries by a seeding-rule
// item and fills the draws with the draw-making engine, for making all draws at once.
class TStageDrawMaker {
 public:
  TStageDrawMaker(TDM& dm, IRandomSource& random) : FDM(dm), FRandom(random) {}

  int32_t NumSeeds = 0;
  TStage* Stage = nullptr;
  TDrawFormatItem* DrawFormatItem = nullptr;
  TSeedingRuleItem* SeedingRuleItem = nullptr;
  int32_t NumMatches = 0;
  int32_t NumEntries = 0;
  // The draw-making engine's log of the last fill; empty while nothing was drawn.
  QStringList Log;

  // MakeDraws, SeedEntries, FillDraws, then the event's status.
  void Execute();

  // The event settings that the item gives `numEntries` entries of the stage.
  static void InitEventSettings(TEventSettings& settings, const TDrawFormatItem& item, int32_t numEntries,
                                TEvent* event, const TStage* stage, TSettings* tournamentSettings);

 private:
  void MakeDraws();
  void SeedEntries();
  void FillDraws();

  TDM& FDM;
  IRandomSource& FRandom;
};
