#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class TDraw;
class TEvent;
class TMatch;
class TPlayer;
class TTournament;
struct DrawsheetDataContract;
struct MatchDataContract;
struct PlayerDataContract4;
struct TournamentDataContract;
struct TournamentPackageDataContract;

// What one results submission covers: the edition, its events (beach: only the federation's
// beach events), whether consolation parts travel as drawsheets of their own, its players
// and the tournament keys of the men's and the women's tournament.
struct TResultsRun {
  int32_t Edition = 0;
  std::vector<TEvent*> Events;
  bool UploadConsolation = false;
  std::vector<TPlayer*> Players;
  QString MensKey;
  QString WomensKey;
};

// The run's events of the edition: every event, in the beach edition only beach events.
std::vector<TEvent*> ResultsRunEvents(const TTournament& tournament, int32_t edition);
// Consolation parts are separate drawsheets in the masters and beach editions.
bool ResultsUploadConsolation(int32_t edition);
// The players in collection order: players 1 and 2 of each of their entries in the run's
// events that have matches, then the player itself when he has code violations; each once.
std::vector<TPlayer*> ResultsRunPlayers(const TTournament& tournament, const std::vector<TEvent*>& events);

// The federation's match status of a match.
int32_t MatchStatusId(const TMatch& match);
// The two tie-break scores of a set (side 1, side 2); t is -1 for a set without tie-break.
std::pair<int32_t, int32_t> SplitTieBreak(int32_t games1, int32_t games2, int32_t tieBreak);
// The federation's entry classification of an acceptance status; 0 for the others.
int32_t QOREntryClassificationId(int32_t acceptanceStatus);
// The federation's player type of an event gender.
int32_t QORPlayerTypeId(int32_t gender);
// 1-based place of the draw among the list's draws of its event and stage when there are
// several; 0 when it is the only one.
int32_t DrawSubGroup(const std::vector<TDraw*>& draws, size_t index);
// 1 not started, 2 in progress, 3 completed, over all draws of the events.
int32_t EventsStatusId(const std::vector<TEvent*>& events, int32_t edition);
// "2025-03-07 14:05:00".
QString FormatServiceDateTime(TDateTime value);

// Maps the tournament onto the federation's results package: tournaments with one detail
// each, drawsheets with matches and players, the players, the officials and the order of
// play. Filling the order of play sorts the court collection and gives each published day
// without release time the current time, saved.
class TResultsPackage {
 public:
  TResultsPackage(TTournament& tournament, const TResultsRun& run);

  // The whole package: tournaments, officials (when `officials`), players and the order of
  // play up to the cut-off date (0: no day).
  void Build(TournamentPackageDataContract& package, bool officials, TDateTime cutOff);

  // Kind: 1 professional men, 2 professional women, 3 juniors, 4 masters, 5 wheelchair, 7 beach.
  void FillTournament(TournamentDataContract& tournament, int32_t kind, int32_t n);
  void FillDrawsheet(DrawsheetDataContract& sheet, TDraw& draw, bool consolation, int32_t subGroup);
  void FillMatch(MatchDataContract& contract, const TMatch& match);
  void AddPackagePlayers(std::vector<PlayerDataContract4>& players);
  void AddOfficials(TournamentPackageDataContract& package, int32_t tournaments);
  void AddOrderOfPlay(TournamentPackageDataContract& package, TDateTime cutOff);

  // The draws of a tournament kind, in collection order.
  std::vector<TDraw*> KindDraws(int32_t kind) const;
  // The run's events of a kind (professional men or women: by gender; else all).
  std::vector<TEvent*> KindEvents(int32_t kind) const;

 private:
  void AddDrawsheetPlayers(DrawsheetDataContract& sheet, TDraw& draw, bool consolation);

  TTournament& FTournament;
  const TResultsRun& FRun;
};

// The package as the federation's "TournamentPackageDataContractV1" file, one line per
// element, for the listed events.
QStringList ExportQORJunior_Results(const TTournament& tournament, const std::vector<TEvent*>& events,
                                    bool uploadConsolation);
