#include "controls/korveldraw.h"

#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "foundation/userinterface.h"
#include "foundation/xmlescape.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/vocabulary/vocabulary.h"

namespace str::korveldraw {
inline constexpr TStringEntry ComputerLine{0, "COMPUTER: "};
inline constexpr TStringEntry UserLine{0, "USER: "};
}  // namespace str::korveldraw

namespace {
constexpr int32_t kLogCategoryDraw = 4;
constexpr int32_t kLogActionDeleteFromDraw = 10;
constexpr int32_t kStatusEntryRemoved = 32;
constexpr int32_t kSportJudo = 13;

QString Formatted(const TStringEntry& entry, const QString& value) {
  return QString::asprintf(qPrintable(LoadStr(entry)), qPrintable(value));
}

bool IsKnockOutType(int32_t drawType) {
  switch (drawType) {
    case drawTypeElimination:
    case drawTypeMonrad:
    case drawTypeQualifying:
    case drawTypeContinuousFeedIn:
    case drawTypeAMT:
    case drawTypeRankingSystem:
    case drawTypeDoubleElimination:
      return true;
    default:
      return false;
  }
}

int32_t Part(const TMatch* match) {
  return match->Planning() / 100000;
}
}  // namespace

// ---- the current match and the cursor -------------------------------------------------------

TMatch* TKorvelDraw::SelectedMatch() const {
  const TKorvelTableCell* cell = GetCell(Col(), Row());
  return cell ? static_cast<TMatch*>(cell->Data) : nullptr;
}

bool TKorvelDraw::SelectMatch(const TMatch* Match) {
  if (!Match)
    return false;
  for (int32_t r = 1; r < Rows(); ++r) {
    const TKorvelTableCells& cells = KorvelTableRows().At(r)->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c) {
      if (cells.At(c)->Data != Match)
        continue;
      BeginUpdate();
      try {
        SetRow(r);
        SetCol(c);
      } catch (...) {
        EndUpdate();
        throw;
      }
      EndUpdate();
      return true;
    }
  }
  return false;
}

void TKorvelDraw::SetCol(int32_t Value) {
  TCustomKorvelTable::SetCol(Value);
  if (UpdateCount() == 0)
    ScrollCellBlockIntoView();
}

void TKorvelDraw::SetRow(int32_t Value) {
  TCustomKorvelTable::SetRow(Value);
  if (UpdateCount() == 0)
    ScrollCellBlockIntoView();
}

void TKorvelDraw::EndUpdate() {
  TCustomKorvelTable::EndUpdate();
  if (UpdateCount() == 0)
    ScrollCellBlockIntoView();
}

void TKorvelDraw::ShowOpponent(const TMatch* Match) {
  if (!FDraw || !Match || (FDraw->DrawType != drawTypeElimination && FDraw->DrawType != drawTypeQualifying) ||
      Match->Planning() % 2 == 0)
    return;
  const int32_t planning = Match->Planning();
  const int32_t C = Col();
  auto tagAt = [this, C](int32_t r) {
    const TKorvelTableCell* cell = GetCell(C, r);
    return cell ? cell->Tag : 0;
  };
  int32_t topRow = Row();
  while (topRow - 1 >= 0 && tagAt(topRow - 1) == planning)
    --topRow;
  int32_t bottomRow = -1;
  for (int32_t r = Row(); r < Rows(); ++r)
    if (tagAt(r) == planning + 1)
      bottomRow = r;
  if (bottomRow < 0)
    return;
  const int32_t top = Zoomed(RowTop(topRow));
  const int32_t bottom = Zoomed(RowTop(bottomRow) + KorvelTableRows().At(bottomRow)->Height);
  if (bottom <= Height())
    return;
  int32_t fixedHeight = 0;
  for (int32_t r = 0; r < FixedRows() && r < Rows(); ++r)
    fixedHeight += Zoomed(KorvelTableRows().At(r)->Height);
  int32_t position = FVert.Position + bottom + fixedHeight - Height();
  if (bottom - top > Height() - 2 * fixedHeight)
    position = FVert.Position + top - fixedHeight;
  SetScrollPosition(FVert, position);
  Invalidate();
}

// Down skips cells without a tag and the standings' negative tags; up skips only tag 0.
void TKorvelDraw::MoveDown() {
  const int32_t C = Col();
  const TKorvelTableCell* current = GetCell(C, Row());
  const int32_t T = current ? current->Tag : 0;
  int32_t r = Row() + 1;
  int32_t tag = 0;
  for (;; ++r) {
    if (r >= Rows())
      return;
    const TKorvelTableCell* cell = GetCell(C, r);
    if (!cell)
      return;
    if (cell->Tag != T && cell->Tag > 0) {
      tag = cell->Tag;
      break;
    }
  }
  while (r + 1 < Rows() && GetCell(C, r + 1) && GetCell(C, r + 1)->Tag == tag)
    ++r;
  SetRow(r);
}

void TKorvelDraw::MoveUp() {
  const int32_t C = Col();
  const TKorvelTableCell* current = GetCell(C, Row());
  const int32_t T = current ? current->Tag : 0;
  int32_t r = Row() - 1;
  int32_t tag = 0;
  for (;; --r) {
    if (r < 0)
      return;
    const TKorvelTableCell* cell = GetCell(C, r);
    if (cell && cell->Tag != T && cell->Tag != 0) {
      tag = cell->Tag;
      break;
    }
  }
  while (r - 1 >= 0 && GetCell(C, r - 1) && GetCell(C, r - 1)->Tag == tag)
    --r;
  SetRow(r);
}

void TKorvelDraw::MoveToPlanning(int32_t planning) {
  for (int32_t r = 1; r < Rows(); ++r) {
    const TKorvelTableCells& cells = KorvelTableRows().At(r)->KorvelTableCells();
    for (int32_t c = 0; c < cells.Count(); ++c) {
      if (cells.At(c)->Tag != planning)
        continue;
      BeginUpdate();
      try {
        SetRow(r);
        SetCol(c);
      } catch (...) {
        EndUpdate();
        throw;
      }
      EndUpdate();
      return;
    }
  }
}

// To the nearest cell of the row, in the direction, that belongs to another block.
void TKorvelDraw::MoveAlongRow(int step) {
  const int32_t R = Row();
  const TKorvelTableCell* current = GetCell(Col(), R);
  const int32_t T = current ? current->Tag : 0;
  for (int32_t c = Col() + step; c >= 0 && c < CellCount(R); c += step) {
    const TKorvelTableCell* cell = GetCell(c, R);
    if (cell->Tag != T && cell->Tag != 0) {
      SetCol(c);
      return;
    }
  }
}

void TKorvelDraw::MoveLeft() {
  const TMatch* D = SelectedMatch();
  if (!FDraw || !D)
    return;
  const int32_t drawType = FDraw->DrawType;
  auto backwards = [D]() -> const TMatch* {
    const TMatch* source = D->Source1();
    if (!source || Part(source) != Part(D))
      return D->LoserTo();
    return source;
  };
  const TMatch* target = nullptr;
  if (IsKnockOutType(drawType))
    target = backwards();
  else if (drawType == drawTypeCompass || drawType == drawTypeMatchplay)
    target = Part(D) % 2 == 1 ? D->WinnerTo() : backwards();
  else
    return MoveAlongRow(-1);
  if (target)
    MoveToPlanning(target->Planning());
}

void TKorvelDraw::MoveRight() {
  const TMatch* D = SelectedMatch();
  if (!FDraw || !D)
    return;
  const int32_t drawType = FDraw->DrawType;
  const TMatch* target = nullptr;
  if (IsKnockOutType(drawType))
    target = D->WinnerTo();
  else if (drawType == drawTypeCompass || drawType == drawTypeMatchplay)
    target = Part(D) % 2 == 1 ? D->Source1() : D->WinnerTo();
  else
    return MoveAlongRow(1);
  if (target)
    MoveToPlanning(target->Planning());
}

// ---- actions --------------------------------------------------------------------------------

// The current match; without one the user hears "no match".
TMatch* TKorvelDraw::CurrentMatch() const {
  TMatch* M = SelectedMatch();
  if (!M && UserInterface)
    UserInterface->ShowMessage(TMessageKind::Information, LoadStr(str::korveldraw::NoMatch));
  return M;
}

bool TKorvelDraw::Ask(const QString& question) const {
  return UserInterface && UserInterface->AskYesNo(TMessageKind::Confirmation, question);
}

// The pairing the current cell belongs to: its match, or the twin when the cell is a
// position or the loser side of the pairing.
void TKorvelDraw::ActOnPairing(void (TMatch::*action)()) {
  TMatch* M = CurrentMatch();
  if (!M)
    return;
  TMatch* match = M->IsMatch() ? M : M->ReverseMatch();
  if (match && match->IsMatch())
    (match->*action)();
}

void TKorvelDraw::DrawEnter() {
  TMatch* M = SelectedMatch();
  if (!M)
    return;
  const bool position =
      FDraw && FDraw->DrawType == drawTypeSwissLadder ? M->Planning() % 1000 == 0 : !M->Source1();
  if (!position)
    MatchProperties();
  else if (FDrawSubType == vdMain)
    SelectEntry();
  else if (FDrawSubType == vdConsolation)
    SelectConsolationEntry();
}

void TKorvelDraw::SelectEntry() {
  if (TMatch* M = CurrentMatch(); M && !M->Source1())
    M->SelectEntry();
}

void TKorvelDraw::SelectConsolationEntry() {
  if (TMatch* M = CurrentMatch();
      M && FDraw && FDraw->Consolation != consolationRepechageSemi && !M->Source1())
    M->SelectConsolationEntry();
}

void TKorvelDraw::InsertFirstMatchConsolationEntry() {
  if (TMatch* M = CurrentMatch(); M && FDraw && FDraw->Consolation == consolationFirstMatch && M->IsLoser())
    M->SelectConsolationEntry();
}

void TKorvelDraw::MatchProperties() {
  ActOnPairing(&TMatch::Properties);
}

void TKorvelDraw::PlanMatch() {
  ActOnPairing(&TMatch::Plan);
}

void TKorvelDraw::ShowMatch() {
  ActOnPairing(&TMatch::Show);
}

void TKorvelDraw::ShowOOPMatch() {
  ActOnPairing(&TMatch::ShowOOP);
}

void TKorvelDraw::Switch12() {
  TMatch* M = CurrentMatch();
  if (M && FDraw && FDraw->Event() && FDraw->Event()->IsDoubles() && M->Entry()) {
    M->Entry()->Switch();
    Invalidate();
  }
}

void TKorvelDraw::ReplacePartner() {
  if (TMatch* M = CurrentMatch(); M && !M->Source1())
    M->ReplacePartner();
}

void TKorvelDraw::EntryProperties() {
  if (TMatch* M = CurrentMatch(); M && M->Entry())
    M->EntryProperties();
}

void TKorvelDraw::ForwardByes() {
  if (!FDraw)
    return;
  FDraw->ForwardByes();
  Invalidate();
}

void TKorvelDraw::ClearMatch() {
  TMatch* M = CurrentMatch();
  if (!M)
    return;
  if (!M->IsMatch() && M->ReverseMatch())
    M = M->ReverseMatch();
  TEvent* event = FDraw ? FDraw->Event() : nullptr;
  if (M->Source1()) {
    if (!Ask(LoadStr(str::korveldraw::ClearMatch)))
      return;
    M->CacheUpdate();
    M->Clear();
    if (event)
      event->UpdateStatus();
    const TTournament* tournament = M->Tournament();
    if (tournament && tournament->Sport() != kSportJudo && M->Planning() != 0)
      for (TMatch* source : {M->Source1(), M->Source2()})
        if (source && source->Entry())
          source->Entry()->CheckConflicts(true);
  } else if (M->Entry() || M->Link()) {
    DeleteEntry();
    if (event)
      event->UpdateStatus();
  } else if (M->ShowBye) {
    M->ShowBye = false;
    M->Save();
  }
}

void TKorvelDraw::DeleteEntry() {
  TMatch* M = CurrentMatch();
  if (!M)
    return;
  if (!M->IsMatch() && M->ReverseMatch())
    M = M->ReverseMatch();
  using namespace str::korveldraw;
  TEntry* entry = M->Entry();
  TLink* link = M->Link();
  if (entry && !Ask(Formatted(RemoveFromDraw, entry->Caption(false))))
    return;
  if (!entry && link && !Ask(Formatted(RemoveFromDraw, link->GetName())))
    return;

  TTournament* tournament = M->Tournament();
  if (tournament && tournament->OnSaveTournamentLog) {
    QStringList lines{LoadStr(ComputerLine) + GetComputerNameStr(), LoadStr(UserLine) + GetUserNameStr(),
                      LoadStr(LogDeleteFromDraw)};
    if (FDraw)
      lines << QStringLiteral("Draw:") + FDraw->FullDrawName();
    lines << QStringLiteral("Line:") + QString::number(M->Planning() % 1000);
    const TStageEntry* stageEntry =
        entry && FDraw ? entry->StageEntries().FindStage(FDraw->Stage()) : nullptr;
    if (stageEntry)
      lines << QStringLiteral("Entry:") + entry->Caption(false) +
                   QString::asprintf(qPrintable(LoadStr(LogSeedStatus)), qPrintable(stageEntry->Seed()),
                                     qPrintable(stageEntry->StatusName()));
    else if (link)
      lines << QStringLiteral("Link:") + link->GetName();
    tournament->OnSaveTournamentLog(kLogCategoryDraw, kLogActionDeleteFromDraw,
                                    lines.join(QStringLiteral("\r\n")), M->ID());
  }
  M->Clear();
  if (tournament && Edition() == edRERUD)
    tournament->UpdateStatus(kStatusEntryRemoved, M);
}

// ---- names ----------------------------------------------------------------------------------

QString TKorvelDraw::GetTabName() const {
  return FDraw ? AppendSubTypeName(FDraw->Name) : QString();
}

QString TKorvelDraw::GetDrawName() const {
  return FDraw ? AppendSubTypeName(FDraw->DrawName()) : QString();
}

QString TKorvelDraw::AppendSubTypeName(const QString& name) const {
  using namespace str::korveldraw;
  const int32_t drawType = FDraw ? FDraw->DrawType : 0;
  auto places = [this](int32_t first, int32_t last) {
    return FDraw ? FDraw->FormatPlaces(first, last) : QString();
  };
  QString base = name;
  QString suffix;
  switch (FDrawSubType) {
    case vdMain:
      break;
    case vdPlayOff:
      suffix = LoadStr(Playoff);
      break;
    case vdConsolation:
      suffix = LoadStr(Edition() == edMVJX || Edition() == edRUREDI ? BonusDraw : Consolation);
      break;
    case vdConsolationPlayoff:
      suffix = LoadStr(ConsPlayoff);
      break;
    case vdPlate:
      suffix = LoadStr(Plate);
      break;
    case vdSpecialPlate:
      suffix = LoadStr(SpecialPlate);
      break;
    case vdConsolationPlate:
      suffix = LoadStr(ConsolationPlate);
      break;
    case vdPlate5_8:
      if (drawType == drawTypeQualifying) {
        suffix = FDraw->DrawEndSize < 8 ? places(5, 16) : places(9, 16);
      } else if (drawType == drawTypeElimination) {
        if (FDraw->PlayOffSize == 8)
          suffix = places(5, 8);
        else if (FDraw->PlayOffSize == 16 && FDraw->DrawSize == 16)
          suffix = places(9, 16);
        else
          suffix = places(5, 16);
      } else {
        suffix = places(5, 16);
        if (FDraw)
          base = FDraw->DrawName();
      }
      break;
    case vdPlate17_32:
      suffix = places(17, 32);
      break;
    case vdPlate33_36:
      suffix = places(33, 36);
      break;
    case vdPlate37_48:
      suffix = places(37, 48);
      break;
    case vdPlate49_64:
      suffix = places(49, 64);
      break;
    case vdPlate65_128:
      suffix = places(65, 68);
      break;
    case vdPlate69_80:
      suffix = places(69, 80);
      break;
    case vdPlate81_96:
      suffix = places(81, 96);
      break;
    case vdPlate97_100:
      suffix = places(97, 100);
      break;
    case vdPlate101_112:
      suffix = places(101, 112);
      break;
    case vdPlate113_128:
      suffix = places(113, 128);
      break;
    case vdCompassW:
      suffix = LoadStr(West);
      break;
    case vdCompassS:
      suffix = LoadStr(South);
      break;
    case vdCompassN:
      suffix = LoadStr(North);
      break;
    case vdCompassSW:
      suffix = LoadStr(SouthWest);
      break;
    case vdCompassSE:
      suffix = LoadStr(SouthEast);
      break;
    case vdCompassNW:
      suffix = LoadStr(NorthWest);
      break;
    case vdCompassNE:
      suffix = LoadStr(NorthEast);
      break;
  }
  QString result = FDrawSubType == vdMain ? base : base + QStringLiteral(" - ") + suffix;
  if (FDraw && drawType == drawTypeCompass && FDraw->DrawSize == 32) {
    const QString prefix = FDraw->Name + QStringLiteral(" - ");
    switch (FDrawSubType) {
      case vdMain:
        result = prefix + LoadStr(MainDraw);
        break;
      case vdCompassW:
        result = prefix + LoadStr(ConsolationDraw);
        break;
      case vdCompassS:
        result = prefix + LoadStr(ConsolationDraw) + LoadStr(Pos21_32);
        break;
      case vdCompassN:
        result = prefix + LoadStr(MainDraw) + LoadStr(Pos5_16);
        break;
      default:
        break;
    }
  }
  switch (Edition()) {
    case edDEZURA:
    case edMVJX:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE: {
      const QString mainDraw = LoadStr(MainDraw) + QStringLiteral(" - ");
      const qsizetype at = result.indexOf(mainDraw);
      if (at >= 0)
        result.remove(at, mainDraw.size());
      break;
    }
    default:
      break;
  }
  return result;
}

void TKorvelDraw::AsXML(QStringList& XML) const {
  QString line = QStringLiteral("  <KORVELDRAW");
  auto attribute = [&line](const char* name, const QString& value) {
    line += u' ' + QLatin1String(name) + QStringLiteral("=\"");
    XmlEscapeAttributeAppend(line, value);
    line += u'"';
  };
  attribute("ID", QString::number(FID));
  attribute("SHEETID", QString::number(FSheetID));
  attribute("DRAWNAME", GetDrawName());
  attribute("TABNAME", GetTabName());
  attribute("DRAWSUBTYPE", QString::number(int(FDrawSubType)));
  attribute("DRAWID", QString::number(FDraw ? FDraw->ID() : 0));
  line += QStringLiteral("></KORVELDRAW>");
  XML << line;
}

// ---- keys and the mouse ---------------------------------------------------------------------

void TKorvelDraw::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  // The table takes every key first: arrows (this view's moves), Home, End, paging, zoom.
  TCustomKorvelTable::KeyDown(Key, Shift);
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Shift.testFlag(Qt::ControlModifier))
        InsertFirstMatchConsolationEntry();
      else
        DrawEnter();
      break;
    case Qt::Key_Delete:
      ClearMatch();
      break;
    case Qt::Key_F6:
      if (Shift.testFlag(Qt::ShiftModifier))
        ShowOOPMatch();
      else
        ShowMatch();
      break;
    case Qt::Key_F7:
      PlanMatch();
      break;
    case Qt::Key_F12:
      ReplacePartner();
      break;
    default:
      break;
  }
  Invalidate();
}

void TKorvelDraw::DblClick() {
  if (OnDblClick)
    OnDblClick(this);
  DrawEnter();
}
