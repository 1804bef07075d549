#pragma once

#include "foundation/gui/displaylist.h"
#include "reports/draws/printdrawview.h"

#include <memory>

// A draw view as printing sees it, with pictures of given sizes (96-dpi pixels) and a draw.
class TFakePrintView final : public IPrintDrawView {
 public:
  TFakePrintView(int bodyW, int bodyH, int headerW = 690, int headerH = 100, int footerW = 690,
                 int footerH = 1)
      : Body(Picture(bodyW, bodyH)), Header(Picture(headerW, headerH)), Footer(Picture(footerW, footerH)) {}

  static std::shared_ptr<const TDisplayPage> Picture(int w, int h) {
    auto page = std::make_shared<TDisplayPage>();
    page->Dpi = 96;
    page->Width = w;
    page->Height = h;
    return page;
  }

  std::shared_ptr<const TDisplayPage> Body, Header, Footer;
  TDraw* FDraw = nullptr;
  TKorvelDrawSubType SubType = vdMain;
  int32_t Cols = 0;
  TViewPrintFields Fields;
  QString Name = QStringLiteral("MS - Main");
  int Paints = 0;

  std::shared_ptr<const TDisplayPage> PaintToMetaFile() override {
    ++Paints;
    return Body;
  }
  std::shared_ptr<const TDisplayPage> PaintHeaderToMetaFile() override { return Header; }
  std::shared_ptr<const TDisplayPage> PaintFooterToMetaFile() override { return Footer; }
  TDraw* Draw() const override { return FDraw; }
  TKorvelDrawSubType DrawSubType() const override { return SubType; }
  QString GetDrawName() const override { return Name; }
  int32_t NumCols() const override { return Cols; }
  QString ColumnTitle(int32_t column, int32_t) const override { return QStringLiteral("R%1").arg(column); }
  const TDrawColumns* DrawColumns() const override { return nullptr; }
  const TImageList* ImageList() const override { return nullptr; }
  void UpdateExtraColumnInformation(TMatch*, int32_t, QString& text, int32_t& imageIndex) const override {
    text.clear();
    imageIndex = -1;
  }
  TViewPrintFields PrintFields() const override { return Fields; }
  void SetPrintFields(const TViewPrintFields& f) override { Fields = f; }
};
