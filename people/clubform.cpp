#include "people/clubform.h"

#include "foundation/displayformat.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

#include <QCollator>
#include <algorithm>

namespace {
// A question or message with the name in place of its "%s".
QString WithName(const TStringEntry& entry, const QString& name) {
  QString text = LoadStr(entry);
  return text.replace(QStringLiteral("%s"), name);
}

QString AmountOrEmpty(Currency amount) {
  return amount == Currency() ? QString() : FormatCurrencyAmount(amount);
}
}  // namespace

TClubForm::TClubForm(TTournament& tournament, IUserInterface& ui, IClubDialogs& dialogs)
    : FTournament(tournament), FUI(ui), FDialogs(dialogs) {
  ShowsFees = FTournament.Sport() == sportJudo;
  FillClubs();
  FillDistricts();
}

QStringList TClubForm::ClubColumns() const {
  QStringList columns{QStringLiteral("Club"), QStringLiteral("ID"), QStringLiteral("District"),
                      QStringLiteral("Players")};
  if (ShowsFees)
    columns << QStringLiteral("Fee") << QStringLiteral("Due");
  return columns;
}

TClub* TClubForm::SelectedClubObject() const {
  return SelectedClub >= 0 && SelectedClub < int32_t(ClubRows.size()) ? ClubRows[size_t(SelectedClub)].Object
                                                                       : nullptr;
}

TDistrict* TClubForm::SelectedDistrictObject() const {
  return SelectedDistrict >= 0 && SelectedDistrict < int32_t(DistrictRows.size())
             ? DistrictRows[size_t(SelectedDistrict)].Object
             : nullptr;
}

void TClubForm::SelectClub(const TClub* club) {
  SelectedClub = -1;
  for (size_t i = 0; i < ClubRows.size(); ++i)
    if (ClubRows[i].Object == club)
      SelectedClub = int32_t(i);
}

void TClubForm::SelectDistrict(const TDistrict* district) {
  SelectedDistrict = -1;
  for (size_t i = 0; i < DistrictRows.size(); ++i)
    if (DistrictRows[i].Object == district)
      SelectedDistrict = int32_t(i);
}

void TClubForm::FillClubs() {
  const TClub* selected = SelectedClubObject();
  const QString find = RemoveDiacritics(ClubFind.Text.toUpper()).trimmed();
  ClubRows.clear();
  for (TClub* club : FTournament.Clubs()) {
    if (!find.isEmpty() && !RemoveDiacritics(club->Name.toUpper()).contains(find))
      continue;
    TObjectRow<TClub> row{{club->Name, club->ClubID, club->District() ? club->District()->Code : QString(),
                           QString::number(club->Players().Count())},
                          club};
    if (ShowsFees)
      row.Captions << AmountOrEmpty(club->TotalFee()) << AmountOrEmpty(club->AmountDue());
    ClubRows.push_back(row);
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const int32_t column = SortColumn;
  std::stable_sort(ClubRows.begin(), ClubRows.end(), [&](const auto& a, const auto& b) {
    const int c = collator.compare(a.Captions.value(column), b.Captions.value(column));
    return SortAscending ? c < 0 : c > 0;
  });
  SelectClub(selected);
}

void TClubForm::SortClubs(int32_t column) {
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  FillClubs();
}

void TClubForm::NewClub() {
  TClub* club = FTournament.Clubs().Add();
  if (!FDialogs.EditClub(club)) {
    club->Delete();
    FillClubs();
    return;
  }
  NewClubs = true;
  FillClubs();
  SelectClub(club);
}

void TClubForm::EditClub() {
  TClub* club = SelectedClubObject();
  if (club && FDialogs.EditClub(club)) {
    FillClubs();
    SelectClub(club);
  }
}

void TClubForm::DeleteClub() {
  TClub* club = SelectedClubObject();
  if (!club)
    return;
  if (!club->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::club::ClubHasPlayers));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, WithName(str::club::DeleteClub, club->Name)))
    return;
  ClubRows.erase(ClubRows.begin() + SelectedClub);
  club->Delete();
  SelectedClub = std::min(SelectedClub, int32_t(ClubRows.size()) - 1);
}

// The chosen club's players, teams and payments move to the selected club, then the chosen
// club goes: deleting it would otherwise take its payments with it.
void TClubForm::MergeClubs() {
  TClub* kept = SelectedClubObject();
  if (!kept) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::club::SelectAClub));
    return;
  }
  TClub* removed = FDialogs.SelectClub();
  if (!removed || removed == kept)
    return;
  for (TPlayerList* members : {&removed->Players(), &removed->Teams()}) {
    const std::vector<TPlayer*> players = members->Data();
    for (TPlayer* player : players) {
      player->SetClub(kept);
      player->Save();
    }
  }
  const std::vector<TPayment*> payments = removed->Payments().Data();
  for (TPayment* payment : payments) {
    payment->SetClub(kept);
    payment->Save();
  }
  removed->Delete();
  FillClubs();
  SelectClub(kept);
}

bool TClubForm::Ok() {
  Club = SelectedClubObject();
  if (!Club)
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::club::SelectAClub));
  return Club != nullptr;
}

// ---- districts -------------------------------------------------------------------------------------

void TClubForm::FillDistricts() {
  const TDistrict* selected = SelectedDistrictObject();
  DistrictRows.clear();
  for (TDistrict* district : FTournament.Districts())
    DistrictRows.push_back({{district->Name, district->Code, district->Abbreviation}, district});
  SelectDistrict(selected);
}

void TClubForm::DistrictFindChanged() {
  const QString find = DistrictFind.Text;
  for (size_t i = 0; i < DistrictRows.size(); ++i)
    if (DistrictRows[i].Object->Name.startsWith(find, Qt::CaseInsensitive)) {
      SelectedDistrict = int32_t(i);
      return;
    }
}

void TClubForm::NewDistrict() {
  TDistrict* district = FTournament.Districts().Add();
  if (!FDialogs.EditDistrict(district)) {
    district->Delete();
    FillDistricts();
    return;
  }
  FillDistricts();
  SelectDistrict(district);
}

void TClubForm::EditDistrict() {
  TDistrict* district = SelectedDistrictObject();
  if (!district)
    return;
  FDialogs.EditDistrict(district);
  FillDistricts();
  SelectDistrict(district);
}

void TClubForm::DeleteDistrict() {
  TDistrict* district = SelectedDistrictObject();
  if (!district)
    return;
  if (!district->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::club::DistrictHasClubs));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, WithName(str::club::DeleteDistrict, district->Name)))
    return;
  DistrictRows.erase(DistrictRows.begin() + SelectedDistrict);
  district->Delete();
  SelectedDistrict = std::min(SelectedDistrict, int32_t(DistrictRows.size()) - 1);
}

// ---- the merge's picker -----------------------------------------------------------------------------

TSelectClubForm::TSelectClubForm(const TTournament& tournament) {
  TClubList clubs;
  for (TClub* club : tournament.Clubs())
    clubs.Add(club);
  clubs.Sort();
  for (TClub* club : clubs)
    Rows.push_back({{club->Name}, club});
}

bool TSelectClubForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(Rows.size()))
    return false;
  Club = Rows[size_t(Selected)].Object;
  return true;
}
