#include "model/information/tournamentinformation.h"
#include "tests/setup/qorpropertiesfixture.h"

namespace {

QStringList MenuCaptions(const TQORTournamentPropertiesForm& form) {
  QStringList captions;
  for (const TPropertiesMenuEntry& entry : form.Menu)
    captions << entry.Caption;
  return captions;
}

TEST_F(QorPropertiesTest, EachEditionListsItsOwnPages) {
  const std::pair<int, QStringList> cases[] = {
      {edRERUD, {"Info", "Mens", "Womens", "Events", "Days", "Courts", "Officials", "Prize Money", "Livescore"}},
      {edDEZURA, {"Info", "Boys", "Girls", "Events", "Days", "Courts", "Officials"}},
      {edMVJX, {"Info", "Categories", "Events", "Days", "Courts", "Officials"}},
      {edRUREDI, {"Info", "Masters", "Events", "Days", "Times", "Courts", "Officials", "EntryFee", "Settings"}},
      {edZIVOVA, {"Info", "Wheelchair", "Events", "Days", "Courts", "Officials", "Livescore"}},
      {edRURODE, {"Info", "Beach", "Events", "Days", "Courts", "Officials"}},
  };
  for (const auto& [edition, captions] : cases) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    auto form = OpenQor();
    EXPECT_EQ(MenuCaptions(*form), captions);
    EXPECT_EQ(form->ActivePage, int32_t(qpInfo));
    // The main window's pages by their meaning, never by a bare number.
    for (const auto& [page, expected] : {std::pair{TPropertiesPage::Events, qpEvents}, {TPropertiesPage::Days, qpDays},
                                        {TPropertiesPage::Locations, qpCourts},
                                        {TPropertiesPage::Officials, qpOfficials}}) {
      form->ShowPage(TQORTournamentPropertiesForm::PageNumber(page));
      EXPECT_EQ(form->ActivePage, int32_t(expected));
    }
  }
}

TEST_F(QorPropertiesTest, EachEditionSetsUpItsInfoAndButtons) {
  struct TCase {
    int Edition;
    QString Referee;
    bool Region, Currency, Consolation, CourtButtons, Pick, Delete;
  };
  const TCase cases[] = {
      {edRERUD, "QOR Supervisor:", true, false, false, false, false, false},
      {edDEZURA, "QOR Supervisor:", false, true, true, false, false, false},
      {edMVJX, "Referee:", false, true, true, true, false, false},
      {edRUREDI, "QOR Referee:", false, true, true, true, false, false},
      {edZIVOVA, "QOR Referee:", false, true, true, true, true, false},
      {edRURODE, "QOR Supervisor:", false, true, true, true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Edition);
    UseEdition(c.Edition);
    auto form = OpenQor();
    EXPECT_EQ(form->Referee.Caption, c.Referee);
    EXPECT_EQ(form->Region.Visible, c.Region);
    EXPECT_EQ(form->JuniorCurrency.Visible, c.Currency);
    EXPECT_EQ(form->Lists[qlEvents].Columns.size(), c.Consolation ? 6u : 5u);
    EXPECT_EQ(form->LocationAdd.Visible, c.CourtButtons);
    EXPECT_EQ(form->EventPick.Visible, c.Pick);
    EXPECT_EQ(form->EventDelete.Visible, c.Delete);
  }
}

TEST_F(QorPropertiesTest, LeavingANameBlanksWhatAFileNameCannotHold) {
  const std::pair<const char*, const char*> cases[] = {
      {"Open/Cup:2025", "Open Cup 2025"},
      {"*Star*", " Star "},
      {"a\"b<c>d?e\\f|g", "a b c d e f g"},
      {"Club; Open", "Club; Open"},
  };
  auto form = OpenQor();
  for (const auto& [typed, cleaned] : cases) {
    form->TournamentName.Text = QString::fromLatin1(typed);
    form->TournamentNameExit();
    EXPECT_EQ(form->TournamentName.Text, QString::fromLatin1(cleaned)) << typed;
  }
}

TEST_F(QorPropertiesTest, TheEuroTableLocksThePaymentCurrency) {
  auto form = OpenQor();
  form->PaymentCurrency.Text = QStringLiteral("CHF");
  form->PrizemoneyTable.SelectCode(1);
  form->PrizemoneyTableChanged();
  EXPECT_EQ(form->PaymentCurrency.Text, QStringLiteral("EUR"));
  EXPECT_FALSE(form->PaymentCurrency.Enabled);
  form->PrizemoneyTable.SelectCode(0);
  form->PrizemoneyTableChanged();
  EXPECT_TRUE(form->PaymentCurrency.Enabled);
  EXPECT_EQ(form->PaymentCurrency.Text, QStringLiteral("EUR"));
  // Stored as the table's number, and locked again when the dialog opens.
  form->PrizemoneyTable.SelectCode(1);
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("PrizeMoneyCurrency"), -1), 1);
  EXPECT_FALSE(OpenQor()->PaymentCurrency.Enabled);
}

TEST_F(QorPropertiesTest, ANewProfessionalTournamentOpensWithItsDefaults) {
  auto form = OpenQor();
  const TDateTime today = EncodeDate(2025, 3, 1);
  for (const TDateField* date : {&form->WeekOf, &form->Mens.SiMainDrawStart, &form->Mens.SeedProRanking,
                                 &form->Womens.AcceptRanking, &form->Womens.SiQualDrawStart})
    EXPECT_EQ(date->Date, today);
  EXPECT_EQ(form->PaymentCurrency.Text, QStringLiteral("USD"));
  EXPECT_EQ(form->ExchangeRate.Text, QStringLiteral("1.00"));
  EXPECT_EQ(form->ResidentTax.Text, QStringLiteral("0.00"));
  EXPECT_EQ(form->NonResidentTax.Text, QStringLiteral("0.00"));
  EXPECT_TRUE(form->AutoCompleteScore.Checked);
  EXPECT_TRUE(form->ShowOfficials.Checked);
  EXPECT_EQ(form->Region.SelectedText(), QStringLiteral("Other"));
  // A prize money the list lacks shows none and is stored as 0.
  Tournament.TournamentInformations().Init();
  Tournament.MensInformation->SetPrizeMoney(25000);
  auto unlisted = OpenQor();
  EXPECT_FALSE(unlisted->Mens.PrizeMoney.HasSelection());
  ASSERT_TRUE(unlisted->SaveSettings());
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("PrizeMoneyMens"), -1), 0);
  EXPECT_EQ(Settings().GetSettingFloat(QStringLiteral("SeedProRankingDateWomens"), 0), today);
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("CurrencyWomens"), QString()), QStringLiteral("USD"));
}

TEST_F(QorPropertiesTest, TheJuniorsWriteTheirHospitalityBackUnchanged) {
  UseEdition(edDEZURA);
  for (const auto& [mens, womens] : {std::pair{true, false}, std::pair{false, true}}) {
    Settings().SetSettingBool(QStringLiteral("HospitalityMens"), mens);
    Settings().SetSettingBool(QStringLiteral("HospitalityWomens"), womens);
    auto form = OpenQor();
    EXPECT_EQ(form->Boys.Hospitality.Checked, mens);
    EXPECT_EQ(form->Girls.Hospitality.Checked, womens);
    ASSERT_TRUE(form->SaveSettings());
    EXPECT_EQ(Settings().GetSettingBool(QStringLiteral("HospitalityMens"), !mens), mens);
    EXPECT_EQ(Settings().GetSettingBool(QStringLiteral("HospitalityWomens"), !womens), womens);
  }
}

TEST_F(QorPropertiesTest, ACompleteImportLocksTheKey) {
  struct TCase {
    int Edition;
    TQORCircuitFields TQORTournamentPropertiesForm::*Circuit;
    bool LocksHospitality;
  };
  const TCase cases[] = {{edRERUD, &TQORTournamentPropertiesForm::Mens, false},
                         {edDEZURA, &TQORTournamentPropertiesForm::Boys, true},
                         {edMVJX, &TQORTournamentPropertiesForm::Categories, false},
                         {edRUREDI, &TQORTournamentPropertiesForm::Masters, false},
                         {edZIVOVA, &TQORTournamentPropertiesForm::Wheelchair, false},
                         {edRURODE, &TQORTournamentPropertiesForm::Beach, false}};
  Settings().SetSettingBool(QStringLiteral("ImportCompleteMens"), true);
  Settings().SetSettingString(QStringLiteral("TournamentIDMens"), QStringLiteral("M-2025-07"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Edition);
    UseEdition(c.Edition);
    auto form = OpenQor();
    TQORCircuitFields& circuit = (*form).*c.Circuit;
    EXPECT_EQ(circuit.Key.Text, QStringLiteral("M-2025-07"));
    EXPECT_FALSE(circuit.Key.Enabled);
    EXPECT_EQ(circuit.Hospitality.Enabled, !c.LocksHospitality);
    ASSERT_TRUE(form->SaveSettings());
    EXPECT_EQ(Settings().GetSettingString(QStringLiteral("TournamentIDMens"), QString()), QStringLiteral("M-2025-07"));
    // Never written by the dialog.
    EXPECT_TRUE(Settings().GetSettingBool(QStringLiteral("ImportCompleteMens"), false));
  }
}

TEST_F(QorPropertiesTest, TheRegionalSuperCategoryGradesItsAgeGroup) {
  UseEdition(edMVJX);
  TEvent* fourteen = NewEvent("BS14", 4, 1, 14);
  TEvent* twelve = NewEvent("BS12", 4, 1, 12);
  TEvent* open = NewEvent("MS", 1, 1, 0);
  open->Grading = 7;
  auto form = OpenQor();
  EXPECT_EQ(form->Categories.Category14.SelectedText(), QStringLiteral("Category 3"));
  form->Categories.Category14.SelectCode(4);
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(fourteen->Grading, 4);
  EXPECT_EQ(twelve->Grading, 3);
  EXPECT_EQ(open->Grading, 7);
  SQLite::Statement stored(DM.Connection(), "SELECT grading FROM event WHERE id = @id");
  stored.bind("@id", fourteen->ID());
  ASSERT_TRUE(stored.executeStep());
  EXPECT_EQ(stored.getColumn(0).getInt(), 4);
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("Category14"), 0), 4);
}

TEST_F(QorPropertiesTest, AmountsAreReadWithTheirSeparators) {
  auto form = OpenQor();
  form->Fee1.Text = QStringLiteral("-12.50");
  form->ExchangeRate.Text = QStringLiteral("1,234.50");
  form->ResidentTax.Text = QStringLiteral("2.5");
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingCurrency(QStringLiteral("Fee1"), Currency()), Currency::Parse("12.50"));
  EXPECT_EQ(Settings().GetSettingCurrency(QStringLiteral("ExchangeRateMens"), Currency()), Currency::Parse("1234.50"));
  EXPECT_EQ(OpenQor()->ExchangeRate.Text, QStringLiteral("1,234.50"));
}

struct TRefusedCase {
  const char* Name;
  int Edition;
  std::function<void(TQORTournamentPropertiesForm&)> Edit;
  QString Message;
  int32_t Page;
};

TEST_F(QorPropertiesTest, AnUnreadableAmountIsRefusedAndNothingIsWritten) {
  const TRefusedCase cases[] = {
      {"a rate of 0 outside the professional circuit", edDEZURA,
       [](TQORTournamentPropertiesForm& f) { f.ExchangeRate.Text = QStringLiteral("0.00"); },
       QStringLiteral("Please enter a valid exchange rate."), qpPrizeMoney},
      {"a rate that is no number, before the other amounts", edRERUD,
       [](TQORTournamentPropertiesForm& f) {
         f.ExchangeRate.Text = QStringLiteral("one");
         f.Fee1.Text = QStringLiteral("ten");
       },
       QStringLiteral("Please enter a valid exchange rate."), qpPrizeMoney},
      {"a tax", edRERUD, [](TQORTournamentPropertiesForm& f) { f.ResidentTax.Text = QStringLiteral("5%"); },
       QStringLiteral("Invalid amount entered"), qpPrizeMoney},
      {"the circuit's rate", edZIVOVA,
       [](TQORTournamentPropertiesForm& f) { f.JuniorExchangeRate.Text = QStringLiteral("x"); },
       QStringLiteral("Invalid amount entered"), qpInfo},
      {"a fee", edRUREDI, [](TQORTournamentPropertiesForm& f) { f.Fee3.Text = QString(); },
       QStringLiteral("Invalid amount entered"), qpEntryFee},
  };
  for (const TRefusedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UseEdition(c.Edition);
    auto form = OpenQor();
    form->TournamentName.Text = QStringLiteral("Changed");
    c.Edit(*form);
    const int64_t before = SettingRows();
    const TApplyResult result = form->SaveSettings();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.Page, c.Page);
    EXPECT_EQ(form->ActivePage, c.Page);
    EXPECT_EQ(SettingRows(), before);
  }
}

TEST_F(QorPropertiesTest, CancelWritesNothing) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  const int64_t before = SettingRows();
  {
    auto form = OpenQor();
    form->TournamentName.Text = QStringLiteral("Not kept");
    form->DaysAndTimes().Calendar = EncodeDate(2025, 6, 2);
    form->AddDayClicked();
    form->TimesPerDay.SetValue(5);
    form->TimesPerDayChanged();
  }
  EXPECT_EQ(SettingRows(), before);
  EXPECT_EQ(Tournament.TournamentDays().Count(), 0);
  EXPECT_EQ(Tournament.TournamentDays().NrOfTimesPerDay(), 2);
}

TEST_F(QorPropertiesTest, OKWritesTheDaysWithoutAvailabilityAndTheTimes) {
  UseEdition(edRUREDI);
  auto form = OpenQor();
  form->TimesPerDay.SetValue(2);
  form->TimesPerDayChanged();
  form->DaysAndTimes().Calendar = EncodeDate(2025, 6, 2);
  form->AddDayClicked();
  form->DaysAndTimes().SetCell(2, 1, QStringLiteral("10:30"));
  form->DaysAndTimes().SetCell(1, 1, QStringLiteral("9x"));
  ASSERT_TRUE(form->SaveSettings());
  ASSERT_EQ(Tournament.TournamentDays().Count(), 1);
  const TTournamentDay* day = Tournament.TournamentDays()[0];
  EXPECT_FALSE(day->AllowAvailability);
  // A text that is no time becomes an empty slot, sorted last.
  EXPECT_EQ(day->TournamentTimes()[0]->Time, EncodeTime(10, 30, 0, 0));
  EXPECT_EQ(day->TournamentTimes()[1]->Time, 0);
  EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("NrTimes"), 0), 2);
  EXPECT_EQ(UI.ProgressCaptions, QStringList{QString()});
}

}  // namespace
