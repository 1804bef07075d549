#include "foundation/worksheetcell.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// A sheet of a few cells; every other place reads as no cell.
class TSheet final : public IWorksheet {
 public:
  std::map<std::pair<int32_t, int32_t>, TCellValue> Cells;
  TCellValue Cell(int32_t column, int32_t row) const override {
    const auto found = Cells.find({column, row});
    return found == Cells.end() ? TCellValue{} : found->second;
  }
};

struct TReadCase {
  const char* Name;
  TCellValue Cell;
  double AsDateTime;
  double AsFloat;
  int32_t AsInteger;
};

class CellReaders : public testing::TestWithParam<TReadCase> {
 protected:
  TScopedLocale FLocale{EnglishUS()};
};

TEST_P(CellReaders, GiveTheValueOrZero) {
  const TReadCase& c = GetParam();
  TSheet sheet;
  sheet.Cells[{2, 5}] = c.Cell;
  EXPECT_DOUBLE_EQ(GetCellAsDateTime(sheet, 2, 5), c.AsDateTime);
  EXPECT_DOUBLE_EQ(GetCellAsFloat(sheet, 2, 5), c.AsFloat);
  EXPECT_EQ(GetCellAsInteger(sheet, 2, 5), c.AsInteger);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CellReaders,
    testing::Values(TReadCase{"NoCell", {}, 0, 0, 0}, TReadCase{"Blank", {TCellKind::Blank, 0, {}}, 0, 0, 0},
                    TReadCase{"Boolean", {TCellKind::Boolean, 0, {}, true}, 0, 0, 0},
                    TReadCase{"Error", {TCellKind::Error, 0, "#DIV/0!"}, 0, 0, 0},
                    TReadCase{"TextSeven", TCellValue::OfText("7"), 0, 7, 7},
                    TReadCase{"TextDecimal", TCellValue::OfText("12.5"), 0, 12.5, 0},
                    TReadCase{"TextGrouped", TCellValue::OfText("1,250"), 0, 0, 0},
                    TReadCase{"TextDate", TCellValue::OfText("2025-05-01"), 0, 0, 0},
                    TReadCase{"NumberHalfDown", TCellValue::OfNumber(14.5), 14.5, 14.5, 14},
                    TReadCase{"NumberHalfUp", TCellValue::OfNumber(15.5), 15.5, 15.5, 16},
                    TReadCase{"NumberDateTime", TCellValue::OfNumber(45800.75), 45800.75, 45800.75, 45801},
                    TReadCase{"NumericFormula", {TCellKind::NumericFormula, 2.5, {}}, 2.5, 2.5, 2},
                    TReadCase{"TextFormula", {TCellKind::TextFormula, 0, "7"}, 0, 0, 0},
                    TReadCase{"BooleanFormula", {TCellKind::BooleanFormula, 0, {}, true}, 0, 0, 0},
                    TReadCase{"HugeNumber", TCellValue::OfNumber(1e12), 1e12, 1e12, 0}),
    [](const testing::TestParamInfo<TReadCase>& info) { return std::string(info.param.Name); });

TEST(CellReadersLocale, TextFollowsTheLocalesDecimalSeparator) {
  TScopedLocale german(GermanGermany());
  TSheet sheet;
  sheet.Cells[{0, 0}] = TCellValue::OfText("2,5");
  EXPECT_DOUBLE_EQ(GetCellAsFloat(sheet, 0, 0), 2.5);
  EXPECT_EQ(GetCellAsInteger(sheet, 0, 0), 0);
}

TEST(SheetNames, LoseTheCharactersWorkbooksRefuse) {
  struct TCase {
    const char* Text;
    const char* Name;
  };
  for (const TCase& c :
       {TCase{"U.14 [A]/B?", "U14 AB"}, TCase{"Men*s \\ Doubles", "Mens  Doubles"},
        TCase{"Round 1: Main", "Round 1 Main"},
        TCase{"Mixed Doubles 35+ - Qualifying Draw Part", "Mixed Doubles 35+ - Qualifying "}})
    EXPECT_EQ(RemoveInvalidSheetNameChars(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Name))
        << c.Text;
}

}  // namespace
