#include "storage/stageconversion.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
struct TDrawRow {
  int32_t Group;
  bool Qualification;
  int32_t Type;
  int32_t Position;
  const char* Name;
};

struct TConversionCase {
  const char* Title;
  int32_t Organization;
  bool SeparateSeeding;
  std::vector<TDrawRow> Draws;  // already in group order
  // One stage a line: type, display order, draw group, name.
  std::vector<const char*> Stages;
};

QString Convert(const TConversionCase& c) {
  TStageConverter converter;
  TTempEvent* event = converter.AddEvent();
  event->EventID = 1;
  event->OrganizationID = c.Organization;
  event->SeparateSeeding = c.SeparateSeeding;
  event->EventName = QStringLiteral("Open Singles");
  TTempStage* stage = nullptr;
  for (const TDrawRow& row : c.Draws) {
    if (!stage || stage->DrawGroup != row.Group) {
      stage = event->AddStage();
      stage->DrawGroup = row.Group;
    }
    TTempDraw* draw = stage->AddDraw();
    draw->Name = QString::fromUtf8(row.Name);
    draw->Qualification = row.Qualification;
    draw->SchemaType = row.Type;
    draw->Position = row.Position;
  }
  converter.Convert();
  QStringList lines;
  for (const auto& s : event->StageList)
    lines << QStringLiteral("%1 %2 %3 %4")
                 .arg(s->StageType)
                 .arg(s->DisplayOrder)
                 .arg(s->DrawGroup)
                 .arg(s->Name);
  return lines.join(QLatin1Char('\n'));
}

QString Expected(const std::vector<const char*>& lines) {
  QStringList list;
  for (const char* line : lines)
    list << QString::fromUtf8(line);
  return list.join(QLatin1Char('\n'));
}

constexpr bool Main = false, Qual = true;

const TConversionCase ConversionCases[] = {
    {"one main draw; separate seeding adds qualifying and lucky losers",
     0,
     true,
     {{1, Main, 0, 1, "A"}},
     {"1 1 1 Main Draw", "2 2 0 Qualifying", "3 3 0 Lucky Losers", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
    {"qualifying group before main group",
     0,
     false,
     {{1, Qual, 0, 1, "Q"}, {2, Main, 0, 1, "M"}},
     {"2 2 1 Qualifying", "1 1 2 Main Draw", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"qualifying draw at position 2 is an extra stage",
     0,
     false,
     {{1, Qual, 0, 2, "Q"}, {2, Main, 0, 1, "M"}},
     {"99 2 1 Extra", "1 1 2 Main Draw", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"play-off main draw before a round-robin qualifying group",
     0,
     false,
     {{1, Main, 0, 1, "Final PLAY-OFF"}, {2, Qual, 2, 1, "Groups"}},
     {"8 1 1 Playoff", "1 2 2 Main Draw", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"draw group 95 is consolation whatever its draws",
     0,
     false,
     {{1, Main, 0, 1, "M"}, {95, Main, 0, 1, "M2"}},
     {"1 1 1 Main Draw", "5 2 95 Consolation", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"draws named troost are consolation",
     0,
     false,
     {{1, Main, 0, 1, "M"}, {2, Main, 0, 1, "TROOSTronde"}},
     {"1 1 1 Main Draw", "5 2 2 Consolation", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"first main then two qualifying groups",
     0,
     false,
     {{1, Main, 0, 1, "M"}, {2, Qual, 0, 1, "Q1"}, {3, Qual, 0, 1, "Q2"}},
     {"1 1 1 Main Draw", "2 2 2 Qualifying", "2 3 3 Qualifying 2", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
    {"organization 17: pre-qualifying, qualifying, main",
     17,
     false,
     {{1, Qual, 0, 1, "PQ"}, {2, Qual, 0, 1, "Q"}, {3, Main, 0, 1, "M"}},
     {"4 3 1 Pre-Qualifying", "2 2 2 Qualifying", "1 1 3 Main Draw", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
    {"four qualifying groups then the main group",
     0,
     false,
     {{1, Qual, 0, 1, "a"},
      {2, Qual, 0, 1, "b"},
      {3, Qual, 0, 1, "c"},
      {4, Qual, 0, 1, "d"},
      {5, Main, 0, 1, "e"}},
     {"2 2 1 Qualifying", "2 3 2 Qualifying 2", "2 4 3 Qualifying 3", "2 5 4 Qualifying 4", "1 1 5 Main Draw",
      "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"the same with a consolation group 99 after them",
     0,
     false,
     {{1, Qual, 0, 1, "a"},
      {2, Qual, 0, 1, "b"},
      {3, Qual, 0, 1, "c"},
      {4, Qual, 0, 1, "d"},
      {5, Main, 0, 1, "e"},
      {99, Main, 0, 1, "f"}},
     {"2 2 1 Qualifying", "2 3 2 Qualifying 2", "2 4 3 Qualifying 3", "2 5 4 Qualifying 4", "1 1 5 Main Draw",
      "5 6 99 Consolation", "9998 9998 0 Alternates", "9999 9999 0 Exclude"}},
    {"no draws: the standard stages only",
     0,
     true,
     {},
     {"1 1 0 Main Draw", "2 2 0 Qualifying", "3 3 0 Lucky Losers", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
    {"one main draw at position 1 among mixed groups: qualifying stages numbered after the extras",
     0,
     false,
     {{1, Qual, 0, 1, "q"},
      {2, Main, 2, 1, "m"},
      {2, Qual, 0, 2, "q2"},
      {3, Main, 2, 2, "x"},
      {3, Qual, 2, 1, "x2"}},
     {"2 3 1 Qualifying", "1 1 2 Main Draw", "99 2 3 Extra", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
    {"three main groups",
     0,
     false,
     {{1, Main, 2, 1, "a"}, {2, Main, 2, 1, "b"}, {3, Main, 2, 1, "c"}},
     {"1 1 1 Main Draw", "1 2 2 Main Draw 2", "1 3 3 Main Draw 3", "9998 9998 0 Alternates",
      "9999 9999 0 Exclude"}},
};

class StageConversionTest : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(StageConversionTest, ClassifiesNamesAndOrdersTheStages) {
  EXPECT_EQ(Convert(GetParam()).toStdString(), Expected(GetParam().Stages).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, StageConversionTest, ::testing::ValuesIn(ConversionCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TempStage, TheFirstConvertTypeIsFinalAndCaseIsIgnored) {
  TTempStage stage;
  stage.SetConvertType(QStringLiteral("PLAYOFF"));
  EXPECT_EQ(stage.StageType, 8);
  stage.SetConvertType(QStringLiteral("M"));
  EXPECT_EQ(stage.StageType, 8);
  EXPECT_EQ(stage.FConvertType, QStringLiteral("PLAYOFF"));
}
}  // namespace
