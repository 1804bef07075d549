#include "model/events/event.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/xmlescape.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/textcompare.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/entryseams.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"

#include <algorithm>

// ---- counts ------------------------------------------------------------------------------------

namespace {
bool OnStageType(const TEntry* entry, int32_t stageType) {
  return entry->StageEntries().FindStageType(stageType) != nullptr;
}
bool OnNeitherList(const TEntry* entry) {
  return !OnStageType(entry, stageExclude) && !OnStageType(entry, stageAlternates);
}
bool WeightChecked(const TEntry* entry) {
  TTournament* tournament = entry->Tournament();
  return tournament && EntryPlayer1(entry) && EntryPlayer1(entry)->WeightChecked;
}
}  // namespace

int32_t TEvent::CountEntries(bool (*accept)(const TEvent*, const TEntry*)) const {
  int32_t count = 0;
  for (TEntry* entry : FEntries)
    if (accept(this, entry))
      ++count;
  return count;
}

int32_t TEvent::NumChildEvents() const {
  TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  int32_t count = 0;
  for (TEvent* event : tournament->Events())
    if (event->ParentEvent() == this)
      ++count;
  return count;
}

int32_t TEvent::NumCompleteTeams() const {
  return CountEntries([](const TEvent* event, const TEntry* entry) {
    if (!OnNeitherList(entry))
      return false;
    TTournament* tournament = event->Tournament();
    if (tournament && tournament->JudoCalculationType == 1 && !WeightChecked(entry))
      return false;
    return !event->IsDoubles() || EntryPlayer2(entry) != nullptr;
  });
}

int32_t TEvent::NumIncompleteTeams() const {
  return CountEntries([](const TEvent* event, const TEntry* entry) {
    return event->IsDoubles() && !EntryPlayer2(entry) && OnNeitherList(entry);
  });
}

int32_t TEvent::NumExcludeTeams() const {
  return CountEntries([](const TEvent*, const TEntry* entry) { return OnStageType(entry, stageExclude); });
}

int32_t TEvent::NumReserveTeams() const {
  return CountEntries([](const TEvent*, const TEntry* entry) { return OnStageType(entry, stageAlternates); });
}

int32_t TEvent::NumWeightChecked() const {
  return CountEntries([](const TEvent*, const TEntry* entry) { return WeightChecked(entry); });
}

// ---- texts and predicates ------------------------------------------------------------------------

QString TEvent::FullName() const {
  if (FLeague && !SameTextAZ(FLeague->Name, Name))
    return FLeague->Name + u' ' + Name;
  return Name;
}

namespace {
struct TMatchTypeRow {
  int32_t Singles, Doubles, SinglesIcon, DoublesIcon;
};
TMatchTypeRow MatchTypeRow(int32_t gender) {
  switch (gender) {
    case genderMen:
      return {1, 3, 1, 3};
    case genderWomen:
      return {2, 4, 2, 4};
    case genderMixed:
      return {1, 5, 6, 5};
    case genderBoys:
      return {11, 13, 1, 3};
    case genderGirls:
      return {12, 14, 2, 4};
    case genderAny:
      return {101, 102, 6, 7};
    case genderQuad:
      return {7, 17, 6, 7};
    default:
      return {1, 3, 6, 7};
  }
}
}  // namespace

int32_t TEvent::MatchType() const {
  const TMatchTypeRow row = MatchTypeRow(Gender);
  return IsDoubles() ? row.Doubles : row.Singles;
}

int32_t TEvent::MatchTypeIconIndex() const {
  const TMatchTypeRow row = MatchTypeRow(Gender);
  return IsDoubles() ? row.DoublesIcon : row.SinglesIcon;
}

bool TEvent::IsNrt() const {
  TTournament* tournament = Tournament();
  const int32_t organization = tournament ? tournament->Organization() : 0;
  if (organization == 104)
    return Grading == 3;
  if (organization == 1)
    return !MaxLevel && MinAge == 0 && MaxAge == 0 && FChildEvents.IsEmpty() && !FParentEvent;
  return false;
}

bool TEvent::HasDuplicateDrawNames() const {
  for (int32_t i = 0; i < FDraws.Count(); ++i)
    for (int32_t j = i + 1; j < FDraws.Count(); ++j)
      if (SameTextAZ(FDraws[i]->Name, FDraws[j]->Name))
        return true;
  return false;
}

TDrawFormat* TEvent::GetDrawFormat() const {
  if (FDrawFormat)
    return FDrawFormat;
  TTournament* tournament = Tournament();
  return tournament ? tournament->DrawFormats().DefaultDrawFormat() : nullptr;
}

QString TEvent::PropertiesLog() const {
  QString log = GenderToText(Gender) + u' ' + EventTypeToText(EventType);
  if (MaxLevel)
    log += QStringLiteral(" Level:") + MaxLevel->Name;
  if (MinAge != 0)
    log += QStringLiteral(" MinAge:") + QString::number(MinAge);
  if (MaxAge != 0)
    log += QStringLiteral(" MaxAge:") + QString::number(MaxAge);
  if (Fee != Currency())
    log += QStringLiteral(" Fee:") + FormatCurrencyAmount(Fee);
  return log;
}

TDateTime TEvent::JudoStartTime() const {
  TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  TDateTime earliest = 0;
  for (TEventPart* part : FEventParts) {
    const TDateTime start = tournament->Services().EventPartStart(part);
    if (start > 0 && (earliest == 0 || start < earliest))
      earliest = start;
  }
  return earliest;
}

namespace {
// The distinct players of the entries that played a match not ended by walkover.
void PlayersWhoPlayed(const TItemList<TEntry>& entries, TModelServices& services, TPlayerList& players) {
  for (TEntry* entry : entries) {
    if (services.EntryMatchesPlayedExclWalkovers(entry) <= 0)
      continue;
    for (TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player && !players.Contains(player))
        players.Add(player);
  }
}
}  // namespace

double TEvent::Top4AVGRating() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  TModelServices& services = tournament->Services();
  TPlayerList players;
  PlayersWhoPlayed(FEntries, services, players);
  services.SortPlayersByRating(players, IsDoubles());
  double sum = 0;
  int32_t taken = 0;
  for (TPlayer* player : players) {
    if (taken == 4)
      break;
    const double rating = services.PlayerEventRating(player, this);
    if (rating != 0) {
      sum += rating;
      ++taken;
    }
  }
  return taken > 0 ? sum / taken : 0;
}

double TEvent::Top8AVGRank() {
  TTournament* tournament = Tournament();
  if (!tournament || NumRanked == 0)
    return 0;
  TModelServices& services = tournament->Services();
  TPlayerList players;
  PlayersWhoPlayed(FEntries, services, players);
  services.SortPlayersByEventRanking(players, this);
  int64_t sum = 0;
  int32_t taken = 0;
  for (TPlayer* player : players) {
    if (taken == 8)
      break;
    const int32_t ranking = services.PlayerEventRanking(player, this);
    if (ranking != 0) {
      sum += ranking;
      ++taken;
    }
  }
  sum += int64_t{8 - taken} * NumRanked;
  return static_cast<double>(sum) / 8;
}

bool TEvent::ShowConsolationRoster() const {
  const int32_t edition = Edition();
  bool show = (edition == edDEZURA || edition == edMVJX || edition == edRUREDI || edition == edZIVOVA ||
               edition == edRURODE) &&
              ConsolationSize > 0;
  TTournament* tournament = Tournament();
  if (tournament && tournament->Organization() == 31)
    for (TDraw* draw : FDraws)
      if ((!draw->Stage() || draw->Stage()->StageType != stageQualifying) &&
          draw->Consolation == consolationCustom)
        show = true;
  return show;
}

bool TEvent::ShowQualConsolationRoster() const {
  TTournament* tournament = Tournament();
  if (!tournament || tournament->Organization() != 31)
    return false;
  for (TDraw* draw : FDraws)
    if (draw->Stage() && draw->Stage()->StageType == stageQualifying &&
        draw->Consolation == consolationCustom)
      return true;
  return false;
}

bool TEvent::ShowPreQualificationRoster() const {
  TTournament* tournament = Tournament();
  return tournament && tournament->Organization() == 69;
}

// ---- federation sizes ------------------------------------------------------------------------------

void TEvent::InitQORDrawSize() {
  TTournament* tournament = Tournament();
  if (Gender == genderWomen && EventType == 1 && tournament && tournament->WomensInformation &&
      tournament->WomensInformation->PrizeMoney() >= 50000)
    QualEndSize = 4;
  if (Gender == genderMen && EventType == 2) {
    MainDrawSize = 16;
    QualDrawSize = 0;
    QualEndSize = 0;
  }
  if (Gender == genderWomen && EventType == 2) {
    MainDrawSize = 16;
    QualDrawSize = 4;
    QualEndSize = 2;
  }
  const int32_t edition = Edition();
  if (edition == edRUREDI || edition == edRURODE) {
    MainDrawSize = IsDoubles() ? 16 : 32;
    QualDrawSize = 0;
    QualEndSize = 0;
  }
  if (edition == edZIVOVA) {
    MainDrawSize = 16;
    QualDrawSize = 0;
    QualEndSize = 0;
    if (Gender == genderBoys || Gender == genderGirls || Gender == genderAny)
      MainDrawSize = IsDoubles() ? 4 : 8;
  }
}

void TEvent::CheckQORDrawSize() {
  switch (MainDrawSize) {
    case 12:
    case 24:
    case 48:
    case 96:
      MainMaxEntries = MainDrawSize;
      MainDrawSize = MainDrawSize / 3 * 4;
      break;
    default:
      MainMaxEntries = MainDrawSize;
      break;
  }
  struct TRule {
    int32_t Size;
    std::initializer_list<int32_t> Qualifiers;
    int32_t NewSize;
  };
  const TRule rules[] = {{12, {2}, 16}, {16, {6}, 24},    {24, {2, 4, 8}, 32},
                         {32, {6}, 48}, {48, {4, 8}, 64}, {96, {8}, 128}};
  // Applied one after the other on the running size, as the table reads.
  QualMaxEntries = 0;
  for (const TRule& rule : rules)
    if (QualDrawSize == rule.Size &&
        std::find(rule.Qualifiers.begin(), rule.Qualifiers.end(), QualEndSize) != rule.Qualifiers.end()) {
      QualMaxEntries = QualDrawSize;
      QualDrawSize = rule.NewSize;
    }
}

void TEvent::CheckLeagueType() {
  TTournament* tournament = Tournament();
  if (FLeague || !tournament)
    return;
  TLeague* league = tournament->Leagues().Add();
  league->Name = Name;
  league->Gender = Gender;
  league->MinAge = MinAge;
  league->MaxAge = MaxAge;
  league->Save();
  SetLeague(league);
  Save();
}

// ---- XML ---------------------------------------------------------------------------------------------

namespace {
QString Attribute(const QString& value) {
  QString out;
  XmlEscapeAttributeAppend(out, value);
  return out;
}
}  // namespace

void TEvent::AsXML(QStringList& xml) {
  // One arg() call per line: a name holding "%2" must not be taken for a place marker.
  xml << QStringLiteral("  <EVENT ID=\"%1\" NAME=\"%2\">").arg(QString::number(ID()), Attribute(Name));
  xml << QStringLiteral("  <STAGES>");
  for (TStage* stage : FStages)
    xml << QStringLiteral("  <STAGE ID=\"%1\" NAME=\"%2\" STAGETYPE=\"%3\" />")
               .arg(QString::number(stage->ID()), Attribute(stage->Name), QString::number(stage->StageType));
  xml << QStringLiteral("  </STAGES>");
  xml << QStringLiteral("  <ENTRIES>");
  for (TEntry* entry : FEntries)
    entry->DrawXML(xml);
  xml << QStringLiteral("  </ENTRIES>");
  xml << QStringLiteral("<DRAWS>");
  for (TDraw* draw : FDraws)
    if (draw->ShowOnTTV)
      draw->AsXML(xml);
  xml << QStringLiteral("</DRAWS>");
  xml << QStringLiteral("  </EVENT>");
}
