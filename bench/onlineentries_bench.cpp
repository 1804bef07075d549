// The merge of online entries beside a plain reading of the same reply in the same run.
//
// BM_MergeOnlineEntries: 1,500 entrant records (half of them also in a doubles event with a
// named partner) merged into a tournament of 2,500 players, a tenth of whom entered before.
// BM_ReadPlainRecords: the same items of the same reply read into plain records.
#include "bench/ratioreporter.h"
#include "foundation/programcontext.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "online/onlineentrymerge.h"
#include "online/xjxsync.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t Entrants = 1500;
constexpr int32_t Players = 2500;

// The reply: entrant k has member id "M<k>", is in the singles event and, for odd k, in the
// doubles event with entrant k-1 as partner.
std::unique_ptr<TXJXSync> MakeReply() {
  auto reply = std::make_unique<TXJXSync>(QStringLiteral("GETONLINEENTRIES"));
  reply->LoadFromString(QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KORVELXML VERSION=\"1.0\"><GROUP ID=\"Result\"/></KORVELXML>"));
  TXMLNode* result = reply->ResultNode();
  for (int32_t k = 0; k < Entrants; ++k) {
    TXMLNode* record = reply->AddGroup(result, QStringLiteral("E"));
    reply->AddIntegerItem(record, QStringLiteral("OnlineEntryID"), 1000 + k);
    reply->AddStringItem(record, QStringLiteral("MemberID"), QStringLiteral("M%1").arg(k));
    reply->AddStringItem(record, QStringLiteral("FirstName"), QStringLiteral("First%1").arg(k));
    reply->AddStringItem(record, QStringLiteral("LastName"), QStringLiteral("Last%1").arg(k));
    reply->AddStringItem(record, QStringLiteral("Club"), QStringLiteral("Club%1").arg(k % 40));
    reply->AddIntegerItem(record, QStringLiteral("GenderID"), 1 + k % 2);
    TXMLNode* events = reply->AddGroup(record, QStringLiteral("Events"));
    TXMLNode* singles = reply->AddGroup(events, QStringLiteral("Ev"));
    reply->AddIntegerItem(singles, QStringLiteral("ID"), 1);
    reply->AddIntegerItem(singles, QStringLiteral("AcceptTypeID"), 1);
    if (k % 2 == 1) {
      TXMLNode* doubles = reply->AddGroup(events, QStringLiteral("Ev"));
      reply->AddIntegerItem(doubles, QStringLiteral("ID"), 2);
      reply->AddIntegerItem(doubles, QStringLiteral("AcceptTypeID"), 1);
      reply->AddStringItem(doubles, QStringLiteral("PartnerMemberID"), QStringLiteral("M%1").arg(k - 1));
      reply->AddStringItem(doubles, QStringLiteral("PartnerName"), QStringLiteral("First%1 Last%1").arg(k - 1));
    }
  }
  return reply;
}

struct TMergeTournament {
  TTournament Tournament;
  explicit TMergeTournament() {
    for (int32_t id : {1, 2}) {
      TEvent* event = Tournament.Events().Add();
      event->SetID(id);
      event->Name = id == 1 ? QStringLiteral("MS") : QStringLiteral("MD");
      event->EventType = id;
      TStage* stage = Tournament.Stages().Add();
      stage->StageType = 1;
      stage->SetEvent(event);
    }
    for (int32_t k = 0; k < Players; ++k) {
      TPlayer* player = Tournament.Players().Add();
      // Every tenth entrant is in the tournament already; the rest are other players.
      const bool entered = k < Entrants && k % 10 == 0;
      player->SetMemberID(entered ? QStringLiteral("M%1").arg(k) : QStringLiteral("X%1").arg(k));
      player->LastName = QStringLiteral("Player%1").arg(k);
      if (entered)
        player->OnlineEntrantID = 1000 + k;
      player->CopyToPlayersList();
    }
  }
};

void BM_MergeOnlineEntries(benchmark::State& state) {
  TScopedProgramContext context;
  context->Edition = edJX;
  const std::unique_ptr<TXJXSync> reply = MakeReply();
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TMergeTournament>();
    TOnlineEntryMerge::TServices services;
    services.Tournament = &t->Tournament;
    TOnlineEntryMerge merge(services, *reply);
    const std::vector<TXMLNode*> records = merge.Records();
    state.ResumeTiming();
    for (TXMLNode* record : records)
      merge.EntryToTournament(record);
    benchmark::DoNotOptimize(t->Tournament.Entries().Count());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeOnlineEntries)->Unit(benchmark::kMillisecond);

struct TPlainRecord {
  int32_t OnlineID = 0;
  QString MemberID, FirstName, LastName, Club;
  int32_t Gender = 0;
  std::vector<std::pair<int32_t, QString>> Events;
};

void BM_ReadPlainRecords(benchmark::State& state) {
  TScopedProgramContext context;
  context->Edition = edJX;
  const std::unique_ptr<TXJXSync> reply = MakeReply();
  TXJXSync& r = *reply;
  for (auto _ : state) {
    std::vector<TPlainRecord> records;
    for (TXMLNode* node : ReplyGroups(r.ResultNode())) {
      TPlainRecord record;
      record.OnlineID = r.GetItemAsInteger(node, QStringLiteral("OnlineEntryID"), 0);
      record.MemberID = r.GetItemAsString(node, QStringLiteral("MemberID"));
      record.FirstName = r.GetItemAsString(node, QStringLiteral("FirstName"));
      record.LastName = r.GetItemAsString(node, QStringLiteral("LastName"));
      record.Club = r.GetItemAsString(node, QStringLiteral("Club"));
      record.Gender = r.GetItemAsInteger(node, QStringLiteral("GenderID"), 0);
      for (TXMLNode* item : ReplyGroups(r.GetGroup(node, QStringLiteral("Events"))))
        record.Events.emplace_back(r.GetItemAsInteger(item, QStringLiteral("ID"), 0),
                                   r.GetItemAsString(item, QStringLiteral("PartnerMemberID")));
      records.push_back(std::move(record));
    }
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(BM_ReadPlainRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("merging 1,500 online entrants into 2,500 players / reading them plainly",
                      "BM_MergeOnlineEntries", "BM_ReadPlainRecords");
  benchmark::Shutdown();
  return 0;
}
