#include "links/livescore/tournament.h"

#include "foundation/datetime.h"
#include "foundation/streamerror.h"
#include "links/livescore/court.h"
#include "links/livescore/propertystream.h"
#include "tests/links/livescore/livescorefixture.h"
#include "tests/support/localepin.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <random>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;
namespace ps = livescore::propertystream;

namespace {

// A tournament of several courts: two scripted matches, a court between matches that keeps
// everything a court keeps, and a court that was never used.
void Fill(TTournament& t) {
  t.Name = u"Nordic Open ]]> & Co"_qs;
  t.SportID = 2;
  t.Code = u"NO25"_qs;
  t.LinkCode = u"L-9"_qs;
  t.ID = u"4711"_qs;
  t.Enabled = true;
  ScriptTennisSingles(*t.Courts().Add());
  ScriptBadmintonDoubles(*t.Courts().Add());
  TCourt& between = *t.Courts().Add();
  ScriptBadmintonDoubles(between);
  between.Clear();
  between.HeartBeatTimeStamp = ComposeDateTime(EncodeDate(2025, 5, 1), EncodeTime(11, 0, 0, 5));
  between.HeartBeatCounter = 17;
  between.TimeStampChanged = true;
  between.ViewState = 4;
  between.DefaultDeviceCode = u"T-99"_qs;
  between.PublishToInternet = false;
  between.TripleServiceOrder = u"11,21,12,22,13,23"_qs;
  between.LocalStartTime = 45000.25;
  between.SetEventType(3);
  between.SetOfficial2NameTypeID(7);
  between.CameraPosition = cpRight;
  between.TenMinuteRuleActive = true;
  between.UseBallInPlay = true;
  between.Printed = true;
  between.Uploaded = true;
  TSet* set = between.Sets().Add();
  set->SettingID = 5;
  set->StartTime = -10.5;
  t.Courts().Add()->ID = 99;
}

// Not in the stream: the service, the formats and the point scores' positions; statistics
// are recounted without the servers.
bool NotStreamed(const QString& name) {
  static const QSet<QString> names = {
      u"Service"_qs,       u"Receiver"_qs,   u"BestOfSets"_qs,       u"SetFormat"_qs,
      u"LastSetFormat"_qs, u"GameFormat"_qs, u"RightPlayerTeam1"_qs, u"RightPlayerTeam2"_qs,
  };
  return name.contains(u"Stats."_qs) || names.contains(name.section(u'.', -1));
}

void ExpectCleared(const TTournament& t, const std::string& where) {
  EXPECT_EQ(t.Courts().Count(), 0) << where;
  EXPECT_EQ(t.Name, QString()) << where;
  EXPECT_EQ(t.Code, QString()) << where;
  EXPECT_EQ(t.ID, QString()) << where;
  EXPECT_EQ(t.SportID, -1) << where;
}

// Renders everything a loaded court can render; values out of the ordinary must not crash.
void RenderAll(TTournament& t) {
  for (int i = 0; i < t.Courts().Count(); ++i) {
    TCourt& court = *t.Courts().Items(i);
    EXPECT_EQ(XmlError(court.XML(true)), QString());
    EXPECT_EQ(XmlError(court.LiveStatsXML()), QString());
    EXPECT_EQ(XmlError(court.BWinXML()), QString());
    EXPECT_EQ(XmlError(court.AustraliaXML()), QString());
    court.Sets().AsString(court.SportID);
    court.CheckWinnerStatus();
    court.TimeOutUsed(1);
    court.HasScoreSheetSituation();
  }
}

}  // namespace

TEST(LivescoreTournament, StreamRoundTripOfSeveralCourts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TTournament source;
  Fill(source);
  const QString name = dir.filePath(u"live.dat"_qs);
  source.SaveToFile(name);

  TTournament read;
  read.LoadFromFile(name);
  EXPECT_EQ(read.FileName, name);
  EXPECT_EQ(read.Name, source.Name);
  EXPECT_EQ(read.SportID, 2);
  EXPECT_EQ(read.Code, u"NO25"_qs);
  EXPECT_EQ(read.LinkCode, u"L-9"_qs);
  EXPECT_EQ(read.ID, u"4711"_qs);
  EXPECT_TRUE(read.Enabled);
  ASSERT_EQ(read.Courts().Count(), 4);
  for (int i = 0; i < 4; ++i)
    ExpectSameProperties(*source.Courts().Items(i), *read.Courts().Items(i), NotStreamed);
  // Loading keeps what the stream does not carry at its Create value.
  EXPECT_EQ(read.Courts().Items(0)->BestOfSets, 3);
  EXPECT_EQ(read.Courts().Items(2)->EventType(), 3);
  EXPECT_FALSE(read.Courts().Items(2)->DoubleEvent());
  EXPECT_EQ(read.Courts().Items(2)->Sets().Items(0)->SettingID, 5);
  EXPECT_EQ(read.Courts().Items(0)->Sets().Items(1)->Games().Items(8)->Scores().Count(), 12);

  // Save goes to the file name it was loaded from.
  read.Name = u"Renamed"_qs;
  read.Save();
  TTournament again;
  again.LoadFromFile(name);
  EXPECT_EQ(again.Name, u"Renamed"_qs);
  TTournament unnamed;
  unnamed.Save();
}

TEST(LivescoreTournament, StreamStructure) {
  TTournament t;
  t.Name = u"T"_qs;
  TGame* game = t.Courts().Add()->Sets().Add()->Games().Add();
  game->Scores().Add()->Action = 3;
  const QByteArray bytes = t.SaveToBytes();
  EXPECT_EQ(bytes.at(0), char(ps::vaList));
  EXPECT_EQ(bytes.right(2), QByteArray("\x00\x00", 2)) << "a court, then the courts' collection end";
  // The game writes its scores twice.
  EXPECT_EQ(bytes.count(QByteArray("\x06Scores\x0E", 8)), 2);
  EXPECT_EQ(bytes.count(QByteArray("\x04Sets\x0E", 6)), 1);
  EXPECT_EQ(bytes.count(QByteArray("\x05Games\x0E", 7)), 1);
}

// Properties are found by name in whatever order they come; unknown ones are passed over, and
// of the two score lists of a game the second wins.
TEST(LivescoreTournament, StreamReadsByName) {
  QByteArray bytes;
  ps::TWriter w(bytes);
  w.Tag(ps::vaList);
  w.Name(u"Future"_qs);
  w.Tag(ps::vaList);
  w.Name(u"Nested"_qs);
  w.Text(u"x"_qs);
  w.Tag(ps::vaNull);
  w.Name(u"SportID"_qs);
  w.Integer(3);
  w.Name(u"Name"_qs);
  w.Text(u"Ordered otherwise"_qs);
  w.Tag(ps::vaNull);
  w.Tag(ps::vaCollection);
  w.Tag(ps::vaList);
  w.Name(u"Uploaded"_qs);
  w.Boolean(true);
  w.Name(u"ID"_qs);
  w.Integer(12);
  w.Name(u"Sets"_qs);
  w.Tag(ps::vaCollection);
  w.Tag(ps::vaList);
  w.Name(u"Games"_qs);
  w.Tag(ps::vaCollection);
  w.Tag(ps::vaList);
  for (int copy = 1; copy <= 2; ++copy) {
    w.Name(u"Scores"_qs);
    w.Tag(ps::vaCollection);
    for (int i = 0; i < copy; ++i) {
      w.Tag(ps::vaList);
      w.Name(u"Team1Score"_qs);
      w.Integer(copy * 10 + i);
      w.Tag(ps::vaNull);
    }
    w.Tag(ps::vaNull);
  }
  w.Tag(ps::vaNull);  // game
  w.Tag(ps::vaNull);  // games
  w.Tag(ps::vaNull);  // set
  w.Tag(ps::vaNull);  // sets
  w.Name(u"Stranger"_qs);
  w.Date(45000);
  w.Tag(ps::vaNull);  // court
  w.Tag(ps::vaNull);  // courts

  TTournament t;
  t.LoadFromBytes(bytes);
  EXPECT_EQ(t.Name, u"Ordered otherwise"_qs);
  EXPECT_EQ(t.SportID, 3);
  ASSERT_EQ(t.Courts().Count(), 1);
  const TCourt& court = *t.Courts().Items(0);
  EXPECT_EQ(court.ID, 12);
  EXPECT_TRUE(court.Uploaded);
  EXPECT_TRUE(court.PublishToInternet);
  EXPECT_EQ(court.MatchID, 0);
  const TGame& game = *court.Sets().Items(0)->Games().Items(0);
  ASSERT_EQ(game.Scores().Count(), 2);
  EXPECT_EQ(game.Scores().Items(0)->Team1Score, 20);
  EXPECT_EQ(game.Scores().Items(1)->Team1Score, 21);
}

TEST(LivescoreTournament, EveryTruncationIsRefused) {
  TTournament source;
  source.Name = u"Cut"_qs;
  TCourt& court = *source.Courts().Add();
  court.Code = u"C1"_qs;
  AddPoint(*court.Sets().Add()->Games().Add(), 3, {11, 21});
  source.Courts().Add();
  const QByteArray bytes = source.SaveToBytes();
  ASSERT_GT(bytes.size(), 1000);
  for (qsizetype length = 0; length < bytes.size(); ++length) {
    TTournament t;
    EXPECT_THROW(t.LoadFromBytes(bytes.left(length)), EStreamError) << length;
  }
  TTournament whole;
  whole.LoadFromBytes(bytes);
  EXPECT_EQ(whole.Courts().Count(), 2);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (qsizetype length : {qsizetype(0), qsizetype(1), bytes.size() / 2, bytes.size() - 1}) {
    const QString name = dir.filePath(QStringLiteral("cut%1.dat").arg(length));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.left(length));
    file.close();
    TTournament t;
    Fill(t);
    t.LoadFromFile(name);
    ExpectCleared(t, "cut at " + std::to_string(length));
  }
  TTournament missing;
  Fill(missing);
  missing.LoadFromFile(dir.filePath(u"none.dat"_qs));
  ExpectCleared(missing, "missing file");
}

// Damaged files, seeded so that a failure repeats: random bytes and a good stream with a few
// bytes changed. Each either loads or raises EStreamError; what loads can be rendered.
TEST(LivescoreTournament, DamagedStreamsNeverCrash) {
  // The scripted tennis match is left out: rendering it after every load is slow under the
  // sanitizers and adds no kind of value the others lack.
  TTournament source;
  Fill(source);
  source.Courts().Delete(0);
  const QByteArray good = source.SaveToBytes();
  std::mt19937 random(20250307);
  auto byte = [&] { return char(std::uniform_int_distribution<int>(0, 255)(random)); };
  int loaded = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    QByteArray bytes;
    if (round % 4 == 0) {
      bytes.resize(std::uniform_int_distribution<int>(0, 600)(random));
      for (char& b : bytes)
        b = byte();
      if (!bytes.isEmpty() && round % 8 == 0)
        bytes[0] = char(ps::vaList);
    } else {
      bytes = good;
      const int changes = std::uniform_int_distribution<int>(1, 4)(random);
      for (int i = 0; i < changes; ++i)
        bytes[std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random)] = byte();
    }
    TTournament t;
    try {
      t.LoadFromBytes(bytes);
      ++loaded;
      RenderAll(t);
    } catch (const EStreamError&) {
      ++refused;
    }
  }
  EXPECT_EQ(loaded + refused, 400);
  EXPECT_GT(loaded, 0);
  EXPECT_GE(refused, 90);
}

TEST(LivescoreTournament, ClearAndPacketIDs) {
  TTournament t;
  Fill(t);
  t.Clear();
  ExpectCleared(t, "Clear");
  EXPECT_EQ(t.LinkCode, u"L-9"_qs);

  t.PacketIDList().Add(40, 4);
  const struct {
    const char* what;
    int32_t matchID;
    int32_t packetBefore;
    int32_t packetAfter;
    int32_t stored;  // what the list holds for the match afterwards; -9: nothing
  } cases[] = {
      {"a match seen before", 40, 0, 5, 5}, {"and once more", 40, 0, 6, 6},
      {"a new match", 41, 7, 0, 0},         {"no match", 0, 3, 3, -9},
      {"a cleared court", -1, 3, 3, -9},
  };
  for (const auto& c : cases) {
    TCourt court;
    court.MatchID = c.matchID;
    court.PacketID = c.packetBefore;
    t.UpdatePacketID(court);
    EXPECT_EQ(court.PacketID, c.packetAfter) << c.what;
    int32_t stored = -9;
    t.PacketIDList().TryGetValue(c.matchID, stored);
    EXPECT_EQ(stored, c.stored) << c.what;
  }
}

TEST(LivescorePacketIDList, FileLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(u"packets.txt"_qs);
  TPacketIDList list;
  list.Add(5, 3);
  list.Add(-7, 0);
  list.SaveToFile(name);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  EXPECT_EQ(lines.takeLast(), QByteArray());
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (QList<QByteArray>{"-7,0\r", "5,3\r"}));

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("5,3\nx,1\n7,\n8,9,10\n\n-1,-2\r\n12,4\n,5\n99\n13,2");
  file.close();
  TPacketIDList read;
  read.Add(77, 1);
  read.LoadFromFile(name);
  const auto items = read.ItemsCopy();
  EXPECT_EQ(*items, (std::unordered_map<int32_t, int32_t>{{5, 3}, {-1, -2}, {12, 4}, {13, 2}}));

  read.LoadFromFile(dir.filePath(u"none.txt"_qs));
  EXPECT_EQ(read.Count(), 0);
}

}  // namespace livescore
