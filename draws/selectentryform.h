#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class IUserInterface;
class TEntry;
class TLink;
class TMatch;
class TStageEntry;
class TTournament;
template <class T>
class TItemList;

namespace str::selectentry {
inline constexpr TStringEntry Caption{0, "Select Entry"};
inline constexpr TStringEntry MainEntries{0, "Main Draw Entries"};
inline constexpr TStringEntry AllEntries{0, "All Entries"};
inline constexpr TStringEntry Links{0, "Links"};
inline constexpr TStringEntry SelectEntry{0, "Please select an entry"};
inline constexpr TStringEntry SelectLink{0, "Please select a link"};
inline constexpr TStringEntry Qualifier{0, "Qualifier"};
inline constexpr TStringEntry LuckyLoser{0, "Lucky Loser"};
inline constexpr TStringEntry Alternate{0, "Alternate"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Seed{0, "Seed"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Chip{0, "Chip"};
inline constexpr TStringEntry Order{0, "Order"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Stage{0, "Stage"};
inline constexpr TStringEntry Bye{0, "&Bye"};
inline constexpr TStringEntry Q{0, "&Q"};
inline constexpr TStringEntry QLL{0, "Q/LL"};
inline constexpr TStringEntry LL{0, "&LL"};
inline constexpr TStringEntry A{0, "&A"};
}  // namespace str::selectentry

// What fills one draw position by hand: an entry of the stage or of the event, a link, a bye
// or a place-holder link named by its button. The caller applies the choice to the position.
class TSelectEntryForm {
 public:
  enum TPage { pgMain, pgAll, pgLinks };
  enum TPlaceHolder { phQualifier, phLuckyLoser, phAlternate, phQualifierLuckyLoser };
  struct TColumn {
    QString Title;
    int32_t Code;
    bool Right;
  };

  TSelectEntryForm(TTournament& tournament, IUserInterface& ui);

  // The result, read after OK.
  TEntry* Entry = nullptr;
  TLink* Link = nullptr;
  bool ByeSelected = false;
  // The rows carry no check box, so no pair is ever swapped unasked.
  bool SwitchPlayer12 = false;

  TMatch* Match = nullptr;
  std::vector<TStageEntry*> MainRows, AllRows;
  std::vector<TLink*> LinkRows;
  QString MainCaption, AllCaption, LinksCaption;
  bool LinksVisible = true;
  bool ShowBye = false, ShowQ = false, ShowQLL = false, ShowLL = false, ShowA = false;
  std::vector<TColumn> MainColumns, AllColumns;

  void SetMatch(TMatch* match) { Match = match; }
  void SetStageEntries(const TItemList<TStageEntry>& list);
  void SetAllEntries(const TItemList<TStageEntry>& list);
  // None hides the Links page.
  void SetLinks(const TItemList<TLink>* list);

  // OK or a double click on `row` of the page; false (after the message) without a row.
  bool Choose(TPage page, int32_t row);
  void ChooseBye();
  // Names (and saves) the place-holder link: the first of the list, or a new one.
  void ChoosePlaceHolder(TPlaceHolder kind);
  // The main list's row of the stage entry with this chip number; -1 for none or another page.
  int32_t FindChip(TPage page, const QString& text) const;

 private:
  std::vector<TStageEntry*> Sorted(const TItemList<TStageEntry>& list) const;

  TTournament& FTournament;
  IUserInterface& FUI;
};
