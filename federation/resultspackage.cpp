#include "federation/resultspackage.h"

#include "federation/soapcontracts_tournament.h"
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/scoringformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

#include <QXmlStreamWriter>
#include <algorithm>
#include <unordered_set>

namespace {

constexpr int32_t kConsolationPlanning = 100000;

template <class T>
bool ListHas(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

QString IdText(int32_t id) { return QString::number(id); }

// 2 for the scoring formats whose last set is a match tie-break, else 1.
int32_t ScoringFormatIdOf(const TScoringFormat* format) {
  return format && (format->LastSetType == 101 || format->LastSetType == 103) ? 2 : 1;
}

int32_t MastersOrDefault(int32_t edition, int32_t masters, int32_t other) {
  return edition == edRUREDI ? masters : other;
}

// The entry's place in the draw: its position plannings, for the final position and the
// round-robin line.
struct TDrawEntry {
  TEntry* Entry = nullptr;
  std::vector<int32_t> Plannings;
  TMatch* Line = nullptr;  // round robin: the position whose planning is a multiple of 1000
};

std::vector<TDrawEntry> DrawEntries(const TDraw& draw) {
  std::vector<TDrawEntry> entries;
  for (TMatch* match : draw.Matches()) {
    TEntry* entry = match->Entry();
    if (!entry)
      continue;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const TDrawEntry& e) { return e.Entry == entry; });
    if (it == entries.end()) {
      entries.push_back(TDrawEntry{entry, {}, nullptr});
      it = entries.end() - 1;
    }
    it->Plannings.push_back(match->Planning());
    if (!it->Line && match->Planning() % 1000 == 0)
      it->Line = match;
  }
  return entries;
}

TStageEntry* StageEntryIn(const TEntry* entry, const TStage* stage) {
  if (!entry || !stage)
    return nullptr;
  for (TStageEntry* stageEntry : entry->StageEntries())
    if (stageEntry->Stage() == stage)
      return stageEntry;
  return nullptr;
}

int32_t ClassificationOfStageEntry(const TStageEntry* stageEntry) {
  const int32_t status = stageEntry->Status == 5 ? 4 : stageEntry->Status;
  return QOREntryClassificationId(status);
}

int32_t RankingOfLine(const TMatch* line) {
  return line && line->EntryStats() ? line->EntryStats()->Ranking() : 0;
}

// The federation's age category of an event; 0 for none. A later rule replaces an earlier.
int32_t PackageAgeCategory(const TEvent& event) {
  int32_t category = 0;
  if (event.MaxAge == 18)
    category = 1;
  static constexpr std::pair<int32_t, int32_t> kMinAges[] = {{30, 15}, {35, 4},  {40, 5},  {45, 6},
                                                             {50, 7},  {55, 8},  {60, 9},  {65, 10},
                                                             {70, 11}, {75, 12}, {80, 13}, {85, 14},
                                                             {90, 16}};
  for (const auto& [age, id] : kMinAges)
    if (event.MinAge == age)
      category = id;
  return category;
}

TSoapDateTime UtcDate(TDateTime value) { return TSoapDateTime::Utc(DateOf(value)); }

// The package's players: those with at least one entry that has matches.
bool HasEntryWithMatches(const TPlayer& player) {
  return std::any_of(player.Entries().begin(), player.Entries().end(),
                     [](const TEntry* entry) { return !entry->Matches().IsEmpty(); });
}

// The first and last day on which a match of the draw is planned; today for both when none is.
std::pair<TDateTime, TDateTime> DrawDates(const TDraw& draw) {
  TDateTime first = 0, last = 0;
  for (const TMatch* match : draw.Matches()) {
    if (match->PlayTime() == 0)
      continue;
    const TDateTime day = DateOf(match->PlayTime());
    if (first == 0 || day < first)
      first = day;
    if (day > last)
      last = day;
  }
  if (first == 0)
    first = last = Program().Clock->Today();
  return {first, last};
}

}  // namespace

std::vector<TEvent*> ResultsRunEvents(const TTournament& tournament, int32_t edition) {
  std::vector<TEvent*> events;
  for (TEvent* event : tournament.Events())
    if (edition != edRURODE || event->QORBeachEvent())
      events.push_back(event);
  return events;
}

bool ResultsUploadConsolation(int32_t edition) { return edition == edRUREDI || edition == edRURODE; }

std::vector<TPlayer*> ResultsRunPlayers(const TTournament& tournament, const std::vector<TEvent*>& events) {
  std::vector<TPlayer*> players;
  std::unordered_set<const TPlayer*> seen;
  auto add = [&](TPlayer* player) {
    if (player && seen.insert(player).second)
      players.push_back(player);
  };
  for (TPlayer* player : tournament.Players()) {
    for (TEntry* entry : player->Entries()) {
      if (!ListHas(events, entry->Event()) || entry->Matches().IsEmpty())
        continue;
      add(entry->Player1());
      add(entry->Player2());
    }
    if (!player->CodeViolations().IsEmpty())
      add(player);
  }
  return players;
}

int32_t MatchStatusId(const TMatch& match) { return match.QORJuniorMatchStatus(); }

std::pair<int32_t, int32_t> SplitTieBreak(int32_t games1, int32_t games2, int32_t tieBreak) {
  if (tieBreak == -1)
    return {0, 0};
  const int32_t winner = tieBreak < 6 ? 7 : tieBreak + 2;
  return games1 > games2 ? std::pair{winner, tieBreak} : std::pair{tieBreak, winner};
}

int32_t QOREntryClassificationId(int32_t acceptanceStatus) {
  switch (acceptanceStatus) {
    case 1: return 4;
    case 2: return 10;
    case 3: return 2;
    case 4:
    case 5: return 1;
    case 8: return 22;
    case 10: return 23;
    case 21: return 5;
    case 22: return 6;
    case 23: return 7;
    case 24: return 8;
    case 25: return 3;
    case 30: return 13;
    case 31: return 17;
    case 32: return 16;
    case 34: return 25;
    case 35: return 32;
    case 36: return 33;
    default: return 0;
  }
}

int32_t QORPlayerTypeId(int32_t gender) {
  switch (gender) {
    case 6: return 4;
    case 7: return 6;
    default: return gender;
  }
}

int32_t DrawSubGroup(const std::vector<TDraw*>& draws, size_t index) {
  const TDraw* draw = draws[index];
  int32_t count = 0, position = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    if (draws[i]->Event() != draw->Event() || draws[i]->Stage() != draw->Stage())
      continue;
    ++count;
    if (i == index)
      position = count;
  }
  return count > 1 ? position : 0;
}

int32_t EventsStatusId(const std::vector<TEvent*>& events, int32_t edition) {
  int32_t d = 0, c = 0, o = 0, e = 0;
  for (const TEvent* event : events)
    for (const TDraw* draw : event->Draws()) {
      ++d;
      const int32_t status = draw->QORJuniorStatusCode();
      c += status == 3;
      o += status == 1;
      e += draw->IsEmpty();
    }
  if (d == 0)
    return 1;
  if (edition == edRUREDI && c > 0)
    c += e;
  if (c == d)
    return 3;
  return o != d ? 2 : 1;
}

QString FormatServiceDateTime(TDateTime value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, msec);
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

// ---- the package ------------------------------------------------------------------------------

TResultsPackage::TResultsPackage(TTournament& tournament, const TResultsRun& run) : FTournament(tournament), FRun(run) {}

std::vector<TEvent*> TResultsPackage::KindEvents(int32_t kind) const {
  if (kind != 1 && kind != 2)
    return FRun.Events;
  std::vector<TEvent*> events;
  for (TEvent* event : FRun.Events)
    if (event->Gender == kind)
      events.push_back(event);
  return events;
}

std::vector<TDraw*> TResultsPackage::KindDraws(int32_t kind) const {
  std::vector<TDraw*> draws;
  for (TDraw* draw : FTournament.Draws()) {
    const TEvent* event = draw->Event();
    if ((kind == 1 || kind == 2) && (!event || event->Gender != kind))
      continue;
    if (FRun.Edition == edRUREDI && draw->IsEmpty())
      continue;
    if (FRun.Edition == edRURODE && (!event || !event->QORBeachEvent()))
      continue;
    draws.push_back(draw);
  }
  return draws;
}

void TResultsPackage::Build(TournamentPackageDataContract& package, bool officials, TDateTime cutOff) {
  std::vector<int32_t> kinds;
  if (FRun.Edition == edRERUD) {
    const auto hasGender = [&](int32_t gender) {
      return std::any_of(FRun.Events.begin(), FRun.Events.end(), [&](const TEvent* e) { return e->Gender == gender; });
    };
    if (hasGender(1))
      kinds.push_back(1);
    if (hasGender(2))
      kinds.push_back(2);
  } else {
    switch (FRun.Edition) {
      case edDEZURA: kinds.push_back(3); break;
      case edRUREDI: kinds.push_back(4); break;
      case edZIVOVA: kinds.push_back(5); break;
      default: kinds.push_back(7); break;
    }
  }
  auto& tournaments = package.Tournaments.Edit();
  for (size_t i = 0; i < kinds.size(); ++i)
    FillTournament(tournaments.emplace_back(), kinds[i], static_cast<int32_t>(i) + 1);
  if (officials)
    AddOfficials(package, static_cast<int32_t>(kinds.size()));
  AddPackagePlayers(package.Players.Edit());
  AddOrderOfPlay(package, cutOff);
}

void TResultsPackage::FillTournament(TournamentDataContract& tournament, int32_t kind, int32_t n) {
  const QString id = QStringLiteral("TournamentID") + QString::number(n);
  tournament.TournamentTypeId = 1;
  tournament.StatusId = EventsStatusId(KindEvents(kind), FRun.Edition);
  tournament.TennisCategoryId = kind == 7 ? 6 : kind;
  tournament.RequesterTournamentId = kind == 2 ? FRun.WomensKey : FRun.MensKey;
  tournament.ProviderTournamentId = id;

  TournamentDetailDataContract& detail = tournament.TournamentDetails.Edit().emplace_back();
  detail.OrderOfPlayId = QStringLiteral("1");
  detail.ProviderTournamentDetailId = id;
  const std::vector<TDraw*> draws = KindDraws(kind);
  auto& sheets = detail.Drawsheets.Edit();
  for (size_t i = 0; i < draws.size(); ++i)
    FillDrawsheet(sheets.emplace_back(), *draws[i], false, DrawSubGroup(draws, i));
  if (FRun.UploadConsolation) {
    std::vector<TDraw*> consolations;
    for (TDraw* draw : draws)
      if (draw->ConsolationSize > 0)
        consolations.push_back(draw);
    for (size_t i = 0; i < consolations.size(); ++i)
      FillDrawsheet(sheets.emplace_back(), *consolations[i], true, DrawSubGroup(consolations, i));
  }
  std::vector<TEvent*> drawEvents;
  for (TDraw* draw : draws)
    if (draw->Event() && !ListHas(drawEvents, draw->Event()))
      drawEvents.push_back(draw->Event());
  detail.StatusId = EventsStatusId(drawEvents, FRun.Edition);
}

void TResultsPackage::FillDrawsheet(DrawsheetDataContract& sheet, TDraw& draw, bool consolation, int32_t subGroup) {
  const TEvent* event = draw.Event();
  const TStage* stage = draw.Stage();
  const int32_t stageType = stage ? stage->StageType : 0;
  sheet.ProviderDrawsheetId = IdText(draw.ID() + (consolation ? kConsolationPlanning : 0));
  if (draw.DrawType == 1 || draw.DrawType == 6)
    sheet.StructureId = 1;
  else if (draw.DrawType == 2)
    sheet.StructureId = 2;
  if (consolation)
    sheet.DrawsizeFrom = draw.ConsolationSize;
  else
    sheet.DrawsizeFrom = draw.MaxEntries != 0 ? draw.MaxEntries : draw.DrawSize;

  int32_t classification = stageType == 2 ? 2 : 1;
  if (draw.DrawType == 2)
    classification = 1;
  if (stageType == 5)
    classification = MastersOrDefault(FRun.Edition, 106, 60);
  if (consolation)
    classification = 60;
  sheet.ClassificationId = classification;

  const TScoringFormat* format = nullptr;
  if (stage)
    format = consolation ? stage->ScoringFormatCons() : stage->ScoringFormat();
  if (!format)
    format = FTournament.ScoringFormats().DefaultScoring();
  sheet.MatchScoringFormatId = ScoringFormatIdOf(format);
  if (subGroup >= 1 && subGroup <= 8)
    sheet.SubGroupId = 4 + subGroup;
  if (FRun.Edition == edZIVOVA && event)
    sheet.WheelchairDrawTypeId = event->Grading;
  if (event) {
    sheet.MatchTypeId = event->IsDoubles() ? 2 : 1;
    sheet.PlayerTypeId = QORPlayerTypeId(event->Gender);
    if (const int32_t age = PackageAgeCategory(*event))
      sheet.AgeCategoryId = age;
  }
  sheet.StatusId = draw.QORJuniorStatusCode();

  const auto [first, last] = DrawDates(draw);
  sheet.StartDate = UtcDate(first);
  sheet.EndDate = UtcDate(last);

  auto& matches = sheet.Matches.Edit();
  int32_t running = 0;
  for (const TMatch* match : draw.Matches()) {
    if (!match->IsMatch())
      continue;
    const int32_t planning = match->Planning();
    if (consolation ? planning < kConsolationPlanning : planning > kConsolationPlanning)
      continue;
    MatchDataContract& contract = matches.emplace_back();
    if (draw.IsRoundRobin()) {
      contract.DrawsheetPosition = ++running;
    } else {
      contract.DrawsheetPosition = planning % 1000;
      contract.RoundNumber = match->RoundNr;
    }
    FillMatch(contract, *match);
  }
  AddDrawsheetPlayers(sheet, draw, consolation);
}

void TResultsPackage::FillMatch(MatchDataContract& contract, const TMatch& match) {
  const TEvent* event = match.Draw() ? match.Draw()->Event() : nullptr;
  const bool doubles = event && event->IsDoubles();
  contract.ProviderMatchId = IdText(match.ID());
  contract.RequesterMatchId = match.QORMatchID();
  contract.MatchTypeId = doubles ? 2 : 1;
  if (match.Winner() == 1 || match.Winner() == 2)
    contract.WinningSide = match.Winner();
  contract.StatusId = MatchStatusId(match);
  contract.IsLiveScoringProvided = match.Livescore() == 1;
  contract.IsLiveVideoStreamingProvided = match.VideoStreaming() == 1;
  if (match.ResultOverride > 0) {
    contract.MatchResultOverriddenBySupervisorReasonId = match.ResultOverride;
    contract.MatchResultOverriddenBySupervisorUtcDateAndTime = TSoapDateTime::Utc(match.LastUpdatedUTC);
  }
  if (TPlayer* p = match.Player1())
    contract.Side1Player1Id = IdText(p->ID());
  if (TPlayer* p = match.Player2())
    contract.Side1Player2Id = IdText(p->ID());
  if (TPlayer* p = match.Player3())
    contract.Side2Player1Id = IdText(p->ID());
  if (TPlayer* p = match.Player4())
    contract.Side2Player2Id = IdText(p->ID());
  contract.ScoringFormatId = ScoringFormatIdOf(match.GetMatchScoringFormat());

  TSoapMember<int32_t>* const sets[5][4] = {
      {&contract.Set1Side1Score, &contract.Set1Side2Score, &contract.Set1Side1TieBreakScore,
       &contract.Set1Side2TieBreakScore},
      {&contract.Set2Side1Score, &contract.Set2Side2Score, &contract.Set2Side1TieBreakScore,
       &contract.Set2Side2TieBreakScore},
      {&contract.Set3Side1Score, &contract.Set3Side2Score, &contract.Set3Side1TieBreakScore,
       &contract.Set3Side2TieBreakScore},
      {&contract.Set4Side1Score, &contract.Set4Side2Score, &contract.Set4Side1TieBreakScore,
       &contract.Set4Side2TieBreakScore},
      {&contract.Set5Side1Score, &contract.Set5Side2Score, &contract.Set5Side1TieBreakScore,
       &contract.Set5Side2TieBreakScore}};
  for (int32_t set = 1; set <= 5; ++set) {
    const int32_t g1 = match.Scores.Side1(set), g2 = match.Scores.Side2(set);
    const auto [t1, t2] = SplitTieBreak(g1, g2, match.Scores.TieBreak(set));
    *sets[set - 1][0] = g1;
    *sets[set - 1][1] = g2;
    *sets[set - 1][2] = t1;
    *sets[set - 1][3] = t2;
  }
  const bool misconduct = match.ScoreStatus() == 10;
  contract.Side1Player1NoPointAllocationFlag = misconduct && match.Winner() == 2;
  contract.Side2Player1NoPointAllocationFlag = misconduct && match.Winner() == 1;
  if (doubles) {
    contract.Side1Player2NoPointAllocationFlag = misconduct && match.Winner() == 2;
    contract.Side2Player2NoPointAllocationFlag = misconduct && match.Winner() == 1;
  }
}

void TResultsPackage::AddDrawsheetPlayers(DrawsheetDataContract& sheet, TDraw& draw, bool consolation) {
  const std::vector<TDrawEntry> entries = DrawEntries(draw);
  const bool roundRobin = draw.IsRoundRobin();
  const bool ready = !roundRobin || draw.Ready();
  const auto counts = [&](const TDrawEntry& e) {
    return std::any_of(e.Plannings.begin(), e.Plannings.end(), [&](int32_t planning) {
      return consolation ? planning > kConsolationPlanning : planning < kConsolationPlanning;
    });
  };
  std::vector<TPlayer*> players;
  for (const TDrawEntry& e : entries) {
    if (!counts(e))
      continue;
    for (TPlayer* player : {e.Entry->Player1(), e.Entry->Player2()})
      if (player && !ListHas(players, player))
        players.push_back(player);
  }
  auto& items = sheet.DrawsheetPlayers.Edit();
  for (TPlayer* player : players) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const TDrawEntry& e) {
      return e.Entry->Player1() == player || e.Entry->Player2() == player;
    });
    const TDrawEntry& e = *it;
    DrawsheetPlayerDataContract& item = items.emplace_back();
    item.PlayerId = IdText(player->ID());
    const TStageEntry* stageEntry = StageEntryIn(e.Entry, draw.Stage());
    if (stageEntry && stageEntry->Status != 0)
      item.EntryClassificationId = ClassificationOfStageEntry(stageEntry);
    if (stageEntry && stageEntry->Seed1 != 0)
      item.Seeding = stageEntry->Seed1;
    if (roundRobin && e.Line)
      item.RoundRobinPosition = e.Line->Planning() / 1000;

    int32_t finalPosition = 999;
    if (!roundRobin) {
      for (int32_t planning : e.Plannings) {
        if (consolation ? planning < kConsolationPlanning : planning > kConsolationPlanning)
          continue;
        finalPosition = std::min(finalPosition, planning % kConsolationPlanning / 1000);
      }
    } else if (!ready) {
      finalPosition = 0;
    } else {
      const int32_t ranking = RankingOfLine(e.Line);
      if (ranking == 1 || ranking == 2)
        finalPosition = ranking;
      else if (ranking >= 3 && ranking <= 32)
        finalPosition = ranking + 8;
    }
    if (finalPosition != 0)
      item.FinalPositionId = finalPosition;

    if (roundRobin && e.Line && e.Line->EntryStats()) {
      const TEntryStats& stats = *e.Line->EntryStats();
      item.DisplayOrder = stats.Ranking() - draw.Position + 1;
      item.MatchWinCount = stats.FMatchesWon;
      item.MatchLossCount = stats.FMatchesLost;
      item.SetWinCount = stats.FSetsFor;
      item.SetLossCount = stats.FSetsAgainst;
      item.GameWinCount = stats.FGamesFor;
      item.GameLossCount = stats.FGamesAgainst;
    }
  }
}

void TResultsPackage::AddPackagePlayers(std::vector<PlayerDataContract4>& players) {
  for (TPlayer* player : FRun.Players) {
    if (!HasEntryWithMatches(*player))
      continue;
    PlayerDataContract4& item = players.emplace_back();
    item.ProviderPlayerId = IdText(player->ID());
    item.RequesterPlayerId = player->ForeignID;
  }
}

void TResultsPackage::AddOfficials(TournamentPackageDataContract& package, int32_t tournaments) {
  auto& officials = package.TournamentOfficials.Edit();
  for (TOfficial* official : FTournament.Officials()) {
    TournamentOfficialDataContract& item = officials.emplace_back();
    const QString id = IdText(official->ID());
    const int32_t role = std::clamp(official->QORfunction, 0, 255);
    item.ProviderTournamentOfficialId = id;
    item.RequesterTournamentOfficialId = official->OfficialID;
    item.FamilyName = official->Name;
    item.GivenName = official->FirstName;
    item.GenderId = 0;
    if (official->Country)
      item.NationalityCountryCode = official->Country->ISOCode;
    if (!official->Matches().IsEmpty()) {
      auto& roles = item.MatchRoles.Edit();
      for (const TMatch* match : official->Matches()) {
        if (!FRun.UploadConsolation && match->Planning() > kConsolationPlanning)
          continue;
        TournamentOfficialRoleDataContract& r = roles.emplace_back();
        r.TournamentOfficialId = id;
        r.RoleId = role;
        r.ContextId = IdText(match->ID());
      }
    }
    auto& tournamentRoles = item.TournamentRoles.Edit();
    for (int32_t n = 1; n <= tournaments; ++n) {
      TournamentOfficialRoleDataContract& r = tournamentRoles.emplace_back();
      r.TournamentOfficialId = id;
      r.RoleId = role;
      r.ContextId = QStringLiteral("TournamentID") + QString::number(n);
    }
  }
}

void TResultsPackage::AddOrderOfPlay(TournamentPackageDataContract& package, TDateTime cutOff) {
  const QString oopId = QStringLiteral("1");
  OrderOfPlayDataContractV2& oop = package.OrderOfPlays.Edit().emplace_back();
  oop.ProviderOrderOfPlayId = oopId;
  for (TournamentDataContract& tournament : package.Tournaments.Edit())
    tournament.OrderOfPlayId = oopId;

  auto& locations = oop.OrderOfPlayLocations.Edit();
  for (TLocation* location : FTournament.Locations()) {
    OrderOfPlayLocationDataContract& item = locations.emplace_back();
    item.Description = location->Name;
    item.ProviderOrderOfPlayLocationId = IdText(location->ID());
  }
  FTournament.Courts().Sort();
  auto& courts = oop.OrderOfPlayCourts.Edit();
  int32_t displayOrder = 0;
  for (TCourt* court : FTournament.Courts()) {
    OrderOfPlayCourtDataContract& item = courts.emplace_back();
    item.Description = court->Name;
    item.ProviderOrderOfPlayCourtId = IdText(court->ID());
    item.DisplayOrder = ++displayOrder;
    if (court->Location())
      item.OrderOfPlayLocationId = IdText(court->Location()->ID());
  }

  const bool beach = FRun.Edition == edRURODE;
  // Cells keep matches below the consolation numbers, other matches those up to them.
  const auto sendable = [&](const TMatch* match, int32_t limit) {
    if (!FRun.UploadConsolation && match->Planning() > limit)
      return false;
    if (beach) {
      const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
      return event && event->QORBeachEvent();
    }
    return true;
  };
  const auto setCourt = [](OrderOfPlayMatchDataContract& item, const TCourt* court) {
    if (!court)
      return;
    item.OrderOfPlayCourtId = IdText(court->ID());
    if (court->Location())
      item.OrderOfPlayLocationId = IdText(court->Location()->ID());
  };

  auto& days = oop.OrderOfPlayDays.Edit();
  if (cutOff == 0)
    return;
  for (TOrderOfPlay* order : FTournament.OrderOfPlays()) {
    const TTournamentDay* day = order->TournamentDay;
    if (!day || !order->IsUsed() || day->Date > cutOff)
      continue;
    if (order->Released == 0) {
      order->Released = Program().Clock->Now();
      order->Save();
    }
    const TDateTime date = DateOf(day->Date);
    OrderOfPlayDayDataContract& item = days.emplace_back();
    item.PlayDate = TSoapDateTime::Utc(date);
    item.PlayDateString = FormatServiceDateTime(date).left(10);
    item.PublicationDateAndTime = TSoapDateTime::Utc(order->Released);
    item.PublicationDateAndTimeString = FormatServiceDateTime(order->Released);
    // The notes travel as plain text: the envelope writer escapes every value once.
    item.HeaderNote = order->HeaderText;
    QString footer = order->Text1;
    for (const QString* more : {&order->Text2, &order->Text3})
      if (!more->isEmpty())
        footer += QStringLiteral("\r\n") + *more;
    item.FooterNote = footer;

    auto& matches = item.OrderOfPlayMatches.Edit();
    std::unordered_set<const TMatch*> placed;
    for (const TOrderOfPlayItem* cell : order->OrderOfPlayItems()) {
      const TMatch* match = cell->Match();
      if (!match || !sendable(match, kConsolationPlanning - 1))
        continue;
      placed.insert(match);
      OrderOfPlayMatchDataContract& m = matches.emplace_back();
      m.MatchId = IdText(match->ID());
      setCourt(m, cell->Court());
      if (cell->OrderOfPlayType >= 0 && cell->OrderOfPlayType <= 9)
        m.OrderOfPlayScheduleTypeId = cell->OrderOfPlayType + 1;
      const TDateTime at = date + TimeOf(cell->Time);
      m.ScheduleDateAndTime = TSoapDateTime::Utc(at);
      m.ScheduleDateAndTimeString = FormatServiceDateTime(at);
      m.ScheduleNote = cell->Text;
      m.PublicMatchNumber = QString::number(cell->RoundNr());
    }
    TMatchList dayMatches;
    FTournament.GetMatchesPerDay(day, dayMatches);
    for (const TMatch* match : dayMatches) {
      if (placed.count(match) || TimeOf(match->PlayTime()) == 0 || !sendable(match, kConsolationPlanning))
        continue;
      OrderOfPlayMatchDataContract& m = matches.emplace_back();
      m.MatchId = IdText(match->ID());
      m.OrderOfPlayScheduleTypeId = 2;
      setCourt(m, match->Court());
      m.ScheduleDateAndTime = TSoapDateTime::Utc(match->PlayTime());
      m.PublicMatchNumber = QStringLiteral("1");
    }
  }
}

// ---- the package file -------------------------------------------------------------------------

namespace {

class TPackageFileWriter {
 public:
  TPackageFileWriter(const TTournament& tournament, bool uploadConsolation)
      : FTournament(tournament), FUploadConsolation(uploadConsolation), FXml(&FText) {
    FXml.setAutoFormatting(true);
    FXml.setAutoFormattingIndent(2);
  }

  QStringList Write(const std::vector<TEvent*>& events) {
    // Written to text, the writer would leave the encoding out of its declaration.
    FText = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    FXml.writeStartElement(QStringLiteral("TournamentPackageDataContractV1"));
    FXml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    FXml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    FXml.writeStartElement(QStringLiteral("Tournaments"));
    FXml.writeStartElement(QStringLiteral("TournamentDataContractV1"));
    Number(QStringLiteral("TournamentTypeId"), 1);
    if (!events.empty()) {
      const int32_t gender = events.front()->Gender;
      const TTournamentInformation* info = nullptr;
      if (gender == 1 || gender == 4)
        info = FTournament.MensInformation;
      else if (gender == 2 || gender == 5)
        info = FTournament.WomensInformation;
      if (info)
        FXml.writeTextElement(QStringLiteral("RequesterTournamentId"), info->TournamentID);
    }
    Number(QStringLiteral("StatusId"), EventsStatusId(events, Edition()));

    TDrawList draws;
    for (TEvent* event : events)
      for (TDraw* draw : event->Draws())
        if (draw->HasEntries())
          draws.Add(draw);
    draws.Sort();
    const std::vector<TDraw*> sorted(draws.begin(), draws.end());
    FXml.writeStartElement(QStringLiteral("Drawsheets"));
    for (size_t i = 0; i < sorted.size(); ++i)
      if (sorted[i]->QORJuniorStatusCode() != 1)
        Drawsheet(*sorted[i], DrawSubGroup(sorted, i));
    FXml.writeEndElement();  // Drawsheets
    FXml.writeEndElement();  // TournamentDataContractV1
    FXml.writeEndElement();  // Tournaments

    FXml.writeStartElement(QStringLiteral("Players"));
    for (TPlayer* player : FTournament.PlayersList()) {
      if (!HasEntryWithMatches(*player))
        continue;
      FXml.writeStartElement(QStringLiteral("PlayerDataContractV1"));
      Number(QStringLiteral("ProviderPlayerId"), player->ID());
      FXml.writeTextElement(QStringLiteral("RequesterPlayerId"), player->ForeignID);
      FXml.writeEndElement();
    }
    FXml.writeEndElement();  // Players
    FXml.writeEndElement();  // root
    return FText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  void Number(const QString& name, int32_t value) { FXml.writeTextElement(name, QString::number(value)); }
  void Date(const QString& name, TDateTime value) {
    if (value != 0)
      FXml.writeTextElement(name, FormatServiceDateTime(value).left(10));
  }

  void Drawsheet(const TDraw& draw, int32_t subGroup) {
    const TEvent* event = draw.Event();
    const TStage* stage = draw.Stage();
    FXml.writeStartElement(QStringLiteral("DrawsheetDataContractV1"));
    Number(QStringLiteral("ProviderDrawsheetId"), draw.ID());
    Number(QStringLiteral("ClassificationId"), stage && stage->StageType == 2 ? 2 : 1);
    if (draw.DrawType == 1 || draw.DrawType == 6)
      Number(QStringLiteral("StructureId"), 1);
    else if (draw.DrawType == 2)
      Number(QStringLiteral("StructureId"), 2);
    const bool doubles = event && event->IsDoubles();
    Number(QStringLiteral("MatchTypeId"), doubles ? 2 : 1);
    Number(QStringLiteral("PlayerTypeId"), QORPlayerTypeId(event ? event->Gender : 0));
    if (event) {
      if (event->MaxAge == 18)
        Number(QStringLiteral("AgeCategoryId"), 1);
      for (int32_t age = 35, id = 4; age <= 85; age += 5, ++id)
        if (event->MinAge == age)
          Number(QStringLiteral("AgeCategoryId"), id);
    }
    Number(QStringLiteral("DrawsizeFrom"), draw.MaxEntries != 0 ? draw.MaxEntries : draw.DrawSize);
    if (draw.DrawEndSize != 0)
      Number(QStringLiteral("DrawsizeTo"), draw.DrawEndSize);
    if (subGroup >= 1 && subGroup <= 8)
      Number(QStringLiteral("SubGroupId"), 4 + subGroup);
    const auto [first, last] = DrawDates(draw);
    Date(QStringLiteral("StartDate"), first);
    Date(QStringLiteral("EndDate"), last);
    Number(QStringLiteral("StatusId"), draw.QORJuniorStatusCode());

    FXml.writeStartElement(QStringLiteral("Matches"));
    int32_t running = 0;
    const auto holds = [](const TMatch* source) { return source && (source->Entry() || source->Link()); };
    for (const TMatch* match : draw.Matches())
      if (match->IsMatch() && (holds(match->Source1()) || holds(match->Source2())))
        Match(*match, doubles, draw.IsRoundRobin() ? ++running : 0);
    FXml.writeEndElement();

    FXml.writeStartElement(QStringLiteral("DrawsheetPlayers"));
    const bool roundRobin = draw.IsRoundRobin();
    for (const TDrawEntry& e : DrawEntries(draw)) {
      const bool written = FUploadConsolation || std::any_of(e.Plannings.begin(), e.Plannings.end(),
                                                             [](int32_t p) { return p < kConsolationPlanning; });
      if (!written)
        continue;
      int32_t finalPosition = 999;
      if (!roundRobin) {
        for (int32_t planning : e.Plannings)
          if (FUploadConsolation || planning <= kConsolationPlanning)
            finalPosition = std::min(finalPosition, planning / 1000);
      } else if (!draw.Ready()) {
        finalPosition = 0;
      } else {
        const int32_t ranking = RankingOfLine(e.Line);
        if (ranking == 1 || ranking == 2)
          finalPosition = ranking;
        else if (ranking >= 3 && ranking <= 8)
          finalPosition = ranking + 8;
      }
      const TStageEntry* stageEntry = StageEntryIn(e.Entry, stage);
      for (const TPlayer* player : {e.Entry->Player1(), e.Entry->Player2()}) {
        if (!player)
          continue;
        FXml.writeStartElement(QStringLiteral("DrawsheetPlayerDataContractV1"));
        Number(QStringLiteral("PlayerId"), player->ID());
        if (finalPosition != 0)
          Number(QStringLiteral("FinalPositionId"), finalPosition);
        if (roundRobin && e.Line && e.Line->Planning() / 1000 != 0)
          Number(QStringLiteral("RoundRobinPosition"), e.Line->Planning() / 1000);
        if (stageEntry && stageEntry->Status != 0)
          Number(QStringLiteral("EntryClassificationId"), ClassificationOfStageEntry(stageEntry));
        if (stageEntry && stageEntry->Seed1 != 0)
          Number(QStringLiteral("Seeding"), stageEntry->Seed1);
        FXml.writeEndElement();
      }
    }
    FXml.writeEndElement();  // DrawsheetPlayers
    FXml.writeEndElement();  // DrawsheetDataContractV1
  }

  void Match(const TMatch& match, bool doubles, int32_t roundRobinNumber) {
    FXml.writeStartElement(QStringLiteral("MatchDataContractV1"));
    Number(QStringLiteral("MatchTypeId"), doubles ? 2 : 1);
    if (roundRobinNumber > 0) {
      Number(QStringLiteral("DrawsheetPosition"), roundRobinNumber);
    } else {
      Number(QStringLiteral("RoundNumber"), match.RoundNr);
      Number(QStringLiteral("DrawsheetPosition"), match.Planning() % 1000);
    }
    if (match.Winner() == 1 || match.Winner() == 2)
      Number(QStringLiteral("WinningSide"), match.Winner());
    Number(QStringLiteral("StatusId"), match.QORJuniorMatchStatus());
    const TPlayer* players[4] = {match.Player1(), match.Player2(), match.Player3(), match.Player4()};
    static const char* const kPlayerIds[4] = {"Side1Player1Id", "Side1Player2Id", "Side2Player1Id", "Side2Player2Id"};
    for (int i = 0; i < 4; ++i)
      if (players[i])
        Number(QLatin1String(kPlayerIds[i]), players[i]->ID());
    Number(QStringLiteral("ScoringFormatId"), ScoringFormatIdOf(match.GetMatchScoringFormat()));
    for (int32_t set = 1; set <= 5; ++set) {
      if (!match.Scores.HasScore(set))
        continue;
      const int32_t g1 = match.Scores.Side1(set), g2 = match.Scores.Side2(set);
      const auto [t1, t2] = SplitTieBreak(g1, g2, match.Scores.TieBreak(set));
      const QString prefix = QStringLiteral("Set%1").arg(set);
      Number(prefix + QStringLiteral("Side1Score"), g1);
      Number(prefix + QStringLiteral("Side1TieBreakScore"), t1);
      Number(prefix + QStringLiteral("Side2Score"), g2);
      Number(prefix + QStringLiteral("Side2TieBreakScore"), t2);
    }
    if (match.ScoreStatus() == 10) {
      const QString yes = QStringLiteral("Y");
      const int32_t losingSide = match.Winner() == 2 ? 1 : match.Winner() == 1 ? 2 : 0;
      if (losingSide != 0) {
        const QString side = QStringLiteral("Side%1").arg(losingSide);
        FXml.writeTextElement(side + QStringLiteral("Player1NoPointAllocationFlag"), yes);
        if (doubles)
          FXml.writeTextElement(side + QStringLiteral("Player2NoPointAllocationFlag"), yes);
      }
    }
    FXml.writeEndElement();
  }

  const TTournament& FTournament;
  bool FUploadConsolation;
  QString FText;
  QXmlStreamWriter FXml;
};

}  // namespace

QStringList ExportQORJunior_Results(const TTournament& tournament, const std::vector<TEvent*>& events,
                                    bool uploadConsolation) {
  return TPackageFileWriter(tournament, uploadConsolation).Write(events);
}
