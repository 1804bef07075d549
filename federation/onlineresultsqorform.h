#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class IUserInterface;
class TMatch;
class TTournament;
class TournamentManagementServiceContract;
struct ChangeDeltaDataContract;
struct MatchChangeDeltaItemDataContract;
struct MatchScheduleChangeDeltaItemDataContract;

// What the online results need beyond the tournament: the service and the per-tournament
// check-point of the next download.
struct TOnlineResultsServices {
  std::function<std::unique_ptr<TournamentManagementServiceContract>()> Service;
  std::function<TDateTime(const QString& name)> ReadDate;
  std::function<void(const QString& name, TDateTime value)> WriteDate;
};

// One downloaded change: a result or a schedule change of a known match, with what differs.
struct TQORMatchChange {
  const MatchChangeDeltaItemDataContract* FQORMatch = nullptr;
  const MatchScheduleChangeDeltaItemDataContract* FQORSchedule = nullptr;
  TMatch* FMatch = nullptr;
  bool ScoreUpdated = false;
  bool ScoringFormatUpdated = false;
  bool CourtUpdated = false;
  bool UmpireUpdated = false;
  void CheckFlags(TTournament& tournament);
};

// "Online Results" without its window: the federation's match changes since the check-point,
// shown beside the program's own data, and on Process the results and chair umpires taken in.
class TOnlineResultsQORForm {
 public:
  // One shown row: time, event, the two sides, and the two compared columns (score and
  // scoring format, or court and umpire), each bold when it differs.
  struct TRow {
    QString Time, Event, Team1, Team2, Value1, Value2;
    bool Bold1 = false, Bold2 = false;
    bool IsChange = true;
  };

  TOnlineResultsQORForm(TTournament& tournament, IUserInterface& ui, TOnlineResultsServices services);
  ~TOnlineResultsQORForm();

  QString UserName, Password, MensTournamentKey, WomensTournamentKey;
  TDateTime LastDownload = 0;  // the check-point sent (UTC); shown for changing under Ctrl+D
  TDateTime LastUpdated = 0;   // UTC time at the start of the last download
  int32_t NumUpdates = 0;
  int32_t MovedCourtCount = 0;
  std::vector<TQORMatchChange> QORMatchChangeResultList;
  std::vector<TQORMatchChange> QORMatchChangeScheduleList;

  // Both keys; true when every download of the run succeeded.
  bool DownloadResults();
  void SaveSettings();
  void ApplyChanges();
  // Process: the check-point, then the changes.
  void Process();

  bool CourtInfoVisible() const { return MovedCourtCount > 0; }
  std::vector<TRow> ResultRows() const;
  std::vector<TRow> ScheduleRows() const;

  // (side 1 games, side 2 games, tie-break): the lower tie-break score after 7-6 or 6-7, else -1.
  static std::tuple<int32_t, int32_t, int32_t> SplitSetScore(int32_t games1, int32_t games2, int32_t tieBreak1,
                                                              int32_t tieBreak2);
  static QString ScoreText(const MatchChangeDeltaItemDataContract& item);

 private:
  bool DownloadFromQOR(const QString& key);

  TTournament& FTournament;
  IUserInterface& FUI;
  TOnlineResultsServices FServices;
  std::deque<ChangeDeltaDataContract> FReplies;  // the changes point into these
  bool FDownloaded = false;
  bool FAllSucceeded = false;
};
