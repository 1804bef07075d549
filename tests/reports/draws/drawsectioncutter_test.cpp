#include "reports/draws/drawsectioncutter.h"
#include "tests/controls/drawlayoutfixture.h"
#include "tests/reports/draws/fakeprintview.h"

#include <gtest/gtest.h>

namespace {
// A section as text: "X1-X2 Q1/Q2", then "w" for a wrapped last column, the planning
// offset when there is one and the bracket kind when it is not the standard one.
QString Text(const TDrawSection& s) {
  QString t = QStringLiteral("%1-%2 %3/%4").arg(s.X1).arg(s.X2).arg(s.Q1).arg(s.Q2);
  if (s.WrapLastColumn)
    t += QStringLiteral(" w");
  if (s.PlanningOffset)
    t += QStringLiteral(" +%1").arg(s.PlanningOffset);
  if (s.BracketType != btStandard)
    t += QStringLiteral(" bt%1").arg(int(s.BracketType));
  return t;
}

QStringList Texts(const std::vector<TDrawSection>& sections) {
  QStringList list;
  for (const TDrawSection& s : sections)
    list << Text(s);
  return list;
}

struct TCutCase {
  const char* name;
  TDrawSettings draw;
  bool doubles;
  TKorvelDrawSubType subType;
  int numCols;  // the view's columns (the general edition reads them)
  int edition;
  QStringList expected;
};

class DrawSectionCutter : public ::testing::Test, public TDrawLayoutFixture {
 protected:
  TFakePrintView View(const TCutCase& c) {
    Context->Edition = c.edition;
    TDraw* draw = MakeDraw(c.draw);
    draw->Event()->EventType = c.doubles ? 2 : 1;
    TFakePrintView view(100, 100);
    view.FDraw = draw;
    view.SubType = c.subType;
    view.Cols = c.numCols;
    return view;
  }
};
}  // namespace

TEST_F(DrawSectionCutter, GeneralEditionCutsByLinesPerPage) {
  TDrawSettings elim128{.DrawType = 1, .Size = 128};
  TDrawSettings elim64{.DrawType = 1, .Size = 64};
  TDrawSettings elim16{.DrawType = 1, .Size = 16};
  TDrawSettings firstMatch64{.DrawType = 1, .Size = 64, .Consolation = 2};
  TDrawSettings firstMatch128{.DrawType = 1, .Size = 128, .Consolation = 2};
  TDrawSettings repechage64{.DrawType = 1, .Size = 64, .Consolation = 6};
  TDrawSettings monrad64{.DrawType = 3, .Size = 64};
  TDrawSettings compass32{.DrawType = 5, .Size = 32};
  TDrawSettings amt32{.DrawType = 11, .Size = 32};
  TDrawSettings progressive64{.DrawType = 15, .Size = 64};
  const TCutCase cases[] = {
      {"128 singles, 64 a page: two pieces then the rest",
       elim128,
       false,
       vdMain,
       8,
       edJX,
       {"1-4 1/2", "1-4 2/2", "4-8 1/1"}},
      {"64 singles on one page wraps its last column", elim64, false, vdMain, 7, edJX, {"1-7 1/1 w"}},
      {"fewer lines than a page: one piece per strip", elim16, false, vdMain, 5, edJX, {"1-5 1/1"}},
      {"64 doubles, 32 a page", elim64, true, vdMain, 7, edJX, {"1-4 1/2", "1-4 2/2", "4-7 1/1"}},
      {"consolation: strips of at most six columns",
       firstMatch64,
       false,
       vdConsolation,
       6,
       edJX,
       {"1-6 1/1 w +100000 bt1"}},
      {"consolation: pieces of half the lines",
       firstMatch128,
       false,
       vdConsolation,
       7,
       edJX,
       {"1-4 1/2 +100000 bt1", "1-4 2/2 +100000 bt1", "4-7 1/1 +100000 bt1"}},
      {"repechage consolation never wraps", repechage64, false, vdConsolation, 6, edJX, {"1-6 1/1 +100000"}},
      {"Monrad never wraps", monrad64, false, vdMain, 7, edJX, {"1-7 1/1"}},
      {"progressive knockout never wraps", progressive64, false, vdMain, 7, edJX, {"1-7 1/1"}},
      {"AMT brackets", amt32, false, vdMain, 6, edJX, {"1-6 1/1 w bt3"}},
      {"compass north: a quarter of the lines and its offset",
       compass32,
       false,
       vdCompassN,
       3,
       edJX,
       {"1-3 1/1 +400000"}},
      {"play-off views get no section", elim64, false, vdPlayOff, 2, edJX, {}},
      {"plate 5-8 prints whole", elim64, false, vdPlate5_8, 2, edJX, {"1-7 1/1"}},
  };
  for (const TCutCase& c : cases) {
    TFakePrintView view = View(c);
    EXPECT_EQ(Texts(CutIntoSections(view, 64, 32)), c.expected) << c.name;
  }
}

TEST_F(DrawSectionCutter, FederationEditionsComputeTheColumns) {
  TDrawSettings elim64{.DrawType = 1, .Size = 64};
  TDrawSettings qual32{.DrawType = 6, .Size = 32, .EndSize = 4};
  TDrawSettings feedIn{.DrawType = 1, .Size = 32, .Consolation = 3, .ConsolationSize = 16};
  TDrawSettings firstMatch{.DrawType = 1, .Size = 32, .Consolation = 2, .ConsolationSize = 16};
  const TCutCase cases[] = {
      {"64 singles: one page, wrapped", elim64, false, vdMain, 0, edRERUD, {"1-7 1/1 w"}},
      {"64 doubles: three pages", elim64, true, vdMain, 0, edRERUD, {"1-4 1/2", "1-4 2/2", "4-7 1/1"}},
      {"qualifying 32 down to 4: four columns", qual32, false, vdMain, 0, edRERUD, {"1-4 1/1"}},
      {"full feed-in consolation of 16: seven columns",
       feedIn,
       false,
       vdConsolation,
       0,
       edDEZURA,
       {"1-7 1/1 w +100000 bt2"}},
      {"first-match consolation of 16: six columns",
       firstMatch,
       false,
       vdConsolation,
       0,
       edMVJX,
       {"1-6 1/1 w +100000 bt1"}},
      {"wraps from four columns apart",
       TDrawSettings{.DrawType = 1, .Size = 16},
       false,
       vdMain,
       0,
       edRERUD,
       {"1-5 1/1 w"}},
      {"compass views get no section",
       TDrawSettings{.DrawType = 5, .Size = 32},
       false,
       vdCompassW,
       0,
       edRERUD,
       {}},
  };
  for (const TCutCase& c : cases) {
    TFakePrintView view = View(c);
    EXPECT_EQ(Texts(CutIntoSectionsQOR(view)), c.expected) << c.name;
  }
}

TEST_F(DrawSectionCutter, WhichDrawTypesAreCut) {
  struct {
    int type, size;
    bool general, federation;
  } cases[] = {{1, 32, true, true},   {2, 4, false, false},  {3, 16, true, true},    {5, 16, false, false},
               {5, 32, true, false},  {6, 32, true, true},   {10, 16, false, false}, {11, 32, true, false},
               {15, 32, true, false}, {18, 32, true, false}, {17, 16, false, false}};
  for (const auto& c : cases) {
    TDraw* d = MakeDraw({.DrawType = c.type, .Size = c.size});
    EXPECT_EQ(CanPrintInSections(*d), c.general) << c.type << " " << c.size;
    EXPECT_EQ(CanPrintInSectionsQOR(*d), c.federation) << c.type;
  }
}
