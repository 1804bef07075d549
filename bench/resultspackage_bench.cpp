// The federation's results package of a large tournament: the package built from the model
// and written as the SetTournamentResults envelope, beside a plain QXmlStreamWriter pass that
// writes the same drawsheet, match and player elements from the model in the same run.
#include "bench/ratioreporter.h"
#include "federation/federationservicesettings.h"
#include "federation/resultspackage.h"
#include "federation/soapcontracts_tournament.h"
#include "federation/soapwriter.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "tests/support/fakes.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QXmlStreamWriter>

#include <iostream>
#include <memory>

namespace {

struct TBigTournament {
  TScopedProgramContext Context;
  TFakeClock Clock{EncodeDate(2026, 7, 6) + 0.5};
  TTournament T;
  std::unique_ptr<TLargeTournament> Big;
  int32_t RealMatches = 0;

  TBigTournament() {
    Context->Clock = &Clock;
    Context->Edition = edDEZURA;
    Big = std::make_unique<TLargeTournament>(T, TLargeTournament::TOptions{.Events = 40, .DrawSize = 64, .Seed = 7});
    while (Count() < 8000)
      Big->AddEvents(10);
  }
  int32_t Count() {
    RealMatches = 0;
    for (const TMatch* match : T.Matches())
      RealMatches += match->IsMatch();
    return RealMatches;
  }
};

TBigTournament& Big() {
  static TBigTournament big;
  return big;
}

TFederationServiceSettings Settings() {
  TFederationServiceSettings settings;
  settings.Authority = QStringLiteral("ws.federation.test");
  settings.SerializationAuthority = QStringLiteral("http://serialization.test");
  return settings;
}

void BM_ResultsEnvelope(benchmark::State& state) {
  TBigTournament& big = Big();
  const TSoapNamespaces namespaces = SoapNamespaces(Settings());
  qsizetype bytes = 0;
  for (auto _ : state) {
    TResultsRun run;
    run.Edition = edDEZURA;
    run.Events = ResultsRunEvents(big.T, run.Edition);
    run.Players = ResultsRunPlayers(big.T, run.Events);
    run.MensKey = QStringLiteral("J-100");
    TournamentPackageDataContract package;
    TResultsPackage(big.T, run).Build(package, true, 0);
    TSoapWriter writer(namespaces);
    writer.BeginOperation("SetTournamentResults");
    writer.ParameterContract("tournamentPackage", package);
    const QByteArray envelope = writer.Finish();
    bytes = envelope.size();
    benchmark::DoNotOptimize(envelope.data());
  }
  state.counters["matches"] = big.RealMatches;
  state.counters["bytes"] = static_cast<double>(bytes);
}

void Number(QXmlStreamWriter& xml, const QString& name, int value) { xml.writeTextElement(name, QString::number(value)); }

void BM_PlainXmlPass(benchmark::State& state) {
  TBigTournament& big = Big();
  for (auto _ : state) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement(QStringLiteral("Tournaments"));
    for (const TDraw* draw : big.T.Draws()) {
      xml.writeStartElement(QStringLiteral("DrawsheetDataContract"));
      Number(xml, QStringLiteral("ProviderDrawsheetId"), draw->ID());
      Number(xml, QStringLiteral("DrawsizeFrom"), draw->DrawSize);
      Number(xml, QStringLiteral("StatusId"), 2);
      for (const TMatch* match : draw->Matches()) {
        if (!match->IsMatch())
          continue;
        xml.writeStartElement(QStringLiteral("MatchDataContract"));
        Number(xml, QStringLiteral("DrawsheetPosition"), match->Planning() % 1000);
        Number(xml, QStringLiteral("RoundNumber"), match->RoundNr);
        Number(xml, QStringLiteral("ProviderMatchId"), match->ID());
        Number(xml, QStringLiteral("StatusId"), match->ScoreStatus());
        for (const TPlayer* player : {match->Player1(), match->Player2(), match->Player3(), match->Player4()})
          if (player)
            Number(xml, QStringLiteral("SidePlayerId"), player->ID());
        for (int set = 1; set <= 5; ++set)
          for (int value = 1; value <= 4; ++value)
            Number(xml, QStringLiteral("SetScore"), match->Scores.Side(set, value % 2 + 1));
        xml.writeEndElement();
      }
      xml.writeEndElement();
    }
    for (const TPlayer* player : big.T.Players()) {
      xml.writeStartElement(QStringLiteral("PlayerDataContract4"));
      Number(xml, QStringLiteral("ProviderPlayerId"), player->ID());
      xml.writeTextElement(QStringLiteral("RequesterPlayerId"), player->ForeignID);
      xml.writeEndElement();
    }
    xml.writeEndElement();
    benchmark::DoNotOptimize(out.data());
  }
}

BENCHMARK(BM_ResultsEnvelope)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainXmlPass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("results envelope / plain XML pass", "BM_ResultsEnvelope",
                      "BM_PlainXmlPass");
  benchmark::Shutdown();
  return 0;
}
