#include "reports/draws/reportdraw.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "reports/draws/drawfooter.h"
#include "reports/draws/drawsection.h"
#include "reports/draws/printdrawview.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvelimage.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportdates.h"
#include "reports/engine/reportpicture.h"
#include "reports/engine/reportunits.h"

namespace {
int PixelsToUnits(int pixels) {
  return int(Round(PixelsToMM(pixels) * 10));
}

const TDraw* DrawOf(const TDrawSection* section) {
  return section && section->KorvelDraw ? section->KorvelDraw->Draw() : nullptr;
}
}  // namespace

int TqrDraw::HeaderBandHeight() {
  return PixelsToUnits(96);
}
int TqrDraw::FooterBandHeight() {
  return PixelsToUnits(106);
}
int TqrDraw::BannerBandHeight() {
  return PixelsToUnits(48);
}

bool TqrDraw::IsFooterEdition() {
  return IsFederationEdition();
}

bool TqrDraw::HasFooter(const TDraw* draw) {
  return IsFooterEdition() || (draw && draw->Footer == 1);
}

TqrDraw::TqrDraw() {
  ReportTitle = Program().ProductTitle;
  TReportBand* header = AddBand(TBandKind::PageHeader, HeaderBandHeight());
  QRKorvelHeader1 = header->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Width = PageWidth() - LeftMargin - RightMargin;
  QRKorvelHeader1->Height = header->Height;
  lblDatetime = header->Add<TQRKorvelLabel>();
  lblDatetime->Font.Size = 8;
  lblDatetime->Top = PixelsToUnits(79);
  lblDatetime->Width = QRKorvelHeader1->Width;
  lblDatetime->Height = PixelsToUnits(14);
  lblDatetime->Alignment = TTextAlignment::Right;

  TReportBand* detail = AddBand(TBandKind::Detail, 0);
  QRDrawSection1 = detail->Add<TQRDrawSection>();
  QRDrawSection1->Width = QRKorvelHeader1->Width;
  detail->OnBeforePrint = [this](TReportBand&, bool&) {
    // Every section fills a page of its own; the page before it ends with its own footer.
    if (index > 1)
      NewColumn();
    SetFooterHeight(HasFooter(DrawOf(DrawSection)));
  };

  TReportBand* footer = AddBand(TBandKind::PageFooter, 0);
  QRDrawFooter1 = footer->Add<TQRDrawFooter>();
  QRDrawFooter1->Width = QRKorvelHeader1->Width;
  QRKorvelImage1 = footer->Add<TQRKorvelImage>();
  QRKorvelImage1->Width = QRKorvelHeader1->Width;
  QRKorvelImage1->Center = true;
  QRKorvelImage1->Stretch = true;
  footer->OnBeforePrint = [this](TReportBand&, bool& print) {
    const TDrawSection* s = DrawSectionList && FooterIndex < DrawSectionList->Count()
                                ? DrawSectionList->GetDrawSection(FooterIndex)
                                : nullptr;
    const TDraw* d = DrawOf(s);
    SetFooterHeight(HasFooter(d));
    QRDrawFooter1->Draw = d;
    QRDrawFooter1->Enabled = FFooterHeight > 0;
    ++FooterIndex;
    print = PageFooterBand()->Height > 0;
  };
  SetFooterHeight(IsFooterEdition());
  FitDetailBand();
}

TqrDraw::~TqrDraw() = default;

// The band stays enabled: a page whose footer and banner have no height skips it in its
// before-print handler.
void TqrDraw::SetFooterHeight(bool footer) {
  FFooterHeight = footer ? FooterBandHeight() : 0;
  QRDrawFooter1->Top = 0;
  QRDrawFooter1->Height = FFooterHeight;
  QRKorvelImage1->Top = FFooterHeight;
  QRKorvelImage1->Height = FBannerHeight;
  PageFooterBand()->Height = FFooterHeight + FBannerHeight;
}

void TqrDraw::Init(TDrawSectionList* aDrawSectionList) {
  DrawSectionList = aDrawSectionList;
  // The paper may have changed since the bands were made.
  const int width = PageWidth() - LeftMargin - RightMargin;
  QRKorvelHeader1->Width = width;
  QRKorvelHeader1->Height = PageHeaderBand()->Height;
  lblDatetime->Width = width;
  QRDrawFooter1->Width = width;
  QRKorvelImage1->Width = width;
  // The banner comes from the tournament of the sections' draws; a file that cannot be read
  // leaves an empty banner.
  FBannerHeight = 0;
  QRKorvelImage1->SetPicture(QImage());
  const TDraw* first =
      DrawSectionList && DrawSectionList->Count() > 0 ? DrawOf(DrawSectionList->GetDrawSection(0)) : nullptr;
  const TTournament* t = first ? first->Tournament() : nullptr;
  if (t && ReportPictureFileExists(t->DrawBanner)) {
    FBannerHeight = BannerBandHeight();
    QRKorvelImage1->SetPicture(LoadReportPicture(t->DrawBanner));
  }
  bool footer = IsFooterEdition();
  if (DrawSectionList)
    for (int i = 0; i < DrawSectionList->Count() && !footer; ++i)
      footer = HasFooter(DrawOf(DrawSectionList->GetDrawSection(i)));
  SetFooterHeight(footer);
  FitDetailBand();
}

int TqrDraw::DetailHeight() const {
  return DetailBand()->Height;
}

void TqrDraw::FitDetailBand() {
  const int height =
      PageHeight() - BottomMargin - TopMargin - PageHeaderBand()->Height - PageFooterBand()->Height;
  DetailBand()->Height = std::max(0, height);
  QRDrawSection1->Width = PageWidth() - LeftMargin - RightMargin;
  QRDrawSection1->Height = DetailBand()->Height;
}

int TqrDraw::RecordCount() const {
  return DrawSectionList ? DrawSectionList->Count() : 0;
}

QString TqrDraw::SectionTitle(int sectionIndex) const {
  const TDrawSection* section = DrawSectionList->GetDrawSection(sectionIndex);
  IPrintDrawView* view = section->KorvelDraw;
  const TDraw* draw = view ? view->Draw() : nullptr;
  QString title = view ? view->GetDrawName().toUpper() : QString();
  if (!IsFooterEdition())
    return title;
  if (view && view->DrawSubType() == vdConsolation) {
    if (Edition() != edMVJX)
      title += u' ' + LoadStr(str::reportdraw::Consolation).toUpper();
    const int at = title.indexOf(LoadStr(str::reportdraw::MainDraw), 0, Qt::CaseInsensitive);
    if (at >= 0)
      title.remove(at, LoadStr(str::reportdraw::MainDraw).size());
  }
  title += QChar(13);
  int n = 0, p = 0;
  for (int i = 0; i < DrawSectionList->Count(); ++i)
    if (DrawSectionList->GetDrawSection(i)->KorvelDraw == view) {
      ++n;
      if (i == sectionIndex)
        p = n;
    }
  if (n > 1) {
    QString page = LoadStr(str::reportdraw::PageOf);
    page.replace(page.indexOf(QStringLiteral("%d")), 2, QString::number(p));
    page.replace(page.indexOf(QStringLiteral("%d")), 2, QString::number(n));
    title += page + u' ';
  }
  if (draw && draw->Revised)
    title += LoadStr(str::reportdraw::Revised).toUpper();
  return title;
}

void TqrDraw::BeforePrint(bool& printReport) {
  index = 0;
  FooterIndex = 0;
  if (IsFooterEdition()) {
    lblDatetime->Caption.clear();
    lblDatetime->Enabled = false;
  } else {
    lblDatetime->Enabled = true;
    lblDatetime->Caption =
        LoadStr(str::reportdraw::Printed) + u' ' + FormatReportDateTime(Program().Clock->Now());
    lblDatetime->Left = 0;
    lblDatetime->Width = PageWidth() - LeftMargin - RightMargin;
  }
  // The first page's header prints before the first record is asked for.
  if (DrawSectionList && DrawSectionList->Count() > 0) {
    const TDrawSection* s = DrawSectionList->GetDrawSection(0);
    QRKorvelHeader1->ReportTitle = SectionTitle(0);
    QRKorvelHeader1->KorvelDraw = s->KorvelDraw ? s->KorvelDraw->DrawHeader() : nullptr;
    QRKorvelHeader1->QOREvent = DrawOf(s) ? DrawOf(s)->Event() : nullptr;
  }
  printReport = DrawSectionList && DrawSectionList->Count() > 0;
}

void TqrDraw::NeedData(bool& moreData) {
  moreData = DrawSectionList && index < DrawSectionList->Count();
  if (!moreData)
    return;
  DrawSection = DrawSectionList->GetDrawSection(index);
  const TDraw* d = DrawOf(DrawSection);
  SetFooterHeight(HasFooter(d));
  FitDetailBand();
  QRDrawSection1->DrawSection = DrawSection;
  QRKorvelHeader1->ReportTitle = SectionTitle(index);
  QRKorvelHeader1->KorvelDraw = DrawSection->KorvelDraw ? DrawSection->KorvelDraw->DrawHeader() : nullptr;
  QRKorvelHeader1->QOREvent = d ? d->Event() : nullptr;
  ++index;
}
