#pragma once

#include "foundation/programcontext.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "results/scoreeditmodel.h"

#include <gtest/gtest.h>

// A tournament of one sport with one scoring format, and a score box model on that format.
class ScoreEditTest : public testing::Test {
 protected:
  // The sport's defaults, then the format's sets and types.
  void Use(int32_t sport, int32_t numSets, int32_t setType = 0, int32_t lastSetType = -1,
           int32_t score = -1) {
    FContext->Edition = edJX;
    FTournament.InitSport(sport, ttRacquet);
    if (!FFormat)
      FFormat = FTournament.ScoringFormats().Add();
    FFormat->NumSets = numSets;
    FFormat->SetType = setType;
    FFormat->LastSetType = lastSetType < 0 ? setType : lastSetType;
    if (score >= 0)
      FFormat->Score = score;
    FModel.SetScoringFormat(FFormat);
    FModel.TieBreak = sport == 0 || sport == 15;
  }
  // Types `text` into the current cell as the editor would show it.
  bool Type(const QString& text) {
    QString t = text;
    return FModel.EditorChanged(t);
  }
  void SetSet(int32_t set, int32_t a, int32_t b, int32_t tieBreak = -1) {
    FModel.Score.Set(set, 1, a);
    FModel.Score.Set(set, 2, b);
    FModel.Score.Set(set, 3, tieBreak);
  }

  TScopedProgramContext FContext;
  TTournament FTournament;
  TScoringFormat* FFormat = nullptr;
  TScoreEditModel FModel;
};
