#include "setup/eventpropertiesform.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/eventwalk.h"
#include "setup/qordrawsetup.h"
#include "setup/setupdialogs.h"
#include "storage/settings.h"

namespace {
// Organizations that offer no "Any Gender" events.
bool OffersAnyGender(int32_t organization) {
  for (int32_t without : {28, 31, 39, 41, 57, 59, 85})
    if (organization == without)
      return false;
  return true;
}

// The date a picker shows for a date the event does not store: the tournament's first (or
// last) day, or today without days.
TDateTime TournamentDayOrToday(const TTournament& tournament, bool last, TDateTime today) {
  const auto& days = tournament.TournamentDays();
  if (days.Count() == 0)
    return today;
  return DateOf(days[last ? days.Count() - 1 : 0]->Date);
}

// A date-time's day in the picker and its time in the time box ("hh:nn", also midnight).
void ShowDateAndTime(TDateTime value, TDateField& date, TTimeField& time) {
  time.Text = QStringLiteral("00:00");
  if (value > 0) {
    date.Date = DateOf(value);
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    time.Text = QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
  }
}
}  // namespace

TEventPropertiesForm::TEventPropertiesForm(const TEventPropertiesContext& context)
    : Grading(context.Tournament),
      FTournament(context.Tournament),
      FSettings(context.Settings),
      FUI(context.UI),
      FDialogs(context.Dialogs),
      FToday(context.Today) {
  SetUpControls();
}

TEventPropertiesForm::~TEventPropertiesForm() = default;

void TEventPropertiesForm::SetUpControls() {
  using namespace str::eventproperties;
  const int32_t edition = Edition();
  const int32_t organization = FTournament.Organization();
  const bool federation = IsFederationEdition();
  const TOrganizationProfile& profile = OrganizationProfile();
  Caption = LoadStr(str::eventproperties::Caption);

  Grid.SetTournament(&FTournament);
  Grid.RightClickSelect = false;
  Grid.UI = &FUI;
  Grid.OnAvailabilityChange = [this] { AvailabilityChanged = true; };
  SetZoom(60);

  for (int32_t code = 1; code <= 5; ++code)
    Gender.Add(GenderToText(code), code);
  if (edition == edZIVOVA || OffersAnyGender(organization))
    Gender.Add(GenderToText(6), 6);
  if (edition == edZIVOVA || organization == 72)
    Gender.Add(GenderToText(7), 7);
  Type.Add(EventTypeToText(1), 1);
  if (FTournament.Sport() != sportJudo)
    Type.Add(EventTypeToText(2), 2);
  const QString none = LoadStr(str::formkit::None);
  Level.AddObject(none, nullptr);
  for (const TPlayerLevel* level : FTournament.PlayerLevels())
    if (level->LevelType() == 1 || level->LevelType() == 2)
      Level.AddObject(level->Name, level);
  Level.ItemIndex = 0;
  ParaClass.AddObject(none, nullptr);
  for (const TParaClass* paraClass : FTournament.ParaClasses())
    ParaClass.AddObject(paraClass->Name, paraClass);
  ParaClass.ItemIndex = 0;
  EntryRestrictions.Add(QStringLiteral("None"), 0);
  EntryRestrictions.Add(QStringLiteral("Staged"), 1);
  EntryRestrictions.Add(QStringLiteral("Weeklong"), 2);
  EntryRestrictions.Add(QStringLiteral("County"), 3);

  ParaClass.Visible = profile.UseParaClasses;
  PrizeMoneyPage.Visible = organization == 31;
  MinWeight.Visible = MaxWeight.Visible = FTournament.Sport() == sportJudo;
  SeparateSeeding.Caption = LoadStr(str::eventproperties::SeparateSeeding);
  if (federation) {
    Level.Visible = MinAge.Visible = MaxAge.Visible = Fee.Visible = false;
    SeparateSeeding.Caption = LoadStr(str::qordrawsetup::QualEvent);
    Name.Enabled = Gender.Enabled = Type.Enabled = false;
  }
  MaxEntries.Visible = ReserveList.Visible = profile.UseMaxOnlineEntries;
  AvailabilityPage.Visible = !federation;
  Draws = std::make_unique<TQorDrawSetup>(FTournament, FSettings, FUI, SeparateSeeding);
  Draws->SetUp();

  Grading.PageIndex = epGrading;
  Grading.InitGradings();
  DatesPage.Visible = organization == 99;
  EntryDates.Visible = false;
  CopyFromButton.Enabled = FDialogs.Has(TSetupDialog::SelectEvent);
  PreviousNext.Visible = false;

  FBlockEdit = false;
  if (!FSettings.GetSettingString(QStringLiteral("LTASiebelID"), QString()).isEmpty()) {
    SetBlockEdit(true);
    FUI.ShowMessage(TMessageKind::Information, LoadStr(SiebelInformation));
  }
}

void TEventPropertiesForm::SetWalk(std::vector<TEvent*> rows) {
  FWalk = std::move(rows);
  PreviousNext.Visible = !FWalk.empty();
}

void TEventPropertiesForm::SetEvent(TEvent* event) {
  const int32_t organization = FTournament.Organization();
  FEvent = event;
  FCheckSum = event->PropertiesLog();
  SelectedStage = -1;
  LoadStages();
  if ((organization == 1 || organization == 17 || organization == 104) && event->TournamentInformation()) {
    SetBlockEdit(true);
    SeparateSeeding.Enabled = true;
  }
  AvailabilityChanged = false;
  Grid.SetAvailabilityList(&event->Availability());
  LoadGeneral();
  Grading.Load(event);
  LoadDates();
  if (IsFederationEdition())
    Draws->Load(event);
  SelectedPrize = -1;
  LoadPrizeMoney();
}

void TEventPropertiesForm::LoadGeneral() {
  Name.Text = FEvent->Name;
  Fee.SetAmount(FEvent->Fee);
  Type.SelectCode(FEvent->EventType);
  Gender.SelectCode(FEvent->Gender);
  Level.SelectObject(FEvent->MaxLevel);
  ParaClass.SelectObject(FEvent->ParaClass);
  SeparateSeeding.Checked = FEvent->SeparateSeeding();
  MinAge.SetValue(FEvent->MinAge);
  MaxAge.SetValue(FEvent->MaxAge);
  MinWeight.SetValue(FEvent->MinWeight);
  MaxWeight.SetValue(FEvent->MaxWeight);
  if (OrganizationProfile().UseMaxOnlineEntries) {
    MaxEntries.SetValue(FEvent->MaxOnlineEntries);
    ReserveList.Checked = FEvent->MaxReserveEntries > 0;
  }
}

void TEventPropertiesForm::LoadDates() {
  UseStartDate.Checked = FEvent->StartDate > 0;
  StartDate.Date = FEvent->StartDate > 0 ? DateOf(FEvent->StartDate)
                                         : TournamentDayOrToday(FTournament, false, FToday);
  UseStartDateClick();
  UseEndDate.Checked = FEvent->EndDate > 0;
  EndDate.Date = FEvent->EndDate > 0 ? DateOf(FEvent->EndDate) : TournamentDayOrToday(FTournament, true, FToday);
  UseEndDateClick();
  if (FTournament.Organization() == 17) {
    DatesPage.Visible = true;
    DatesPage.Enabled = FDatesUnlocked;
    UseStartDate.Visible = UseEndDate.Visible = false;
    StartDate.Enabled = EndDate.Enabled = true;
    EntryDates.Visible = true;
  }
  for (TDateField* date : {&EntryStartDate, &EntryEndDate, &WithdrawalDate})
    date->Date = FToday;
  ShowDateAndTime(FEvent->EntryStartDate, EntryStartDate, EntryStartTime);
  ShowDateAndTime(FEvent->EntryEndDate, EntryEndDate, EntryEndTime);
  ShowDateAndTime(FEvent->WithdrawalDate, WithdrawalDate, WithdrawalTime);
  EntryRestrictions.SelectCode(FEvent->LTAEntryRestrictions);
}

void TEventPropertiesForm::UseStartDateClick() {
  StartDate.Enabled = UseStartDate.Checked;
  if (UseStartDate.Checked && FEvent && FEvent->StartDate == 0 && FTournament.TournamentDays().Count() > 0)
    StartDate.Date = TournamentDayOrToday(FTournament, false, FToday);
}

void TEventPropertiesForm::UseEndDateClick() {
  EndDate.Enabled = UseEndDate.Checked;
  if (UseEndDate.Checked && FEvent && FEvent->EndDate == 0 && FTournament.TournamentDays().Count() > 0)
    EndDate.Date = TournamentDayOrToday(FTournament, true, FToday);
}

void TEventPropertiesForm::SetBlockEdit(bool value) {
  FBlockEdit = value;
  if (!value)
    return;
  for (TFormField* field : std::initializer_list<TFormField*>{&Name, &Gender, &Type, &Level, &SeparateSeeding,
                                                              &MinAge, &MaxAge})
    field->Enabled = false;
}

void TEventPropertiesForm::ToggleLocked() {
  const int32_t organization = FTournament.Organization();
  if (organization == 17) {
    FDatesUnlocked = !FDatesUnlocked;
    DatesPage.Enabled = FDatesUnlocked;
    MinAge.Enabled = !MinAge.Enabled;
    MaxAge.Enabled = !MaxAge.Enabled;
  }
  if (organization == 17 || organization == 31)
    Grading.ToggleLocked();
}

TApplyResult TEventPropertiesForm::Step(int32_t delta) {
  TApplyResult result = Apply();
  if (!result)
    return result;
  if (TEvent* neighbour = NeighbourEvent(FWalk, FEvent, delta))
    SetEvent(neighbour);
  return result;
}

TApplyResult TEventPropertiesForm::Next() {
  return Step(1);
}

TApplyResult TEventPropertiesForm::Previous() {
  return Step(-1);
}
