#include "links/livescore/court.h"

#include "foundation/clock.h"
#include "foundation/xmlnode.h"
#include "links/livescorexml.h"
#include "links/scopedlock.h"

#include <algorithm>
#include <cmath>

namespace livescore {

TCourt::TCourt() : FSets(this) {}

TCourt::~TCourt() = default;

void TCourt::Assign(const TCourt& source) {
  if (&source == this)
    return;
  TScopedLock<const TThreadSafeCollectionItem> lockSource(source);
  TScopedLock<TThreadSafeCollectionItem> lock(*this);
  static_cast<TCourtValues&>(*this) = source;
  Team1Stats = source.Team1Stats;
  Team2Stats = source.Team2Stats;
  FSets.Assign(source.FSets);
}

void TCourt::Clear() {
  MatchID = -1;
  TeamMatchID = -1;
  MatchNr = -1;
  PacketID = 0;
  MatchState = 0;
  DialogState = 0;
  State = 0;
  Round.clear();
  PlannedTime = 0;
  StartTime = 0;
  EndTime = 0;
  Event.clear();
  Draw.clear();
  EventGender = 1;
  FEventType = 1;
  FDoubleEvent = false;
  for (TCourtOfficial& official : Officials) {
    official.MemberID.clear();
    official.Name.clear();
    official.FirstName.clear();
    official.Country.clear();
  }
  for (TCourtTeam& team : Teams) {
    // Seeds stay with the court.
    team.Name.clear();
    team.Flag.clear();
    team.Country.clear();
    team.XJXID = 0;
    team.Points = 0;
    team.InitScore = 0;
  }
  for (auto& side : Players)
    for (TCourtPlayer& player : side)
      player = TCourtPlayer();
  Winner = 0;
  WinnerScoreStatus = 0;
  TenMinuteRuleActive = false;
  Duration = 0;
  SecondService = false;
  ShuttlesUsed = 0;
  BallInPlay = false;
  CameraPosition = cpLeft;
  Service = 0;
  Receiver = 0;
  FSets.Clear();
  Team1Stats.Clear();
  Team2Stats.Clear();
}

void TCourt::SetDoubleEvent(bool value) {
  FDoubleEvent = value;
  FEventType = value ? 2 : 1;
}

void TCourt::SetEventType(int32_t value) {
  if (value == 0)
    return;
  FEventType = value;
  if (value == 1)
    FDoubleEvent = false;
  else if (value == 2)
    FDoubleEvent = true;
}

QString TCourt::TeamSeed(int team) const {
  const TCourtTeam& t = Team(team);
  if (t.Seed1 == 0)
    return QString();
  if (t.Seed2 != 0 && t.Seed2 != t.Seed1)
    return QStringLiteral("%1/%2").arg(t.Seed1).arg(t.Seed2);
  return QString::number(t.Seed1);
}

TScore* TCourt::LastScore() const {
  const TSet* set = FSets.Last();
  const TGame* game = set ? set->LastGame() : nullptr;
  return game ? game->LastScore() : nullptr;
}

TScore* TCourt::LatestScore() const {
  for (int s = FSets.Count() - 1; s >= 0; --s) {
    const TGames& games = FSets.Items(s)->Games();
    for (int g = games.Count() - 1; g >= 0; --g)
      if (TScore* score = games.Items(g)->LastScore())
        return score;
  }
  return nullptr;
}

int32_t TCourt::Team1Score() const {
  const TScore* score = LastScore();
  return score ? score->Team1Score : 0;
}

int32_t TCourt::Team2Score() const {
  const TScore* score = LastScore();
  return score ? score->Team2Score : 0;
}

bool TCourt::Reverse() const {
  const TScore* score = LastScore();
  return score && score->SwapTeams;
}

int32_t TCourt::Team1Sets() const {
  return int32_t(std::count_if(FSets.begin(), FSets.end(), [](const auto& set) { return set->Winner == 1; }));
}

int32_t TCourt::Team2Sets() const {
  return int32_t(std::count_if(FSets.begin(), FSets.end(), [](const auto& set) { return set->Winner == 2; }));
}

int32_t TCourt::PlayTime() const {
  int32_t total = 0;
  for (const auto& set : FSets)
    total = WrapAdd(total, set->PlayTime());
  return total;
}

int32_t TCourt::TimeOutUsed(int team) const {
  if (team != 1 && team != 2)
    return 0;
  int32_t count = 0;
  for (const auto& set : FSets)
    for (const auto& game : set->Games())
      for (const auto& score : game->Scores())
        for (int player = 1; player <= 3; ++player)
          if (score->Situation(team, player) == u"T")
            ++count;
  return count;
}

bool TCourt::HasSituation() const {
  for (const auto& set : FSets)
    for (const auto& game : set->Games())
      for (const auto& score : game->Scores())
        if (score->Action == 99)
          return true;
  return false;
}

bool TCourt::HasScoreSheetSituation() const {
  for (const auto& set : FSets)
    for (const auto& game : set->Games())
      for (const auto& score : game->Scores()) {
        if (score->Action != 99)
          continue;
        QString joined;
        for (int i = 0; i < TScore::SituationCount; ++i)
          joined += score->Situation(i);
        // Challenge outcomes are not for the score sheet.
        if (!joined.isEmpty() && joined != u"CW" && joined != u"CL" && joined != u"CN")
          return true;
      }
  return false;
}

void TCourt::CalculateDuration() {
  Duration = 0;
  if (FSets.IsEmpty() || StartTime == 0 || EndTime == 0)
    return;
  // Whole milliseconds first, as every split of a day number does, so that 90 minutes
  // computed in days never reads back as 89.
  const double ms = std::floor(std::fabs(EndTime - StartTime) * MSecsPerDay + 0.5);
  if (!std::isfinite(ms))
    return;
  const double minutes = std::floor(ms / 60000.0);
  Duration = minutes >= 2147483647.0 ? 2147483647 : int32_t(minutes);
}

void TCourt::CalculateLocalStartTime(const IClock& clock) {
  LocalStartTime = clock.Now() - (EndTime - StartTime);
}

void TCourt::CheckWinnerStatus() {
  // Without a number of sets nobody can have won: 0-0 would otherwise make team 2 winner.
  if (BestOfSets <= 0) {
    Winner = 0;
    return;
  }
  const int32_t team1 = Team1Sets(), team2 = Team2Sets();
  const int32_t needed = int32_t((int64_t(BestOfSets) + 1) / 2);
  if (team1 >= needed || team2 >= needed)
    Winner = team1 > team2 ? 1 : 2;
  else
    Winner = 0;
}

void TCourt::CalculateStats() {
  Team1Stats.Clear();
  Team2Stats.Clear();
  for (const auto& set : FSets) {
    set->CalculateStats();
    Team1Stats.AddCounts(set->Team1Stats);
    Team2Stats.AddCounts(set->Team2Stats);
  }
  Team1Stats.ScoringRun = Team1ScoringRun();
  Team2Stats.ScoringRun = Team2ScoringRun();
}

namespace {
// The longest run of points of one team over the whole match; unlike the game level the run
// goes on from one game into the next.
int32_t MatchScoringRun(const TSets& sets, int32_t own, int32_t other) {
  int32_t run = 0, longest = 0;
  for (const auto& set : sets)
    for (const auto& game : set->Games())
      for (const auto& score : game->Scores()) {
        if (score->Action == other)
          run = 0;
        else if (score->Action == own)
          run = WrapAdd(run, 1);
        longest = std::max(longest, run);
      }
  return longest;
}
}  // namespace

int32_t TCourt::Team1ScoringRun() const {
  return MatchScoringRun(FSets, 3, 4);
}

int32_t TCourt::Team2ScoringRun() const {
  return MatchScoringRun(FSets, 4, 3);
}

TStatisticReading TCourt::MatchServiceStat(int32_t code) const {
  return ServiceStat(Team1Stats, Team2Stats, code);
}

TStatisticReading TCourt::MatchRallyStat(int32_t code) const {
  return RallyStat(Team1Stats, Team2Stats, code, false);
}

bool TCourt::FunnyStats() const {
  return WinnersDominatedByOneKind(Team1Stats) || WinnersDominatedByOneKind(Team2Stats);
}

void TCourt::AddHeartBeatInfo(TLivescoreXml& doc, TXMLNode* parent) const {
  TScopedLock<const TThreadSafeCollectionItem> lock(*this);
  TXMLNode* group = doc.AddGroup(parent, QStringLiteral("HeartBeat"));
  doc.AddStringItem(group, QStringLiteral("Code"), Code);
  doc.AddIntegerItem(group, QStringLiteral("MatchID"), MatchID);
  doc.AddDateTimeItem(group, QStringLiteral("HeartBeatTimeStamp"), HeartBeatTimeStamp);
}

}  // namespace livescore
