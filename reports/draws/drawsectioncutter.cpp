#include "reports/draws/drawsectioncutter.h"

#include "controls/drawsubtypes.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "reports/draws/printdrawview.h"

#include <cmath>

namespace {
int Log2(int value) {
  return value > 0 ? int(Round(std::log2(double(value)))) : 0;
}

// The strips and pieces both editions share; `adjust` sets what differs per section.
template <class Adjust>
std::vector<TDrawSection> Cut(IPrintDrawView& view, int L, int S, int N, Adjust adjust) {
  std::vector<TDrawSection> sections;
  const int C = Log2(L) + 1;
  const int H = CeilDiv(N, C);
  const int W = CeilDiv(N, H);
  int F = 1;
  for (int r = 1; r <= H; ++r) {
    int P = L < S ? S / L : 1;
    int T = F + W - 1;
    if (r == H) {
      T = N;
      if (H > 1)
        P = 1;
    }
    for (int q = 1; q <= P; ++q) {
      TDrawSection s;
      s.KorvelDraw = &view;
      s.X1 = F;
      s.X2 = T;
      s.Q1 = q;
      s.Q2 = P;
      s.BracketType = btStandard;
      adjust(s);
      sections.push_back(s);
    }
    F = T;
  }
  return sections;
}

TDrawSection WholePlate(IPrintDrawView& view, const TDraw& draw) {
  TDrawSection s;
  s.KorvelDraw = &view;
  s.X1 = 1;
  s.X2 = Log2(draw.DrawSize) + 1;
  s.Q1 = 1;
  s.Q2 = 1;
  return s;
}

bool IsDoubles(const TDraw& draw) {
  return draw.Event() && draw.Event()->IsDoubles();
}
}  // namespace

bool CanPrintInSections(const TDraw& draw) {
  switch (draw.DrawType) {
    case 1:
    case 3:
    case 6:
    case 11:
    case 14:
    case 15:
    case 18:
      return true;
    case 5:
      return draw.DrawSize == 32 || draw.DrawSize == 64;
    default:
      return false;
  }
}

bool CanPrintInSectionsQOR(const TDraw& draw) {
  return draw.DrawType == 1 || draw.DrawType == 3 || draw.DrawType == 6;
}

std::vector<TDrawSection> CutIntoSections(IPrintDrawView& view, int maxSingles, int maxDoubles) {
  const TDraw* draw = view.Draw();
  if (!draw)
    return {};
  const TKorvelDrawSubType sub = view.DrawSubType();
  int L = IsDoubles(*draw) ? maxDoubles : maxSingles;
  if (sub == vdConsolation)
    L /= 2;
  if (sub == vdPlayOff || sub == vdConsolationPlayoff || sub > vdCompassNE || sub < vdMain || L <= 0)
    return {};
  if (sub >= vdPlate5_8 && sub <= vdPlate113_128)
    return {WholePlate(view, *draw)};
  const int S = SubTypeLines(sub, draw->DrawSize);
  return Cut(view, L, S, view.NumCols(), [&](TDrawSection& s) {
    s.WrapLastColumn = s.X2 - s.X1 > 4 && draw->DrawType != 15;
    if (sub == vdConsolation) {
      s.PlanningOffset = 100000;
      if (draw->Consolation == 2)
        s.BracketType = btFirstMatch;
      else if (draw->Consolation == 3)
        s.BracketType = btFullFeedin;
      if (draw->Consolation == 6 || draw->Consolation == 7)
        s.WrapLastColumn = false;
    }
    if (draw->DrawType == 3 || draw->DrawType == 18)
      s.WrapLastColumn = false;
    if (draw->DrawType == 11)
      s.BracketType = btAMT;
    if (sub >= vdCompassW && sub <= vdCompassNE)
      s.PlanningOffset = SubTypePlanningOffset(sub);
  });
}

std::vector<TDrawSection> CutIntoSectionsQOR(IPrintDrawView& view) {
  const TDraw* draw = view.Draw();
  if (!draw)
    return {};
  const TKorvelDrawSubType sub = view.DrawSubType();
  const int L = IsDoubles(*draw) ? 32 : 64;
  switch (sub) {
    case vdPlate5_8:
    case vdPlate17_32:
    case vdPlate33_36:
    case vdPlate37_48:
    case vdPlate49_64:
      return {WholePlate(view, *draw)};
    case vdMain:
    case vdConsolation:
    case vdPlate:
    case vdSpecialPlate:
    case vdConsolationPlate:
      break;
    default:
      return {};
  }
  int S = draw->DrawSize;
  if (sub == vdConsolation || sub == vdPlate || sub == vdSpecialPlate)
    S = IsFederationEdition() ? draw->ConsolationSize : S / 2;
  else if (sub == vdConsolationPlate)
    S /= 4;
  int N = Log2(S) + 1;
  if (sub == vdConsolation && draw->Consolation == 3)
    N = 3 + 2 * int(Round(std::log2(double(std::max(S, 1))) - 2));
  else if (sub == vdConsolation && draw->Consolation == 2)
    N = Log2(S) + 2;
  if (draw->DrawType == 6)
    N -= Log2(draw->DrawEndSize);
  if (N < 1 || S < 1)
    return {};
  return Cut(view, L, S, N, [&](TDrawSection& s) {
    s.WrapLastColumn = s.X2 - s.X1 >= 4;
    if (sub == vdConsolation) {
      s.PlanningOffset = 100000;
      if (draw->Consolation == 2)
        s.BracketType = btFirstMatch;
      else if (draw->Consolation == 3)
        s.BracketType = btFullFeedin;
    }
  });
}
