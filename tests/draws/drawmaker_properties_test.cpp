#include "drawmakerfixture.h"

#include <random>

namespace {

// Random stages of one elimination draw in tennis: 8 to 128 lines, more participants than half
// the lines, 0 to 32 seeds, players of a few clubs and countries.
struct TStageShape {
  int32_t Lines, Participants, Seeds, Clubs, Countries, Optimization, Secondary;
};

TStageShape RandomShape(std::mt19937& random) {
  const int32_t lines = 8 << (random() % 5);
  TStageShape shape{};
  shape.Lines = lines;
  shape.Participants = lines / 2 + 1 + static_cast<int32_t>(random() % (lines / 2));
  shape.Seeds = std::min<int32_t>(random() % 33, std::min(shape.Participants, lines / 2));
  shape.Clubs = 3 + static_cast<int32_t>(random() % 20);
  shape.Countries = 2 + static_cast<int32_t>(random() % 6);
  shape.Optimization = 1 + static_cast<int32_t>(random() % 2);
  shape.Secondary = random() % 2 ? 4 : 0;
  return shape;
}

// The table places a seed may take: its block, or the window a lone seed is drawn over.
std::pair<int32_t, int32_t> SeedPlaces(int32_t seed) {
  if (seed <= 2)
    return {seed - 1, seed - 1};
  if (seed <= 4)
    return {2, 3};
  if (seed <= 8)
    return {4, 7};
  if (seed <= 16)
    return {8, 15};
  return {16, 31};
}

int32_t NextPowerOfTwo(int32_t n) {
  int32_t p = 1;
  while (p < n)
    p *= 2;
  return p;
}

using Properties = TDrawMakerFixture;

TEST_F(Properties, RandomStagesKeepEveryRule) {
  std::mt19937 random(20250301);
  for (int32_t stageNr = 0; stageNr < 24; ++stageNr) {
    const TStageShape shape = RandomShape(random);
    SCOPED_TRACE(testing::Message() << "stage " << stageNr << ": " << shape.Lines << " lines, "
                                    << shape.Participants << " participants, " << shape.Seeds << " seeds, "
                                    << shape.Clubs << " clubs");
    TStage* stage = B.Stage(Event, 1);
    TDraw* draw = B.Generated(Event, 1, shape.Lines, stage);
    for (int32_t i = 1; i <= shape.Participants; ++i) {
      TEntry* entry = B.Entry(Event);
      TPlayer* player = Player(QStringLiteral("S%1P%2").arg(stageNr).arg(i),
                               QStringLiteral("Club%1").arg(random() % shape.Clubs),
                               QStringLiteral("Country%1").arg(random() % shape.Countries));
      entry->SetPlayer1(player);
      entry->AddToStage(stage)->Seed1 = i <= shape.Seeds ? i : 0;
    }
    TDrawMaker maker(Random);
    maker.Stage = stage;
    maker.SeparationType = 1;
    maker.SeparationType2 = shape.Secondary;
    maker.SeparationOptimization = shape.Optimization;
    maker.Execute(static_cast<uint32_t>(stageNr + 1));

    // Every kept participant stands on exactly one position.
    std::set<const TEntryPlaceHolder*> placed;
    std::map<int32_t, const TEntryPlaceHolder*> byLine;
    for (const TMatchPlaceHolder* position : maker.LotteryFillOrder.Data()) {
      ASSERT_NE(position->Match, nullptr);
      EXPECT_EQ(position->Match->Draw(), draw);
      byLine[position->Match->Planning() % 1000] = position->EntryPlaceHolder;
      if (position->EntryPlaceHolder) {
        EXPECT_TRUE(placed.insert(position->EntryPlaceHolder).second) << "placed twice";
      }
    }
    EXPECT_EQ(static_cast<int32_t>(placed.size()), shape.Participants);
    EXPECT_EQ(maker.LotteryDrawOrder.Count(), shape.Lines);

    const std::vector<int32_t>& table = SeedPositionTable(shape.Lines);
    std::map<int32_t, int32_t> tablePlace;
    for (int32_t k = 0; k < shape.Lines; ++k)
      tablePlace[table[k]] = k;
    // Seeds stand in their blocks when no seed had to be put anywhere.
    if (maker.BestNumErrors < 100)
      for (const auto& [line, participant] : byLine)
        if (participant && participant->HasSeed()) {
          const auto [from, to] = SeedPlaces(participant->Seed1);
          EXPECT_GE(tablePlace[line], from) << "seed " << participant->Seed1;
          EXPECT_LE(tablePlace[line], to) << "seed " << participant->Seed1;
        }
    // Byes face participants on the first places of the fill order.
    const int32_t byes = shape.Lines - shape.Participants;
    if (maker.BestNumErrors < 100)
      for (const auto& [line, participant] : byLine) {
        if (participant)
          continue;
        const int32_t opponent = line % 2 == 1 ? line + 1 : line - 1;
        EXPECT_NE(byLine[opponent], nullptr) << "bye against bye at " << line;
        EXPECT_LT(tablePlace[opponent], NextPowerOfTwo(byes)) << "bye at " << line;
      }
  }
}

}  // namespace
