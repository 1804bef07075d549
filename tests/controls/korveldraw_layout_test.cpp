#include "tests/controls/korveldrawfixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {

TDrawSettings Shape(int32_t type, int32_t size) {
  TDrawSettings s;
  s.DrawType = type;
  s.Size = size;
  return s;
}

// Every draw type, sub-type and size the bracket layout is tested with, and the view
// set's own layouts (grids, feed-in, compass, match play, templates).
std::vector<TViewCase> ViewCases() {
  std::vector<TViewCase> cases;
  auto add = [&cases](const char* name, TDrawSettings s, int edition = edJX) {
    cases.push_back({name, s, edition});
  };
  TDrawSettings s;
  add("elimination_8", Shape(1, 8));
  s = Shape(1, 8), s.PlayOffSize = 4;
  add("elimination_8_playoff4", s);
  s = Shape(1, 16), s.Consolation = consolationFirstMatch;
  add("elimination_16_firstmatch", s);
  s = Shape(6, 16), s.EndSize = 4, s.StageType = stageQualifying;
  add("qualifying_16_4", s);
  s = Shape(6, 16), s.EndSize = 4;
  add("qualifying_16_4_nostage", s);
  add("elimination_12", Shape(1, 12));
  s = Shape(1, 16), s.PlayOffSize = 16;
  add("elimination_16_playoff16", s);
  s = Shape(1, 32), s.PlayOffSize = 8, s.Position = 9;
  add("elimination_32_playoff8_position9", s);
  s = Shape(1, 8), s.Consolation = consolationFirstRound, s.ConsolationPlayOffSize = 4;
  add("elimination_8_firstround_playoff", s);
  s = Shape(1, 16), s.Consolation = consolationFullFeedIn, s.LastFeedInRound = 4;
  add("elimination_16_fullfeedin4", s);
  s = Shape(1, 16), s.Consolation = consolationRepechageSemi;
  add("elimination_16_repechage", s);
  s = Shape(1, 16), s.Consolation = consolationRepechageAll;
  add("elimination_16_fullrepechage", s);
  s = Shape(1, 16), s.Consolation = consolationTriplePlate;
  add("elimination_16_tripleplate", s);
  s = Shape(1, 64), s.Consolation = consolationTriplePlate;
  add("elimination_64_tripleplate", s);
  s = Shape(1, 16), s.Consolation = consolationCustom, s.ConsolationSize = 4;
  add("elimination_16_custom4", s);
  s = Shape(1, 16), s.Consolation = consolationFirstRound, s.ConsolationSize = 4;
  add("elimination_16_consolation_federation", s, edDEZURA);
  add("monrad_16", Shape(3, 16));
  s = Shape(6, 32), s.EndSize = 8, s.StageType = stageConsolation;
  add("qualifying_32_8_consolationstage", s);
  s = Shape(6, 32), s.EndSize = 2, s.PlayOffSize = 16, s.StageType = stageQualifying;
  add("qualifying_32_2_playoff16", s);
  add("compass_4", Shape(5, 4));
  add("compass_8", Shape(5, 8));
  add("compass_16", Shape(5, 16));
  add("compass_32", Shape(5, 32));
  add("compass_64", Shape(5, 64));
  add("matchplay_8", Shape(7, 8));
  add("matchplay_16", Shape(7, 16));
  add("continuous_8", Shape(10, 8));
  add("continuous_16", Shape(10, 16));
  add("continuous_32", Shape(10, 32));
  add("amt_16", Shape(11, 16));
  add("rankingsystem_16", Shape(14, 16));
  add("progressive_8", Shape(15, 8));
  add("progressive_12", Shape(15, 12));
  add("doubleelimination_8", Shape(18, 8));
  add("doubleelimination_32", Shape(18, 32));
  add("roundrobin_4", Shape(2, 4));
  add("roundrobin3times_4", Shape(8, 4));
  add("roundrobin5times_4", Shape(12, 4));
  cases.push_back({"swiss_8_5", Shape(17, 8), edJX, false, 5});
  cases.push_back({"elimination_8_doubles", Shape(1, 8), edJX, true});
  return cases;
}

class KorvelDrawLayout : public ::testing::Test, public TKorvelDrawFixture {};

TEST_F(KorvelDrawLayout, EveryViewOfEveryDrawTypeAsGoldenText) {
  for (const TViewCase& c : ViewCases()) {
    SCOPED_TRACE(c.Name);
    TDraw* draw = MakeViewDraw(c);
    QString text;
    for (const TKorvelDraw* view : Load(draw))
      text += korveldrawdump::Dump(*view);
    ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/korveldraw_data/") + QLatin1String(c.Name), text);
  }
}

// ---- the layouts' edge cases, one row each -----------------------------------------------------

// Index of layout column k (from 1) of a bracket view: after the number column and the
// fourteen optional entry columns.
constexpr int32_t Round(int32_t k) {
  return 14 + k;
}

QString ItemText(const TKorvelDraw& v, int32_t c, int32_t r) {
  const TKorvelTableCell* cell = v.GetCell(c, r);
  return cell && cell->Items().Count() > 0 ? cell->Items().At(0)->Text : QString();
}

int32_t Kind(const TKorvelDraw& v, int32_t c, int32_t r) {
  const TKorvelTableCell* cell = v.GetCell(c, r);
  return cell && cell->Items().Count() > 0 ? cell->Items().At(0)->ItemType : -1;
}

int32_t Tag(const TKorvelDraw& v, int32_t c, int32_t r) {
  const TKorvelTableCell* cell = v.GetCell(c, r);
  return cell ? cell->Tag : INT32_MIN;
}

QStringList Titles(const TKorvelDraw& v, int32_t from, int32_t to) {
  QStringList titles;
  for (int32_t c = from; c <= to; ++c)
    titles << ItemText(v, c, 0);
  return titles;
}

struct TFactCase {
  const char* Name;
  TViewCase Draw;
  int32_t View;  // index in the draw's views
  std::function<void(const TKorvelDraw&)> Check;
  std::function<void(TDraw&)> Tweak = nullptr;
};

std::vector<TFactCase> Facts() {
  using Strings = QStringList;
  TDrawSettings qualifying = Shape(6, 16);
  qualifying.EndSize = 4;
  qualifying.StageType = stageQualifying;
  TDrawSettings qconsolation = qualifying;
  qconsolation.StageType = stageQConsolation;
  TDrawSettings repechage = Shape(1, 16);
  repechage.Consolation = consolationRepechageSemi;
  TDrawSettings triple64 = Shape(1, 64);
  triple64.Consolation = consolationTriplePlate;
  return {
      {"elimination 8 singles: titles, rows, numbers and lines",
       {"", Shape(1, 8)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(v.Rows(), 19);
         EXPECT_EQ(Titles(v, Round(1), Round(4)),
                   (Strings{"Quarterfinals", "Semifinals", "Final", "Winner"}));
         for (int32_t i = 1; i <= 8; ++i) {
           EXPECT_EQ(ItemText(v, 0, 2 * i), QString::number(i));
           EXPECT_EQ(Kind(v, Round(1), 2 * i), 1) << "first player on the line";
           EXPECT_EQ(Kind(v, Round(1), 2 * i - 1), 2) << "second line above it";
         }
         for (int32_t r : {3, 7, 11, 15}) {
           EXPECT_EQ(Kind(v, Round(2), r + 1), 3) << "result below row " << r;
           EXPECT_EQ(Kind(v, Round(2), r + 2), 8) << "official two below row " << r;
         }
         EXPECT_EQ(v.HomePos(), QPoint(1, 2));
         EXPECT_EQ(v.EndPos(), QPoint(1, 16));
       }},
      {"elimination 8 doubles swaps the player lines",
       {"", Shape(1, 8), edJX, true},
       0,
       [](const TKorvelDraw& v) {
         for (int32_t i = 1; i <= 8; ++i) {
           EXPECT_EQ(Kind(v, Round(1), 2 * i), 2);
           EXPECT_EQ(Kind(v, Round(1), 2 * i - 1), 1);
         }
       }},
      {"elimination 64 numbers its first rounds",
       {"", Shape(1, 64)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(Titles(v, Round(1), Round(2)), (Strings{"Round 1", "Round 2"}));
       }},
      {"qualifying stage: qualifiers",
       {"", qualifying},
       0,
       [](const TKorvelDraw& v) { EXPECT_EQ(ItemText(v, Round(3), 0), QStringLiteral("Qualifiers")); }},
      {"qualifying in a Q-consolation stage: winners",
       {"", qconsolation},
       0,
       [](const TKorvelDraw& v) { EXPECT_EQ(ItemText(v, Round(3), 0), QStringLiteral("Winners")); }},
      {"repechage consolation titles",
       {"", repechage},
       1,
       [](const TKorvelDraw& v) {
         const int32_t last = v.KorvelTableRows().At(0)->Cols() - 1;
         EXPECT_EQ(ItemText(v, last, 0), QStringLiteral("3rd place"));
         EXPECT_EQ(ItemText(v, last - 1, 0), QStringLiteral("Repechage Final"));
       }},
      {"fourteen entry columns, hidden, as wide as their columns; none in a consolation view",
       {"", repechage},
       0,
       [](const TKorvelDraw& v) {
         for (int32_t r = 0; r < v.Rows(); ++r)
           for (int32_t m = 0; m < 14; ++m) {
             const TKorvelTableCell* cell = v.GetCell(1 + m, r);
             ASSERT_TRUE(cell);
             EXPECT_FALSE(cell->Visible);
             EXPECT_EQ(cell->Items().At(0)->ItemType / 10, v.DrawColumns.Items(m)->Type0 / 10);
           }
       }},
      {"a consolation view has no entry columns",
       {"", repechage},
       1,
       [](const TKorvelDraw& v) { EXPECT_EQ(Kind(v, 1, 0), 0) << ItemText(v, 1, 0).toStdString(); }},
      {"consolation plate of a 64 draw: five rounds, 64 rows, tags 305001..305016",
       {"", triple64},
       3,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(v.DrawSubType(), vdConsolationPlate);
         EXPECT_EQ(v.Rows(), 64);
         EXPECT_EQ(v.KorvelTableRows().At(0)->Cols(), 6);
         for (int32_t i = 1; i <= 16; ++i)
           EXPECT_EQ(Tag(v, 1, (i - 1) * 4 + 2), 305000 + i);
       }},
      {"round robin of 4 once: 10 rows, six grid cells, grey self cells",
       {"", Shape(2, 4)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(v.Rows(), 10);
         EXPECT_EQ(v.KorvelTableRows().At(1)->Cols(), 6 + 14);
         for (int32_t p = 1; p <= 4; ++p)
           for (int32_t q = 2; q <= 5; ++q) {
             const TKorvelTableCell* cell = v.GetCell(q + 14, p);
             EXPECT_EQ(cell->ReplaceColorWhenPrinting, q - 1 == p) << p << "," << q;
           }
       }},
      {"round robin played twice: ten grid cells, second pass tags continue",
       {"", Shape(8, 4)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(v.KorvelTableRows().At(3)->Cols(), 10 + 14);
         EXPECT_EQ(Tag(v, 6 + 14, 3), 3005);
         EXPECT_EQ(ItemText(v, 6 + 14, 0), QStringLiteral("1"));
       }},
      {"Swiss ladder of 8 in 5 rounds",
       {"", Shape(17, 8), edJX, false, 5},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(Titles(v, 2 + 14, 6 + 14),
                   (Strings{"Round 1", "Round 2", "Round 3", "Round 4", "Round 5"}));
         EXPECT_EQ(Tag(v, 4 + 14, 2), 2003);
         EXPECT_EQ(Kind(v, 1, 9), 0) << "its standings caption is plain text";
         EXPECT_EQ(Tag(v, 1, 9), 0);
       }},
      {"continuous 16, consolation tab: the first mini brackets",
       {"", Shape(10, 16)},
       1,
       [](const TKorvelDraw& v) {
         for (int32_t k = 0; k < 8; ++k)
           EXPECT_EQ(Tag(v, 1, 4 * k + 2), 6017 + k);
         // DrawBracket (4, 34, 5): places 5 and 6, their winner's line captioned "5."
         EXPECT_EQ(Tag(v, 5, 36), 2005);
         EXPECT_EQ(Tag(v, 5, 38), 2006);
         EXPECT_EQ(Tag(v, 6, 37), 1005);
         EXPECT_EQ(ItemText(v, 7, 37), QStringLiteral("5."));
       }},
      {"compass of 8: titles over five round columns",
       {"", Shape(5, 8)},
       0,
       [](const TKorvelDraw& v) {
         // West half, the number column at the middle index, entry columns, east half.
         EXPECT_EQ(Titles(v, 1, 2), (Strings{"Final", "Semifinals"}));
         EXPECT_EQ(Titles(v, 18, 20), (Strings{"Quarterfinals", "Semifinals", "Final"}));
         EXPECT_EQ(ItemText(v, 3, 2), QStringLiteral("1")) << "the number column at the middle index";
       }},
      {"compass of 4: no captions and no numbers",
       {"", Shape(5, 4)},
       0,
       [](const TKorvelDraw& v) {
         for (int32_t c = 0; c < v.KorvelTableRows().At(0)->Cols(); ++c)
           EXPECT_EQ(ItemText(v, c, 0), QString());
       }},
      {"match play of 8",
       {"", Shape(7, 8)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(Titles(v, 1, 2), (Strings{"Round 3", "Round 2"}));
         EXPECT_EQ(Titles(v, 18, 20), (Strings{"Round 1", "Round 2", "Round 3"}));
         for (int32_t p = 1; p <= 8; ++p)
           EXPECT_EQ(Tag(v, 18, 2 * p), 5000 + p);
         EXPECT_EQ(Tag(v, 20, 5), 3001);
         EXPECT_EQ(Tag(v, 20, 13), 3002);
       }},
      {"round robin up and down places are grey",
       {"", Shape(2, 4)},
       0,
       [](const TKorvelDraw& v) {
         for (int32_t k = 1; k <= 4; ++k)
           EXPECT_EQ(v.GetCell(0, 5 + k)->Color == QColor(240, 240, 240), k == 1 || k == 4) << k;
       },
       [](TDraw& d) { d.NumEntriesUp = d.NumEntriesDown = 1; }},
      {"an empty template: the caption row alone",
       {"", Shape(15, 12)},
       0,
       [](const TKorvelDraw& v) {
         EXPECT_EQ(v.Rows(), 1);
         EXPECT_EQ(v.HomePos(), QPoint(0, 0));
       }},
      {"five times round: an empty main view",
       {"", Shape(12, 4)},
       0,
       [](const TKorvelDraw& v) { EXPECT_EQ(v.Rows(), 0); }},
  };
}

TEST_F(KorvelDrawLayout, EdgeCasesOfTheLayouts) {
  for (TFactCase& f : Facts()) {
    SCOPED_TRACE(f.Name);
    TDraw* draw = MakeViewDraw(f.Draw);
    if (f.Tweak)
      f.Tweak(*draw);
    const std::vector<TKorvelDraw*>& views = Load(draw);
    ASSERT_LT(size_t(f.View), views.size());
    f.Check(*views[size_t(f.View)]);
  }
}

// The feed-in building blocks on a bare table of 12 columns and 50 rows.
TEST_F(KorvelDrawLayout, BracketAndMiniBracket) {
  TKorvelDraw view;
  view.SetRows(50);
  for (int32_t r = 0; r < 50; ++r)
    view.KorvelTableRows().At(r)->SetCols(12);
  view.DrawBracket(4, 34, 5, 2, 0, QString(), QStringLiteral("5."));
  EXPECT_EQ(Tag(view, 5, 36), 2005);
  EXPECT_EQ(Tag(view, 5, 38), 2006);
  EXPECT_EQ(Kind(view, 5, 37), 2) << "the first column has no result line";
  EXPECT_EQ(Tag(view, 6, 37), 1005);
  EXPECT_EQ(Kind(view, 6, 38), 3);
  EXPECT_EQ(Kind(view, 6, 39), 8);
  EXPECT_EQ(ItemText(view, 7, 37), QStringLiteral("5."));
  EXPECT_TRUE(view.GetCell(5, 37)->FrameRight && view.GetCell(5, 38)->FrameRight);

  view.DrawMiniBracket(0, 0, 9, 2, 4, QStringLiteral("x"));
  EXPECT_TRUE(view.GetCell(1, 2)->FrameBottom && view.GetCell(1, 6)->FrameBottom);
  EXPECT_EQ(Tag(view, 1, 2), 0) << "incoming lines stay without tags";
  EXPECT_EQ(Tag(view, 1, 6), 0);
  for (int32_t r = 3; r <= 6; ++r)
    EXPECT_TRUE(view.GetCell(1, r)->FrameRight) << r;
  for (int32_t r = 3; r <= 6; ++r)
    EXPECT_EQ(Tag(view, 2, r), 9) << r;
  EXPECT_EQ(ItemText(view, 3, 4), QStringLiteral("x"));
}

TEST_F(KorvelDrawLayout, ViewsAreNumberedByDrawAndOrder) {
  TDrawSettings s = Shape(3, 64);
  const std::vector<TKorvelDraw*>& views = Load(MakeViewDraw({"", s}));
  ASSERT_EQ(views.size(), 6u);
  for (size_t i = 0; i < views.size(); ++i)
    EXPECT_EQ(views[i]->ID(), 70001 + int32_t(i));
  EXPECT_EQ(views[1]->DrawSubType(), vdPlate5_8);
  EXPECT_EQ(views[5]->DrawSubType(), vdPlate49_64);
}

TEST_F(KorvelDrawLayout, ANewViewHasItsCreationValues) {
  TKorvelDraw view;
  EXPECT_EQ(view.ID(), 0);
  EXPECT_EQ(view.DrawSubType(), vdMain);
  EXPECT_EQ(view.Draw(), nullptr);
  EXPECT_EQ(view.FixedCols(), 1);
  EXPECT_TRUE(view.PrintScheduledMatches);
  EXPECT_EQ(view.PrintScheduledDate, EncodeDate(2500, 1, 1));
  ASSERT_EQ(view.DrawColumns.Count(), 14);
  for (const auto& column : view.DrawColumns)
    EXPECT_FALSE(column->Visible);
}

TEST_F(KorvelDrawLayout, HighlightColours) {
  struct TRow {
    int32_t Kind;
    bool Darker;
    QColor Expected;
  };
  const TRow rows[] = {{1, false, QColor(255, 216, 56)},    {1, true, QColor(166, 140, 36)},
                       {4, true, ColorFromBGR(0x00967013)}, {6, true, QColor(128, 70, 166)},
                       {5, true, QColor(60, 146, 120)},     {0, false, QColor(0, 0, 0)},
                       {7, true, QColor(0, 0, 0)}};
  for (const TRow& row : rows)
    EXPECT_EQ(TKorvelDraw::GetHighlightColor(row.Kind, row.Darker), row.Expected)
        << row.Kind << (row.Darker ? " darker" : "");
}

TEST_F(KorvelDrawLayout, VisibleColumnsShowAndCloseUpWholeColumns) {
  TDraw* draw = MakeViewDraw({"", Shape(1, 8)});
  draw->Columns = 1 | 64;  // member id and club
  TKorvelDraw& view = *Load(draw).at(0);
  for (int32_t r = 0; r < view.Rows(); ++r) {
    EXPECT_TRUE(view.GetCell(1, r)->Visible) << "member id, row " << r;
    EXPECT_TRUE(view.GetCell(9, r)->Visible) << "club, row " << r;
    EXPECT_FALSE(view.GetCell(2, r)->Visible) << "level, row " << r;
    EXPECT_EQ(view.GetCell(2, r)->Width(), 0);
  }
  view.DrawColumns.SetVisibleColumns(0);
  for (int32_t m = 1; m <= 14; ++m)
    EXPECT_FALSE(view.GetCell(m, 2)->Visible) << m;
}

TEST_F(KorvelDrawLayout, NumColsByPart) {
  struct TRow {
    const char* Name;
    TDrawSettings Settings;
    int32_t View;
    int32_t Expected;
  };
  TDrawSettings firstMatch = Shape(1, 16);
  firstMatch.Consolation = consolationFirstMatch;
  TDrawSettings fullRepechage = Shape(1, 32);
  fullRepechage.Consolation = consolationRepechageAll;
  TDrawSettings qualifying = Shape(6, 32);
  qualifying.EndSize = 4;
  const TRow rows[] = {
      {"elimination 32", Shape(1, 32), 0, 6},
      {"compass 64 north-east", Shape(5, 64), 3, 4},
      {"first-match consolation of 16", firstMatch, 1, 5},
      {"full repechage of 32", fullRepechage, 1, 7},
      {"qualifying 32 to 4", qualifying, 0, 4},
      {"AMT 16", Shape(11, 16), 0, 7},
      {"double elimination 32 consolation", Shape(18, 32), 1, 9},
      {"progressive 16", Shape(15, 16), 0, 13},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const std::vector<TKorvelDraw*>& views = Load(MakeViewDraw({"", row.Settings}));
    ASSERT_LT(size_t(row.View), views.size());
    EXPECT_EQ(views[size_t(row.View)]->NumCols(), row.Expected);
  }
}

}  // namespace
