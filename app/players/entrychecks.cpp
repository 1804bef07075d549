#include "app/players/entrychecks.h"

#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"

TEntryListCounts CountEntryList(const std::vector<TEntry*>& rows, const TStage* stage, int32_t edition) {
  TEntryListCounts counts;
  counts.Entries = int32_t(rows.size());
  for (const TEntry* entry : rows) {
    for (const TPlayer* player : {entry->Player1(), entry->Player2()}) {
      if (!player)
        continue;
      counts.NotValidated += player->Validated ? 0 : 1;
      counts.RedFlags += player->FlagStatus(nullptr) == 3 ? 1 : 0;
      if (edition == edRUREDI && entry->Event() && player->entryAgeGroup() < entry->Event()->MinAge)
        ++counts.TooYoung;
    }
    const TStageEntry* place = entry->StageEntries().FindStage(stage);
    const QString status = place ? place->StatusString() : QString();
    if (!place || status.isEmpty() || status.startsWith(u'>'))
      counts.Ready = false;
  }
  return counts;
}

int32_t StageDrawSize(const TEvent* event, const TStage* stage) {
  switch (stage->StageType) {
    case 1:
      return event->MainMaxEntries > 0 ? event->MainMaxEntries : event->MainDrawSize;
    case 2:
      return event->QualMaxEntries > 0 ? event->QualMaxEntries : event->QualDrawSize;
    case 5:
      return event->ConsolationSize;
    default:
      return 0;
  }
}

int32_t ChipSeedCount(int32_t edition, const TEvent* event, const TStage* stage) {
  const bool main = stage->StageType == 1;
  switch (event->MatchType()) {
    case 1:
    case 2:
      if (main)
        return IsOneOf(event->MainDrawSize, {48, 64}) ? 16 : 8;
      return IsOneOf(event->QualDrawSize, {32, 64}) || event->QualEndSize == 8 ? 16 : 12;
    case 3:
      if (edition == edRURODE) {
        if (!main)
          return 2 * event->QualEndSize;
        if (event->MainDrawSize == 32)
          return 8;
        return IsOneOf(event->MainDrawSize, {46, 86}) ? 16 : 4;
      }
      return main ? 4 : 0;
    case 4:
      return main ? 4 : 2;
    default:
      return 0;
  }
}

bool ChipSeedEligible(int32_t edition, const TEntry* entry, bool mainDraw) {
  const bool doubles = entry->Event() && entry->Event()->IsDoubles();
  const TPlayer* first = entry->Player1();
  const bool ranked = first && (first->ProRanking1 != 0 || first->Ranking1 != 0);
  if (doubles) {
    if (mainDraw && edition == edRERUD) {
      const QString prio = entry->QORProDoublesSeedPrio();
      if (prio != QStringLiteral("A") && prio != QStringLiteral("B") && prio != QStringLiteral("C"))
        return false;
    }
    return entry->CombinedSeedRanking() != 0;
  }
  return (mainDraw && edition == edRURODE) || ranked;
}

QString MakeDrawNotice(int32_t edition, const TEvent* event, const TStage* stage) {
  const QString tour = QStringLiteral(
      "Please note seeding for this draw will be allocated automatically, in accordance with the QOR %1 Tour "
      "Regulations. Please click \u201cOK\u201d to continue");
  switch (edition) {
    case edRERUD:
      return tour.arg(QStringLiteral("Sarvona"));
    case edDEZURA:
      return tour.arg(QStringLiteral("Junior"));
    case edRUREDI:
      return tour.arg(QStringLiteral("Masters"));
    case edZIVOVA:
      return tour.arg(QStringLiteral("Wheelchair"));
    case edRURODE:
      return tour.arg(QStringLiteral("Beach"));
    case edMVJX:
      if (stage->StageType != 5 && event->MaxAge > 12)
        return QStringLiteral(
            "The draw, including seeding, will be made according to the Malvori Regulations and if possible "
            "separating players from the same nation.\r\n\r\nPlease click \u201cOK\u201d to continue");
      return QString();
    default:
      return QString();
  }
}
