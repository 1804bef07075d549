#include "finance/printgrouppaymentsform.h"
#include "finance/frmprintgrouppayments.h"
#include "finance/qrgrouppayments.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "moneyfixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
class GroupPayments : public MoneyTest {
 protected:
  GroupPayments() {
    Singles = B.Event("MS");
    Singles->Fee = Money("12.50");
    Draw = B.KnockOut(Singles, 8);
  }
  TClub* Club(const char* name) {
    TClub* club = T.Clubs().Add();
    club->Name = QString::fromLatin1(name);
    return club;
  }
  TCountry* Country(const char* name) {
    TCountry* country = T.Countries().Add();
    country->Name = QString::fromLatin1(name);
    return country;
  }
  // A player on a line of the draw (an entry with a match).
  TPlayer* Player(const char* name, TClub* club = nullptr) {
    TPlayer* player = B.Person(name);
    player->SetClub(club);
    Draw->MatchByPlanning(4001 + FNextLine++)->Entry()->SetPlayer1(player);
    return player;
  }
  // Runs the dialog's OK with the players chosen.
  void Print(std::vector<TPlayer*> chosen, bool byCountry, bool onePerPage) {
    TPrintGroupPaymentsForm form([chosen] { return chosen; }, Runner);
    form.rbCountry.Checked = byCountry;
    form.chkOnePerPage.Checked = onePerPage;
    EXPECT_TRUE(form.Ok());
  }
  QStringList AllTexts() const {
    QStringList texts;
    for (const TDisplayPage& page : Runner.Runs.back().List.Pages)
      texts << PageTexts(page);
    return texts;
  }

  TEvent* Singles = nullptr;
  TDraw* Draw = nullptr;
  int FNextLine = 0;
};
}  // namespace

// By club: the group without one first, then the club with its players by name; a page per
// group only when asked.
TEST_F(GroupPayments, GroupsComeSortedWithNoneFirstAndPlayersByName) {
  TClub* a = Club("Avon");
  const std::vector<TPlayer*> chosen = {Player("Zeller", a), Player("Adams", a), Player("Nobody"),
                                        Player("Moore", a)};
  for (const bool onePerPage : {true, false}) {
    SCOPED_TRACE(onePerPage);
    Print(chosen, false, onePerPage);
    EXPECT_EQ(Runner.Runs.back().Pages, onePerPage ? 2 : 1);
    const QStringList texts = AllTexts();
    const qsizetype none = texts.indexOf(QStringLiteral("<None>")), avon = texts.indexOf(QStringLiteral("Avon"));
    ASSERT_GE(none, 0);
    ASSERT_GT(avon, none);
    EXPECT_EQ(texts.count(QStringLiteral("Member ID")), 2) << "headings per group";
    const qsizetype adams = texts.indexOf(QStringLiteral("Adams")), moore = texts.indexOf(QStringLiteral("Moore")),
                    zeller = texts.indexOf(QStringLiteral("Zeller"));
    EXPECT_LT(none, texts.indexOf(QStringLiteral("Nobody")));
    EXPECT_LT(avon, adams);
    EXPECT_LT(adams, moore);
    EXPECT_LT(moore, zeller);
  }
}

TEST_F(GroupPayments, GroupListsPutTheGroupWithoutOneFirst) {
  TPlayer* p1 = B.Person("P1");
  TPlayer* p2 = B.Person("P2");
  TPlayer* p3 = B.Person("P3");
  TPlayer* p4 = B.Person("P4");
  p1->Country = Country("netherlands");
  p2->Country = Country("Belgium");
  p4->Country = p1->Country;
  EXPECT_EQ(TqrGroupPayments::CountriesOf({p1, p2, p3, p4}),
            (std::vector<TCountry*>{nullptr, p2->Country, p1->Country}));
  TClub* zulu = Club("zulu");
  TClub* alpha = Club("Alpha");
  p1->SetClub(zulu);
  p3->SetClub(alpha);
  EXPECT_EQ(TqrGroupPayments::ClubsOf({p1, p2, p3}), (std::vector<TClub*>{nullptr, alpha, zulu}));
}

// The amount cells: empty for 0 but the balance; the foot empty for every 0.
TEST_F(GroupPayments, EmptyCellsForZeroButTheBalance) {
  TClub* a = Club("Avon");
  TPlayer* debtor = Player("Debtor", a);
  TPlayer* payer = Player("Payer", a);
  payer->Discount = Money("2.50");
  TPayment* payment = T.Payments().Add();
  payment->SetPlayer(payer);
  payment->Amount = Money("10.00");
  TqrGroupPayments report;
  report.OnePerPage = false;
  report.SelectedPlayers.Add(debtor);
  report.InitClub({a});
  Runner.Run(report);
  QStringList texts = AllTexts();
  // Debtor: total and balance 12.50, nothing else.
  qsizetype row = texts.indexOf(QStringLiteral("Debtor"));
  ASSERT_GE(row, 0);
  EXPECT_EQ(texts.mid(row + 1, 3), (QStringList{QStringLiteral("MS"), Amount("12.50"), Amount("12.50")}));
  EXPECT_EQ(texts.mid(texts.indexOf(QStringLiteral("Total"), row), 3), (QStringList{QStringLiteral("Total"),
                                                                                 Amount("12.50"), Amount("12.50")}))
      << "the foot leaves discount and paid empty";

  report.SelectedPlayers.Clear();
  report.SelectedPlayers.Add(payer);
  Runner.Run(report);
  texts = AllTexts();
  row = texts.indexOf(QStringLiteral("Payer"));
  EXPECT_EQ(texts.mid(row + 1, 5), (QStringList{QStringLiteral("MS"), Amount("12.50"), Amount("2.50"),
                                                Amount("10.00"), Amount("0")}))
      << "a balance of 0 shows";
  const qsizetype foot = texts.indexOf(QStringLiteral("Total"), row);
  EXPECT_EQ(texts.mid(foot, 4), (QStringList{QStringLiteral("Total"), Amount("12.50"), Amount("2.50"), Amount("10.00")}));
  EXPECT_TRUE(texts.value(foot + 4).startsWith(QStringLiteral("Page 1")))
      << "the foot's balance of 0 stays empty";
}

// Fees by participation: an entry without a match is neither listed nor charged.
TEST_F(GroupPayments, ParticipationFeesLeaveOutEntriesWithoutMatches) {
  TPlayer* player = Player("Both");
  TEvent* doubles = B.Event("MD");
  doubles->Fee = Money("8.00");
  TEntry* waiting = B.Entry(doubles);
  waiting->SetPlayer1(player);
  const struct {
    int32_t FeeCalculation;
    const char* Events;
    const char* Total;
  } cases[] = {{0, "MS MD ", "20.50"}, {1, "MS ", "12.50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FeeCalculation);
    T.FeeCalculation = c.FeeCalculation;
    EXPECT_EQ(TqrGroupPayments::EventsText(*player), QString::fromLatin1(c.Events));
    EXPECT_EQ(player->TotalFee(), Money(c.Total));
  }
}

// Cancelling the selection prints nothing and keeps the dialog open; the dialog binds.
TEST_F(GroupPayments, DialogStaysOpenWhenTheSelectionIsCancelled) {
  TfrmPrintGroupPayments dialog([] { return std::vector<TPlayer*>(); }, Runner, UI);
  EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("chkOnePerPage"))->isChecked());
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_TRUE(dialog.isVisible());
  TPlayer* player = Player("Solo");
  TfrmPrintGroupPayments chosen([player] { return std::vector<TPlayer*>{player}; }, Runner, UI);
  chosen.show();
  chosen.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  EXPECT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(chosen.result(), QDialog::Accepted);
  Runner.KeepForReview(QStringLiteral("grouppayments"));
}
