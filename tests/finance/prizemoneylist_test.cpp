#include "finance/frmprintprizemoney.h"
#include "finance/printprizemoneyform.h"
#include "finance/qrprizemoney.h"
#include "foundation/excelimport.h"
#include "foundation/workbookwriter.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/money/playerprizemoney.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "moneyfixture.h"
#include "tests/reports/engine/zipmember.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
class PrizeMoneyList : public MoneyTest {
 protected:
  PrizeMoneyList() { Draw = B.KnockOut(B.Event("MS"), 8); }
  // A player on a line of the draw, with prize money of the singles event when given.
  TPlayer* Player(const char* name, const char* prize = nullptr) {
    TPlayer* player = B.Person(name);
    Draw->MatchByPlanning(4001 + FLine++)->Entry()->SetPlayer1(player);
    if (prize) {
      TPlayerPrizeMoney* record = T.PlayerPrizeMoneys().Add();
      record->SetPlayer(player);
      record->SetEvent(Draw->Event());
      record->Amount = Money(prize);
    }
    return player;
  }
  QStringList Names(const TPlayerList& list) const {
    QStringList names;
    for (const TPlayer* player : list)
      names << player->LastName;
    return names;
  }
  TDraw* Draw = nullptr;
  int FLine = 0;
};
}  // namespace

// Only players with a match, by name; with the check box only those with prize money, which
// the federation's edition reads from its own totals.
TEST_F(PrizeMoneyList, PlayersWithAMatchAndOptionallyPrizeMoney) {
  Player("Zeller", "100");
  Player("Adams");
  B.Entry(B.Event("WS"))->SetPlayer1(B.Person("Waiting"));
  TPlayer* fined = Player("Fined");
  fined->QOREntryFee = Money("40");
  const struct {
    int Edition;
    bool Only;
    QStringList Names;
  } cases[] = {
      {edJX, false, {"Adams", "Fined", "Zeller"}},
      {edJX, true, {"Zeller"}},
      {edRERUD, true, {}},  // no exchange rate: no prize money in the federation's totals
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edition);
    Context->Edition = c.Edition;
    TPrintPrizeMoneyForm form(T, Runner, UI);
    form.chkOnlyPrizeMoney.Checked = c.Only;
    TPlayerList players;
    form.CollectPlayers(players);
    EXPECT_EQ(Names(players), c.Names);
  }
}

// The general list: a line per player, amounts empty for 0, and the ruled total line.
TEST_F(PrizeMoneyList, GeneralListTotalsTheColumns) {
  Player("Adams", "100.50");
  Player("Baker", "20");
  Player("Cole");
  TPrintPrizeMoneyForm form(T, Runner, UI);
  form.Print();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1);
  const QStringList texts = PageTexts(Runner.Runs[0].List.Pages[0]);
  const qsizetype total = texts.lastIndexOf(QStringLiteral("Total"));
  ASSERT_GT(total, texts.indexOf(QStringLiteral("Cole")));
  // Singles and the total; doubles, mixed and paid are empty.
  EXPECT_EQ(texts.mid(total + 1, 2), (QStringList{QStringLiteral("120.50"), QStringLiteral("120.50")}));
  EXPECT_EQ(texts.mid(texts.indexOf(QStringLiteral("Cole")) + 1, 1).value(0), QStringLiteral("Total"))
      << "a player without prize money shows no amounts";
  EXPECT_TRUE(PdfText().contains(QStringLiteral("Prize Money")));
}

// The federation's list counts the grand total as paid while nothing was, but leaves the
// player's own cell empty; deductions show negated.
TEST_F(PrizeMoneyList, FederationPaidTotalTakesTheGrandTotalWhenNothingPaid) {
  Context->Edition = edRERUD;
  TPlayer* fined = Player("Fined");
  fined->QOREntryFee = Money("40");
  TPlayer* paid = Player("Paid");
  paid->QOREntryFee = Money("10");
  paid->TotalPrizeMoneyPaid = Money("5");
  TPlayerList players;
  players.Add(fined);
  players.Add(paid);
  TqrPrizeMoneyQOR report(T);
  report.Init(&players);
  Runner.Run(report);
  const TPrizeMoneyLine line = TqrPrizeMoneyList::PlayerLine(*fined, true);
  EXPECT_EQ(line.Amounts.back(), Currency()) << "own paid cell";
  EXPECT_EQ(line.Amounts[3], Money("-40")) << "the entry fee negated";
  EXPECT_EQ(report.Totals.back(), Money("-40") + Money("5"));
  EXPECT_EQ(report.Totals[7], Money("-50")) << "the grand totals";
  const QStringList texts = PageTexts(Runner.Runs[0].List.Pages[0]);
  const qsizetype row = texts.indexOf(QStringLiteral("Fined"));
  EXPECT_EQ(texts.mid(row + 1, 3), (QStringList{QStringLiteral("-40.00"), QStringLiteral("-40.00"),
                                                QStringLiteral("Paid")}))
      << "entry fee and total; paid empty";
}

// The workbook read back: the heads, the names and amounts (0 as 0), the format and the sums.
TEST_F(PrizeMoneyList, WorkbookHoldsNumbersFormatAndSums) {
  Player("Adams", "100.50");
  Player("Cole");
  const QString file = Dir.filePath(QStringLiteral("prize.xlsx"));
  UI.ExpectSaveFile(file);
  TfrmPrintPrizeMoney dialog(T, Runner, UI);
  dialog.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
  EXPECT_TRUE(UI.AllUsed());
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_TRUE(UI.FileChoices[0].FileName.startsWith(QStringLiteral("Prize Money")));
  TScriptedUserInterface readerUI;
  TExcelImport reader(readerUI, [](const TXLSWorkbook&) { return nullptr; });
  ASSERT_TRUE(reader.OpenFile(file));
  EXPECT_EQ(reader.XLS()->Count(), 1) << "the sheet alone";
  const TXLSWorksheet* sheet = reader.Sheet();
  EXPECT_EQ(sheet->Name(), QStringLiteral("Prize Money"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 1), QStringLiteral("Prize Money"));
  EXPECT_EQ(reader.CellAsString(sheet, 5, 2), QStringLiteral("Mixed"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 3), QStringLiteral("Adams"));
  EXPECT_DOUBLE_EQ(reader.CellAsFloat(sheet, 3, 3), 100.5);
  EXPECT_EQ(reader.CellAsString(sheet, 3, 4), QStringLiteral("0")) << "zero stays a number";
  const QString xml = QString::fromUtf8(ZipMember(file, "xl/worksheets/sheet1.xml"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(D4:D5)</f>"))) << Std(xml);
  EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(H4:H5)</f>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("SUM(I4")));
  EXPECT_TRUE(QString::fromUtf8(ZipMember(file, "xl/styles.xml")).contains(QStringLiteral("#,##0.00")));
  EXPECT_FALSE(dialog.isVisible() && dialog.result() == QDialog::Accepted) << "Excel keeps the dialog open";
}

// Without players the sheet holds the heads and sums over an empty range; the federation
// sheet sums to K only.
TEST_F(PrizeMoneyList, EmptyFederationSheetSumsOverNoRows) {
  Context->Edition = edRERUD;
  const QString file = Dir.filePath(QStringLiteral("empty.xlsx"));
  {
    TWorkbookWriter workbook(file);
    TPlayerList none;
    TPrintPrizeMoneyForm(T, Runner, UI).WriteWorkbook(workbook, none);
    workbook.Save();
  }
  const QString xml = QString::fromUtf8(ZipMember(file, "xl/worksheets/sheet1.xml"));
  EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(D4:D3)</f>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(K4:K3)</f>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("SUM(L4")));
}
