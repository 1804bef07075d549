#include "reports/federation/qrplayerlist.h"

#include "foundation/numeric.h"
#include "model/events/event.h"
#include "model/information/reportcolumn.h"
#include "model/kernel/tournament.h"
#include "model/money/withdrawal.h"
#include "model/people/player.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportunits.h"
#include "reports/federation/qorlistlayout.h"

namespace {
constexpr int kPlayerCaptionPixels = 36;
constexpr int kPlayerRowPixels = 23;
constexpr int kPlayerListMemoPixels = 30;
constexpr int kPlayerListMemoGap = 20;  // between the header and the framed text, and under it

// The first event of the gender in the tournament's order.
const TEvent* QORFirstEventOfGender(const TTournament* tournament, int32_t gender) {
  if (!tournament)
    return nullptr;
  for (const TEvent* event : tournament->Events())
    if (event->Gender == gender)
      return event;
  return nullptr;
}
}  // namespace

TqrPlayerList::TqrPlayerList(const TTournament* tournament) : TReportUnit(false), FTournament(tournament) {
  QRMemoFrame = PageHeaderBand1->Add<TQRKorvelLabel>();
  QRMemoFrame->Name = QStringLiteral("QRMemoFrame");
  QRMemoFrame->Caption.clear();
  QRMemoFrame->FrameLeft = QRMemoFrame->FrameTop = QRMemoFrame->FrameRight = QRMemoFrame->FrameBottom = true;
  QRMemo1 = PageHeaderBand1->Add<TQRKorvelMemo>();
  QRMemo1->Name = QStringLiteral("QRMemo1");
  QRMemo1->Font.Size = 8;
  QRMemo1->Height = PixelsToReportUnits(kPlayerListMemoPixels);
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, PixelsToReportUnits(kPlayerCaptionPixels));
  AddGroupOnKey(QStringLiteral("GROUPPLAYERLIST"), 0)->Enabled = false;
  DetailBand1 = AddBand(TBandKind::Detail, PixelsToReportUnits(kPlayerRowPixels));
  PageFooterBand1->Height = PixelsToReportUnits(53);
  PageFooterBand1->FrameTop = true;
  QRKorvelFooter1->Height = PageFooterBand1->Height;
}

TqrPlayerList::~TqrPlayerList() = default;

void TqrPlayerList::BuildColumns(const TReportColumnList& columns) {
  TQORListLayout layout;
  layout.BandWidth = BandWidth(DetailBand1);
  layout.RowHeight = PixelsToReportUnits(kPlayerRowPixels);
  layout.HeaderHeight = PixelsToReportUnits(kPlayerCaptionPixels);
  layout.LabelPrint = [this](TQRKorvelLabel& label, QString& text) {
    text = LabelText(label.Tag);
    label.Caption = text;
  };
  FFiller = LayOutQORListColumns(*ColumnHeaderBand1, *DetailBand1, columns, layout);
}

void TqrPlayerList::Init(const TQORPlayerItems* items) {
  PlayerList = items;
  const bool empty = !items || (WithdrawalReport() ? items->Withdrawals.empty() : items->Players.empty());
  if (!empty && ReportID == 101)
    QRKorvelHeader1->QOREvent = QORFirstEventOfGender(FTournament, 1);
  if (!empty && ReportID == 102)
    QRKorvelHeader1->QOREvent = QORFirstEventOfGender(FTournament, 2);
}

void TqrPlayerList::BeforePrint(bool&) {
  index = 0;
  Player = nullptr;
  Withdrawal = nullptr;
  Landscape = ListLandscape;
  StartRun(QRKorvelHeader1->ReportTitle);
  const int header = RoundInt(TQRKorvelHeader::HeaderHeight() * 10);
  const int width = BandWidth(PageHeaderBand1);
  QRMemo1->Lines = Memo;
  QRMemo1->Enabled = ShowTopMemo;
  QRMemoFrame->Enabled = ShowTopMemo;
  int memoHeight = 0;
  if (ShowTopMemo) {
    // The framed text grows with its lines; the header band takes it under the header.
    QRMemo1->Left = 10;
    QRMemo1->Top = header + kPlayerListMemoGap + 5;
    QRMemo1->Width = width - 20;
    memoHeight = std::max(QRMemo1->Height, QRMemo1->StretchHeight(*this)) + 10;
    QRMemoFrame->Left = 0;
    QRMemoFrame->Top = header + kPlayerListMemoGap;
    QRMemoFrame->Width = width;
    QRMemoFrame->Height = memoHeight;
    memoHeight += 2 * kPlayerListMemoGap;
  }
  PageHeaderBand1->Height = header + memoHeight;
}

int TqrPlayerList::RecordCount() const {
  if (!PlayerList)
    return 0;
  return int(WithdrawalReport() ? PlayerList->Withdrawals.size() : PlayerList->Players.size());
}

void TqrPlayerList::NeedData(bool& moreData) {
  moreData = index < RecordCount();
  if (!moreData)
    return;
  if (MaxLinesPerPage > 0 && index > 0 && index % MaxLinesPerPage == 0)
    NewColumn();
  if (WithdrawalReport())
    Withdrawal = PlayerList->Withdrawals[size_t(index)];
  else
    Player = PlayerList->Players[size_t(index)];
  GroupKey.clear();
  ++index;
}

QString TqrPlayerList::LabelText(int32_t tag) const {
  // The "No." columns of the withdrawal and player sets number every row.
  if (tag == 1 || tag == 100)
    return QString::number(index);
  if (WithdrawalReport())
    return Withdrawal ? Withdrawal->GetStringValue(tag) : QStringLiteral(" ");
  return Player ? Player->GetStringValue(tag) : QStringLiteral(" ");
}

bool PrintPlayerListReport(IReportRunner& runner, const TQORListPrint& print, const TTournament* tournament,
                           const TQORPlayerItems& items, const TReportColumnList& columns) {
  TqrPlayerList report(tournament);
  report.Landscape = report.ListLandscape = print.Landscape;
  report.MaxLinesPerPage = print.Landscape ? 20 : 32;
  report.ReportID = print.ReportID;
  report.BuildColumns(columns);
  report.QRKorvelHeader1->ReportTitle = print.Title.toUpper();
  report.QRKorvelFooter1->FooterType = ftQORSignature;
  report.QRKorvelFooter1->Caption = print.FooterCaption;
  report.ShowTopMemo = print.ShowMemo;
  report.Memo = print.MemoText;
  report.Init(&items);
  return runner.Run(report, print.Preview ? TReportRun::Preview : TReportRun::Print);
}
