#include "model/formats/scoringformat.h"

#include "foundation/exceptions.h"
#include "model/formats/leaguescoringformatitem.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/score.h"
#include "model/matches/submatch.h"

namespace str::scoring {
inline constexpr TStringEntry DefaultName{0, "Default"};
inline constexpr TStringEntry FormatInUse{0, "The scoring format is used by stages and cannot be deleted."};
}  // namespace str::scoring

TScoringFormat::TScoringFormat(TCollectionBase* collection)
    : TEntity(collection, 0), FLeagueScoringFormatItems(std::make_unique<TLeagueScoringFormatItemList>()) {
  if (TTournament* tournament = Tournament()) {
    Score = tournament->DefaultScore;
    NumSets = tournament->NumSets;
  }
}

TScoringFormat::~TScoringFormat() = default;

int32_t TScoringFormat::SetScore(int32_t setNr) const {
  const TTournament* tournament = Tournament();
  return SetTargetOf(SetTypeForSet(setNr), Score, tournament ? tournament->DefaultScore : 0);
}

void TScoringFormat::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveScoringFormat);
}

void TScoringFormat::MakeDefault() {
  if (TTournament* tournament = Tournament())
    for (TScoringFormat* format : tournament->ScoringFormats())
      if (format->IsDefault) {
        format->IsDefault = false;
        format->Save();
      }
  IsDefault = true;
  Save();
}

void TScoringFormat::Delete() {
  if (!FStages.IsEmpty() || !FConsStages.IsEmpty())
    throw Exception(LoadStr(str::scoring::FormatInUse));
  while (!FLeagueScoringFormatItems->IsEmpty())
    FLeagueScoringFormatItems->Last()->SetScoringFormat(nullptr);
  if (TTournament* tournament = Tournament())
    for (TMatch* match : tournament->Matches())
      if (match->ScoringFormat() == this) {
        match->SetScoringFormat(nullptr);
        match->Save();
      }
  if (TTournament* tournament = Tournament())
    for (TSubMatch* rubber : tournament->SubMatches())
      if (rubber->ScoringFormat == this) {
        rubber->ScoringFormat = nullptr;
        rubber->Save();
      }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteScoringFormat);
}

TScoringFormat* TScoringFormats::ItemByName(const QString& name) const {
  for (TScoringFormat* format : *this)
    if (format->Name.compare(name, Qt::CaseInsensitive) == 0)
      return format;
  return nullptr;
}

TScoringFormat* TScoringFormats::ItemByType(int32_t numSets, int32_t setType, int32_t lastSetType) const {
  for (TScoringFormat* format : *this)
    if (format->NumSets == numSets && format->SetType == setType && format->LastSetType == lastSetType)
      return format;
  return nullptr;
}

TScoringFormat* TScoringFormats::ScoringFormatForOnlineType(int32_t onlineType) {
  TScoringFormat* fallback = DefaultScoring();
  if (onlineType == 1)
    return ItemByType(3, 0, 0);
  if (onlineType == 2)
    return ItemByType(3, 0, 101);
  return fallback;
}

TScoringFormat* TScoringFormats::DefaultScoring() {
  for (TScoringFormat* format : *this)
    if (format->IsDefault)
      return format;
  if (!IsEmpty())
    return Items(0);
  TScoringFormat* format = Add();
  format->IsDefault = true;
  format->Name = LoadStr(str::scoring::DefaultName);
  format->Save();
  return format;
}

TScoringFormat* TScoringFormats::StageFormat(const TStage* stage) const {
  if (stage)
    for (TScoringFormat* format : *this)
      if (format->Stages().Contains(stage))
        return format;
  return nullptr;
}

TScoringFormat* TScoringFormats::StageConsFormat(const TStage* stage) const {
  if (stage)
    for (TScoringFormat* format : *this)
      if (format->ConsStages().Contains(stage))
        return format;
  return nullptr;
}
