#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "reports/engine/reportunit.h"

#include <QDialog>

class IPrintSettings;
class IReportRunner;
class IUserInterface;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QTimeEdit;
class TLocation;
class TMatch;
class TOrderOfPlay;
class TPlayer;
class TPlayerList;
class TQRKorvelLabel;
class TQROOPFooter;
class TTournament;
class TTournamentDay;

namespace str::alphalist {
inline constexpr TStringEntry Caption{0, "Alphabetical List"};
inline constexpr TStringEntry Title{0, "Alphabetical Match List"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Match{0, "Match"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry NoMatch{0, "NO MATCH"};
inline constexpr TStringEntry Stars{0, "**"};
inline constexpr TStringEntry IfWon{0, "if won"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry LocationColon{0, "Location:"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry ShowLocation{0, "Show Location"};
inline constexpr TStringEntry Header{0, "Header:"};
inline constexpr TStringEntry Released{0, "Released:"};
inline constexpr TStringEntry Now{0, "Now"};
inline constexpr TStringEntry Show{0, "Show:"};
inline constexpr TStringEntry OnSelectedDay{0, "All players on selected day"};
inline constexpr TStringEntry InTournament{0, "All players in tournament"};
inline constexpr TStringEntry StillActive{0, "All players still active"};
}  // namespace str::alphalist

// Every player of a playing day in alphabetical order with one line per match of the day:
// time or start heading, event and round, location. Closed by the order-of-play footer with
// the release stamp.
class TqrOOPPlayerList : public TReportUnit {
 public:
  TqrOOPPlayerList();

  // The players are not owned; the order of play may be none.
  void Init(const TPlayerList* playerList, const TOrderOfPlay* orderOfPlay);
  // Fills one match line for the player.
  void FillMatchLabels(TPlayer* player, const TMatch* match, TQRKorvelLabel* locationLabel,
                       TQRKorvelLabel* timeLabel, TQRKorvelLabel* matchLabel) const;

  QString HeaderText;
  bool ShowLocation = true;
  TDateTime ReportDate = 0;

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblHeader = nullptr, *lblLocationHeading = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblTime1 = nullptr, *lblMatch1 = nullptr, *lblLocation1 = nullptr;
  TQRKorvelLabel *lblTime2 = nullptr, *lblMatch2 = nullptr, *lblLocation2 = nullptr;
  TQROOPFooter* QROOPFooter1 = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void SubDetailNeedData(bool& moreData);

  const TPlayerList* PlayerList = nullptr;
  const TOrderOfPlay* OrderOfPlay = nullptr;
  TMatchList MatchList;
  TPlayer* Player = nullptr;
  int32_t index = 0;
  int32_t matchindex = 0;
};

// The players the list takes, by name. Selection 1: the players of the day's undecided
// matches (also the possible ones of sides still open), with a location only its matches;
// 2: every player; 3: every player with an entry still to play.
void CollectAlphabeticalPlayers(TTournament& tournament, int selection, const TTournamentDay* day,
                                const TLocation* location, TPlayerList& players);

// "Alphabetical List": a day, a location, the players to list, a header text and the
// release stamp.
class TfrmMatchesAlphabeticalList : public QDialog {
 public:
  TfrmMatchesAlphabeticalList(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                              IUserInterface& ui, QWidget* parent = nullptr);

  // Prints the chosen day's list and keeps the header and release stamp; false without a day.
  // The dialog stays open.
  bool Button1Click();
  void Button4Click();

  QListWidget* lvDay = nullptr;
  QComboBox* cbLocation = nullptr;
  QCheckBox* chkShowLocation = nullptr;
  QLineEdit* edtHeader = nullptr;
  QDateEdit* dtReleaseDate = nullptr;
  QTimeEdit* dtReleaseTime = nullptr;
  QComboBox* cbSelection = nullptr;

 private:
  void LoadSettings();
  void SaveSettings();

  TTournament& FTournament;
  IPrintSettings& FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
