#include "finance/qrprizemoney.h"

#include "foundation/displayformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabels.h"

namespace {
struct TPrizeColumn {
  TStringEntry Caption;
  int Right;
};
constexpr int kPrizeAmountWidth = 180;

const std::vector<TPrizeColumn>& PrizeColumns(bool federation) {
  namespace t = str::prizemoney;
  static const std::vector<TPrizeColumn> general = {
      {t::Singles, 836}, {t::Doubles, 1027}, {t::Mixed, 1238}, {t::Total, 2254}, {t::Paid, 2445}};
  static const std::vector<TPrizeColumn> qor = {
      {t::Singles, 836},   {t::Doubles, 1027},  {t::Taxes, 1238},          {t::EntryFee, 1471},
      {t::FinesDeductions, 1651}, {t::OtherPaid, 1849}, {t::OtherCollected, 2053}, {t::Total, 2254},
      {t::Paid, 2445}};
  return federation ? qor : general;
}
}  // namespace

QString PrizeMoneyAmount(Currency amount) {
  return FormatFloatOrEmpty(ffFixed, 15, 2, amount.ToDouble());
}

TqrPrizeMoneyList::TqrPrizeMoneyList(bool federation, const TTournament& tournament)
    : TReportUnit(true), Federation(federation), FTournament(tournament) {
  namespace t = str::prizemoney;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 74);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace name{0, 0, 355}, nat{370, 0, 110}, dob{484, 0, 200}, comment{2461, 0, 270};
  auto heading = [](TBandLabelPlace place) {
    place.Top = 74 - 42;
    return place;
  };
  AddBandCaption(ColumnHeaderBand1, heading(name), LoadStr(t::Name));
  AddBandCaption(ColumnHeaderBand1, heading(nat), LoadStr(t::Nat));
  AddBandCaption(ColumnHeaderBand1, heading(dob), LoadStr(t::DOB));
  lblName = AddBandLabel(DetailBand1, "lblName", name);
  lblNat = AddBandLabel(DetailBand1, "lblNat", nat);
  lblDOB = AddBandLabel(DetailBand1, "lblDOB", dob);
  for (const TPrizeColumn& column : PrizeColumns(federation)) {
    const QString caption = LoadStr(column.Caption);
    // A two-line heading starts a line higher.
    const int lines = int(caption.count(QLatin1Char('\n'))) + 1;
    TBandLabelPlace place = EndingAt(column.Right, kPrizeAmountWidth, 74 - 35 * lines);
    place.Height = 35 * lines;
    place.Bold = true;
    TQRKorvelLabel* label = AddBandLabel(ColumnHeaderBand1, "", place, caption);
    label->WordWrap = lines > 1;
    AmountLabels.push_back(AddBandLabel(DetailBand1, "lblAmount", EndingAt(column.Right, kPrizeAmountWidth)));
  }
  if (federation) {
    AddBandCaption(ColumnHeaderBand1, heading(comment), LoadStr(t::Comment));
    lblComment = AddBandLabel(DetailBand1, "lblComment", comment);
  }
}

void TqrPrizeMoneyList::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

int TqrPrizeMoneyList::RecordCount() const {
  return PlayerList ? PlayerList->Count() + 1 : 1;
}

TPrizeMoneyLine TqrPrizeMoneyList::PlayerLine(TPlayer& player, bool federation) {
  player.CalculatePrizeMoney();
  TPrizeMoneyLine line;
  line.Name = player.LFName();
  line.Nat = player.Country ? player.Country->Code : QString();
  line.DOB = FormatDateDisplay(player.DateOfBirth);
  if (federation) {
    line.Amounts = {player.SinglesPrizeMoney,        player.DoublesPrizeMoney, -player.TotalTax,
                    -player.QOREntryFee,             -player.PrizeMoneyDeductionUSD, -player.OtherItemsPaid,
                    player.OtherItemsCollected,      player.PrizeMoneyGrandTotal, player.TotalPrizeMoneyPaid};
    line.Comment = player.PrizeMoneyComment;
  } else {
    const TPlayerPrizeMoneyList& records = player.PlayerPrizeMoneys();
    line.Amounts = {records.SinglesPrizeMoney(), records.DoublesPrizeMoney(), records.MixedPrizeMoney(),
                    records.Total(), player.TotalPrizeMoneyPaid};
  }
  return line;
}

std::vector<Currency> TqrPrizeMoneyList::TotalsOf(const TPlayer& player, const TPrizeMoneyLine& line,
                                                  bool federation) {
  std::vector<Currency> totals = line.Amounts;
  // Nothing paid yet: the federation's paid total counts the grand total as paid.
  if (federation && player.TotalPrizeMoneyPaid == Currency())
    totals.back() = player.PrizeMoneyGrandTotal;
  return totals;
}

void TqrPrizeMoneyList::BeforePrint(bool&) {
  index = 0;
  Totals.assign(PrizeColumns(Federation).size(), Currency());
  QString title = LoadStr(str::prizemoney::Title);
  if (Federation)
    title += QStringLiteral(" (%1)").arg(FTournament.MensInformation ? FTournament.MensInformation->currency
                                                                     : QString());
  StartRun(title);
}

void TqrPrizeMoneyList::NeedData(bool& moreData) {
  const int32_t count = PlayerList ? PlayerList->Count() : 0;
  moreData = index <= count;
  if (!moreData)
    return;
  if (index < count) {
    DetailBand1->FrameTop = false;
    TPlayer* player = PlayerList->Items(index);
    const TPrizeMoneyLine line = PlayerLine(*player, Federation);
    const std::vector<Currency> adds = TotalsOf(*player, line, Federation);
    for (size_t i = 0; i < Totals.size(); ++i)
      Totals[i] += adds[i];
    lblName->Caption = line.Name;
    lblNat->Caption = line.Nat;
    lblDOB->Caption = line.DOB;
    for (size_t i = 0; i < AmountLabels.size(); ++i)
      AmountLabels[i]->Caption = PrizeMoneyAmount(line.Amounts[i]);
    if (lblComment)
      lblComment->Caption = line.Comment;
  } else {
    // The general list rules its total line off.
    DetailBand1->FrameTop = !Federation;
    lblName->Caption = LoadStr(str::prizemoney::Total);
    lblNat->Caption.clear();
    lblDOB->Caption.clear();
    for (size_t i = 0; i < AmountLabels.size(); ++i)
      AmountLabels[i]->Caption = PrizeMoneyAmount(Totals[i]);
    if (lblComment)
      lblComment->Caption = QStringLiteral(" ");
  }
  ++index;
}
