#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TTournament;
class TXLSWorksheet;

namespace str::pickeventjudo {
inline constexpr TStringEntry Caption{0, "Categories"};
}  // namespace str::pickeventjudo

// "Categories": the judo age categories of the events workbook, one row per category name
// (letter case ignored; its first workbook row gives gender, ages and contest time). OK makes
// or finds each checked category's division (by gender and ages) and adds a weight class for
// every workbook row of that gender and those ages.
class TPickEventJudoForm {
 public:
  // `sheet`: the events workbook's first sheet (organizations 91 and 93), none otherwise.
  TPickEventJudoForm(TTournament& tournament, const TXLSWorksheet* sheet);

  struct TRow {
    QString Name;
    int32_t Gender = 1, MinAge = 0, MaxAge = 0, ContestTime = 0;
    bool Checked = false;
  };
  std::vector<TRow> Rows;
  TTextField Fee;

  // The fee checked, then the divisions and weight classes of the checked rows made.
  TApplyResult Apply();

 private:
  void AddCategoryRow(int32_t gender, int32_t minAge, int32_t maxAge, int32_t contestTime, const QString& name);

  TTournament& FTournament;
  const TXLSWorksheet* FSheet;
};
