#include "model/draws/drawgenerator.h"
#include "model/draws/drawstructure.h"
#include "model/matches/match.h"
#include "tests/controls/drawlayoutfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <map>
#include <set>

// The layout and the draw generator meet only through planning numbers: every laid-out slot
// must name a position of the draw, once, and every position must be laid out except the
// places reached only by losing (the final's loser and the losers of the place matches),
// which no bracket shows.
namespace {

struct TPropertyCase {
  std::string Name;
  TDrawSettings Settings;
};

void PrintTo(const TPropertyCase& c, std::ostream* os) {
  *os << c.Name;
}

// The lines of a system-archive member from the source folder of the archive; none when the
// member is not there.
QStringList ArchiveMember(const QString& member) {
  QString path = member;
  path.replace(u'\\', u'/');
  QFile file(QStringLiteral(JX_TEST_DATA_DIR "/../../resources/") + path);
  QStringList lines;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return lines;
  QTextStream stream(&file);
  while (!stream.atEnd())
    lines << stream.readLine();
  return lines;
}

QString TemplateName(int32_t size) {
  return QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size);
}

std::vector<TPropertyCase> Cases() {
  std::vector<TPropertyCase> cases;
  auto add = [&cases](std::string name, TDrawSettings s) { cases.push_back({std::move(name), s}); };
  auto draw = [](int32_t type, int32_t size) {
    TDrawSettings s;
    s.DrawType = type;
    s.Size = size;
    return s;
  };
  for (int32_t size : {2, 4, 8, 16, 32, 64, 128, 256, 512}) {
    add("elimination_" + std::to_string(size), draw(1, size));
    if (size >= 4)
      add("monrad_" + std::to_string(size), draw(3, size));
  }
  for (auto [size, playOff] : {std::pair{4, 4},
                               {8, 4},
                               {8, 8},
                               {16, 8},
                               {16, 16},
                               {32, 8},
                               {32, 16},
                               {32, 32},
                               {64, 64},
                               {128, 64},
                               {256, 4},
                               {512, 16}}) {
    TDrawSettings s = draw(1, size);
    s.PlayOffSize = playOff;
    add("elimination_" + std::to_string(size) + "_playoff" + std::to_string(playOff), s);
  }
  struct TConsolation {
    int32_t Size, Type, LastFeedInRound;
  };
  for (TConsolation c : std::initializer_list<TConsolation>{
           {2, 1, 0},   {16, 1, 0},  {16, 2, 0},  {16, 3, 2},  {16, 3, 4},  {16, 3, 8},  {16, 3, 16},
           {16, 3, 32}, {4, 3, 0},   {8, 6, 0},   {16, 6, 0},  {128, 6, 0}, {8, 7, 0},   {16, 7, 0},
           {128, 7, 0}, {256, 1, 0}, {256, 2, 0}, {256, 3, 8}, {512, 3, 4}, {256, 7, 0}, {512, 7, 0}}) {
    TDrawSettings s = draw(1, c.Size);
    s.Consolation = c.Type;
    s.LastFeedInRound = c.LastFeedInRound;
    add("elimination_" + std::to_string(c.Size) + "_consolation" + std::to_string(c.Type) + "_lastfeed" +
            std::to_string(c.LastFeedInRound),
        s);
  }
  struct TQualifying {
    int32_t Size, Qualifiers, PlayOff, StageType;
  };
  for (TQualifying q : std::initializer_list<TQualifying>{{16, 4, 0, stageQualifying},
                                                          {32, 8, 0, stageConsolation},
                                                          {32, 2, 4, stageQualifying},
                                                          {32, 2, 16, stageQualifying},
                                                          {64, 4, 32, stageQualifying},
                                                          {256, 16, 0, stageQualifying},
                                                          {512, 32, 0, stagePreQualifying},
                                                          {512, 8, 32, stageQualifying}}) {
    TDrawSettings s = draw(6, q.Size);
    s.EndSize = q.Qualifiers;
    s.PlayOffSize = q.PlayOff;
    s.StageType = q.StageType;
    add("qualifying_" + std::to_string(q.Size) + "_" + std::to_string(q.Qualifiers) + "_playoff" +
            std::to_string(q.PlayOff),
        s);
  }
  for (int32_t size : {32, 64})
    add("compass_" + std::to_string(size), draw(5, size));
  for (int32_t size : {8, 16, 32}) {
    add("matchplay_" + std::to_string(size), draw(7, size));
    add("progressive_" + std::to_string(size), draw(15, size));
  }
  // The generator makes continuous feed-in draws up to 32 and double elimination up to 32.
  for (int32_t size : {16, 32})
    add("continuous_" + std::to_string(size), draw(10, size));
  add("rankingsystem_16", draw(14, 16));
  for (int32_t size : {4, 8, 16, 32})
    add("doubleelimination_" + std::to_string(size), draw(18, size));
  return cases;
}

class DrawLayoutPropertyTest : public ::testing::TestWithParam<TPropertyCase>, public TDrawLayoutFixture {};

// A place reached only by losing: the even places of round 1 of any part (the compass
// sections of 32 play off their own places too).
bool IsLosersPlace(int32_t planning) {
  const int32_t inSection = planning % 100000;
  return inSection / 1000 == 1 && inSection % 2 == 0;
}

// The main part of a compass of 64 plays off third place, but the bracket layout of that size
// has no play-off bracket: on screen the main part is drawn by the view's elimination routine,
// which adds the play-off bracket itself.
bool IsCompass64ThirdPlace(const TDrawSettings& s, int32_t planning) {
  return s.DrawType == drawTypeCompass && s.Size == 64 && planning < 100000 && planning / 1000 <= 2 &&
         planning % 1000 >= 3;
}

// The consolation view of a continuous feed-in draw is not laid out by the bracket engine: the
// view's own routine places the feed-in chain for third place and, at 16 entries, the groups for
// the places from 5 on (at 32 those have a view of their own, laid out by the engine).
bool IsInContinuousConsolationView(const TDrawSettings& s, int32_t planning) {
  if (s.DrawType != drawTypeContinuousFeedIn)
    return false;
  struct TRange {
    int32_t First, Last;
  };
  static const std::vector<TRange> kView16{{6017, 6024}, {5017, 5024}, {4009, 4012},
                                           {3005, 3008}, {2003, 2004}, {1003, 1004},
                                           {3009, 3016}, {2005, 2016}, {1005, 1016}};
  static const std::vector<TRange> kView32{{8033, 8048}, {7033, 7048}, {6033, 6040}, {5017, 5024},
                                           {4009, 4012}, {3005, 3008}, {2003, 2004}, {1003, 1004}};
  const std::vector<TRange>* ranges = s.Size == 16 ? &kView16 : s.Size == 32 ? &kView32 : nullptr;
  if (!ranges)
    return false;
  for (const TRange& r : *ranges)
    if (planning >= r.First && planning <= r.Last)
      return true;
  return false;
}

TEST_P(DrawLayoutPropertyTest, LayoutShowsThePositionsTheGeneratorMakes) {
  const TDrawSettings& s = GetParam().Settings;
  TDraw* draw = MakeDraw(s);

  TDrawGenerator main;
  main.MakeForDrawType(s.DrawType, s.Size, s.PlayOffSize, s.EndSize, 0, ArchiveMember);
  ASSERT_GT(main.DBMatches.Count(), 0) << "the draw generator makes no positions for draw type " << s.DrawType
                                       << " of size " << s.Size << " (template " << TemplateName(s.Size).toStdString()
                                       << ")";
  WireDrawPositions(draw, main.DBMatches, t.Matches());
  if (s.Consolation > 0) {
    TDrawGenerator consolation;
    consolation.MakeForConsolationType(s.Consolation, s.Size, draw->GetLastFeedInRound(), s.ConsolationSize);
    ASSERT_GT(consolation.DBMatches.Count(), 0);
    WireDrawPositions(draw, consolation.DBMatches, t.Matches());
  }
  t.OnReadDrawTemplate = [](TDraw* d, QStringList& lines) {
    lines = ArchiveMember(TemplateName(d->DrawSize));
  };

  std::set<int32_t> positions;
  for (TMatch* m : draw->Matches())
    positions.insert(m->Planning());

  std::map<int32_t, std::string> laidOut;  // planning → the view that shows it
  for (TKorvelDrawSubType view : Views(*draw)) {
    TDrawDesigner d;
    d.RenderDraw(draw, view, 0);
    for (const auto& column : d.Columns)
      for (const auto& line : column->DrawLines) {
        const auto [it, added] = laidOut.emplace(line->Planning, SubTypeName(view));
        EXPECT_TRUE(added) << line->Planning << " laid out in " << it->second << " and " << SubTypeName(view);
        EXPECT_TRUE(positions.count(line->Planning))
            << SubTypeName(view) << " lays out " << line->Planning << ", which is no position";
      }
  }
  for (int32_t planning : positions) {
    if (laidOut.count(planning) || IsLosersPlace(planning) || IsCompass64ThirdPlace(s, planning) ||
        IsInContinuousConsolationView(s, planning))
      continue;
    // Monrad views stop at place 128; larger Monrad draws have no view for the places after it.
    if (s.DrawType == drawTypeMonrad && s.Size > 128 && planning % 1000 > 128)
      continue;
    ADD_FAILURE() << "position " << planning << " is in no view";
  }
}

INSTANTIATE_TEST_SUITE_P(AllDrawTypes, DrawLayoutPropertyTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TPropertyCase>& info) { return info.param.Name; });

}  // namespace
