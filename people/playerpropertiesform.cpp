// The player dialog as a whole: the set-up for edition, organization and sport, loading a
// player, the live marks and stepping through the players list. Checking and writing are in
// playerpropertiesform_apply.cpp, the Events and Availability pages in _events.cpp, the Fee,
// rankings, Messages and Code Violations pages in _fees.cpp.
#include "people/playerpropertiesform.h"

#include "controls/listpictures.h"
#include "foundation/checkdigits.h"
#include "foundation/displayformat.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"

#include <algorithm>
#include <cmath>

namespace {
// One decimal, empty for 0.
QString WeightText(double value) {
  return value == 0 ? QString() : FormatDecimal1(value);
}
}  // namespace

TPlayerPropertiesForm::TPlayerPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                             TPlayerDialogServices services)
    : FTournament(tournament), FUI(ui), FClock(clock), FServices(std::move(services)) {
  FillChoices();
  SetUpControls();
}

TPlayerPropertiesForm::~TPlayerPropertiesForm() = default;

// The boxes of the pages, filled once.
void TPlayerPropertiesForm::FillChoices() {
  const QString none = LoadStr(str::formkit::None);
  Gender.Add(QString(), 0);
  Gender.Add(LoadStr(str::playerdialog::Male), 1);
  Gender.Add(LoadStr(str::playerdialog::Female), 2);
  EntryMethod.Add(LoadStr(str::playerdialog::Manual), 0);
  EntryMethod.Add(LoadStr(str::playerdialog::Internet), 1);
  Club.AddObject(none, nullptr, listpictures::Club);
  for (TClub* club : FTournament.Clubs())
    Club.AddObject(club->Name, club, listpictures::Club);
  Club.SortByText(1);
  // A country's picture number is its flag's, and the program has no flag pictures: the
  // list's own pictures at that number would be unrelated letters and symbols.
  Country.AddObject(none, nullptr);
  for (TCountry* country : FTournament.Countries())
    Country.AddObject(country->Name, country);
  Country.SortByText(1);
  County.AddObject(none, nullptr);
  for (TCountry* county : FTournament.Counties())
    County.AddObject(county->Name, county);
  auto levels = [this, &none](TChoiceField& field, int32_t levelType) {
    field.AddObject(none, nullptr);
    for (TPlayerLevel* level : FTournament.PlayerLevels())
      if (level->LevelType() == levelType)
        field.AddObject(level->Name, level);
  };
  levels(Level1, 1);
  levels(Level2, 1);
  levels(Level3, 1);
  levels(LevelTennisKids, 2);
  levels(LevelPadel, 3);
  ParaClass.AddObject(none, nullptr);
  for (TParaClass* paraClass : FTournament.ParaClasses())
    ParaClass.AddObject(paraClass->Name, paraClass);
  ParaStatus.Add(none, 0);
  int32_t code = 1;
  for (const char* status : {"N", "R", "C", "FRD", "CNC"})
    ParaStatus.Add(QString::fromLatin1(status), code++);
  const TOrganizationProfile& profile = OrganizationProfile();
  StateList.Visible = profile.UseStates;
  StateText.Visible = !profile.UseStates;
  if (profile.UseStates) {
    StateList.Add(none);
    for (const QString& state : profile.OrganizationStates.split(u'\r', Qt::SkipEmptyParts))
      StateList.Add(state);
    StateList.SortByText(1);
  }
}

// The set-up rules, in order; later rules overrule earlier ones.
void TPlayerPropertiesForm::SetUpControls() {
  const TOrganizationProfile& profile = OrganizationProfile();
  const int32_t organization = FTournament.Organization();
  const int32_t sport = FTournament.Sport();
  const int edition = Edition();
  const bool federation = IsFederationEdition();
  const TTournament& t = FTournament;
  PageVisible.fill(true);
  ActivePage = plpGeneral;

  // 2, 3: the events list and the weigh-in panel of judo.
  FillEvents();
  WeighInPanel.Visible = sport == sportJudo;
  // 4: the grid and the zoom kept in the tournament.
  Grid.SetTournament(&FTournament);
  Grid.RightClickSelect = false;
  Grid.UI = &FUI;
  Grid.OnAvailabilityChange = [this] { PlayerAvailabilityChanged = true; };
  SetZoom(FServices.AvailabilityView ? FServices.AvailabilityView() : 60);

  // 5: the Sport page.
  LevelLabel.Visible = Level1.Visible = Level2.Visible = Level3.Visible = profile.UseLevels;
  ParaClassLabel.Visible = ParaClass.Visible = ParaStatusLabel.Visible = ParaStatus.Visible = profile.UseParaClasses;
  ZRPLabel.Visible = ZRPSingles.Visible = ZRPDoubles.Visible = profile.UseZRP;
  Ranking2.Visible = t.UseDoublesRanking;
  Level3.Visible = Level3.Visible && t.UseMixedLevel;
  Ranking3.Visible = t.UseMixedRanking;
  Rating3.Visible = t.UseMixedRating;
  Rating2.Visible = t.UseDoublesRating;
  if (sport == sportJudo)
    Level2.Visible = Ranking2.Visible = Rating2.Visible = false;
  if (!profile.UseRating)
    RatingLabel.Visible = Rating1.Visible = Rating2.Visible = Rating3.Visible = false;
  PointsLabel.Visible = Points1.Visible = Points2.Visible = profile.UsePoints;
  Points3.Visible = profile.UsePoints && t.UseMixedPoints;
  // 6: the captions.
  auto caption = [](const char* word, bool mixed) {
    return QString::fromLatin1(word) + QStringLiteral(" ") + (mixed ? QStringLiteral("S/D/M:") : QStringLiteral("S/D:"));
  };
  RankingLabel.Caption = caption("Ranking", t.UseMixedRanking);
  RatingLabel.Caption = caption("Rating", t.UseMixedRating);
  LevelLabel.Caption = caption("Level", t.UseMixedLevel);
  PointsLabel.Caption = caption("Points", t.UseMixedPoints);
  if (organization == 17)
    LevelLabel.Caption = RatingLabel.Caption;
  if (sport == sportJudo)
    LevelLabel.Caption = Program().LevelTerm + QStringLiteral(":");
  // 7.
  BackNr.Visible = t.UseBackNr;
  ForeignID.Visible = t.ShowForeignID;
  // 8: city, state, postal code.
  CityStatePostalCode = Program().CityStatePostalCodeOrder;
  // 9.
  PageVisible[plpCodeViolations] = federation || profile.UseCodeViolations;
  MedicalButton.Visible = edition == edDEZURA;
  MedicalButton.Enabled = FServices.Medical != nullptr;
  // 10.
  if (organization == 14)
    EntryDate.Enabled = EntryTime.Enabled = EntryMethod.Enabled = false;
  // 11.
  AddViolationButton.Caption = QStringLiteral("Add");
  AddEntryOffenceButton.Caption = QStringLiteral("Add Entry Off");
  AddEntryOffenceButton.Visible = false;
  CodeViolationsPageCaption = QStringLiteral("Code Violations");
  if (organization == 17) {
    AddViolationButton.Caption = LoadStr(str::playerdialog::AddCodeV);
    AddEntryOffenceButton.Visible = true;
    AddEntryOffenceButton.Caption = LoadStr(str::playerdialog::Withdrawal);
    CodeViolationsPageCaption = LoadStr(str::playerdialog::Offences);
  }
  // 12: the federation editions keep the General and Code Violations pages.
  Name.Caption = QStringLiteral("Last Name:");
  CountryLabel.Caption = QStringLiteral("Country:");
  if (federation) {
    AddViolationButton.Caption = LoadStr(str::playerdialog::AddCodeV);
    AddEntryOffenceButton.Visible = true;
    for (int32_t page : {plpEvents, plpAddress, plpSport, plpAvailability, plpFee, plpNote, plpMessages})
      PageVisible[size_t(page)] = false;
    Name.Caption = QStringLiteral("Family Name:");
    CountryLabel.Caption = QStringLiteral("Nationality:");
    Club.Visible = ClubButton.Visible = EntryDate.Visible = EntryTime.Visible = EntryMethod.Visible =
        MiddleName.Visible = false;
    CountryOnGeneral = PhoneOnGeneral = true;
  }
  // 13.
  if (edition == edRUREDI) {
    PageVisible[plpAvailability] = PageVisible[plpNote] = true;
    EmailOnGeneral = true;
  }
  // 14, 15.
  Quad.Visible = edition == edZIVOVA;
  MemberID.Caption = Program().MemberIDCaption + QStringLiteral(":");
  BankAccount.Visible = BankAccountName.Visible = false;
  // 16.
  StateLabel.Caption = QStringLiteral("State:");
  if (organization == 17) {
    PointsLabel.Visible = Points1.Visible = Points2.Visible = Points3.Visible = false;
    StateLabel.Caption = QStringLiteral("County:");
  }
  CountyLabel.Caption = QStringLiteral("Play County:");
  CountyLabel.Visible = County.Visible = organization == 17;
  // 17.
  AsianName.Visible = sport == sportBadminton || profile.UseAsianNames;
  // 18.
  PlaysPreviousWeek.Visible = IsOneOf(organization, {1, 57, 104});
  PlayerNr.Visible = IsOneOf(organization, {1, 104});
  // 19.
  RankingProLabel.Visible = RankingPro.Visible = RankingJuniorLabel.Visible = RankingJunior.Visible =
      organization == 17 || organization == 31;
  RGLabel.Visible = RGJUAK.Visible = RGSEN.Visible = organization == 52;
  // 20.
  RankingsPanel.Visible = !profile.UseRankingCategories;
  RankingCategoryPanel.Visible = profile.UseRankingCategories;
  // 21.
  const bool knltb = organization == 104;
  LevelTennisKids.Visible = PadelLabel.Visible = LevelPadel.Visible = RatingPadel.Visible = knltb;
  if (knltb) {
    CountyLabel.Caption = QStringLiteral("TennisKids:");
    CountyLabel.Visible = true;
  }

  AddPaymentButton.Enabled = FServices.Payments != nullptr;
  ReceiptButton.Enabled = FServices.Receipts != nullptr;
  AddViolationButton.Enabled = FServices.CodeViolations != nullptr;
  AddEntryOffenceButton.Enabled = FServices.EntryOffences != nullptr;
  ClubButton.Enabled = bool(FServices.ChooseClub);
}

// ---- loading ---------------------------------------------------------------------------------------

void TPlayerPropertiesForm::SetPlayer(TPlayer* player) {
  FPlayer = player;
  PlayerAvailabilityChanged = false;
  FStartMemberID = FOrgMemberID = player->MemberID;
  // A player not named yet (Add Player) keeps the dialog's own caption.
  const QString name = player->FormatName().trimmed();
  Caption = name.isEmpty() ? LoadStr(str::playerdialog::NewPlayerCaption)
                           : name + QStringLiteral(" ") + LoadStr(str::playerdialog::Properties);
  const int32_t infoOrganization = FTournament.TournamentInformations().TournamentOrganization();
  AsianName.Enabled = infoOrganization != 24 && infoOrganization != 121;
  LoadGeneral();
  LoadSport();
  // 10: the other pages.
  {
    // Loading the Events page: ticks, the first entry's event selected, the grid, partners.
    for (TEventRow& row : Events)
      row.Ticked = false;
    SelectedEvent = -1;
    TEvent* first = nullptr;
    for (TEntry* entry : player->Entries())
      for (size_t i = 0; i < Events.size(); ++i)
        if (Events[i].Event == entry->Event()) {
          Events[i].Ticked = true;
          if (!first) {
            first = entry->Event();
            SelectedEvent = int32_t(i);
          }
        }
    Grid.SetAvailabilityList(&player->Availability());
    Grid.MatchList().Clear();
    for (TEntry* entry : player->Entries()) {
      entry->GetScheduledMatches();
      for (TMatch* match : entry->ScheduledMatches())
        Grid.MatchList().Add(match);
    }
    FillPartners(first, player);
    FillAvailabilityPartners();
    PlaysPreviousWeek.Checked = player->PlaysPreviousWeek;
    EntryInfo.Text = player->OnlineEntryInfo;
  }
  FillExtraItems();
  FillPayments();
  Discount.SetAmount(player->Discount, 2);
  UpdateFees();
  Memo.Text = player->Memo;
  FillMessages();
  FillCodeViolations();
  FillRankings();
  UpdateMarks();
}

void TPlayerPropertiesForm::LoadGeneral() {
  const TPlayer* p = FPlayer;
  PlayerNr.Text = QString::number(p->ID());
  Name.Text = p->LastName;
  MiddleName.Text = p->MiddleName;
  FirstName.Text = p->FirstName;
  Gender.SelectCode(p->Gender);
  DateOfBirth.Text = p->DateOfBirth == 0 ? QString() : FormatDateTime(QStringLiteral("ddddd"), p->DateOfBirth);
  AsianName.Checked = p->HasAsianName;
  BackNr.Text = NumberOrEmpty(p->BackNr);
  Weight.Text = WeightText(p->Weight);
  Weight2.Text = WeightText(p->Weight2);
  EntryWeight.Text = WeightText(p->entryWeight);
  WeightChecked.Checked = p->WeightChecked;
  if (IsFederationEdition()) {
    FMemberIDReadOnly = p->Validated;
    MemberID.Enabled = !p->Validated;
    MemberID.Text = p->KXADVisible() ? p->MemberID : QString();
  } else {
    FMemberIDReadOnly = false;
    MemberID.Enabled = true;
    MemberID.Text = p->MemberID;
  }
  ForeignID.Text = p->ForeignID;
  Club.SelectObject(p->Club());
  Quad.Checked = p->QuadPlayer;
  Address.Text = p->Address;
  Address2.Text = p->Address2;
  Address3.Text = p->Address3;
  PostalCode.Text = p->PostalCode;
  City.Text = p->City;
  // A stored state the list does not hold is added, so it is shown and kept on apply.
  if (StateList.Visible) {
    StateList.ItemIndex = -1;
    for (int32_t i = 1; i < StateList.Count(); ++i)
      if (StateList.Items[size_t(i)].Text == p->State)
        StateList.ItemIndex = i;
    if (StateList.ItemIndex < 0 && !p->State.isEmpty())
      StateList.ItemIndex = StateList.Add(p->State);
  }
  StateText.Text = p->State;
  Country.SelectObject(p->Country);
  PhoneHome.Text = p->PhoneHome;
  PhoneOffice.Text = p->PhoneOffice;
  Mobile.Text = p->Mobile;
  Email.Text = p->Email;
  BankAccount.Text = p->BankAccount;
  BankAccountName.Text = p->BankAccountName;
  EntryDate.Date = std::floor(p->entryDate);
  EntryTime.SetTime(p->entryDate);
  EntryMethod.SelectCode(p->EntryMethod);
}

void TPlayerPropertiesForm::LoadSport() {
  const TPlayer* p = FPlayer;
  Rating1.Text = p->Rating1AsString();
  Rating2.Text = p->Rating2AsString();
  Rating3.Text = p->Rating3AsString();
  const TPlayerLevelEntry* levels = p->PlayerLevelEntries().FindPlayerLevelType(1);
  Level1.SelectObject(levels ? levels->Level1 : nullptr);
  Level2.SelectObject(levels ? levels->Level2 : nullptr);
  Level3.SelectObject(levels ? levels->Level3 : nullptr);
  if (FTournament.Organization() == 104) {
    const TPlayerLevelEntry* kids = p->PlayerLevelEntries().FindPlayerLevelType(2);
    LevelTennisKids.SelectObject(kids ? kids->Level1 : nullptr);
    const TPlayerLevelEntry* padel = p->PlayerLevelEntries().FindPlayerLevelType(3);
    LevelPadel.SelectObject(padel ? padel->Level2 : nullptr);
    const TRatingEntry* padelRating = p->RatingEntries().FindRatingType(3);
    RatingPadel.Text = padelRating ? FormatRating(padelRating->Rating2) : QString();
  }
  if (OrganizationProfile().UseZRP) {
    ZRPSingles.Text = p->ZRP1AsString();
    ZRPDoubles.Text = p->ZRP2AsString();
  }
  County.SelectObject(p->County);
  ParaClass.SelectObject(p->ParaClass);
  ParaStatus.SelectCode(p->ParaClassStatus);
  Ranking1.Text = NumberOrEmpty(p->Ranking1);
  Ranking2.Text = NumberOrEmpty(p->Ranking2);
  Ranking3.Text = NumberOrEmpty(p->Ranking3);
  RankingPro.Text = NumberOrEmpty(p->SeedRankingPro);
  RankingJunior.Text = NumberOrEmpty(p->SeedRankingJunior);
  RGJUAK.Text = NumberOrEmpty(p->DTBRGJUAK);
  RGSEN.Text = NumberOrEmpty(p->DTBRGSEN);
  Points1.Text = p->Points1AsString();
  Points2.Text = p->Points2AsString();
  Points3.Text = p->Points3AsString();
}

// ---- live marks, stepping, the club button ----------------------------------------------------------

void TPlayerPropertiesForm::UpdateMarks() {
  const QString memberId = MemberID.Text;
  MemberIDRed = !memberId.isEmpty() && !IsValidMemberID(memberId);
  MemberIDInvalid.Visible = MemberIDRed;
  BankAccountRed = !BankAccount.Text.isEmpty() && FServices.IsValidIBAN && !FServices.IsValidIBAN(BankAccount.Text);
  const std::array<const TTextField*, 3> ratings{&Rating1, &Rating2, &Rating3};
  const std::array<const TTextField*, 3> points{&Points1, &Points2, &Points3};
  for (size_t i = 0; i < 3; ++i) {
    RatingRed[i] = !ratings[i]->Text.isEmpty() && ParseRating(ratings[i]->Text) == 0;
    PointsRed[i] = !points[i]->Text.isEmpty() && ParseRating(points[i]->Text) == 0;
  }
}

void TPlayerPropertiesForm::Step(int32_t delta) {
  if (!ApplyPlayer() || !FServices.Stepper)
    return;
  if (TPlayer* next = FServices.Stepper->StepPlayer(delta))
    SetPlayer(next);
}

void TPlayerPropertiesForm::ChooseClub() {
  if (!FServices.ChooseClub)
    return;
  TClub* chosen = nullptr;
  const bool ok = FServices.ChooseClub(chosen);
  Club.Clear();
  Club.AddObject(LoadStr(str::formkit::None), nullptr, listpictures::Club);
  for (TClub* club : FTournament.Clubs())
    Club.AddObject(club->Name, club, listpictures::Club);
  Club.SortByText(1);
  Club.SelectObject(ok ? chosen : (FPlayer ? FPlayer->Club() : nullptr));
  if (!Club.HasSelection())
    Club.ItemIndex = 0;
}

void TPlayerPropertiesForm::Close() {
  if (FServices.SetAvailabilityView)
    FServices.SetAvailabilityView(ZoomMinutes);
}
