#pragma once

#include "foundation/stringtable.h"
#include "model/people/entrylist.h"
#include "reports/federation/printqorlistform.h"

#include <array>
#include <vector>

class TEvent;

namespace str::nationalranking {
inline constexpr TStringEntry Caption{0, "Selection on national ranking"};
inline constexpr TStringEntry CheckBefore{0, "Check before selecting national ranking"};
inline constexpr TStringEntry MovedToMain{0, "Player(s) moved to Main Draw?"};
inline constexpr TStringEntry MovedToExclude{0, "Not accepted players (A/B/C1/C2/E/F) moved to Exclude?"};
inline constexpr TStringEntry SortedOnQual{0, "Sorted on Qual Draw status?"};
inline constexpr TStringEntry SetToQA{0, "Accepted players (A/B/C1/C2/E/F) set to QA?"};
inline constexpr TStringEntry TiesResolved{0, " Ties on Nat.Rank. (G1) resolved?"};
inline constexpr TStringEntry Nation{0, "Nation"};
inline constexpr TStringEntry Chips{0, "Chip(s) #"};
inline constexpr TStringEntry ChipsDrawn{0, "Chips Drawn"};
inline constexpr TStringEntry TotalChips{0, "Total chips"};
inline constexpr TStringEntry Positions{0, "Positions: "};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry SetQA{0, "Set QA"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::nationalranking

// The logic of "Selection on national ranking": for a men's or women's singles event, the
// qualifying places left for players accepted on their national ranking ("G1"), the
// candidates capped per nation and numbered as chips, the chips drawn per nation as the
// referee types them, qualifying acceptance for the players so selected, and the list.
class TSelectNationalRankingForm {
 public:
  struct TCheck {
    QString Text;
    bool Checked = false;
  };
  static constexpr int32_t ColumnCount = 3;
  using TRow = std::array<QString, ColumnCount>;

  explicit TSelectNationalRankingForm(TQORListServices services);

  int32_t DrawSize = 0;
  int32_t NumA = 0, NumB = 0, NumC1 = 0, NumC2 = 0, NumE = 0, NumF = 0;
  int32_t NumWC = 0;
  int32_t NumPositions = 0;
  int32_t NumCountries = 0;
  TEvent* Event = nullptr;
  TEntryList EntryList;  // the candidates in chip order

  std::vector<TCheck> Checks;  // lvChip
  std::vector<TRow> Grid;      // StringGrid1: the header row, a row per nation, the total row
  QString PositionsText;       // lblPositions
  bool QAEnabled = false;      // btnQA
  bool PrintEnabled = false;   // btnPrint

  void SetEvent(TEvent* event);
  // Appends the candidates of the event to the (empty) list and sets the counts.
  void GetNatRankEntries(TEvent* event, TEntryList& list);
  void FillChipGrid();
  void UpdateChipTotal();
  // lvChipChange: "Set QA" and "Print" only while every question is ticked.
  void SetChecked(int32_t index, bool checked);
  // Only the chips drawn of a nation row can be edited.
  bool CanEditCell(int32_t column, int32_t row) const;
  // StringGrid1SetEditText: the cell's text, then the total again.
  void SetCellText(int32_t column, int32_t row, const QString& text);
  // "Set QA": the first n candidates of each nation, n the chips drawn, get qualifying
  // acceptance, saved together.
  void SetQA();
  // "Print": the national ranking selection list of the event in the preview.
  void Print();

 private:
  TQORListServices FServices;
};
