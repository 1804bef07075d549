#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QStringList>
#include <vector>

class IUserInterface;
class TClub;
class TDistrict;
class TTournament;

namespace str::club {
inline constexpr TStringEntry Caption{0, "Clubs"};
inline constexpr TStringEntry DeleteClub{0, "Are you sure you want to delete club %s?"};
inline constexpr TStringEntry ClubHasPlayers{0, "This club still has players assigned"};
inline constexpr TStringEntry SelectAClub{0, "Please select a club"};
inline constexpr TStringEntry DeleteDistrict{0, "Are you sure you want to delete district %s?"};
inline constexpr TStringEntry DistrictHasClubs{0, "This district still has clubs assigned"};
inline constexpr TStringEntry SelectClubCaption{0, "Select Club"};
inline constexpr TStringEntry PropertiesCaption{0, "Club Properties"};
inline constexpr TStringEntry DistrictCaption{0, "District Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this club."};
}  // namespace str::club

// The dialogs the clubs dialog opens: a club's and a district's properties (true for OK) and
// the club picker of a merge (the club, or none for Cancel).
class IClubDialogs {
 public:
  virtual ~IClubDialogs() = default;
  virtual bool EditClub(TClub* club) = 0;
  virtual bool EditDistrict(TDistrict* district) = 0;
  virtual TClub* SelectClub() = 0;
};

// A row of a list: its captions (the first column first) and the object it shows.
template <class T>
struct TObjectRow {
  QStringList Captions;
  T* Object = nullptr;
};

// "Clubs": the tournament's clubs (filtered by the find text, upper case and without accents)
// and districts, each with New, Edit and Delete; clubs can be merged. As a picker, OK takes the
// selected club into Club. Everything goes to the model at once.
class TClubForm {
 public:
  TClubForm(TTournament& tournament, IUserInterface& ui, IClubDialogs& dialogs);

  // ---- clubs
  TTextField ClubFind;
  std::vector<TObjectRow<TClub>> ClubRows;
  int32_t SelectedClub = -1;
  int32_t SortColumn = 0;
  bool SortAscending = true;
  // Judo tournaments show each club's fee and amount due.
  bool ShowsFees = false;
  QStringList ClubColumns() const;
  void FillClubs();
  void ClubFindChanged() { FillClubs(); }
  // A click on a column's header: the same column reverses, another sorts ascending by it.
  void SortClubs(int32_t column);
  void NewClub();
  void EditClub();
  void DeleteClub();
  void MergeClubs();
  bool Ok();
  TClub* Club = nullptr;
  bool NewClubs = false;

  // ---- districts
  TTextField DistrictFind;
  std::vector<TObjectRow<TDistrict>> DistrictRows;
  int32_t SelectedDistrict = -1;
  void FillDistricts();
  // Selects the first district whose name begins with the text; the list is not filtered.
  void DistrictFindChanged();
  void NewDistrict();
  void EditDistrict();
  void DeleteDistrict();

 private:
  TClub* SelectedClubObject() const;
  TDistrict* SelectedDistrictObject() const;
  void SelectClub(const TClub* club);
  void SelectDistrict(const TDistrict* district);

  TTournament& FTournament;
  IUserInterface& FUI;
  IClubDialogs& FDialogs;
};

// "Select Club": every club by name; OK or a double-click with a selected club takes it.
class TSelectClubForm {
 public:
  explicit TSelectClubForm(const TTournament& tournament);
  std::vector<TObjectRow<TClub>> Rows;
  int32_t Selected = -1;
  TClub* Club = nullptr;
  bool Choose();
};
