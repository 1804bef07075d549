#include "model/formats/drawsetting.h"

TDrawSetting::TDrawSetting(TCollectionBase* collection) : TEntity(collection, 0) {}

TDrawSetting* TDrawSettings::AddDrawSetting(const QString& name, int32_t drawType, int32_t drawSize,
                                            int32_t drawEndSize, int32_t drawGroup, bool qualification,
                                            int32_t stageType, int32_t playOffSize, int32_t consolation,
                                            int32_t consolationPlayOffSize, int32_t lastFeedInRound,
                                            int32_t position) {
  TDrawSetting* setting = Add();
  setting->Name = name;
  setting->DrawType = drawType;
  setting->DrawSize = drawSize;
  setting->DrawEndSize = drawEndSize;
  setting->DrawGroup = drawGroup;
  setting->Qualification = qualification;
  setting->StageType = stageType;
  setting->PlayOffSize = playOffSize;
  setting->Consolation = consolation;
  setting->ConsolationPlayOffSize = consolationPlayOffSize;
  setting->LastFeedInRound = lastFeedInRound;
  setting->Position = position;
  return setting;
}
