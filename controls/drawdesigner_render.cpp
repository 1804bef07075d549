#include "controls/drawdesigner.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/kernel/log2.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"

#include <initializer_list>

namespace {
// A range of places: the bracket for places First..Last, captioned with places
// CaptionFirst..CaptionLast (often only the upper part of the range).
struct TPlaces {
  int32_t First, Last, CaptionFirst, CaptionLast;
  TPlaces(int32_t first, int32_t last) : First(first), Last(last), CaptionFirst(first), CaptionLast(last) {}
  TPlaces(int32_t first, int32_t last, int32_t captionFirst, int32_t captionLast)
      : First(first), Last(last), CaptionFirst(captionFirst), CaptionLast(captionLast) {}
};

// The calls of one view, with the settings every bracket of the draw shares.
class TDrawRenderer {
 public:
  TDrawRenderer(TDrawDesigner& designer, TDraw& draw) : D(designer), Draw(draw) {
    S = draw.DrawSize;
    E = draw.DrawEndSize;
    LastFeedInRound = draw.GetLastFeedInRound();
  }

  // A part of no lines (a draw or a consolation whose size is not set yet) adds nothing: its view
  // shows an empty sheet.
  void B(int32_t offset, int32_t size, int32_t ends, TBracketType type = btStandard,
         const QString& caption = {}) {
    if (size < 1)
      return;
    D.DrawBracket(offset, false, size, ends, type, true, Draw.Position, Draw.ShowAsQualification(), C,
                  LastFeedInRound, caption);
  }
  void Auto(int32_t offset, int32_t size, TBracketType type = btStandard, const QString& caption = {}) {
    if (size < 1)
      return;
    D.DrawBracket(offset, true, size, 0, type, true, Draw.Position, Draw.ShowAsQualification(), C,
                  LastFeedInRound, caption);
  }

  // "Position 5-8", shifted by the draw's first place.
  QString PositionCaption(int32_t first, int32_t last) const {
    return LoadStr(str::drawplaces::Position) +
           QString::asprintf(" %d-%d", Draw.Position + first - 1, Draw.Position + last - 1);
  }
  void Place(const TPlaces& p, bool formatPlaces = false) {
    const QString caption = formatPlaces ? Draw.FormatPlaces(p.CaptionFirst, p.CaptionLast)
                                         : PositionCaption(p.CaptionFirst, p.CaptionLast);
    B(p.First - 1, p.Last - p.First + 1, 1, btStandard, caption);
  }
  void Places(std::initializer_list<TPlaces> places, bool formatPlaces = false) {
    for (const TPlaces& p : places)
      Place(p, formatPlaces);
  }
  void Columns(bool qualifying = false) { D.SetMinColumns((qualifying ? CeilLog2(S) : RoundLog2(S)) + 1); }

  void Elimination(TKorvelDrawSubType subType);
  void Monrad(TKorvelDrawSubType subType);
  void Compass(TKorvelDrawSubType subType);
  void Qualifying(TKorvelDrawSubType subType);
  void Continuous(TKorvelDrawSubType subType);
  void RankingSystem(TKorvelDrawSubType subType);
  void DoubleElimination(TKorvelDrawSubType subType);
  void Consolation(int32_t ends);

  TDrawDesigner& D;
  TDraw& Draw;
  int32_t S = 0, E = 0, LastFeedInRound = 0;
  bool C = false;  // the brackets are laid out with consolation spacing and sources
};

// A consolation without lines yet, like any part of no lines, leaves its sheet empty.
void TDrawRenderer::Consolation(int32_t ends) {
  switch (Draw.Consolation) {
    case consolationRepechageSemi:
      if (S / 2 >= 1)
        D.DrawRepechage(100000, S);
      break;
    case consolationRepechageAll:
      if (S / 2 >= 1)
        D.DrawFullRepechage(100000, S);
      break;
    default: {
      TBracketType type = btStandard;
      if (Draw.Consolation == consolationFirstMatch)
        type = btFirstMatch;
      else if (Draw.Consolation == consolationFullFeedIn)
        type = btFullFeedin;
      const int32_t size = IsFederationEdition() ? Draw.ConsolationSize : S / 2;
      if (size < 1)
        break;
      D.DrawBracket(100000, false, size, ends, type, true, Draw.Position, Draw.ShowAsQualification(), true,
                    LastFeedInRound, QString());
      if (Draw.ConsolationPlayOffSize >= 4)
        B(100002, 2, 1, btStandard, PositionCaption(3, 4));
      break;
    }
  }
}

// The place views that elimination and Monrad draws share.
bool SharedPlateViews(TDrawRenderer& r, TKorvelDrawSubType subType) {
  switch (subType) {
    case vdPlate17_32:
      r.Columns();
      r.Places({{17, 32, 17, 24}, {19, 20}, {21, 24}, {23, 24}, {25, 32}, {27, 28}, {29, 32}, {31, 32}});
      return true;
    case vdPlate33_36:
      r.Columns();
      r.Places({{33, 64, 33, 36}, {35, 36}});
      return true;
    case vdPlate37_48:
      r.Columns();
      r.Places({{37, 40}, {39, 40}, {41, 48}, {43, 44}, {45, 48}, {47, 48}});
      return true;
    case vdPlate49_64:
      r.Columns();
      r.Places({{49, 64, 49, 56}, {51, 52}, {53, 56}, {55, 56}, {57, 64}, {59, 60}, {61, 64}, {63, 64}});
      return true;
    default:
      return false;
  }
}

void TDrawRenderer::Elimination(TKorvelDrawSubType subType) {
  const int32_t playOff = Draw.PlayOffSize;
  switch (subType) {
    case vdMain:
      B(0, S, E);
      if (playOff >= 4)
        Place({3, 4});
      if (S <= 16 && playOff >= 8)
        Places({{5, 8}, {7, 8}});
      break;
    case vdConsolation:
      Consolation(E);
      break;
    case vdPlate:
      C = true;
      B(100000, S / 2, E);
      break;
    case vdSpecialPlate:
      C = true;
      B(200000, S / 2, E);
      break;
    case vdConsolationPlate:
      C = true;
      B(300000, S / 4, E);
      break;
    case vdPlate5_8:
      Columns();
      if (S > 16 && playOff >= 8)
        Places({{5, 8}, {7, 8}});
      if (playOff >= 16 && E < 16)
        Places({{9, 16}, {11, 12}, {13, 16}, {15, 16}}, true);
      break;
    default:
      SharedPlateViews(*this, subType);
      break;
  }
}

void TDrawRenderer::Monrad(TKorvelDrawSubType subType) {
  switch (subType) {
    case vdMain:
      B(0, S, E);
      Place({3, 4});
      if (S == 8)
        Places({{5, 8}, {7, 8}});
      break;
    case vdPlate5_8:
      Columns();
      Places({{5, 8}, {7, 8}, {9, 16}, {11, 12}, {13, 16}, {15, 16}});
      break;
    case vdPlate65_128:
      Columns();
      Places({{65, 128, 65, 68}, {67, 68}});
      break;
    case vdPlate69_80:
      Columns();
      Places({{69, 72}, {71, 72}, {73, 80}, {75, 76}, {77, 80}, {79, 80}});
      break;
    case vdPlate81_96:
      Columns();
      Places({{81, 96}, {83, 84}, {85, 88}, {87, 88}, {89, 96}, {91, 92}, {93, 96}, {95, 96}});
      break;
    case vdPlate97_100:
      Columns();
      Places({{97, 128, 97, 100}, {99, 100}});
      break;
    case vdPlate101_112:
      Columns();
      Places({{101, 104}, {103, 104}, {105, 112}, {107, 108}, {109, 112}, {111, 112}});
      break;
    case vdPlate113_128:
      Columns();
      Places({{113, 128, 113, 120},
              {115, 116},
              {117, 120},
              {119, 120},
              {121, 128},
              {123, 124},
              {125, 128},
              {127, 128}});
      break;
    default:
      SharedPlateViews(*this, subType);
      break;
  }
}

void TDrawRenderer::Compass(TKorvelDrawSubType subType) {
  if (S == 32) {
    switch (subType) {
      case vdMain:
        B(0, S, E);
        B(2, 2, 1);
        break;
      case vdCompassW:
        B(100000, S / 2, E);
        B(100002, 2, 1);
        break;
      case vdCompassS:
        D.SetMinColumns(4);
        B(300000, S / 8, E, btStandard, LoadStr(str::drawlayout::CompassPos21_24));
        B(300002, 2, 1);
        B(600000, S / 4, E);
        B(600002, 2, 1);
        B(700000, S / 8, E, btStandard, LoadStr(str::drawlayout::CompassPos29_32));
        B(700002, 2, 1);
        break;
      case vdCompassN:
        D.SetMinColumns(4);
        B(200000, S / 8, E, btStandard, LoadStr(str::drawlayout::CompassPos5_8));
        B(200002, 2, 1);
        B(400000, S / 4, E);
        B(400002, 2, 1);
        B(500000, S / 8, E, btStandard, LoadStr(str::drawlayout::CompassPos13_16));
        B(500002, 2, 1);
        break;
      default:
        break;
    }
  } else if (S == 64) {
    switch (subType) {
      case vdMain:
        B(0, S, E);
        break;
      case vdCompassW:
        B(100000, S / 2, E);
        break;
      case vdCompassS:
        B(600000, S / 4, E);
        break;
      case vdCompassN:
        B(400000, S / 4, E);
        break;
      case vdCompassSW:
        B(300000, S / 8, E);
        break;
      case vdCompassSE:
        B(700000, S / 8, E);
        break;
      case vdCompassNW:
        B(500000, S / 8, E);
        break;
      case vdCompassNE:
        B(200000, S / 8, E);
        break;
      default:
        break;
    }
  }
}

void TDrawRenderer::Qualifying(TKorvelDrawSubType subType) {
  // A qualifying draw without a stage is laid out as one in a qualifying stage.
  const TStage* stage = Draw.Stage();
  if (stage && (stage->StageType == stageConsolation || stage->StageType == stageQConsolation))
    C = true;
  const int32_t playOff = Draw.PlayOffSize;
  switch (subType) {
    case vdMain:
      B(0, S, E);
      if (playOff >= 4 && E < 4)
        Place({3, 4});
      break;
    case vdConsolation:
      Consolation(0);
      break;
    case vdPlate5_8:
      Columns(true);
      if (playOff >= 8 && E < 8)
        Places({{5, 8}, {7, 8}}, true);
      if (playOff >= 16 && E < 16)
        Places({{9, 16}, {11, 12}, {13, 16}, {15, 16}}, true);
      break;
    case vdPlate17_32:
      Columns(true);
      Places({{17, 32, 17, 24}, {19, 20}, {21, 24}, {23, 24}, {25, 32}, {27, 28}, {29, 32}, {31, 32}}, true);
      break;
    default:
      break;
  }
}

void TDrawRenderer::Continuous(TKorvelDrawSubType subType) {
  if (subType == vdMain) {
    B(0, S, E);
  } else if (subType == vdPlayOff) {
    Columns();
    static constexpr int32_t kPairs[][2] = {{4, 2},  {6, 2},  {8, 4},  {10, 2}, {12, 4}, {14, 2}, {16, 8},
                                            {18, 2}, {20, 4}, {22, 2}, {24, 8}, {26, 2}, {28, 4}, {30, 2}};
    for (const auto& pair : kPairs) {
      D.DrawBracket(pair[0], false, pair[1], 1, btStandard, true, 1, false, false, 0, QString());
      // A one-line bracket: a single line in the last column, below the pair's bracket.
      D.DrawBracket(pair[0] + 1, false, 1, 1, btStandard, true, 1, false, false, 0, QString());
    }
  }
}

void TDrawRenderer::RankingSystem(TKorvelDrawSubType subType) {
  if (subType == vdMain) {
    C = false;
    B(0, S, 0);
    Auto(2, 2, btStandard, PositionCaption(3, 4));
    C = true;
    Auto(4, S / 2, btFirstMatch);
    Auto(6, 2, btStandard, PositionCaption(7, 8));
  } else if (subType == vdPlate) {
    C = true;
    D.SetMinColumns(4);
    B(8, 4, 0, btStandard, PositionCaption(9, 12));
    B(10, 2, 0, btStandard, PositionCaption(11, 12));
    B(12, 4, 0, btStandard, PositionCaption(13, 16));
    B(14, 2, 0, btStandard, PositionCaption(15, 16));
  }
}

void TDrawRenderer::DoubleElimination(TKorvelDrawSubType subType) {
  if (S < 1)
    return;
  if (subType == vdMain) {
    D.SetMinColumns(RoundLog2(S) + 3);
    D.DrawDoubleElimination(S);
    // The losers' bracket of the small sizes stands below the winners' bracket.
    if (S == 4 || S == 8 || S == 16)
      D.DrawBracket(100000, false, S / 2, 0, btFullFeedin, false, Draw.Position, Draw.ShowAsQualification(),
                    true, 2, QString());
  } else if (subType == vdConsolation && S / 2 >= 1) {
    D.DrawBracket(100000, false, S / 2, 0, btFullFeedin, true, Draw.Position, Draw.ShowAsQualification(),
                  true, 2, QString());
  }
}
}  // namespace

void TDrawDesigner::RenderDraw(TDraw* Draw, TKorvelDrawSubType subType, int32_t OutputType) {
  if (Columns.Count() > 0)
    throw EDrawLayoutError(LoadStr(str::drawlayout::DesignerNotEmpty));
  if (!Draw)
    return;
  FDrawType = Draw->DrawType;
  BracketID = 0;
  TDrawRenderer r(*this, *Draw);
  switch (Draw->DrawType) {
    case drawTypeElimination:
      r.Elimination(subType);
      break;
    case drawTypeMonrad:
      r.Monrad(subType);
      break;
    case drawTypeCompass:
      r.Compass(subType);
      break;
    case drawTypeQualifying:
      r.Qualifying(subType);
      break;
    case drawTypeMatchplay:
      DrawMatchPlay(Draw->DrawSize);
      break;
    case drawTypeContinuousFeedIn:
      r.Continuous(subType);
      break;
    case drawTypeRankingSystem:
      r.RankingSystem(subType);
      break;
    case drawTypeProgressiveKnockout: {
      QStringList drawTemplate;
      TTournament* tournament = Draw->Tournament();
      if (tournament && tournament->OnReadDrawTemplate) {
        tournament->OnReadDrawTemplate(Draw, drawTemplate);
        RenderFromStrings(drawTemplate);
      }
      break;
    }
    case drawTypeDoubleElimination:
      r.DoubleElimination(subType);
      break;
    default:
      // Round robins, Swiss ladders and AMT draws are laid out by the view itself.
      break;
  }
}
