#include "links/livescore/court.h"

#include "foundation/domreaders.h"
#include "links/livescore/tournament.h"
#include "links/livescorexml.h"
#include "tests/links/livescore/livescorefixture.h"

#include <QDomDocument>
#include <QSet>

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

// Inside the namespace rather than a using-directive, so the livescore types win over the
// model's types of the same names wherever this file is compiled.
namespace livescore {
using namespace lsfixture;

namespace {

// Two matches the court alternates between, as the link thread receives them.
struct TReport {
  QString Message;  // the Court group's message text
  QString Own;      // the court's own form
};

TReport Report(void (*script)(TCourt&)) {
  TCourt court;
  script(court);
  // The own form's reader leaves this switch alone, so both matches share it.
  court.UseBallInPlay = true;
  TLivescoreXml doc(u"MATCHFINISHED"_qs);
  court.AddToXML(doc, doc.Action(), false);
  return {doc.AsUnicodeString(), court.XML(true)};
}

// Everything a reader can render of a court freshly loaded from the report.
QStringList Renderings(const TReport& report) {
  TCourt court;
  TLivescoreXml doc;
  doc.LoadFromString(report.Message);
  court.LoadFromXML(doc, doc.GetGroup(doc.Action(), u"Court"_qs));
  return {court.BWinXML(), court.AustraliaXML(), court.LiveStatsXML(), court.XML(true)};
}

}  // namespace

// A link thread loads the court over and over, by turns from two matches and in both forms,
// while another thread renders it. Each rendering must be wholly one match or the other.
TEST(LivescoreConcurrency, FeedsNeverSeeAHalfLoadedCourt) {
  const TReport reports[] = {Report(ScriptTennisSingles), Report(ScriptBadmintonDoubles)};
  QSet<QString> whole;
  for (const TReport& report : reports)
    for (const QString& text : Renderings(report))
      whole.insert(text);

  TCourt court;
  {
    TLivescoreXml doc;
    doc.LoadFromString(reports[0].Message);
    court.LoadFromXML(doc, doc.GetGroup(doc.Action(), u"Court"_qs));
  }
  constexpr int Rounds = 150;
  std::atomic<bool> loading{true};
  std::thread loader([&] {
    TLivescoreXml docs[2];
    QDomDocument doms[2];
    for (int i = 0; i < 2; ++i) {
      docs[i].LoadFromString(reports[i].Message);
      doms[i].setContent(reports[i].Own);
    }
    for (int round = 0; round < Rounds; ++round) {
      const int which = round % 2;
      if (round % 4 < 2)
        court.LoadFromXML(docs[which], docs[which].GetGroup(docs[which].Action(), u"Court"_qs));
      else
        court.ReadFromXML(FindDomChildNode(doms[which], u"COURT"_qs));
    }
    loading = false;
  });

  int renderings = 0, torn = 0;
  QString firstTorn;
  while (loading || renderings < 8) {
    for (const QString& text :
         {court.BWinXML(), court.AustraliaXML(), court.LiveStatsXML(), court.XML(true)}) {
      ++renderings;
      if (!whole.contains(text)) {
        ++torn;
        if (firstTorn.isEmpty())
          firstTorn = text;
      }
    }
  }
  loader.join();
  EXPECT_EQ(torn, 0) << firstTorn.left(300).toStdString();
  EXPECT_GE(renderings, 8);
}

// Saving the live tournament holds every court: a stream written while a court is being
// loaded holds one match or the other, never a mixture.
TEST(LivescoreConcurrency, StreamNeverSeesAHalfLoadedCourt) {
  const TReport reports[] = {Report(ScriptTennisSingles), Report(ScriptBadmintonDoubles)};
  TTournament tournament;
  TCourt* court = tournament.Courts().Add();
  TLivescoreXml docs[2];
  for (int i = 0; i < 2; ++i)
    docs[i].LoadFromString(reports[i].Message);
  QSet<QByteArray> whole;
  for (int i = 0; i < 2; ++i) {
    court->LoadFromXML(docs[i], docs[i].GetGroup(docs[i].Action(), u"Court"_qs));
    whole.insert(tournament.SaveToBytes());
  }

  constexpr int Rounds = 150;
  std::atomic<bool> loading{true};
  std::thread loader([&] {
    for (int round = 0; round < Rounds; ++round)
      court->LoadFromXML(docs[round % 2], docs[round % 2].GetGroup(docs[round % 2].Action(), u"Court"_qs));
    loading = false;
  });
  int saves = 0, torn = 0;
  while (loading || saves < 4) {
    ++saves;
    if (!whole.contains(tournament.SaveToBytes()))
      ++torn;
  }
  loader.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace livescore
