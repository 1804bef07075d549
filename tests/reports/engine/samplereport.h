#pragma once

#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/report.h"

#include <QStringList>
#include <optional>
#include <vector>

// A small list report with everything the band engine offers: page header and footer,
// column captions, a group per event kept together on one column, a detail line per player
// and a sub-detail line per partner.
struct TSampleRecord {
  QString Event;
  QString Name;
  QStringList Partners;
};

class TSampleReport : public TReport {
 public:
  static constexpr int kGroupHeight = 60;
  static constexpr int kDetailHeight = 40;
  static constexpr int kSubHeight = 35;
  static constexpr int kColumnHeaderHeight = 50;
  static constexpr int kFooterHeight = 74;

  explicit TSampleReport(std::vector<TSampleRecord> list, int columns = 1) : FList(std::move(list)) {
    Columns = columns;
    ColumnSpace = columns > 1 ? 50 : 0;
    TReportBand* pageHeader = AddBand(TBandKind::PageHeader, int(TQRKorvelHeader::HeaderHeight() * 10 + 0.5));
    Header = pageHeader->Add<TQRKorvelHeader>();
    TReportBand* columnHeader = AddBand(TBandKind::ColumnHeader, kColumnHeaderHeight);
    auto* caption = columnHeader->Add<TQRKorvelLabel>();
    caption->Caption = QStringLiteral("Name");
    caption->Font.Bold = true;
    Group = AddGroup([this] { return GroupKey; }, kGroupHeight);
    EventLabel = Group->Add<TQRKorvelLabel>();
    EventLabel->Font.Size = 10;
    EventLabel->Font.Bold = true;
    EventLabel->Width = 800;
    Group->OnBeforePrint = [this](TReportBand& band, bool&) {
      if (KeepGroupsTogether)
        KeepTogether(GroupHeight(FIndex - 1));
    };
    TReportBand* detail = AddBand(TBandKind::Detail, kDetailHeight);
    NameLabel = detail->Add<TQRKorvelLabel>();
    NameLabel->Width = 600;
    NameLabel->Left = 20;
    TReportBand* sub = AddSubDetail(
        [this](bool& more) {
          const TSampleRecord& r = FList[FIndex - 1];
          more = FSubIndex < r.Partners.size();
          if (more)
            PartnerLabel->Caption = r.Partners[FSubIndex++];
        },
        kSubHeight);
    PartnerLabel = sub->Add<TQRKorvelLabel>();
    PartnerLabel->Left = 100;
    PartnerLabel->Width = 600;
    Footer = AddBand(TBandKind::PageFooter, kFooterHeight);
    FooterControl = Footer->Add<TQRKorvelFooter>();
    Footer->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
  }

  bool KeepGroupsTogether = true;
  TQRKorvelHeader* Header;
  TQRKorvelFooter* FooterControl;
  TQRKorvelLabel* EventLabel;
  TQRKorvelLabel* NameLabel;
  TQRKorvelLabel* PartnerLabel;
  TReportBand* Group;
  TReportBand* Footer;
  QString GroupKey;

 protected:
  void BeforePrint(bool&) override {
    FIndex = 0;
    GroupKey.clear();
    Header->Width = BandWidth(PageHeaderBand());
    FooterControl->Width = BandWidth(PageFooterBand());
    FooterControl->Height = kFooterHeight;
    Header->ReportTitle = QStringLiteral("Players");
    ReportTitle = Program().ProductTitle;
  }
  void NeedData(bool& more) override {
    more = FIndex < FList.size();
    if (!more)
      return;
    const TSampleRecord& r = FList[FIndex];
    NameLabel->Caption = r.Name;
    EventLabel->Caption = r.Event;
    GroupKey = r.Event;
    FSubIndex = 0;
    ++FIndex;
  }
  int RecordCount() const override { return int(FList.size()); }

 private:
  // The group band, and one detail and its sub-details for every record of the group.
  int GroupHeight(size_t first) const {
    int height = kGroupHeight;
    for (size_t i = first; i < FList.size() && FList[i].Event == FList[first].Event; ++i)
      height += kDetailHeight + int(FList[i].Partners.size()) * kSubHeight;
    return height;
  }
  std::vector<TSampleRecord> FList;
  size_t FIndex = 0;
  qsizetype FSubIndex = 0;
};

// Where a text was drawn: its page (1-based) and box.
struct TTextHit {
  int Page = 0;
  QRect Box;
};

inline std::optional<TTextHit> FindText(const TDisplayList& list, const QString& text) {
  for (int p = 0; p < list.PageCount(); ++p)
    for (const TDisplayItem& item : list.Pages[p].Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == text)
        return TTextHit{p + 1, item.Box};
  return std::nullopt;
}
