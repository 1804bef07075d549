#include "model/matches/match.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/utilities.h"
#include "foundation/xmlescape.h"
#include "model/draws/roundnames.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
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

// ---- the MATCH element of the TV and order-of-play documents -------------------------------

namespace {
// The five attributes of one player line: last, first and middle name, Asian flag, member id.
void PlayerAttributes(QString& line, int32_t n, const TPlayer* player, const QString& sideText) {
  const QByteArray suffix = QByteArray::number(n);
  auto name = [&](const char* prefix) { return QByteArray(prefix) + suffix; };
  Attribute(line, name("N").constData(), player ? player->LastName : sideText);
  Attribute(line, name("F").constData(), player ? player->FirstName : QString());
  Attribute(line, name("M").constData(), player ? player->MiddleName : QString());
  Attribute(line, name("A").constData(),
            player && player->HasAsianName ? QStringLiteral("1") : QStringLiteral("0"));
  Attribute(line, name("ID").constData(), player ? player->MemberID : QString());
}

QString CountryCode(const TPlayer* player) {
  return player && player->Country ? player->Country->Code : QString();
}

QString SeedOf(const TEntry* entry, const TDraw* draw) {
  if (!entry || !draw)
    return {};
  const TStageEntry* stageEntry = entry->StageEntries().FindStage(draw->Stage());
  return stageEntry ? stageEntry->Seed() : QString();
}

void OfficialElement(QString& text, const TOfficial* official, const char* element, const char* id) {
  if (!official)
    return;
  text += QLatin1String(element);
  Attribute(text, "N", official->Name);
  Attribute(text, "F", official->FirstName);
  Attribute(text, "M", official->MiddleName);
  Attribute(text, "C", official->Country ? official->Country->Code : QString());
  Attribute(text, "ID", QLatin1String(id));
  text += QStringLiteral(" />");
}

// The federation's gender letter of an event; empty for genders without one.
QString GenderLetter(int32_t gender) {
  switch (gender) {
    case 1:
      return QStringLiteral("M");
    case 2:
      return QStringLiteral("W");
    case 3:
    case 6:
      return QStringLiteral("U");
    case 4:
      return QStringLiteral("B");
    case 5:
      return QStringLiteral("G");
    case 7:
      return QStringLiteral("Q");
    default:
      return {};
  }
}

// The draw's classification code, or by its stage type when it has none.
QString ClassificationCode(const TDraw* draw) {
  if (!draw)
    return {};
  QString code = GetQorClassificationCode(draw->QORClassification);
  if (!code.isEmpty())
    return code;
  switch (draw->Stage() ? draw->Stage()->StageType : 0) {
    case 1:
      return QStringLiteral("M");
    case 2:
      return QStringLiteral("Q");
    case 8:
      return QStringLiteral("PO");
    default:
      return {};
  }
}

QString EliminationRoundCode(int32_t level) {
  switch (level) {
    case 1:
      return QStringLiteral("FR");
    case 2:
      return QStringLiteral("SF");
    case 3:
      return QStringLiteral("QF");
    case 4:
      return QStringLiteral("16");
    case 5:
      return QStringLiteral("32");
    case 6:
      return QStringLiteral("64");
    case 7:
      return QStringLiteral("128");
    default:
      return {};
  }
}

QString SubGroupCode(int32_t subGroup) {
  switch (subGroup) {
    case 5:
      return QStringLiteral("A");
    case 6:
      return QStringLiteral("B");
    case 7:
      return QStringLiteral("C");
    case 8:
      return QStringLiteral("D");
    case 9:
      return QStringLiteral("E");
    case 10:
      return QStringLiteral("F");
    case 11:
      return QStringLiteral("G");
    case 12:
      return QStringLiteral("H");
    case 15:
      return QStringLiteral("RR1");
    case 16:
      return QStringLiteral("RR2");
    case 17:
      return QStringLiteral("RR3");
    case 18:
      return QStringLiteral("RR4");
    default:
      return {};
  }
}
}  // namespace

QString TMatch::AsXML() const {
  const TTournament* tournament = Tournament();
  const TEvent* event = FDraw ? FDraw->Event() : nullptr;
  const QString crlf = QStringLiteral("\r\n");
  const bool reversed = ReverseHomeAway;
  const TEntry* home = reversed ? Entry2() : Entry1();
  const TEntry* away = reversed ? Entry1() : Entry2();

  QString text = QStringLiteral("  <MATCH");
  Attribute(text, "ID", QString::number(ID()));
  Attribute(text, "E", event ? event->FullName() : QString());
  Attribute(text, "EID", QString::number(event ? event->ID() : 0));
  Attribute(text, "R", RoundName);
  Attribute(text, "D", event && event->IsDoubles() ? QStringLiteral("1") : QStringLiteral("0"));
  if (FCourt)
    Attribute(text, "CT", FCourt->Name);
  const TPlayer* players[4] = {home ? home->Player1() : nullptr, home ? home->Player2() : nullptr,
                               away ? away->Player1() : nullptr, away ? away->Player2() : nullptr};
  PlayerAttributes(text, 1, players[0], home ? QString() : Team1(false, false, false));
  PlayerAttributes(text, 2, players[1], QString());
  PlayerAttributes(text, 3, players[2], away ? QString() : Team2(false, false, false));
  PlayerAttributes(text, 4, players[3], QString());
  for (int32_t i = 0; i < 4; ++i)
    Attribute(text, QByteArray("C" + QByteArray::number(i + 1)).constData(), CountryCode(players[i]));
  Attribute(text, "S1", SeedOf(home, FDraw));
  Attribute(text, "S2", SeedOf(away, FDraw));
  Attribute(text, "T", FormatTimeDisplay(FPlayTime));
  Attribute(text, "W", QString::number(FWinner));
  if (tournament && tournament->Sport() == 0)
    Attribute(text, "CI", IsComplete() ? QStringLiteral("1") : QStringLiteral("0"));
  Attribute(text, "S", reversed ? ReverseScore() : Score());
  switch (FScoreStatus) {
    case 1:
    case 6:
    case 8:
    case 15:
      Attribute(text, "WO", QStringLiteral("1"));
      break;
    case 2:
    case 3:
    case 16:
    case 17:
    case 18:
    case 19:
      Attribute(text, "RET", QStringLiteral("1"));
      break;
    default:
      break;
  }
  text += QStringLiteral(">") + crlf;

  text += QStringLiteral("  <OFFICIALS>") + crlf;
  OfficialElement(text, FOfficial1, "<OFFICIAL", "1");
  OfficialElement(text, FOfficial2, "<OFFICIAL ", "2");
  text += QStringLiteral("  </OFFICIALS>") + crlf;

  text += QStringLiteral("  <SETS>") + crlf;
  for (int32_t set = 1; set <= 7; ++set) {
    const int32_t side1 = GetScores(set, 1), side2 = GetScores(set, 2);
    if (side1 == 0 && side2 == 0)
      continue;
    text += QStringLiteral("    <SET S1=\"%1\" S2=\"%2\"/>")
                .arg(reversed ? side2 : side1)
                .arg(reversed ? side1 : side2) +
            crlf;
  }
  text += QStringLiteral("  </SETS>") + crlf;
  if (!FSubMatches.IsEmpty()) {
    text += QStringLiteral("  <SUBMATCHES>") + crlf;
    for (const TSubMatch* subMatch : FSubMatches)
      text += subMatch->AsXML();
    text += QStringLiteral("  </SUBMATCHES>") + crlf;
  }
  return text + QStringLiteral("  </MATCH>");
}

// ---- federation identifiers -------------------------------------------------------------------

QString TMatch::QORMatchID() const {
  const TTournament* tournament = Tournament();
  const TEvent* event = FDraw ? FDraw->Event() : nullptr;
  const int32_t gender = event ? event->Gender : 0;
  const int edition = Edition();
  const QString dash = QStringLiteral("-");
  QString text;
  const TTournamentInformation* information =
      tournament ? (gender == 2 ? tournament->WomensInformation : tournament->MensInformation) : nullptr;
  text += (information ? information->TournamentID : QString()) + dash;
  if (event && event->MinAge > 20)
    text += QString::number(event->MinAge) + dash;
  if (edition == edZIVOVA)
    text += (event && event->Grading == 4 ? QStringLiteral("SD") : QStringLiteral("MD")) + dash;
  if (edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA || edition == edRURODE)
    text += GenderLetter(gender) + dash;
  QString discipline;
  if (event && event->EventType == 1)
    discipline = QStringLiteral("S");
  else if (event && event->EventType == 2)
    discipline = gender == 3 ? QStringLiteral("X") : QStringLiteral("D");
  text += discipline + dash;
  text += ClassificationCode(FDraw) + dash;
  const bool roundRobin = FDraw && FDraw->IsRoundRobin();
  text += QString::number(roundRobin ? 0 : RoundNr) + dash;
  if (FDraw && FDraw->IsElimination())
    text += EliminationRoundCode(FPlanning / 1000) + dash;
  text += QString::asprintf("%.3d", roundRobin ? matchNr : FPlanning % 1000) + dash;
  return text + Code;
}

QString TMatch::QORTeamMatchID() const {
  const TTournament* tournament = Tournament();
  const TEvent* event = FDraw ? FDraw->Event() : nullptr;
  if (!tournament || !event)
    return {};
  int32_t keyType = 0;
  for (const TTournamentInformation* information : tournament->TournamentInformations())
    if (information->TournamentInformationType == 4)
      keyType = information->QORKeyType;
  const TTournamentInformation* information = event->TournamentInformation();
  if (keyType == 0 || (!Entry1() && !Entry2()) || !information)
    return {};
  QString text = information->TournamentID;
  if (keyType == 8)
    return text;
  const QString dash = QStringLiteral("-");
  text += dash;
  if (keyType == 9) {
    if (event->MinAge > 20)
      text += QString::number(event->MinAge) + dash;
    text += GenderLetter(event->Gender) + dash;
  }
  text += GetQorClassificationCode(FDraw->QORClassification) + dash;
  if (FDraw->IsRoundRobin()) {
    const QString group = SubGroupCode(FDraw->QORSubGroup);
    if (!group.isEmpty())
      text += group + dash;
  }
  for (const TEntry* entry : {Entry1(), Entry2()}) {
    if (const TPlayer* player = entry ? entry->Player1() : nullptr) {
      if (player->Country)
        text += player->Country->Code + dash;
    } else {
      text += QStringLiteral("BYE-");
    }
  }
  return text + QStringLiteral("01");
}

QString TMatch::QORRoundName() const {
  if (!FDraw || (FDraw->DrawType != 1 && FDraw->DrawType != 6))
    return {};
  int32_t matches = FDraw->DrawSize;
  for (int32_t i = 0; i < RoundNr && matches > 0; ++i)
    matches /= 2;
  return QStringLiteral("[%1/%2]").arg(FPlanning % 1000).arg(matches);
}
