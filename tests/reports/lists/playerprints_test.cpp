#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/money/payment.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmplayermatchesall.h"
#include "reports/gui/frmreceipts.h"
#include "reports/lists/qrpaymentdetails.h"
#include "reports/lists/receiptsform.h"
#include "reports/orderofplay/playermatchesallform.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/localepin.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
constexpr TDateTime kPrintDay = 46204;  // 1 July 2026

// A receipt per band of 44.7 mm, as the fee receipt: six fit on A4 between 12.7 mm margins.
class TFakeReceipt final : public TReceiptReport {
 public:
  TFakeReceipt() {
    FBand = AddBand(TBandKind::Detail, 447);
    FName = AddBandLabel(FBand, "lblName", {0, 0, 1200});
    FBand->OnBeforePrint = [this](TReportBand&, bool&) {
      if (FOnePerPage && FIndex > 1)
        NewColumn();
    };
  }
  TReportBand* ReceiptBand() const override { return FBand; }
  void SetOnePerPage(bool onePerPage) override { FOnePerPage = onePerPage; }
  void Init(const std::vector<TPlayer*>* playerList) override { FList = playerList; }

 protected:
  void BeforePrint(bool&) override { FIndex = 0; }
  void NeedData(bool& more) override {
    more = FList && FIndex < FList->size();
    if (!more)
      return;
    const TPlayer* player = (*FList)[FIndex++];
    FName->Caption = player ? player->LastName : QStringLiteral("(empty)");
  }

 private:
  TReportBand* FBand = nullptr;
  TQRKorvelLabel* FName = nullptr;
  const std::vector<TPlayer*>* FList = nullptr;
  size_t FIndex = 0;
  bool FOnePerPage = false;
};

class PlayerPrints : public ::testing::Test {
 protected:
  PlayerPrints() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
  }
  ~PlayerPrints() override { SetReportTournament(nullptr); }

  // A knock-out of four whose first semi-final is planned, with the players on its lines.
  TMatch* Semi(const char* event, TPlayer* first, TPlayer* partner = nullptr) {
    TEvent* e = B.Event(event);
    e->EventType = partner ? 2 : 1;
    TDraw* draw = B.KnockOut(e, 4);
    draw->MatchByPlanning(3001)->Entry()->SetPlayer1(first);
    draw->MatchByPlanning(3001)->Entry()->SetPlayer2(partner);
    draw->MatchByPlanning(3002)->Entry()->SetPlayer1(B.Person("Opponent"));
    TMatch* semi = draw->MatchByPlanning(2001);
    semi->SetPlayTime(kPrintDay + 0.5);
    return semi;
  }
  std::vector<TPlayer*> Players(int count) {
    std::vector<TPlayer*> players;
    for (int i = 1; i <= count; ++i) {
      players.push_back(B.Person(""));
      players.back()->LastName = QStringLiteral("P%1").arg(i);
    }
    return players;
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
};
}  // namespace

// Skipped players are neither printed nor marked; the marked ones gain their side's bits.
TEST_F(PlayerPrints, PlayerMatchesSkipPlayersWithoutMatchesAndMarkTheOthersWarned) {
  TPlayer* ann = B.Person("Adams");
  TPlayer* bob = B.Person("Baker");
  TPlayer* cid = B.Person("Cole");
  TMatch* singles = Semi("MS", ann);
  TMatch* doubles = Semi("MD", bob, ann);
  B.AssignIDs();
  const struct {
    const char* Name;
    bool Skip, Warn;
    int Printed;
    int32_t SinglesStatus, DoublesStatus;
    int32_t Progress;  // a skipped player is no step
  } cases[] = {
      {"skip, no marks", true, false, 2, 0, 0, 67},
      {"keep everyone", false, false, 3, 0, 0, 100},
      {"skip and mark", true, true, 2, 16, 16 + 32, 67},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    singles->Status = doubles->Status = 0;
    Runner.Runs.clear();
    TPlayerMatchesAllForm form(Runner, UI);
    for (TPlayer* p : {ann, bob, cid})
      form.PlayerList.Add(p);
    form.chkSkipNoMatches.Checked = c.Skip;
    form.chkWarn.Checked = c.Warn;
    form.Ok();
    EXPECT_EQ(form.PlayerList.Count(), c.Printed);
    ASSERT_EQ(Runner.Runs.size(), 1u);
    EXPECT_EQ(Runner.Runs[0].Pages, c.Printed) << "a page per player";
    EXPECT_EQ(singles->Status, c.SinglesStatus);
    EXPECT_EQ(doubles->Status, c.DoublesStatus);
    EXPECT_EQ(UI.ProgressPosition, c.Progress);
    EXPECT_FALSE(UI.ProgressFormShown()) << "closed before the preview";
  }
  EXPECT_EQ(TPlayerMatchesAllForm::WarnedBits(*doubles, doubles->Player3()), 64);
  EXPECT_EQ(TPlayerMatchesAllForm::WarnedBits(*doubles, cid), 0);
}

// Seven players, six receipts a page: collated, page 1 holds players 1, 3, 5, 7, page 2 the
// others; the places left are empty.
TEST_F(PlayerPrints, ReceiptsCollateByPage) {
  const std::vector<TPlayer*> p = Players(7);
  TFakeReceipt receipt;
  EXPECT_EQ(TReceiptsForm::ReceiptsPerPage(receipt), 6);
  const std::vector<TPlayer*> collated = TReceiptsForm::Collated(p, 6);
  EXPECT_EQ(collated, (std::vector<TPlayer*>{p[0], p[2], p[4], p[6], nullptr, nullptr, p[1], p[3], p[5],
                                             nullptr, nullptr, nullptr}));
  EXPECT_EQ(TReceiptsForm::Collated(p, 7), p) << "one page: as chosen";
  EXPECT_TRUE(TReceiptsForm::Collated({}, 6).empty());

  const struct {
    const char* Name;
    bool Collate, OnePerPage;
    int Pages;
    std::vector<int> PageOf;  // the page of P1 .. P7
  } cases[] = {
      {"collated", true, false, 2, {1, 2, 1, 2, 1, 2, 1}},
      {"as chosen", false, false, 2, {1, 1, 1, 1, 1, 1, 2}},
      {"one per page", false, true, 7, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Runner.Runs.clear();
    TReceiptsForm form([] { return std::make_unique<TFakeReceipt>(); }, Runner);
    form.PlayerList = p;
    form.chkSort.Checked = c.Collate;
    form.chkPage.Checked = c.OnePerPage;
    form.Ok();
    ASSERT_EQ(Runner.Runs.size(), 1u);
    EXPECT_EQ(Runner.Runs[0].Pages, c.Pages);
    for (int i = 0; i < 7; ++i) {
      const auto hit = FindText(Runner.Runs[0].List, QStringLiteral("P%1").arg(i + 1));
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->Page, c.PageOf[size_t(i)]) << "P" << i + 1;
    }
  }
}

TEST_F(PlayerPrints, PaymentDetailsPutTheFirstPaymentOnThePlayersLine) {
  TPlayer* one = B.Person("One");
  TPlayer* three = B.Person("Three");
  three->BankAccount = QStringLiteral("NL91ABNA0417164300");
  auto pay = [&](TPlayer* player, int32_t type, int64_t amount, const char* code) {
    TPayment* payment = T.Payments().Add();
    payment->SetPlayer(player);
    payment->PaymentType = type;
    payment->Amount = Currency::FromRaw(amount * 10000);
    payment->Code = QString::fromLatin1(code);
    payment->PaymentDate = kPrintDay + 0.75;
    return payment;
  };
  pay(one, 1, 10, "CASH-1");
  pay(three, 1, 20, "CASH-2");
  pay(three, 5, 30, "BANK-IGNORED");
  pay(three, 2, 40, "WEB-4");
  TPlayerList players;
  players.Add(one);
  players.Add(three);
  TqrPaymentDetails report;
  report.Init(&players);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "Payment Details"));
  EXPECT_TRUE(FindText(pages, "01-Jul-2026 18:00"));
  EXPECT_TRUE(FindText(pages, "NL91ABNA0417164300")) << "a bank payment shows the player's account";
  EXPECT_FALSE(FindText(pages, "BANK-IGNORED"));
  const int typeLeft = report.LeftMargin + 579;
  int typeCells = 0;
  for (const TDisplayItem& item : pages.Pages[0].Items)
    typeCells += item.Kind == TDisplayItem::Text && item.Box.left() == typeLeft;
  EXPECT_EQ(typeCells, 1 + 1 + 3) << "the caption, one line for One, three for Three";

  // Exported: the lines only; printed afterwards, the headers again.
  std::vector<TExportItem> items;
  report.Prepare(TReportTarget::Export, &items);
  QStringList texts;
  for (const TExportItem& item : items)
    texts << item.Text;
  EXPECT_FALSE(texts.contains(QStringLiteral("Payment Details")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Transaction ID")));
  EXPECT_TRUE(texts.contains(QStringLiteral("WEB-4")));
  EXPECT_TRUE(FindText(report.Prepare(), "Transaction ID"));
}

TEST_F(PlayerPrints, DialogSmoke) {
  TPlayer* ann = B.Person("Adams");
  Semi("MS", ann);
  TfrmPlayerMatchesAll matches(Runner, UI);
  matches.Form().PlayerList.Add(ann);
  matches.show();
  EXPECT_TRUE(matches.findChild<QCheckBox*>(QStringLiteral("chkPage"))->isChecked());
  EXPECT_FALSE(matches.findChild<QCheckBox*>(QStringLiteral("chkWarn"))->isChecked());
  matches.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(matches.result(), QDialog::Accepted);

  TfrmReceipts receipts([] { return std::make_unique<TFakeReceipt>(); }, Runner, UI);
  receipts.Form().PlayerList = {ann};
  receipts.show();
  EXPECT_FALSE(receipts.findChild<QCheckBox*>(QStringLiteral("chkSort"))->isChecked());
  receipts.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_TRUE(FindText(Runner.Runs[1].List, "Adams"));
}
