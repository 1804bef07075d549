#include "results/feescollection.h"

#include "foundation/numeric.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportunits.h"

#include <QLocale>
#include <algorithm>

namespace {
namespace fc = str::feescollection;
const int kCollectionLine = PixelsToReportUnits(17);

TQRKorvelLabel* CollectionLabel(TReportBand& band, int left, int top, int width, int height, bool bold,
                                TTextAlignment alignment = TTextAlignment::Left) {
  return AddKorvelLabel(band, left, top, width, height, 7, bold, alignment);
}

void FrameCollectionBox(TQRKorvelLabel* label) {
  label->FrameLeft = label->FrameTop = label->FrameRight = label->FrameBottom = true;
}
}  // namespace

TFinesAllocation AllocateFines(const TPlayer& player, bool seniors) {
  TFinesAllocation a;
  a.OnSiteFines = player.CodeViolations().TotalFines();
  a.Owed = player.HistoricFines + player.CurrentYearFines + (seniors ? player.KXADFee : Currency());
  a.TotalOwed = a.Owed + player.OnSiteFinesUSD - player.QORRefundUSD;
  Currency available = player.PaidInCash + player.QORRefundUSD + player.PrizeMoneyDeductionUSD;
  if (seniors && player.KXADFee > Currency()) {
    a.KXADPaid = std::min(player.KXADFee, available);
    available -= a.KXADPaid;
  }
  if (player.HistoricFines > Currency()) {
    a.HistoricPaid = std::min(player.HistoricFines, available);
    available -= a.HistoricPaid;
  }
  const Currency current = a.OnSiteFines + player.CurrentYearFines;
  if (current > Currency())
    a.CurrentYearPaid = std::min(current, available);
  if (player.QORRefundPaid != Currency())
    a.Refund = a.KXADPaid + a.HistoricPaid + a.CurrentYearPaid -
               (player.PaidInCash + player.PrizeMoneyDeductionUSD) + player.QORRefundPaid;
  a.Collected = player.QORCollectedFines();
  return a;
}

TFeesAllocation AllocateFees(const TPlayer& player) {
  TFeesAllocation a;
  a.KXADFee = player.KXADFee;
  const Currency available = player.PaidInCash + player.QORRefundUSD;
  if (player.KXADFee > Currency())
    a.KXADPaid = std::min(player.KXADFee, available);
  if (player.QORRefundUSD != Currency())
    a.Refund = a.KXADPaid - player.PaidInCash + player.QORRefundPaid;
  a.Collected = player.PaidInCash + player.PrizeMoneyDeductionUSD - player.QORRefundPaid;
  return a;
}

TCollectionReport::TCollectionReport(const TTournament& tournament, const std::vector<TColumn>& columns,
                                     const QString& overTitles, bool exchangeRateBox)
    : TReportUnit(true), FTournament(tournament) {
  // Column titles under the titles over groups of columns ("Amounts Owed|...").
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 3 * kCollectionLine);
  ColumnHeaderBand1->FrameBottom = true;
  lblRepeatedGroup = CollectionLabel(*ColumnHeaderBand1, 0, 3 * kCollectionLine, 2000, kCollectionLine, true);
  lblRepeatedGroup->Font.Size = 9;
  ColumnHeaderBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    // A group that runs onto a new page shows its title again under the column titles.
    const bool repeat = !FGroupTitle.isEmpty() && !FGroupPending;
    lblRepeatedGroup->Enabled = repeat;
    lblRepeatedGroup->Caption = FGroupTitle;
    band.Height = (repeat ? 4 : 3) * kCollectionLine;
  };
  QRGroup1 = AddGroup([this] { return GroupKey; }, kCollectionLine + 10, kCollectionLine + 10);
  GroupFooterBand1 = QRGroup1->GroupFooter;
  GroupFooterBand1->FrameTop = true;
  lblGroup = CollectionLabel(*QRGroup1, 0, 5, 2000, kCollectionLine, true);
  lblGroup->Font.Size = 9;
  QRGroup1->OnBeforePrint = [this](TReportBand&, bool&) {
    FGroupPending = true;
    FGroupTitle = lblGroup->Caption;
  };
  DetailBand1 = AddBand(TBandKind::Detail, kCollectionLine);
  DetailBand1->OnBeforePrint = [this](TReportBand&, bool&) { FGroupPending = false; };
  SummaryBand1 = AddBand(TBandKind::Summary, kCollectionLine + 20);
  SummaryBand1->FrameTop = true;
  lblEmpty = CollectionLabel(*SummaryBand1, 0, 10, 2000, kCollectionLine, true);

  const QStringList overs = overTitles.split(u'|');
  int x = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const TColumn& column = columns[i];
    const TTextAlignment alignment = i < 3 ? TTextAlignment::Left : TTextAlignment::Right;
    auto* title = CollectionLabel(*ColumnHeaderBand1, x, kCollectionLine, column.Width, 2 * kCollectionLine,
                                  true, alignment);
    title->Caption = QString::fromUtf8(column.Title);
    title->WordWrap = true;
    ColumnTitles.push_back(title);
    Values.push_back(CollectionLabel(*DetailBand1, x, 0, column.Width, kCollectionLine, false, alignment));
    GroupSums.push_back(
        CollectionLabel(*GroupFooterBand1, x, 5, column.Width, kCollectionLine, true, alignment));
    Sums.push_back(CollectionLabel(*SummaryBand1, x, 10, column.Width, kCollectionLine, true, alignment));
    x += column.Width;
  }
  // "Title@first-last" over the columns first to last.
  for (const QString& over : overs) {
    const QStringList parts = over.split(u'@');
    if (parts.size() != 2)
      continue;
    const int first = parts[1].section(u'-', 0, 0).toInt(), last = parts[1].section(u'-', 1, 1).toInt();
    auto* label = CollectionLabel(*ColumnHeaderBand1, ColumnTitles[size_t(first)]->Left, 0,
                                  ColumnTitles[size_t(last)]->Left + ColumnTitles[size_t(last)]->Width -
                                      ColumnTitles[size_t(first)]->Left,
                                  kCollectionLine, true, TTextAlignment::Center);
    label->Caption = parts[0];
    label->FrameBottom = true;
  }

  // The page footer: the instructions on the left, the boxes of the transfer on the right.
  const int footerHeight = PixelsToReportUnits(200);
  PageFooterBand1->Height = footerHeight;
  QRKorvelFooter1->Enabled = false;
  QRMemoInstructions = PageFooterBand1->Add<TQRKorvelMemo>();
  QRMemoInstructions->Left = 0;
  QRMemoInstructions->Top = 10;
  QRMemoInstructions->Width = 1250;
  QRMemoInstructions->Height = footerHeight - 20;
  QRMemoInstructions->Stretch = false;
  QRMemoInstructions->Font.Size = 7;
  const int left = 1300, boxHeight = 2 * kCollectionLine;
  auto* totals = CollectionLabel(*PageFooterBand1, left, 10, 1400, kCollectionLine, true);
  totals->Caption = LoadStr(fc::TotalsTitle);
  const TStringEntry* captions[] = {&fc::PersonResponsible, &fc::Telephone, &fc::FaxNumber,
                                    &fc::EmailAddress};
  QString* values[] = {&Footer.Person, &Footer.Telephone, &Footer.Fax, &Footer.Email};
  int y = 10 + kCollectionLine;
  for (size_t i = 0; i < 4; ++i) {
    auto* caption = CollectionLabel(*PageFooterBand1, left, y, 500, boxHeight, false);
    caption->Caption = LoadStr(*captions[i]);
    FrameCollectionBox(caption);
    auto* value = CollectionLabel(*PageFooterBand1, left + 500, y, 900, boxHeight, false);
    FrameCollectionBox(value);
    value->OnPrint = [field = values[i]](TQRKorvelLabel& label, QString& text) {
      text = u' ' + *field;
      label.Caption = text;
    };
    y += boxHeight;
  }
  auto* totalCaption = CollectionLabel(*PageFooterBand1, left, y, 500, boxHeight, false);
  totalCaption->Caption = LoadStr(fc::TotalToTransfer);
  FrameCollectionBox(totalCaption);
  lblTotalToTransfer =
      CollectionLabel(*PageFooterBand1, left + 500, y, 300, boxHeight, true, TTextAlignment::Right);
  FrameCollectionBox(lblTotalToTransfer);
  if (exchangeRateBox) {
    auto* rateCaption = CollectionLabel(*PageFooterBand1, left + 800, y, 300, boxHeight, false);
    rateCaption->Caption = LoadStr(fc::ExchangeRate);
    FrameCollectionBox(rateCaption);
    lblExchangeRate =
        CollectionLabel(*PageFooterBand1, left + 1100, y, 300, boxHeight, true, TTextAlignment::Right);
    FrameCollectionBox(lblExchangeRate);
  }
  y += boxHeight;
  lblSignature = CollectionLabel(*PageFooterBand1, left, y, 1400, 2 * boxHeight, false);
  lblSignature->Caption = LoadStr(fc::SupervisorsSignature);
  FrameCollectionBox(lblSignature);
}

QString TCollectionReport::GroupTitle(int32_t issued) const {
  switch (issued) {
    case 1:
      return LoadStr(fc::BeforeMidweek);
    case 2:
      return LoadStr(fc::ChangedAfterMidweek);
    case 3:
      return LoadStr(fc::AddedAfterMidweek);
    case 99:
      return LoadStr(fc::Refunds);
    default:
      return QStringLiteral(" ");
  }
}

void TCollectionReport::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
  TournamentInformation = Gender == 2 ? FTournament.WomensInformation : FTournament.MensInformation;
  ExchangeRate = Currency::FromDouble(TournamentInformation ? TournamentInformation->ExchangeRate : 0);
  Currency total;
  FAnyPlayer = false;
  if (playerList)
    for (const TPlayer* player : *playerList)
      if (player) {
        total += player->PaidInCash + player->PrizeMoneyDeductionUSD - player->QORRefundPaid;
        FAnyPlayer = true;
      }
  lblTotalToTransfer->Caption = total.ToString(2);
  if (lblExchangeRate)
    lblExchangeRate->Caption =
        QLocale::system().toString(TournamentInformation ? TournamentInformation->ExchangeRate : 0.0, 'f', 2);
  for (auto* label : GroupSums)
    label->Caption.clear();
  for (auto* label : Sums)
    label->Caption.clear();
  if (!ColumnTitles.empty())
    ColumnTitles.back()->Caption =
        LoadStr(fc::TotalCollected) + (TournamentInformation ? TournamentInformation->currency : QString());
}

TCashSubTotal& TCollectionReport::FindSubTotal(int32_t issued, int32_t gender, bool byGender) {
  for (TCashSubTotal& subTotal : SubTotals)
    if (subTotal.Issued == issued && (!byGender || subTotal.Gender == gender))
      return subTotal;
  TCashSubTotal added;
  added.Issued = issued;
  added.Gender = gender;
  SubTotals.push_back(added);
  return SubTotals.back();
}

QString TCollectionReport::CurrencyTotal(Currency collected) const {
  return MultiplyCurrency(collected, ExchangeRate).ToString(2);
}

void TCollectionReport::BeforePrint(bool&) {
  index = 0;
  SubTotalIndex = 0;
  FGroupPending = false;
  FGroupTitle.clear();
  ClearSubTotals();
  StartRun(Title() + QStringLiteral("\r\n") + SubTitle);
  GroupFooterBand1->OnBeforePrint = [this](TReportBand&, bool& print) {
    print = SubTotalIndex < SubTotals.size();
    if (!print)
      return;
    const QStringList texts = SumTexts(SubTotals[SubTotalIndex++]);
    for (size_t i = 0; i < GroupSums.size(); ++i)
      GroupSums[i]->Caption = texts.value(qsizetype(i));
  };
  SummaryBand1->OnBeforePrint = [this](TReportBand&, bool&) {
    lblEmpty->Caption = FAnyPlayer ? QString() : EmptyText();
    TCashSubTotal all;
    for (const TCashSubTotal& s : SubTotals) {
      all.OnSiteFines += s.OnSiteFines;
      all.PaidKXAD += s.PaidKXAD;
      all.HistoricFines += s.HistoricFines;
      all.CurrentYearFines += s.CurrentYearFines;
      all.PaidFines += s.PaidFines;
      all.RefundPaid += s.RefundPaid;
      all.PaidInCash += s.PaidInCash;
      all.Deductions += s.Deductions;
      all.Collected += s.Collected;
    }
    const QStringList texts = FAnyPlayer ? SumTexts(all) : QStringList();
    for (size_t i = 0; i < Sums.size(); ++i)
      Sums[i]->Caption = texts.value(qsizetype(i));
  };
}

int TCollectionReport::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TCollectionReport::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList->Items(index++);
  QStringList texts;
  if (player) {
    GroupKey = QString::number(player->PaymentIssued);
    lblGroup->Caption = GroupTitle(player->PaymentIssued);
    texts = PlayerRow(*player, GetSubTotal(player->PaymentIssued, player->Gender));
  }
  for (size_t i = 0; i < Values.size(); ++i)
    Values[i]->Caption = texts.value(qsizetype(i));
}
