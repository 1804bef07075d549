#include "controls/drawdesigner.h"

#include "foundation/programcontext.h"
#include "model/kernel/log2.h"

#include <algorithm>
#include <array>

namespace {
// The per-bracket arrays hold columns 1 to 20; a bracket may use columns up to 19 because the
// row step looks one column ahead.
constexpr int32_t kMaxColumn = 19;

// Column-indexed values of one bracket; reads outside the array count as 0.
template <class T>
class TColumnArray {
 public:
  T operator[](int32_t c) const { return c >= 1 && c <= 20 ? FItems[c] : T{}; }
  void Set(int32_t c, T value) { FItems[c] = value; }

 private:
  std::array<T, 21> FItems{};
};

void CheckColumn(int32_t column) {
  if (column > kMaxColumn)
    throw EDrawLayoutError(LoadStr(str::drawlayout::TooManyColumns).arg(column));
}

void CheckSize(int32_t size) {
  if (size < 1)
    throw EDrawLayoutError(LoadStr(str::drawlayout::SizeBelowOne).arg(size));
}

// log2(num / den) rounded to the nearest integer, num and den >= 1. No ratio of integers lies
// half-way (that would need a ratio of 2^k·√2), so comparing squares decides without ties.
int32_t RoundLog2Ratio(int64_t num, int64_t den) {
  const __int128 n2 = static_cast<__int128>(num) * num;
  const __int128 d2 = static_cast<__int128>(den) * den;
  // (num/den)² >= 2^(2j+1): log2(num/den) >= j + 1/2.
  auto reaches = [&](int32_t j) {
    const int32_t e = 2 * j + 1;
    return e >= 0 ? n2 >= (d2 << e) : (n2 << -e) >= d2;
  };
  int32_t k = -31;
  while (k < 31 && reaches(k))
    ++k;
  return k;
}
}  // namespace

// ---- collections -------------------------------------------------------------------------

TDrawLine* TDrawLines::Add() {
  FItems.push_back(std::make_unique<TDrawLine>());
  return FItems.back().get();
}

TDrawLine* TDrawLines::GetItem(int32_t index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(LoadStr(str::drawlayout::IndexOutOfBounds).arg(index));
  return FItems[index].get();
}

int32_t TDrawDesignerColumn::LastPlanning() const {
  return DrawLines.Count() == 0 ? 0 : DrawLines.GetItem(DrawLines.Count() - 1)->Planning;
}

int32_t TDrawDesignerColumn::NumLinesOfBracket(int32_t bID) const {
  return static_cast<int32_t>(std::count_if(DrawLines.begin(), DrawLines.end(),
                                            [bID](const auto& line) { return line->BracketID == bID; }));
}

double TDrawDesignerColumn::GetPercentage(int32_t Index) const {
  const int32_t row = DrawLines.GetItem(Index)->Row;
  const int32_t maxRow = FDesigner->MaxRow();
  return maxRow == 0 ? 0.0 : static_cast<double>(row) / maxRow;
}

TDrawDesignerColumn* TDrawDesignerColumns::Add() {
  FItems.push_back(std::make_unique<TDrawDesignerColumn>(FOwner));
  return FItems.back().get();
}

TDrawDesignerColumn* TDrawDesignerColumns::GetItem(int32_t index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(LoadStr(str::drawlayout::IndexOutOfBounds).arg(index));
  return FItems[index].get();
}

// ---- designer ------------------------------------------------------------------------------

TDrawDesigner::TDrawDesigner() : Columns(this) {}

TDrawDesigner::~TDrawDesigner() = default;

TDrawDesignerColumn* TDrawDesigner::ColumnAt(int32_t number) {
  while (Columns.Count() < number)
    Columns.Add();
  return Columns.GetItem(number - 1);
}

void TDrawDesigner::SetMinColumns(int32_t aCols) {
  while (Columns.Count() < aCols)
    Columns.Add();
}

int32_t TDrawDesigner::MaxRow() const {
  int32_t result = 0;
  for (const auto& column : Columns)
    if (column->DrawLines.Count() > 0)
      result = std::max(result, column->DrawLines.GetItem(column->DrawLines.Count() - 1)->Row);
  return result;
}

void TDrawDesigner::DrawBracket(int32_t PlanningOffset, bool AutoIncreasePlanning, int32_t Size,
                                int32_t QualificationRounds, TBracketType BracketType, bool RightAlign,
                                int32_t Position, bool IsQualification, bool IsConsolation,
                                int32_t LastFeedInRound, const QString& CaptionLeft) {
  // Everything that can fail is decided before the first line is added.
  CheckSize(Size);
  const int32_t R = CeilLog2(Size);
  TColumnArray<bool> F;
  int32_t extraRounds = 0;
  switch (BracketType) {
    case btFirstMatch:
      extraRounds = 1;
      F.Set(1, true);
      break;
    case btFullFeedin: {
      const int32_t lastFed = LastFeedInRound / 2;
      if (lastFed < 1)
        throw EDrawLayoutError(LoadStr(str::drawlayout::FeedInRoundTooSmall).arg(LastFeedInRound));
      // A last feed-in round beyond the bracket feeds no round at all; a negative count
      // would drop the bracket's last columns.
      extraRounds = std::max(0, RoundLog2Ratio(Size, lastFed));
      CheckColumn(2 * extraRounds - 1);
      for (int32_t k = 1; k <= extraRounds; ++k)
        F.Set(2 * k - 1, true);
      break;
    }
    case btAMT:
      extraRounds = 2;
      if (Size == 64) {
        F.Set(3, true);
        F.Set(5, true);
      } else if (Size == 32) {
        F.Set(2, true);
        F.Set(4, true);
      }
      break;
    case btStandard:
    case btRepechage:
      break;
  }
  int32_t numCols = R + 1 + extraRounds;
  if (QualificationRounds > 0)
    numCols = R + 1 - CeilLog2(QualificationRounds);

  const int32_t m0 = MaxRow();
  int32_t shift = 0;
  if (RightAlign && Columns.Count() > numCols)
    shift = Columns.Count() - numCols;
  int32_t first = shift + 1;
  int32_t last = shift + numCols;

  int32_t roundBase = std::max(Columns.Count(), last);
  if (QualificationRounds > 1)
    roundBase += CeilLog2(QualificationRounds);
  if (FDrawType == 18 && BracketType == btFullFeedin)
    roundBase = CeilLog2(2 * Size) + CeilLog2(Size);

  const bool wrap = WrapLastColumn && PlanningOffset != 0 && !IsConsolation && first > 1;
  if (wrap) {
    --first;
    --last;
  }
  CheckColumn(last);

  BracketID += 1;
  FBracketType = BracketType;
  FSize = Size;

  TColumnArray<int32_t> L;
  for (int32_t c = first, n = Size; c <= last; ++c) {
    L.Set(c, n);
    if (!F[c])
      n /= 2;
  }

  const bool federation = IsFederationEdition();
  int32_t row = m0 + 2;
  int32_t step = IsConsolation ? 4 : 2;
  for (int32_t c = first; c <= last; ++c) {
    TDrawDesignerColumn* column = ColumnAt(c);
    const bool feedColumn = c > first && L[c] == L[c - 1];
    for (int32_t i = 1; i <= L[c]; ++i) {
      int32_t planning;
      if (AutoIncreasePlanning) {
        planning = column->LastPlanning() + 1;
        if (planning / 1000 == 1 && c == last && L[c] < L[c - 1])
          ++planning;
      } else {
        planning = (roundBase - c + 1 - (wrap ? 1 : 0)) * 1000 + i + PlanningOffset;
      }
      TDrawLine* line = column->DrawLines.Add();
      line->BracketID = BracketID;
      line->Planning = planning;
      line->Row = (i - 1) * step + row;
      line->ShowScore = c > first;
      line->FrameRight = c < last && i % 2 == 1;
      if (c == first && i == 1 && PlanningOffset > 0)
        line->CaptionLeft = CaptionLeft;
      if (QualificationRounds > 1 && c == last && !federation) {
        if (IsQualification)
          line->CaptionRight = QStringLiteral("Q%1").arg(i);
        else if (!IsConsolation)
          line->CaptionRight = QStringLiteral("%1.").arg(2 * i - 1 + Position - 1);
      }
      if (IsConsolation) {
        if (c == first) {
          line->ShowSource = true;
        } else if (feedColumn && i % 2 == 0) {
          line->ShowSource = true;
          line->ShowScore = false;
        }
      }
    }
    row += step / 2;
    if (L[c + 1] != L[c])
      step *= 2;
  }
}

void TDrawDesigner::DrawMatchPlay(int32_t Size) {
  for (int32_t k = 0; k < 5; ++k)
    Columns.Add();
  struct TMatchPlayColumn {
    int32_t Column, Round, Lines, FirstRow, Step, Offset;
    bool ShowScore, FrameRight, FrameLeft;
  };
  // The middle column first, then the right half, then the mirrored left half.
  const TMatchPlayColumn plan[] = {
      {3, 5, Size, 2, 2, 0, false, true, true},           {4, 4, Size / 2, 3, 4, 0, true, true, false},
      {5, 3, Size / 4, 5, 8, 0, true, false, false},      {2, 4, Size / 2, 3, 4, 100000, true, false, true},
      {1, 3, Size / 4, 5, 8, 100000, true, false, false},
  };
  for (const TMatchPlayColumn& p : plan) {
    TDrawDesignerColumn* column = Columns.GetItem(p.Column - 1);
    for (int32_t i = 1; i <= p.Lines; ++i) {
      TDrawLine* line = column->DrawLines.Add();
      line->Planning = p.Round * 1000 + i + p.Offset;
      line->Row = (i - 1) * p.Step + p.FirstRow;
      line->ShowScore = p.ShowScore;
      line->FrameRight = p.FrameRight && i % 2 == 1;
      line->FrameLeft = p.FrameLeft && i % 2 == 1;
    }
  }
}

namespace {
// Lays out a consolation whose column line counts are given (columns from 1): rows four apart
// in the first column, sources shown there and on the fed-in lines of feed columns.
void DrawCountedConsolation(TDrawDesigner& designer, int32_t PlanningOffset, const TColumnArray<int32_t>& L,
                            int32_t N) {
  int32_t row = designer.MaxRow() + 2;
  int32_t step = 4;
  designer.SetMinColumns(N);
  for (int32_t c = 1; c <= N; ++c) {
    TDrawDesignerColumn* column = designer.Columns.GetItem(c - 1);
    const bool feedColumn = c > 1 && L[c] == L[c - 1];
    for (int32_t i = 1; i <= L[c]; ++i) {
      TDrawLine* line = column->DrawLines.Add();
      line->Planning = (N - c + 1) * 1000 + i + PlanningOffset;
      line->Row = (i - 1) * step + row;
      line->FrameRight = c < N && i % 2 == 1;
      line->ShowScore = c > 1;
      if (c == 1) {
        line->ShowSource = true;
      } else if (feedColumn && i % 2 == 0) {
        line->ShowSource = true;
        line->ShowScore = false;
      }
    }
    row += step / 2;
    if (L[c + 1] != L[c])
      step *= 2;
  }
}
}  // namespace

void TDrawDesigner::DrawRepechage(int32_t PlanningOffset, int32_t aSize) {
  CheckSize(aSize / 2);
  const int32_t N = RoundLog2(aSize / 2) + 1;
  CheckColumn(N);
  TColumnArray<int32_t> L;
  for (int32_t c = 1; c <= N; ++c)
    L.Set(c, c == N ? 2 : c >= N - 2 ? 4 : 8);
  DrawCountedConsolation(*this, PlanningOffset, L, N);
}

void TDrawDesigner::DrawFullRepechage(int32_t PlanningOffset, int32_t aSize) {
  CheckSize(aSize / 2);
  // A repechage over all rounds has a feed column beside every plain column from the
  // quarter-final width outward: 2·log2(size) - 3 columns for every power of two from 8,
  // the same count as the draw's consolation positions.
  int32_t N;
  if (aSize >= 8 && (aSize & (aSize - 1)) == 0)
    N = 2 * CeilLog2(aSize) - 3;
  else
    N = RoundLog2(aSize / 2) + 1;
  CheckColumn(N);
  TColumnArray<int32_t> L;
  for (int32_t c = 1, n = aSize / 2; c <= N; ++c) {
    L.Set(c, n);
    if (c % 2 == 0)
      n /= 2;
  }
  DrawCountedConsolation(*this, PlanningOffset, L, N);
}

void TDrawDesigner::DrawDoubleElimination(int32_t aSize) {
  CheckSize(aSize);
  const int32_t R = RoundLog2(aSize) + 1;
  CheckColumn(R + 2);
  TColumnArray<int32_t> L;
  for (int32_t c = 1, n = aSize; c <= R + 2; ++c, n /= 2)
    L.Set(c, c == R + 2 ? 1 : c >= R ? 2 : n);
  int32_t row = MaxRow() + 2;
  int32_t step = 2;
  SetMinColumns(R + 2);
  for (int32_t c = 1; c <= R + 2; ++c) {
    TDrawDesignerColumn* column = Columns.GetItem(c - 1);
    const bool sameCount = c > 1 && L[c] == L[c - 1];
    for (int32_t i = 1; i <= L[c]; ++i) {
      TDrawLine* line = column->DrawLines.Add();
      line->Planning = (R + 2 - c + 1) * 1000 + i;
      line->Row = (i - 1) * step + row;
      line->FrameRight = c < R + 2 && i % 2 == 1;
      line->ShowScore = c > 1;
      if (sameCount && i % 2 == 0) {
        line->ShowSource = true;
        line->ShowScore = false;
      }
    }
    row += step / 2;
    step *= 2;
    if (c + 1 == R)
      step = aSize / 2 + 2;
    else if (c + 1 == R + 1)
      step = aSize / 4 + 3;
  }
}

QString TDrawDesigner::Dump() const {
  QString text;
  auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
  auto quoted = [](const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); };
  int32_t number = 0;
  for (const auto& column : Columns) {
    ++number;
    text += QStringLiteral("column %1 width %2 lines %3\n")
                .arg(number)
                .arg(column->Width)
                .arg(column->NumLinesInColumn());
    for (const auto& line : column->DrawLines)
      text += QStringLiteral(
                  "  %1 row %2 print %3 bracket %4 score %5 source %6 frameL %7 frameR %8 capL %9 capR %10\n")
                  .arg(line->Planning)
                  .arg(line->Row)
                  .arg(line->PrintRow)
                  .arg(line->BracketID)
                  .arg(flag(line->ShowScore), flag(line->ShowSource), flag(line->FrameLeft),
                       flag(line->FrameRight), quoted(line->CaptionLeft), quoted(line->CaptionRight));
  }
  return text;
}
