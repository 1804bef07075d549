#include "app/orderofplay/ooplists.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

std::vector<TOOPListEntry> OOPDrawEntries(const TTournament& tournament) {
  std::vector<TOOPListEntry> entries;
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws()) {
      bool main = false;
      bool consolation = false;
      for (TMatch* match : draw->Matches()) {
        const int32_t part = match->MatchDrawType();
        if (part == 0 && !main) {
          main = true;
          entries.push_back({draw->DrawName(), match});
        } else if (part == 2 && !consolation) {
          consolation = true;
          entries.push_back({draw->DrawName() + QLatin1Char(' ') + LoadStr(str::ooppage::Consolation), match});
        }
      }
    }
  return entries;
}

std::vector<TOOPListEntry> OOPRoundEntries(const TMatch* drawMatch) {
  std::vector<TOOPListEntry> entries;
  if (!drawMatch || !drawMatch->Draw())
    return entries;
  TMatchList rounds;
  drawMatch->Draw()->Rounds(rounds);
  const bool consolation = drawMatch->MatchDrawType() == 2;
  for (TMatch* first : rounds) {
    const int32_t part = first->MatchDrawType();
    if (consolation ? part == 2 : part == 0 || part == 1)
      entries.push_back({first->RoundName, first});
  }
  return entries;
}

std::vector<TMatch*> OOPRoundMatches(const TMatch* roundMatch, const TMatch* drawMatch) {
  std::vector<TMatch*> matches;
  if (!roundMatch || !drawMatch)
    return matches;
  TMatchList round;
  roundMatch->MatchesInSameRound(round, false);
  for (TMatch* match : round)
    if (!match->Completed() && match->Draw() == drawMatch->Draw())
      matches.push_back(match);
  return matches;
}

std::vector<TOfficial*> OOPChairUmpires(const TTournament& tournament) {
  std::vector<TOfficial*> umpires;
  if (!IsFederationEdition())
    return umpires;
  for (TOfficial* official : tournament.Officials())
    if (official->QORfunction == 10)
      umpires.push_back(official);
  return umpires;
}

QString OOPInfoText(const std::vector<TMatch*>& matches) {
  const auto notScheduled = std::count_if(matches.begin(), matches.end(),
                                          [](const TMatch* match) { return match->OrderOfPlayItems().Count() == 0; });
  return LoadStr(str::ooppage::Info).arg(matches.size()).arg(notScheduled);
}

namespace {

// A side's text, or its two possible participants while a match still decides it.
QString OOPSideText(const TMatch* match, int32_t side) {
  const TMatch* source = side == 1 ? match->Source1() : match->Source2();
  if (!source || source->Entry() || (!source->Source1() && !source->Source2()))
    return side == 1 ? match->Team1(true, false, true) : match->Team2(true, false, true);
  QString first, second;
  if (side == 1)
    match->PossibleTeam1(first, second);
  else
    match->PossibleTeam2(first, second);
  return LoadStr(str::ooppage::EitherTeam).arg(first, second);
}

}  // namespace

QString OOPMatchColumn(const TMatch* match, int32_t column) {
  if (!match)
    return QString();
  if (column == 1 || column == 2)
    return OOPSideText(match, column);
  if (column == 5)
    return match->Score();
  if (const TOrderOfPlayItem* cell = LastScheduledItem(match->OrderOfPlayItems())) {
    if (column == 3)
      return cell->Name();
    const TOrderOfPlay* oop = cell->OrderOfPlay();
    return oop && oop->TournamentDay ? oop->TournamentDay->AsString() : QString();
  }
  if (match->PlayTime() == 0)
    return QString();
  if (column == 3) {
    QString text = FormatShortTime(match->PlayTime());
    if (match->Court())
      text += QStringLiteral(", ") + match->Court()->Name;
    return text;
  }
  const TTournament* tournament = match->Tournament();
  const TTournamentDay* day = tournament ? tournament->TournamentDays().ItemByDate(match->PlayTime()) : nullptr;
  return day ? day->AsString() : QString();
}

namespace {

const char* const kInfoStyle =
    "html, body { margin: 0; padding: 0; }\n"
    "body { margin: 0 4px; }\n"
    "body, table, tr, td { font: normal 12px \"Segoe UI\", sans-serif; line-height: 14px; }\n"
    "table { width: auto; border-collapse: collapse; margin: 0 0 20px 0; padding: 0; }\n"
    "td, th { margin: 0; padding: 0 2px 0 2px; }\n"
    "h3 { padding: 0; margin: 20px 0 0 0; font-weight: bold; text-align: left; font-size: 12px; }\n"
    // Rich text has no float: the heading keeps its own line.
    "h4 { min-width: 40px; text-align: center; background: #0f9fea; color: #fff; padding: 4px 6px; "
    "margin: 8px 0 1px 0; }\n"
    ".single { background: #0f9fea; }\n"
    ".double { background: #0ac568; }\n"
    ".mix { background: #ea940f; }\n"
    "td.nr, td.court, td.location { padding: 3px 6px; border-bottom: 1px solid #e8e9e4; }\n"
    "td.nr { width: 14px; font-weight: bold; border-left: 2px solid #fff; }\n"
    "td.location.highlight { padding: 3px 6px; background: #e8e9e4; }\n";

QString EventClass(const TEvent* event) {
  if (event->EventType == 1)
    return QStringLiteral("single");
  return event->Gender == 3 ? QStringLiteral("mix") : QStringLiteral("double");
}

}  // namespace

QString OOPMatchInfoHtml(const TOrderOfPlayItem* item) {
  if (!item || !item->Match())
    return QString();
  const TCourt* court = item->Court();
  const TLocation* location = court ? court->Location() : nullptr;
  const TDateTime day = item->Date();
  TPlayerList players;
  item->Match()->GetPotentialPlayers(players);
  QString html = QStringLiteral("<html><head><title>Untitled Page</title><style>\n") + QLatin1String(kInfoStyle) +
                 QStringLiteral("</style></head><body><table cellspacing=\"0\" cellpadding=\"0\"><tbody>\n");
  for (TPlayer* player : players) {
    TMatchList matches;
    player->MatchesToPlay(matches, false, false);
    matches.SortTime();
    html += QStringLiteral("<tr><td colspan=\"3\"><h3>%1</h3></td></tr>\n").arg(player->FormatName().toHtmlEscaped());
    for (const TEntry* entry : player->Entries()) {
      if (!entry->Active() || !entry->Event())
        continue;
      const TEvent* event = entry->Event();
      html += QStringLiteral("<tr><td colspan=\"3\"><h4 class=\"%1\">%2</h4></td></tr>\n")
                  .arg(EventClass(event), event->FullName().toHtmlEscaped());
      for (const TMatch* match : matches) {
        if (!match->Draw() || match->Draw()->Event() != event || DateOf(match->PlayTime()) != DateOf(day))
          continue;
        const TOrderOfPlayItem* same = nullptr;
        for (const TOrderOfPlayItem* cell : match->OrderOfPlayItems())
          if (cell->OrderOfPlay() == item->OrderOfPlay())
            same = cell;
        if (!same) {
          html += QStringLiteral("<tr><td colspan=\"3\">&nbsp;&nbsp;&nbsp;%1</td></tr>\n")
                      .arg(match->PlayTimeAsString().toHtmlEscaped());
          continue;
        }
        const TCourt* sameCourt = same->Court();
        const TLocation* sameLocation = sameCourt ? sameCourt->Location() : nullptr;
        html += QStringLiteral("<tr><td class=\"nr\">#%1</td><td class=\"court\">%2</td><td class=\"%3\">%4</td></tr>\n")
                    .arg(same->RoundNr())
                    .arg(same->CourtName().toHtmlEscaped(),
                         sameLocation != location ? QStringLiteral("location highlight") : QStringLiteral("location"),
                         same->LocationName().toHtmlEscaped());
      }
    }
  }
  html += QStringLiteral("</tbody></table></body></html>");
  return html;
}
