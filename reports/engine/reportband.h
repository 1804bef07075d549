#pragma once

#include "reports/engine/reportprintable.h"

#include <functional>
#include <memory>
#include <vector>

enum class TBandKind {
  PageHeader,
  ColumnHeader,
  GroupHeader,
  GroupFooter,
  Detail,
  SubDetail,
  SubDetailHeader,
  SubDetailFooter,
  Summary,
  PageFooter,
};

// A horizontal strip of a report that prints as a whole: its controls, its height (tenths
// of a millimetre) and the handler that may suppress it, resize it or force a new column
// just before it prints.
class TReportBand {
 public:
  TReportBand(TBandKind kind, int height) : Kind(kind), Height(height) {}

  const TBandKind Kind;
  int Height;
  bool Enabled = true;
  // Lines across the band's top and bottom edges, drawn at the band's printed height, and down
  // its left and right edges.
  bool FrameTop = false;
  bool FrameBottom = false;
  bool FrameLeft = false;
  bool FrameRight = false;
  std::vector<std::unique_ptr<TReportPrintable>> Controls;

  // Runs just before the band prints; clearing printBand leaves the band out.
  std::function<void(TReportBand& band, bool& printBand)> OnBeforePrint;

  // Group header: the key whose change opens a new group, read after each record step, and
  // the name the group's expression goes by ("GROUPFIRSTMATCH").
  std::function<QString()> Expression;
  QString ExpressionName;
  TReportBand* GroupFooter = nullptr;

  // Sub-detail: its own record step over the current record's sub-list, and the bands
  // printed before its first and after its last record.
  std::function<void(bool& moreData)> OnNeedData;
  TReportBand* SubHeader = nullptr;
  TReportBand* SubFooter = nullptr;

  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T* result = control.get();
    Controls.push_back(std::move(control));
    return result;
  }
};
