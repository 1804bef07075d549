#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "setup/qortournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/settings.h"

#include <QLocale>

namespace {
// Exchange rates and taxes read with the locale's group separators and two decimals.
void ShowGroupedAmount(TMoneyField& field, Currency amount) {
  field.Text = QLocale().toString(amount.ToDouble(), 'f', 2);
}

// An amount that reads (group separators allowed), or none.
std::optional<Currency> ReadAmount(const TMoneyField& field) {
  Currency amount;
  if (!ParseUserAmount(field.Text, amount))
    return std::nullopt;
  return amount;
}

// An index-valued choice: none when the stored index has no item.
void SelectIndex(TChoiceField& choice, int32_t index) {
  choice.ItemIndex = index >= 0 && index < choice.Count() ? index : -1;
}

}  // namespace

// ---- loading ----------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::LoadSettings() {
  TSettings& s = FDM.Settings();
  TTournament& t = FTournament;
  const int32_t edition = Edition();
  auto text = [&s](const char* name, const QString& value = QString()) {
    return s.GetSettingString(QString::fromLatin1(name), value);
  };
  auto flag = [&s](const char* name, bool value) { return s.GetSettingBool(QString::fromLatin1(name), value); };
  auto date = [&s, this](const char* name) { return DateOf(s.GetSettingFloat(QString::fromLatin1(name), FNow)); };
  auto amount = [&s](const char* name, int64_t units) {
    return s.GetSettingCurrency(QString::fromLatin1(name), Currency::FromInt(units));
  };
  // A key stays unchanged once the federation's import is complete.
  auto key = [&](TQORCircuitFields& circuit, const char* name, const char* complete) {
    circuit.Key.Text = text(name);
    circuit.Key.Enabled = !flag(complete, false);
  };
  auto startDates = [&](TQORCircuitFields& circuit, const char* main, const char* qualifying) {
    circuit.SiMainDrawStart.Date = date(main);
    circuit.SiQualDrawStart.Date = date(qualifying);
  };
  auto juniorCurrency = [&] {
    JuniorCurrency.Text = text("CurrencyJunior", QStringLiteral("USD"));
    ShowGroupedAmount(JuniorExchangeRate, amount("ExchangeRateJunior", 1));
  };

  TournamentName.Text = text("Tournament");
  WeekOf.Date = date("WeekOf");
  AutoCompleteScore.Checked = flag("AutoCompleteScore", true);
  auto prizeMoney = [](TChoiceField& choice, const TTournamentInformation* information) {
    if (!information || !choice.SelectCode(information->PrizeMoney()))
      choice.ItemIndex = -1;
  };
  prizeMoney(Mens.PrizeMoney, t.MensInformation);
  prizeMoney(Womens.PrizeMoney, t.WomensInformation);
  Mens.Hospitality.Checked = flag("HospitalityMens", false);
  Womens.Hospitality.Checked = flag("HospitalityWomens", false);
  switch (edition) {
    case edRERUD:
      key(Mens, "TournamentIDMens", "ImportCompleteMens");
      key(Womens, "TournamentIDWomens", "ImportCompleteWomens");
      Mens.Name.Text = text("TournamentnameMens");
      Womens.Name.Text = text("TournamentNameWomens");
      startDates(Mens, "MensSiMainDrawStart", "MensSiQualDrawStart");
      startDates(Womens, "WomensSiMainDrawStart", "WomensSiQualDrawStart");
      Mens.AcceptProRanking.Date = date("AcceptProRankingDateMens");
      Mens.SeedProRanking.Date = date("SeedProRankingDateMens");
      Mens.AcceptRanking.Date = date("AcceptRankingDateMens");
      Mens.SeedRanking.Date = date("SeedRankingDateMens");
      Womens.AcceptProRanking.Date = date("AcceptProRankingDateWomens");
      Womens.SeedProRanking.Date = date("SeedProRankingDateWomens");
      Womens.AcceptRanking.Date = date("AcceptRankingDateWomens");
      Womens.SeedRanking.Date = date("SeedRankingDateWomens");
      JuniorCurrency.Visible = false;
      JuniorExchangeRate.Visible = false;
      break;
    case edDEZURA:
      key(Boys, "TournamentIDMens", "ImportCompleteMens");
      key(Girls, "TournamentIDWomens", "ImportCompleteWomens");
      Boys.Hospitality.Enabled = Boys.Key.Enabled;
      Girls.Hospitality.Enabled = Girls.Key.Enabled;
      Boys.Hospitality.Checked = flag("HospitalityMens", false);
      Girls.Hospitality.Checked = flag("HospitalityWomens", false);
      startDates(Boys, "MensSiMainDrawStart", "MensSiQualDrawStart");
      startDates(Girls, "WomensSiMainDrawStart", "WomensSiQualDrawStart");
      Boys.SeedRanking.Date = date("SeedRankingDateBoys");
      Girls.SeedRanking.Date = date("SeedRankingDateGirls");
      juniorCurrency();
      break;
    case edRUREDI:
      key(Masters, "TournamentIDMens", "ImportCompleteMens");
      juniorCurrency();
      Masters.TournamentType.SelectCode(t.EntryCategory);
      Masters.Category.SelectCode(t.TournamentType);
      Masters.SeedRanking.Date = date("SeedRankingDateSeniors");
      ShowLocationInDraws.Checked = flag("ShowLocationInDraws", false);
      break;
    case edZIVOVA:
      key(Wheelchair, "TournamentIDMens", "ImportCompleteMens");
      juniorCurrency();
      Wheelchair.Category.SelectCode(t.TournamentType);
      Wheelchair.SeedRanking.Date = date("SeedRankingDateWheelchair");
      ShowLocationInDraws.Checked = flag("ShowLocationInDraws", false);
      break;
    case edRURODE:
      key(Beach, "TournamentIDMens", "ImportCompleteMens");
      juniorCurrency();
      Beach.Category.SelectCode(t.TournamentType);
      Beach.SeedRanking.Date = date("SeedRankingDateBeach");
      ShowLocationInDraws.Checked = flag("ShowLocationInDraws", false);
      break;
    case edMVJX:
      key(Categories, "TournamentIDMens", "ImportCompleteMens");
      Categories.Category12.SelectCode(s.GetSettingInteger(QStringLiteral("Category12"), 3));
      Categories.Category14.SelectCode(s.GetSettingInteger(QStringLiteral("Category14"), 3));
      Categories.Category16.SelectCode(s.GetSettingInteger(QStringLiteral("Category16"), 3));
      juniorCurrency();
      break;
    default:
      break;
  }
  Director.Text = text("director");
  DirectorPhone.Text = text("DirectorPhone");
  DirectorEmail.Text = text("DirectorEmail");
  Referee.Text = text("Referee");
  RefereeEmail.Text = text("RefereeEmail");
  City.Text = text("LocationCity");
  Nation.Text = text("HostNation");
  Logo.Text = s.GetSettingMemoFirstLine(QStringLiteral("TournamentLogo"));
  Banner.Text = s.GetSettingMemoFirstLine(QStringLiteral("DrawBanner"));
  PaymentCurrency.Text = text("CurrencyMens", QStringLiteral("USD"));
  SelectIndex(PrizemoneyTable, s.GetSettingInteger(QStringLiteral("PrizeMoneyCurrency"), 0));
  PrizemoneyTableChanged();
  ShowGroupedAmount(ExchangeRate, amount("ExchangeRateMens", 1));
  ShowGroupedAmount(ResidentTax, amount("ResidentTax", 0));
  ShowGroupedAmount(NonResidentTax, amount("NonResidentTax", 0));
  SelectIndex(Region, s.GetSettingInteger(QStringLiteral("Region"), 0));
  ShowOfficials.Checked = flag("ShowOfficials", true);
  if (!FeeType.SelectCode(t.FeeType))
    FeeType.ItemIndex = -1;
  FeeTypeChanged();
  SelectIndex(FeeCalculation, t.FeeCalculation);
  Fee1.SetAmount(t.Fee1);
  Fee2.SetAmount(t.Fee2);
  Fee3.SetAmount(t.Fee3);
}

// ---- the page handlers --------------------------------------------------------------------------

void TQORTournamentPropertiesForm::TournamentNameExit() {
  QString name = TournamentName.Text;
  for (QChar c : {u'"', u'*', u'/', u':', u'<', u'>', u'?', u'\\', u'|'})
    name.replace(c, u' ');
  TournamentName.Text = name;
}

void TQORTournamentPropertiesForm::PrizemoneyTableChanged() {
  // Prize money paid from the euro table is paid in euros.
  if (PrizemoneyTable.SelectedCode(0) == 1) {
    PaymentCurrency.Enabled = false;
    PaymentCurrency.Text = QStringLiteral("EUR");
  } else {
    PaymentCurrency.Enabled = true;
  }
}

void TQORTournamentPropertiesForm::FeeTypeChanged() {
  FeeGroup.Visible = FeeType.SelectedCode(-1) == 1;
}

void TQORTournamentPropertiesForm::ChoosePicture(TTextField& field) {
  ChoosePictureFile(FUI, field, LoadStr(str::qorproperties::PictureFilter));
}

// ---- saving -------------------------------------------------------------------------------------

std::optional<TApplyResult> TQORTournamentPropertiesForm::CheckAmounts() {
  // The exchange rate of the Prize Money page comes first, in every edition.
  const std::optional<Currency> rate = ReadAmount(ExchangeRate);
  if (!rate || rate->Raw() == 0) {
    ActivatePage(qpPrizeMoney);
    return TApplyResult::Failure(LoadStr(str::qorproperties::InvalidExchangeRate), &ExchangeRate, qpPrizeMoney);
  }
  // An amount that does not read is refused rather than stored as 0; only the fields the
  // edition writes are read.
  struct TAmountField {
    TMoneyField* Field;
    int32_t Page;
    bool Written;
  };
  const int32_t edition = Edition();
  const TAmountField fields[] = {{&JuniorExchangeRate, qpInfo, edition != edRERUD},
                                 {&ResidentTax, qpPrizeMoney, edition == edRERUD},
                                 {&NonResidentTax, qpPrizeMoney, edition == edRERUD},
                                 {&Fee1, qpEntryFee, true},
                                 {&Fee2, qpEntryFee, true},
                                 {&Fee3, qpEntryFee, true}};
  for (const TAmountField& f : fields)
    if (f.Written && !ReadAmount(*f.Field)) {
      ActivatePage(f.Page);
      return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), f.Field, f.Page);
    }
  return std::nullopt;
}

void TQORTournamentPropertiesForm::WriteSettings(TSettings& s) {
  const int32_t edition = Edition();
  auto text = [&s](const char* name, const QString& value) { s.SetSettingString(QString::fromLatin1(name), value); };
  auto flag = [&s](const char* name, const TCheckField& field) {
    s.SetSettingBool(QString::fromLatin1(name), field.Checked);
  };
  auto number = [&s](const char* name, int64_t value) { s.SetSettingInteger(QString::fromLatin1(name), int32_t(value)); };
  auto date = [&s](const char* name, const TDateField& field) {
    s.SetSettingFloat(QString::fromLatin1(name), field.Date);
  };
  auto amount = [&s](const char* name, const TMoneyField& field) {
    s.SetSettingCurrency(QString::fromLatin1(name), *ReadAmount(field));
  };
  auto startDates = [&](const TQORCircuitFields& circuit, const char* main, const char* qualifying) {
    date(main, circuit.SiMainDrawStart);
    date(qualifying, circuit.SiQualDrawStart);
  };
  auto juniorCurrency = [&] {
    text("CurrencyJunior", JuniorCurrency.Text);
    amount("ExchangeRateJunior", JuniorExchangeRate);
  };
  // 3.
  text("Tournament", TournamentName.Text);
  date("WeekOf", WeekOf);
  flag("AutoCompleteScore", AutoCompleteScore);
  number("NrTimes", TimesPerDay.Value());
  FTournament.TournamentDays().SetNrOfTimesPerDay(TimesPerDay.Value());
  number("PrizeMoneyMens", Mens.PrizeMoney.SelectedCode(0));
  number("PrizeMoneyWomens", Womens.PrizeMoney.SelectedCode(0));
  // 4.
  switch (edition) {
    case edRERUD:
      text("TournamentIDMens", Mens.Key.Text);
      text("TournamentIDWomens", Womens.Key.Text);
      text("TournamentnameMens", Mens.Name.Text);
      text("TournamentNameWomens", Womens.Name.Text);
      flag("HospitalityMens", Mens.Hospitality);
      flag("HospitalityWomens", Womens.Hospitality);
      startDates(Mens, "MensSiMainDrawStart", "MensSiQualDrawStart");
      startDates(Womens, "WomensSiMainDrawStart", "WomensSiQualDrawStart");
      date("AcceptProRankingDateMens", Mens.AcceptProRanking);
      date("AcceptRankingDateMens", Mens.AcceptRanking);
      date("SeedProRankingDateMens", Mens.SeedProRanking);
      date("SeedRankingDateMens", Mens.SeedRanking);
      date("AcceptProRankingDateWomens", Womens.AcceptProRanking);
      date("AcceptRankingDateWomens", Womens.AcceptRanking);
      date("SeedProRankingDateWomens", Womens.SeedProRanking);
      date("SeedRankingDateWomens", Womens.SeedRanking);
      text("CurrencyMens", PaymentCurrency.Text);
      number("PrizeMoneyCurrency", PrizemoneyTable.SelectedCode(-1));
      amount("ExchangeRateMens", ExchangeRate);
      text("CurrencyWomens", PaymentCurrency.Text);
      amount("ExchangeRateWomens", ExchangeRate);
      amount("ResidentTax", ResidentTax);
      amount("NonResidentTax", NonResidentTax);
      break;
    case edDEZURA:
      text("TournamentIDMens", Boys.Key.Text);
      text("TournamentIDWomens", Girls.Key.Text);
      flag("HospitalityMens", Boys.Hospitality);
      flag("HospitalityWomens", Girls.Hospitality);
      startDates(Boys, "MensSiMainDrawStart", "MensSiQualDrawStart");
      startDates(Girls, "WomensSiMainDrawStart", "WomensSiQualDrawStart");
      date("SeedRankingDateBoys", Boys.SeedRanking);
      date("SeedRankingDateGirls", Girls.SeedRanking);
      juniorCurrency();
      break;
    case edRUREDI:
      text("TournamentIDMens", Masters.Key.Text);
      juniorCurrency();
      date("SeedRankingDateSeniors", Masters.SeedRanking);
      flag("ShowLocationInDraws", ShowLocationInDraws);
      break;
    case edZIVOVA:
    case edRURODE: {
      const TQORCircuitFields& circuit = edition == edZIVOVA ? Wheelchair : Beach;
      text("TournamentIDMens", circuit.Key.Text);
      juniorCurrency();
      if (circuit.Category.HasSelection())
        number("TournamentType", circuit.Category.SelectedCode());
      date(edition == edZIVOVA ? "SeedRankingDateWheelchair" : "SeedRankingDateBeach", circuit.SeedRanking);
      flag("ShowLocationInDraws", ShowLocationInDraws);
      break;
    }
    case edMVJX: {
      text("TournamentIDMens", Categories.Key.Text);
      const int32_t category12 = int32_t(Categories.Category12.SelectedCode(3));
      const int32_t category14 = int32_t(Categories.Category14.SelectedCode(3));
      const int32_t category16 = int32_t(Categories.Category16.SelectedCode(3));
      number("Category12", category12);
      number("Category14", category14);
      number("Category16", category16);
      // An age group's events are graded by its category.
      for (TEvent* event : FTournament.Events()) {
        const int32_t grading = event->MaxAge == 12   ? category12
                                : event->MaxAge == 14 ? category14
                                : event->MaxAge == 16 ? category16
                                                      : -1;
        if (grading >= 0 && event->Grading != grading) {
          event->Grading = grading;
          event->Save();
        }
      }
      juniorCurrency();
      break;
    }
    default:
      break;
  }
  // 5.
  text("director", Director.Text);
  text("DirectorPhone", DirectorPhone.Text);
  text("DirectorEmail", DirectorEmail.Text);
  text("Referee", Referee.Text);
  text("RefereeEmail", RefereeEmail.Text);
  s.SetSettingMemoText(QStringLiteral("TournamentLogo"), Logo.Text);
  s.SetSettingMemoText(QStringLiteral("DrawBanner"), Banner.Text);
  text("LocationCity", City.Text);
  text("HostNation", Nation.Text);
  number("Region", Region.ItemIndex);
  flag("ShowOfficials", ShowOfficials);
  number("FeeType", FeeType.SelectedCode(0));
  number("FeeCalculation", FeeCalculation.ItemIndex);
  // The fees are stored without their sign.
  s.SetSettingCurrency(QStringLiteral("Fee1"), *Fee1.Amount());
  s.SetSettingCurrency(QStringLiteral("Fee2"), *Fee2.Amount());
  s.SetSettingCurrency(QStringLiteral("Fee3"), *Fee3.Amount());
}

TApplyResult TQORTournamentPropertiesForm::SaveSettings() {
  if (std::optional<TApplyResult> failure = CheckAmounts())
    return *failure;
  {
    TBusyCursor busy(FUI);
    // One OK's settings go in together: a failure half-way leaves the file as it was.
    InSavepoint(FDM, "qorproperties", [this] { WriteSettings(FDM.Settings()); });
  }
  TProgressFormScope progress(FUI, QString());
  FDays.UpdateTimes();
  SaveDays();
  SaveTimes();
  return TApplyResult::Success();
}
