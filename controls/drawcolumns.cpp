#include "controls/drawcolumns.h"

#include "controls/korveldraw.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/vocabulary/vocabulary.h"

namespace str::drawcolumns {
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry LevelShort{0, "L"};
inline constexpr TStringEntry DateOfBirth{0, "Date of Birth"};
inline constexpr TStringEntry DateOfBirthShort{0, "DOB"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry StatusShort{0, "St."};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry RatingShort{0, "Rat."};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry RankingShort{0, "Rank"};
inline constexpr TStringEntry ZRP{0, "ZRP"};
inline constexpr TStringEntry District{0, "District"};
inline constexpr TStringEntry DistrictShort{0, "Dist."};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry CountyShort{0, "Cnt"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry StateShort{0, "St."};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry CountryShort{0, "Cnty"};
inline constexpr TStringEntry Flag{0, "Flag"};
inline constexpr TStringEntry Schedule{0, "Sch."};
}  // namespace str::drawcolumns

namespace {
constexpr int32_t kColumnsOrganizationLTA = 17;
}  // namespace

TDrawColumn* TDrawColumns::Add() {
  FItems.push_back(std::make_unique<TDrawColumn>());
  return FItems.back().get();
}

TDrawColumn* TDrawColumns::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FItems[size_t(Index)].get();
}

void TDrawColumns::Init() {
  using namespace str::drawcolumns;
  FItems.clear();
  const bool lta = Program().Organization == kColumnsOrganizationLTA;
  struct TDefinition {
    int32_t Bit, Type0;
    TStringEntry Title, Caption;
    int32_t Width;
    THorizontalAlignment Alignment;
  };
  const TDefinition definitions[] = {
      {1, 100, MemberID, MemberID, 70, haCenter},
      {2, 110, Level, LevelShort, 20, haCenter},
      {4, 120, DateOfBirth, DateOfBirthShort, 70, haCenter},
      {8, 130, Status, StatusShort, 28, haCenter},
      {4096, 210, Rating, RatingShort, lta ? 30 : 40, haCenter},
      {16, 140, Ranking, RankingShort, 30, haCenter},
      {32768, 240, ZRP, ZRP, 40, haCenter},
      {32, 150, District, DistrictShort, 30, haLeft},
      {64, 160, Club, Club, 120, haLeft},
      {8192, 220, City, City, 80, haLeft},
      {128, 170, lta ? County : State, lta ? CountyShort : StateShort, 30, haLeft},
      {256, 180, Country, CountryShort, 30, haCenter},
      {512, 190, Flag, Flag, 30, haCenter},
      {16384, 230, Schedule, Schedule, 100, haLeft},
  };
  for (const TDefinition& d : definitions) {
    TDrawColumn* column = Add();
    column->FID = d.Bit;
    column->Type0 = d.Type0;
    column->Type1 = d.Type0 + 1;
    column->Type2 = d.Type0 + 2;
    column->Title = LoadStr(d.Title);
    column->Caption = LoadStr(d.Caption);
    column->Width = d.Width;
    column->HorizontalAlignment = d.Alignment;
    column->Visible = false;
  }
}

void TDrawColumns::SetVisibleColumns(int32_t Value) {
  FVisibleColumns = Value;
  for (const auto& column : FItems)
    column->Visible = (column->FID & Value) != 0;
  TKorvelDraw* view = FOwner;
  if (!view || view->Rows() < 2)
    return;
  // A progressive knock-out's first row holds only captions: its second row shows the kinds.
  const TDraw* draw = view->Draw();
  const int32_t referenceRow = draw && draw->DrawType == drawTypeProgressiveKnockout ? 2 : 1;
  for (const auto& column : FItems) {
    auto isColumnKind = [&column](const TKorvelTableCell* cell) {
      if (!cell || cell->Items().Count() == 0)
        return false;
      const int32_t kind = cell->Items().At(0)->ItemType;
      return kind == column->Type1 || kind == column->Type2 || kind == column->Type0;
    };
    const TKorvelTableRow* reference =
        referenceRow < view->Rows() ? view->KorvelTableRows().At(referenceRow) : nullptr;
    int32_t index = -1;
    for (int32_t i = 0; reference && i < reference->Cols() && index < 0; ++i)
      if (isColumnKind(reference->KorvelTableCells().At(i)))
        index = i;
    if (index < 0)
      continue;
    for (int32_t r = 1; r < view->Rows(); ++r)
      if (TKorvelTableCell* cell = view->GetCell(index, r); isColumnKind(cell))
        cell->Visible = column->Visible;
    if (TKorvelTableCell* caption = view->GetCell(index, 0))
      caption->Visible = column->Visible;
  }
}
