#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <vector>

class IPrintDrawsHost;
class IUserInterface;
class TDraw;

namespace str::roundrobinprint {
inline constexpr TStringEntry Caption{0, "Round Robin Print Settings"};
}

// The logic of "Round Robin Print Settings": one set of scaled-print settings given to every
// view of the ticked round-robin draws at once, and stored with them.
class TRoundRobinPrintSettingsForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Caption;
    bool Checked = false;
  };

  TRoundRobinPrintSettingsForm(IPrintDrawsHost& host, IUserInterface& ui);

  std::vector<TRow> Rows;
  bool Center = false;
  bool FitToPage = false;
  QString ZoomText = QStringLiteral("100");
  static const QStringList& ZoomItems();
  int OrientationIndex = 0;  // 0 portrait, 1 landscape

  void Create();
  void CheckAll(bool checked);
  // "OK": true when the settings were stored and the dialog closes with OK.
  bool Ok();

 private:
  IPrintDrawsHost& FHost;
  IUserInterface& FUI;
};
