#pragma once

#include "foundation/currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TPlayer;
class TPlayerDatabase;
class TTournament;

// "Import Validation" without its window: the master-list players that may be an imported
// junior whom the master list does not know by member ID, found by the chosen criteria, each
// with its status icon and remarks; one of them is chosen by hand or, when exactly one has the
// player's names, at once. Every criterion reaches the query as a bound value.
class TImportJuniorValidateForm {
 public:
  struct TRow {
    int64_t ID = 0;
    QStringList Texts;  // name, nationality, date of birth, junior and professional ranking
    QString Remarks;
    int32_t Icon = 0;   // 0 to 3: clear, fines, fees, not registered or in conflict
    QString MemberID, ForeignID;
  };

  TImportJuniorValidateForm(TTournament& tournament, TPlayerDatabase& masterList);

  bool ByName = false, ByFirstName = false, ByCountry = true, ByDOB = true;

  void Init(TPlayer* player, bool autoSelect);
  // Runs the search again with the criteria as they are now.
  void Search();
  // OK on a row; false without one (the window stays).
  bool Ok(int row);
  void Cancel();

  QStringList PlayerRow;
  std::vector<TRow> Rows;
  int AutoSelectItem = -1;
  QString SelectedMemberID, SelectedForeignID;
  bool InitFinished = false;

 private:
  TRow MakeRow(const class TPlayerDBRow& record, int32_t& icon) const;

  TTournament& FTournament;
  TPlayerDatabase& FMasterList;
  TPlayer* FPlayer = nullptr;
  bool FAutoSelect = false;
};

// The junior edition's question of the master-list look-up: the form's automatic choice, or
// the window (shown by `showWindow`, true for OK) when there is none; empty when none is chosen.
QString ChooseJuniorMemberID(TTournament& tournament, TPlayerDatabase& masterList, TPlayer& player,
                             const std::function<bool(TImportJuniorValidateForm&)>& showWindow);
