#pragma once

#include "storage/korveldrawsubtype.h"

#include <QString>
#include <cstdint>
#include <vector>

class TDM;
class TDraw;

// How a view lays out its cells: the layout call of the draw view and its arguments.
enum class TDrawLayout : uint8_t {
  None,                    // no cells
  Generic,                 // DrawGeneric(Size, Part)
  RoundRobin,              // DrawRoundRobin(Size, Part)
  Compass,                 // DrawCompass(Size, Part)
  Matchplay,               // DrawMatchplay(Size)
  Continuous,              // DrawContinuous(Size, Part)
  Elimination,             // DrawElimination(Size)
  EliminationConsolation,  // DrawEliminationConsolation(Size)
  SwissLadder,             // DrawSwissLadder(Size, Part = rounds)
  Template                 // LoadFromTemplate(the system-archive member; none: no cells)
};

// One screen and paper view of a part of a draw, as the storage hands it to the user
// interface: what to show and how to lay it out, and its print settings. The number keys the
// print settings: the draw's id x 10000 + the view's place in the draw's list, from 1. It
// is 64 bits wide, so draw ids above 214748 do not overflow it.
struct TDrawView {
  int64_t ID = 0;
  int32_t DrawID = 0;
  int32_t SheetID = 1;  // 1 the main sheet, 3 the consolation sheet
  TKorvelDrawSubType DrawSubType = vdMain;
  bool IsConsolation = false;
  TDrawLayout Layout = TDrawLayout::None;
  int32_t Size = 0;
  int32_t Part = 0;
  QString TemplateMember;  // Template only; empty for a size without a template
  QString FontName;        // the main view's only
  int32_t HeaderType = 0;
  int32_t VisibleColumns = 0;  // bit mask of the optional entry columns
  // Print settings: as stored, else the defaults of the draw's kind (nothing is written).
  int32_t PrintZoom = 100;
  bool FitToPage = false;
  bool Center = false;
  int32_t PaperOrientation = 0;  // 0 portrait, 1 landscape
};

// The views of a draw in the order the draw's list holds them, numbered, without their
// print settings: the main view laid out by draw type, the extra views of its kind, then
// the consolation views.
std::vector<TDrawView> MakeDrawViews(const TDraw& draw);

// Reads the view's row of the print settings (by number and sheet), or sets the defaults of
// the draw's kind.
void LoadKorvelDrawSettings(TDM& dm, TDrawView& view, const TDraw& draw);
// Writes the view's print settings into its row, appended when missing.
void SaveKorvelDrawSettings(TDM& dm, const TDrawView& view);
