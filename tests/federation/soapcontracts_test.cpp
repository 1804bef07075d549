#include "contractwalk.h"
#include "scriptedservice.h"

#include "federation/soapcontracts.h"
#include "federation/soaperrors.h"
#include "federation/soapreader.h"
#include "federation/soapwriter.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace {
const TSoapNamespaces Namespaces = SoapNamespaces(TScriptedFederationService::TestSettings(QString()));

template <class T>
QByteArray Written(const T& contract) {
  const TSoapContractInfo& info = T::Info();
  return TSoapWriter::ContractElement(Namespaces, info.Namespace, info.XmlName, info, &contract).toUtf8();
}

template <class T>
T Read(const QByteArray& xml) {
  T contract;
  ReadSoapContractDocument(xml, Namespaces, T::Info(), &contract);
  return contract;
}

// A document of one contract, its members written by hand with the prefixes of the test
// envelope (x exchange, m management, i schema instance).
QByteArray Document(const char* prefix, const QString& inner) {
  const QString p = QLatin1String(prefix);
  return QStringLiteral(
             "<%1:C xmlns:%1=\"%2\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xmlns:o=\"urn:other\">%3</%1:C>")
      .arg(p,
           Namespaces[static_cast<size_t>(p == u"x" ? TSoapNamespace::Exchange : TSoapNamespace::Management)],
           inner)
      .toUtf8();
}

// The child elements of the root of a written contract: name, nil flag and text.
struct TWrittenMember {
  QString Name;
  bool Nil = false;
  QString Text;
};
std::vector<TWrittenMember> TopLevel(const QByteArray& xml) {
  std::vector<TWrittenMember> members;
  QXmlStreamReader reader(xml);
  reader.readNextStartElement();
  while (reader.readNextStartElement()) {
    TWrittenMember m;
    m.Name = reader.name().toString();
    m.Nil =
        reader.attributes().value(QLatin1String(XmlSchemaInstanceNamespace), QLatin1String("nil")) == u"true";
    m.Text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    members.push_back(m);
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return members;
}

struct TRoundTrip {
  const char* Name;
  QString (*Full)();
  QString (*Empty)();
};

// Every member set to its own value: what is read back equals what was written, flags included.
template <class T>
QString FullRoundTrip() {
  const T written = FilledDistinct<T>(3);
  const T read = Read<T>(Written(written));
  return FirstDifference(T::Info(), &written, &read);
}

// Nothing assigned: only the required members appear, in table order, nil when nillable and
// empty otherwise; reading them back specifies exactly those.
template <class T>
QString EmptyRoundTrip() {
  const TSoapContractInfo& info = T::Info();
  const QByteArray xml = Written(T());
  const std::vector<TWrittenMember> members = TopLevel(xml);
  size_t at = 0;
  for (int i = 0; i < info.Count; ++i) {
    const TSoapMemberEntry& entry = info.Members[i];
    if (!IsRequired(entry.Use))
      continue;
    if (at >= members.size() || members[at].Name != QLatin1String(entry.XmlName))
      return QStringLiteral("missing required %1").arg(QLatin1String(entry.XmlName));
    const TWrittenMember& m = members[at++];
    if (m.Nil != IsNillable(entry.Use))
      return QStringLiteral("%1: nil").arg(m.Name);
    if (!m.Nil &&
        m.Text != (entry.Kind == TSoapKind::Int || entry.Kind == TSoapKind::Short ? QStringLiteral("0")
                                                                                  : QString()))
      return QStringLiteral("%1: empty value \"%2\"").arg(m.Name, m.Text);
  }
  if (at != members.size())
    return QStringLiteral("unexpected %1").arg(members[at].Name);
  T read = Read<T>(xml);
  for (int i = 0; i < info.Count; ++i) {
    const TSoapMemberEntry& entry = info.Members[i];
    if (entry.Access(&read)->Specified() != IsRequired(entry.Use))
      return QStringLiteral("%1: specified after reading").arg(QLatin1String(entry.XmlName));
  }
  return {};
}

#define JX_ROUND_TRIP_CASE(Type) TRoundTrip{#Type, &FullRoundTrip<Type>, &EmptyRoundTrip<Type>},
const TRoundTrip RoundTrips[] = {JX_SOAP_ALL_CONTRACTS(JX_ROUND_TRIP_CASE)};
#undef JX_ROUND_TRIP_CASE

const TSoapMemberEntry* FindMember(const TSoapContractInfo& info, const char* xmlName) {
  for (int i = 0; i < info.Count; ++i)
    if (qstrcmp(info.Members[i].XmlName, xmlName) == 0)
      return &info.Members[i];
  return nullptr;
}
}  // namespace

TEST(SoapContracts, EveryContractRoundTripsWithEveryMemberSet) {
  ASSERT_EQ(std::size(RoundTrips), AllSoapContracts().size());
  for (const TRoundTrip& c : RoundTrips)
    EXPECT_EQ(c.Full().toStdString(), "") << c.Name;
}

TEST(SoapContracts, EveryContractWrittenEmptyCarriesOnlyItsRequiredMembers) {
  for (const TRoundTrip& c : RoundTrips)
    EXPECT_EQ(c.Empty().toStdString(), "") << c.Name;
}

// Facts of the service's contracts that a slip in the tables would break.
TEST(SoapContracts, MembersThatDifferFromTheirNeighbours) {
  struct TCase {
    const TSoapContractInfo& Info;
    const char* Member;
    TSoapKind Kind;
    TSoapUse Use;
  } cases[] = {
      {TournamentDataContract::Info(), "IsOutdoor", TSoapKind::UnsignedByte, TSoapUse::OptionalNillable},
      {TournamentDetailDataContract::Info(), "IsOutdoor", TSoapKind::Boolean, TSoapUse::OptionalNillable},
      {TieDataContract::Info(), "IsOutdoor", TSoapKind::Boolean, TSoapUse::OptionalNillable},
      {MatchDataContract::Info(), "LiveScoreboardElasedTimeInMinutes", TSoapKind::Int,
       TSoapUse::OptionalNillable},
      {MatchScheduleChangeDeltaItemDataContract::Info(), "SchdeuleDate", TSoapKind::DateTime,
       TSoapUse::Optional},
      {TournamentEntryListDataContract::Info(), "DirectAcceptanceQualifying", TSoapKind::UnsignedByte,
       TSoapUse::OptionalNillable},
      {SetStatisticsDataContract::Info(), "Side2TotalWinners", TSoapKind::Short, TSoapUse::OptionalNillable},
      {PlayerDataContract3::Info(), "GenderId", TSoapKind::UnsignedByte, TSoapUse::Optional},
      {PlayerDataContract4::Info(), "GenderId", TSoapKind::Int, TSoapUse::OptionalNillable},
      {NationalRankingPlayerDataContract::Info(), "Rank", TSoapKind::Short, TSoapUse::Required},
      {WorldRankingPlayerDataContract::Info(), "Rank", TSoapKind::Short, TSoapUse::OptionalNillable},
      {TournamentCodeOfConductDataContract::Info(), "PlayerCodeOfConductOffenceIdsToDelete",
       TSoapKind::IntArray, TSoapUse::OptionalNillable},
      {FatalFaultContract2::Info(), "ReferenceId", TSoapKind::Guid, TSoapUse::Optional},
      // Members held under a trailing underscore are written under the plain name.
      {SetStatisticsDataContract::Info(), "Set", TSoapKind::UnsignedByte, TSoapUse::Optional},
      {TeamDataContract::Info(), "Name", TSoapKind::String, TSoapUse::OptionalNillable},
      {TournamentEntryListDataContract::Info(), "Name", TSoapKind::String, TSoapUse::OptionalNillable},
      {NonFatalFaultContract2::Info(), "Type", TSoapKind::Int, TSoapUse::Optional},
      {NonFatalFaultContract2::Info(), "Message", TSoapKind::String, TSoapUse::OptionalNillable},
  };
  for (const TCase& c : cases) {
    const TSoapMemberEntry* entry = FindMember(c.Info, c.Member);
    ASSERT_NE(entry, nullptr) << c.Info.XmlName << "." << c.Member;
    EXPECT_EQ(entry->Kind, c.Kind) << c.Info.XmlName << "." << c.Member;
    EXPECT_EQ(entry->Use, c.Use) << c.Info.XmlName << "." << c.Member;
  }
  EXPECT_EQ(FindMember(SetStatisticsDataContract::Info(), "Side1TotalWinners"), nullptr);
  int side1 = 0, side2 = 0;
  const TSoapContractInfo& statistics = SetStatisticsDataContract::Info();
  for (int i = 0; i < statistics.Count; ++i) {
    side1 += QByteArray(statistics.Members[i].XmlName).startsWith("Side1");
    side2 += QByteArray(statistics.Members[i].XmlName).startsWith("Side2");
  }
  EXPECT_EQ(side1, 38);
  EXPECT_EQ(side2, 39);
  // The two player records share their XML name and are told apart by namespace.
  EXPECT_STREQ(PlayerDataContract3::Info().XmlName, "PlayerDataContract");
  EXPECT_STREQ(PlayerDataContract4::Info().XmlName, "PlayerDataContract");
  EXPECT_EQ(PlayerDataContract3::Info().Namespace, TSoapNamespace::Management);
  EXPECT_EQ(PlayerDataContract4::Info().Namespace, TSoapNamespace::Exchange);
}

TEST(SoapContracts, AnyAssignmentSpecifiesAndOnlySpecifiedOptionalMembersAreWritten) {
  ClientCredentialsDataContract credentials;
  EXPECT_FALSE(credentials.ApplicationLicenseId.Specified());
  credentials.ApplicationLicenseId = QString();
  credentials.ApplicationId = 0;
  EXPECT_TRUE(credentials.ApplicationLicenseId.Specified());
  const QByteArray xml = Written(credentials);
  EXPECT_TRUE(xml.contains("<m:ApplicationId>0</m:ApplicationId><m:ApplicationLicenseId/>"))
      << xml.constData();
  EXPECT_FALSE(xml.contains("UserName"));

  TournamentCodeOfConductDataContract conduct;
  conduct.PlayerCodeOfConductOffenceIdsToDelete.Edit();  // an empty list, assigned
  const QByteArray conductXml = Written(conduct);
  EXPECT_TRUE(conductXml.contains("<m:PlayerCodeOfConductOffenceIdsToDelete/>")) << conductXml.constData();
  EXPECT_FALSE(conductXml.contains("PlayerCodeOfConductOffences"));
}

TEST(SoapContracts, TextIsEscapedOnceOnTheWay) {
  TournamentSupplementaryDataContract supplementary;
  TennisOfficialDataContract& director = supplementary.TournamentDirector.Edit();
  director.FamilyName = QStringLiteral("Smith &amp; <Sons>");
  director.GivenName = QStringLiteral("\"Jo\" & 'Al' \u0001");
  const QByteArray xml = Written(supplementary);
  EXPECT_TRUE(xml.contains("<x:FamilyName>Smith &amp;amp; &lt;Sons&gt;</x:FamilyName>")) << xml.constData();
  const TournamentSupplementaryDataContract read = Read<TournamentSupplementaryDataContract>(xml);
  EXPECT_EQ(read.TournamentDirector().FamilyName(), QStringLiteral("Smith &amp; <Sons>"));
  // A control character has no place in XML 1.0; it travels as the replacement character.
  EXPECT_EQ(read.TournamentDirector().GivenName(), QStringLiteral("\"Jo\" & 'Al' \uFFFD"));
}

TEST(SoapContracts, ValuesOutsideTheirTypeAreRefusedNamingTheMember) {
  struct TCase {
    const char* Name;
    std::function<void()> Write;
    const char* Member;
  } cases[] = {
      {"short above its range",
       [] {
         NationalRankingPlayerDataContract p;
         p.Rank = 32768;
         Written(p);
       },
       "Rank"},
      {"short below its range",
       [] {
         MatchDataContract m;
         m.Set1Side1Score = -32769;
         Written(m);
       },
       "Set1Side1Score"},
      {"unsigned byte above its range",
       [] {
         TournamentDetailTeamDataContract t;
         t.Seeding = 256;
         Written(t);
       },
       "Seeding"},
      {"unsigned byte below zero",
       [] {
         TournamentDataContract t;
         t.IsOutdoor = -1;
         Written(t);
       },
       "IsOutdoor"},
  };
  for (const TCase& c : cases) {
    try {
      c.Write();
      ADD_FAILURE() << c.Name << ": written";
    } catch (const ESoapValueError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.Member))) << c.Name << ": " << e.what();
    }
  }
  // The edges themselves travel.
  NationalRankingPlayerDataContract p;
  p.Rank = 32767;
  EXPECT_EQ(Read<NationalRankingPlayerDataContract>(Written(p)).Rank(), 32767);
  TournamentDataContract t;
  t.IsOutdoor = 255;
  EXPECT_EQ(Read<TournamentDataContract>(Written(t)).IsOutdoor(), 255);
}

TEST(SoapContracts, ReadingRefusesValuesItsMembersCannotCarry) {
  struct TCase {
    const char* Name;
    QString Inner;
    const char* Member;
  } cases[] = {
      {"short out of range", QStringLiteral("<x:Rank>32768</x:Rank>"), "Rank"},
      {"short that is no number", QStringLiteral("<x:Rank>first</x:Rank>"), "Rank"},
      {"boolean spelled otherwise", QStringLiteral("<x:RankEqualFlag>yes</x:RankEqualFlag>"),
       "RankEqualFlag"},
  };
  for (const TCase& c : cases) {
    try {
      Read<NationalRankingPlayerDataContract>(Document("x", c.Inner));
      ADD_FAILURE() << c.Name << ": read";
    } catch (const ESoapValueError& e) {
      EXPECT_TRUE(e.Message().contains(QLatin1String(c.Member))) << c.Name << ": " << e.what();
    }
  }
  struct TOther {
    const char* Name;
    QString Inner;
  } others[] = {
      {"int beyond 32 bits",
       QStringLiteral("<x:BirthYear>1</x:BirthYear><x:GenderId>2147483648</x:GenderId>")},
      {"date without time", QStringLiteral("<x:BirthDate>2001-02-03</x:BirthDate>")},
      {"date that does not exist", QStringLiteral("<x:BirthDate>2001-02-30T00:00:00</x:BirthDate>")},
      {"decimal with exponent", QStringLiteral("<x:HeightMetric>1e3</x:HeightMetric>")},
  };
  for (const TOther& c : others)
    EXPECT_THROW(Read<PlayerDataContract4>(Document("x", c.Inner)), ESoapValueError) << c.Name;
}

TEST(SoapContracts, NilReadsAsSpecifiedAndEmptyAndAbsentAsUnspecified) {
  const TournamentDataContract read = Read<TournamentDataContract>(
      Document("x", QStringLiteral("<x:CalendarYear i:nil=\"true\"/><x:Location i:nil=\"1\"/>"
                                   "<x:Teams i:nil=\"true\"/><x:TournamentSupplementary i:nil=\"true\"/>"
                                   "<x:TournamentTypeId>7</x:TournamentTypeId>")));
  EXPECT_TRUE(read.CalendarYear.Specified());
  EXPECT_EQ(read.CalendarYear(), 0);
  EXPECT_TRUE(read.Location.Specified());
  EXPECT_TRUE(read.Location().isEmpty());
  EXPECT_TRUE(read.Teams.Specified());
  EXPECT_TRUE(read.Teams().empty());
  EXPECT_TRUE(read.TournamentSupplementary.Specified());
  EXPECT_FALSE(read.TournamentSupplementary().TournamentDirector.Specified());
  EXPECT_EQ(read.TournamentTypeId(), 7);
  EXPECT_FALSE(read.BallName.Specified());
  EXPECT_FALSE(read.ProviderTournamentId.Specified());
  EXPECT_FALSE(read.TournamentDetails.Specified());
}

TEST(SoapContracts, UnknownMisspelledAndForeignElementsAreSkipped) {
  const MatchScheduleChangeDeltaItemDataContract read = Read<MatchScheduleChangeDeltaItemDataContract>(
      Document("m", QStringLiteral("<m:Extra><m:CourtId>9</m:CourtId></m:Extra>"
                                   "<m:ScheduleDate>2024-05-01T10:00:00</m:ScheduleDate>"
                                   "<o:CourtId>8</o:CourtId><m:CourtId>3</m:CourtId>"
                                   "<m:PublicMatchId>M1</m:PublicMatchId>")));
  EXPECT_FALSE(read.SchdeuleDate.Specified());
  EXPECT_EQ(read.CourtId(), 3);
  EXPECT_EQ(read.PublicMatchId(), QStringLiteral("M1"));

  const MatchScheduleChangeDeltaItemDataContract spelled = Read<MatchScheduleChangeDeltaItemDataContract>(
      Document("m", QStringLiteral("<m:SchdeuleDate>2024-05-01T10:00:00+02:00</m:SchdeuleDate>")));
  ASSERT_TRUE(spelled.SchdeuleDate.Specified());
  EXPECT_EQ(spelled.SchdeuleDate().ToXml(), QStringLiteral("2024-05-01T10:00:00+02:00"));
}

TEST(SoapContracts, MembersOutOfOrderAndItemsOfOtherTypesStillRead) {
  const ChangeDeltaDataContract read = Read<ChangeDeltaDataContract>(Document(
      "m", QStringLiteral("<m:MatchScheduleChangeDelta><m:Other/><m:MatchScheduleChangeDeltaItemDataContract>"
                          "<m:CourtId>4</m:CourtId></m:MatchScheduleChangeDeltaItemDataContract>"
                          "</m:MatchScheduleChangeDelta>"
                          "<m:CreationDate>2024-05-01T10:00:00Z</m:CreationDate>")));
  ASSERT_EQ(read.MatchScheduleChangeDelta().size(), 1u);
  EXPECT_EQ(read.MatchScheduleChangeDelta()[0].CourtId(), 4);
  EXPECT_TRUE(read.CreationDate.Specified());
  EXPECT_FALSE(read.MatchChangeDelta.Specified());
  EXPECT_TRUE(read.MatchChangeDelta().empty());
}
