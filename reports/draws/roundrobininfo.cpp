#include "reports/draws/roundrobininfo.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"

TFirstPlannedMatch FirstPlannedMatch(const TDraw& draw) {
  TFirstPlannedMatch first;
  TCourtList courts;
  for (const TMatch* match : draw.Matches()) {
    if (!match->IsMatch() || match->PlayTime() == 0)
      continue;
    if (first.Time == 0 || match->PlayTime() < first.Time)
      first.Time = match->PlayTime();
    if (match->Court() && !courts.Contains(match->Court()))
      courts.Add(match->Court());
  }
  courts.Sort();
  first.Courts.assign(courts.begin(), courts.end());
  return first;
}

QString CourtsText(const std::vector<const TCourt*>& courts) {
  if (courts.empty())
    return QString();
  QString text = QStringLiteral("  ") + Program().CourtTerm + u':';
  for (const TCourt* court : courts)
    text += u' ' + court->Name + u' ';
  return text;
}

void RealMatches(const TDraw& draw, TMatchList& list) {
  for (TMatch* match : draw.Matches())
    if (match->IsMatch())
      list.Add(match);
}
