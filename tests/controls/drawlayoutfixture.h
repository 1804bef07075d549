#pragma once

#include "controls/drawdesigner.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>
#include <vector>

// Settings of one draw to lay out.
struct TDrawSettings {
  int32_t DrawType = drawTypeElimination;
  int32_t Size = 8;
  int32_t EndSize = 0;
  int32_t PlayOffSize = 0;
  int32_t Consolation = consolationNone;
  int32_t LastFeedInRound = 0;
  int32_t StageType = 0;  // 0: the draw has no stage
  int32_t Position = 1;
  int32_t ConsolationSize = 0;
  int32_t ConsolationPlayOffSize = 0;
};

// A tournament holding one draw, laid out in the general edition unless a test changes it.
class TDrawLayoutFixture {
 public:
  TDrawLayoutFixture() { Context->Edition = edJX; }

  TDraw* MakeDraw(const TDrawSettings& s) {
    TEvent* event = t.Events().Add();
    event->Name = QStringLiteral("MS");
    TDraw* draw = t.Draws().Add();
    draw->DrawType = s.DrawType;
    draw->DrawSize = s.Size;
    draw->DrawEndSize = s.EndSize;
    draw->PlayOffSize = s.PlayOffSize;
    draw->Consolation = s.Consolation;
    draw->LastFeedInRound = s.LastFeedInRound;
    draw->SetPosition(s.Position);
    draw->ConsolationSize = s.ConsolationSize;
    draw->ConsolationPlayOffSize = s.ConsolationPlayOffSize;
    draw->SetEvent(event);
    if (s.StageType != 0) {
      TStage* stage = t.Stages().Add();
      stage->StageType = s.StageType;
      stage->SetEvent(event);
      draw->SetStage(stage);
    }
    return draw;
  }

  // The views the data module makes for a draw, as far as the bracket layout fills them.
  static std::vector<TKorvelDrawSubType> Views(const TDraw& d) {
    std::vector<TKorvelDrawSubType> views{vdMain};
    const int32_t S = d.DrawSize, P = d.PlayOffSize, E = d.DrawEndSize;
    auto add = [&views](std::initializer_list<TKorvelDrawSubType> more) { views.insert(views.end(), more); };
    switch (d.DrawType) {
      case drawTypeRankingSystem:
        add({vdPlate});
        break;
      case drawTypeCompass:
        if (S == 32)
          add({vdCompassW, vdCompassN, vdCompassS});
        else if (S == 64)
          add({vdCompassW, vdCompassN, vdCompassNE, vdCompassNW, vdCompassS, vdCompassSW, vdCompassSE});
        break;
      case drawTypeDoubleElimination:
        if (S >= 32)
          add({vdConsolation});
        break;
      case drawTypeContinuousFeedIn:
        if (S >= 16)
          add({vdConsolation});
        if (S >= 32)
          add({vdPlayOff});
        break;
      case drawTypeElimination:
        if (P >= 16 || (S > 16 && P >= 8))
          add({vdPlate5_8});
        if (P >= 32)
          add({vdPlate17_32});
        if (P >= 64)
          add({vdPlate33_36, vdPlate37_48, vdPlate49_64});
        break;
      case drawTypeQualifying:
        if ((P >= 8 && E < 8) || (P >= 16 && E < 16))
          add({vdPlate5_8});
        if (P >= 32 && E < 32)
          add({vdPlate17_32});
        break;
      case drawTypeMonrad:
        if (S >= 16)
          add({vdPlate5_8});
        if (S >= 32)
          add({vdPlate17_32});
        if (S >= 64)
          add({vdPlate33_36, vdPlate37_48, vdPlate49_64});
        if (S >= 128)
          add({vdPlate65_128, vdPlate69_80, vdPlate81_96, vdPlate97_100, vdPlate101_112, vdPlate113_128});
        break;
      default:
        break;
    }
    if (d.Consolation == consolationTriplePlate)
      add({vdPlate, vdSpecialPlate, vdConsolationPlate});
    else if (d.Consolation > 0)
      add({vdConsolation});
    return views;
  }

  TScopedProgramContext Context;
  TTournament t;
};

inline const char* SubTypeName(TKorvelDrawSubType v) {
  static const char* const kNames[] = {
      "vdMain",         "vdPlayOff",          "vdConsolation",  "vdConsolationPlayoff", "vdPlate",
      "vdSpecialPlate", "vdConsolationPlate", "vdPlate5_8",     "vdPlate17_32",         "vdPlate33_36",
      "vdPlate37_48",   "vdPlate49_64",       "vdPlate65_128",  "vdPlate69_80",         "vdPlate81_96",
      "vdPlate97_100",  "vdPlate101_112",     "vdPlate113_128", "vdCompassW",           "vdCompassS",
      "vdCompassN",     "vdCompassSW",        "vdCompassSE",    "vdCompassNW",          "vdCompassNE"};
  return kNames[v];
}
