#include "exchange/federationresults_frame.h"

#include "exchange/federationresults.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/drawlist.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"

TResultSheet::TResultSheet(TWorkbookWriter& workbook, const QString& name, const QStringList& headers,
                           int32_t headerRow)
    : FSheet(workbook.AddSheet(name)), FRow(headerRow + 1) {
  for (int32_t c = 0; c < int32_t(headers.size()); ++c)
    FSheet.WriteText(headerRow, c, headers[c], csBold | csBottomBorder);
}

void TResultSheet::Text(int32_t column, const QString& text) {
  FSheet.WriteText(FRow, column, text);
}

void TResultSheet::Integer(int32_t column, int64_t value) {
  FSheet.WriteInteger(FRow, column, value);
}

void TResultSheet::DateTime(int32_t column, double value, uint32_t style) {
  FSheet.WriteDateTime(FRow, column, value, style);
}

void TResultSheet::Person(int32_t column, const TPlayer* player) {
  if (!player)
    return;
  Text(column, player->MemberID);
  Text(column + 1, player->LastName);
  Text(column + 2, player->FirstName);
}

void ForEachDraw(const TTournament& tournament, const std::function<bool(const TEvent&)>& take,
                 const std::function<void(const TEvent&, const TDraw&)>& visit) {
  for (const TEvent* event : tournament.Events()) {
    if (!take(*event))
      continue;
    TDrawList draws;
    for (TDraw* draw : event->Draws())
      draws.Add(draw);
    draws.Sort();
    for (const TDraw* draw : draws)
      visit(*event, *draw);
  }
}

bool IsQualifying(const TDraw& draw) {
  return draw.Stage() && draw.Stage()->StageType == 2;
}

std::vector<const TMatch*> DrawMatches(const TDraw& draw, bool byTime) {
  TMatchList list;
  for (TMatch* match : draw.Matches())
    list.Add(match);
  if (byTime)
    list.SortTimeMatchOrder();
  return std::vector<const TMatch*>(list.begin(), list.end());
}

QString CategoryCode(const TDraw& draw) {
  const TEvent* event = draw.Event();
  if (!event)
    return QString();
  QString code;
  const int32_t gender = event->Gender;
  if (event->EventType == 1) {
    if (gender == 1 || gender == 4)
      code = QStringLiteral("MS");
    else if (gender == 2 || gender == 5)
      code = QStringLiteral("WS");
  } else if (event->EventType == 2) {
    if (gender == 1 || gender == 4)
      code = QStringLiteral("MD");
    else if (gender == 2 || gender == 5)
      code = QStringLiteral("WD");
    else if (gender == 3)
      code = QStringLiteral("MX");
  }
  return IsQualifying(draw) ? code + QLatin1Char('Q') : code;
}

int32_t GroupPosition(const TDraw& draw, const TEntry* entry, bool anyRoundRobin) {
  const int32_t type = draw.DrawType;
  const bool group = anyRoundRobin ? draw.IsRoundRobin() : (type == 2 || type == 4 || type == 8 || type == 9);
  if (!group || !entry)
    return 0;
  // The group's positions carry the standings of their entries.
  for (const TMatch* position : draw.Matches())
    if (position->Entry() == entry && position->EntryStats())
      return position->EntryStats()->Ranking();
  return 0;
}
