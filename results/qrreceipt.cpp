#include "results/qrreceipt.h"

#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/clock.h"
#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportrunner.h"

namespace {
// A receipt is 44.7 mm high: six fit on A4 between 12.7 mm margins.
constexpr int kReceiptHeight = 447;
constexpr int kReceiptLine = 42;

TQRKorvelMemo* AddReceiptMemo(TReportBand* band, const char* name, int left, int top, int width,
                              TTextAlignment alignment) {
  auto* memo = band->Add<TQRKorvelMemo>();
  memo->Name = QString::fromLatin1(name);
  memo->Left = left;
  memo->Top = top;
  memo->Width = width;
  memo->Height = kReceiptLine;
  memo->Alignment = alignment;
  memo->Font.Size = 8;
  memo->Stretch = false;
  return memo;
}
}  // namespace

TqrReceipt::TqrReceipt(const TTournament& tournament) : FTournament(tournament) {
  ReportTitle = GetApplicationTitle();
  DetailBand1 = AddBand(TBandKind::Detail, kReceiptHeight);
  DetailBand1->FrameBottom = true;
  const int width = BandWidth(DetailBand1);
  const int half = width / 2;
  lblLic = AddBandLabel(DetailBand1, "lblLic", {0, 20, half, TTextAlignment::Left, 10, true, 50});
  lblApp = AddBandLabel(DetailBand1, "lblApp", EndingAt(width, half, 20));
  lblWeb = AddBandLabel(DetailBand1, "lblWeb", EndingAt(width, half, 20 + kReceiptLine));
  QRSysData2 = AddBandLabel(DetailBand1, "QRSysData2", {0, 20 + 50, half});
  QRLabel1 = AddBandLabel(DetailBand1, "QRLabel1", {0, 100, width, TTextAlignment::Center, 14, true, 65},
                          LoadStr(str::receipt::Title));
  lblTournament = AddBandLabel(DetailBand1, "lblTournament", {0, 165, width, TTextAlignment::Center, 10, true, 50});
  const int top = 225;
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", {0, top, half - 20, TTextAlignment::Left, 9, true, 45});
  lblAddress = AddBandLabel(DetailBand1, "lblAddress", {0, top + kReceiptLine + 5, half - 20});
  lblCity = AddBandLabel(DetailBand1, "lblCity", {0, top + 2 * kReceiptLine + 5, half - 20});
  lblCountry = AddBandLabel(DetailBand1, "lblCountry", {0, top + 3 * kReceiptLine + 5, half - 20});
  AddBandCaption(DetailBand1, {half, top, 220}, LoadStr(str::receipt::Events));
  lblEvents = AddBandLabel(DetailBand1, "lblEvents", {half + 230, top, width - half - 230});
  AddBandCaption(DetailBand1, {half, top + kReceiptLine, 220}, LoadStr(str::receipt::EntryFee));
  lblEntryFee = AddBandLabel(DetailBand1, "lblEntryFee", EndingAt(width, 300, top + kReceiptLine));
  lblExtraItems =
      AddReceiptMemo(DetailBand1, "lblExtraItems", half, top + 2 * kReceiptLine, width - half - 320, TTextAlignment::Left);
  lblExtraItemsFee =
      AddReceiptMemo(DetailBand1, "lblExtraItemsFee", width - 300, top + 2 * kReceiptLine, 300, TTextAlignment::Right);
  // The items take the right half down to the receipt's foot; the amount stands at the left.
  lblExtraItems->Height = lblExtraItemsFee->Height = kReceiptHeight - 10 - lblExtraItems->Top;
  const int amountTop = kReceiptHeight - 60;
  TBandLabelPlace amountCaption{0, amountTop, 220, TTextAlignment::Left, 10, true, 50};
  AddBandCaption(DetailBand1, amountCaption, LoadStr(str::receipt::Amount));
  TBandLabelPlace amount = EndingAt(half - 40, 400, amountTop);
  amount.FontSize = 10;
  amount.Height = 50;
  amount.Bold = true;
  lblAmount = AddBandLabel(DetailBand1, "lblAmount", amount);
  DetailBand1->OnBeforePrint = [this](TReportBand&, bool&) {
    if (FOnePerPage && index > 1)
      NewPage();
  };
}

QString TqrReceipt::EventsText(const TPlayer& player) {
  QString text;
  for (const TEntry* entry : player.Entries()) {
    const QString name = entry->Event() ? entry->Event()->FullName() : QString();
    text += entry->Matches().IsEmpty() ? QStringLiteral("(%1) ").arg(name) : name + QLatin1Char(' ');
  }
  return text;
}

std::pair<QString, QString> TqrReceipt::ExtraItems(const TPlayer& player) {
  QString items, fees;
  for (const TPlayerEntryFormItem* answer : player.PlayerEntryFormItems()) {
    const TEntryFormItem* item = answer->EntryFormItem();
    if (!item)
      continue;
    if ((item->FieldType == ftNumber || item->FieldType == ftYesNo) && answer->Quantity >= 1) {
      items += item->FieldName + QStringLiteral(" (%1)").arg(answer->Quantity) + QLatin1Char('\r');
      fees += FormatCurrencyAmount(item->Fee * answer->Quantity) + QLatin1Char('\r');
    } else if (item->FieldType == ftText && !answer->Text.isEmpty()) {
      items += item->FieldName + QStringLiteral(" (%1)").arg(answer->Text) + QLatin1Char('\r');
      fees += FormatCurrencyAmount(item->Fee) + QLatin1Char('\r');
    }
  }
  return {items, fees};
}

int TqrReceipt::RecordCount() const {
  return PlayerList ? int(PlayerList->size()) : 0;
}

void TqrReceipt::BeforePrint(bool&) {
  index = 0;
  lblLic->Caption = FTournament.ClubName;
  lblApp->Caption = GetApplicationTitle();
  lblWeb->Caption = FTournament.Website;
  QRSysData2->Caption = FormatDateTime(QStringLiteral("dd-mm-yyyy hh:nn"), Program().Clock->Now());
  ReportTitle = GetApplicationTitle();
}

void TqrReceipt::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->size();
  if (!moreData)
    return;
  const TPlayer* player = (*PlayerList)[index];
  for (TQRKorvelLabel* label : {lblTournament, lblPlayer, lblAddress, lblCity, lblCountry, lblEvents,
                                lblEntryFee, lblAmount})
    label->Caption.clear();
  lblExtraItems->Lines.clear();
  lblExtraItemsFee->Lines.clear();
  if (player) {
    const TTournamentInformation* information = FTournament.TournamentInformation;
    lblTournament->Caption = information ? information->TournamentName : QString();
    lblPlayer->Caption = player->FormatName();
    lblAddress->Caption = player->Address;
    lblCity->Caption = player->PostalCode + QLatin1Char(' ') + player->City;
    lblCountry->Caption = player->Country ? player->Country->Name : QString();
    lblAmount->Caption = FormatCurrencyAmount(player->TotalFee() - player->Discount);
    lblEntryFee->Caption = FormatCurrencyAmount(FTournament.CalculateEntryFee(player->Entries()));
    lblEvents->Caption = EventsText(*player);
    const auto [items, fees] = ExtraItems(*player);
    lblExtraItems->Lines = items;
    lblExtraItemsFee->Lines = fees;
  }
  ++index;
}

void TReceiptPreview::PreviewReceipt(TPlayer* player) {
  const std::vector<TPlayer*> players{player};
  TqrReceipt report(FTournament);
  report.Init(&players);
  FRunner.Run(report);
}
