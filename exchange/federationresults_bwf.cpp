#include "exchange/federationresults.h"
#include "exchange/federationresults_frame.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"

// The BWF layout: one row for every element of a draw, position or match, telling who stands
// in it and how the next match went for that side.
namespace {
int64_t MemberNumber(const TPlayer* player) {
  bool ok = false;
  const qlonglong number = player ? player->MemberID.trimmed().toLongLong(&ok) : 0;
  return ok ? number : 0;
}

QString NationCode(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}

// Columns of one sheet: where the competitor's players, the opponent's players and the other
// fields stand. A player block is ID, last name, first name, nation; -1 where a layout has
// no such column.
struct TBWFLayout {
  QString Sheet;
  QStringList Headers;
  int32_t MatchId, Competitor1, Competitor2, Winner, Games, Status, Opponent1, Opponent2;
};

const TBWFLayout& SinglesLayout() {
  static const TBWFLayout layout{
      QStringLiteral("Singles"),
      {"CategoryCode", "QualifyingID",   "RoundCode", "CompetitorID", "Lastname",   "Firstname",
       "Nationcode",   "OpponentIDcode", "Winner",    "MatchID",      "Game_1_1",   "Game_1_2",
       "Game_2_1",     "Game_2_2",       "Game_3_1",  "Game_3_2",     "Game_4_1",   "Game_4_2",
       "Game_5_1",     "Game_5_2",       "Status",    "Olastname",    "Ofirstname", "Onationcode"},
      9,
      3,
      -1,
      8,
      10,
      20,
      7,
      -1};
  return layout;
}

const TBWFLayout& DoublesLayout() {
  static const TBWFLayout layout{QStringLiteral("Doubles"),
                                 {"CategoryCode",       "QualifyingID",   "RoundCode",       "PairID",
                                  "CompetitorID_1",     "Lastname_1",     "Firstname_1",     "Nationcode_1",
                                  "OpponentPairIDcode", "CompetitorID_2", "Lastname_2",      "Firstname_2",
                                  "Nationcode_2",       "Winner",         "MatchID",         "Game_1_1",
                                  "Game_1_2",           "Game_2_1",       "Game_2_2",        "Game_3_1",
                                  "Game_3_2",           "Game_4_1",       "Game_4_2",        "Game_5_1",
                                  "Game_5_2",           "Status",         "OCompetitorID_1", "OLastname_1",
                                  "OFirstname_1",       "ONationcode_1",  "OCompetitorID_2", "OLastname_2",
                                  "OFirstname_2",       "ONationcode_2"},
                                 14,
                                 4,
                                 9,
                                 13,
                                 15,
                                 25,
                                 26,
                                 30};
  return layout;
}

// The singles sheet puts the opponent's ID apart from his names.
void WriteCompetitor(TResultSheet& sheet, int32_t column, const TPlayer* player) {
  if (!player)
    return;
  sheet.Integer(column, MemberNumber(player));
  sheet.Text(column + 1, player->LastName);
  sheet.Text(column + 2, player->FirstName);
  sheet.Text(column + 3, NationCode(player));
}

void WriteOpponent(TResultSheet& sheet, const TBWFLayout& layout, const TEntry& entry) {
  if (layout.Opponent2 < 0) {
    sheet.Integer(layout.Opponent1, MemberNumber(entry.Player1()));
    if (const TPlayer* player = entry.Player1()) {
      sheet.Text(21, player->LastName);
      sheet.Text(22, player->FirstName);
      sheet.Text(23, NationCode(player));
    }
    return;
  }
  WriteCompetitor(sheet, layout.Opponent1, entry.Player1());
  WriteCompetitor(sheet, layout.Opponent2, entry.Player2());
}

void WriteElement(TResultSheet& sheet, const TBWFLayout& layout, const TDraw& draw, const TMatch& element,
                  int32_t qualifyingId) {
  sheet.Text(0, CategoryCode(draw));
  if (qualifyingId > 0)
    sheet.Integer(1, qualifyingId);
  sheet.Integer(2, element.Planning() / 1000);
  sheet.Integer(layout.MatchId, element.Planning() % 1000);
  if (const TEntry* entry = element.Entry()) {
    WriteCompetitor(sheet, layout.Competitor1, entry->Player1());
    if (layout.Competitor2 >= 0)
      WriteCompetitor(sheet, layout.Competitor2, entry->Player2());
  } else if (!element.Source1()) {
    sheet.Text(layout.Competitor1 + 1, QStringLiteral("Bye"));
  }
  for (int32_t c = 0; c < 10; ++c)
    sheet.Integer(layout.Games + c, 0);
  const TMatch* next = element.WinnerTo();
  if (!next)
    return;
  const bool secondSlot = next->Source2() == &element;
  const TMatch* opponentSlot = secondSlot ? next->Source1() : next->Source2();
  const TEntry* opponent = opponentSlot ? opponentSlot->Entry() : nullptr;
  if (opponent)
    WriteOpponent(sheet, layout, *opponent);
  QString status;
  const int32_t winner = next->Winner();
  if (winner != 0) {
    status = QStringLiteral("R");
    const int32_t ownSide = secondSlot ? 2 : 1;
    if (winner == 1 || winner == 2) {
      if (winner == ownSide) {
        sheet.Text(layout.Winner, QStringLiteral("W"));
        if (!element.Source1() && !opponent)
          status = QStringLiteral("B");
        else if (next->ScoreStatus() == 1 || next->ScoreStatus() == 4)
          status = QStringLiteral("W");
        else if (next->ScoreStatus() == 2)
          status = QStringLiteral("T");
      } else {
        sheet.Text(layout.Winner, QStringLiteral("L"));
      }
    }
    // Points from this side's view; a drawn match keeps the first side's view.
    const bool swap = secondSlot && (winner == 1 || winner == 2);
    for (int32_t game = 1; game <= 5; ++game) {
      if (!next->SetPlayed(game))
        continue;
      sheet.Integer(layout.Games + 2 * (game - 1), next->GetScores(game, swap ? 2 : 1));
      sheet.Integer(layout.Games + 2 * (game - 1) + 1, next->GetScores(game, swap ? 1 : 2));
    }
  }
  sheet.Text(layout.Status, status);
}

void WriteSheet(TWorkbookWriter& workbook, const TTournament& tournament, const TBWFLayout& layout,
                bool doubles) {
  TResultSheet sheet(workbook, layout.Sheet, layout.Headers);
  int32_t qualifying = 0;
  const TEvent* current = nullptr;
  ForEachDraw(
      tournament, [&](const TEvent& event) { return event.IsDoubles() == doubles; },
      [&](const TEvent& event, const TDraw& draw) {
        if (&event != current) {
          current = &event;
          qualifying = 0;
        }
        if (IsQualifying(draw))
          ++qualifying;
        for (const TMatch* element : DrawMatches(draw)) {
          WriteElement(sheet, layout, draw, *element, IsQualifying(draw) ? qualifying : 0);
          sheet.NextRow();
        }
      });
}
}  // namespace

void ExportBWFResults(const QString& fileName, const TTournament& tournament) {
  TWorkbookWriter workbook(fileName);
  WriteSheet(workbook, tournament, SinglesLayout(), false);
  WriteSheet(workbook, tournament, DoublesLayout(), true);
  workbook.Save();
}
