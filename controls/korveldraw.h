#pragma once

#include "controls/customkorveltable.h"
#include "controls/drawcolumns.h"
#include "foundation/datetime.h"
#include "foundation/gui/reportdrawheader.h"
#include "foundation/stringtable.h"
#include "storage/korveldrawsubtype.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class IUserInterface;
class TDraw;
class TDrawDesigner;
class TMatch;
class TStat;
class TTournament;

namespace str::korveldraw {
inline constexpr TStringEntry Winner{0, "Winner"};
inline constexpr TStringEntry Final{0, "Final"};
inline constexpr TStringEntry Semifinals{0, "Semifinals"};
inline constexpr TStringEntry Quarterfinals{0, "Quarterfinals"};
inline constexpr TStringEntry RoundNr{0, "Round %d"};
inline constexpr TStringEntry Qualifiers{0, "Qualifiers"};
inline constexpr TStringEntry Winners{0, "Winners"};
inline constexpr TStringEntry Finals{0, "Finals"};
inline constexpr TStringEntry ThirdPlace{0, "3rd place"};
inline constexpr TStringEntry RepechageFinal{0, "Repechage Final"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Standings{0, "Standings"};
inline constexpr TStringEntry StandingsManual{0, " - %s"};
inline constexpr TStringEntry Manual{0, "Manual"};
inline constexpr TStringEntry NoMatch{0, "no match"};
inline constexpr TStringEntry ClearMatch{0, "Clear Match?"};
inline constexpr TStringEntry RemoveFromDraw{0, "Are you sure you want to remove %s from the draw?"};
inline constexpr TStringEntry LogDeleteFromDraw{0, "Delete player/link from draw"};
inline constexpr TStringEntry LogSeedStatus{0, "[Seed: %s] [Status: %s]"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry BonusDraw{0, "Bonus Draw"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry ConsPlayoff{0, "Cons.Playoff"};
inline constexpr TStringEntry Plate{0, "Plate"};
inline constexpr TStringEntry SpecialPlate{0, "Special Plate"};
inline constexpr TStringEntry ConsolationPlate{0, "Consolation Plate"};
inline constexpr TStringEntry West{0, "West"};
inline constexpr TStringEntry South{0, "South"};
inline constexpr TStringEntry North{0, "North"};
inline constexpr TStringEntry SouthWest{0, "South-West"};
inline constexpr TStringEntry SouthEast{0, "South-East"};
inline constexpr TStringEntry NorthWest{0, "North-West"};
inline constexpr TStringEntry NorthEast{0, "North-East"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry ConsolationDraw{0, "Consolation Draw"};
inline constexpr TStringEntry Pos21_32{0, " (Pos 21-32)"};
inline constexpr TStringEntry Pos5_16{0, " (Pos 5-16)"};
}  // namespace str::korveldraw

// The tournament's logo file, or without a file name and only where `pictureFallback` the
// logo picture stored with the tournament; none when neither reads as a picture of a sane
// size (a damaged or huge file is never decoded).
std::optional<QImage> ReadTournamentLogo(const TTournament& tournament, bool pictureFallback);
// Only the logo picture stored with the tournament.
std::optional<QImage> ReadTournamentLogoPicture(const TTournament& tournament);

// The view of one part of one draw (main bracket, consolation, a plate, a compass direction,
// a round-robin grid ...). It is laid out once into rows of cells; a cell of a position or
// match carries the match's planning number as its Tag and, after InitMatches, the match as
// its Data. What a cell shows (names, seeds, scores, times) is filled in just before it is
// painted, printed or exported. Actions find the match of the current cell and hand the work
// to the model, whose hooks ask the user and save; questions and messages of the view itself
// go through the user-interface seam. The view holds no widget: TCellControlView shows it.
class TKorvelDraw : public TCustomKorvelTable, public IReportDrawHeader {
 public:
  // The width of a round's column in the knock-out and fill layouts.
  static constexpr int32_t RoundWidth = 160;

  TKorvelDraw();
  ~TKorvelDraw() override;

  // ---- the view (korveldraw.cpp) ------------------------------------------------------------
  int32_t ID() const { return FID; }
  void SetID(int32_t value) { FID = value; }
  TKorvelDrawSubType DrawSubType() const { return FDrawSubType; }
  void SetDrawSubType(TKorvelDrawSubType value) { FDrawSubType = value; }
  TDraw* Draw() const { return FDraw; }
  void SetDraw(TDraw* value) { FDraw = value; }
  int HeaderType() const override { return FHeaderType; }
  void SetHeaderType(int32_t value) { FHeaderType = value; }
  int32_t SheetID() const { return FSheetID; }
  void SetSheetID(int32_t value) { FSheetID = value; }
  bool PrintScheduledMatches = true;
  // Planned times are shown only for matches planned on or before this date.
  TDateTime PrintScheduledDate;
  bool PrintOfficials = false;
  int32_t FooterType = 0;
  TDrawColumns DrawColumns;
  bool IsConsolation = false;  // such views get no optional entry columns
  // Where the view's questions and "no match" go; none: questions are answered No.
  IUserInterface* UserInterface = nullptr;
  // The control's own double-click event; a double click then acts as Enter.
  TNotifyEvent OnDblClick;
  // The web address printed by the regional federation's edition instead of the
  // tournament's; a setting of that edition.
  static QString RegionalFederationWebsite;

  QPoint HomePos() const { return FHomePos; }
  QPoint EndPos() const { return FEndPos; }

  // The colour of a match highlight kind 1-6; black for any other kind. Darker takes each
  // of red, green and blue times 65 / 100, halves to even.
  static QColor GetHighlightColor(int32_t kind, bool darker);
  // The title of round column aCol (from 1) of NumCols.
  static QString ColumnTitle(int32_t aCol, int32_t NumCols, const TDraw* Draw, TKorvelDrawSubType subType);
  void AddCaptionItem(int32_t column, int32_t row, const QString& text);
  // The cells of one bracket line whose line is the bottom border of cell (column, row).
  void AddMatchCells(int32_t column, int32_t row, int32_t P, bool IsDoubles, bool ShowScore, bool ShowSource,
                     bool ShowOfficial);

  // ---- layouts from the bracket layout engine (korveldraw_fill.cpp) ----------------------------
  // A template the layout engine rejects raises its error; what was made before stays.
  void LoadFromTemplate(const QStringList& DrawTemplate);
  // Size and Tab do not change the result: the draw and the sub-type decide.
  void DrawGeneric(int32_t Size, int32_t Tab);
  void DrawElimination(int32_t Size);

  // ---- knock-out layouts built cell by cell (korveldraw_knockout.cpp) --------------------------
  void DrawEliminationConsolation(int32_t Size);
  void DrawBracket(int32_t X0, int32_t Y0, int32_t Planning, int32_t Size, int32_t QualificationRounds,
                   const QString& TitleLeft, const QString& TitleRight);
  void DrawMiniBracket(int32_t X0, int32_t Y0, int32_t Planning, int32_t Size, int32_t DeltaY,
                       const QString& Title);
  // Round columns of the view's part of the draw (the printed draw splits pages by it).
  int32_t NumCols() const;

  // ---- grids (korveldraw_roundrobin.cpp) ----------------------------------------------------
  void DrawRoundRobin(int32_t Size, int32_t NumDouble);
  void DrawSwissLadder(int32_t Size, int32_t NumRounds);

  // ---- feed-in, compass and match-play layouts (korveldraw_feedin.cpp) ------------------------
  void DrawContinuous(int32_t Size, int32_t Tab);
  void DrawCompass(int32_t Size, int32_t Tab);
  void DrawMatchplay(int32_t Size);
  void DrawCompassBracket(int32_t Size, int32_t FirstColumn, int32_t FirstRow, int32_t Spacing, int32_t Base,
                          bool SourceLines, bool ToTheRight, bool BothSides, bool LastStays);

  // ---- cell contents (korveldraw_cells.cpp) ---------------------------------------------------
  // The text or image of one optional-column item for the slot Match.
  void UpdateExtraColumnInformation(TMatch* Match, int32_t CellType, QString& Text, int32_t& ImageIndex,
                                    int32_t& StateIndex) const;
  // Some cell below the caption row shows the match.
  bool IsMatchVisible(const TMatch* Match) const;
  // Binds every tagged cell below the caption row to the draw's match of that planning.
  void InitMatches();

  // ---- interaction (korveldraw_interaction.cpp) -----------------------------------------------
  TMatch* SelectedMatch() const;
  // Makes the first cell showing the match current; false (and no move) when none does.
  bool SelectMatch(const TMatch* Match);
  // Scrolls so that a match's position and its opponent's are both in sight.
  void ShowOpponent(const TMatch* Match);
  void SetCol(int32_t Value) override;
  void SetRow(int32_t Value) override;
  void EndUpdate() override;

  void DrawEnter();
  void SelectEntry();
  void SelectConsolationEntry();
  void InsertFirstMatchConsolationEntry();
  void MatchProperties();
  void PlanMatch();
  void ShowMatch();
  void ShowOOPMatch();
  void Switch12();
  void ReplacePartner();
  void EntryProperties();
  void ForwardByes();
  void ClearMatch();
  void DeleteEntry();

  QString GetTabName() const;
  QString TabName() const { return GetTabName(); }
  QString GetDrawName() const;
  QString DrawName() const { return GetDrawName(); }
  QString AppendSubTypeName(const QString& name) const;
  // Appends one KORVELDRAW line for the TV feed; values are escaped (names reach TV clients).
  void AsXML(QStringList& XML) const;

  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void DblClick() override;

  // ---- printed headers (korveldraw_header.cpp) -----------------------------------------------
  std::shared_ptr<const TDisplayPage> PaintHeaderToPage() const override;

 protected:
  bool CanSelectCell(TKorvelTableCell* Cell) override;
  void UpdateCellInformation(TKorvelTableCell* KorvelTableCell, TReportCanvas* ACanvas) override;
  bool IsCellSelected(TKorvelTableCell* KorvelTableCell) override;
  void PaintHeaderToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                           int32_t AHeight) override;
  void PaintFooterToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset, int32_t AWidth,
                           int32_t AHeight) override;
  void MoveUp() override;
  void MoveDown() override;
  void MoveLeft() override;
  void MoveRight() override;
  QPoint GetHomeCell() override { return FHomePos; }
  QPoint GetEndCell() override { return FEndPos; }

 private:
  enum class TFillRoutine { Template, Generic, Elimination };
  // The steps the three layout-engine routines share; `eliminationSize` and `consolation`
  // are DrawElimination's.
  void FillFromDesigner(const TDrawDesigner& D, TFillRoutine routine, int32_t eliminationSize,
                        bool consolation);
  void FillLineCells(const TDrawDesigner& D, TFillRoutine routine);
  // The optional entry columns right of the line-number column, one table column each.
  void InsertEntryColumns(TFillRoutine routine, int32_t eliminationSize);
  // The same for the layouts built cell by cell: from index `at`, with right frames down to
  // row `frameRows` and the second player's kind below row `type2Below` (0: none).
  void InsertBracketEntryColumns(int32_t at, int32_t frameRows, int32_t type2Below);
  // Row count and, in each row, the given number of cells.
  void ResetTable(int32_t rows, int32_t cells);
  // "Winner" (or `last`), "Final", "Semifinals", "Quarterfinals", else "Round %d".
  static QString KnockOutTitle(int32_t aCol, int32_t NumCols, const TStringEntry& last);
  static QString RoundTitle(int32_t round);
  // The two player lines of a bracket position whose line is the bottom of (column, line).
  void AddPositionItems(int32_t column, int32_t line, bool doubles, bool shrink);
  // A new cell at `index` of the row taking the tag and the top and bottom frames of its right
  // neighbour and the column's width and visibility.
  TKorvelTableCell* InsertEntryCell(int32_t row, int32_t index, const TDrawColumn& column);
  void AddTitle(int32_t column, const QString& text);
  void AddLineNumber(int32_t row, int32_t number, bool frameRows);
  void AddConnector(int32_t column, int32_t fromRow, int32_t toRow);
  bool IsDoublesDraw() const;
  void FinishLayout();
  // The grid of a round robin (NumDouble passes) or of a Swiss ladder, with its standings.
  void DrawGrid(int32_t Size, int32_t gridColumns, bool swiss, const std::vector<const TStat*>& stats);

  void RelatedTint(TKorvelTableCell* cell, const TMatch* M) const;
  QString PlayerLine(const TMatch* M, bool second, const TKorvelTableCell* cell, TReportCanvas* ACanvas,
                     bool bold) const;
  void FillStandingsItem(const TKorvelTableCell* cell, TKorvelTableCellItem* item) const;

  TMatch* CurrentMatch() const;
  void ActOnPairing(void (TMatch::*action)());
  bool Ask(const QString& question) const;
  void MoveToPlanning(int32_t planning);
  void MoveAlongRow(int step);

  // True when a picture was drawn.
  bool DrawLogo(TReportCanvas& ACanvas, int32_t right, int32_t top, int32_t box, bool pictureFallback);
  void PaintStandardHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H);
  void PaintFederationHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H);
  void PaintRankingFormHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H);
  void PaintAgeFormHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H);
  void PaintHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H);

  int32_t FID = 0;
  TKorvelDrawSubType FDrawSubType = vdMain;
  TDraw* FDraw = nullptr;
  int32_t FHeaderType = 0;
  int32_t FSheetID = 0;
  QPoint FHomePos{0, 0};
  QPoint FEndPos{0, 0};
};
