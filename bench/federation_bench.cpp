// Reading a federation master list: a generated 50 MB reply of GetPlayerPlayStatuses read into
// contracts, beside a plain QXmlStreamReader pass over the same bytes in the same run.
#include "federation/federationservicesettings.h"
#include "federation/soapcontracts_management.h"
#include "federation/soapreader.h"
#include "federation/soapwriter.h"

#include <benchmark/benchmark.h>
#include <QXmlStreamReader>
#include <ctime>

namespace {
TFederationServiceSettings Settings() {
  TFederationServiceSettings settings;
  settings.Authority = QStringLiteral("ws.federation.test");
  settings.SerializationAuthority = QStringLiteral("http://serialization.test");
  return settings;
}

const TSoapNamespaces& Namespaces() {
  static const TSoapNamespaces namespaces = SoapNamespaces(Settings());
  return namespaces;
}

// One player's status record with every member, varied by its number.
PlayerPlayStatusDataContract Player(int i) {
  PlayerPlayStatusDataContract p;
  p.AgeEligibilityRulesBreachedFlag = i % 17 == 0;
  p.BirthDate = TSoapDateTime::FromDateTime(EncodeDate(1990 + i % 20, 1 + i % 12, 1 + i % 28));
  p.BirthYear = 1990 + i % 20;
  p.CurrentYearFinesOutstanding = TSoapDecimal::FromCurrency(Currency::FromRaw((i % 50) * 2500));
  p.DisabilitySportsClassificationCode = i % 9 == 0 ? QStringLiteral("QUAD") : QString();
  p.DoublesMainDrawWildCardAllowance = i % 3;
  p.DoublesQualifyingDrawWildCardAllowance = i % 2;
  p.DoublesWildCardAllowance = i % 4;
  p.EmailAddress = QStringLiteral("player%1@club.example").arg(i);
  p.FamilyName = QStringLiteral("Van den Berg-O'Neill & %1").arg(i);
  p.GenderId = 1 + i % 2;
  p.GivenName = QStringLiteral("Łukasz %1").arg(i % 1000);
  p.LandlineTelephoneNumber = QStringLiteral("+31 70 %1").arg(1000000 + i);
  p.LastUpdatedDate = TSoapDateTime::Utc(EncodeDate(2025, 5, 1) + i % 30);
  p.MembershipFeesOutstanding = TSoapDecimal::FromCurrency(Currency::FromRaw((i % 7) * 125000));
  p.MembershipId = QStringLiteral("M%1").arg(i, 8, 10, QLatin1Char('0'));
  p.MembershipRegistrationCompletedFlag = i % 5 != 0;
  p.MinimumPaymentRequired = TSoapDecimal::FromCurrency(Currency::FromRaw(0));
  p.MobileTelephoneNumber = QStringLiteral("+31 6 %1").arg(10000000 + i);
  p.NationalityCountryCode = i % 2 ? QStringLiteral("NED") : QStringLiteral("BEL");
  p.PreviousYearsFinesOutstanding = TSoapDecimal::FromCurrency(Currency::FromRaw(0));
  p.PublicPlayerId = QStringLiteral("Q-%1").arg(i);
  p.QuadPlayerFlag = false;
  p.SanctionedFlag = false;
  p.SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag = false;
  p.SinglesMainDrawWildCardAllowance = i % 3;
  p.SinglesQualifyingDrawWildCardAllowance = i % 2;
  p.SinglesWildCardAllowance = i % 4;
  p.SuspendedFlag = i % 101 == 0;
  p.TournamentCommitment = i % 11 == 0 ? QStringLiteral("Committed") : QString();
  return p;
}

const QByteArray& Reply() {
  static QByteArray reply;
  if (!reply.isEmpty())
    return reply;
  constexpr qsizetype Target = qsizetype(50) * 1024 * 1024;
  PlayerPlayStatusesDataContract statuses;
  statuses.CreationDate = TSoapDateTime::Utc(EncodeDate(2025, 6, 1));
  // The growth from one record to two tells how many make 50 MB (the first also carries the
  // namespace declarations).
  auto sizeOf = [](int count) {
    PlayerPlayStatusesDataContract some;
    for (int i = 0; i < count; ++i)
      some.Players.Edit().push_back(Player(123456 + i));
    return TSoapWriter::ContractElement(Namespaces(), TSoapNamespace::Management, "R", some.Info(), &some)
        .toUtf8()
        .size();
  };
  const qsizetype perPlayer = sizeOf(2) - sizeOf(1);
  std::vector<PlayerPlayStatusDataContract>& players = statuses.Players.Edit();
  for (int i = 0; qsizetype(players.size()) * perPlayer < Target; ++i)
    players.push_back(Player(i));
  const QString result = TSoapWriter::ContractElement(
      Namespaces(), TSoapNamespace::Service, "GetPlayerPlayStatusesResult", statuses.Info(), &statuses);
  reply =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
          "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><s:GetPlayerPlayStatusesResponse "
          "xmlns:s=\"%1\">%2</s:GetPlayerPlayStatusesResponse></e:Body></e:Envelope>")
          .arg(Namespaces()[static_cast<size_t>(TSoapNamespace::Service)], result)
          .toUtf8();
  return reply;
}

size_t ReadContracts(const QByteArray& reply) {
  const std::optional<PlayerPlayStatusesDataContract> statuses =
      ReadSoapReply<PlayerPlayStatusesDataContract>(reply, Namespaces(), "GetPlayerPlayStatuses");
  return statuses ? statuses->Players().size() : 0;
}

qint64 PlainPass(const QByteArray& reply) {
  QXmlStreamReader reader(reply);
  qint64 tokens = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    ++tokens;
  }
  return reader.hasError() ? -1 : tokens;
}

void Label(benchmark::State& state, const QByteArray& reply) {
  state.SetBytesProcessed(int64_t(state.iterations()) * reply.size());
  state.counters["MB"] = double(reply.size()) / (1024 * 1024);
}

void BM_PlayStatusesIntoContracts(benchmark::State& state) {
  const QByteArray& reply = Reply();
  size_t players = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(players = ReadContracts(reply));
  Label(state, reply);
  state.counters["players"] = double(players);
}

void BM_PlayStatusesPlainStreamReader(benchmark::State& state) {
  const QByteArray& reply = Reply();
  for (auto _ : state)
    benchmark::DoNotOptimize(PlainPass(reply));
  Label(state, reply);
}

// The CPU time of this thread: on a busy machine wall time mostly measures the other processes.
qint64 ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Both passes timed alternately in each iteration, in CPU time, so the ratio holds on a busy
// machine.
void BM_PlayStatusesRatio(benchmark::State& state) {
  const QByteArray& reply = Reply();
  qint64 contracts = 0, plain = 0;
  for (auto _ : state) {
    qint64 start = ThreadCpuNs();
    benchmark::DoNotOptimize(ReadContracts(reply));
    contracts += ThreadCpuNs() - start;
    start = ThreadCpuNs();
    benchmark::DoNotOptimize(PlainPass(reply));
    plain += ThreadCpuNs() - start;
  }
  state.counters["contracts_ms"] = double(contracts) / 1e6 / double(state.iterations());
  state.counters["plain_ms"] = double(plain) / 1e6 / double(state.iterations());
  state.counters["ratio"] = plain ? double(contracts) / double(plain) : 0.0;
}
}  // namespace

BENCHMARK(BM_PlayStatusesIntoContracts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlayStatusesPlainStreamReader)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlayStatusesRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
