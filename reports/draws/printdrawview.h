#pragma once

#include "controls/celltypes.h"
#include "foundation/datetime.h"
#include "storage/korveldrawsubtype.h"

#include <QString>
#include <cstdint>
#include <memory>

class IReportDrawHeader;
class TDraw;
class TDrawColumns;
class TImageList;
class TMatch;
struct TDisplayPage;

// The print fields of a draw view: the four stored ones and the working values a print
// dialog sets just before the view is painted.
struct TViewPrintFields {
  int32_t PrintZoom = 100;
  bool FitToPage = false;
  bool Center = false;
  TPrinterOrientation PaperOrientation = poPortrait;
  bool PrintColor = false;
  bool PrintScheduledMatches = true;
  TDateTime PrintScheduledDate = NoScheduledDateLimit();
  bool PrintOfficials = false;

  // 2500-01-01: planned times are shown whatever their day.
  static TDateTime NoScheduledDateLimit() { return EncodeDate(2500, 1, 1); }
};

// What printing reads of a draw view: its pictures, its identity and its print fields. The
// draw view implements it through an adapter; tests hand in a fake view.
class IPrintDrawView {
 public:
  virtual ~IPrintDrawView() = default;

  // Pictures at 96 pixels per inch, made from the view's state at the moment of the call.
  virtual std::shared_ptr<const TDisplayPage> PaintToMetaFile() = 0;
  virtual std::shared_ptr<const TDisplayPage> PaintHeaderToMetaFile() = 0;
  virtual std::shared_ptr<const TDisplayPage> PaintFooterToMetaFile() = 0;

  virtual TDraw* Draw() const = 0;
  virtual TKorvelDrawSubType DrawSubType() const = 0;
  virtual QString GetDrawName() const = 0;
  virtual int32_t NumCols() const = 0;
  virtual QString ColumnTitle(int32_t column, int32_t numCols) const = 0;
  // Null when the view has no optional entry columns.
  virtual const TDrawColumns* DrawColumns() const = 0;
  // Null when the view has no image list.
  virtual const TImageList* ImageList() const = 0;
  virtual void UpdateExtraColumnInformation(TMatch* match, int32_t cellType, QString& text,
                                            int32_t& imageIndex) const = 0;

  // The view's own page header, when it paints one; null otherwise.
  virtual const IReportDrawHeader* DrawHeader() const { return nullptr; }

  virtual TViewPrintFields PrintFields() const = 0;
  virtual void SetPrintFields(const TViewPrintFields& fields) = 0;

  // The working fields back to their resting values: every planned time shown.
  void ResetScheduledFields() {
    TViewPrintFields f = PrintFields();
    f.PrintScheduledMatches = true;
    f.PrintScheduledDate = TViewPrintFields::NoScheduledDateLimit();
    SetPrintFields(f);
  }
};
