// The group payments report and the prize-money list of 3,000 players laid out and written to
// PDF, each beside the plain sample list report of the same number of pages, in the same run;
// the ratios are printed at the end.
#include "bench/listreportbench.h"
#include "finance/qrgrouppayments.h"
#include "finance/qrprizemoney.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/money/payment.h"
#include "model/money/playerprizemoney.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/reportpdf.h"
#include "tests/support/tournamentbuilder.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
constexpr int kMoneyPlayers = 3000;

// 3,000 players in 60 clubs, each on a line of a knock-out with a fee, a payment every other
// player and a prize-money record.
struct TMoneyBench {
  TScopedProgramContext Context;
  TTournament Tournament;
  std::vector<TClub*> Clubs;
  TPlayerList Players;
  QTemporaryDir Dir;

  TMoneyBench() {
    Context->Edition = edJX;
    TTournamentBuilder b(Tournament);
    for (int c = 0; c < 60; ++c) {
      TClub* club = Tournament.Clubs().Add();
      club->Name = QStringLiteral("Club %1").arg(c, 2, 10, QLatin1Char('0'));
      Clubs.push_back(club);
    }
    TEvent* event = b.Event("MS");
    event->Fee = Currency::FromInt(15);
    TDraw* draw = b.KnockOut(event, 4096);
    for (int i = 0; i < kMoneyPlayers; ++i) {
      TPlayer* player = b.Person(QStringLiteral("Player %1").arg((i * 7919) % kMoneyPlayers).toUtf8().constData());
      player->FirstName = QStringLiteral("First");
      player->SetClub(Clubs[size_t(i % 60)]);
      draw->MatchByPlanning(13001 + i)->Entry()->SetPlayer1(player);
      if (i % 2 == 0) {
        TPayment* payment = Tournament.Payments().Add();
        payment->SetPlayer(player);
        payment->Amount = Currency::FromInt(10);
      }
      TPlayerPrizeMoney* record = Tournament.PlayerPrizeMoneys().Add();
      record->SetPlayer(player);
      record->SetEvent(event);
      record->Amount = Currency::FromInt(100 + i % 50);
      Players.Add(player);
    }
    Players.SortName();
  }
  int ToPdf(TReport& report, const char* name) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, Dir.filePath(QString::fromLatin1(name)));
    return list.PageCount();
  }
  int GroupPayments() {
    TqrGroupPayments report;
    report.OnePerPage = false;
    for (TPlayer* player : Players)
      report.SelectedPlayers.Add(player);
    report.InitClub(TqrGroupPayments::ClubsOf(Players.Data()));
    return ToPdf(report, "groups.pdf");
  }
  int PrizeMoney() {
    TqrPrizeMoney report(Tournament);
    report.Init(&Players);
    return ToPdf(report, "prizemoney.pdf");
  }
};

TMoneyBench& Money() {
  static TMoneyBench bench;
  return bench;
}

void BM_GroupPaymentsOf3000Players(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state)
    pages = Money().GroupPayments();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_GroupPaymentsOf3000Players)->Unit(benchmark::kMillisecond);

void BM_SampleReportAsGroupPayments(benchmark::State& state) {
  static const int pages = Money().GroupPayments();
  SampleReportToPdf(state, pages);
}
BENCHMARK(BM_SampleReportAsGroupPayments)->Unit(benchmark::kMillisecond);

void BM_PrizeMoneyListOf3000Players(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state)
    pages = Money().PrizeMoney();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrizeMoneyListOf3000Players)->Unit(benchmark::kMillisecond);

void BM_SampleReportAsPrizeMoneyList(benchmark::State& state) {
  static const int pages = Money().PrizeMoney();
  SampleReportToPdf(state, pages);
}
BENCHMARK(BM_SampleReportAsPrizeMoneyList)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("group payments / sample report of the same pages", "BM_GroupPaymentsOf3000Players",
                      "BM_SampleReportAsGroupPayments");
  reporter.PrintRatio("prize-money list / sample report of the same pages", "BM_PrizeMoneyListOf3000Players",
                      "BM_SampleReportAsPrizeMoneyList");
  benchmark::Shutdown();
  return 0;
}
