#pragma once

#include "reports/draws/printdrawview.h"

class TKorvelDraw;

// A draw view as printing sees it.
class TKorvelDrawPrintView final : public IPrintDrawView {
 public:
  explicit TKorvelDrawPrintView(TKorvelDraw& view) : FView(view) {}
  TKorvelDraw& View() const { return FView; }

  std::shared_ptr<const TDisplayPage> PaintToMetaFile() override;
  std::shared_ptr<const TDisplayPage> PaintHeaderToMetaFile() override;
  std::shared_ptr<const TDisplayPage> PaintFooterToMetaFile() override;
  TDraw* Draw() const override;
  TKorvelDrawSubType DrawSubType() const override;
  QString GetDrawName() const override;
  int32_t NumCols() const override;
  QString ColumnTitle(int32_t column, int32_t numCols) const override;
  const TDrawColumns* DrawColumns() const override;
  const TImageList* ImageList() const override;
  void UpdateExtraColumnInformation(TMatch* match, int32_t cellType, QString& text,
                                    int32_t& imageIndex) const override;
  const IReportDrawHeader* DrawHeader() const override;
  TViewPrintFields PrintFields() const override;
  void SetPrintFields(const TViewPrintFields& fields) override;

 private:
  TKorvelDraw& FView;
};
