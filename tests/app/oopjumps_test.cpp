#include "app/orderofplay/oopjumps.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace {

// Sheets that each show the orders of play given; every call written down.
class TFakeOOPSheets final : public IOrderOfPlaySheets {
 public:
  std::vector<std::vector<const TOrderOfPlay*>> Sheets;
  std::map<const TOrderOfPlayItem*, QString> Names;
  QStringList Calls;

  int32_t SheetCount() const override { return int32_t(Sheets.size()); }
  bool SheetHolds(int32_t sheet, const TOrderOfPlay* orderOfPlay) const override {
    const auto& held = Sheets[size_t(sheet)];
    return std::find(held.begin(), held.end(), orderOfPlay) != held.end();
  }
  bool SelectOOPItem(TOrderOfPlayItem* item) override {
    Calls << QStringLiteral("Select ") + Names[item];
    return true;
  }
  void SetActiveSheet(int32_t sheet) override { Calls << QStringLiteral("Sheet %1").arg(sheet); }
  void FocusView(const TOrderOfPlay*) override { Calls << QStringLiteral("Focus"); }
};

class OrderOfPlayJumpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    later = f.t->TournamentDays().Add();
    later->Date = f.day->Date + 1;
    second = f.AddOrderOfPlay(later);
    // The first round's match on day 1, moved to day 2 and kept on day 1 as well.
    match = f.At(2001);
    Name(f.Cell(f.centre, 1, match), "day1 centre");
    Name(f.Cell(f.centre, 2, match, second), "day2 centre");
    Name(f.Cell(f.court2, 3, match, second), "day2 court2");
    Jumps.ShowPage = [this] {
      Sheets.Calls << QStringLiteral("ShowPage");
      shown = true;
    };
    Jumps.PageShown = [this] { return shown; };
  }
  void Name(TOrderOfPlayItem* item, const char* name) { Sheets.Names[item] = QString::fromLatin1(name); }

  TOrderOfPlayFixture f;
  TTournamentDay* later = nullptr;
  TOrderOfPlay* second = nullptr;
  TMatch* match = nullptr;
  TFakeOOPSheets Sheets;
  TOrderOfPlayJumps Jumps{*f.t, Sheets};
  bool shown = false;
};

TEST_F(OrderOfPlayJumpsTest, TheLastScheduledCellIsShownOnItsSheetOnlyWhenTheOrderOfPlayIsInUse) {
  const struct {
    const char* Name;
    bool InUse;
    std::vector<std::vector<const TOrderOfPlay*>> Sheets;
    QStringList Calls;
  } cases[] = {
      // Latest day first, and there the higher court id: court 2 (id 7) before the centre (4).
      {"the latest day's first cell",
       true,
       {{f.oop}, {second}},
       {"Select day2 court2", "Sheet 1", "ShowPage", "Focus"}},
      {"not in use", false, {{f.oop}, {second}}, {}},
      {"no sheet shows that day", true, {{f.oop}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Sheets.Sheets = c.Sheets;
    Sheets.Calls.clear();
    shown = false;
    const std::vector<TOrderOfPlayItem*> before = match->OrderOfPlayItems().Data();
    Jumps.ShowOOPMatch(match, c.InUse);
    EXPECT_EQ(Sheets.Calls, c.Calls);
    EXPECT_EQ(match->OrderOfPlayItems().Data(), before) << "the match's own list keeps its order";
  }
  Sheets.Calls.clear();
  Jumps.ShowOOPMatch(f.At(2002), true);
  EXPECT_TRUE(Sheets.Calls.isEmpty()) << "a match without cells";
}

TEST_F(OrderOfPlayJumpsTest, TheFirstCellHoldingTheMatchIsFoundSheetBySheet) {
  const struct {
    const char* Name;
    std::vector<std::vector<const TOrderOfPlay*>> Sheets;
    bool PageShown;
    QStringList Calls;
  } cases[] = {
      {"first sheet, first cell",
       {{f.oop}, {second}},
       false,
       {"ShowPage", "Select day1 centre", "Sheet 0", "Focus"}},
      {"sheets in their own order", {{second}, {f.oop}}, true, {"Select day2 centre", "Sheet 0", "Focus"}},
      {"no sheet holds it: the page only", {}, false, {"ShowPage"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Sheets.Sheets = c.Sheets;
    Sheets.Calls.clear();
    shown = c.PageShown;
    Jumps.ShowMatchInOOP(match);
    EXPECT_EQ(Sheets.Calls, c.Calls);
  }
}

}  // namespace
