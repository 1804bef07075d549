#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IReportRunner;
class IUserInterface;
class TIncome;
class TIncomes;
class TTournament;

namespace str::income {
inline constexpr TStringEntry Income{0, "Income"};
inline constexpr TStringEntry Expenditure{0, "Expenditure"};
inline constexpr TStringEntry Caption{0, "Income and Expenditure"};
inline constexpr TStringEntry IncomeProperties{0, "Income Properties"};
inline constexpr TStringEntry ExpenditureProperties{0, "Expenditure Properties"};
inline constexpr TStringEntry ConfirmDelete{0, "Are you sure you want to delete this line?"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry Title{0, "Title"};
inline constexpr TStringEntry Amount{0, "Amount"};
}  // namespace str::income

// The dialog that edits one budget line: true when it closed with OK. What "Apply" stored
// stays stored whatever the result.
class IIncomePropertiesDialog {
 public:
  virtual ~IIncomePropertiesDialog() = default;
  virtual bool ShowIncomeProperties(TIncome* income) = 0;
};

// One budget line in its dialog: the name as typed and the amount in the user's number
// format. An amount that is no number keeps the line's amount; an empty one stores 0.
class TIncomePropertiesForm {
 public:
  TTextField edtName;
  TMoneyField edtAmount{TAmountPolicy::Lenient};
  QString Caption;

  void SetIncome(TIncome* income);
  TIncome* Income() const { return FIncome; }
  // "Apply" and "OK": copies the fields into the line and saves it.
  TApplyResult Apply();

 private:
  TIncome* FIncome = nullptr;
};

// "Income and Expenditure": the incomes on page 0 and the expenses on page 1, each a list of
// title and amount with its total. Every change is written at once through the lines.
class TIncomeForm {
 public:
  enum TPage : int32_t { pgIncome = 0, pgExpenditure = 1 };
  struct TRow {
    QString Title;
    QString Amount;
    TIncome* Line = nullptr;
  };
  struct TPageList {
    std::vector<TRow> Rows;
    QString Total;
    int32_t Selected = -1;
  };

  TIncomeForm(TTournament& tournament, IUserInterface& ui, IIncomePropertiesDialog& properties,
              IReportRunner& runner);

  TPageList Pages[2];

  TIncomes& Lines(int32_t page) const;
  // Rebuilds the page's rows and total; the selection stays on the same line when it is there.
  void Fill(int32_t page);
  // "Add": a new line of the page in its dialog; kept on OK (and selected), deleted otherwise,
  // also when "Apply" had saved it.
  void Add(int32_t page);
  // A double-click on a row: the line in its dialog; on OK the list shows the change.
  void Open(int32_t page, int32_t row);
  // "Delete": the selected row after a Yes; nothing without a selection.
  void Delete(int32_t page);
  // "Print": the statement in the preview.
  void Print();

 private:
  void Select(int32_t page, const TIncome* line);

  TTournament& FTournament;
  IUserInterface& FUI;
  IIncomePropertiesDialog& FProperties;
  IReportRunner& FRunner;
};
