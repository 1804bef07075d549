#include "results/qrfineslist.h"

#include "foundation/currency.h"
#include "foundation/numeric.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/korvelmemo.h"
#include "reports/engine/reportunits.h"

namespace {
namespace fl = str::qrfineslist;
const int kFinesLine = PixelsToReportUnits(17);
}  // namespace

TqrFinesList::TqrFinesList() : TReportUnit(false) {
  QRMemoInformation = PageHeaderBand1->Add<TQRKorvelMemo>();
  QRMemoInformation->Name = QStringLiteral("QRMemoInformation");
  QRMemoInformation->Font.Size = 8;
  QRMemoInformation->Stretch = false;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 3 * kFinesLine);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, kFinesLine);
  const struct {
    const char* Title;
    int Width;
  } columns[] = {{"Name", 500},
                 {"Nat", 130},
                 {"Current Year Process Fee", 200},
                 {"KXAD Fee", 180},
                 {"Historic Fines", 200},
                 {"Current Fines", 200},
                 {"Total Amount", 200},
                 {"Min.Payment Before Play", 236}};
  int x = 0;
  for (size_t i = 0; i < std::size(columns); ++i) {
    const TTextAlignment alignment = i < 2 ? TTextAlignment::Left : TTextAlignment::Right;
    auto* title = ColumnHeaderBand1->Add<TQRKorvelLabel>();
    title->Caption = QString::fromLatin1(columns[i].Title);
    title->Left = x;
    title->Width = columns[i].Width;
    title->Height = 3 * kFinesLine;
    title->WordWrap = true;
    title->Font.Bold = true;
    title->Font.Size = 8;
    title->Alignment = alignment;
    auto* value = DetailBand1->Add<TQRKorvelLabel>();
    value->Left = x;
    value->Width = columns[i].Width;
    value->Height = kFinesLine;
    value->Font.Size = 8;
    value->Alignment = alignment;
    Values.push_back(value);
    x += columns[i].Width;
  }
}

void TqrFinesList::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

QString TqrFinesList::GenderTitle(int32_t gender) {
  return gender == 1 ? LoadStr(fl::MensTitle) : gender == 2 ? LoadStr(fl::WomensTitle) : QString();
}

QStringList TqrFinesList::RowTexts(const TPlayer& p) {
  return {p.LFName(),
          p.Country ? p.Country->Code : QString(),
          CurrencyOrEmpty(p.CurrentYearPF),
          CurrencyOrEmpty(p.KXADFee),
          CurrencyOrEmpty(p.HistoricFines),
          CurrencyOrEmpty(p.CurrentYearFines),
          CurrencyOrEmpty(p.TotalAmountDue),
          CurrencyOrEmpty(p.MinimumPayment)};
}

void TqrFinesList::BeforePrint(bool&) {
  index = 0;
  FGender = -1;
  // The first page carries the first player's gender.
  const TPlayer* first = PlayerList && !PlayerList->IsEmpty() ? PlayerList->Items(0) : nullptr;
  StartRun(first ? GenderTitle(first->Gender) : QString());
  const int header = RoundInt(TQRKorvelHeader::HeaderHeight() * 10);
  QRMemoInformation->Lines = LoadStr(fl::Information);
  QRMemoInformation->Top = header + 20;
  QRMemoInformation->Width = BandWidth(PageHeaderBand1);
  QRMemoInformation->Height = 10;
  QRMemoInformation->Height = std::max(10, [this] {
    QRMemoInformation->Stretch = true;
    const int height = QRMemoInformation->StretchHeight(*this);
    QRMemoInformation->Stretch = false;
    return height;
  }());
  PageHeaderBand1->Height = header + QRMemoInformation->Height + 40;
}

int TqrFinesList::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrFinesList::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList->Items(index++);
  if (!player)
    return;
  QRKorvelHeader1->ReportTitle = GenderTitle(player->Gender);
  // Each gender starts a page of its own under its title.
  if (FGender != -1 && FGender != player->Gender)
    NewColumn();
  FGender = player->Gender;
  const QStringList texts = RowTexts(*player);
  for (size_t i = 0; i < Values.size(); ++i)
    Values[i]->Caption = texts.value(qsizetype(i));
}
