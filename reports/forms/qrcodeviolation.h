#pragma once

#include "reports/engine/reportprintable.h"

class TCodeViolation;
class TFormCanvas;

// The federation's code violation record of one violation, drawn on the page in framed
// sections: player data, event and match data, the offence, the fine (professional edition
// only), the player's appeal and the copies. The texts and the appeal term follow the edition.
class TQRCodeViolation : public TReportPrintable {
 public:
  TQRCodeViolation();

  const TCodeViolation* CodeViolation = nullptr;
  // Where the form ends: 2150 with the fines section, 1820 without.
  static int FormHeight();

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  void Draw(TFormCanvas& f) const;
};
