#include "reports/orderofplay/qroop.h"

#include "controls/korvelorderofplay.h"
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvelimage.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportpicture.h"
#include "reports/engine/reportunit.h"
#include "reports/engine/reportunits.h"

namespace {
// A stored colour is 0x00BBGGRR; system colours (negative) print black.
QColor OOPHeaderColor(int32_t value) {
  if (value < 0)
    return Qt::black;
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool BreaksTitleLine() {
  const int e = Edition();
  return e == edRERUD || e == edDEZURA || e == edRUREDI || e == edZIVOVA || e == edRURODE;
}
}  // namespace

int TqrOOP::BannerBandHeight() {
  return int(Round(PixelsToMM(48) * 10));
}

TqrOOP::TqrOOP() {
  ReportTitle = Program().ProductTitle;
  TReportBand* header = AddBand(TBandKind::PageHeader, HeaderBandHeight());
  QRKorvelHeader1 = header->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Height = HeaderBandHeight();
  lblHeaderText = header->Add<TQRKorvelLabel>();
  lblHeaderText->Name = QStringLiteral("lblHeaderText");
  lblHeaderText->Top = HeaderBandHeight();
  lblHeaderText->Height = HeaderTextHeight();
  lblHeaderText->Alignment = TTextAlignment::Center;
  lblHeaderText->ShrinkToFit = true;
  lblHeaderText->Font.Size = 12;
  lblHeaderText->Font.Bold = true;

  TReportBand* detail = AddBand(TBandKind::Detail, 0);
  QROOPSection1 = detail->Add<TQROOPSection>();
  detail->OnBeforePrint = [this](TReportBand&, bool&) {
    // Every section fills a page of its own.
    if (index > 1)
      NewColumn();
  };

  TReportBand* footer = AddBand(TBandKind::PageFooter, 0);
  QRKorvelFooter1 = footer->Add<TQRKorvelFooter>();
  QRKorvelFooter1->Height = TReportUnit::FooterHeight();
  QROOPFooter1 = footer->Add<TQROOPFooter>();
  QROOPFooter1->Top = TReportUnit::FooterHeight();
  QRKorvelImage1 = footer->Add<TQRKorvelImage>();
  QRKorvelImage1->Center = true;
  QRKorvelImage1->Stretch = true;
  LayOut();
}

TqrOOP::~TqrOOP() = default;

const TOrderOfPlay* TqrOOP::OOPOf(int sectionIndex) const {
  if (!OOPSectionList || sectionIndex < 0 || sectionIndex >= OOPSectionList->Count())
    return nullptr;
  const TKorvelOrderOfPlay* view = OOPSectionList->GetOOPSection(sectionIndex).KorvelOrderOfPlay;
  return view ? view->OrderOfPlay() : nullptr;
}

// Widths follow the paper, heights the header text and the banner; the detail band takes
// what is left of the page.
void TqrOOP::LayOut() {
  const int width = PageWidth() - LeftMargin - RightMargin;
  QRKorvelHeader1->Width = width;
  lblHeaderText->Width = width;
  lblHeaderText->Enabled = ShowHeader;
  PageHeaderBand()->Height = HeaderBandHeight() + (ShowHeader ? HeaderTextHeight() : 0);
  QRKorvelFooter1->Width = width;
  QROOPFooter1->Width = width;
  QROOPFooter1->Height = QROOPFooter1->Height > 0 ? QROOPFooter1->Height : 172;
  QRKorvelImage1->Width = width;
  QRKorvelImage1->Top = QROOPFooter1->Top + QROOPFooter1->Height;
  QRKorvelImage1->Height = FBannerHeight;
  PageFooterBand()->Height = QRKorvelImage1->Top + FBannerHeight;
  DetailBand()->Height = std::max(0, PageHeight() - TopMargin - BottomMargin - PageHeaderBand()->Height -
                                         PageFooterBand()->Height);
  QROOPSection1->Width = width;
  QROOPSection1->Height = DetailBand()->Height;
}

void TqrOOP::Init(const TOOPSectionList* sections) {
  OOPSectionList = sections;
  const TOrderOfPlay* oop = OOPOf(0);
  ShowHeader = oop && !oop->HeaderText.isEmpty();
  // A banner that cannot be read leaves its band empty.
  FBannerHeight = 0;
  QRKorvelImage1->SetPicture(QImage());
  const TTournament* t = oop ? oop->Tournament() : nullptr;
  if (t && ReportPictureFileExists(t->DrawBanner)) {
    FBannerHeight = BannerBandHeight();
    QRKorvelImage1->SetPicture(LoadReportPicture(t->DrawBanner));
  }
  LayOut();
}

QString TqrOOP::PageTitle(const TOrderOfPlay* oop, int page, int pages) {
  const bool federation = BreaksTitleLine();
  QString title = LoadStr(str::qroop::OrderOfPlay).toUpper();
  if (oop && oop->TournamentDay) {
    title += federation ? QChar(13) : QChar(u' ');
    title += FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), oop->TournamentDay->Date);
  }
  if (pages > 1) {
    title += federation ? QStringLiteral(", ") : QStringLiteral(" ");
    title += QString::asprintf(qPrintable(LoadStr(str::qroop::PageOf)), page, pages);
  }
  return title;
}

QString TqrOOP::SectionTitle(int sectionIndex) const {
  return PageTitle(OOPOf(sectionIndex), sectionIndex + 1, OOPSectionList ? OOPSectionList->Count() : 0);
}

int TqrOOP::RecordCount() const {
  return OOPSectionList ? OOPSectionList->Count() : 0;
}

void TqrOOP::ShowSection(int sectionIndex) {
  const TOrderOfPlay* oop = OOPOf(sectionIndex);
  QROOPSection1->OOPSection = &OOPSectionList->GetOOPSection(sectionIndex);
  QRKorvelHeader1->ReportTitle = SectionTitle(sectionIndex);
  lblHeaderText->Caption = oop ? oop->HeaderText : QString();
  lblHeaderText->Font.Color = OOPHeaderColor(oop ? oop->HeaderTextColor : 0);
  QROOPFooter1->OOP = oop;
  QROOPFooter1->Released = oop ? oop->Released : 0;
}

void TqrOOP::BeforePrint(bool& printReport) {
  index = 0;
  ReportTitle = Program().ProductTitle;
  if (OOPLandscape)
    Landscape = true;
  LayOut();
  printReport = OOPSectionList && OOPSectionList->Count() > 0;
  // The first page's header prints before the first record is asked for.
  if (printReport)
    ShowSection(0);
}

void TqrOOP::NeedData(bool& moreData) {
  moreData = OOPSectionList && index < OOPSectionList->Count();
  if (!moreData)
    return;
  ShowSection(index);
  ++index;
}
