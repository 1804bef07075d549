// The texts of a draw position: its number, where its participant comes from and who may
// still arrive there.
#include "model/matches/matchtexts.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/seedpositions.h"

#include <unordered_set>

namespace {
QString WithArg(const TStringEntry& entry, const QString& value) {
  QString text = LoadStr(entry);
  const int at = text.indexOf(QStringLiteral("%s"));
  return at < 0 ? text : text.replace(at, 2, value);
}

QString LoserOf(const QString& lines) {
  return LoadStr(str::matchtexts::Loser) + QStringLiteral(" ") + lines;
}

QString Bye() {
  return LoadStr(str::matchtexts::Bye);
}

QString PlannedSuffix(const TMatch* match) {
  if (match->PlayTime() == 0)
    return {};
  return QStringLiteral(" - ") + FormatDateDisplay(match->PlayTime()) + QStringLiteral(" ") +
         FormatTimeDisplay(match->PlayTime());
}

// The draw line at the end of a chain of first (or second) sources.
int32_t FeedingLine(const TMatch* node, bool first) {
  std::unordered_set<const TMatch*> seen;
  while (seen.insert(node).second) {
    const TMatch* next = first ? node->Source1() : node->Source2();
    if (!next)
      break;
    node = next;
  }
  return node->Planning() % 1000;
}

QString InitialNames(const TMatch* node) {
  const TEntry* entry = node->Entry();
  if (!entry)
    return QStringLiteral("??");
  QString text = entry->Player1() ? entry->Player1()->InitialName() : QString();
  if (entry->Player2())
    text += QStringLiteral("+") + entry->Player2()->InitialName();
  return text;
}

void PossibleTeams(const TMatch* match, int32_t side, QString& team1, QString& team2) {
  team1.clear();
  team2.clear();
  const TMatch* source = side == 1 ? match->Source1() : match->Source2();
  if (!source || source->Entry())
    return;
  if (source->Source1()) {
    team1 = InitialNames(source->Source1());
    if (source->Source2())
      team2 = InitialNames(source->Source2());
    return;
  }
  team1 = side == 1 ? match->Team1(false, false, false) : match->Team2(false, false, false);
}

// The text of one side as stored, without regard to home and away.
QString SideText(const TMatch* match, int32_t side, bool showCountry, bool shortName, bool showSeed) {
  const TMatch* source = side == 1 ? match->Source1() : match->Source2();
  if (!source)
    return {};
  if (const TEntry* entry = source->Entry()) {
    QString text = shortName ? entry->InitialCaption(showCountry) : entry->Caption(showCountry);
    if (showSeed && match->Draw())
      if (const TStageEntry* stageEntry = entry->StageEntries().FindStage(match->Draw()->Stage());
          stageEntry && stageEntry->Seed1 != 0)
        text += QStringLiteral(" [%1]").arg(stageEntry->Seed());
    return text;
  }
  if (source->Link())
    return source->Link()->Name;
  if (source->IsBye())
    return source->SourceName(false);
  if (source->IsLoser())
    return source->IsByeWinner() ? Bye() : source->SourceName(false) + PlannedSuffix(source);
  if (source->IsByeWinner())
    return Bye();
  if (source->Source1() && source->Source1()->Entry() && source->Source2() && source->Source2()->Entry()) {
    QString team1, team2;
    PossibleTeams(match, side, team1, team2);
    return team1 + QStringLiteral(" ") + LoadStr(str::matchtexts::Or) + QStringLiteral(" ") + team2;
  }
  return WithArg(str::matchtexts::WinnerOf, source->MatchNrStr()) + PlannedSuffix(source);
}
}  // namespace

QString StandingNames(const TEntry* entry) {
  if (!entry || !entry->Player1())
    return {};
  QString text = entry->Player1()->FormatName();
  if (entry->Player2())
    text += QStringLiteral("\n") + entry->Player2()->FormatName();
  return text;
}

QString TModelServices::MatchTeamText(const TMatch* match, int32_t side) {
  if (!match)
    return {};
  return side == 2 ? match->Team2(false, false, false) : match->Team1(false, false, false);
}

QString TMatch::MatchNrStr() const {
  return matchNr == 0 ? QString() : QStringLiteral("#%1").arg(matchNr);
}

QString TMatch::DrawName() const {
  if (!FDraw)
    return {};
  QString name = FDraw->DrawName();
  if (IsFederationEdition() && FPlanning > 100000) {
    name += LoadStr(str::matchtexts::Consolation);
    if (Edition() != edRERUD) {
      const int32_t at = name.indexOf(QLatin1String("Main Draw"));
      if (at >= 0)
        name.remove(at, 9);
    }
  }
  return name;
}

QString TMatch::SourceName(bool showWinner) const {
  if (!FDraw)
    return {};
  if (FDraw->IsRoundRobin())
    return FSource1 ? QString() : Bye();

  QString lines;
  if (FSource1) {
    const TTournament* tournament = Tournament();
    if (tournament && tournament->ShowMatchNrsInDraws)
      lines = FSource1->FWinnerTo ? FSource1->FWinnerTo->MatchNrStr() : QString();
    else
      lines = QString::asprintf(" %d-%d", FeedingLine(this, true), FeedingLine(this, false));
  }

  if (IsLoser()) {
    if (FDraw->DrawType == 15 && FWinner != 0)
      return Bye();
    if (MatchDrawType() == 2 && FDraw->Consolation == 2 && FSource1 && FSource1->FSource1) {
      const int32_t byes = ByeCount();
      if (byes == 0)
        return LoadStr(str::matchtexts::NoMatch);
      if (byes == 1)
        return LoadStr(str::matchtexts::If) + QStringLiteral(" ") + LoserOf(lines);
      if (byes <= 4)
        return LoserOf(lines);
      return {};
    }
    return LoserOf(lines);
  }
  if (FSource1 && showWinner) {
    if (FDraw->DrawType == 15 && FWinner != 0)
      return Bye();
    return LoadStr(str::matchtexts::Winner) + QStringLiteral(" ") + lines;
  }
  if (IsBye())
    return IsFederationEdition() ? QString() : ByeName();
  if (FWinner != 0)
    return Bye();
  if (FDraw->DrawType == 18 && FPlanning == 3002)
    return LoadStr(str::matchtexts::ConsolationWinner);
  return {};
}

QString TMatch::ByeName() const {
  QString text = (!IsFederationEdition() || ShowBye) ? Bye() : QString();
  if (!FDraw)
    return text;
  switch (FDraw->DrawType) {
    case 2:
    case 4:
    case 8:
    case 9:
    case 12:
    case 13:
      return FSource1 ? text : Bye();
    case 6:
    case 7:
      return text;
    default:
      break;
  }
  const TTournament* tournament = Tournament();
  const bool showNumbers = tournament && tournament->ShowByeNrs;
  const int32_t position = FPlanning % 1000;
  const bool consolation = MatchDrawType() == 2;
  if (FDraw->DrawType == 11) {
    const int32_t n = SeedPositionIndex(FDraw->DrawSize, position);
    if (showNumbers && n != 0 && FPlanning / 1000 > 7)
      text += QStringLiteral(" %1").arg(n);
    return text;
  }
  int32_t n = SeedPositionIndex(consolation ? FDraw->DrawSize / 2 : FDraw->DrawSize, position);
  if (consolation && FDraw->Consolation == 5)
    n = 0;
  if (showNumbers && n != 0)
    text += QStringLiteral(" %1").arg(n);
  if (consolation && (FDraw->Consolation == 6 || FDraw->Consolation == 7))
    return {};
  return text;
}

QString TMatch::Team1(bool showCountry, bool shortName, bool showSeed) const {
  return SideText(this, ReverseHomeAway ? 2 : 1, showCountry, shortName, showSeed);
}

QString TMatch::Team2(bool showCountry, bool shortName, bool showSeed) const {
  return SideText(this, ReverseHomeAway ? 1 : 2, showCountry, shortName, showSeed);
}

void TMatch::PossibleTeam1(QString& team1, QString& team2) const {
  PossibleTeams(this, 1, team1, team2);
}

void TMatch::PossibleTeam2(QString& team1, QString& team2) const {
  PossibleTeams(this, 2, team1, team2);
}

QString TMatch::StandingValue(int32_t statId) const {
  if (!FEntryStats)
    return {};
  const TTournament* tournament = Tournament();
  return StandingValueText(*FEntryStats, statId, tournament ? tournament->PointsType : 0,
                           StandingNames(FEntry));
}
