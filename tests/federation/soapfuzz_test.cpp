// Damaged and random replies must end in one of the documented errors, never in a crash or a
// partly read contract: replies come from the network.
#include "contractwalk.h"
#include "scriptedservice.h"

#include "federation/soapcontracts.h"
#include "federation/soaperrors.h"
#include "federation/soapreader.h"
#include "federation/soapwriter.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {
const TSoapNamespaces FuzzNamespaces = SoapNamespaces(TScriptedFederationService::TestSettings(QString()));

QByteArray SampleReply() {
  const TournamentPackageDataContract package = FilledDistinct<TournamentPackageDataContract>(2);
  const TSoapContractInfo& info = TournamentPackageDataContract::Info();
  const QString result = TSoapWriter::ContractElement(FuzzNamespaces, TSoapNamespace::Service,
                                                      "GetTournamentResult", info, &package);
  return TScriptedFederationService::Response(QStringLiteral("GetTournament"), result);
}

enum class TOutcome { Read, ParseError, ValueError, Fault, Other };

TOutcome Outcome(const QByteArray& reply) {
  try {
    ReadSoapReply<TournamentPackageDataContract>(reply, FuzzNamespaces, "GetTournament");
    return TOutcome::Read;
  } catch (const EXmlParseError& e) {
    EXPECT_FALSE(e.Message().isEmpty());
    return TOutcome::ParseError;
  } catch (const ESoapValueError& e) {
    EXPECT_FALSE(e.Message().isEmpty());
    return TOutcome::ValueError;
  } catch (const ERemotableException&) {
    return TOutcome::Fault;
  } catch (...) {
    return TOutcome::Other;
  }
}
}  // namespace

TEST(SoapFuzz, TheSampleReadsAndEveryTruncationIsAParseError) {
  const QByteArray sample = SampleReply();
  ASSERT_EQ(Outcome(sample), TOutcome::Read);
  // Every cut inside the last kilobyte, and cuts spread over the rest.
  QRandomGenerator random(4401);
  std::vector<qsizetype> cuts;
  for (qsizetype cut = std::max<qsizetype>(0, sample.size() - 1024); cut < sample.size(); ++cut)
    cuts.push_back(cut);
  for (int i = 0; i < 1000; ++i)
    cuts.push_back(random.bounded(static_cast<int>(sample.size())));
  for (qsizetype cut : cuts) {
    // Cutting only the final blanks or line break would leave a whole document.
    const QByteArray part = sample.left(cut);
    if (part.trimmed() == sample.trimmed())
      continue;
    EXPECT_EQ(Outcome(part), TOutcome::ParseError) << "cut at " << cut;
  }
}

TEST(SoapFuzz, RandomMutationsEndInADocumentedError) {
  const QByteArray sample = SampleReply();
  const char alphabet[] = "<>/!?[]-=\"' &;#x0aZ:\r\n\t\xC3\xA9\xFF\xFE";
  QRandomGenerator random(20250601);  // fixed seed: a failure reproduces
  int counts[5] = {};
  for (int round = 0; round < 3000; ++round) {
    QByteArray text = sample;
    const int edits = 1 + random.bounded(6);
    for (int e = 0; e < edits; ++e) {
      const int at = random.bounded(static_cast<int>(text.size()) + 1);
      const char c = alphabet[random.bounded(static_cast<int>(sizeof(alphabet) - 1))];
      switch (random.bounded(4)) {
        case 0:
          text.insert(at, c);
          break;
        case 1:
          text.remove(at, 1 + random.bounded(40));
          break;
        case 2:
          if (at < text.size())
            text[at] = c;
          break;
        default:
          // A slice of the reply elsewhere: repeated and misplaced elements.
          text.insert(at, sample.mid(random.bounded(static_cast<int>(sample.size())), random.bounded(200)));
          break;
      }
    }
    const TOutcome outcome = Outcome(text);
    ++counts[static_cast<int>(outcome)];
    ASSERT_NE(outcome, TOutcome::Other) << "round " << round;
  }
  // The mutations reach past the parser into the values.
  EXPECT_GT(counts[static_cast<int>(TOutcome::ParseError)], 0);
  EXPECT_GT(counts[static_cast<int>(TOutcome::ValueError)], 0);
}

TEST(SoapFuzz, RandomBytesAreAParseError) {
  QRandomGenerator random(77);
  for (int round = 0; round < 300; ++round) {
    QByteArray bytes(random.bounded(1, 2000), '\0');
    for (char& b : bytes)
      b = static_cast<char>(random.bounded(256));
    EXPECT_EQ(Outcome(bytes), TOutcome::ParseError) << "round " << round;
  }
}
