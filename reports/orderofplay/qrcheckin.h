#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <QDialog>

class IReportRunner;
class IUserInterface;
class QComboBox;
class QListWidget;
class TLocation;
class TMatchList;
class TPlayerList;
class TQRKorvelLabel;
class TTournament;
class TTournamentDay;

namespace str::checkin {
inline constexpr TStringEntry Caption{0, "Sign In"};
inline constexpr TStringEntry Title{0, "Sign In %s"};
inline constexpr TStringEntry Instruction{0, "All players must sign in PERSONALLY on arrival"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Sign{0, "Sign"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Location{0, "Location:"};
inline constexpr TStringEntry All{0, "<All>"};
}  // namespace str::checkin

// The sign-in sheet of a playing day: the players in alphabetical order in two columns, each
// with a box to sign and a column for the time of arrival.
class TqrCheckIn : public TReportUnit {
 public:
  TqrCheckIn();

  // The players are not owned and must outlive the report's runs.
  void Init(const TPlayerList* playerList);
  void SetDay(const TTournamentDay* day);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblPlayer = nullptr;

  static constexpr int ColumnWidth = 913;
  static constexpr int BoxLeft = 402, BoxRight = 765;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  QString FTitle;
  int32_t index = 0;
};

// The players of the day's undecided matches, from the entries of both sources, each once,
// sorted by name; with a location only matches played there.
void CollectCheckInPlayers(const TMatchList& matches, const TLocation* location, TPlayerList& players);

// "Sign In": the day and the location of the sheet.
class TfrmCheckIn : public QDialog {
 public:
  TfrmCheckIn(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  // Prints the chosen day's sheet; false without a day.
  bool Button1Click();

  QListWidget* lvDay = nullptr;
  QComboBox* cbLocation = nullptr;

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
