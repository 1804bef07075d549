#include "storage/drawviews.h"

#include "model/events/draw.h"
#include "storagefixture.h"

namespace {
using DrawViewsTest = TableStorageTest;

// Every view of a draw as "number sheet sub-type layout(size,part)", with a C for a
// consolation view.
QStringList Describe(const std::vector<TDrawView>& views) {
  QStringList lines;
  for (const TDrawView& v : views)
    lines << QStringLiteral("%1 s%2 t%3 l%4(%5,%6)%7")
                 .arg(v.ID)
                 .arg(v.SheetID)
                 .arg(int(v.DrawSubType))
                 .arg(int(v.Layout))
                 .arg(v.Size)
                 .arg(v.Part)
                 .arg(v.IsConsolation ? QStringLiteral(" C") : QString());
  return lines;
}

TDraw* NewDraw(TTournament& t, int32_t id, int32_t type, int32_t size) {
  TDraw* draw = t.Draws().Add();
  draw->SetID(id);
  draw->DrawType = type;
  draw->DrawSize = size;
  return draw;
}

TEST_F(DrawViewsTest, ViewListsByKindOfDraw) {
  using L = TDrawLayout;
  struct TCase {
    const char* Name;
    int32_t Type, Size;
    QStringList Views;
    int32_t PlayOff = 0, EndSize = 0, Consolation = 0, ConsolationSize = 0, Rounds = 0;
  };
  auto v = [](int64_t id, int sheet, TKorvelDrawSubType t, L l, int size, int part, bool c = false) {
    return QStringLiteral("%1 s%2 t%3 l%4(%5,%6)%7")
        .arg(id)
        .arg(sheet)
        .arg(int(t))
        .arg(int(l))
        .arg(size)
        .arg(part)
        .arg(c ? QStringLiteral(" C") : QString());
  };
  const TCase cases[] = {
      {"elimination 16", 1, 16, {v(70001, 1, vdMain, L::Generic, 16, 1)}},
      {"elimination 32, play-off 8, feed-in consolation",
       1,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 1), v(70002, 1, vdPlate5_8, L::Generic, 32, 1),
        v(70003, 3, vdConsolation, L::Generic, 32, 2, true)},
       8,
       1,
       3},
      {"elimination, play-off 64",
       1,
       64,
       {v(70001, 1, vdMain, L::Generic, 64, 1), v(70002, 1, vdPlate5_8, L::Generic, 64, 0),
        v(70003, 1, vdPlate17_32, L::Generic, 64, 0), v(70004, 1, vdPlate33_36, L::Generic, 64, 0),
        v(70005, 1, vdPlate37_48, L::Generic, 64, 0), v(70006, 1, vdPlate49_64, L::Generic, 64, 0)},
       64,
       0},
      {"triple plate consolation",
       1,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 1), v(70002, 3, vdPlate, L::Elimination, 16, 0, true),
        v(70003, 3, vdSpecialPlate, L::EliminationConsolation, 16, 0),
        v(70004, 3, vdConsolationPlate, L::EliminationConsolation, 8, 0)},
       0,
       0,
       5},
      {"custom consolation of its own size",
       1,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 1), v(70002, 3, vdConsolation, L::Elimination, 8, 0, true)},
       0,
       0,
       4,
       8},
      {"qualifying to 4, play-off 8",
       6,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 4), v(70002, 1, vdPlate5_8, L::Generic, 32, 4)},
       8,
       4},
      {"compass 16", 5, 16, {v(70001, 1, vdMain, L::Compass, 16, 1)}},
      {"compass 32",
       5,
       32,
       {v(70001, 1, vdMain, L::Compass, 32, 1), v(70002, 1, vdCompassW, L::Compass, 32, 2),
        v(70003, 1, vdCompassN, L::Compass, 32, 3), v(70004, 1, vdCompassS, L::Compass, 32, 6)}},
      {"compass 64",
       5,
       64,
       {v(70001, 1, vdMain, L::Compass, 64, 1), v(70002, 1, vdCompassW, L::Compass, 64, 2),
        v(70003, 1, vdCompassN, L::Compass, 64, 3), v(70004, 1, vdCompassNE, L::Compass, 64, 4),
        v(70005, 1, vdCompassNW, L::Compass, 64, 5), v(70006, 1, vdCompassS, L::Compass, 64, 6),
        v(70007, 1, vdCompassSW, L::Compass, 64, 7), v(70008, 1, vdCompassSE, L::Compass, 64, 8)}},
      {"double elimination 16", 18, 16, {v(70001, 1, vdMain, L::Generic, 16, 1)}},
      {"double elimination 32",
       18,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 1), v(70002, 3, vdConsolation, L::Generic, 32, 2, true)}},
      {"double elimination 32 with a consolation",
       18,
       32,
       {v(70001, 1, vdMain, L::Generic, 32, 1), v(70002, 3, vdConsolation, L::Generic, 32, 2, true),
        v(70003, 3, vdConsolation, L::None, 32, 0, true)},
       0,
       0,
       1},
      {"Monrad 64",
       3,
       64,
       {v(70001, 1, vdMain, L::Generic, 64, 1), v(70002, 1, vdPlate5_8, L::Generic, 64, 2),
        v(70003, 1, vdPlate17_32, L::Generic, 64, 3), v(70004, 1, vdPlate33_36, L::Generic, 64, 5),
        v(70005, 1, vdPlate37_48, L::Generic, 64, 6), v(70006, 1, vdPlate49_64, L::Generic, 64, 7)}},
      {"continuous feed-in 32",
       10,
       32,
       {v(70001, 1, vdMain, L::Continuous, 32, 1), v(70002, 1, vdConsolation, L::Continuous, 32, 2),
        v(70003, 1, vdPlayOff, L::Continuous, 32, 3)}},
      {"ranking system",
       14,
       16,
       {v(70001, 1, vdMain, L::Generic, 16, 1), v(70002, 1, vdPlate, L::Generic, 16, 2)}},
      {"round robin 3 times", 8, 4, {v(70001, 1, vdMain, L::RoundRobin, 4, 2)}},
      {"round robin 5 times: no layout", 12, 4, {v(70001, 1, vdMain, L::None, 4, 0)}},
      {"Swiss ladder", 17, 12, {v(70001, 1, vdMain, L::SwissLadder, 12, 5)}, 0, 0, 0, 0, 5},
      {"match play", 7, 8, {v(70001, 1, vdMain, L::Matchplay, 8, 0)}},
      {"round robin with a consolation: laid out nowhere",
       2,
       4,
       {v(70001, 1, vdMain, L::RoundRobin, 4, 1), v(70002, 3, vdConsolation, L::None, 4, 0, true)},
       0,
       0,
       1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDraw* draw = NewDraw(FTournament, 7, c.Type, c.Size);
    draw->PlayOffSize = c.PlayOff;
    draw->DrawEndSize = c.EndSize;
    draw->Consolation = c.Consolation;
    draw->ConsolationSize = c.ConsolationSize;
    draw->DrawRounds = c.Rounds;
    EXPECT_EQ(Describe(MakeDrawViews(*draw)), c.Views);
    FTournament.Draws().Remove(draw);
  }
}

TEST_F(DrawViewsTest, ProgressiveKnockoutTakesTheTemplateOfItsSize) {
  for (int32_t size : {8, 16, 32, 64}) {
    TDraw* draw = NewDraw(FTournament, 3, 15, size);
    const std::vector<TDrawView> views = MakeDrawViews(*draw);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].Layout, TDrawLayout::Template);
    EXPECT_EQ(views[0].TemplateMember,
              size == 64 ? QString() : QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size));
    EXPECT_EQ(views[0].FontName, QStringLiteral("Tahoma"));
    FTournament.Draws().Remove(draw);
  }
}

TEST_F(DrawViewsTest, PrintSettingsAreStoredOrTheKindsDefaults) {
  struct TCase {
    const char* Name;
    int32_t Type, Size, Sheet;
    int32_t Zoom;
    bool Fit;
    int32_t Orientation;
  };
  const TCase cases[] = {
      {"elimination 16", 1, 16, 1, 100, true, 1}, {"elimination 32", 1, 32, 1, 90, false, 1},
      {"elimination 64", 1, 64, 1, 75, false, 1}, {"elimination 8", 1, 8, 1, 100, false, 0},
      {"compass", 5, 16, 1, 100, true, 0},        {"Swiss ladder", 17, 8, 1, 100, true, 0},
      {"round robin", 2, 4, 1, 100, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDraw* draw = NewDraw(FTournament, 7, c.Type, c.Size);
    std::vector<TDrawView> views = MakeDrawViews(*draw);
    LoadKorvelDrawSettings(*FDM, views[0], *draw);
    EXPECT_EQ(views[0].PrintZoom, c.Zoom);
    EXPECT_EQ(views[0].FitToPage, c.Fit);
    EXPECT_EQ(views[0].PaperOrientation, c.Orientation);
    FTournament.Draws().Remove(draw);
  }
  EXPECT_EQ(Count("printsettings"), 0) << "defaults are not written";

  // After the user saves a view's settings, the stored values win.
  TDraw* draw = NewDraw(FTournament, 7, 1, 32);
  std::vector<TDrawView> views = MakeDrawViews(*draw);
  views[0].PrintZoom = 60;
  views[0].PaperOrientation = 0;
  views[0].Center = true;
  SaveKorvelDrawSettings(*FDM, views[0]);
  SaveKorvelDrawSettings(*FDM, views[0]);
  EXPECT_EQ(Dump("printsettings").count(QStringLiteral("drawid=70001")), 1) << "one row per view and sheet";
  std::vector<TDrawView> again = MakeDrawViews(*draw);
  LoadKorvelDrawSettings(*FDM, again[0], *draw);
  EXPECT_EQ(again[0].PrintZoom, 60);
  EXPECT_EQ(again[0].PaperOrientation, 0);
  EXPECT_TRUE(again[0].Center);
  EXPECT_FALSE(again[0].FitToPage);
}

TEST_F(DrawViewsTest, ViewNumbersOfLargeDrawIdsDoNotOverflow) {
  TDraw* draw = NewDraw(FTournament, 300000, 1, 8);
  std::vector<TDrawView> views = MakeDrawViews(*draw);
  EXPECT_EQ(views[0].ID, 3000000001LL);
  views[0].PrintZoom = 80;
  SaveKorvelDrawSettings(*FDM, views[0]);
  EXPECT_EQ(FDM->Connection().execAndGet("SELECT drawid FROM printsettings").getInt64(), 3000000001LL);
  std::vector<TDrawView> again = MakeDrawViews(*draw);
  LoadKorvelDrawSettings(*FDM, again[0], *draw);
  EXPECT_EQ(again[0].PrintZoom, 80);
}
}  // namespace
