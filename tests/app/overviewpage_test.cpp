#include "app/session/overviewpage.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// The date and time styles the page's rows use, pinned for one test.
class TScopedDisplayStyles {
 public:
  TScopedDisplayStyles(uint8_t date, uint8_t time) : FDate(DateDisplayStyle()), FTime(TimeDisplayStyle()) {
    SetDateDisplayStyle(date);
    SetTimeDisplayStyle(time);
  }
  ~TScopedDisplayStyles() {
    SetDateDisplayStyle(FDate);
    SetTimeDisplayStyle(FTime);
  }

 private:
  uint8_t FDate, FTime;
};

// What every page of these tests shares: this release and its installation.
TOverviewPageData PageData(int32_t edition, bool open, const char* webHost) {
  TOverviewPageData data;
  data.Edition = edition;
  data.Open = open;
  data.WebHost = QString::fromLatin1(webHost);
  data.Version = QStringLiteral("2025.3");
  data.BuildDate = QStringLiteral("01-Jan-2025 12:00");
  data.InstallationPath = QStringLiteral("/opt/palvento/");
  data.HelpDeskAddress = QStringLiteral("support@corvanta.example");
  return data;
}

QString PageDocument(const TOverviewPageData& data) {
  return OverviewPageLines(data).join(u'\n') + u'\n';
}

// The documents of the two states in each family of editions; the expected files were written
// from the page's description, not from this program.
TEST(OverviewPage, DocumentForEachStateAndEdition) {
  TScopedProgramContext context;
  TScopedLocale locale(EnglishUS());
  TScopedDisplayStyles styles(3, 1);
  std::vector<std::pair<const char*, TOverviewPageData>> cases;

  // Recent file 2 is gone; 3 shows escaped; Stripe offered, iDEAL not.
  TOverviewPageData generalClosed = PageData(edJX, false, "www.corvanta.example");
  generalClosed.OffersStripe = true;
  generalClosed.RecentFiles = {{{QStringLiteral("Spring Open"), QStringLiteral("/data/Spring Open.jx"), true},
                                {QStringLiteral("Old Cup"), QStringLiteral("/data/Old Cup.jx"), false},
                                {QStringLiteral("Club <Champs> & Co"), QStringLiteral("/data/club.jx"), true}}};
  cases.emplace_back("general_closed", generalClosed);

  // Organization 17: SMS credits, income and expense, code violations; published, the entry
  // pickup hidden with its action; a refund.
  TOverviewPageData generalOpen = PageData(edJX, true, "www.lta.example");
  generalOpen.Organization = 17;
  generalOpen.TournamentName = QStringLiteral("Spring & Summer Open");
  generalOpen.FileName = QStringLiteral("/data/Spring Open.jx");
  generalOpen.HasDays = true;
  generalOpen.FirstDay = EncodeDate(2027, 5, 14);
  generalOpen.LastDay = EncodeDate(2027, 5, 16);
  generalOpen.PublishShown = true;
  generalOpen.LastPublication = EncodeDate(2027, 5, 10) + EncodeTime(14, 30, 0, 0);
  generalOpen.EntriesShown = false;
  generalOpen.LastEntryPickup = EncodeDate(2027, 5, 11);
  generalOpen.OnlineLinkCode = QStringLiteral("A1B2");
  generalOpen.Fees = {Money("120"), Money("10"), Money("50"), Money("70"), Money("10"),
                      {{QStringLiteral("T-shirt <size>"), 3}, {QStringLiteral("Lunch"), 0}}};
  generalOpen.TotalIncome = Money("250.50");
  generalOpen.TotalExpense = Money("75");
  generalOpen.CodeViolations = 2;
  generalOpen.Withdrawals = 1;
  generalOpen.Birthdays = {QStringLiteral("Ann Smith"), QStringLiteral("Bo O'Neil")};
  cases.emplace_back("general_open", generalOpen);

  TOverviewPageData qorClosed = PageData(edRERUD, false, "www.qor.example");
  qorClosed.OffersIdeal = true;
  cases.emplace_back("qor_closed", qorClosed);

  // No days; published and picked up, which this edition never shows; no link code yet; the
  // iDEAL account; the fees and birthdays of nobody.
  TOverviewPageData qorOpen = PageData(edDEZURA, true, "www.qor.example");
  qorOpen.TournamentName = QStringLiteral("Junior Open");
  qorOpen.FileName = QStringLiteral("/data/Junior Open.jx");
  qorOpen.PublishShown = true;
  qorOpen.LastPublication = EncodeDate(2027, 5, 10);
  qorOpen.EntriesShown = true;
  qorOpen.LastEntryPickup = EncodeDate(2027, 5, 11);
  qorOpen.OffersIdeal = true;
  qorOpen.OffersStripe = true;
  qorOpen.IdealAccount = QStringLiteral("NL00BANK0123456789");
  qorOpen.IdealAccountName = QStringLiteral("QOR Juniors & Co");
  qorOpen.Fees.TotalFee = Money("99");
  cases.emplace_back("qor_open", qorOpen);

  // Recent file 1 has no name, 2 shows, 3 is gone.
  TOverviewPageData mvjxClosed = PageData(edMVJX, false, "www.malvori.example");
  mvjxClosed.OffersIdeal = true;
  mvjxClosed.OffersStripe = true;
  mvjxClosed.RecentFiles = {{{QString(), QStringLiteral("/data/leeg.jx"), true},
                             {QStringLiteral("Zomer Open"), QStringLiteral("/data/zomer.jx"), true},
                             {QStringLiteral("Winter Open"), QStringLiteral("/data/winter.jx"), false}}};
  cases.emplace_back("mvjx_closed", mvjxClosed);

  // One day; published and picked up, both shown here; the tournament's web page.
  TOverviewPageData mvjxOpen = PageData(edMVJX, true, "www.malvori.example");
  mvjxOpen.TournamentName = QStringLiteral("Zomer Open");
  mvjxOpen.FileName = QStringLiteral("/data/zomer.jx");
  mvjxOpen.HasDays = true;
  mvjxOpen.FirstDay = mvjxOpen.LastDay = EncodeDate(2027, 7, 3);
  mvjxOpen.PublishShown = true;
  mvjxOpen.LastPublication = EncodeDate(2027, 7, 1) + EncodeTime(9, 15, 0, 0);
  mvjxOpen.EntriesShown = true;
  mvjxOpen.LastEntryPickup = EncodeDate(2027, 7, 2) + EncodeTime(18, 0, 0, 0);
  mvjxOpen.OnlineLinkCode = QStringLiteral("Z9");
  mvjxOpen.OffersStripe = true;
  mvjxOpen.Birthdays = {QStringLiteral("Eva de Vries")};
  cases.emplace_back("mvjx_open", mvjxOpen);

  for (const auto& [name, data] : cases)
    ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/overviewpage_data/") + QLatin1String(name), PageDocument(data));
}

// Desktops without Segoe UI get the Tahoma sheet: other fonts, the h3 rule before the file
// list's, and no thumb width, minimum width or column width.
TEST(OverviewPage, TahomaStyleSheet) {
  TScopedProgramContext context;
  TOverviewPageData data = PageData(edZIVOVA, false, "");
  data.ModernStyle = false;
  const QStringList lines = OverviewPageLines(data);
  const qsizetype first = lines.indexOf(QStringLiteral("<!--")) + 1;
  const QStringList sheet = lines.mid(first, lines.indexOf(QStringLiteral("//-->")) - first);
  const QStringList expected = {
      "body { font: normal 8pt Tahoma, Arial, Helvetica, sans-serif; background: #fff "
      "url(qor\\header_qor_wheelchair.bmp) top left no-repeat; margin: 0; padding: 101px 0 0 0; }",
      "a { color: #4c4c4c; text-decoration: underline; }",
      "a:hover { color: #cf2014; text-decoration: underline; }",
      "h1, h2, h3 { margin: 0; padding: 0; }",
      "p, table table { margin: 6px 0 9px 0; }",
      "h1 { font: bold 14pt Tahoma, Arial, Helvetica, sans-serif; margin: 0 0 0 14px; display: block; height: 36px; }",
      "h2 { font: bold 10pt Tahoma, Arial, Helvetica, sans-serif; margin: 0 0 0 0; }",
      "h3 { font: bold 10pt Tahoma, Arial, Helvetica, sans-serif; color: #cf2014; border-bottom: 1px solid #e5e5e5; }",
      ".filelist a { font: normal 12pt \"Segoe UI\", sans-serif; margin: 0 0 0 0; padding: 0 0 0 0; line-height: "
      "16pt; text-decoration: none; }",
      ".filelist img { margin: 4px 4px 0 0; padding: 0 0 0 0; }",
      ".filelist td { padding: 6px 4px 6px 0; color: #888; white-space: nowrap; }",
      "table, tr, td { font: normal 8pt Tahoma, Arial, Helvetica, sans-serif; padding: 0; margin: 0; "
      "border-collapse: collapse; vertical-align: top; }",
      "td { padding: 0 6px 0 2px; }",
      "td.leftcolumn_bg { background: transparent url(images\\leftcolumn_bg.bmp) 1px 0px repeat-y; padding: 0 22px "
      "0 22px; }",
      "td.leftcolumn_bottom_bg { background: #fff url(images\\leftcolumn_bottom_bg.bmp) 1px 0px no-repeat; height: "
      "20px; padding: 0; }",
      "ul { margin: 0; padding: 6px 0 9px 20px; }",
      "li { margin: 0; padding: 0; }",
      "img { margin: 10px 0; }"};
  EXPECT_EQ(sheet, expected);
}

// The blocks that a state leaves out, beside the documents above.
TEST(OverviewPage, BlocksLeftOut) {
  TScopedProgramContext context;
  TScopedLocale locale(EnglishUS());
  struct TCase {
    const char* Name;
    std::function<void(TOverviewPageData&)> Set;
    const char* Absent;
    const char* Present;
  } cases[] = {
      {"organization 17 without code-violation records: income only",
       [](TOverviewPageData&) {}, "Code Violations/Withdrawals", "Edit Income and Expense..."},
      {"nobody owed a refund: no refund row", [](TOverviewPageData&) {}, "Refund", "Amount Due"},
      {"iDEAL offered without an account: no iDEAL block",
       [](TOverviewPageData& d) { d.OffersIdeal = true; }, "iDeal", "stat:players"},
      {"not publishing: neither publish nor view, also with a link code",
       [](TOverviewPageData& d) {
         d.PublishShown = false;
         d.OnlineLinkCode = QStringLiteral("X");
       },
       "href=\"viewtournament\"", "href=\"makedraw\""},
      {"another organization: no SMS credits and no income block",
       [](TOverviewPageData& d) { d.Organization = 3; }, "ordersms", "Fees"},
      {"a tournament without days: no date row", [](TOverviewPageData& d) { d.HasDays = false; },
       "<strong>Date:", "href=\"openfolder\""},
  };
  for (const TCase& c : cases) {
    TOverviewPageData data = PageData(edJX, true, "www.lta.example");
    data.Organization = 17;
    data.HasDays = true;
    data.FirstDay = data.LastDay = EncodeDate(2027, 5, 14);
    data.PublishShown = true;
    c.Set(data);
    const QString page = OverviewPageLines(data).join(u'\n');
    EXPECT_FALSE(page.contains(QLatin1String(c.Absent))) << c.Name;
    EXPECT_TRUE(page.contains(QLatin1String(c.Present))) << c.Name;
  }
}

TPayment* AddPayment(TTournament& t, const char* amount) {
  TPayment* payment = t.Payments().Add();
  payment->Amount = Money(amount);
  return payment;
}

// A player who overpaid adds to the refund, shown positive, and not to the amount due; judo
// clubs pay for their fighters, without discounts or refunds.
TEST(OverviewPage, FeesOverPlayersAndJudoClubs) {
  TScopedProgramContext context;
  TTournament t;
  TTournamentBuilder b(t);
  TEvent* singles = b.Event("MS");
  singles->Fee = Money("30");
  TClub* club = t.Clubs().Add();
  const char* paid[] = {"10", "45", "30"};
  for (const char* amount : paid) {
    TPlayer* player = t.Players().Add();
    player->SetClub(club);
    b.Entry(singles)->SetPlayer1(player);
    AddPayment(t, amount)->SetPlayer(player);
  }
  t.Players()[0]->Discount = Money("5");
  TEntryFormItem* shirts = t.EntryFormItems().Add();
  shirts->FieldName = QStringLiteral("Shirts");
  TPlayerEntryFormItem* answer = t.PlayerEntryFormItems().Add();
  answer->SetEntryFormItem(shirts);
  answer->SetPlayer(t.Players()[0]);
  answer->Quantity = 2;

  const TOverviewFees players = OverviewFees(t);
  EXPECT_EQ(players.TotalFee, Money("90"));
  EXPECT_EQ(players.Paid, Money("85"));
  EXPECT_EQ(players.Discount, Money("5"));
  EXPECT_EQ(players.AmountDue, Money("15"));  // 30 - 10 - 5, and 0 for the third
  EXPECT_EQ(players.Refund, Money("15"));     // 45 paid for 30
  ASSERT_EQ(players.FormFields.size(), 1u);
  EXPECT_EQ(players.FormFields[0], std::make_pair(QStringLiteral("Shirts"), 2));

  t.SetSport(13);
  AddPayment(t, "20")->SetClub(club);
  const TOverviewFees clubs = OverviewFees(t);
  EXPECT_EQ(clubs.TotalFee, club->TotalFee());
  EXPECT_GT(clubs.TotalFee, Currency());
  EXPECT_EQ(clubs.Paid, Money("20"));
  EXPECT_EQ(clubs.AmountDue, clubs.TotalFee - Money("20"));
  EXPECT_EQ(clubs.Discount, Currency());
  EXPECT_EQ(clubs.Refund, Currency());
}

TEST(OverviewPage, BirthdaysOfTodayInPlayerOrder) {
  TScopedProgramContext context;
  TTournament t;
  struct TBorn {
    const char* Name;
    TDateTime Date;
  } players[] = {
      {"Zed", EncodeDate(1990, 3, 5)},   // today's day and month
      {"None", 0},                       // no date of birth
      {"Ann", EncodeDate(2011, 3, 5)},   // another year, the same day
      {"Leap", EncodeDate(2000, 2, 29)}, // not on the 1st of March
      {"Other", EncodeDate(1990, 5, 3)}, // day and month swapped
  };
  for (const TBorn& born : players) {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromLatin1(born.Name);
    player->DateOfBirth = born.Date;
  }
  const TDateTime today = EncodeDate(2027, 3, 5) + 0.75;
  EXPECT_EQ(OverviewBirthdays(t, today), (QStringList{t.Players()[0]->FormatName(), t.Players()[2]->FormatName()}));
  EXPECT_TRUE(OverviewBirthdays(t, EncodeDate(2027, 3, 1)).isEmpty());
  EXPECT_EQ(OverviewBirthdays(t, EncodeDate(2028, 2, 29)), QStringList{t.Players()[3]->FormatName()});
}
}  // namespace
