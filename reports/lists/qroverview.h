#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TEventInfoList;
class TEventList;
class TQRKorvelLabel;

namespace str::qroverview {
inline constexpr TStringEntry Title{0, "Tournament Overview"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Excluded{0, "Excluded"};
inline constexpr TStringEntry Entered{0, "Entered"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Unscheduled{0, "Unscheduled"};
inline constexpr TStringEntry Played{0, "Played"};
inline constexpr TStringEntry Walkovers{0, "Walkovers"};
inline constexpr TStringEntry Sets{0, "Sets"};
inline constexpr TStringEntry Games{0, "Games"};
inline constexpr TStringEntry Minutes{0, "Minutes"};
inline constexpr TStringEntry Avg{0, "Avg."};
inline constexpr TStringEntry AvgRank{0, "Avg Rank"};
inline constexpr TStringEntry NumRanked{0, "Num Ranked"};
inline constexpr TStringEntry SetStrength{0, "Set Strength"};
}  // namespace str::qroverview

// "Tournament Overview": one line per row of the event information list, the counts right-
// aligned in eleven columns. Landscape.
class TqrOverview : public TReportUnit {
 public:
  TqrOverview();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblEntries = nullptr, *lblExcluded = nullptr, *lblEntered = nullptr,
                 *lblMatches = nullptr, *lblUnscheduled = nullptr, *lblPlayed = nullptr,
                 *lblWalkovers = nullptr, *lblSets = nullptr, *lblGames = nullptr, *lblMinutes = nullptr,
                 *lblAvgMinutes = nullptr;
  // The captions of the Sets and Games columns, as the overview's statistics list shows them.
  QString SetsCaption, GamesCaption;

  void Init(const TEventInfoList* eventInfoList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  TQRKorvelLabel *FSetsHeading = nullptr, *FGamesHeading = nullptr;
  const TEventInfoList* EventInfoList = nullptr;
  int32_t index = 0;
};

// "Tournament Overview" of the events' strength: the event's own name, the average rank of
// its top eight, how many are ranked and its grading. Landscape.
class TqrStrength : public TReportUnit {
 public:
  TqrStrength();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblAvgRank = nullptr, *lblNumRanked = nullptr,
                 *lblSetStrength = nullptr;

  void Init(const TEventList* eventList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TEventList* EventList = nullptr;
  int32_t index = 0;
};
