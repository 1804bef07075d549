#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/report.h"

class TDraw;
class TDrawSection;
class TDrawSectionList;
class TQRDrawFooter;
class TQRDrawSection;
class TQRKorvelHeader;
class TQRKorvelImage;
class TQRKorvelLabel;

namespace str::reportdraw {
inline constexpr TStringEntry Printed{0, "Printed:"};
inline constexpr TStringEntry PageOf{0, "Page %d of %d"};
inline constexpr TStringEntry Revised{0, "Revised"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
}  // namespace str::reportdraw

// Prints draws page by page: one page per section of a section list, with the report header
// titled by the draw, the section in the detail band, the draw footer when the edition or
// the draw asks for it, and the tournament's banner under the footer.
class TqrDraw : public TReport {
 public:
  TqrDraw();
  ~TqrDraw() override;

  // Heights in tenths of a millimetre of the bands, from their 96-dpi pixel sizes.
  static int HeaderBandHeight();  // 96 pixels
  static int FooterBandHeight();  // 106 pixels
  static int BannerBandHeight();  // 48 pixels

  // The section list is not owned and must outlive the report's runs.
  void Init(TDrawSectionList* aDrawSectionList);
  // The header title of a section: the draw's name and, in the federation editions, the
  // consolation mark, the page within the view and the revision.
  QString SectionTitle(int sectionIndex) const;
  bool HasBanner() const { return FBannerHeight > 0; }
  int DetailHeight() const;

  TDrawSectionList* DrawSectionList = nullptr;
  TDrawSection* DrawSection = nullptr;
  int index = 0;
  int FooterIndex = 0;

  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRKorvelLabel* lblDatetime = nullptr;
  TQRDrawSection* QRDrawSection1 = nullptr;
  TQRDrawFooter* QRDrawFooter1 = nullptr;
  TQRKorvelImage* QRKorvelImage1 = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void FitDetailBand();
  void SetFooterHeight(bool footer);
  static bool IsFooterEdition();
  // Whether a page of the draw has the footer: always in the footer edition, else when the draw asks.
  static bool HasFooter(const TDraw* draw);
  int FFooterHeight = 0;
  int FBannerHeight = 0;
};
