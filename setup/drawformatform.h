#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class ISetupDialogs;
class IUserInterface;
class TDrawFormat;
class TDrawFormatItem;
class TTournament;

namespace str::drawformat {
inline constexpr TStringEntry Caption{0, "Draw Format Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this draw format."};
inline constexpr TStringEntry NameTaken{0, "You already have a draw format with this name."};
inline constexpr TStringEntry DeleteItem{0, "Are you sure you want to delete this item?"};
inline constexpr TStringEntry KeepOne{0, "You must keep at least 1 item."};
}  // namespace str::drawformat

// "Draw Format Properties": a draw format's name and its main and qualifying steps, each
// covering the entry counts from one above the previous step's maximum. Steps are added,
// edited and deleted at once through the item dialog; only the name waits for Apply.
class TDrawFormatForm {
 public:
  enum TList { dfMain, dfQualifying };

  TDrawFormatForm(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs);

  void SetDrawFormat(TDrawFormat* format);
  TDrawFormat* DrawFormat() const { return FFormat; }
  // The trimmed name, not empty and no other format's (case ignored); stored and saved.
  TApplyResult Apply();

  // Both lists sorted by max entries and their rows rebuilt.
  void LoadItems();
  void AddItem(TList list);
  void EditItem(TList list);
  void DeleteItem(TList list);

  // The "Entries" caption of a step whose range starts at `first`.
  static QString EntriesText(int32_t first, int32_t maxEntries);

  struct TRow {
    TDrawFormatItem* Item = nullptr;
    QString Entries, DrawType, Last;  // Last: "Max" of the main list, "Qual" of the qualifying one
  };
  QString Caption;
  TTextField Name;
  std::vector<TRow> Rows[2];
  int32_t Selected[2] = {-1, -1};
  TFormField QualifyingSection;  // hidden in judo

 private:
  void Reopen(TDrawFormatItem* item, bool isNew);

  TTournament& FTournament;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  TDrawFormat* FFormat = nullptr;
};

namespace str::drawformatitem {
inline constexpr TStringEntry SameMaxEntries{0, "You already have a drawformat with this number of max entries."};
inline constexpr TStringEntry TooManyEntries{0, "Drawtype %s cannot be used for more than %d entries."};
inline constexpr TStringEntry GroupTooSmall{
    0, "For drawtype %s the max RR size should be equal or larger than the number of entries."};
}  // namespace str::drawformatitem

// The item dialog of a draw format: one step, its draw type by stage type, organization and
// sport, and the options each draw type enables.
class TDrawFormatItemForm {
 public:
  TDrawFormatItemForm(TTournament& tournament, ISetupDialogs& dialogs);

  void SetDrawFormatItem(TDrawFormatItem* item);
  TDrawFormatItem* DrawFormatItem() const { return FItem; }
  // The draw type chosen: which options it takes (cbDrawTypeChange).
  void DrawTypeChanged();
  // "Sizes": the group sizes dialog with the max size and grouping, which it may change.
  void ShowGroupSizes();
  // The duplicate and round-robin checks, then every value stored in order and saved.
  TApplyResult Apply();

  TSpinField MaxEntries{2, 256};
  TChoiceField DrawType, Consolation, Playoff, Grouping, Qualifiers;
  TSpinField MaxSize{4, 16};
  TSpinField ToPlayoff{1, 2};
  TFormField QualifyingSection;  // hidden in judo

 private:
  TTournament& FTournament;
  ISetupDialogs& FDialogs;
  TDrawFormatItem* FItem = nullptr;
};
