#include "setup/tournamentpropertiesform.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"
#include "storage/settings.h"

TTournamentPropertiesForm::TTournamentPropertiesForm(const TTournamentPropertiesContext& context)
    : FContext(context),
      FTournament(context.Tournament),
      FDM(context.DM),
      FUI(context.UI),
      FDialogs(context.Dialogs),
      FTimeZones(std::make_unique<TKorvelTimeZones>(nullptr)),
      FDays(context.Tournament, context.UI) {
  using namespace str::tournamentproperties;
  const int32_t organization = FTournament.Organization();
  InitMenu();
  LoadTimeZones(context.TimeZones, context.CurrentStandardName);
  Referee.Caption = LoadStr(str::tournamentproperties::Referee) + u':';
  RefereePhone.Caption =
      LoadStr(str::tournamentproperties::Referee) + u' ' + LoadStr(str::tournamentproperties::Phone) + u':';
  RefereeEmail.Caption =
      LoadStr(str::tournamentproperties::Referee) + u' ' + LoadStr(str::tournamentproperties::EMail) + u':';
  const TTournamentDays& days = FTournament.TournamentDays();
  FDays.Calendar = days.IsEmpty() ? context.Today : DateOf(days[days.Count() - 1]->Date) + 1;
  FDays.OnDayTaken = [this](TDateTime taken) {
    if (PreviousWeek.Visible && PreviousWeekDate < EncodeDate(2000, 1, 1) &&
        !FTournament.TournamentDays().IsEmpty())
      PreviousWeekDate = taken - 1;
  };
  TournamentType.Visible = false;
  Grading.Visible = false;
  PreviousWeek.Visible = organization == 1 || organization == 104;
  const bool useStates = OrganizationProfile().UseStates;
  StateList.Visible = useStates;
  State.Visible = !useStates;
  if (useStates)
    LoadStates();
  LoadTournamentTypes();
  FillFixedLists();
  if (organization == 69) {
    CountryFirstAddress = true;
    Address3.Visible = false;
  }
  Category.Visible = false;
  Byes.Visible = false;
  for (TTextField* field : {&Logo, &Banner, &City, &State, &Website, &Twitter, &Phone, &Fax, &Email})
    field->MaxLength = 50;
  LoadCountries();
  LoadSettings();
  LoadLeagues();
  LoadEvents();
  LoadLocations();
  LoadDays();
  LoadTimes();
  LoadScoringFormats();
  LoadDrawFormats();
  LoadOfficials();
  LoadEntryFormItems();
  ShowCourtInDraws.Caption = LoadStr(str::tournamentproperties::ShowCourtInDraws)
                                 .replace(QStringLiteral("%s"), Program().CourtTermLower);
  ImportButton.Visible = FTournament.Sport() != sportJudo;
  ImportButton.Enabled = FDialogs.Has(TSetupDialog::ImportTournament);
}

TTournamentPropertiesForm::~TTournamentPropertiesForm() = default;

int32_t TTournamentPropertiesForm::PageHelpContext(int32_t page) {
  switch (page) {
    case ppInfo:
      return 11010;
    case ppEvents:
      return 11020;
    case ppDays:
      return 11030;
    case ppTimes:
      return 11040;
    case ppLocations:
      return 11050;
    case ppRoundRobins:
      return 11070;
    case ppEntryFees:
      return 11080;
    case ppDraws:
      return 11090;
    case ppScheduling:
      return 11095;
    case ppOfficials:
      return 11100;
    case ppAddress:
      return 11110;
    case ppScore:
      return 11120;
    default:
      return HelpContext;
  }
}

int32_t TTournamentPropertiesForm::PageNumber(TPropertiesPage page, int32_t sport) {
  switch (page) {
    case TPropertiesPage::Info:
      return ppInfo;
    case TPropertiesPage::Days:
      return ppDays;
    case TPropertiesPage::Locations:
      return ppLocations;
    case TPropertiesPage::Events:
      return sport == sportJudo ? ppDivision : ppEvents;
    case TPropertiesPage::Officials:
      return ppOfficials;
  }
  return ppInfo;
}

void TTournamentPropertiesForm::InitMenu() {
  using namespace str::tournamentproperties;
  const bool judo = FTournament.Sport() == sportJudo;
  struct TPageRow {
    int32_t Page;
    TStringEntry Caption;
    int32_t Image;
    bool Shown;
  };
  const TPageRow pages[] = {
      {ppInfo, Info, 0, true},
      {ppAddress, Address, 1, true},
      {ppDivision, Division, 2, judo},
      {ppEvents, Events, 3, !judo},
      {ppDays, Days, 4, true},
      {ppTimes, Times, 5, true},
      {ppLocations, Locations, 6, true},
      {ppRoundRobins, RoundRobins, 7, true},
      {ppEntryFees, EntryFees, 9, !judo},
      {ppDraws, Draws, 8, !judo},
      {ppScheduling, Scheduling, 10, true},
      {ppScore, Score, 11, true},
      {ppOfficials, Officials, 12, !judo},
      {ppDrawFormat, DrawFormat, 8, judo},
  };
  Menu.clear();
  for (const TPageRow& row : pages) {
    if (!row.Shown)
      continue;
    QString caption = LoadStr(row.Caption);
    if (row.Page == ppLocations)
      caption += Program().CourtsTerm;
    Menu.push_back({row.Page, caption, row.Image});
  }
  SelectMenuEntry(0);
}

void TTournamentPropertiesForm::SelectMenuEntry(int32_t index) {
  if (index < 0 || index >= int32_t(Menu.size()))
    return;
  MenuIndex = index;
  ActivePage = Menu[size_t(index)].Page;
  PageCaption = Menu[size_t(index)].Caption;
}

void TTournamentPropertiesForm::ShowPage(int32_t page) {
  for (size_t i = 0; i < Menu.size(); ++i)
    if (Menu[i].Page == page) {
      SelectMenuEntry(int32_t(i));
      return;
    }
}

bool TTournamentPropertiesForm::HiddenKey(QChar letter) {
  switch (letter.toUpper().unicode()) {
    case u'P':
      if (FDialogs.Has(TSetupDialog::CategoryPicker))
        FDialogs.PickEventsByCategory();
      return true;
    case u'U':
      if (FTournament.Organization() != 17)
        return false;
      Grading.Enabled = !Grading.Enabled;
      return true;
    case u'L':
      MenuRevealed = true;
      SelectMenuEntry(0);
      return true;
    default:
      return false;
  }
}

void TTournamentPropertiesForm::Import() {
  if (!ImportButton.Visible || !ImportButton.Enabled)
    return;
  if (int32_t(FDays.Days().size()) != FTournament.TournamentDays().Count())
    SaveDays();
  if (FTournament.TournamentDays().IsEmpty()) {
    ShowPage(ppDays);
    if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::tournamentproperties::NoDaysImport)))
      return;
  }
  const TImportedParts parts = FDialogs.ImportTournament();
  TSettings& s = FDM.Settings();
  if (parts.Organizer)
    LoadOrganizer();
  if (parts.Address)
    LoadAddress();
  if (parts.Events) {
    FTournament.Events().Sort();
    LoadEvents();
  }
  if (parts.Times) {
    TimesPerDay.SetValue(s.GetSettingInteger(QStringLiteral("NrTimes"), 0));
    FTournament.TournamentDays().SetNrOfTimesPerDay(TimesPerDay.Value());
    LoadTimes();
  }
  if (parts.Locations)
    LoadLocations();
  if (parts.EntryFee)
    LoadEntryFee();
  if (parts.ExtraItems)
    LoadEntryFormItems();
  if (parts.ScoringFormats)
    LoadScoringFormats();
  if (parts.Officials)
    LoadOfficials();
}
