#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QDialog>

class IReportRunner;
class IUserInterface;
class QComboBox;
class QListWidget;
class TLocation;
class TMatch;
class TMatchList;
class TQRKorvelLabel;
class TTournament;

namespace str::matchesperlocation {
inline constexpr TStringEntry Caption{0, "Matches Per Location"};
inline constexpr TStringEntry Title{0, "Matches "};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Nr{0, "Nr"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Court{0, "Court"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Team1{0, "Team 1"};
inline constexpr TStringEntry Team2{0, "Team 2"};
inline constexpr TStringEntry Score{0, "Score"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry From{0, "From:"};
inline constexpr TStringEntry To{0, "To:"};
}  // namespace str::matchesperlocation

// The scheduled and finished matches on the courts of one venue: a day per page, a line per
// match with the winner first.
class TqrMatchesPerLocation : public TReportUnit {
 public:
  TqrMatchesPerLocation();

  // The matches are not owned.
  void Init(const TMatchList* matchList);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblNr = nullptr, *lblTime = nullptr, *lblCourt = nullptr,
                 *lblRound = nullptr, *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblScore = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TMatchList* MatchList = nullptr;
  const TMatch* Match = nullptr;
  int32_t index = 0;
};

// The location's matches whose play date lies within the days, both ends in.
void CollectMatchesPerLocation(const TTournament& tournament, const TLocation* location, double firstDay,
                               double lastDay, TMatchList& list);

// "Matches Per Location": a venue and a range of days.
class TfrmMatchesPerLocation : public QDialog {
 public:
  TfrmMatchesPerLocation(TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                         QWidget* parent = nullptr);

  // Previews the chosen venue's list; false without a venue. The dialog stays open.
  bool Button2Click();

  QListWidget* lvLocation = nullptr;
  QComboBox* cbDayStart = nullptr;
  QComboBox* cbDayEnd = nullptr;

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
