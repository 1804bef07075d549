#include "reports/federation/qrqorlist.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "model/information/reportcolumn.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/entrylist.h"
#include "model/people/player.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"
#include "reports/federation/qordeadlineheader.h"
#include "reports/federation/qorlistlayout.h"

namespace {
constexpr int32_t kQORNationalRanking = 99;
// Design heights in 96-dpi pixels.
constexpr int kQORDeadlinePixels = 36;
constexpr int kQORCaptionPixels = 36;
constexpr int kQORRowPixels = 23;
constexpr int kQORSignaturePixels = 53;
constexpr int kQORStandardFooterPixels = 28;

// The codes of a pair that print once, on player 1's row.
bool IsQORPairCode(int32_t code) {
  switch (code) {
    case 24:
    case 28:
    case 29:
    case 40:
    case 42:
    case 43:
    case 105:
      return true;
    default:
      return false;
  }
}

QString QORRankingCountryCode(const TEntry* entry) {
  const TPlayer* player = entry ? entry->Player1() : nullptr;
  return player && player->RankingCountry ? player->RankingCountry->Code : QString();
}
}  // namespace

TqrQORList::TqrQORList() : TReportUnit(false) {
  QRQORDeadlineHeader1 = PageHeaderBand1->Add<TQRQORDeadlineHeader>();
  QRQORDeadlineHeader1->Name = QStringLiteral("QRQORDeadlineHeader1");
  QRQORDeadlineHeader1->Height = PixelsToReportUnits(kQORDeadlinePixels);
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, PixelsToReportUnits(kQORCaptionPixels));
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPQORLIST"), PixelsToReportUnits(24));
  DetailBand1 = AddBand(TBandKind::Detail, PixelsToReportUnits(24));
  QRKorvelFooter1->Height = PixelsToReportUnits(kQORSignaturePixels);
  QRKorvelFooter2 = PageFooterBand1->Add<TQRKorvelFooter>();
  QRKorvelFooter2->Name = QStringLiteral("QRKorvelFooter2");
  QRKorvelFooter2->Top = QRKorvelFooter1->Height;
  QRKorvelFooter2->Height = PixelsToReportUnits(kQORStandardFooterPixels);
  PageFooterBand1->Height = QRKorvelFooter1->Height + QRKorvelFooter2->Height;
  PageFooterBand1->FrameTop = true;
}

TqrQORList::~TqrQORList() = default;

void TqrQORList::BuildColumns(const TReportColumnList& columns) {
  // The national ranking selection alone prints its group labels.
  QRGroup1->Height = ReportID == kQORNationalRanking ? PixelsToReportUnits(24) : 0;
  QRGroup1->Enabled = ReportID == kQORNationalRanking;
  DetailBand1->Height = PixelsToReportUnits(DoublesReport ? 2 * kQORRowPixels : kQORRowPixels);
  TQORListLayout layout;
  layout.BandWidth = BandWidth(DetailBand1);
  layout.RowHeight = PixelsToReportUnits(kQORRowPixels);
  layout.HeaderHeight = PixelsToReportUnits(kQORCaptionPixels);
  layout.Doubles = DoublesReport;
  layout.Group = ReportID == kQORNationalRanking ? QRGroup1 : nullptr;
  layout.LabelPrint = [this](TQRKorvelLabel& label, QString& text) {
    text = LabelText(label.Tag);
    label.Caption = text;  // exports read the caption
  };
  layout.GroupLabelPrint = [this](TQRKorvelLabel& label, QString& text) {
    text = GroupLabelText(label.Tag);
    label.Caption = text;
  };
  FFiller = LayOutQORListColumns(*ColumnHeaderBand1, *DetailBand1, columns, layout);
}

void TqrQORList::Init(const TEvent* event, TEntryList* entryList, bool doublesReport) {
  Event = event;
  EntryList = entryList;
  Stage = entryList ? entryList->Stage : nullptr;
  DoublesReport = doublesReport;
  QRKorvelHeader1->QOREvent = event;
  if (entryList && !entryList->IsEmpty() && ReportID != kQORNationalRanking && MaxLinesPerPage > 0)
    while (entryList->Count() % MaxLinesPerPage != 0)
      entryList->Add(nullptr);
  DetailBand1->Height = PixelsToReportUnits(doublesReport ? 2 * kQORRowPixels : kQORRowPixels);
}

QString TqrQORList::GroupKeyOf(const TEntry* entry, int32_t reportId) {
  return reportId == kQORNationalRanking ? QORRankingCountryCode(entry) : QString();
}

void TqrQORList::BeforePrint(bool&) {
  index = 0;
  Position = 0;
  Entry = nullptr;
  Landscape = ListLandscape;
  StartRun(QRKorvelHeader1->ReportTitle);
  const int header = RoundInt(TQRKorvelHeader::HeaderHeight() * 10);
  // The deadline box hangs under the header on every page when it is shown.
  QRQORDeadlineHeader1->Top = header;
  QRQORDeadlineHeader1->Width = BandWidth(PageFooterBand1);
  QRQORDeadlineHeader1->Enabled = ShowDeadLine;
  PageHeaderBand1->Height = header + (ShowDeadLine ? QRQORDeadlineHeader1->Height : 0);
  QRKorvelFooter2->Width = BandWidth(PageFooterBand1);
}

int TqrQORList::RecordCount() const {
  return EntryList ? EntryList->Count() : 0;
}

void TqrQORList::NeedData(bool& moreData) {
  moreData = EntryList && index < EntryList->Count();
  if (!moreData)
    return;
  // A page holds MaxLinesPerPage rows, whatever space is left under them.
  if (MaxLinesPerPage > 0 && index > 0 && index % MaxLinesPerPage == 0)
    NewColumn();
  Entry = EntryList->Items(index);
  GroupKey = GroupKeyOf(Entry, ReportID);
  ++index;
  Position = index;
}

QString TqrQORList::LabelText(int32_t tag) const {
  QString text = QStringLiteral(" ");
  // Every row has one "No." cell, empty rows too, so the running number is the position.
  if (tag == 1)
    return QString::number(Position);
  if (!Entry) {
    if (tag == 201)
      text = QString::number(Position);
    return text;
  }
  const TPlayer* player1 = Entry->Player1();
  const TPlayer* player2 = Entry->Player2();
  if (tag == 57)
    return player1 && player1->FlagStatus(Entry) >= 2 ? LoadStr(str::qorlist::Cross) : text;
  if (tag == 1057)
    return player2 && player2->FlagStatus(Entry) >= 2 ? LoadStr(str::qorlist::Cross) : text;
  if (tag <= 1000)
    return Entry->GetStringValue(tag, player1, Stage);
  if (!player2)
    return QString();
  const int32_t code = tag - 1000;
  return IsQORPairCode(code) ? QString() : Entry->GetStringValue(code, player2, nullptr);
}

QString TqrQORList::GroupLabelText(int32_t tag) const {
  const QString country = QORRankingCountryCode(Entry);
  if ((tag != 901 && tag != 902) || country.isEmpty() || !EntryList)
    return QStringLiteral(" ");
  // The nation's entries from this one to the last of them: its chips are their positions.
  const int32_t p = Position;
  int32_t n = 1, q = p;
  for (int32_t i = p; i < EntryList->Count(); ++i)
    if (QORRankingCountryCode(EntryList->Items(i)) == country) {
      ++n;
      q = i + 1;
    }
  if (tag == 902)
    return q == p ? QString::number(p) : QStringLiteral("%1-%2").arg(p).arg(q);
  return QStringLiteral("%1 (%2)").arg(country).arg(n);
}

bool PrintEntryListReport(IReportRunner& runner, const TQORListPrint& print, TEntryList& entries,
                          const TReportColumnList& columns) {
  const bool doubles = print.Event && print.Event->IsDoubles();
  TqrQORList report;
  report.Landscape = report.ListLandscape = print.Landscape;
  report.MaxLinesPerPage = print.Landscape ? 20 : 32;
  report.ReportID = print.ReportID;
  // A pair takes two rows: a page holds the same height of rows.
  if (doubles)
    report.MaxLinesPerPage /= 2;
  report.DoublesReport = doubles;
  report.BuildColumns(columns);
  report.QRKorvelHeader1->ReportTitle = print.Title.toUpper();
  report.QRKorvelFooter1->FooterType = ftQORSignature;
  report.QRKorvelFooter1->Caption = print.FooterCaption;
  report.QRKorvelFooter2->FooterType = ftStandard;
  // The federation editions print only the signature box.
  if (IsFederationEdition()) {
    report.PageFooterBand1->Height -= report.QRKorvelFooter2->Height;
    report.QRKorvelFooter2->Enabled = false;
  }
  report.ShowDeadLine = print.ShowDeadline;
  report.QRQORDeadlineHeader1->Place = print.Place;
  report.QRQORDeadlineHeader1->DateTime = print.Deadline;
  report.QRQORDeadlineHeader1->FreeText = print.FreeText;
  report.Init(print.Event, &entries, doubles);
  return runner.Run(report, print.Preview ? TReportRun::Preview : TReportRun::Print);
}
