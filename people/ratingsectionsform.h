#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QStringList>
#include <vector>

class IUserInterface;
class TEntry;
class TEvent;
class TRatingSection;
class TTournament;

// The dialog's texts are the federation's own and stay Dutch in every language.
namespace str::ratingsections {
inline constexpr char Caption[] = "Rating Secties";
inline constexpr char NoEvents[] =
    "Er zijn geen rating onderdelen gevonden in dit toernooi.\r\n"
    "De rating onderdelen komen alleen binnen via de KNLTB toernooi definitie download.\r\n"
    "Als u rating onderdelen mist dan dient u contact op te nemen met de KNLTB.\r\n"
    "De KNLTB kan de definitie aanpassen, waarna u opnieuw kunt downloaden.";
inline constexpr char AlreadySplit[] = "Dit onderdeel is al gesplitst.";
inline constexpr char Entries[] = " (%1 inschrijvingen)";
inline constexpr char NotGrouped[] = "NIET INGEDEELD";
inline constexpr char NoneSelected[] = "U heeft geen inschrijvingen geselecteerd.";
inline constexpr char FewerThan[] =
    "U heeft minder dan %1 inschrijvingen geselecteerd.\r\nWeet u zeker dat u door wilt gaan?";
inline constexpr char InSection[] = "1 of meer inschrijvingen zitten al in een sectie.";
inline constexpr char Difference[] =
    "Het ratingverschil tussen de eerste en de laatste speler mag niet meer dan 1 zijn (%1).\r\nWilt u toch "
    "doorgaan?";
inline constexpr char NoneSelectedOne[] = "U heeft geen inschrijving geselecteerd.";
inline constexpr char AskDelete[] = "Weet u zeker dat u sectie %1 wilt verwijderen?";
inline constexpr char AskSplit[] = "Weet u zeker dat u het onderdeel %1 wilt opsplitsen in %2 secties?";
inline constexpr char HasDraws[] =
    "Een of meer onderdelen hebben al een schema.\r\n\r\nVerwijder eerst de schema's van deze onderdelen "
    "voordat u de onderdelen weer gaat samenvoegen.";
inline constexpr char AskReset[] = "Weet u zeker dat u de splitsing van dit onderdeel ongedaan wilt maken?";
}  // namespace str::ratingsections

struct TRatingRow {
  TEntry* Entry = nullptr;  // none for the row of a split event
  int32_t Group = 0;        // 1, 2, 3 in order
  QString Name, Rating, Difference;
  int32_t Picture = 164;
};

// "Rating Secties": cuts a rating event's entries, in average-rating order, into sections
// whose ratings span at most a fixed width (wider for the first with a top-shift, and from
// 8 on with the down-shift), each holding a minimum; then makes a child event per section
// ("Splitsen") or brings the entries back ("Reset").
class TRatingSectionsForm {
 public:
  // `minEntries` is the tournament's "MinEntriesPerSection".
  TRatingSectionsForm(TTournament& tournament, IUserInterface& ui, int32_t minEntries);

  // The refusal shown when the dialog becomes active without rating events.
  void Activated();
  void EventChanged();
  void TopShiftChanged() { EventChanged(); }
  void Auto();
  void ResetSections();
  void StartGroup(int32_t row);
  void RemoveGroup(int32_t row);
  // "Toevoegen" with the selected rows, in list order.
  void AddSection(const std::vector<int32_t>& selected);
  // "Verwijderen" with the selected row (-1 none).
  void RemoveSection(int32_t row);
  void Split();
  void ResetSplit();

  TEvent* Event() const { return Events.SelectedObject<TEvent>(); }
  bool IsSplit() const;
  double TopShift() const;
  // Its letter and the bounds.
  QString SectionName(const TRatingSection* section) const;

  TChoiceField Events;
  TSpinField MinEntries{1, 32, 3};
  TChoiceField TopShiftBox;
  TCheckField DownShift;
  std::vector<QString> Groups;  // headings, by group number - 1
  std::vector<TRatingRow> Rows;
  bool AddEnabled = false, RemoveEnabled = false, AutoEnabled = false, ResetSectionsEnabled = false,
       SplitEnabled = false, ResetSplitEnabled = false;

 private:
  void SetButtons();
  void FillList();
  void GroupFrom(int32_t start);
  void DeleteSections(bool onlyEmpty);
  std::vector<TEvent*> Children() const;

  TTournament& FTournament;
  IUserInterface& FUI;
};
