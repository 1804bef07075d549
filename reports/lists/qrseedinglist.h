#pragma once

#include "foundation/stringtable.h"
#include "model/events/stageentrylist.h"
#include "model/events/stagelist.h"
#include "reports/engine/reportunit.h"

class TEntry;
class TQRKorvelLabel;
class TStage;
class TStageEntry;
class TTournament;

namespace str::qrseedinglist {
inline constexpr TStringEntry Title{0, "Seeding List"};
inline constexpr TStringEntry Seed{0, "Seed"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Cntry{0, "Cntry"};
inline constexpr TStringEntry Club{0, "Club"};
}  // namespace str::qrseedinglist

// "Seeding List": every stage of the tournament under its event's name, with its seeded
// entries by seed; a pair shows its shared country or club once. A stage is kept on one page
// when it fits.
class TqrSeedingList : public TReportUnit {
 public:
  static constexpr int OneLine = 42;
  static constexpr int TwoLines = 85;

  explicit TqrSeedingList(const TTournament& tournament);

  TReportBand* QRGroup1 = nullptr;
  TReportBand* GroupHeaderBand1 = nullptr;  // the captions, once per stage
  TReportBand* QRSubDetail1 = nullptr;
  TReportBand* GroupFooterBand1 = nullptr;  // a spacer after each stage
  TQRKorvelLabel *lblStage = nullptr, *lblSeed = nullptr, *lblPlayer1 = nullptr, *lblPlayer2 = nullptr,
                 *lblCountry1 = nullptr, *lblCountry2 = nullptr, *lblClub1 = nullptr, *lblClub2 = nullptr;

  // The stage's seeded entries as the list prints them.
  static void SeededEntries(const TStage& stage, TStageEntryList& list);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void SubDetailNeedData(bool& moreData);

  TStageList StageList;
  TStageEntryList StageEntryList;
  TStage* Stage = nullptr;
  int32_t index = 0;
  int32_t SeedIndex = 0;
};
