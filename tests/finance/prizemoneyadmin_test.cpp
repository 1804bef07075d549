#include "finance/frmprizemoneyproperties.h"
#include "finance/prizemoneypropertiesform.h"
#include "finance/qorprizemoneyform.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/information/tournamentinformation.h"
#include "model/money/eventprizemoney.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "moneyfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <cmath>

namespace {
class PrizeMoneyAdmin : public MoneyTest {
 protected:
  PrizeMoneyAdmin() {
    Context->Edition = edRERUD;
    Mens = T.TournamentInformations().Add();
    Mens->ExchangeRate = 1;
    Mens->currency = QStringLiteral("GBP");
    Mens->ResidentTax = 20;
    Mens->NonResidentTax = 30;
    for (size_t i = 0; i < Mens->MainPrizes.size(); ++i)
      Mens->MainPrizes[i] = 100.0 * double(i + 1);
    T.MensInformation = Mens;
    P = B.Person("Adams", 1);
  }
  std::unique_ptr<TQORPrizeMoneyForm> Form(const QString& host = QString()) {
    P->CalculatePrizeMoney();
    auto form = std::make_unique<TQORPrizeMoneyForm>(T, UI, [host] { return host; });
    form->SetPlayer(P);
    return form;
  }
  TTournamentInformation* Mens = nullptr;
  TPlayer* P = nullptr;
};
}  // namespace

// The percentage tax is rounded to cents and taken off exactly; the deduction is converted
// from USD also when the prize money is in euros; without a rate the USD column stays empty.
TEST_F(PrizeMoneyAdmin, RecalculateTaxesDeductionsAndCurrencies) {
  auto form = Form();
  form->Cells[1][TQORPrizeMoneyForm::colInput] = QStringLiteral("1000.10");
  form->Cells[4][TQORPrizeMoneyForm::colInput] = QStringLiteral("12.5");
  form->Recalculate();
  EXPECT_EQ(form->FTaxPercentageAmount, Money("125.01")) << "125.0125 to cents";
  EXPECT_EQ(form->FGrandTotal, Money("875.09"));
  EXPECT_EQ(form->Cells[4][TQORPrizeMoneyForm::colLocal], QStringLiteral("-125.01"));
  EXPECT_EQ(form->Cells[13][TQORPrizeMoneyForm::colLocal], QStringLiteral("875.09"));
  EXPECT_EQ(form->Cells[13][TQORPrizeMoneyForm::colUSD], QStringLiteral("875.09"));
  form->SetEditText(14, QStringLiteral("300"));
  EXPECT_EQ(form->Cells[14][TQORPrizeMoneyForm::colLocal], QStringLiteral("300.00"));

  Mens->ExchangeRate = 2;
  Mens->SetPrizeMoneyCurrency(pmEUR);
  form = Form();
  form->Cells[1][TQORPrizeMoneyForm::colInput] = QStringLiteral("100");
  form->Cells[8][TQORPrizeMoneyForm::colInput] = QStringLiteral("10");
  form->Recalculate();
  EXPECT_EQ(form->Cells[1][TQORPrizeMoneyForm::colUnit], QStringLiteral("EUR"));
  EXPECT_EQ(form->Cells[1][TQORPrizeMoneyForm::colUSD], QString());
  EXPECT_EQ(form->Cells[1][TQORPrizeMoneyForm::colLocal], QStringLiteral("100.00"));
  EXPECT_EQ(form->FPrizeMoneyDeductions, Money("20")) << "USD times the rate";
  EXPECT_EQ(form->Cells[3][TQORPrizeMoneyForm::colUSD], QStringLiteral("50.00"));

  Mens->ExchangeRate = 0;
  Mens->SetPrizeMoneyCurrency(pmUSD);
  form = Form();
  form->Cells[1][TQORPrizeMoneyForm::colInput] = QStringLiteral("100");
  form->Recalculate();
  EXPECT_EQ(form->Cells[3][TQORPrizeMoneyForm::colUSD], QString()) << "nothing to divide by";
}

// A round change rewrites both inputs: the singles round money, half the doubles round money.
TEST_F(PrizeMoneyAdmin, RoundsGiveTheInputsAndApplyStoresThem) {
  auto form = Form();
  form->Cells[1][TQORPrizeMoneyForm::colInput] = QStringLiteral("55");
  form->cbSinglesRound.SelectCode(3);
  form->cbDoublesRound.SelectCode(101);
  form->RoundChanged();
  EXPECT_EQ(form->Cells[1][TQORPrizeMoneyForm::colInput], QStringLiteral("500.00")) << "MainPrizes[4]";
  EXPECT_EQ(form->Cells[2][TQORPrizeMoneyForm::colInput], QStringLiteral("600.00")) << "half of MainPrizes[11]";
  form->Cells[10][TQORPrizeMoneyForm::colInput] = QStringLiteral("Towels");
  form->ApplyToPlayer();
  EXPECT_EQ(P->SinglesRound, 3);
  EXPECT_EQ(P->DoublesRound, 101);
  EXPECT_EQ(P->PrizeMoneyDoublesInput, Money("600"));
  EXPECT_EQ(P->OtherItemsPaidDescription, QStringLiteral("Towels"));
}

// The default tax by the host nation, only while nothing was decided.
TEST_F(PrizeMoneyAdmin, DefaultTaxByHostNation) {
  P->Country = T.Countries().Add();
  P->Country->Code = QStringLiteral("GBR");
  EXPECT_EQ(Form(QStringLiteral("gbr"))->Cells[4][TQORPrizeMoneyForm::colInput], QStringLiteral("20.00"));
  EXPECT_EQ(Form(QStringLiteral("FRA"))->Cells[4][TQORPrizeMoneyForm::colInput], QStringLiteral("30.00"));
  P->SinglesRound = 2;
  EXPECT_EQ(Form(QStringLiteral("FRA"))->Cells[4][TQORPrizeMoneyForm::colInput], QStringLiteral("0.00"));
}

// The qualifying codes of a last position by the round's positions and the draw's end size.
TEST_F(PrizeMoneyAdmin, QualifyingCodesByEndSize) {
  const struct {
    int32_t Planning, EndSize, Code;
  } cases[] = {{5001, 8, 1001}, {6001, 8, 1002}, {7001, 8, 1003}, {8001, 8, 1004}, {9001, 8, 1005},
               {6001, 12, 1001}, {5001, 12, 1001}, {7001, 12, 1003}, {4001, 8, 0},   {6001, 0, 1002}};
  for (const auto& c : cases)
    EXPECT_EQ(TQORPrizeMoneyForm::QualifyingCode(c.Planning, c.EndSize), c.Code) << c.Planning << " " << c.EndSize;
  auto form = Form();
  EXPECT_FALSE(form->cbSinglesRound.SelectCode(1004)) << "no item for 1004";
  const struct {
    int From, To, Lands;
  } moves[] = {{2, 3, 4}, {4, 3, 2}, {6, 7, 9}, {9, 8, 6}, {15, 16, 15}};
  for (const auto& m : moves)
    EXPECT_EQ(TQORPrizeMoneyForm::NextSelectableRow(m.From, m.To), m.Lands) << m.From << "->" << m.To;
}

// The general dialog: the exact total, Add and Cancel leave nothing behind.
TEST_F(PrizeMoneyAdmin, GeneralRecordsTotalAndAddCancel) {
  Context->Edition = edJX;
  TEvent* event = B.Event("MS");
  TEventPrizeMoney* row = T.EventPrizeMoneys().Add();
  row->SetEvent(event);
  row->Position1 = 1;
  row->Amount = Money("1234.56");
  for (const char* amount : {"1234.56", "0.01"}) {
    TPlayerPrizeMoney* record = T.PlayerPrizeMoneys().Add();
    record->SetPlayer(P);
    record->SetEvent(event);
    record->Amount = Money(amount);
  }
  bool ok = false;
  TPrizeMoneyPropertiesForm form(T, [&ok](TPlayerPrizeMoney* record) {
    TPlayerPrizeMoneyPropertiesForm edit(*record->Player()->Tournament());
    edit.SetPlayerPrizeMoney(record);
    edit.cbPosition.ItemIndex = 0;
    edit.PositionChanged();
    EXPECT_TRUE(edit.Apply());
    return ok;
  });
  form.SetPlayer(P);
  EXPECT_EQ(form.lblTotal.Text, QStringLiteral("1234.57"));
  form.Add();
  EXPECT_EQ(P->PlayerPrizeMoneys().Count(), 2) << "applied, then cancelled: gone";
  ok = true;
  form.Add();
  ASSERT_EQ(P->PlayerPrizeMoneys().Count(), 3);
  EXPECT_EQ(P->PlayerPrizeMoneys()[2]->Position1, 1);
  EXPECT_EQ(form.lblTotal.Text, QStringLiteral("2469.13"));
  form.Selected = 0;
  form.Delete();
  EXPECT_EQ(form.lblTotal.Text, QStringLiteral("1234.57"));
  form.edtPrizeMoneyPaid.Text = QStringLiteral("100");
  form.ApplyToPlayer();
  EXPECT_EQ(P->TotalPrizeMoneyPaid, Money("100"));
}

// Both dialogs offscreen: the grid and the list bind their forms.
TEST_F(PrizeMoneyAdmin, DialogsOffscreen) {
  P->CalculatePrizeMoney();
  TfrmQORPrizeMoneyProperties qor(T, UI, [] { return QString(); });
  qor.SetPlayer(P);
  qor.show();
  QTableWidget* grid = qor.Grid();
  grid->item(0, TQORPrizeMoneyForm::colInput)->setText(QStringLiteral("200"));
  EXPECT_EQ(grid->item(2, TQORPrizeMoneyForm::colLocal)->text(), QStringLiteral("200.00"));
  EXPECT_FALSE(qor.findChild<QComboBox*>(QStringLiteral("cbSinglesRound"))->isEnabled()) << "no singles match";
  EXPECT_FALSE(grid->item(2, TQORPrizeMoneyForm::colInput)->flags() & Qt::ItemIsEditable) << "row 3";
  if (const QString review = qEnvironmentVariable("JX_REVIEW_DIR"); !review.isEmpty())
    qor.grab().save(review + QStringLiteral("/qorprizemoney.png"));
  qor.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
  EXPECT_EQ(P->PrizeMoneySinglesInput, Money("200"));
  Context->Edition = edJX;
  TfrmPrizeMoneyProperties general(T, UI, [](TPlayerPrizeMoney*) { return false; });
  general.SetPlayer(P);
  general.show();
  EXPECT_EQ(general.List()->topLevelItemCount(), 0);
}

// Auto Result: the last position of each finished entry gives its round; an unfinished entry
// is reported and keeps its round.
TEST_F(PrizeMoneyAdmin, AutoResultFromTheLastPosition) {
  const struct {
    int32_t Lines, EndSize;
    bool Qualifying, Decided;
    int64_t Code;
  } cases[] = {
      {16, 8, true, true, 1001},  {32, 8, true, true, 1002},   {64, 8, true, true, 1003},
      {32, 12, true, true, 1001}, {8, 0, false, true, 4},      {8, 0, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Lines << " " << c.EndSize << " " << c.Qualifying);
    TTournament t;
    t.MensInformation = t.TournamentInformations().Add();
    t.MensInformation->ExchangeRate = 1;
    TTournamentBuilder b(t);
    TPlayer* player = b.Person("Adams", 1);
    TEvent* event = b.Event("MS");
    TDraw* draw = b.KnockOut(event, c.Lines);
    draw->DrawEndSize = c.EndSize;
    if (c.Qualifying)
      draw->SetStage(b.Stage(event, 2));
    TMatch* line = draw->MatchByPlanning(1000 * (int32_t(std::log2(c.Lines)) + 1) + 1);
    ASSERT_TRUE(line);
    line->Entry()->SetPlayer1(player);
    if (c.Decided)
      line->WinnerTo()->SetWinner(2);
    player->CalculatePrizeMoney();
    TQORPrizeMoneyForm form(t, UI, [] { return QString(); });
    form.SetPlayer(player);
    UI.Messages.clear();
    form.AutoResult();
    EXPECT_EQ(form.cbSinglesRound.SelectedCode(-1), c.Code);
    EXPECT_EQ(UI.Messages.size(), c.Decided ? 0 : 1);
  }
}

// The record dialog: the event's rows as positions, a row's amount, OK without an event closes
// as Cancel.
TEST_F(PrizeMoneyAdmin, RecordDialogOffscreen) {
  Context->Edition = edJX;
  TEvent* event = B.Event("MS");
  for (int position : {2, 1}) {
    TEventPrizeMoney* row = T.EventPrizeMoneys().Add();
    row->SetEvent(event);
    row->Position1 = position;
    row->Amount = Currency::FromInt(100 * (3 - position));
  }
  TPlayerPrizeMoney* record = T.PlayerPrizeMoneys().Add();
  record->SetPlayer(P);
  TfrmPlayerPrizeMoneyProperties dialog(T, UI);
  dialog.SetPlayerPrizeMoney(record);
  dialog.show();
  auto* position = dialog.findChild<QComboBox*>(QStringLiteral("cbPosition"));
  ASSERT_EQ(position->count(), 2);
  position->setCurrentIndex(0);
  emit position->activated(0);
  EXPECT_EQ(dialog.Form().edtAmount.Text, QStringLiteral("200.00")) << "position 1 first";
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(record->Event(), event);
  EXPECT_EQ(record->Position1, 1);
  EXPECT_EQ(record->Amount, Money("200"));

  TTournament empty;
  TPlayerPrizeMoney* orphan = empty.PlayerPrizeMoneys().Add();
  TfrmPlayerPrizeMoneyProperties none(empty, UI);
  none.SetPlayerPrizeMoney(orphan);
  none.show();
  none.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(none.result(), QDialog::Rejected) << "no event: as Cancel";
}
