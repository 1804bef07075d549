#include "model/matches/match.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/xmlescape.h"
#include "model/draws/roundnames.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

namespace {

// A draw position with nothing on it: no source, no entry, no link.
bool IsEmptyPosition(const TMatch* match) {
  return match && !match->Source1() && !match->Entry() && !match->Link();
}

bool HasByeSource(const TMatch* match) {
  return IsEmptyPosition(match->Source1()) || IsEmptyPosition(match->Source2());
}

bool FirstSetHasGames(const TMatch* match) {
  return match->GetScores(1, 1) > 0 || match->GetScores(1, 2) > 0;
}

bool ShowsScoreFromWinner(int32_t drawType) {
  switch (drawType) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 14:
    case 18:
      return true;
    default:
      return false;
  }
}

bool HasPenaltyPoints(const TMatch* match) {
  return match && (match->Team1PenaltyPoints != 0 || match->Team2PenaltyPoints != 0 ||
                   match->Team1PenaltyPointsRubbers != 0 || match->Team2PenaltyPointsRubbers != 0);
}

void Attribute(QString& line, const char* name, const QString& value) {
  line += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"");
  XmlEscapeAttributeAppend(line, value);
  line += QLatin1Char('"');
}

// The last day planned times are shown for on TV clients.
TDateTime TVLimitDate(const TTournament& tournament) {
  const int32_t days = tournament.TVDisplayDays;
  if (days == 0)
    return 99999;
  if (days == 1)
    return 0;
  const int32_t index = days - 2;
  if (index < tournament.TournamentDays().Count())
    return tournament.TournamentDays()[index]->Date;
  return 0;
}

}  // namespace

QString TMatch::ScoreLine(bool showPlanned, TDateTime limitDate) const {
  TTournament* tournament = Tournament();
  const TDraw* draw = FDraw;
  const int32_t drawType = draw ? draw->DrawType : 0;
  const bool roundRobin = draw && draw->IsRoundRobin();
  QString text;

  if (drawType == 17 && FSource1 && FSource2)
    text += QStringLiteral("[%1-%2] ").arg(FSource1->Planning() / 1000).arg(FSource2->Planning() / 1000);
  if (!IsFederationEdition() && tournament && tournament->ShowMatchNrsInDraws && matchNr != 0)
    text += QStringLiteral("#%1: ").arg(matchNr);

  const TMatch* reverse = roundRobin ? ReverseMatchOf(this) : nullptr;
  if (FWinner != 0 || FScoreStatus != 0) {
    text += (FWinner == 2 && IsMatch() && ShowsScoreFromWinner(drawType)) ? ReverseScore() : Score();
    if (tournament && tournament->ShowDurationInDraws && FDuration > 0)
      text += QStringLiteral(" (%1')").arg(FDuration);
  } else if (tournament) {
    if (tournament->ShowRoundRobinRounds && roundRobin && drawType != 17 && RoundNr != 0)
      text += QStringLiteral("R%1 ").arg(RoundNr);
    bool ownItems = false;
    if (FPlayTime > 0 && showPlanned && DateOf(FPlayTime) <= limitDate) {
      text += FormatDateDisplay(FPlayTime) + QLatin1Char(' ') + FormatTimeDisplay(FPlayTime);
      TModelServices& services = tournament->Services();
      int32_t number = 0;
      QString courtName;
      ownItems = services.LastScheduledOrderOfPlayItem(this, number, courtName);
      if (ownItems || (reverse && services.LastScheduledOrderOfPlayItem(reverse, number, courtName))) {
        text = text.trimmed() + QStringLiteral(", #%1").arg(number);
        if (!tournament->ShowCourtInDraws)
          text += QStringLiteral(", ") + courtName;
      }
    }
    if ((tournament->ShowCourtInDraws || tournament->ShowLocationInDraws) && roundRobin && FPlayTime != 0) {
      const TMatch* placed = IsMatch() ? this : (!ownItems ? reverse : nullptr);
      if (placed && placed->Court()) {
        if (!text.isEmpty())
          text += QLatin1Char(' ');
        if (tournament->ShowCourtInDraws)
          text += placed->Court()->Name;
        if (tournament->ShowLocationInDraws)
          if (const TLocation* location = placed->CalcLocation())
            text += QLatin1Char(' ') + location->Name;
      }
    }
  }
  if (roundRobin && HasPenaltyPoints(IsMatch() ? this : reverse))
    text += QStringLiteral(" *");
  return text;
}

void TMatch::DrawXML(QStringList& lines) const {
  TTournament* tournament = Tournament();
  const TDateTime limit = tournament ? TVLimitDate(*tournament) : 99999;
  QString line = QStringLiteral("    <MATCH ID=\"%1\" PLANNING=\"%2\" ENTRY=\"%3\"")
                     .arg(ID())
                     .arg(FPlanning)
                     .arg(FEntry ? FEntry->ID() : 0);
  Attribute(line, "LINK", FLink ? FLink->GetName() : QString());
  Attribute(line, "COURT", FCourt ? FCourt->Name : QString());
  Attribute(line, "PLAYTIME", ScoreLine(true, limit));
  line += QStringLiteral(" ROUNDNR=\"%1\"").arg(RoundNr);
  Attribute(line, "ROUNDNAME", RoundName);
  line += QStringLiteral(" MATCHNR=\"%1\">").arg(matchNr);
  lines << line;
  for (const TSubMatch* subMatch : FSubMatches)
    lines << QStringLiteral("      <SUBMATCH ID=\"%1\" />").arg(subMatch->ID());
  lines << QStringLiteral("    </MATCH>");
}

QString TMatch::QORMatchStatus() const {
  switch (FScoreStatus) {
    case 0:
      if (FWinner != 0)
        return HasByeSource(this) ? QStringLiteral("BYE") : QStringLiteral("PC");
      if (FirstSetHasGames(this))
        return QStringLiteral("IP");
      return FPlayTime == 0 ? QStringLiteral("NP") : QStringLiteral("TP");
    case 1:
      return QStringLiteral("WO");
    case 2:
      return QStringLiteral("RET");
    case 8:
    case 10:
    case 11:
      return QStringLiteral("DEF");
    case 7:
      return QStringLiteral("ABN");
    case 9:
      return QStringLiteral("NP");
    default:
      return {};
  }
}

int32_t TMatch::QORJuniorMatchStatus() const {
  switch (FScoreStatus) {
    case 0:
      if (FWinner != 0)
        return HasByeSource(this) ? 4 : 2;
      return FirstSetHasGames(this) ? 8 : 1;
    case 1:
      return 5;
    case 2:
      return 9;
    case 8:
    case 10:
    case 11:
      return 7;
    case 7:
      return 3;
    case 9:
      return 6;
    default:
      return 0;
  }
}
