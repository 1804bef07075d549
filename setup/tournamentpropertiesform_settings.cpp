#include "foundation/emailaddress.h"
#include "foundation/programcontext.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/itemlist.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/sportsetup.h"
#include "model/vocabulary/vocabulary.h"
#include "foundation/messagetext.h"
#include "setup/tournamentpropertiesform.h"
#include "setup/tournamenttypes.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The choice's entries sorted by their texts as the locale compares them.
void SortChoiceByText(TChoiceField& choice) {
  std::stable_sort(choice.Items.begin(), choice.Items.end(), [](const TChoiceItem& a, const TChoiceItem& b) {
    return QString::localeAwareCompare(a.Text, b.Text) < 0;
  });
}

// A blank fee is no fee; any other text must read as an amount (its sign dropped).
std::optional<Currency> FeeAmount(const TMoneyField& fee) {
  if (fee.Text.trimmed().isEmpty())
    return Currency();
  return fee.Amount();
}

QString JoinedRuleIds(const std::vector<TTournamentPropertiesForm::TRuleRow>& rules) {
  QStringList ids;
  for (const TTournamentPropertiesForm::TRuleRow& row : rules)
    if (row.Checked && row.Rule)
      ids << QString::number(row.Rule->RuleID);
  return ids.join(u',');
}
}  // namespace

// ---- the lists the settings draw on ----------------------------------------------------------

void TTournamentPropertiesForm::LoadTimeZones(const std::vector<TTimeZoneInfo>& zones,
                                              const QString& currentStandardName) {
  FTimeZones->Clear();
  for (const TTimeZoneInfo& info : zones) {
    TKorvelTimeZone* zone = FTimeZones->Add();
    zone->KeyName = info.KeyName;
    zone->StandardName = info.StandardName;
    zone->DaylightName = info.DaylightName;
    zone->DisplayName = info.DisplayName;
    zone->Bias = info.Bias;
  }
  FTimeZones->Sort();
  TimeZone.Clear();
  for (TKorvelTimeZone* zone : *FTimeZones) {
    const int32_t index = TimeZone.AddObject(zone->DisplayName, zone);
    // Several zones may share the computer's standard name: the last one in order stays.
    if (zone->StandardName == currentStandardName)
      TimeZone.ItemIndex = index;
  }
}

void TTournamentPropertiesForm::LoadCountries() {
  Country.Clear();
  Country.AddObject(LoadStr(str::formkit::None), nullptr);
  for (TCountry* country : FTournament.Countries())
    Country.AddObject(country->Name, country, country->ImageIndex);
  SortChoiceByText(Country);
}

void TTournamentPropertiesForm::LoadStates() {
  StateList.Clear();
  StateList.Add(LoadStr(str::formkit::None));
  for (const QString& line : OrganizationProfile().OrganizationStates.split(
           QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
    StateList.Add(line);
  SortChoiceByText(StateList);
}

void TTournamentPropertiesForm::LoadTournamentTypes() {
  const int32_t organization = FTournament.Organization();
  const std::vector<TTournamentTypeItem> types = TournamentTypeItems(organization);
  TournamentType.Clear();
  for (const TTournamentTypeItem& item : types)
    TournamentType.Add(item.Text, item.Number);
  TournamentType.Visible = !types.empty();
  Grading.Clear();
  if (organization == 17) {
    for (const TTournamentTypeItem& item : GradingItems())
      Grading.Add(item.Text, item.Number);
    Grading.Visible = true;
    // Changed only after the hidden unlock.
    Grading.Enabled = false;
  }
}

void TTournamentPropertiesForm::FillFixedLists() {
  using namespace str::tournamentproperties;
  const int32_t organization = FTournament.Organization();
  const int32_t sport = FTournament.Sport();
  PointsType.Clear();
  if (organization == 1 || organization == 104) {
    PointsType.Add(QStringLiteral("KNLTB"), 3);
    PointsType.Add(QStringLiteral("KNLTB - spelen op tijd"), 2);
  } else if (organization == 17) {
    PointsType.Add(QStringLiteral("LTA"), 10);
  } else if (organization == 98) {
    PointsType.Add(QStringLiteral("DTF"), 15);
  } else if (organization == 48) {
    PointsType.Add(QStringLiteral("NTF"), 17);
  }
  if (sport == sportBadminton)
    PointsType.Add(QStringLiteral("BWF"), 100);
  else if (sport == sportSquash)
    PointsType.Add(QStringLiteral("WSF"), 400);
  else if (sport == sportTableTennis)
    PointsType.Add(QStringLiteral("ITTF"), 300);
  PointsType.Add(LoadStr(PointsPerMatch), 0);
  PointsType.Add(LoadStr(PointsPerSet), 1);
  if (sport == sportDarts) {
    PointsType.Add(LoadStr(PointsPerGame), 4);
  } else if (sport == sportJudo) {
    PointsType.Add(QStringLiteral("Judo"), 600);
  } else if (sport == sportTennis || sport == sportPadel) {
    PointsType.Add(LoadStr(PointsPerGame), 4);
    PointsType.Add(QStringLiteral("QOR"), 13);
  }

  FillFeeChoices(FeeType, FeeCalculation);
  OnlineCurrency.Clear();
  for (int32_t code = 0; code <= 32; ++code)
    OnlineCurrency.Add(CurrencyToText(code), code);
  OnlineCurrency.ItemIndex = 0;
  ShowWomenFirst.Clear();
  ShowWomenFirst.Add(LoadStr(Unchanged), 0);
  ShowWomenFirst.Add(LoadStr(WomenFirst), 1);
  ShowWomenFirst.Add(LoadStr(MenFirst), 2);
  CourtAvailability.Clear();
  CourtAvailability.Add(LoadStr(AvailableManually).replace(QStringLiteral("%s"), Program().CourtsTermLower),
                        0);
  CourtAvailability.Add(LoadStr(AvailablePerCourt).replace(QStringLiteral("%s"), Program().CourtTermLower),
                        1);
  CourtAvailability.Add(LoadStr(AvailableUnlimited).replace(QStringLiteral("%s"), Program().CourtsTermLower),
                        2);
  CheckIn.Clear();
  CheckIn.Add(LoadStr(PerMatch), 0);
  CheckIn.Add(LoadStr(PerPlayer), 1);
  Byes.Clear();
  Byes.Add(LoadStr(ByesDefault), 0);
  Byes.Add(QStringLiteral("DBV"), 1);
  Byes.ItemIndex = 0;
  EventMaxMatchesPeriod.Clear();
  EventMaxMatchesPeriod.Add(LoadStr(PerDay), 0);
  EventMaxMatchesPeriod.Add(LoadStr(Per2Days), 1);
  EventMaxMatchesPeriod.Add(LoadStr(PerWeek), 101);
  EventMaxMatchesPeriod.Add(LoadStr(Per2Weeks), 102);
  EventMaxMatchesPeriod.Add(LoadStr(Per3Weeks), 103);
  EventMaxMatchesPeriod.Add(LoadStr(Per4Weeks), 104);
  EventMaxMatchesPeriod.ItemIndex = 0;
}

// ---- loading ----------------------------------------------------------------------------------

void TTournamentPropertiesForm::LoadOrganizer() {
  TSettings& s = FDM.Settings();
  Director.Text = s.GetSettingString(QStringLiteral("director"), QString());
  DirectorPhone.Text = s.GetSettingString(QStringLiteral("DirectorPhone"), QString());
  DirectorEmail.Text = s.GetSettingString(QStringLiteral("DirectorEmail"), QString());
}

void TTournamentPropertiesForm::LoadAddress() {
  TSettings& s = FDM.Settings();
  auto text = [&s](const char* name) { return s.GetSettingString(QString::fromLatin1(name), QString()); };
  Venue.Text = text("Location");
  Website.Text = text("LocationWebsite");
  Twitter.Text = text("LocationTwitter");
  Phone.Text = text("LocationPhone");
  Fax.Text = text("LocationFax");
  Email.Text = text("LocationEmail");
  Address1.Text = text("LocationAddress1");
  Address2.Text = text("LocationAddress2");
  Address3.Text = text("LocationAddress3");
  PostalCode.Text = text("LocationPostalCode");
  City.Text = text("LocationCity");
  const QString state = text("LocationState");
  if (StateList.Visible) {
    const QString none = LoadStr(str::formkit::None);
    for (int32_t i = 0; i < StateList.Count(); ++i)
      if (StateList.Items[size_t(i)].Text == none)
        StateList.ItemIndex = i;
    for (int32_t i = 0; i < StateList.Count(); ++i)
      if (StateList.Items[size_t(i)].Text == state)
        StateList.ItemIndex = i;
  } else {
    State.Text = state;
  }
  const TCountry* country = FTournament.Countries().FindKorvelCode(text("LocationCountry"));
  Country.SelectObject(country);
  if (TKorvelTimeZone* zone = FTimeZones->ItemByKeyName(text("TimeZone")))
    TimeZone.SelectObject(zone);
}

void TTournamentPropertiesForm::LoadEntryFee() {
  TSettings& s = FDM.Settings();
  FTournament.FeeType = s.GetSettingInteger(QStringLiteral("FeeType"), 0);
  FeeType.SelectCode(FTournament.FeeType);
  FeeTypeChanged();
  FeeCalculation.ItemIndex = FTournament.FeeCalculation;
  Fee1.SetAmount(s.GetSettingCurrency(QStringLiteral("Fee1"), Currency()));
  Fee2.SetAmount(s.GetSettingCurrency(QStringLiteral("Fee2"), Currency()));
  Fee3.SetAmount(s.GetSettingCurrency(QStringLiteral("Fee3"), Currency()));
  OnlineCurrency.SelectCode(s.GetSettingInteger(QStringLiteral("OnlinePaymentCurrency"), 0));
}

void TTournamentPropertiesForm::LoadSettings() {
  TSettings& s = FDM.Settings();
  TTournament& t = FTournament;
  const int32_t organization = t.Organization();
  auto text = [&s](const char* name) { return s.GetSettingString(QString::fromLatin1(name), QString()); };
  auto flag = [&s](const char* name, bool value) {
    return s.GetSettingBool(QString::fromLatin1(name), value);
  };
  auto number = [&s](const char* name, int32_t value) {
    return s.GetSettingInteger(QString::fromLatin1(name), value);
  };
  // 1. A tournament of the badminton federation is named and dated by the federation.
  if (t.TournamentInformations().TournamentOrganization() == 24 &&
      t.ClubName != QLatin1String("Badminton World Federation")) {
    TournamentName.Enabled = false;
    TournamentType.Enabled = false;
    AddDay.Enabled = false;
    DeleteDay.Enabled = false;
  }
  // 2.
  TournamentName.Text = text("Tournament");
  TournamentNr.Text = text("TournamentNr");
  TournamentNr.Enabled = !s.IsKNLTBDownload();
  TournamentType.ItemIndex = TournamentType.Count() > 0 ? 0 : -1;
  if (OrganizationProfile().UseTournamentType)
    TournamentType.SelectCode(t.TournamentType);
  if (organization == 17)
    Grading.SelectCode(number("TournamentGrading", 0));
  // 3.
  if (organization == 1 || organization == 104) {
    PreviousWeekDate = s.GetSettingFloat(QStringLiteral("PreviousWeekDate"), 0);
    ApplyPreviousWeekDefault();
  }
  // 4. to 7.
  LoadOrganizer();
  Referee.Text = text("Referee");
  RefereePhone.Text = text("RefereePhone");
  RefereeEmail.Text = text("RefereeEmail");
  Category.Text = text("Category");
  Logo.Text = s.GetSettingMemoFirstLine(QStringLiteral("TournamentLogo"));
  Banner.Text = s.GetSettingMemoFirstLine(QStringLiteral("DrawBanner"));
  LoadAddress();
  // 8.
  TimesPerDay.SetValue(number("NrTimes", 0));
  // 9.
  MatchWon.SetValue(t.PointsMatchWon);
  MatchDraw.SetValue(t.PointsMatchDraw);
  MatchLost.SetValue(t.PointsMatchLost);
  NoLoserPointsWalkover.Checked = t.NoLoserPointsWalkover;
  SetWon3.SetValue(t.PointsSetWon3);
  SetWon2.SetValue(t.PointsSetWon2);
  SetWon1.SetValue(t.PointsSetWon1);
  SetDraw.SetValue(t.PointsSetDraw);
  SetLost1.SetValue(t.PointsSetLost1);
  SetLost2.SetValue(t.PointsSetLost2);
  SetLost3.SetValue(t.PointsSetLost3);
  PointsType.SelectCode(t.PointsType);
  PointsTypeChanged();
  Rules.clear();
  for (TRule* rule : t.RuleList())
    Rules.push_back({rule, rule->Caption, rule->Active});
  SelectedRule = -1;
  // 10.
  FeeType.SelectCode(t.FeeType);
  FeeTypeChanged();
  FeeCalculation.ItemIndex = t.FeeCalculation;
  Fee1.SetAmount(t.Fee1);
  Fee2.SetAmount(t.Fee2);
  Fee3.SetAmount(t.Fee3);
  OnlineCurrency.SelectCode(number("OnlinePaymentCurrency", 0));
  // 11.
  ShowMatchNrsInDraws.Checked = flag("ShowMatchNrsInDraws", organization == 17);
  ShowDurationInDraws.Checked = flag("ShowDurationInDraws", false);
  ShowRoundRobinRounds.Checked = flag("ShowRoundRobinRounds", true);
  ShowSeedBold.Checked = flag("ShowSeedBold", true);
  ShowByeNrs.Checked = flag("ShowByeNrs", true);
  ShowWomenFirst.ItemIndex = number("ShowWomenFirst", 2);
  ShowPartnersAlpha.Checked = flag("ShowPartnersAlpha", true);
  OfficialNeutrality.Checked = flag("OfficialNeutrality", false);
  ShowCourtInDraws.Checked = flag("ShowCourtInDraws", false);
  ShowLocationInDraws.Checked = flag("ShowLocationInDraws", false);
  BalanceHomeAway.Checked = flag("BalanceHomeAway", false);
  PlayerBreakTime.SetValue(number("PlayerBreakTime", 30));
  CheckIn.SelectCode(number("CheckIn", 0));
  FirstCheckIn.Checked = flag("FirstCheckIn", false);
  UseOOP.Checked = flag("UseOOP", false);
  RememberMaxMatches.Checked = flag("RememberMaxMatches", true);
  MaxMatchesPerDay.SetValue(number("MaxMatchesPerDay", 3));
  MaxMatchesPerEvent.SetValue(number("MaxMatchesPerEvent", 2));
  EventMaxMatchesPeriod.SelectCode(number("EventMaxMatchesPeriod", 0));
  MaxSinglesPerDay.SetValue(number("MaxSinglesPerDay", 2));
  ScheduleMatchDuration.SetValue(number("ScheduleMatchDuration", 75));
  CheckNextMatchScheduled.Checked = flag("CheckNextMatchScheduled", true);
  CheckNextMatchWarned.Checked = flag("CheckNextMatchWarned", false);
  CheckSwapMatches.Checked = flag("CheckSwapMatches", true);
  AutoCompleteScore.Checked = flag("AutoCompleteScore", true);
  // 12.
  CourtAvailability.SelectCode(t.CourtAvailability);
}

void TTournamentPropertiesForm::ApplyPreviousWeekDefault() {
  const TTournamentDays& days = FTournament.TournamentDays();
  if (PreviousWeekDate < EncodeDate(2000, 1, 1) && !days.IsEmpty())
    PreviousWeekDate = DateOf(days[0]->Date) - 1;
}

// ---- the page handlers ---------------------------------------------------------------------

bool TTournamentPropertiesForm::IsValidTwitter(const QString& text) {
  if (TrimControl(text).isEmpty())
    return true;
  if (!text.startsWith(u'#') && !text.startsWith(u'@'))
    return false;
  if (text.count(u'#') + text.count(u'@') > 1)
    return false;
  for (QChar c : {u'"', u'\'', u':', u';', u'<', u'>'})
    if (text.contains(c))
      return false;
  return true;
}

void TTournamentPropertiesForm::TournamentNameExit() {
  QString name = TournamentName.Text;
  for (QChar c : {u'"', u':', u';', u'<', u'>', u'|'})
    name.replace(c, u' ');
  TournamentName.Text = TrimControl(name);
}

void TTournamentPropertiesForm::PointsTypeChanged() {
  const int64_t type = PointsType.SelectedCode(-1);
  MatchPointsGroup.Visible = type == 0;
  SetPointsGroup.Visible = type == 1;
  StandingsPanel.Visible = type == 0 || type == 1 || type == 4;
}

void TTournamentPropertiesForm::FeeTypeChanged() {
  FeeGroup.Visible = FeeType.SelectedCode(-1) == 1;
}

void TTournamentPropertiesForm::CourtAvailabilityChanged() {
  LoadLocations();
}

void TTournamentPropertiesForm::MoveRule(int32_t step) {
  const int32_t to = SelectedRule + step;
  if (SelectedRule < 0 || SelectedRule >= int32_t(Rules.size()) || to < 0 || to >= int32_t(Rules.size()))
    return;
  std::swap(Rules[size_t(SelectedRule)], Rules[size_t(to)]);
  SelectedRule = to;
}

void TTournamentPropertiesForm::ChoosePicture(TTextField& field) {
  ChoosePictureFile(FUI, field, LoadStr(str::tournamentproperties::PictureFilter));
}

void TTournamentPropertiesForm::SaveCourtAvailability() {
  const bool selected = CourtAvailability.HasSelection();
  FTournament.CourtAvailability = selected ? int32_t(CourtAvailability.SelectedCode()) : -1;
  if (selected) {
    TSettings& s = FDM.Settings();
    s.SetSettingInteger(QStringLiteral("CourtAvailability"), FTournament.CourtAvailability);
    FTournament.CourtAvailability = s.GetSettingInteger(QStringLiteral("CourtAvailability"), 0);
  }
}

// ---- saving -------------------------------------------------------------------------------------

std::optional<TApplyResult> TTournamentPropertiesForm::CheckSettings() {
  using namespace str::tournamentproperties;
  if (TrimControl(TournamentName.Text).isEmpty())
    return TApplyResult::Failure(LoadStr(EnterName), &TournamentName, ppInfo);
  if (!TimeZone.HasSelection())
    return TApplyResult::Failure(LoadStr(InvalidTimeZone), &TimeZone, ppAddress);
  if (!IsValidTwitter(Twitter.Text))
    return TApplyResult::Failure(LoadStr(InvalidTwitter), &Twitter, ppAddress);
  for (TTextField* field : {&RefereeEmail, &RefereePhone, &DirectorEmail, &Email})
    field->Text = field->Text.trimmed();
  for (TTextField* field : {&RefereeEmail, &DirectorEmail, &Email})
    if (!field->Text.isEmpty() && !IsValidEmailAddress(field->Text))
      return TApplyResult::Failure(FillPlaceholders(LoadStr(InvalidEmail), {field->Text}), field);
  // A fee that is no amount is refused rather than stored as nothing.
  for (TMoneyField* fee : {&Fee1, &Fee2, &Fee3})
    if (!FeeAmount(*fee))
      return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), fee, ppEntryFees);
  // So is a time cell that is no time, the cell still being edited included.
  if ((InvalidCell = FDays.FirstInvalidCell()))
    return TApplyResult::Failure(FillPlaceholders(LoadStr(str::daytimes::NotATime),
                                                  {FDays.Cell(InvalidCell->first, InvalidCell->second)}),
                                 nullptr, ppTimes);
  return std::nullopt;
}

void TTournamentPropertiesForm::WriteSettings(TSettings& s) {
  const int32_t organization = FTournament.Organization();
  auto text = [&s](const char* name, const QString& value) {
    s.SetSettingString(QString::fromLatin1(name), value);
  };
  auto flag = [&s](const char* name, const TCheckField& field) {
    s.SetSettingBool(QString::fromLatin1(name), field.Checked);
  };
  auto number = [&s](const char* name, int64_t value) {
    s.SetSettingInteger(QString::fromLatin1(name), int32_t(value));
  };
  text("Tournament", TournamentName.Text);
  text("TournamentNr", TournamentNr.Text);
  if (TournamentType.HasSelection())
    number("TournamentType", TournamentType.SelectedCode());
  number("TournamentGrading", Grading.SelectedCode(0));
  text("director", Director.Text);
  text("DirectorPhone", DirectorPhone.Text);
  s.SetSettingFloat(QStringLiteral("PreviousWeekDate"),
                    organization == 1 || organization == 104 ? PreviousWeekDate : 0);
  text("DirectorEmail", DirectorEmail.Text);
  text("Referee", Referee.Text);
  text("RefereePhone", RefereePhone.Text);
  text("RefereeEmail", RefereeEmail.Text);
  s.SetSettingMemoText(QStringLiteral("TournamentLogo"), Logo.Text);
  s.SetSettingMemoText(QStringLiteral("DrawBanner"), Banner.Text);
  number("NrTimes", TimesPerDay.Value());
  FTournament.TournamentDays().SetNrOfTimesPerDay(TimesPerDay.Value());
  text("Category", Category.Text);
  text("Location", Venue.Text);
  text("LocationWebsite", Website.Text.trimmed());
  text("LocationTwitter", Twitter.Text.trimmed());
  text("LocationPhone", Phone.Text);
  text("LocationFax", Fax.Text);
  text("LocationEmail", Email.Text);
  text("LocationAddress1", Address1.Text);
  text("LocationAddress2", Address2.Text);
  text("LocationAddress3", Address3.Text);
  text("LocationPostalCode", PostalCode.Text);
  text("LocationCity", City.Text);
  if (StateList.Visible)
    text("LocationState",
         StateList.SelectedText() == LoadStr(str::formkit::None) ? QString() : StateList.SelectedText());
  else
    text("LocationState", State.Text);
  const TCountry* country = Country.SelectedObject<TCountry>();
  text("LocationCountry", country ? country->KorvelCode : QString());
  text("TimeZone", TimeZone.SelectedObject<TKorvelTimeZone>()->KeyName);
  number("MatchPointsWon", MatchWon.Value());
  number("MatchPointsLost", MatchLost.Value());
  number("MatchPointsDraw", MatchDraw.Value());
  flag("NoLoserPointsWalkover", NoLoserPointsWalkover);
  number("SetPointsWon1", SetWon1.Value());
  number("SetPointsWon2", SetWon2.Value());
  number("SetPointsWon3", SetWon3.Value());
  number("SetPointsDraw", SetDraw.Value());
  number("SetPointsLost1", SetLost1.Value());
  number("SetPointsLost2", SetLost2.Value());
  number("SetPointsLost3", SetLost3.Value());
  number("PointsType", PointsType.SelectedCode(0));
  text("StandingRules", JoinedRuleIds(Rules));
  number("FeeType", FeeType.SelectedCode(0));
  number("FeeCalculation", FeeCalculation.ItemIndex);
  s.SetSettingCurrency(QStringLiteral("Fee1"), *FeeAmount(Fee1));
  s.SetSettingCurrency(QStringLiteral("Fee2"), *FeeAmount(Fee2));
  s.SetSettingCurrency(QStringLiteral("Fee3"), *FeeAmount(Fee3));
  if (OnlineCurrency.HasSelection())
    number("OnlinePaymentCurrency", OnlineCurrency.SelectedCode());
  flag("ShowMatchNrsInDraws", ShowMatchNrsInDraws);
  flag("ShowDurationInDraws", ShowDurationInDraws);
  flag("ShowRoundRobinRounds", ShowRoundRobinRounds);
  flag("ShowSeedBold", ShowSeedBold);
  flag("ShowByeNrs", ShowByeNrs);
  number("ShowWomenFirst", ShowWomenFirst.ItemIndex);
  flag("ShowPartnersAlpha", ShowPartnersAlpha);
  flag("OfficialNeutrality", OfficialNeutrality);
  flag("UseOOP", UseOOP);
  flag("BalanceHomeAway", BalanceHomeAway);
  flag("ShowCourtInDraws", ShowCourtInDraws);
  flag("ShowLocationInDraws", ShowLocationInDraws);
  number("PlayerBreakTime", PlayerBreakTime.Value());
  flag("RememberMaxMatches", RememberMaxMatches);
  number("MaxMatchesPerDay", MaxMatchesPerDay.Value());
  number("MaxMatchesPerEvent", MaxMatchesPerEvent.Value());
  number("EventMaxMatchesPeriod", EventMaxMatchesPeriod.SelectedCode(-1));
  number("MaxSinglesPerDay", MaxSinglesPerDay.Value());
  number("ScheduleMatchDuration", ScheduleMatchDuration.Value());
  flag("CheckNextMatchScheduled", CheckNextMatchScheduled);
  number("CheckIn", CheckIn.SelectedCode(0));
  flag("FirstCheckIn", FirstCheckIn);
  flag("CheckNextMatchWarned", CheckNextMatchWarned);
  flag("CheckSwapMatches", CheckSwapMatches);
  number("ByesType", 0);
  flag("AutoCompleteScore", AutoCompleteScore);
}

TApplyResult TTournamentPropertiesForm::SaveSettings() {
  InvalidCell.reset();
  if (std::optional<TApplyResult> failure = CheckSettings())
    return *failure;
  {
    TBusyCursor busy(FUI);
    // One OK's settings go in together: a failure half-way leaves the file as it was.
    InSavepoint(FDM, "tournamentproperties", [this] { WriteSettings(FDM.Settings()); });
  }
  TProgressFormScope progress(FUI, QString());
  SaveCourtAvailability();
  FDays.UpdateTimes();
  SaveDays();
  FDays.SaveTimes(FDM);
  return TApplyResult::Success();
}
