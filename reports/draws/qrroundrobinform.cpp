#include "reports/draws/qrroundrobinform.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/draws/rrformlabels.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kFormRow = PixelsToReportUnits(24);
const int kRoundHeading = PixelsToReportUnits(20);
}  // namespace

TqrRoundRobinForm::TqrRoundRobinForm() : TReportUnit(false) {
  DetailBand1 = AddBand(TBandKind::Detail, PixelsToReportUnits(44));
  lblEvent = AddBandLabel(DetailBand1, 0, 1800, {}, 12, true);
  lblEvent->Height = PixelsToReportUnits(22);
  lblFirstMatch = AddBandLabel(DetailBand1, 0, 1800, {}, 8);
  lblFirstMatch->Top = PixelsToReportUnits(24);
  lblFirstMatch->Height = PixelsToReportUnits(16);

  QRSubDetailEntries = AddSubDetail([this](bool& more) { EntriesNeedData(more); }, kFormRow);
  QRSubDetailEntries->SubHeader = AddBand(TBandKind::SubDetailHeader, PixelsToReportUnits(8));
  QrRRFormEntryLabel1 = QRSubDetailEntries->Add<TQrRRFormEntryLabel>();
  QrRRFormEntryLabel1->Name = QStringLiteral("QrRRFormEntryLabel1");
  QrRRFormEntryLabel1->Height = kFormRow;

  QRSubDetailRounds = AddSubDetail([this](bool& more) { RoundsNeedData(more); }, kRoundHeading + kFormRow);
  QRSubDetailRounds->SubHeader = AddBand(TBandKind::SubDetailHeader, PixelsToReportUnits(8));
  QRLabel1 = AddBandLabel(QRSubDetailRounds, 0, 600, {}, 10, true);
  QRLabel2 = AddBandLabel(QRSubDetailRounds, 0, 600, {}, 10, true);
  for (TQRKorvelLabel* heading : {QRLabel1, QRLabel2})
    heading->Height = kRoundHeading;
  QrRRFormRoundLabel1 = QRSubDetailRounds->Add<TQrRRFormRoundLabel>();
  QrRRFormRoundLabel2 = QRSubDetailRounds->Add<TQrRRFormRoundLabel>();
  QrRRFormRoundLabel1->Name = QStringLiteral("QrRRFormRoundLabel1");
  QrRRFormRoundLabel2->Name = QStringLiteral("QrRRFormRoundLabel2");
  // The headings and the two rounds below them move to the next page as a whole.
  QRSubDetailRounds->OnBeforePrint = [this](TReportBand& band, bool&) {
    const int32_t rows = MyDraw ? MyDraw->DrawSize / 2 : 0;
    band.Height = kRoundHeading + rows * kFormRow;
    for (TQrRRFormRoundLabel* label : {QrRRFormRoundLabel1, QrRRFormRoundLabel2}) {
      label->Top = kRoundHeading;
      label->Height = rows * kFormRow;
    }
    KeepTogether(band.Height);
  };
}

void TqrRoundRobinForm::Init(const std::vector<TDraw*>& drawList) {
  DrawList = drawList;
}

QString TqrRoundRobinForm::FirstMatchText(const TDraw& draw) {
  const TFirstPlannedMatch first = FirstPlannedMatch(draw);
  if (first.Time == 0)
    return QString();
  return FormatDateTimeDisplay(first.Time) + CourtsText(first.Courts);
}

void TqrRoundRobinForm::BeforePrint(bool&) {
  index = 0;
  MyDraw = nullptr;
  StartRun(LoadStr(str::qrroundrobinform::Title));
  const int width = BandWidth(QRSubDetailRounds);
  QrRRFormEntryLabel1->Width = width;
  QrRRFormRoundLabel1->Left = 0;
  QrRRFormRoundLabel1->Width = width / 2;
  QrRRFormRoundLabel2->Left = width / 2;
  QrRRFormRoundLabel2->Width = width - width / 2;
  QRLabel1->Left = PixelsToReportUnits(8);
  QRLabel2->Left = QrRRFormRoundLabel2->Left + PixelsToReportUnits(8);
}

void TqrRoundRobinForm::NeedData(bool& moreData) {
  moreData = index < int32_t(DrawList.size());
  if (!moreData)
    return;
  const TDraw* draw = DrawList[size_t(index)];
  MyDraw = draw;
  if (index > 0)
    NewColumn();
  entryindex = roundindex = matchindex = 0;
  QrRRFormEntryLabel1->Draw = draw;
  lblEvent->Caption = draw->DrawName();
  lblFirstMatch->Caption = FirstMatchText(*draw);
  ++index;
}

void TqrRoundRobinForm::EntriesNeedData(bool& moreData) {
  moreData = MyDraw && entryindex <= MyDraw->DrawSize;
  if (!moreData)
    return;
  QrRRFormEntryLabel1->LineNr = entryindex++;
}

void TqrRoundRobinForm::RoundsNeedData(bool& moreData) {
  const int32_t size = MyDraw ? MyDraw->DrawSize : 0;
  const int32_t rounds = (size + size % 2) - 1;
  const int32_t perRound = size / 2;
  moreData = MyDraw && roundindex < rounds;
  if (!moreData)
    return;
  const QString round = LoadStr(str::qrroundrobinform::Round) + u' ';
  QrRRFormRoundLabel1->Draw = MyDraw;
  QrRRFormRoundLabel1->RoundNr = roundindex;
  QrRRFormRoundLabel1->MatchIndex = matchindex;
  GroupKey = QString::number(roundindex);
  QRLabel1->Caption = round + QString::number(roundindex + 1);
  ++roundindex;
  matchindex += perRound;
  if (roundindex < rounds) {
    QrRRFormRoundLabel2->Draw = MyDraw;
    QrRRFormRoundLabel2->RoundNr = roundindex;
    QrRRFormRoundLabel2->MatchIndex = matchindex;
    QRLabel2->Caption = round + QString::number(roundindex + 1);
  } else {
    // An odd number of rounds leaves the last right half empty.
    QrRRFormRoundLabel2->Draw = nullptr;
    QRLabel2->Caption.clear();
  }
  GroupKey = QString::number(roundindex);
  ++roundindex;
  matchindex += perRound;
}
