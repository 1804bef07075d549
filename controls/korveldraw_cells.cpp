#include "controls/korveldraw.h"

#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/modelcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "model/rankings/rankinggroups.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/vocabulary.h"

#include <climits>

namespace {
constexpr int32_t kCellsOrganizationLTA = 17;
constexpr int32_t kRoundRobinStateImage = 185;
const QColor kRelatedColor(240, 240, 240);    // $F0F0F0
const QColor kSameEntryColor(241, 247, 254);  // $FEF7F1
const QColor kFedSourceColor(64, 192, 64);    // $40C040

// Names measured on the canvas the cell is painted on, in the style the name will have.
class TCanvasMeasurer final : public ITextMeasurer {
 public:
  explicit TCanvasMeasurer(const TReportCanvas& canvas) : FCanvas(canvas) {}
  int TextWidth(const QString& text) const override { return FCanvas.TextWidth(text); }

 private:
  const TReportCanvas& FCanvas;
};

// Exports measure nothing: every name fits, also in a hidden cell of no width.
class TNothingMeasured final : public ITextMeasurer {
 public:
  int TextWidth(const QString&) const override { return INT_MIN; }
};

bool IsRoundRobinGridType(int32_t drawType) {
  switch (drawType) {
    case drawTypeRoundRobin:
    case drawTypeRoundRobinHomeAway:
    case 8:
    case 9:
    case 12:
    case 13:
      return true;
    default:
      return false;
  }
}

// The optional-column codes that show something of a player (a column's Type1 and Type2).
bool IsExtraColumnCode(int32_t code) {
  return code >= 101 && code <= 242 && (code % 10 == 1 || code % 10 == 2);
}

int32_t PlanningOf(const TMatch* match) {
  return match ? match->Planning() : 0;
}
}  // namespace

// ---- selection ------------------------------------------------------------------------------

bool TKorvelDraw::CanSelectCell(TKorvelTableCell* Cell) {
  if (FDraw && FDraw->Tournament())
    return Cell && Cell->Data != nullptr;
  return true;
}

bool TKorvelDraw::IsCellSelected(TKorvelTableCell* KorvelTableCell) {
  if (TCustomKorvelTable::IsCellSelected(KorvelTableCell))
    return true;
  const TKorvelTableCell* current = GetCell(Col(), Row());
  return KorvelTableCell->Data && current && KorvelTableCell->Tag == current->Tag;
}

bool TKorvelDraw::IsMatchVisible(const TMatch* Match) const {
  for (int32_t r = 1; r < Rows(); ++r) {
    const TKorvelTableCells& cells = KorvelTableRows().At(r)->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c)
      if (cells.At(c)->Data == Match)
        return true;
  }
  return false;
}

void TKorvelDraw::InitMatches() {
  for (int32_t r = 1; r < Rows(); ++r) {
    const TKorvelTableCells& cells = KorvelTableRows().At(r)->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c) {
      TKorvelTableCell* cell = cells.At(c);
      if (cell->Tag != 0)
        cell->Data = FDraw ? FDraw->MatchByPlanning(cell->Tag) : nullptr;
    }
  }
}

// ---- what a cell shows ----------------------------------------------------------------------

// The light tint of the cells that belong with the current one: in a grid the row and the
// column of the current entry, in a Swiss ladder both players of the current match, in a
// bracket the other positions of the current entry and where the current pairing's loser goes.
void TKorvelDraw::RelatedTint(TKorvelTableCell* cell, const TMatch* M) const {
  if (IsPrinting || !FDraw)
    return;
  const TMatch* S = SelectedMatch();
  const TKorvelTableCell* current = GetCell(Col(), Row());
  const int32_t T = current ? current->Tag : 0;
  const int32_t size = FDraw->DrawSize;
  auto reduce = [size](int32_t x) {
    if (size > 0)
      while (x > size)
        x -= size;
    return x;
  };
  const int32_t drawType = FDraw->DrawType;
  if (IsRoundRobinGridType(drawType)) {
    if (T % 1000 != 0) {
      if (cell->Tag == (T / 1000) * 1000 || cell->Tag == reduce(T % 1000) * 1000)
        cell->Color = kRelatedColor;
    } else {
      const int32_t p = reduce(T / 1000);
      if (reduce(cell->Tag / 1000) == p || reduce(cell->Tag % 1000) == p)
        cell->Color = kRelatedColor;
    }
  } else if (drawType == drawTypeSwissLadder) {
    if (S)
      for (const TMatch* source : {S->Source1(), S->Source2()})
        if (source && cell->Tag == (source->Planning() / 1000) * 1000)
          cell->Color = kRelatedColor;
  } else if (S && M->Entry() && M->Entry() == S->Entry()) {
    cell->Color = kSameEntryColor;
  }
  if (!S)
    return;
  if (drawType == drawTypeProgressiveKnockout) {
    for (const TMatch* related : {S->WinnerTo(), S->LoserTo(), S->Source1(), S->Source2()})
      if (related && cell->Tag == related->Planning())
        cell->Color = kRelatedColor;
  } else if (S->Source1() && S->Source1()->LoserTo() && cell->Tag == PlanningOf(S->Source1()->LoserTo())) {
    cell->Color = kRelatedColor;
  }
}

QString TKorvelDraw::PlayerLine(const TMatch* M, bool second, const TKorvelTableCell* cell,
                                TReportCanvas* ACanvas, bool bold) const {
  const int32_t width = cell->Width();
  if (Exporting || !ACanvas) {
    static const TNothingMeasured nothing;
    return second ? M->Player2Line(&nothing, width, PrintScheduledDate, PrintScheduledMatches)
                  : M->Player1Line(&nothing, width, PrintScheduledDate, PrintScheduledMatches);
  }
  const bool savedBold = ACanvas->Font.Bold;
  ACanvas->Font.Bold = bold;
  const TCanvasMeasurer measurer(*ACanvas);
  const QString text = second ? M->Player2Line(&measurer, width, PrintScheduledDate, PrintScheduledMatches)
                              : M->Player1Line(&measurer, width, PrintScheduledDate, PrintScheduledMatches);
  ACanvas->Font.Bold = savedBold;
  return text;
}

void TKorvelDraw::FillStandingsItem(const TKorvelTableCell* cell, TKorvelTableCellItem* item) const {
  const int32_t k = std::abs(cell->Tag) / 1000 - 1;
  if (!FDraw || k < 0 || k >= FDraw->RankingList().Count())
    return;
  const TMatch* R = FDraw->RankingList()[k];
  if (item->Tag == 1) {
    item->Text.clear();
    if (const TEntry* entry = R->Entry()) {
      if (entry->Player1())
        item->Text = entry->Player1()->FormatName();
      if (entry->Player2())
        item->Text += QStringLiteral("\r\n") + entry->Player2()->FormatName();
    }
    return;
  }
  item->Text = R->StandingValue(item->Tag);
  if (item->Tag == 0)
    item->Text += u' ';
}

void TKorvelDraw::UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas* ACanvas) {
  TKorvelTableCell* cell = KorvelTableCell;
  if (!cell)
    return;
  TKorvelTableCellItems& items = cell->Items();
  for (int32_t i = 0; i < items.Count(); ++i) {
    TKorvelTableCellItem* item = items.At(i);
    TMatch* M = static_cast<TMatch*>(cell->Data);
    if (!M) {
      if (item->ItemType == 6) {
        FillStandingsItem(cell, item);
      } else if (item->ItemType == 11 && FDraw) {
        item->Text = LoadStr(str::korveldraw::Standings);
        if (!FDraw->IsCalculated())
          item->Text += QString::asprintf(qPrintable(LoadStr(str::korveldraw::StandingsManual)),
                                          qPrintable(LoadStr(str::korveldraw::Manual)));
      }
      continue;
    }
    cell->Color = M->Highlight != 0 ? GetHighlightColor(M->Highlight, false) : clWindow;
    RelatedTint(cell, M);
    const TTournament* tournament = M->Tournament();
    const bool seedBold = tournament && tournament->ShowSeedsBold && M->HasSeed();
    switch (item->ItemType) {
      case 1:
      case 10:
        if (item->ItemType == 10 && !M->Entry()) {
          if (M->Source1())
            item->FontColor = kFedSourceColor;
          item->Text = M->SourceName(true);
          break;
        }
        item->FontColor = clBlack;
        item->FontBold = seedBold;
        item->Text = PlayerLine(M, false, cell, ACanvas, item->FontBold);
        break;
      case 2:
        item->FontBold = seedBold;
        item->Text = PlayerLine(M, true, cell, ACanvas, item->FontBold);
        break;
      case 3:
        item->Text = M->ScoreLine(PrintScheduledMatches, PrintScheduledDate);
        if (FDraw && FDraw->IsRoundRobin()) {
          item->StateIndex = M->ReverseHomeAway ? -1 : kRoundRobinStateImage;
          const TMatch* highlighted = M->IsMatch() ? M : M->ReverseMatch();
          if (highlighted && highlighted->Highlight != 0)
            cell->Color = GetHighlightColor(highlighted->Highlight, false);
        }
        break;
      case 7:
        if (FDraw && FDraw->Consolation == consolationTriplePlate && M->IsConsolation() && M->IsBye())
          item->Text.clear();
        else
          item->Text = M->SourceName(false);
        break;
      case 8: {
        const bool shown = IsPrinting ? PrintOfficials : tournament && tournament->ShowOfficials;
        item->Text = !Exporting && shown && M->Official1() ? M->Official1()->InitialName() : QString();
        break;
      }
      case 9:
        item->Text =
            M->WinnerTo() ? M->WinnerTo()->ScoreLine(PrintScheduledMatches, PrintScheduledDate) : QString();
        break;
      default:
        if (IsExtraColumnCode(item->ItemType))
          UpdateExtraColumnInformation(M, item->ItemType, item->Text, item->ImageIndex, item->StateIndex);
        break;
    }
  }
}

// ---- optional entry columns -----------------------------------------------------------------

namespace {
// The entry-list ranking column the federation editions show for a slot.
QString RankingText(const TEntry& entry, const TPlayer* player, bool second, const TEvent* event) {
  const bool doubles = event && event->IsDoubles();
  auto column = [&entry, player](int32_t code) { return entry.GetStringValue(code, player, nullptr); };
  auto eventRanking = [player, event]() { return player->EventRankingAsString(event); };
  switch (Edition()) {
    case edRERUD:
      if (second)
        return doubles ? QString() : eventRanking();
      if (doubles)
        return column(43);
      {
        const int32_t group = ProRankingGroup(player->ProRanking1, player->Ranking1);
        if (group % 2 == 1 && player->ProRanking1 != 0)
          return QString::number(player->ProRanking1);
        if (group == 2 && player->Ranking1 != 0)
          return QStringLiteral("*") + QString::number(player->Ranking1);
        return eventRanking();
      }
    case edDEZURA:
    case edMVJX:
      return doubles ? column(62) : eventRanking();
    case edZIVOVA:
      if (second)
        return doubles ? QString() : eventRanking();
      return column(doubles ? 105 : 87);
    case edRURODE:
      return doubles ? column(11) : eventRanking();
    default:
      return eventRanking();
  }
}
}  // namespace

void TKorvelDraw::UpdateExtraColumnInformation(TMatch* Match, int32_t CellType, QString& Text,
                                               int32_t& ImageIndex, int32_t& StateIndex) const {
  Text.clear();
  ImageIndex = -1;
  StateIndex = -1;
  const TEntry* entry = Match ? Match->Entry() : nullptr;
  if (!entry)
    return;
  const bool second = CellType % 10 == 2;
  const TPlayer* player = second ? entry->Player2() : entry->Player1();
  if (!player)
    return;
  const TEvent* event = FDraw ? FDraw->Event() : nullptr;
  const TTournament* tournament = Match->Tournament();
  switch (CellType / 10) {
    case 10:
      Text = player->MemberID;
      break;
    case 11:
      Text = player->EventLevelAsString(event);
      break;
    case 12:
      if (player->DateOfBirth != 0)
        Text = FormatDisplayDate(player->DateOfBirth);
      break;
    case 13:
      if (!second && FDraw)
        if (const TStageEntry* stageEntry = entry->StageEntries().FindStage(FDraw->Stage()))
          Text = stageEntry->StatusName();
      break;
    case 14:
      Text = RankingText(*entry, player, second, event);
      break;
    case 15:
      if (player->Club() && player->Club()->District())
        Text = player->Club()->District()->Code;
      break;
    case 16:
      if (player->Club())
        Text = player->Club()->DisplayName();
      break;
    case 17:
      if (tournament && tournament->Organization() == kCellsOrganizationLTA)
        Text = player->County ? player->County->Code : QString();
      else
        Text = player->State;
      break;
    case 18:
      if (player->Country)
        Text = player->Country->Code;
      break;
    case 19:
      if (player->Country)
        ImageIndex = player->Country->ImageIndex;
      break;
    case 21:
      Text = player->EventRatingAsString(event);
      break;
    case 22:
      Text = player->City;
      break;
    case 23:
      if (player->PlaysPreviousWeek)
        Text = QStringLiteral("*");
      for (const TEntry* other : player->Entries()) {
        if (other->Event() == event || !other->Active() || !other->Event())
          continue;
        if (!Text.isEmpty())
          Text += QStringLiteral("  ");
        Text += other->Event()->FullName();
      }
      break;
    case 24:
      Text = player->EventZRPAsString(event);
      break;
    default:
      break;
  }
}
