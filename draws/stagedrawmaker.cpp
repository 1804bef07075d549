#include "draws/stagedrawmaker.h"

#include "draws/autoseed.h"
#include "draws/drawmaker.h"
#include "draws/eventdraws.h"
#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/eventsettings.h"
#include "model/events/link.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <cmath>
#include <cstdlib>

namespace str::stagedrawmaker {
inline constexpr TStringEntry Group{0, "Group"};
inline constexpr TStringEntry Qualification{0, "Qualification"};
}  // namespace str::stagedrawmaker

namespace {

int32_t Setting(TSettings* settings, const char* name, int32_t defaultValue) {
  return settings ? settings->GetSettingInteger(QLatin1String(name), defaultValue) : defaultValue;
}

TGroupSizes GroupSizes(const TDrawFormatItem& item, int32_t numEntries) {
  return CalculateGroupSizes(item.GroupMethod(), numEntries, item.MaxGroupSize);
}

int32_t Pairs(int64_t n) {
  return int32_t(n * (n - 1) / 2);
}

int32_t EliminationConsolationMatches(int32_t consolation, int32_t n) {
  const int32_t d = NextPowerOfTwo(n);
  const int32_t byes = std::max(0, d - n);
  const int32_t h = d / 2;
  switch (consolation) {
    case consolationFirstRound:
    case consolationCustom:
      return h - byes - 1;
    case consolationFirstMatch: {
      const int32_t t = int32_t(Round(0.75 * d));
      const int32_t c0 = n > t ? n - h - 1 : d / 4 - 1;
      return d / 4 + c0 - std::abs(t - n);
    }
    case consolationFullFeedIn: {
      const int32_t l = h > 0 ? int32_t(Round(std::log2(double(h)))) : 0;
      int32_t sum = 0;
      for (int32_t j = 1; j <= l; ++j)
        sum += j <= 2 ? 1 << (j - 1) : 1 << j;
      return sum - byes;
    }
    default:
      return 0;
  }
}

// 2, 4, 8 ... 256 places for the play-off of P group places; 0 beyond.
int32_t PlayoffDrawSize(int32_t places) {
  return places >= 1 && places <= 256 ? std::max(2, NextPowerOfTwo(places)) : 0;
}

}  // namespace

bool IsRoundRobinComposition(int32_t composition) {
  switch (composition) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
      return true;
    default:
      return false;
  }
}

int32_t EliminationDrawSize(int32_t numEntries) {
  if (numEntries < 5)
    return 4;
  return numEntries <= 256 ? NextPowerOfTwo(numEntries) : 0;
}

int32_t NumMatches(const TDrawFormatItem* item, int32_t numEntries) {
  if (!item)
    return 0;
  const int32_t n = numEntries;
  switch (item->DrawComposition) {
    case compositionElimination:
      return n - 1 + (n >= 1 ? EliminationConsolationMatches(item->Consolation, n) : 0);
    case compositionRoundRobinPlayoff:
    case compositionRoundRobinCompass: {
      const TGroupSizes g = GroupSizes(*item, n);
      return g.Full * Pairs(g.Size) + g.Short * Pairs(g.Size - 1) +
             (g.Full + g.Short) * item->NumToPlayoff() - 1;
    }
    case compositionRoundRobin: {
      const TGroupSizes g = GroupSizes(*item, n);
      return g.Full * Pairs(g.Size) + g.Short * Pairs(g.Size - 1);
    }
    case compositionQualifying:
      return n - item->NumQualifiers();
    default:
      return 0;
  }
}

void TStageDrawMaker::InitEventSettings(TEventSettings& s, const TDrawFormatItem& item, int32_t n,
                                        TEvent* event, const TStage* stage, TSettings* tournamentSettings) {
  s.NumPreQualifications = 0;
  s.NumQualifications = 0;
  s.MainDrawName = event->FullName();
  s.MainDrawSize = 0;
  s.NumMainDraws = 1;
  s.NumLinks = 1;
  s.Columns = Setting(tournamentSettings, "DefaultDrawColumns", 0);
  s.Numbers = Setting(tournamentSettings, "GroupNames", 1) == 2;
  s.SelectedDrawStructure = item.DrawComposition;
  const int32_t stageType = stage ? stage->StageType : stageMainDraw;
  const auto eventStage = [event](int32_t type) { return event->Stages().ItemByStageType(type); };
  switch (item.DrawComposition) {
    case compositionElimination:
      s.MainDrawType = 1;
      s.Consolation = item.Consolation;
      s.MainDrawSize = EliminationDrawSize(n);
      s.MainDrawStage = eventStage(stageMainDraw);
      break;
    case compositionRoundRobinPlayoff:
    case compositionRoundRobinCompass: {
      const TGroupSizes g = GroupSizes(item, n);
      s.SelectedDrawStructure = 2;
      s.NumQualifications = g.Full + g.Short;
      s.QualificationType = 2;
      s.QualificationSize = g.Size;
      s.QualificationName = LoadStr(str::stagedrawmaker::Group);
      s.QualificationStage = eventStage(stageMainDraw);
      s.MainDrawType = item.DrawComposition == compositionRoundRobinCompass ? 5 : 1;
      s.Consolation = 0;
      s.NumLinks = item.NumToPlayoff() == 2 ? 2 : 1;
      s.MainDrawStage = eventStage(stagePlayoff);
      s.MainDrawSize = PlayoffDrawSize(s.NumQualifications * item.NumToPlayoff());
      if (s.MainDrawSize == 0)
        return;
      break;
    }
    case compositionRoundRobin:
      if (stageType == stageQualifying || stageType == stagePreQualifying) {
        const TGroupSizes g = GroupSizes(item, n);
        s.NumQualifications = g.Full + g.Short;
        s.QualificationType = 2;
        s.QualificationSize = g.Size;
        s.QualificationName = LoadStr(str::stagedrawmaker::Qualification);
        s.Numbers = true;
        s.QualificationStage = eventStage(stageType);
        s.NumMainDraws = 0;
      } else {
        s.MainDrawType = 2;
        s.MainDrawSize = n;
        s.MainDrawStage = eventStage(stageMainDraw);
      }
      break;
    case compositionQualifying: {
      s.MainDrawType = 6;
      s.MainDrawStage = eventStage(stageType);
      // A step without qualifiers counts as four; the doubling stops at the largest draw.
      const int32_t qualifiers = item.NumQualifiers() < 1 ? 4 : item.NumQualifiers();
      int32_t size = 2 * qualifiers;
      while (size < n && size < 512)
        size *= 2;
      s.MainDrawSize = size;
      s.MainDrawEndSize = qualifiers;
      if (stageType == stageQualifying)
        s.MainDrawName = LoadStr(str::stagedrawmaker::Qualification);
      break;
    }
    case compositionCompass:
      s.MainDrawType = 5;
      s.MainDrawSize = EliminationDrawSize(n);
      s.MainDrawStage = eventStage(stageMainDraw);
      break;
    default:
      return;
  }
  if (s.MainDrawType == 1 && item.PlayoffSize > 0) {
    if (item.PlayoffSize > 3 && s.MainDrawSize > 3)
      s.PlayOffSize = 4;
    if (item.PlayoffSize > 7 && s.MainDrawSize > 7)
      s.PlayOffSize = 8;
  }
}

void TStageDrawMaker::Execute() {
  MakeDraws();
  SeedEntries();
  FillDraws();
  if (Stage && Stage->Event())
    Stage->Event()->UpdateStatus();
}

void TStageDrawMaker::MakeDraws() {
  if (!DrawFormatItem || !Stage || !Stage->Event())
    return;
  TEventSettings settings;
  InitEventSettings(settings, *DrawFormatItem, Stage->StageEntries().NumCompleteEntries(), Stage->Event(),
                    Stage, FDM.Connected() ? &FDM.Settings() : nullptr);
  // Nothing fits: no main draw and no groups. (The settings' qualifying size has a default
  // of its own, so it alone does not mean that groups are to be made.)
  const bool groupsOnly =
      settings.NumMainDraws == 0 && settings.NumQualifications > 0 && settings.QualificationSize > 0;
  if (settings.MainDrawSize == 0 && !groupsOnly)
    return;
  FDM.OnProgressUpdate = nullptr;
  ::MakeDraws(FDM, Stage->Event(), &settings);
}

void TStageDrawMaker::SeedEntries() {
  if (!SeedingRuleItem || !Stage)
    return;
  TTournament& tournament = *Stage->Tournament();
  TBulkChange change(tournament);
  TStageEntryList& list = Stage->StageEntries();
  for (TStageEntry* se : list)
    if (se->Seed1 != 0 || se->Seed2 != 0) {
      se->Seed1 = se->Seed2 = 0;
      se->Save();
    }
  const TSeedingRule* rule = SeedingRuleItem->SeedingRule();
  const int32_t seedType = rule ? rule->SeedMethod : smRanking;
  switch (seedType) {
    case smRanking:
      list.SortSeedRanking();
      break;
    case smRating:
      list.SortSeedRating();
      break;
    case smPoints:
      list.SortSeedPoints();
      break;
    case smLevel:
      list.SortSeedLevel();
      break;
    case smRecentForm:
      list.SortRecentForm();
      break;
    case smZRP:
      list.SortSeedZRP();
      break;
    default:
      break;
  }
  for (int32_t p = 1; p <= list.Count() && p <= NumSeeds; ++p) {
    TStageEntry* se = list[p - 1];
    if (!se->Entry() || IsSeedBlank(se->Entry(), seedType, Stage->Event()))
      continue;
    se->Seed1 = p;
    se->Seed2 = 0;
    se->Save();
  }
  change.Commit();
}

void TStageDrawMaker::FillDraws() {
  if (!Stage || Stage->Draws().IsEmpty() || Stage->StageEntries().IsEmpty())
    return;
  TSettings* settings = FDM.Connected() ? &FDM.Settings() : nullptr;
  TDrawMaker maker(FRandom);
  maker.Stage = Stage;
  maker.SeparationType = Setting(settings, "DrawSeparation", 0);
  maker.SeparationOptimization = Setting(settings, "DrawOptimization", 2);
  if (OrganizationProfile().UseTopXSeparation) {
    maker.SeparateTopX = Setting(settings, "DrawSeparateTop2", 0);
    maker.SeparateTopXType = Setting(settings, "DrawSeparateTop2Type", 0);
  }
  TEvent* event = Stage->Event();
  if (Stage->StageType == stageMainDraw && event) {
    // Qualifiers of a single qualifying draw are drawn into the main draw as participants.
    if (TStage* qualifying = event->Stages().ItemByStageType(stageQualifying);
        qualifying && qualifying->Draws().Count() == 1 && qualifying->Draws()[0]->DrawType == 6) {
      for (TLink* link : qualifying->Draws()[0]->Links())
        if (link->SourceRanking > 0)
          maker.LinkList.Add(link);
    }
  }
  maker.Execute();
  Log = maker.Log;
  maker.SaveLottery();
}
