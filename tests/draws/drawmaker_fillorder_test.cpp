#include "drawmakerfixture.h"

#include <QSet>

namespace {

struct TFillCase {
  const char* Name;
  int32_t Sport, Organization;
  std::vector<std::array<int32_t, 3>> Draws;  // type, size, end size; named A, B, C, ...
  bool Consolation;
  const char* Start;  // the first positions, "<draw><line>", "-" for a missing one
  const char* End;    // the last positions
};

class FillOrder : public TDrawMakerFixture, public ::testing::WithParamInterface<TFillCase> {};

QStringList Positions(const TDrawMaker& maker) {
  QStringList positions;
  for (const TMatch* match : maker.FillOrder)
    positions << (match ? match->Draw()->Name + QString::number(match->Planning() % 1000 == 0
                                                                    ? match->Planning() / 1000
                                                                    : match->Planning() % 1000)
                        : QStringLiteral("-"));
  return positions;
}

TEST_P(FillOrder, Lines) {
  const TFillCase& c = GetParam();
  Sport(c.Sport, c.Organization);
  char name = 'A';
  for (const auto& [type, size, endSize] : c.Draws) {
    const char text[2] = {name++, 0};
    Draw(type, size, endSize, text);
  }
  auto maker = Maker();
  maker->Consolation = c.Consolation;
  maker->SetFillOrder(0);
  const QStringList positions = Positions(*maker);
  const QStringList start = QString::fromUtf8(c.Start).split(u' ', Qt::SkipEmptyParts);
  const QStringList end = QString::fromUtf8(c.End).split(u' ', Qt::SkipEmptyParts);
  ASSERT_GE(positions.size(), start.size());
  EXPECT_EQ(positions.mid(0, start.size()), start) << positions.join(u' ').toStdString();
  EXPECT_EQ(positions.mid(positions.size() - end.size()), end) << positions.join(u' ').toStdString();
  // No position is filled twice.
  QStringList real = positions;
  real.removeAll(QStringLiteral("-"));
  EXPECT_EQ(QSet<QString>(real.begin(), real.end()).size(), real.size());
}

INSTANTIATE_TEST_SUITE_P(
    DrawMaker, FillOrder,
    ::testing::Values(
        TFillCase{"Elimination32", 0, 0, {{1, 32, 0}}, false, "A1 A32 A9 A24 A16 A17 A8 A25", "A31 A2"},
        TFillCase{
            "QualifyingSectionsInTennis", 0, 0, {{6, 32, 4}}, false, "A1 A9 A17 A25 A32 A24 A16 A8", ""},
        TFillCase{"QualifyingWithoutSectionsInBadminton", 2, 0, {{6, 32, 4}}, false, "A1 A32 A9 A24", "A2"},
        TFillCase{"QualifyingSectionsForOrganization26", 0, 26, {{6, 32, 4}}, false, "A1 A32 A9 A24", "A2"},
        TFillCase{"RoundRobinLinesInOrder", 0, 0, {{2, 4, 0}}, false, "A1 A2 A3 A4", "A4"},
        TFillCase{"SwissLadderLinesInOrder", 0, 0, {{17, 6, 0}}, false, "A1 A2 A3 A4 A5 A6", ""},
        TFillCase{"Matchplay",
                  0,
                  0,
                  {{7, 16, 0}},
                  false,
                  "A1 A5 A9 A13 A4 A8 A12 A16 A3 A7 A11 A15 A2 A6 A10 A14",
                  ""},
        TFillCase{"ConsolationTakesHalfTheLines", 0, 0, {{1, 32, 0}}, true, "A1 A16 A5 A12", "A15 A2"},
        TFillCase{"GroupsInBadmintonThenOrderB",
                  2,
                  0,
                  {{2, 4, 0}, {2, 4, 0}, {2, 4, 0}},
                  false,
                  "A1 B1 C1 C2 B2 A2 C3 B3 A3 C4 B4 A4",
                  ""},
        TFillCase{"GroupsInSquashSnake",
                  1,
                  0,
                  {{2, 3, 0}, {2, 3, 0}, {2, 3, 0}},
                  false,
                  "A1 B1 C1 C2 B2 A2 A3 B3 C3",
                  ""},
        TFillCase{"GroupsOfOrganization131Reversed",
                  2,
                  131,
                  {{2, 3, 0}, {2, 3, 0}, {2, 3, 0}},
                  false,
                  "A1 B1 C1 C2 B2 A2 C3 B3 A3",
                  ""},
        TFillCase{"EliminationDrawsOfTwoSizes",
                  0,
                  0,
                  {{1, 8, 0}, {1, 4, 0}},
                  false,
                  "A1 B1 B4 A8 B3 A6 B2 A3 A4 A5 A7 A2",
                  ""},
        TFillCase{"SectionWithoutATable", 0, 0, {{6, 24, 4}}, false, "A1 A7 A13 A19 A24 A18 A12 A6", ""},
        TFillCase{"NoFillRuleForProgressiveKnockout", 0, 0, {{15, 8, 0}}, false, "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TDrawMakerFixture, AReusedEngineDoesNotKeepAnotherStagesOrder) {
  Draw(1, 8);
  auto maker = Maker();
  maker->SetFillOrder(0);
  EXPECT_EQ(maker->FillOrder.Count(), 8);
  TStage* other = B.Stage(Event, 2);
  B.Generated(Event, 15, 8, other);
  maker->Stage = other;
  maker->SetFillOrder(0);
  EXPECT_EQ(maker->FillOrder.Count(), 0);
}

}  // namespace
