#include "online/publishform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "online/syncsettings.h"
#include "online/synctransport.h"

#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <algorithm>

namespace {

bool IsPlatformEdition() {
  const int e = Edition();
  return e == edMVJX || e == edRUREDI || e == edZIVOVA || e == edRURODE;
}

int32_t IndexOfCode(const std::vector<TPublishForm::TCodeText>& list, int32_t code) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Code == code)
      return static_cast<int32_t>(i);
  return -1;
}

// A stored count of the maxima lists, or 2 when it does not read.
int32_t MaximumOrTwo(const QString& text) {
  bool ok = false;
  const int32_t value = text.trimmed().toInt(&ok);
  return ok ? value : 2;
}

struct TDisplayOptionRow {
  int32_t Number;
  const char* Text;
  const char* Setting;
};
constexpr TDisplayOptionRow PublishDisplayOptionRows[] = {
    {1, "Show Flags", "ShowOnlineFlags"},
    {2, "Show State", "ShowOnlineStates"},
    {3, "Show Club", "ShowOnlineClubs"},
    {4, "Show Ranking", "ShowOnlineRanking"},
    {5, "Show Rating", "ShowOnlineRating"},
    {6, "Show Level", "ShowOnlineLevel"},
    {7, "Show Referee", "OnlineReferee"},
    {9, "Only display first match times", "PublishFirstTimesOnly"},
    {8, "Hide players before tournament", "OnlineHidePlayers"},
};

}  // namespace

std::optional<TDateTime> ParsePublishTime(const QString& text) {
  const QString t = text.trimmed();
  for (const char* pattern : {"h:mm", "hh:mm", "h:mm:ss", "hh:mm:ss"}) {
    const QTime time = QTime::fromString(t, QString::fromLatin1(pattern));
    if (time.isValid())
      return FromQTime(time);
  }
  return std::nullopt;
}

QString BackupUploadName(const QString& tournamentName) {
  static const QString forbidden = QStringLiteral("\"'*/:;<=>?\\|");
  QString name;
  for (const QChar c : tournamentName)
    if (!forbidden.contains(c))
      name += c;
  return name + QStringLiteral(".JXBACKUP");
}

TPublishForm::TPublishForm(TServices services) : S(std::move(services)) {}

TDateTime TPublishForm::Now() const {
  return S.Now ? S.Now() : Program().Clock->Now();
}

bool TPublishForm::DisplayOption(int32_t number) const {
  for (const TDisplayOption& o : DisplayOptions)
    if (o.Number == number)
      return o.Checked;
  return false;
}

void TPublishForm::SetDisplayOption(int32_t number, bool checked) {
  for (TDisplayOption& o : DisplayOptions)
    if (o.Number == number)
      o.Checked = checked;
}

int32_t TPublishForm::PaymentMethod() const {
  if (PaymentMethodIndex < 0 || PaymentMethodIndex >= static_cast<int32_t>(PaymentMethods.size()))
    return 0;
  return PaymentMethods[PaymentMethodIndex].Code;
}

int32_t TPublishForm::CurrencyCode() const {
  if (CurrencyIndex < 0 || CurrencyIndex >= static_cast<int32_t>(Currencies.size()))
    return -1;
  return Currencies[CurrencyIndex].Code;
}

int32_t TPublishForm::OnlineEntryCode() const {
  return std::max(OnlineEntryIndex, 0);
}

void TPublishForm::Build() {
  TTournament& t = *S.Tournament;
  const int org = Program().Organization;
  const TOrganizationProfile& profile = OrganizationProfile();
  CurrentTab = tabGeneral;

  MaxDaysItems = {QStringLiteral("All")};
  for (int32_t d = 1; d <= t.TournamentDays().Count(); ++d)
    MaxDaysItems << QString::number(d);
  WorkingTimes = {{0, QString()}};
  for (int32_t minutes = 15 * 60; minutes <= 19 * 60 + 30; minutes += 30)
    WorkingTimes.push_back({minutes, QString::asprintf("%.02d:%.02d", minutes / 60, minutes % 60)});
  MaxEntriesItems.clear();
  MaximaItems = {QStringLiteral("0")};
  for (int32_t k = 1; k <= 12; ++k) {
    MaxEntriesItems << QString::number(k);
    MaximaItems << QString::number(k);
  }
  ScheduledMatchesItems = {QStringLiteral("All"), QStringLiteral("None")};
  FreeUntilItems = {QStringLiteral("None")};
  FreeUntilDates = {0};
  for (TTournamentDay* day : t.TournamentDays()) {
    ScheduledMatchesItems << QStringLiteral("Until ") + FormatDayDate(day->Date);
    FreeUntilItems << QStringLiteral("Until ") + FormatDayDate(day->Date);
    FreeUntilDates.push_back(day->Date);
  }

  PaymentMethods.clear();
  if (org == 31) {
    PaymentMethods.push_back({17, QStringLiteral("Stripe")});
  } else if (org == 17) {
    PaymentMethods = {{0, QStringLiteral("None")}, {17, QStringLiteral("Stripe")}};
  } else {
    PaymentMethods.push_back({0, QStringLiteral("None")});
    if (org != 104 && org != 99)
      PaymentMethods.push_back({2, QStringLiteral("Paypal")});
    if (profile.UseStripePayments)
      PaymentMethods.push_back({17, QStringLiteral("Stripe")});
    static const TCodeText byOrganization[] = {
        {26, QStringLiteral("NuPay")},       {99, QStringLiteral("PayEx")},        {69, QStringLiteral("GMO")},
        {84, QStringLiteral("MTC")},         {106, QStringLiteral("CyberSource")}, {64, QStringLiteral("Paytrail")},
        {96, QStringLiteral("MakeCommerce")}, {98, QStringLiteral("Quickpay")},    {108, QStringLiteral("PayDollar")},
    };
    static const int32_t codes[] = {4, 18, 13, 14, 19, 20, 21, 22, 23};
    for (size_t k = 0; k < std::size(codes); ++k)
      if (byOrganization[k].Code == org)
        PaymentMethods.push_back({codes[k], byOrganization[k].Text});
    if (profile.UseIdealPayments)
      PaymentMethods.push_back({5, QStringLiteral("iDEAL")});
  }
  PaymentMethodEnabled = org != 31;

  OnlineEntryItems = profile.UseGroupEntries
                         ? QStringList{QStringLiteral("Off"), QStringLiteral("Individual"), QStringLiteral("Group")}
                         : QStringList{QStringLiteral("Off"), QStringLiteral("On")};
  OnlineResultsItems = {QStringLiteral("Off"), QStringLiteral("On")};

  for (bool& visible : TabVisible)
    visible = true;
  for (bool& enabled : TabEnabled)
    enabled = true;
  TabVisible[tabOnlineResults] = profile.UseOnlineResults;
  TabVisible[tabFactsheet] = org == 69;
  WithdrawalVisible = profile.UseWithdrawalDate;
  WorkingTimesVisible = SEPAVisible = PreviousWeekVisible = org == 1 || org == 104;
  OneAgeGroupVisible = org == 31 || org == 26;
  OnlineEntryListVisible = org != 31;
  StripeButtonsVisible = org == 31;
  if (org == 17) {
    TabVisible[tabAvailability] = false;
    TabEnabled[tabOnlineEntry] = TabEnabled[tabRegulations] = TabEnabled[tabPayments] = false;
  }
  PaymentMethodVisible = true;  // the list is part of the form; iDEAL only adds a method
  EarlyBirdVisible = profile.UseEarlyBird;
  if (IsPlatformEdition())
    for (int32_t tab : {tabPayments, tabAvailability, tabRegulations, tabEvents, tabOnlineEntry})
      TabVisible[tab] = false;
  MaximaVisible = Program().Sport != sportJudo;
  if (!MaximaVisible)
    TabVisible[tabAvailability] = TabVisible[tabEvents] = false;

  DisplayOptions.clear();
  const bool notPlatform = !IsPlatformEdition();
  for (const TDisplayOptionRow& row : PublishDisplayOptionRows) {
    bool offered = true;
    switch (row.Number) {
      case 2:
      case 3:
        offered = notPlatform;
        break;
      case 4:
        offered = profile.UseOnlineRankings;
        break;
      case 5:
        offered = profile.UseRating;
        break;
      case 6:
        offered = t.PlayerLevels().Count() > 0;
        break;
      case 7:
        offered = org == 14 || org == 17 || org == 27 || org == 54 || org == 88 || org == 102 || org == 141;
        break;
      case 9:
        offered = org == 17 && notPlatform;
        break;
      default:
        break;
    }
    if (offered)
      DisplayOptions.push_back({row.Number, QString::fromLatin1(row.Text), false});
  }

  Events.clear();
  for (TEvent* event : t.Events())
    if (!event->ParentEvent())
      Events.push_back({event, event->AllowOnlineEntry});

  LoadSettings();
}

void TPublishForm::LoadSettings() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  const int org = Program().Organization;
  const TDateTime today = DateOf(Now());

  ScheduledMatchesIndex = st.GetSettingInteger(QStringLiteral("PublishScheduledMatches"), 0);
  if (ScheduledMatchesIndex < 0 || ScheduledMatchesIndex >= ScheduledMatchesItems.size())
    ScheduledMatchesIndex = 0;
  Description = st.GetSettingMemo(QStringLiteral("PublishDescription")).join(QStringLiteral("\r\n"));
  AutoUpload = st.GetSettingBool(QStringLiteral("AutoUploadResults"), false);
  for (const TDisplayOptionRow& row : PublishDisplayOptionRows)
    SetDisplayOption(row.Number, st.GetSettingBool(QString::fromLatin1(row.Setting), false));
  if (IsPlatformEdition())
    SetDisplayOption(1, true);

  OnlineEntryIndex = std::abs(st.GetSettingInteger(QStringLiteral("OnlineEntry"), org == 16 ? 0 : 1));
  if (OnlineEntryIndex >= OnlineEntryItems.size())
    OnlineEntryIndex = 0;

  const TDateTime firstDay = t.TournamentDays().Count() > 0 ? DateOf(t.TournamentDays()[0]->Date) : today;
  StartDate = DateOf(st.GetSettingFloat(QStringLiteral("StartEntry"), today));
  FinalDate = DateOf(st.GetSettingFloat(QStringLiteral("FinalEntry"), t.TournamentDays().Count() > 0 ? firstDay - 14 : today));
  WithdrawalDate = DateOf(st.GetSettingFloat(QStringLiteral("WithdrawalDate"), FinalDate));
  StartTime = FormatShortTime(st.GetSettingFloat(QStringLiteral("StartEntryTime"), 0));
  const TDateTime lastMinute = EncodeTime(23, 59, 0, 0);
  const TDateTime finalTime = st.GetSettingFloat(QStringLiteral("FinalEntryTime"), lastMinute);
  FinalTime = FormatShortTime(finalTime);
  WithdrawalTime = FormatShortTime(st.GetSettingFloat(QStringLiteral("WithdrawalTime"), finalTime));

  int32_t maxEntries = st.GetSettingInteger(QStringLiteral("MaxEntries"), Program().Sport == sportBadminton ? 3 : 2);
  if (maxEntries < 1 || maxEntries > 12)
    maxEntries = 2;
  MaxEntries = QString::number(maxEntries);
  const int32_t maxDefault = Program().Sport == sportTennis || Program().Sport == sportPadel ? 2 : 1;
  auto maximum = [&](const char* name) {
    int32_t value = st.GetSettingInteger(QString::fromLatin1(name), maxDefault);
    return QString::number(value < 0 || value > 12 ? maxDefault : value);
  };
  MaxSingles = maximum("MaxSinglesEntries");
  MaxDoubles = maximum("MaxDoublesEntries");
  MaxMixed = maximum("MaxMixedEntries");

  ShowExtras = st.GetSettingBool(QStringLiteral("ShowOnlineExtras"), true);
  PartnerRequired = st.GetSettingBool(QStringLiteral("PartnerRequired"), false);
  MemberIDRequired = st.GetSettingBool(QStringLiteral("OnlineMemberID"), true);
  PreviousWeek = st.GetSettingBool(QStringLiteral("OnlineShowPreviousWeek"), false);
  OneAgeGroup = st.GetSettingBool(QStringLiteral("OnlineEnterOneageGroup"), false);
  ShowRemarks = st.GetSettingBool(QStringLiteral("ShowOnlineRemarks"), true);
  OnlineResultsIndex = st.GetSettingInteger(QStringLiteral("OnlineResults"), 0) == 1 ? 1 : 0;
  Password = st.GetSettingString(QStringLiteral("OnlineResultsPassword"), QString());
  Regulations = st.GetSettingMemo(QStringLiteral("Regulations")).join(QStringLiteral("\r\n"));

  MaxDaysIndex = st.GetSettingInteger(QStringLiteral("MaxDaysNotAvailable"), 0);
  if (MaxDaysIndex < 0 || MaxDaysIndex >= MaxDaysItems.size())
    MaxDaysIndex = 0;
  WorkingTimesIndex = std::max(IndexOfCode(WorkingTimes, st.GetSettingInteger(QStringLiteral("SettingWeekDaysFinishWork"), 0)), 0);
  const TDateTime freeUntil = DateOf(st.GetSettingFloat(QStringLiteral("AvailabilityFreeUntil"), 0));
  FreeUntilIndex = 0;
  for (size_t k = 1; k < FreeUntilDates.size(); ++k)
    if (DateOf(FreeUntilDates[k]) == freeUntil)
      FreeUntilIndex = static_cast<int32_t>(k);

  PaymentMethodIndex = IndexOfCode(PaymentMethods, st.GetSettingInteger(QStringLiteral("OnlinePaymentMethod"), 0));
  if (PaymentMethodIndex < 0 && (org == 31 || org == 17) && !PaymentMethods.empty())
    PaymentMethodIndex = 0;
  FillCurrencies(PaymentMethod());
  CurrencyIndex = IndexOfCode(Currencies, st.GetSettingInteger(QStringLiteral("OnlinePaymentCurrency"), 0));
  if (org == 31)
    CurrencyIndex = IndexOfCode(Currencies, currencyAUD);
  Account1 = st.GetSettingString(QStringLiteral("PaypalEmail"), QString());
  Account2 = st.GetSettingString(QStringLiteral("PaypalCertificate"), QString());
  Descriptor = st.GetSettingString(QStringLiteral("Descriptor"), QString());
  StripeAccountName = st.GetSettingString(QStringLiteral("SettingStripeAccountName"), QString());
  StripeAccount = st.GetSettingString(QStringLiteral("SettingStripeAccount"), QString());
  SEPAIndex = st.GetSettingInteger(QStringLiteral("OnlineSEPAIncasso"), 0) == 1 ? 1 : 0;

  EarlyBirdEnabled = st.GetSettingBool(QStringLiteral("SettingEarlyBirdEnabled"), false);
  EarlyBirdDate = DateOf(st.GetSettingFloat(QStringLiteral("EarlyBirdDate"), today - 1));
  EarlyBirdAmount = FormatFixedAmount(st.GetSettingCurrency(QStringLiteral("EarlyBirdAmount"), Currency()));
  const QStringList factsheet = st.GetSettingMemo(QStringLiteral("FactsheetFile"));
  FactsheetFile = factsheet.isEmpty() ? QString() : factsheet.first();

  for (TEventMark& mark : Events)
    mark.Checked = mark.Event->AllowOnlineEntry;

  OnlineEntryChanged();
  PaymentMethodChanged();

  // Direct debit was withdrawn: the stored choice turns into iDEAL once.
  if (org != 1 && org != 104 && st.GetSettingInteger(QStringLiteral("OnlineSEPAIncasso"), 0) == 1) {
    S.UI->ShowMessage(TMessageKind::Information,
                      QStringLiteral("LET OP!!!\r\n\r\nVanaf deze versie is SEPA INCASSO niet langer beschikbaar.\r\n"
                                     "De betaalmethode is nu omgezet naar iDeal."));
    st.SetSettingInteger(QStringLiteral("OnlineSEPAIncasso"), 0);
    st.SetSettingInteger(QStringLiteral("OnlinePaymentMethod"), 5);
    SEPAIndex = 0;
  }
}

void TPublishForm::OnlineEntryChanged() {
  const int org = Program().Organization;
  EntryDetailsEnabled = OnlineEntryOn();
  MemberIDEnabled = RemarksEnabled = PartnerEnabled = EntryDetailsEnabled;
  if (S.Tournament->TournamentType == 1 || org == 17) {
    MemberIDRequired = true;
    MemberIDEnabled = false;
  }
  if (org == 17) {
    ShowRemarks = true;
    RemarksEnabled = false;
    PartnerEnabled = false;
  }
}

void TPublishForm::FillCurrencies(int32_t method) {
  const int32_t chosen = CurrencyCode();
  Currencies.clear();
  if (Program().Organization == 31) {
    Currencies.push_back({currencyAUD, CurrencyToText(currencyAUD)});
  } else if (method == 19) {
    Currencies = {{currencyUSD, CurrencyToText(currencyUSD)}, {currencyLBP, CurrencyToText(currencyLBP)}};
  } else {
    for (int32_t code = 0; code <= 32; ++code)
      Currencies.push_back({code, CurrencyToText(code)});
    std::stable_sort(Currencies.begin(), Currencies.end(),
                     [](const TCodeText& a, const TCodeText& b) { return a.Text < b.Text; });
  }
  if (chosen >= 0) {
    CurrencyIndex = IndexOfCode(Currencies, chosen);
    if (CurrencyIndex < 0)
      CurrencyIndex = 0;
  } else {
    CurrencyIndex = -1;
  }
}

void TPublishForm::PaymentMethodChanged() {
  const int org = Program().Organization;
  const int32_t method = PaymentMethod();
  StripeFieldsVisible = AccountFieldsVisible = false;
  SEPAEnabled = true;
  CurrencyEnabled = org != 31;
  AccountLabel1 = QStringLiteral("Paypal Email Account:");
  AccountLabel2 = QStringLiteral("Paypal Certificate Code:");
  InfoVisible = true;
  InfoText.clear();
  FillCurrencies(method);
  auto fix = [this](int32_t code) {
    const int32_t index = IndexOfCode(Currencies, code);
    if (index >= 0)
      CurrencyIndex = index;
    CurrencyEnabled = false;
  };
  switch (method) {
    case 2:
      AccountFieldsVisible = true;
      InfoText = QStringLiteral(
          "In order to use online payments you must have a valid Paypal account.\r\nPlease click here to visit our "
          "website for more information on how to setup online payments. Click here for more information");
      break;
    case 5: {
      const int32_t index = IndexOfCode(Currencies, currencyEUR);
      if (index >= 0)
        CurrencyIndex = index;
      SEPAIndex = 0;
      SEPAEnabled = false;
      break;
    }
    case 13:
      fix(currencyJPY);
      break;
    case 14:
      fix(currencyMAD);
      break;
    case 17:
      StripeFieldsVisible = true;
      if (org != 17 && org != 31)
        InfoText = QStringLiteral(
            "You must first get a Stripe account connected to Corvanta.\r\nPlease note there is a service fee. Click "
            "here for more information");
      StripeFieldsReadOnly = org == 31;
      break;
    case 18:
      fix(currencySEK);
      AccountFieldsVisible = true;
      AccountLabel1 = QStringLiteral("Payex Merchant Account:");
      AccountLabel2 = QStringLiteral("Payex Encryption key:");
      InfoVisible = false;
      break;
    case 20:
      fix(currencyEUR);
      AccountFieldsVisible = true;
      AccountLabel1 = QStringLiteral("Paytrail Merchant ID:");
      AccountLabel2 = QStringLiteral("Paytrail Secret:");
      break;
    case 21:
      fix(currencyEUR);
      break;
    case 22:
      fix(currencyDKK);
      break;
    case 23:
      fix(currencyHKD);
      break;
    default:
      break;
  }
  if (org == 31)
    CurrencyEnabled = false;
}

QString TPublishForm::PaymentInfoPath() const {
  const int32_t method = PaymentMethod();
  if (Program().Organization == 31)
    return method == 17 ? QStringLiteral("/link/redirect.aspx?id=stripe_en_aus")
                        : QStringLiteral("/link/redirect.aspx?id=active_en");
  if (method == 5)
    return QStringLiteral("/link/redirect.aspx?id=ideal");
  if (method == 17)
    return QStringLiteral("/link/redirect.aspx?id=stripe_en");
  return QStringLiteral("/link/redirect.aspx?id=paypal_en");
}

TTournamentDay* TPublishForm::ScheduledMatchesDay() const {
  TTournamentDays& days = S.Tournament->TournamentDays();
  const int32_t mode = S.Settings->GetSettingInteger(QStringLiteral("PublishScheduledMatches"), 0);
  if (mode == 1)
    return nullptr;
  if (mode <= 0)
    return days.Count() > 0 ? days[days.Count() - 1] : nullptr;
  const int32_t dayIndex = ScheduledMatchesIndex - 2;
  return dayIndex >= 0 && dayIndex < days.Count() ? days[dayIndex] : nullptr;
}

void TPublishForm::Refuse(const QString& text, int32_t tab, TField field) {
  if (tab >= 0)
    CurrentTab = tab;
  FocusedField = field;
  S.UI->ShowMessage(TMessageKind::Error, text);
}

bool TPublishForm::SaveSettings() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  const int org = Program().Organization;

  if (OnlineResultsIndex == 1 && Password.size() < 8) {
    Refuse(QStringLiteral("You have enabled online results, but your password should be at least 8 characters long."),
           -1, TField::None);
    return false;
  }
  if (TabVisible[tabOnlineEntry] && OnlineEntryOn()) {
    const TDateTime start = StartDate + ParsePublishTime(StartTime).value_or(0);
    const TDateTime final = FinalDate + ParsePublishTime(FinalTime).value_or(EncodeTime(23, 59, 0, 0));
    const TDateTime withdrawal = WithdrawalVisible
                                     ? WithdrawalDate + ParsePublishTime(WithdrawalTime).value_or(EncodeTime(23, 59, 0, 0))
                                     : final;
    QString messages;
    const QString cr = QStringLiteral("\r");
    if (start > final)
      messages += QStringLiteral("The final entry date cannot be before the start entry date.") + cr;
    if (final > withdrawal)
      messages += QStringLiteral("The withdraw date cannot be before the final entry date.") + cr;
    if (t.TournamentDays().Count() > 0) {
      const TDateTime first = DateOf(t.TournamentDays()[0]->Date);
      if (start > first)
        messages += QStringLiteral("The start entry date cannot be after the start of the tournament.") + cr;
      if (final > first)
        messages += QStringLiteral("The close entry date cannot be after the start of the tournament.") + cr;
      if (withdrawal > first)
        messages += QStringLiteral("The withdraw date cannot be after the start of the tournament.") + cr;
      if (org == 31 && DateOf(withdrawal) == DateOf(final) &&
          !S.UI->AskYesNo(TMessageKind::Confirmation,
                          QStringLiteral("Your withdrawal date is the same as the final entry date. Are you sure you "
                                         "want to publish now?")))
        return false;
    }
    if (!messages.isEmpty()) {
      S.UI->ShowMessage(TMessageKind::Error, messages);
      return false;
    }
  }

  if (ScheduledMatchesIndex >= 0)
    st.SetSettingInteger(QStringLiteral("PublishScheduledMatches"), ScheduledMatchesIndex);
  st.SetSettingMemo(QStringLiteral("PublishDescription"), Description.left(1000).split(QStringLiteral("\r\n")));
  st.SetSettingBool(QStringLiteral("AutoUploadResults"), AutoUpload);
  t.AutoUploadResults = AutoUpload;
  if (StartDate > FinalDate)
    StartDate = FinalDate;
  st.SetSettingFloat(QStringLiteral("StartEntry"), DateOf(StartDate));
  st.SetSettingFloat(QStringLiteral("FinalEntry"), DateOf(FinalDate));
  st.SetSettingFloat(QStringLiteral("WithdrawalDate"), DateOf(WithdrawalDate));
  st.SetSettingFloat(QStringLiteral("StartEntryTime"), ParsePublishTime(StartTime).value_or(0));
  st.SetSettingFloat(QStringLiteral("FinalEntryTime"), ParsePublishTime(FinalTime).value_or(EncodeTime(23, 59, 0, 0)));
  st.SetSettingFloat(QStringLiteral("WithdrawalTime"),
                     ParsePublishTime(WithdrawalTime).value_or(EncodeTime(23, 59, 0, 0)));
  st.SetSettingInteger(QStringLiteral("OnlineEntry"), OnlineEntryCode());
  for (const TDisplayOptionRow& row : PublishDisplayOptionRows)
    st.SetSettingBool(QString::fromLatin1(row.Setting), DisplayOption(row.Number));
  st.SetSettingBool(QStringLiteral("ShowOnlineExtras"), ShowExtras);
  st.SetSettingBool(QStringLiteral("PartnerRequired"), PartnerRequired);
  st.SetSettingBool(QStringLiteral("OnlineMemberID"), MemberIDRequired);
  st.SetSettingBool(QStringLiteral("OnlineShowPreviousWeek"), PreviousWeek);
  st.SetSettingBool(QStringLiteral("OnlineEnterOneageGroup"), OneAgeGroup);
  st.SetSettingBool(QStringLiteral("ShowOnlineRemarks"), ShowRemarks);
  st.SetSettingInteger(QStringLiteral("MaxEntries"), MaximumOrTwo(MaxEntries));
  st.SetSettingInteger(QStringLiteral("MaxSinglesEntries"), MaximumOrTwo(MaxSingles));
  st.SetSettingInteger(QStringLiteral("MaxDoublesEntries"), MaximumOrTwo(MaxDoubles));
  st.SetSettingInteger(QStringLiteral("MaxMixedEntries"), MaximumOrTwo(MaxMixed));
  if (EarlyBirdVisible) {
    Currency amount;
    if (!Currency::TryParse(EarlyBirdAmount.trimmed(), amount) || amount < Currency()) {
      Refuse(QStringLiteral("Invalid early bird amount entered"), tabPayments, TField::None);
      return false;
    }
    st.SetSettingBool(QStringLiteral("SettingEarlyBirdEnabled"), EarlyBirdEnabled);
    st.SetSettingFloat(QStringLiteral("EarlyBirdDate"), DateOf(EarlyBirdDate));
    st.SetSettingCurrency(QStringLiteral("EarlyBirdAmount"), amount);
  }
  st.SetSettingInteger(QStringLiteral("OnlineResults"), OnlineResultsIndex);
  st.SetSettingString(QStringLiteral("OnlineResultsPassword"), Password);
  st.SetSettingInteger(QStringLiteral("MaxDaysNotAvailable"), MaxDaysIndex);
  st.SetSettingInteger(QStringLiteral("SettingWeekDaysFinishWork"),
                       WorkingTimesIndex >= 0 && WorkingTimesIndex < static_cast<int32_t>(WorkingTimes.size())
                           ? WorkingTimes[WorkingTimesIndex].Code
                           : 0);
  st.SetSettingFloat(QStringLiteral("AvailabilityFreeUntil"),
                     FreeUntilIndex >= 0 && FreeUntilIndex < static_cast<int32_t>(FreeUntilDates.size())
                         ? DateOf(FreeUntilDates[FreeUntilIndex])
                         : 0);
  st.SetSettingMemo(QStringLiteral("Regulations"), Regulations.split(QStringLiteral("\r\n")));
  for (TEventMark& mark : Events) {
    if (mark.Event->AllowOnlineEntry == mark.Checked)
      continue;
    mark.Event->AllowOnlineEntry = mark.Checked;
    if (S.SaveEvent)
      S.SaveEvent(mark.Event);
  }
  if (PaymentMethodIndex >= 0)
    st.SetSettingInteger(QStringLiteral("OnlinePaymentMethod"), PaymentMethod());
  st.SetSettingInteger(QStringLiteral("OnlinePaymentType"), 1);
  if (CurrencyCode() >= 0)
    st.SetSettingInteger(QStringLiteral("OnlinePaymentCurrency"), CurrencyCode());
  st.SetSettingString(QStringLiteral("PaypalEmail"), Account1.trimmed());
  st.SetSettingString(QStringLiteral("PaypalCertificate"), Account2.trimmed());
  st.SetSettingString(QStringLiteral("Descriptor"), Descriptor.trimmed());
  st.SetSettingString(QStringLiteral("SettingStripeAccountName"), StripeAccountName.trimmed());
  st.SetSettingString(QStringLiteral("SettingStripeAccount"), StripeAccount.trimmed());
  st.SetSettingInteger(QStringLiteral("OnlineSEPAIncasso"), (org == 1 || org == 104) ? SEPAIndex : 0);
  return true;
}

void TPublishForm::LoadRegulations() {
  TFileChoice choice;
  choice.Filter = QStringLiteral("Text Files|*.txt|All Files|*.*");
  const QString name = S.UI->ChooseOpenFile(choice);
  if (name.isEmpty())
    return;
  if (!QFileInfo(name).suffix().contains(QStringLiteral("txt"), Qt::CaseInsensitive)) {
    S.UI->ShowMessage(TMessageKind::Information,
                      QStringLiteral("Please note you can only load text files (*.txt).\r\nPlease use copy and paste to "
                                     "copy the text from any other source."));
    return;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    return;
  Regulations = QString::fromUtf8(file.readAll());
}

void TPublishForm::ChooseFactsheet() {
  TFileChoice choice;
  choice.Filter = QStringLiteral("Acrobat Files (*.pdf)|*.pdf");
  const QString name = S.UI->ChooseOpenFile(choice);
  if (name.isEmpty())
    return;
  FactsheetFile = name;
  S.Settings->SetSettingMemo(QStringLiteral("FactsheetFile"), {name});
}

void TPublishForm::ToggleRestrictedTabs() {
  if (Program().Organization != 17)
    return;
  for (int32_t tab : {tabOnlineEntry, tabRegulations, tabPayments})
    TabEnabled[tab] = !TabEnabled[tab];
}
