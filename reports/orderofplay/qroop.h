#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/report.h"
#include "reports/orderofplay/oopsection.h"

class TOrderOfPlay;
class TQRKorvelFooter;
class TQRKorvelHeader;
class TQRKorvelImage;
class TQRKorvelLabel;

namespace str::qroop {
inline constexpr TStringEntry OrderOfPlay{0, "Order of play"};
inline constexpr TStringEntry PageOf{0, "Page %d of %d"};
}  // namespace str::qroop

// The order of play as a grid, one page per section: the report header titled with the day
// and the page, the header text under it when there is one, the section in the detail band,
// the report footer and the order-of-play footer, and the tournament's banner at the bottom.
class TqrOOP : public TReport {
 public:
  TqrOOP();
  ~TqrOOP() override;

  static int HeaderBandHeight() { return 254; }
  static int HeaderTextHeight() { return 80; }
  static int BannerBandHeight();  // 48 pixels

  // The list is not owned and must outlive the report's runs.
  void Init(const TOOPSectionList* sections);
  // The header title of a section: the day and, with more than one section, its page.
  QString SectionTitle(int sectionIndex) const;
  bool HasBanner() const { return FBannerHeight > 0; }

  const TOOPSectionList* OOPSectionList = nullptr;
  int index = 0;
  bool ShowHeader = false;
  // The order of play's own orientation; the printer's paper is applied after Init.
  bool OOPLandscape = false;

  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRKorvelLabel* lblHeaderText = nullptr;
  TQROOPSection* QROOPSection1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;
  TQROOPFooter* QROOPFooter1 = nullptr;
  TQRKorvelImage* QRKorvelImage1 = nullptr;

  // The title of an order of play's page: "ORDER OF PLAY", the day's date and, with more
  // than one page, "Page n of m"; the separators follow the edition.
  static QString PageTitle(const TOrderOfPlay* oop, int page, int pages);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TOrderOfPlay* OOPOf(int sectionIndex) const;
  void LayOut();
  void ShowSection(int sectionIndex);
  int FBannerHeight = 0;
};
