#include "model/events/link.h"

#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/log2.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/movingsetter.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <cstdlib>
#include <vector>

TLink::TLink(TCollectionBase* collection) : TEntity(collection, -1) {}

void TLink::Save() {
  if (FSourceDraw)
    FSourceDraw->WriteQueuedParents();
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLink);
}

void TLink::Delete() {
  SetSourceDraw(nullptr);
  while (!FMatches.IsEmpty()) {
    TMatch* match = FMatches.First();
    match->SetLink(nullptr);
    if (FMatches.First() == match)  // a position that refused the change still lets go
      FMatches.Remove(match);
    match->Save();
  }
  DeleteEntity(this, &TKorvelTransaction::LinkListDelete, &TKorvelTransaction::LinkListSave,
               &TTournament::OnDeleteLink);
}

void TLink::SetSourceDraw(TDraw* value) {
  MoveReference(
      this, FSourceDraw, value, [](TDraw * draw) -> auto& { return draw->Links(); });
}

// ---- places, names and forwarding ---------------------------------------------------------------

namespace {

// The last position of the draw with that planning number (duplicates: the later one wins).
TMatch* LastWithPlanning(const TDraw* draw, int32_t planning) {
  TMatch* found = nullptr;
  for (TMatch* match : draw->Matches())
    if (match->Planning() == planning)
      found = match;
  return found;
}

TModelServices* ServicesOf(const TEntity* entity) {
  TTournament* tournament = entity->Tournament();
  return tournament ? &tournament->Services() : nullptr;
}

}  // namespace

void TLink::GenerateName() {
  if (!FSourceDraw)
    return;
  const QString drawName = FSourceDraw->Name;
  TTournament* tournament = Tournament();
  const bool organization31 = tournament && tournament->Organization() == 31;
  // Appended, not substituted: a draw name may itself hold "%1".
  const QString loser = LoadStr(str::link::Loser);
  if (FSourceDraw->DrawType != 6)
    Name = drawName + QStringLiteral(" #") + QString::number(SourceRanking);
  else if (InternalSourceRanking >= 0)
    Name = organization31 ? LoadStr(str::link::Qualifier)
                          : drawName + QStringLiteral(" - Q") + QString::number(SourceRanking);
  else if (organization31)
    Name = drawName + QStringLiteral(" - ") + loser;
  else
    Name = drawName + QStringLiteral(" - ") + loser + QStringLiteral(" Q") +
           QString::number(std::abs(int64_t{SourceRanking}));
}

bool TLink::Forwarded() const {
  if (!Linked())
    return false;
  for (TMatch* match : FMatches)
    if (!match->Entry())
      return false;
  return true;
}

TLinkStatus TLink::Status() const {
  if (!Linked())
    return lsNotLinked;
  return Forwarded() ? lsForwarded : lsLinked;
}

TMatch* TLink::SourceMatch() const {
  if (!FSourceDraw)
    return nullptr;
  switch (FSourceDraw->DrawType) {
    case 1:
    case 5:
    case 7:
    case 10:
    case 11:
      return SourceRanking == 1 ? LastWithPlanning(FSourceDraw, 1001) : nullptr;
    case 3:
      return SourceRanking >= 1 ? LastWithPlanning(FSourceDraw, 1000 + SourceRanking) : nullptr;
    case 6: {
      const int32_t round = (FSourceDraw->DrawEndSize > 0 ? CeilLog2(FSourceDraw->DrawEndSize) : 0) + 1;
      if (SourceRanking > 0)
        return LastWithPlanning(FSourceDraw, round * 1000 + SourceRanking);
      TMatch* qualifier = LastWithPlanning(
          FSourceDraw, round * 1000 + static_cast<int32_t>(std::abs(int64_t{SourceRanking})));
      if (!qualifier || !qualifier->Entry())
        return qualifier;
      TEntry* entry = qualifier->Entry();
      TMatch* source1 = qualifier->Source1();
      TMatch* source2 = qualifier->Source2();
      if (source1 && source1->Entry() == entry && source2 && source2->Entry())
        return source2;
      if (source2 && source2->Entry() == entry && source1 && source1->Entry())
        return source1;
      return nullptr;
    }
    default:
      return nullptr;
  }
}

int32_t TLink::RankedEntry(TEntry*& entry) const {
  entry = nullptr;
  if (!FSourceDraw)
    return 0;
  const int32_t drawType = FSourceDraw->DrawType;
  if (IsRoundRobinType(drawType)) {
    TModelServices* services = ServicesOf(this);
    if (!services)
      return 0;
    int32_t count = 0;
    for (TMatch* line : FSourceDraw->RankingList()) {
      int32_t ranking = 0, played = 0, points = 0, bhz = 0;
      if (!services->LineStandings(line, ranking, played, points, bhz))
        continue;
      if (int64_t{ranking} - FSourceDraw->Position + 1 == SourceRanking) {
        ++count;
        entry = line->Entry();
      }
    }
    if (count > 1)
      entry = nullptr;
    return count;
  }
  switch (drawType) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 14:
      if (TMatch* match = SourceMatch(); match && match->Entry()) {
        entry = match->Entry();
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

bool TLink::IsCorrect() const {
  if (SourceRanking < 1)
    return true;
  if (!Forwarded() || !FSourceDraw)
    return false;
  TEntry* forwarded = FMatches.First()->Entry();
  if (!forwarded)
    return false;
  if (!FSourceDraw->IsRoundRobin()) {
    TEntry* ranked = nullptr;
    RankedEntry(ranked);
    return ranked && ranked == forwarded;
  }
  // The ranking includes the draw's Position: place k of a play-off group starting at place P
  // is ranking P + k - 1, the same reading forwarding uses.
  TModelServices* services = ServicesOf(this);
  if (!services)
    return false;
  const int64_t wanted = int64_t{FSourceDraw->Position} + SourceRanking - 1;
  for (TMatch* line : FSourceDraw->RankingList()) {
    int32_t ranking = 0, played = 0, points = 0, bhz = 0;
    if (services->LineStandings(line, ranking, played, points, bhz) && ranking == wanted &&
        line->Entry() == forwarded)
      return true;
  }
  return false;
}

bool TLink::IsLaterStage(const TMatch* linkMatch) const {
  if (!FSourceDraw || !FSourceDraw->Stage() || !linkMatch || !linkMatch->Draw() ||
      !linkMatch->Draw()->Stage())
    return false;
  return FSourceDraw->Stage()->DisplayOrder > linkMatch->Draw()->Stage()->DisplayOrder;
}

QString TLink::Target() const {
  if (FMatches.IsEmpty())
    return {};
  TMatch* shown = nullptr;
  for (TMatch* match : FMatches)
    if (!match->Source1())
      shown = match;
  if (!shown)
    shown = FMatches.First();
  TDraw* draw = shown->Draw();
  const bool roundRobin = draw && draw->IsRoundRobin();
  const int32_t number = roundRobin ? shown->Planning() / 1000 : shown->Planning() % 1000;
  return (draw ? draw->Name : QString()) + QLatin1Char(' ') + LoadStr(str::link::Line) + QLatin1Char(' ') +
         QString::number(number);
}

void TLink::AutoForward(bool supressMessages) {
  if (!Linked())
    return;
  TEntry* entry = nullptr;
  if (RankedEntry(entry) != 1 || !entry)
    return;
  TTournament* tournament = Tournament();
  TStage* sourceStage = FSourceDraw ? FSourceDraw->Stage() : nullptr;
  // Saving a position may change the link's positions (a refused link lets go): walk a copy.
  const std::vector<TMatch*> positions = FMatches.Data();
  for (TMatch* match : positions) {
    if (match->Entry() && match->Entry() != entry && !supressMessages) {
      const QString question = QString::asprintf(
          str::link::ReplaceEntry.Text, match->LineNr(),
          (match->Draw() ? match->Draw()->Name : QString()).toUtf8().constData(),
          match->Entry()->Caption(false).toUtf8().constData(), entry->Caption(false).toUtf8().constData());
      // Only an explicit Yes replaces; with no one to ask the position stays as it is.
      if (!tournament || !tournament->OnConfirm || !tournament->OnConfirm(question))
        continue;
    }
    TStage* stage = match->Draw() ? match->Draw()->Stage() : nullptr;
    TStageEntry* stageEntry = entry->StageEntries().FindStage(stage);
    if (!stageEntry)
      stageEntry = entry->AddToStage(stage);
    if (stageEntry && stage && sourceStage) {
      if (sourceStage->StageType == 1 && stage->StageType == 8 && stageEntry->Seed1 == 0) {
        if (TStageEntry* sourceEntry = entry->StageEntries().FindStage(sourceStage)) {
          stageEntry->Seed1 = sourceEntry->Seed1;
          stageEntry->Seed2 = sourceEntry->Seed2;
          stageEntry->Save();
        }
      }
      if (sourceStage->StageType != 1 && stage->StageType == 1 && stageEntry->Status == 0) {
        stageEntry->Status = 3;
        stageEntry->Save();
      }
    }
    match->SetEntry(entry);
    match->Save();
  }
}
