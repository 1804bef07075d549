#include "exchange/federationresults.h"
#include "exchange/federationresults_frame.h"

#include "exchange/resultfilesettings.h"
#include "foundation/datetime.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/scoringformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/vocabulary/vocabulary.h"

#include <cmath>
#include <exception>

namespace {
bool AllEvents(const TEvent&) {
  return true;
}

QString StageName(const TDraw& draw) {
  return draw.Stage() ? draw.Stage()->Name : QString();
}

QString EventName(const TMatch& match) {
  return match.Draw() && match.Draw()->Event() ? match.Draw()->Event()->Name : QString();
}

// Writes the rows of every match of every draw.
void EachMatch(const TTournament& tournament, const std::function<bool(const TEvent&)>& take,
               const std::function<void(const TEvent&, const TDraw&, const TMatch&)>& row,
               bool byTime = false) {
  ForEachDraw(tournament, take, [&](const TEvent& event, const TDraw& draw) {
    for (const TMatch* match : DrawMatches(draw, byTime))
      if (match->IsMatch())
        row(event, draw, *match);
  });
}

// The group places of both sides in two columns; empty outside groups.
void GroupColumns(TResultSheet& sheet, int32_t column, const TDraw& draw, const TMatch& match,
                  bool anyRoundRobin) {
  const int32_t first = GroupPosition(draw, match.Entry1(), anyRoundRobin);
  const int32_t second = GroupPosition(draw, match.Entry2(), anyRoundRobin);
  if (first > 0)
    sheet.Integer(column, first);
  if (second > 0)
    sheet.Integer(column + 1, second);
}

// Fills a sheet and saves the workbook also when filling stops; the error is passed on after.
void SaveEvenOnError(TWorkbookWriter& workbook, TResultSheet& sheet, int32_t lastColumn,
                     const std::function<void()>& fill) {
  std::exception_ptr failure;
  try {
    fill();
  } catch (...) {
    failure = std::current_exception();
  }
  sheet.Sheet().FitColumns(1, lastColumn);
  workbook.Save();
  if (failure)
    std::rethrow_exception(failure);
}
}  // namespace

void ExportSquashNLResults(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Sheet1"),
                     {"tijd", "match#", "speler A", "speler B", "categorie", "ronde", "SBN nr \"A\"",
                      "SBN nr \"B\"", "sets won by \"A\"", "sets won by \"B\""});
  EachMatch(tournament, AllEvents, [&](const TEvent&, const TDraw&, const TMatch& match) {
    if (!match.IsPlayable() || match.Winner() == 0)
      return;
    if (const TPlayer* a = match.Player1()) {
      sheet.Text(2, a->LFName());
      sheet.Text(6, a->MemberID);
    }
    if (const TPlayer* b = match.Player3()) {
      sheet.Text(3, b->LFName());
      sheet.Text(7, b->MemberID);
    }
    sheet.Integer(8, match.SetsFor());
    sheet.Integer(9, match.SetsAgainst());
    sheet.NextRow();
  });
  workbook.Save();
}

void ExportLFSResults(const QString& fileName, const TTournament& tournament,
                      const TResultFileSettings& settings) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Results"),
                     {"Tournament", "Event", "Draw", "Round", "Player1 ID", "Player1 Name", "Player2 ID",
                      "Player2 Name", "Winner", "Score", "MatchID"},
                     1);
  sheet.Sheet().WriteText(0, 0, QStringLiteral("Code"));
  sheet.Sheet().WriteText(0, 1, settings.TournamentNr);
  SaveEvenOnError(workbook, sheet, 50, [&] {
    EachMatch(tournament, AllEvents, [&](const TEvent&, const TDraw& draw, const TMatch& match) {
      sheet.Text(0, settings.Tournament);
      sheet.Text(1, EventName(match));
      sheet.Text(2, draw.Name);
      sheet.Text(3, match.RoundName);
      if (const TPlayer* a = match.Player1()) {
        sheet.Text(4, a->MemberID);
        sheet.Text(5, a->FLName());
      }
      if (const TPlayer* b = match.Player3()) {
        sheet.Text(6, b->MemberID);
        sheet.Text(7, b->FLName());
      }
      sheet.Integer(8, match.Winner());
      sheet.Text(9, match.Score());
      sheet.Integer(10, match.ID());
      sheet.NextRow();
    });
  });
}

void ExportUSTAResults(const QString& fileName, const TTournament& tournament,
                       const TResultFileSettings& settings) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Results"),
                     {"Tournament", "Key", "Tournament Date", "Supervisor", "Match Date", "Umpire", "Country",
                      "Badge", "Event", "Round"},
                     1);
  SaveEvenOnError(workbook, sheet, 50, [&] {
    EachMatch(tournament, AllEvents, [&](const TEvent& event, const TDraw&, const TMatch& match) {
      const TTournamentInformation* information = event.Gender == 1   ? tournament.MensInformation
                                                  : event.Gender == 2 ? tournament.WomensInformation
                                                                      : nullptr;
      if (information) {
        sheet.Text(0, information->TournamentName);
        sheet.Text(1, information->TournamentID);
        sheet.DateTime(2, std::floor(settings.WeekOf), csDate);
        sheet.Text(3, information->Referee);
      }
      sheet.DateTime(4, std::floor(match.PlayTime()), csDate);
      if (const TOfficial* official = match.Official1()) {
        sheet.Text(5, official->FLName());
        if (official->Country)
          sheet.Text(6, official->Country->Code);
        sheet.Text(7, OfficialCertificationToText(official->Certification));
      }
      sheet.Text(8, match.ShortEventName());
      sheet.Text(9, match.RoundName);
      sheet.NextRow();
    });
  });
}

void ExportBadmintonFinlandResults(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(
      workbook, QStringLiteral("Results"),
      {"Event Name",  "Category",     "Draw Name", "Draw Kind",     "Draw Stage",    "Round",
       "Match",       "CompetitorID", "Lastname",  "Firstname",     "Competitor2ID", "Lastname2",
       "Firstname2",  "OpponentID",   "Olastname", "Ofirstname",    "Opponent2ID",   "Olastname2",
       "Ofirstname2", "Winner",       "Score",     "Player1 RRPos", "Player2 RRPos"});
  EachMatch(tournament, AllEvents, [&](const TEvent& event, const TDraw& draw, const TMatch& match) {
    sheet.Text(0, event.Name);
    sheet.Text(1, CategoryCode(draw));
    sheet.Text(2, draw.Name);
    sheet.Text(3, DrawTypeToText(draw.DrawType));
    sheet.Integer(4, draw.Stage() ? draw.Stage()->ID() : 0);
    sheet.Text(5, match.RoundName);
    sheet.Integer(6, match.matchNr);
    sheet.Person(7, match.Player1());
    sheet.Person(10, match.Player2());
    sheet.Person(13, match.Player3());
    sheet.Person(16, match.Player4());
    sheet.Integer(19, match.Winner());
    sheet.Text(20, match.Score());
    GroupColumns(sheet, 21, draw, match, false);
    sheet.NextRow();
  });
  workbook.Save();
}

void ExportBadmintonUSAResults(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  QStringList headers{"Event ID",
                      "Event Name",
                      "Category",
                      "Draw Name",
                      "Draw Type",
                      "Consolation Type",
                      "Draw Stage",
                      "Round",
                      "Match",
                      "Time",
                      "Player1ID",
                      "Player1Name",
                      "Player1FirstName",
                      "Player2ID",
                      "Player2Name",
                      "Player2FirstName",
                      "Player3ID",
                      "Player3Name",
                      "Player3FirstName",
                      "Player4ID",
                      "Player4Name",
                      "Player4FirstName",
                      "Winner",
                      "Score"};
  for (int32_t game = 1; game <= 5; ++game)
    headers << QStringLiteral("Game_%1_1").arg(game) << QStringLiteral("Game_%1_2").arg(game);
  headers << "Status"
          << "Team1 RRPos"
          << "Team2 RRPos";
  TResultSheet sheet(workbook, QStringLiteral("Results"), headers);
  EachMatch(tournament, AllEvents, [&](const TEvent& event, const TDraw& draw, const TMatch& match) {
    sheet.Integer(0, event.ID());
    sheet.Text(1, event.Name);
    sheet.Text(2, CategoryCode(draw));
    sheet.Text(3, draw.Name);
    sheet.Text(4, DrawTypeToText(draw.DrawType));
    sheet.Text(5, ConsolationTypeToText(draw.Consolation));
    sheet.Text(6, StageName(draw));
    sheet.Text(7, match.RoundName);
    sheet.Integer(8, match.matchNr);
    sheet.DateTime(9, match.PlayTime());
    sheet.Person(10, match.Player1());
    sheet.Person(13, match.Player2());
    sheet.Person(16, match.Player3());
    sheet.Person(19, match.Player4());
    sheet.Integer(22, match.Winner());
    sheet.Text(23, match.Score());
    // The second side's points come first.
    for (int32_t game = 1; game <= 5; ++game) {
      if (!match.SetPlayed(game))
        continue;
      sheet.Integer(24 + 2 * (game - 1), match.GetScores(game, 2));
      sheet.Integer(25 + 2 * (game - 1), match.GetScores(game, 1));
    }
    GroupColumns(sheet, 35, draw, match, true);
    sheet.NextRow();
  });
  TResultSheet events(workbook, QStringLiteral("Events"),
                      {"Event ID", "Event Name", "Gender", "Type", "Min age", "Max age"});
  for (const TEvent* event : tournament.Events()) {
    events.Integer(0, event->ID());
    events.Text(1, event->Name);
    events.Text(2, GenderToText(event->Gender));
    events.Text(3, EventTypeToText(event->EventType));
    if (event->MinAge != 0)
      events.Integer(4, event->MinAge);
    if (event->MaxAge != 0)
      events.Integer(5, event->MaxAge);
    events.NextRow();
  }
  workbook.Save();
}

namespace {
void WriteITTFSheet(TWorkbookWriter& workbook, const TTournament& tournament, bool doubles) {
  QStringList headers{"mtDateTime", "mtNr", "cpName", "mtRound", "mtMatch"};
  for (const char* prefix : doubles ? std::vector<const char*>{"plA", "plB", "plX", "plY"}
                                    : std::vector<const char*>{"plA", "plX"})
    for (const char* field : {"plExtID", "psLast", "psFirst", "naName"})
      headers << QString::fromLatin1(prefix) + QString::fromLatin1(field);
  headers << "mtBestOf";
  for (int32_t pair = 0; pair < 8; ++pair)
    headers << "mtResA"
            << "mtResX";
  headers << "mtWalkOverA"
          << "mtWalkOverX";
  TResultSheet sheet(workbook, doubles ? QStringLiteral("Doubles") : QStringLiteral("Singles"), headers);
  const int32_t bestOf = doubles ? 21 : 13;
  EachMatch(
      tournament, [&](const TEvent& event) { return event.IsDoubles() == doubles; },
      [&](const TEvent&, const TDraw& draw, const TMatch& match) {
        sheet.DateTime(0, match.PlayTime());
        sheet.Integer(1, match.ID());
        sheet.Text(2, IsQualifying(draw) ? draw.DrawName() + QStringLiteral("-Q") : draw.DrawName());
        sheet.Integer(3, match.RoundNr);
        sheet.Integer(4, match.matchNr);
        const std::vector<const TPlayer*> players =
            doubles ? std::vector<const TPlayer*>{match.Player1(), match.Player2(), match.Player3(),
                                                  match.Player4()}
                    : std::vector<const TPlayer*>{match.Player1(), match.Player3()};
        for (size_t p = 0; p < players.size(); ++p) {
          if (!players[p])
            continue;
          sheet.Person(5 + 4 * int32_t(p), players[p]);
          if (players[p]->Country)
            sheet.Text(8 + 4 * int32_t(p), players[p]->Country->Code);
        }
        if (const TScoringFormat* format = match.GetMatchScoringFormat())
          sheet.Integer(bestOf, format->NumSets);
        // The singles sheet writes the calculated points, refreshed first (they are derived
        // values, so refreshing them changes nothing stored); the doubles sheet the entered ones.
        if (!doubles)
          const_cast<TMatch&>(match).InitCalcSore();
        for (int32_t set = 1; set <= 7; ++set) {
          if (!match.SetPlayed(set))
            continue;
          const int32_t a = doubles ? match.GetScores(set, 1) : match.GetCalcScores(set, 1);
          const int32_t x = doubles ? match.GetScores(set, 2) : match.GetCalcScores(set, 2);
          sheet.Integer(bestOf + 1 + 2 * (set - 1), a);
          sheet.Integer(bestOf + 2 + 2 * (set - 1), x);
        }
        sheet.Integer(bestOf + 15, match.SetsFor());
        sheet.Integer(bestOf + 16, match.SetsAgainst());
        if (match.ScoreStatus() == 1) {
          // The two sheets mark a walkover on opposite sides.
          const bool firstWon = match.Winner() == 1;
          const bool markA = doubles ? firstWon : match.Winner() == 2;
          if (firstWon || match.Winner() == 2)
            sheet.Integer(markA ? bestOf + 17 : bestOf + 18, 1);
        }
        sheet.NextRow();
      },
      true);
}
}  // namespace

void WriteITTFSinglesSheet(TWorkbookWriter& workbook, const TTournament& tournament) {
  WriteITTFSheet(workbook, tournament, false);
}

void WriteITTFDoublesSheet(TWorkbookWriter& workbook, const TTournament& tournament) {
  WriteITTFSheet(workbook, tournament, true);
}

void ExportITTFResults(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  WriteITTFSinglesSheet(workbook, tournament);
  WriteITTFDoublesSheet(workbook, tournament);
  workbook.Save();
}

void ExportTennisFinlandResults(const QString& fileName, const TTournament& tournament,
                                const TResultFileSettings& settings) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Results"),
                     {"TournamentID", "EventID",   "Event",     "DrawID",    "Draw",      "DrawType",
                      "DrawGroup",    "DrawSize",  "Round",     "MatchNr",   "MatchType", "Player1ID",
                      "Player2ID",    "Player3ID", "Player4ID", "Winner",    "Score",     "Team1Set1",
                      "Team2Set1",    "Team1Set2", "Team2Set2", "Team1Set3", "Team2Set3"});
  EachMatch(tournament, AllEvents, [&](const TEvent& event, const TDraw& draw, const TMatch& match) {
    sheet.Text(0, settings.TournamentNr);
    sheet.Text(1, event.ForeignID);
    sheet.Text(2, event.Name);
    sheet.Integer(3, draw.ID());
    sheet.Text(4, draw.Name);
    sheet.Text(5, DrawTypeToText(draw.DrawType));
    sheet.Text(6, StageName(draw));
    sheet.Text(7, draw.DrawSizeString());
    sheet.Text(8, match.RoundName);
    sheet.Integer(9, match.matchNr);
    sheet.Integer(10, match.MatchDrawType());
    int32_t column = 11;
    for (const TPlayer* player : {match.Player1(), match.Player2(), match.Player3(), match.Player4()}) {
      if (player)
        sheet.Text(column, player->MemberID);
      ++column;
    }
    sheet.Integer(15, match.Winner());
    sheet.Text(16, match.Score());
    for (int32_t set = 1; set <= 3; ++set) {
      if (!match.SetPlayed(set))
        continue;
      sheet.Integer(17 + 2 * (set - 1), match.GetScores(set, 1));
      sheet.Integer(18 + 2 * (set - 1), match.GetScores(set, 2));
    }
    sheet.NextRow();
  });
  workbook.Save();
}

void ExportResultsXLS(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  TResultSheet sheet(workbook, QStringLiteral("Results"),
                     {"Event Name",
                      "Category",
                      "Draw Name",
                      "Draw Kind",
                      "Draw Stage",
                      "Round",
                      "Match",
                      "Player1ID",
                      "Player1Lastname",
                      "Player1Firstname",
                      "Partner1ID",
                      "Partner1Lastname",
                      "Partner1Firstname",
                      "Player2ID",
                      "Player2lastname",
                      "Player2Firstname",
                      "Partner2ID",
                      "Partner2lastname",
                      "Partner2firstname",
                      "Winner",
                      "Score",
                      "ScoreStatus",
                      "Player1 RRPos",
                      "Player2 RRPos",
                      "Time"});
  EachMatch(tournament, AllEvents, [&](const TEvent& event, const TDraw& draw, const TMatch& match) {
    sheet.Text(0, event.FullName());
    sheet.Text(1, MatchTypeToCode(event.MatchType()));
    sheet.Text(2, draw.Name);
    sheet.Text(3, DrawTypeToText(draw.DrawType));
    sheet.Text(4, StageName(draw));
    sheet.Text(5, match.RoundName);
    sheet.Integer(6, match.matchNr);
    sheet.Person(7, match.Player1());
    sheet.Person(10, match.Player2());
    sheet.Person(13, match.Player3());
    sheet.Person(16, match.Player4());
    sheet.Integer(19, match.Winner());
    sheet.Text(20, match.Winner() == 2 ? match.ReverseScore() : match.Score());
    sheet.Text(21, ScoreStatusToText(match.ScoreStatus()));
    GroupColumns(sheet, 22, draw, match, false);
    if (match.PlayTime() != 0)
      sheet.DateTime(24, match.PlayTime());
    sheet.NextRow();
  });
  workbook.Save();
}

void ExportTAResults(const QString& fileName, const TTournament& tournament,
                     const TResultFileSettings& settings) {
  TWorkbookWriter workbook(fileName);
  QStringList headers{"Event Name",   "Draw Name",  "Draw Type",  "Draw stage",  " ",         "Draw Size",
                      "Round",        "Match",      "Player 1",   "MemberID 1",  "Partner 2", "MemberID 2P",
                      "Player 3",     "MemberID 3", "Partner 4",  "MemberID 4P", "Winner",    "Score",
                      "Score Status", "Match Date", "Start Time", "Duration",    "Court"};
  for (int32_t set = 1; set <= 5; ++set)
    headers << QStringLiteral("Team%1Set1").arg(set) << QStringLiteral("Team%1Set2").arg(set);
  for (int32_t set = 1; set <= 5; ++set)
    headers << QStringLiteral("Tiebreak%1").arg(set);
  headers << "Player1 RRPos"
          << "Player2 RRPos";
  TResultSheet sheet(workbook, QStringLiteral("Results"), headers, 2);
  sheet.Sheet().WriteText(0, 0, QStringLiteral("Tournament"));
  sheet.Sheet().WriteText(
      0, 1, tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString());
  sheet.Sheet().WriteText(1, 0, QStringLiteral("Code"));
  sheet.Sheet().WriteText(1, 1, settings.TournamentNr);
  SaveEvenOnError(workbook, sheet, 39, [&] {
    EachMatch(tournament, AllEvents, [&](const TEvent&, const TDraw& draw, const TMatch& match) {
      sheet.Text(0, EventName(match));
      sheet.Text(1, draw.Name);
      sheet.Text(2, DrawTypeToText(draw.DrawType));
      sheet.Text(3, StageName(draw));
      sheet.Integer(5, draw.DrawSize);
      sheet.Text(6, match.RoundName);
      sheet.Integer(7, match.matchNr);
      int32_t column = 8;
      for (const TPlayer* player : {match.Player1(), match.Player2(), match.Player3(), match.Player4()}) {
        if (player) {
          sheet.Text(column, player->FLName());
          sheet.Text(column + 1, player->MemberID);
        }
        column += 2;
      }
      const int32_t winner = match.Winner();
      if (winner == 1 || winner == 3)
        sheet.Integer(16, 1);
      else if (winner == 2)
        sheet.Integer(16, 2);
      const bool secondView = winner == 2;
      sheet.Text(17, secondView ? match.ReverseScore() : match.Score());
      if (match.ScoreStatus() == 1)
        sheet.Text(18, QStringLiteral("W"));
      else if (match.ScoreStatus() == 2)
        sheet.Text(18, QStringLiteral("R"));
      if (match.PlayTime() > 1) {
        sheet.DateTime(19, std::floor(match.PlayTime()), csDate);
        sheet.DateTime(20, match.PlayTime() - std::floor(match.PlayTime()), csTime);
      }
      sheet.Integer(21, match.Duration());
      if (match.Court())
        sheet.Text(22, match.Court()->Name);
      for (int32_t set = 1; set <= 5; ++set) {
        if (!match.SetPlayed(set))
          continue;
        sheet.Integer(23 + 2 * (set - 1), match.GetScores(set, secondView ? 2 : 1));
        sheet.Integer(24 + 2 * (set - 1), match.GetScores(set, secondView ? 1 : 2));
        const int32_t tieBreak = match.GetScores(set, 3);
        if (tieBreak != -1)
          sheet.Integer(33 + set - 1, tieBreak);
      }
      GroupColumns(sheet, 38, draw, match, false);
      sheet.NextRow();
    });
  });
}
