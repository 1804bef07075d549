#pragma once

#include "foundation/stringtable.h"
#include "reports/federation/printqorlistform.h"

#include <functional>
#include <vector>

class TWithDrawal;

namespace str::withdrawalsoverview {
inline constexpr TStringEntry Caption{0, "Withdrawals"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Medical{0, "Medical"};
inline constexpr TStringEntry FollowUp{0, "Follow up"};
inline constexpr TStringEntry Delete{0, "Delete"};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry DeleteQuestion{0, "Are you sure you want to delete this withdrawal?"};
inline constexpr TStringEntry NeedFollowUp{0, "The following players need follow-up.\r\n"};
}  // namespace str::withdrawalsoverview

// The names of the players of the marked items, one a line after the follow-up warning's
// opening; empty when none is marked. The offences report warns the same way.
QString FollowUpWarning(const std::vector<QString>& names);

// The logic of "Withdrawals": every withdrawal and retirement of the tournament, deleting
// one, opening one in its properties dialog, and the federation's withdrawal/retirement
// reports of the edition.
class TWithdrawalsOverviewForm {
 public:
  struct TRow {
    TWithDrawal* Withdrawal = nullptr;
    QString Player, Round, Date, Type, Medical, FollowUp;
  };

  // `editWithdrawal` opens the properties dialog: true when it closed with OK.
  TWithdrawalsOverviewForm(TQORListServices services, std::function<bool(TWithDrawal*)> editWithdrawal);

  std::vector<TRow> Rows;
  int32_t ItemIndex = -1;  // the selected row

  void FillList();
  // "Delete": after the question, the selected withdrawal leaves the model and the file.
  void Delete();
  // A double click on the selected row.
  void Open();
  // "Print": the follow-up warning, then the edition's reports in the preview.
  void Print();

  static TRow RowOf(TWithDrawal* withdrawal);

 private:
  TQORListServices FServices;
  std::function<bool(TWithDrawal*)> FEditWithdrawal;
};
