#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportsettings.h"
#include "reports/engine/reporttournament.h"
#include "reports/federation/qorcontacts.h"
#include "results/frmfinesfooterproperties.h"
#include "results/qrcashfinescollection.h"
#include "results/qrcodeviolation.h"
#include "results/qrcodeviolationlist.h"
#include "results/qrfeesjuniors.h"
#include "results/qrfineslist.h"
#include "results/qrofficialstatistics.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
Currency Usd(int units) {
  return Currency::FromInt(units);
}

// A tournament of the edition with men's and women's information, a runner that writes
// PDFs and helpers for players and violations.
class Officiating {
 public:
  explicit Officiating(int edition) {
    Context->Edition = edition;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    SetReportTournament(&Header);
    T = std::make_unique<TTournament>();
    T->TournamentInformations().Init();
    B = std::make_unique<TTournamentBuilder>(*T);
  }
  ~Officiating() {
    SetReportTournament(nullptr);
    Runner.KeepForReview(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  TPlayer* Player(const char* last, int32_t gender = 1) {
    TPlayer* p = B->Person(last, gender);
    p->FirstName = QStringLiteral("Kim");
    p->MemberID = QStringLiteral("K%1").arg(T->Players().Count());
    return p;
  }
  TCodeViolation* Violation(TPlayer* player, int32_t code, int32_t step) {
    TCodeViolation* v = T->CodeViolations().Add();
    v->SetPlayer(player);
    v->Code = code;
    v->Step = step;
    v->Date = EncodeDate(2025, 6, 3);
    return v;
  }
  // The run's text, ligatures as letters and runs of blanks as one.
  QString Pdf(size_t run = 0) {
    return WithoutLigatures(
               RunTool(QStringLiteral("pdftotext"), {Runner.Runs[run].FileName, QStringLiteral("-")}))
        .simplified();
  }
  TScopedProgramContext Context;
  TStaticReportTournament Header;
  std::unique_ptr<TTournament> T;
  std::unique_ptr<TTournamentBuilder> B;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TQORContacts Contacts;
};

QStringList Labels(const std::vector<TQRKorvelLabel*>& labels) {
  QStringList texts;
  for (const TQRKorvelLabel* label : labels)
    texts << label->Caption;
  return texts;
}
}  // namespace

// ---- code violation reports ------------------------------------------------------------------

TEST(CodeViolationReports, ListRowsAndTheEmptyEntry) {
  Officiating o(edJX);
  TCodeViolation* v = o.Violation(o.Player("Ames"), 2, 1);
  v->Description = QStringLiteral("shouted");
  const QStringList row = TqrCodeViolationList::RowTexts(v);
  EXPECT_EQ(row[0], QStringLiteral("K1"));
  EXPECT_EQ(row[1], QStringLiteral("Ames, Kim"));
  EXPECT_EQ(row[3], CodeViolationToShortText(2));
  EXPECT_EQ(row[4], PenaltyStepToText(1));
  EXPECT_EQ(row[5], QStringLiteral("shouted"));
  EXPECT_EQ(TqrCodeViolationList::RowTexts(nullptr)[1], QStringLiteral("No offences recorded"));
  TCodeViolationList empty;
  empty.Add(nullptr);
  TqrCodeViolationList report;
  report.Init(&empty);
  o.Runner.Run(report);
  const QString text = o.Pdf();
  EXPECT_TRUE(text.contains(QStringLiteral("OFFENCES REPORT")));
  EXPECT_TRUE(text.contains(QStringLiteral("No offences recorded")));
}

// The juniors' codes carry the step's prefix once.
TEST(CodeViolationReports, FederationCodesPerEdition) {
  struct TCase {
    int Edition;
    int32_t Code, Step;
    const char* Text;
  } cases[] = {
      {edDEZURA, 2, 1, "W-AOB"}, {edDEZURA, 1, 1, "W-DOG"}, {edDEZURA, 1, 4, "D-DEF"},
      {edRUREDI, 1, 1, "DOG"},   {edRERUD, 2, 1, nullptr},  {edMVJX, 2, 4, nullptr},
  };
  for (const TCase& c : cases) {
    Officiating o(c.Edition);
    TCodeViolation* v = o.Violation(o.Player("Ames"), c.Code, c.Step);
    const QString expected = c.Text ? QString::fromLatin1(c.Text) : CodeViolationToShortText(c.Code);
    EXPECT_EQ(TqrQORCodeViolationList::CodeText(*v), expected) << c.Edition << " " << c.Code << " " << c.Step;
  }
}

TEST(CodeViolationReports, ReasonAppealFineAndMethod) {
  Officiating o(edRERUD);
  o.T->MensInformation->TournamentID = QStringLiteral("M-2025-7");
  TCodeViolation* v = o.Violation(o.Player("Ames"), 2, 1);
  v->OffenceType = otEntryOffence;
  v->Reason = 3;
  v->TournamentKey = QStringLiteral("KEY9");
  v->Fine = Currency::Parse(QStringLiteral("150.5"));
  v->WithdrawalMethod = 0;
  v->Description = QStringLiteral("late");
  const QStringList row = TqrQORCodeViolationList::RowTexts(v);
  const QString reason = OffenceReasonToShortText(3);
  EXPECT_EQ(row[5], (reason.isEmpty() ? QString() : reason + u' ') + QStringLiteral("KEY9 M-2025-7"));
  EXPECT_EQ(row[6], v->AutoAppeal() ? QStringLiteral("YES") : QString());
  EXPECT_EQ(row[7], QStringLiteral("150.50"));
  v->Fine = Currency();
  v->TournamentKey.clear();
  v->Reason = 1;
  EXPECT_TRUE(TqrQORCodeViolationList::RowTexts(v)[7].isEmpty()) << "a zero fine prints empty";
  EXPECT_EQ(TqrQORCodeViolationList::RowTexts(v)[5], OffenceReasonToShortText(1));
}

TEST(CodeViolationReports, SectionTitlesPerEdition) {
  struct TCase {
    int Edition;
    const char* Section;
    const char* Title;
  } cases[] = {
      {edRERUD, "A", "A:  ON-SITE OFFENCES"},
      {edRERUD, "B", "B:  SINGLES LATE WITHDRAWALS - Between Freeze and Qual. Sign-in Deadline"},
      {edRUREDI, "C", "C:  SINGLES LATE WITHDRAWALS - Late Withdrawal after Singles draw is published"},
      {edRURODE, "B", "B:  LATE WITHDRAWALS"},
      {edRURODE, "E", "E:  DOUBLES: WITHDRAWALS"},
      {edRUREDI, "E", "E:  DOUBLES: Late Withdrawal after Doubles draw is published, before 1st match"},
  };
  for (const TCase& c : cases) {
    Officiating o(c.Edition);
    EXPECT_EQ(TqrQORCodeViolationList::SectionTitle(QString::fromLatin1(c.Section)),
              QString::fromUtf8(c.Title));
  }
}

// The sections follow the sort; the fine's title and the footer follow the edition.
TEST(CodeViolationReports, FederationReportOnPaper) {
  for (int edition : {edRERUD, edMVJX}) {
    Officiating o(edition);
    TPlayer* ames = o.Player("Ames");
    TCodeViolationList list;
    list.Add(o.Violation(ames, 2, 1));
    TCodeViolation* entry = o.Violation(ames, 2, 1);
    entry->OffenceType = otEntryOffence;
    list.Add(entry);
    list.SortQOR();
    TqrQORCodeViolationList report;
    int groups = 0;
    report.QRGroup1->OnBeforePrint = [&groups](TReportBand&, bool&) { ++groups; };
    report.Init(&list, nullptr);
    o.Runner.Run(report);
    EXPECT_EQ(groups, list.Items(0)->QORReportSection() == list.Items(1)->QORReportSection() ? 1 : 2);
    const QString text = o.Pdf();
    EXPECT_TRUE(text.contains(QStringLiteral("OFFENCES REPORT")));
    EXPECT_TRUE(text.contains(QStringLiteral("A: ON-SITE OFFENCES")));
    EXPECT_EQ(report.Titles[7]->Caption, edition == edMVJX ? QString() : QStringLiteral("Fine"));
    EXPECT_TRUE(text.contains(edition == edMVJX ? QStringLiteral("Referee Signature")
                                                : QStringLiteral("QOR Supervisor Signature")))
        << text.toStdString();
  }
}

TEST(CodeViolationReports, CodeViolationReportWithAndWithoutMatch) {
  Officiating o(edJX);
  TEvent* event = o.B->Event("MS");
  TDraw* draw = o.B->KnockOut(event, 2);
  TMatch* final = draw->Matches().Items(draw->Matches().Count() - 1);
  final->RoundName = QStringLiteral("Final");
  TPlayer* ames = o.Player("Ames");
  TCodeViolation* inMatch = o.Violation(ames, 2, 1);
  inMatch->SetMatch(final);
  inMatch->SetScore = QStringLiteral("6-4");
  TCodeViolation* alone = o.Violation(ames, 3, 2);
  TCodeViolationList list;
  list.Add(inMatch);
  list.Add(alone);
  TqrCodeViolation report;
  report.Referee = QStringLiteral("R. Eferee");
  std::vector<QStringList> headers;
  report.DetailBand1->OnBeforePrint = [&](TReportBand&, bool&) {
    headers.push_back({report.lblEvent->Caption, report.lblRound->Caption, report.lblCourt->Caption});
  };
  int rows = 0;
  report.QRSubDetail1->OnBeforePrint = [&rows](TReportBand&, bool&) { ++rows; };
  report.Init(&list);
  o.Runner.Run(report);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0], (QStringList{"MS", "Final", ""}));
  EXPECT_EQ(headers[1], (QStringList{"", "", ""})) << "no match: the header fields stay empty";
  EXPECT_EQ(rows, 2) << "one row per violation";
  const QString text = o.Pdf();
  for (const char* part : {"Code Violation Report", "CODE VIOLATIONS (POINT PENALTY SCHEDULE)", "R. Eferee",
                           "ABBREVIATIONS (CODE OF CONDUCT)", "Unsportsmanlike conduct", "6-4"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// ---- fines and fees -------------------------------------------------------------------------

TEST(FinesAndFees, AllocationOfTheMoneyTaken) {
  Officiating o(edRERUD);
  struct TCase {
    const char* Name;
    int Edition;
    int Cash, Historic, Current, KXAD, RefundPaid;
    int KXADPaid, HistoricPaid, CurrentPaid, Refund;
  } cases[] = {
      {"50 cash against 30 historic and 40 current", edRERUD, 50, 30, 40, 0, 0, 0, 30, 20, 0},
      {"seniors clear the KXAD fee first", edRUREDI, 60, 30, 40, 100, 0, 60, 0, 0, 0},
      {"a refund paid", edRERUD, 50, 30, 0, 0, 10, 0, 30, 0, -10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlayer* p = o.Player("Ames");
    p->PaidInCash = Usd(c.Cash);
    p->HistoricFines = Usd(c.Historic);
    p->CurrentYearFines = Usd(c.Current);
    p->KXADFee = Usd(c.KXAD);
    p->QORRefundPaid = Usd(c.RefundPaid);
    const TFinesAllocation a = AllocateFines(*p, c.Edition == edRUREDI);
    EXPECT_EQ(a.KXADPaid, Usd(c.KXADPaid));
    EXPECT_EQ(a.HistoricPaid, Usd(c.HistoricPaid));
    EXPECT_EQ(a.CurrentYearPaid, Usd(c.CurrentPaid));
    EXPECT_EQ(a.Refund, Usd(c.Refund));
  }
  TPlayer* fees = o.Player("Bell");
  fees->KXADFee = Usd(100);
  fees->PaidInCash = Usd(60);
  fees->QORRefundUSD = Usd(20);
  fees->QORRefundPaid = Usd(5);
  const TFeesAllocation f = AllocateFees(*fees);
  EXPECT_EQ(f.KXADPaid, Usd(80));
  EXPECT_EQ(f.Refund, Usd(25));
  EXPECT_EQ(f.Collected, Usd(55));
}

// Exact money: currency times exchange rate rounds half to even to the ten-thousandth.
TEST(FinesAndFees, ExchangeRateProductIsExact) {
  EXPECT_EQ(
      MultiplyCurrency(Currency::Parse(QStringLiteral("0.0001")), Currency::Parse(QStringLiteral("0.5"))),
      Currency())
      << "half to even: down to 0";
  EXPECT_EQ(
      MultiplyCurrency(Currency::Parse(QStringLiteral("0.0003")), Currency::Parse(QStringLiteral("0.5"))),
      Currency::Parse(QStringLiteral("0.0002")));
  EXPECT_EQ(MultiplyCurrency(Currency::Parse(QStringLiteral("900000000")),
                             Currency::Parse(QStringLiteral("1.2345"))),
            Currency::Parse(QStringLiteral("1111050000")))
      << "beyond 64 bits before the division";
}

// Two payment-issued groups: two footers with their own sums, a summary of both.
TEST(FinesAndFees, CashFinesCollectionGroupsAndSums) {
  Officiating o(edRERUD);
  o.T->MensInformation->ExchangeRate = 0.5;
  o.T->MensInformation->currency = QStringLiteral("EUR");
  TPlayerList list;
  const int issued[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    TPlayer* p = o.Player(i == 0 ? "Ames" : i == 1 ? "Bell" : "Cole");
    p->PaymentIssued = issued[i];
    p->PaidInCash = Usd(10 * (i + 1));
    p->HistoricFines = Usd(100);
    list.Add(p);
  }
  list.SortGenderIssued();
  TqrCashFinesCollection report(*o.T, o.Contacts);
  report.SubTitle = QStringLiteral("Midweek");
  report.Gender = 1;
  report.Footer.Person = QStringLiteral("Pat Desk");
  report.Init(&list);
  std::vector<QStringList> footers;
  QStringList summary;
  report.GroupFooterBand1->OnBeforePrint = nullptr;
  o.Runner.OnRun = [&](TReport&) {};
  o.Runner.Run(report);
  EXPECT_EQ(report.SubTotals.size(), 2u);
  EXPECT_EQ(report.SubTotals[0].HistoricFines, Usd(30));
  EXPECT_EQ(report.SubTotals[1].Collected, Usd(30));
  EXPECT_EQ(report.lblTotalToTransfer->Caption, QStringLiteral("60.00"));
  EXPECT_EQ(Labels(report.Sums)[11], QStringLiteral("60.00")) << "the summary adds both groups";
  EXPECT_EQ(Labels(report.Sums)[12], QStringLiteral("30.00")) << "converted at the men's rate";
  EXPECT_EQ(report.ColumnTitles.back()->Caption, QStringLiteral("Total Collected EUR"));
  const QString text = o.Pdf();
  for (const char* part : {"FINES REPORT", "Midweek", "Before Midweek Report", "Changed after Midweek Report",
                           "Pat Desk", "INSTRUCTIONS FOR TRANSFER OF FINES COLLECTED"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("FINES REPORT")), text.indexOf(QStringLiteral("Midweek")))
      << "the title over the header";
  // Each group's footer prints its own sums: 30 and 30 collected.
  EXPECT_GE(text.count(QStringLiteral("30.00")), 2);
}

TEST(FinesAndFees, EmptySelectionsSayNothingWasCollected) {
  Officiating o(edRERUD);
  TPlayerList none;
  none.Add(nullptr);
  TqrCashFinesCollection fines(*o.T, o.Contacts);
  fines.Init(&none);
  o.Runner.Run(fines);
  EXPECT_EQ(fines.lblEmpty->Caption, QStringLiteral("NO FINES OR FEES HAVE BEEN COLLECTED"));
  TqrFeesJuniors fees(*o.T, o.Contacts);
  fees.Init(&none);
  o.Runner.Run(fees);
  EXPECT_EQ(fees.lblEmpty->Caption, QStringLiteral("NO FEES HAVE BEEN COLLECTED"));
  EXPECT_TRUE(o.Pdf(1).contains(QStringLiteral("NO FEES HAVE BEEN COLLECTED")));
}

TEST(FinesAndFees, WomensReportUsesTheWomensRate) {
  Officiating o(edRERUD);
  o.T->MensInformation->ExchangeRate = 0.5;
  o.T->WomensInformation->ExchangeRate = 2.0;
  TPlayerList list;
  TPlayer* p = o.Player("Eve", 2);
  p->PaidInCash = Usd(10);
  list.Add(p);
  TqrCashFinesCollection report(*o.T, o.Contacts);
  report.Gender = 2;
  report.Init(&list);
  o.Runner.Run(report);
  EXPECT_EQ(report.ExchangeRate, Usd(2));
  EXPECT_EQ(Labels(report.Sums)[12], QStringLiteral("20.00"));
  EXPECT_TRUE(report.lblExchangeRate->Caption.startsWith(QStringLiteral("2")));
}

TEST(FinesAndFees, FeesReportKeyAndGroups) {
  Officiating o(edDEZURA);
  o.T->MensInformation->TournamentID = QStringLiteral("J-77");
  TEvent* boys = o.B->Event("BS");
  boys->Gender = genderBoys;
  o.Contacts.BankDetails = QStringLiteral("IBAN XX00");
  TPlayerList list;
  for (int issued : {11, 12}) {
    TPlayer* p = o.Player(issued == 11 ? "Ames" : "Bell");
    p->PaymentIssued = issued;
    p->KXADFee = Usd(40);
    p->PaidInCash = Usd(40);
    list.Add(p);
  }
  TqrFeesJuniors report(*o.T, o.Contacts);
  report.SubTitle = QStringLiteral("Final");
  report.Init(&list);
  EXPECT_TRUE(report.TextBlock[0].contains(QStringLiteral("[J-77]")));
  EXPECT_EQ(report.TextBlock[1], QStringLiteral("IBAN XX00"));
  o.Runner.Run(report);
  const QString text = o.Pdf();
  for (const char* part :
       {"FEES REPORT", "Midweek Report", "Final Report", "[J-77]", "INSTRUCTIONS FOR TRANSFER OF FEES"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  EXPECT_EQ(report.SubTotals.size(), 2u);
}

TEST(FinesAndFees, OutstandingFinesGenderPerPage) {
  Officiating o(edRERUD);
  TPlayerList list;
  TPlayer* man = o.Player("Ames", 1);
  man->HistoricFines = Usd(12);
  TPlayer* woman = o.Player("Eve", 2);
  woman->MinimumPayment = Usd(7);
  list.Add(man);
  list.Add(woman);
  TqrFinesList report;
  report.Init(&list);
  o.Runner.Run(report);
  EXPECT_EQ(o.Runner.Runs[0].Pages, 2);
  const QString text = o.Pdf();
  const int women = text.indexOf(QStringLiteral("Women's Outstanding Fines"));
  EXPECT_GT(women, text.indexOf(QStringLiteral("Men's Outstanding Fines")));
  EXPECT_GT(text.indexOf(QStringLiteral("Eve")), women);
  EXPECT_TRUE(text.contains(QStringLiteral("12.00")));
  EXPECT_TRUE(text.contains(QStringLiteral("outstanding fines or fees to pay")));
  EXPECT_EQ(TqrFinesList::RowTexts(*man)[2], QString()) << "zero prints empty";
}

// The four texts are kept even when the dialog refuses for want of a header.
TEST(FinesAndFees, FooterDialogStoresBeforeItRefuses) {
  TScopedProgramContext context;
  TMemoryReportSettings settings;
  settings.SetSettingString(QStringLiteral("FinesFax"), QStringLiteral("0101"));
  TFinesFooterForm form(settings);
  form.Create();
  EXPECT_EQ(form.Caption, QStringLiteral("Fees Footer Properties"));
  EXPECT_EQ(form.Fax.Text, QStringLiteral("0101"));
  EXPECT_EQ(form.Header.Count(), 3);
  form.Person.Text = QStringLiteral("Pat");
  const TApplyResult refused = form.Apply();
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Message, QStringLiteral("Please select the correct header."));
  EXPECT_EQ(refused.Field, &form.Header);
  EXPECT_EQ(settings.GetSettingString(QStringLiteral("FinesPerson"), {}), QStringLiteral("Pat"));
  form.Header.ItemIndex = 1;
  EXPECT_TRUE(form.Apply().Ok);
  EXPECT_EQ(form.HeaderText(), QStringLiteral("Midweek"));
}

TEST(FinesAndFees, FooterDialogOffscreenSmoke) {
  TScopedProgramContext context;
  TMemoryReportSettings settings;
  TScriptedUserInterface ui;
  TfrmFinesFooterProperties dialog(settings, ui);
  QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("edtEmail")),
                   QStringLiteral("desk@example.org"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Information: Please select the correct header.")});
  EXPECT_EQ(settings.GetSettingString(QStringLiteral("FinesEmail"), {}), QStringLiteral("desk@example.org"));
  dialog.findChild<QComboBox*>(QStringLiteral("cbHeader"))->setCurrentIndex(2);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Form().HeaderText(), QStringLiteral("Final"));
  if (!qEnvironmentVariable("JX_REVIEW_DIR").isEmpty()) {
    dialog.show();
    dialog.grab().save(qEnvironmentVariable("JX_REVIEW_DIR") + QStringLiteral("/fines-footer.png"));
  }
}

// ---- official statistics --------------------------------------------------------------------

TEST(OfficialStatistics, CountsByGroupWithoutWalkovers) {
  Officiating o(edJX);
  TOfficial* umpire = o.T->Officials().Add();
  umpire->Name = QStringLiteral("Ump");
  TOfficial* judge = o.T->Officials().Add();
  judge->Name = QStringLiteral("Judge");
  struct TKind {
    int32_t Gender, EventType, Status;
  } kinds[] = {
      {genderQuad, 2, 0}, {genderGirls, 1, 0}, {genderMen, 1, 1}, {genderMen, 1, 4}, {genderMixed, 2, 2}};
  for (const TKind& k : kinds) {
    TEvent* event = o.B->Event("E");
    event->Gender = k.Gender;
    event->EventType = k.EventType;
    TDraw* draw = o.B->KnockOut(event, 2);
    TMatch* match = draw->Matches().Items(draw->Matches().Count() - 1);
    match->SetScoreStatus(k.Status);
    match->SetOfficial1(umpire);
    match->SetOfficial2(judge);
  }
  // A rubber of a tie counts in the totals only.
  TEvent* teams = o.B->Event("T");
  TDraw* ties = o.B->KnockOut(teams, 2);
  TSubMatch* rubber = o.B->Rubber(ties->Matches().Items(ties->Matches().Count() - 1), 1);
  rubber->SetOfficial1(umpire);
  const auto c = TqrOfficialStatistics::CountsOf(*umpire);
  EXPECT_EQ(c.Umpire[2], 1) << "quad doubles in MD";
  EXPECT_EQ(c.Umpire[1], 1) << "girls' singles in WS";
  EXPECT_EQ(c.Umpire[0], 0) << "the walkover and the match not played do not count";
  EXPECT_EQ(c.Umpire[4], 1) << "a retirement counts";
  EXPECT_EQ(c.TotalUmpire, 4);
  EXPECT_EQ(TqrOfficialStatistics::CountsOf(*judge).TotalSecond, 3);

  TqrOfficialStatistics tennis(sportTennis);
  const QStringList row = tennis.RowTexts(*judge, TqrOfficialStatistics::CountsOf(*judge));
  EXPECT_TRUE(row[13].isEmpty() && row[14].isEmpty()) << "no second officials in tennis";
  TqrOfficialStatistics badminton(sportBadminton);
  EXPECT_EQ(badminton.RowTexts(*judge, TqrOfficialStatistics::CountsOf(*judge))[13], QStringLiteral("3"));
  TOfficial* idle = o.T->Officials().Add();
  idle->Name = QStringLiteral("Idle");
  EXPECT_EQ(badminton.RowTexts(*idle, {}).mid(2).join(QString()), QString()) << "an empty row";
}

TEST(OfficialStatistics, ReportOnPaper) {
  for (const auto& [sport, second] : {std::pair{sportSquash, "Marker"}, std::pair{sportTennis, ""}}) {
    Officiating o(edJX);
    TOfficial* umpire = o.T->Officials().Add();
    umpire->Name = QStringLiteral("Ump");
    TEvent* event = o.B->Event("WS");
    event->Gender = genderWomen;
    TDraw* draw = o.B->KnockOut(event, 2);
    draw->Matches().Items(draw->Matches().Count() - 1)->SetOfficial1(umpire);
    TOfficialList list;
    list.Add(umpire);
    TqrOfficialStatistics report(sport);
    report.Init(&list);
    o.Runner.Run(report);
    EXPECT_EQ(report.TotalUmpire, 1);
    const QString text = o.Pdf();
    EXPECT_TRUE(text.contains(QStringLiteral("Official Statistics")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total")));
    if (*second)
      EXPECT_TRUE(text.contains(QString::fromLatin1(second))) << text.toStdString();
    else
      EXPECT_FALSE(text.contains(QStringLiteral("SJ"))) << text.toStdString();
  }
}
