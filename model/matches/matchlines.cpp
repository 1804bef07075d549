// The human-readable lines of a match: its short event label, planned time, the name lines
// of a draw position, the order-of-play lines, press sentences, the log line and the
// diagnostic summary.
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/draws/roundnames.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchtexts.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/vocabulary/vocabulary.h"

namespace {
const TStageEntry* StageEntryOf(const TEntry* entry, const TDraw* draw) {
  if (!entry || !draw)
    return nullptr;
  return entry->StageEntries().FindStage(draw->Stage());
}

// The seed of the entry in the draw's stage in the given pattern; empty when it has no first seed.
QString SeedText(const TEntry* entry, const TDraw* draw, const char* pattern) {
  const TStageEntry* stageEntry = StageEntryOf(entry, draw);
  if (!stageEntry || stageEntry->Seed1 == 0)
    return {};
  return QString::fromLatin1(pattern).arg(stageEntry->Seed());
}

bool IsDoublesDraw(const TDraw* draw) {
  return draw && draw->Event() && draw->Event()->IsDoubles();
}

// The player's name, or its initials when the canvas shows the name at least as wide as
// the room there is.
QString FittedName(const TPlayer* player, const QString& suffix, const ITextMeasurer* measurer,
                   int32_t availableWidth) {
  const QString text = player->FormatName() + suffix;
  if (measurer && measurer->TextWidth(text) >= availableWidth)
    return player->InitialName() + suffix;
  return text;
}

// The extra text of an order-of-play line, by the tournament's OOPExtra.
QString OOPExtraText(const TPlayer* player, int32_t extra) {
  switch (extra) {
    case 1:
      return player->Country ? QStringLiteral(" (%1)").arg(player->Country->Code) : QString();
    case 2:
      return QStringLiteral(" (%1)").arg(player->MemberID);
    case 3:
      return player->Club() ? QStringLiteral(" (%1)").arg(player->Club()->Name) : QString();
    case 4:
      return QStringLiteral(" (%1)").arg(player->State);
    case 5:
      return player->County ? QStringLiteral(" (%1)").arg(player->County->Code) : QString();
    default:
      return {};
  }
}

QString PressExtra(const TPlayer* player, int32_t extra) {
  if (!player)
    return {};
  switch (extra) {
    case 6:
      return player->State;
    case 7:
      return player->Country ? player->Country->Code : QString();
    case 15:
      return player->Club() ? player->Club()->Name : QString();
    default:
      return {};
  }
}

QString PressSide(const TEntry* entry, const TDraw* draw, int32_t nameFormat, int32_t extraInfo) {
  const QString seed = SeedText(entry, draw, " (%1)");
  const TPlayer* first = entry ? entry->Player1() : nullptr;
  const TPlayer* partner = entry ? entry->Player2() : nullptr;
  if (!IsDoublesDraw(draw))
    return entry ? PressName(first, nameFormat) + seed + QStringLiteral(", ") + PressExtra(first, extraInfo) +
                       QStringLiteral(",")
                 : QString();
  const QString firstExtra = PressExtra(first, extraInfo);
  const QString partnerExtra = PressExtra(partner, extraInfo);
  if (firstExtra != partnerExtra)
    return QStringLiteral("%1, %2, and %3%4, %5,")
        .arg(PressName(first, nameFormat), firstExtra, PressName(partner, nameFormat), seed, partnerExtra);
  return QStringLiteral("%1 and %2%3, %4,")
      .arg(PressName(first, nameFormat), PressName(partner, nameFormat), seed, firstExtra);
}

// The players of one side for the log: their names joined by "/".
QString LogPlayers(const TEntry* entry) {
  QStringList names;
  if (entry)
    for (const TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player && !player->FLName().isEmpty())
        names << player->FLName();
  return names.join(QLatin1Char('/'));
}

QString YesNo(bool value, const char* yes, const char* no) {
  return QLatin1String(value ? yes : no);
}

QString PlanningOf(const TMatch* match) {
  return QString::number(match ? match->Planning() : 0);
}
}  // namespace

QString TMatch::ShortEventName() const {
  const TEvent* event = FDraw ? FDraw->Event() : nullptr;
  if (!event)
    return {};
  const int32_t stageType = FDraw->Stage() ? FDraw->Stage()->StageType : 0;
  QString text = MatchTypeToCode(event->MatchType());
  if (stageType == stageQualifying)
    text += FDraw->IsRoundRobin() ? QStringLiteral(" ") + LoadStr(str::roundnames::RoundRobin)
                                  : QStringLiteral("Q");
  if (MatchDrawType() == 2 || stageType == stageConsolation)
    text += QStringLiteral("C");
  const int edition = Edition();
  if (edition == edMVJX && event->MaxAge != 0)
    text += QStringLiteral(" %1").arg(event->MaxAge);
  if (edition == edRUREDI && event->MinAge != 0)
    text += QStringLiteral(" %1").arg(event->MinAge);
  if (edition == edZIVOVA && event->Gender == 6)
    text = event->IsDoubles() ? QStringLiteral("JD") : QStringLiteral("JS");
  return text;
}

QString TMatch::PlayTimeAsString() const {
  QString text = FormatDateTimeDisplay(FPlayTime);
  if (FOrderOfPlayItems.IsEmpty())
    return text;
  int32_t number = 0;
  QString courtName;
  if (TTournament* tournament = Tournament())
    if (tournament->Services().LastScheduledOrderOfPlayItem(this, number, courtName))
      text += QStringLiteral(" #%1").arg(number);
  return text;
}

QString TMatch::EmptyPositionLine(bool secondLine, TDateTime limitDate, bool showPlanned) const {
  if (FLink)
    return FLink->Name;
  if (IsBye())
    return ByeName();
  if (FWinner != 0)
    return LoadStr(str::matchtexts::Bye);
  const TTournament* tournament = Tournament();
  const TLocation* location = CalcLocation();
  if (!tournament || (!FCourt && !location) || FPlayTime <= 0 ||
      !(tournament->ShowCourtInDraws || tournament->ShowLocationInDraws) || !showPlanned ||
      DateOf(FPlayTime) > limitDate)
    return {};
  const QString court = tournament->ShowCourtInDraws && FCourt ? FCourt->Name : QString();
  const QString place = tournament->ShowLocationInDraws && location ? location->Name : QString();
  if (court.isEmpty() || place.isEmpty())
    return court + (secondLine && !place.isEmpty() ? QStringLiteral(" ") : QString()) + place;
  return court + (secondLine ? QStringLiteral(" -  ") : QStringLiteral(" - ")) + place;
}

QString TMatch::Player1Line(const ITextMeasurer* canvas, int32_t availableWidth, TDateTime limitDate,
                            bool showPlanned) const {
  if (FEntry) {
    const TPlayer* player = FEntry->Player1();
    const QString seed = SeedText(FEntry, FDraw, " [%1]");
    if (!player)
      return seed;
    const TTournament* tournament = Tournament();
    return FittedName(player, seed,
                      canvas ? canvas : (tournament ? tournament->Context().TextMeasurer() : nullptr),
                      availableWidth);
  }
  return IsDoublesDraw(FDraw) ? QString() : EmptyPositionLine(false, limitDate, showPlanned);
}

QString TMatch::Player2Line(const ITextMeasurer* canvas, int32_t availableWidth, TDateTime limitDate,
                            bool showPlanned) const {
  if (FEntry) {
    if (const TPlayer* player = FEntry->Player2()) {
      const TTournament* tournament = Tournament();
      return FittedName(player, QString(),
                        canvas ? canvas : (tournament ? tournament->Context().TextMeasurer() : nullptr),
                        availableWidth);
    }
    return FEntry->PartnerWanted ? LoadStr(str::entry::PartnerWanted) : QString();
  }
  return IsDoublesDraw(FDraw) ? EmptyPositionLine(true, limitDate, showPlanned) : QString();
}

QString TMatch::OOPLine(int32_t item, bool& bold, bool& possible, int32_t nameForm) const {
  possible = false;
  const bool homeLine = item == 1 || item == 2;
  // Lines 1 and 2 belong to the home side, which is side 2 when home and away are reversed.
  const int32_t side = homeLine != ReverseHomeAway ? 1 : 2;
  bold = FWinner == side;
  const TEntry* entry = side == 1 ? Entry1() : Entry2();
  const bool doubles = IsDoublesDraw(FDraw);
  if (!entry) {
    possible = true;
    QString first, second;
    if (side == 1)
      PossibleTeam1(first, second);
    else
      PossibleTeam2(first, second);
    if (item == 2 || item == 3)
      return first;
    return second.isEmpty() ? QString() : LoadStr(str::matchtexts::Or) + QStringLiteral(" ") + second;
  }
  const TPlayer* player = nullptr;
  switch (item) {
    case 1:
      player = doubles ? entry->Player2() : entry->Player1();
      break;
    case 2:
      player = doubles ? entry->Player1() : nullptr;
      break;
    case 3:
      player = entry->Player1();
      break;
    case 4:
      player = doubles ? entry->Player2() : nullptr;
      break;
    default:
      break;
  }
  if (!player)
    return {};
  const QString slash = QStringLiteral(" /");
  if (nameForm == 1) {
    const QString initials = player->Initials();
    return (item == 2 || (item == 3 && doubles)) ? initials + slash : initials;
  }
  const TTournament* tournament = Tournament();
  const QString name = player->FLName() + OOPExtraText(player, tournament ? tournament->OOPExtra : 0);
  switch (item) {
    case 1:
      return name + SeedText(entry, FDraw, " [%1]");
    case 2:
      return name + slash;
    case 3:
      return name + SeedText(entry, FDraw, " [%1]") + (doubles ? slash : QString());
    default:
      return name;
  }
}

QString TMatch::AsPress(int32_t nameFormat, int32_t extraInfo) const {
  const QString side1 = PressSide(Entry1(), FDraw, nameFormat, extraInfo);
  const QString side2 = PressSide(Entry2(), FDraw, nameFormat, extraInfo);
  const QString def = QStringLiteral(" def. ");
  if (FWinner == 2)
    return side2 + def + side1 + QStringLiteral(" ") + ReverseScore() + QStringLiteral(".");
  return side1 + def + side2 + QStringLiteral(" ") + Score() + QStringLiteral(".");
}

QString TMatch::AsTeamPress() const {
  return Team1(false, false, true) + QStringLiteral(" - ") + Team2(false, false, true) + QStringLiteral(" ") +
         Score();
}

QString TMatch::LogInfo() const {
  return QStringLiteral("Match[ID:%1] %2 %3-%4 [Score:%5][Winner:%6]")
      .arg(ID())
      .arg(FDraw ? FDraw->DrawName() : QString(), LogPlayers(Entry1()), LogPlayers(Entry2()), Score())
      .arg(FWinner);
}

void TMatch::ShowDebugInfo() const {
  static const char* const drawTypes[] = {"MAIN", "PLAYOFF", "CONSOLATION", "CONSOLATION-PLAYOFF"};
  const int32_t drawType = MatchDrawType();
  const TMatch* reverse = ReverseMatch();
  QStringList lines;
  lines << QStringLiteral("ID: %1").arg(ID()) << QStringLiteral("Planning: %1").arg(FPlanning)
        << QStringLiteral("Winner: %1").arg(FWinner) << QStringLiteral("Round: %1").arg(RoundNr)
        << QStringLiteral("RoundName: ") + RoundName << QStringLiteral("MatchNr: %1").arg(matchNr)
        << QStringLiteral("FixtureMatchNr: %1").arg(FixtureMatchNr)
        << QStringLiteral("MatchOrder: %1").arg(matchOrder)
        << QStringLiteral("RoundsToFinal: %1").arg(MaxRoundsToFinal(false, false, false));
  if (drawType >= 0 && drawType <= 3)
    lines << QStringLiteral("MatchDrawType : ") + QLatin1String(drawTypes[drawType]);
  lines << QStringLiteral("Section: %1").arg(EliminationSection())
        << QStringLiteral("Source1: ") + PlanningOf(FSource1)
        << QStringLiteral("Source2: ") + PlanningOf(FSource2)
        << QStringLiteral("WinnerTo: ") + PlanningOf(FWinnerTo)
        << QStringLiteral("LoserTo: ") + PlanningOf(FLoserTo)
        << QStringLiteral("Playable : ") + YesNo(IsPlayable(), "True", "False")
        << QStringLiteral("IsMatch : ") + YesNo(IsMatch(), "True", "False")
        << QStringLiteral("IsLoser : ") + YesNo(IsLoser(), "True", "False")
        << QStringLiteral("ReverseMatch : ") +
               (reverse ? QString::number(reverse->Planning()) : QStringLiteral("-"))
        << QStringLiteral("ReverseHomeAway : ") + YesNo(ReverseHomeAway, "YES", "NO");
  if (FEntry)
    lines << QStringLiteral("Matchmatches for entry : %1").arg(FEntry->MaxMatchesToFinal());
  lines << QStringLiteral("Entry : ") + (FEntry ? QString::number(FEntry->ID()) : QStringLiteral("-"))
        << QStringLiteral("Link : ") + (FLink ? QString::number(FLink->ID()) : QStringLiteral("-"))
        << QStringLiteral("Court : ") + (FCourt ? FCourt->Name : QString())
        << QStringLiteral("Location : ") + (FLocation ? FLocation->Name : QString())
        << QStringLiteral("OOP : %1").arg(FOrderOfPlayItems.Count())
        << QStringLiteral("CODE: ") + QORMatchID();
  if (const TTournament* tournament = Tournament())
    tournament->Context().Notifier().ShowMessage(lines.join(QStringLiteral("\r\n")));
}

QString PressName(const TPlayer* player, int32_t format) {
  if (!player)
    return {};
  switch (format) {
    case 0:
      return player->FLName();
    case 1:
      return player->InitialName();
    case 2:
      return player->LastName;
    default:
      return {};
  }
}
