// A whole tournament written through the storage, closed and opened into a fresh model.
#include "drawdump.h"
#include "drawfixture.h"
#include "kinddump.h"

#include "foundation/programcontext.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/formats/fixture.h"
#include "model/formats/fixtureitem.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/information/onlineentry.h"
#include "model/money/eventprizemoney.h"
#include "model/money/withdrawal.h"
#include "storage/leveltables.h"
#include "storage/sqlvalues.h"
#include "tests/support/everykind.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/largetournament.h"

#include <SQLiteCpp/Statement.h>
#include <QRegularExpression>
#include <optional>

namespace {
template <class Collection>
void SaveAllRows(const Collection& collection) {
  for (auto* item : collection)
    item->Save();
}

template <class Collection>
std::vector<int32_t> Ids(const Collection& collection) {
  std::vector<int32_t> ids;
  for (auto* item : collection)
    ids.push_back(item->ID());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The tournament file opened with every loader the program has, in the general edition: the
// federation editions leave a player's club to their downloads and set the men's key type at
// every opening.
class RoundTripTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    FContext.emplace();
    (*FContext)->Edition = edJX;
    DrawStorageTest::SetUp();
    FDM->OpenSections = TOpenSections();
  }
  void TearDown() override {
    DrawStorageTest::TearDown();
    FContext.reset();
  }

  int32_t Reopen() {
    FDM->Close();
    FDM = std::make_unique<TDM>(&FSecrets);
    FDM->Open(FFileName);
    Connect(*FDM);
    FDM->OpenSections = TOpenSections();
    FDM->OnMessage = [this](const QString& message) { FMessages << message; };
    return FDM->LoadTournament(FTournament);
  }

  std::optional<TScopedProgramContext> FContext;

  // Every row of every table but the usage log, which each opening adds to.
  std::map<std::string, QString> DumpFile() {
    std::vector<std::string> tables;
    SQLite::Statement list(
        FDM->Connection(),
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'usagelog' ORDER BY name");
    while (list.executeStep())
      tables.push_back(list.getColumn(0).getString());
    std::map<std::string, QString> dump;
    for (const std::string& table : tables) {
      const std::string sql = table == "sqlite_sequence"
                                  ? "SELECT * FROM sqlite_sequence WHERE name <> 'usagelog' ORDER BY name"
                                  : "SELECT * FROM [" + table + "] ORDER BY 1";
      SQLite::Statement query(FDM->Connection(), sql);
      QStringList lines;
      while (query.executeStep()) {
        QStringList values;
        for (int i = 0; i < query.getColumnCount(); ++i) {
          const QVariant value = ColumnValue(query, i);
          values << QString::fromUtf8(query.getColumnName(i)) + QLatin1Char('=') +
                        (value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        lines << values.join(QLatin1Char(' '));
      }
      dump[table] = lines.join(QLatin1Char('\n'));
    }
    return dump;
  }

  static void ExpectSameFile(const std::map<std::string, QString>& expected,
                             const std::map<std::string, QString>& actual, const char* what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (const auto& [table, rows] : expected) {
      const auto found = actual.find(table);
      ASSERT_NE(found, actual.end()) << table;
      if (found->second == rows)
        continue;
      const QStringList was = rows.split(QLatin1Char('\n')), is = found->second.split(QLatin1Char('\n'));
      ADD_FAILURE() << what << ": table " << table << ", rows " << was.size() << " -> " << is.size();
      for (qsizetype i = 0, shown = 0; i < std::min(was.size(), is.size()) && shown < 5; ++i) {
        if (was[i] == is[i])
          continue;
        ++shown;
        const QStringList a = was[i].split(QLatin1Char(' ')), b = is[i].split(QLatin1Char(' '));
        QStringList changes;
        for (qsizetype c = 0; c < std::min(a.size(), b.size()); ++c)
          if (a[c] != b[c])
            changes << a[c] + QStringLiteral(" -> ") + b[c];
        ADD_FAILURE() << "  " << a.value(0).toStdString() << ": "
                      << changes.join(QStringLiteral(", ")).toStdString();
      }
    }
  }

  // The ids of every kind the file stores, kind by kind.
  std::vector<std::vector<int32_t>> AllIds() {
    TTournament& t = FTournament;
    return {Ids(t.ScoringFormats()),
            Ids(t.DrawFormats()),
            Ids(t.DrawFormatItems()),
            Ids(t.SeedingRules()),
            Ids(t.SeedingRuleItems()),
            Ids(t.FixtureTemplates()),
            Ids(t.FixtureTemplateItems()),
            Ids(t.Fixtures()),
            Ids(t.FixtureItems()),
            Ids(t.Leagues()),
            Ids(t.Events()),
            Ids(t.Stages()),
            Ids(t.EventPrizeMoneys()),
            Ids(t.Players()),
            Ids(t.Entries()),
            Ids(t.StageEntries()),
            Ids(t.OnlineEntries()),
            Ids(t.Withdrawals()),
            Ids(t.Draws()),
            Ids(t.Links()),
            Ids(t.Replacements()),
            Ids(t.Matches()),
            Ids(t.Districts()),
            Ids(t.Clubs()),
            Ids(t.Locations()),
            Ids(t.Courts()),
            Ids(t.CourtTypes()),
            Ids(t.PlayerLevels()),
            Ids(t.ParaClasses()),
            Ids(t.Officials()),
            Ids(t.OfficialFunctions()),
            Ids(t.MatchOfficials()),
            Ids(t.TournamentInformations()),
            Ids(t.LeagueScoringFormats()),
            Ids(t.LeagueScoringFormatItems()),
            Ids(t.RankingCategories()),
            Ids(t.PlayerLevelEntries()),
            Ids(t.RatingEntries()),
            Ids(t.RankingEntries()),
            Ids(t.RatingSections()),
            Ids(t.EntryFormItems()),
            Ids(t.PlayerEntryFormItems()),
            Ids(t.Payments()),
            Ids(t.Incomes()),
            Ids(t.Expenses()),
            Ids(t.PlayerPrizeMoneys()),
            Ids(t.CodeViolations()),
            Ids(t.TournamentMessages()),
            Ids(t.MessageMatches()),
            Ids(t.MatchWarnings()),
            Ids(t.Notes()),
            Ids(t.MailTemplates()),
            Ids(t.TournamentDays()),
            Ids(t.Availabilities()),
            Ids(t.OrderOfPlays()),
            Ids(t.OrderOfPlayItems()),
            Ids(t.TournamentSchedules()),
            Ids(t.TournamentFiles())};
  }

  void SaveEverything() {
    TTournament& t = FTournament;
    SaveAllRows(t.ScoringFormats());
    SaveAllRows(t.DrawFormats());
    SaveAllRows(t.DrawFormatItems());
    SaveAllRows(t.SeedingRules());
    SaveAllRows(t.SeedingRuleItems());
    SaveAllRows(t.FixtureTemplates());
    SaveAllRows(t.FixtureTemplateItems());
    SaveAllRows(t.Fixtures());
    SaveAllRows(t.FixtureItems());
    SaveAllRows(t.Leagues());
    SaveAllRows(t.Events());
    SaveAllRows(t.Stages());
    SaveAllRows(t.EventPrizeMoneys());
    SaveAllRows(t.Players());
    SaveAllRows(t.Entries());
    SaveAllRows(t.StageEntries());
    SaveAllRows(t.OnlineEntries());
    SaveAllRows(t.Withdrawals());
    SaveAllRows(t.Draws());
    SaveAllRows(t.Links());
    SaveAllRows(t.Replacements());
    SaveAllRows(t.Matches());
    SaveEveryKind(t);
    for (TParaClass* para : t.ParaClasses())
      SaveParaClass(*FDM, para);
  }

  // Every kind besides the draws, made by the shared generator and stored as the program
  // stores each.
  void AddEveryOtherKind() {
    AddEveryKind(FTournament, 5);
    StoreEveryKind(*FDM, FTournament);
  }

  TPlayer* NewPlayer() {
    TPlayer* player = FTournament.Players().Add();
    const int32_t n = FTournament.Players().Count();
    player->FirstName = QStringLiteral("First%1").arg(n);
    player->LastName = QStringLiteral("Last%1").arg(n * 7919 % 1000);
    player->Gender = 1 + n % 2;
    player->Save();
    return player;
  }

  TEntry* NewEntry(TEvent* event, TStage* stage) {
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(NewPlayer());
    if (event->EventType == 2)
      entry->SetPlayer2(NewPlayer());
    entry->AcceptPosition = FTournament.Entries().Count();
    entry->Save();
    TStageEntry* stageEntry = entry->AddToStage(stage);
    stageEntry->Seed1 = FTournament.Entries().Count() % 5;
    stageEntry->Save();
    return entry;
  }

  // A venue, formats, leagues, parent events, stages, prize money, entries and one draw of
  // every kind.
  void BuildTournament() {
    TLocation* park = FTournament.Locations().Add();
    park->Name = QStringLiteral("Park");
    park->Save();
    for (int32_t i = 0; i < 4; ++i) {
      TCourt* court = FTournament.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i + 1);
      court->SetLocation(park);
      court->SortOrder = i;
      court->Save();
    }

    TScoringFormat* scoring = FTournament.ScoringFormats().Add();
    scoring->Name = QStringLiteral("Best of 3");
    scoring->NumSets = 3;
    scoring->IsDefault = true;
    scoring->Save();
    TScoringFormat* proSet = FTournament.ScoringFormats().Add();
    proSet->Name = QStringLiteral("Pro set");
    proSet->NumSets = 1;
    proSet->Score = 8;
    proSet->Save();

    TDrawFormat* format = FTournament.DrawFormats().Add();
    format->Name = QStringLiteral("Club");
    format->Save();
    TDrawFormatItem* qualifying = FTournament.DrawFormatItems().Add();
    qualifying->SetStageType(2);
    qualifying->SetDrawFormat(format);
    qualifying->MaxEntries = 32;
    qualifying->SetNumQualifiers(4);
    qualifying->Save();
    format->InitDefaultItems();

    TSeedingRule* rule = FTournament.SeedingRules().Add();
    rule->Name = QStringLiteral("By points");
    rule->SeedMethod = smPoints;
    rule->NumSeedsPerGroup = 2;
    rule->Save();
    rule->AddSeedingRule(16, 4);

    TFixtureTemplate* fixtureTemplate = FTournament.FixtureTemplates().Add();
    fixtureTemplate->Name = QStringLiteral("Four teams");
    fixtureTemplate->DrawSize = 4;
    fixtureTemplate->Stages = 1;
    fixtureTemplate->Save();
    TFixtureTemplateItem* pairing = FTournament.FixtureTemplateItems().Add();
    pairing->matchNr = 1;
    pairing->Team1 = 1;
    pairing->Team2 = 4;
    pairing->Round = 1;
    pairing->SetFixtureTemplate(fixtureTemplate);
    pairing->Save();
    TFixture* fixture = FTournament.Fixtures().Add();
    fixture->Name = QStringLiteral("Spring");
    fixture->FixtureTemplate = fixtureTemplate;
    fixture->Save();
    TFixtureItem* round = FTournament.FixtureItems().Add();
    round->Round = 1;
    round->PlayTime = 45123.8125;
    round->SetFixture(fixture);
    round->Save();

    TLeague* league = FTournament.Leagues().Add();
    league->Name = QStringLiteral("Under 14");
    league->MaxAge = 14;
    league->Color = 0x3366CC;
    league->SetDrawFormat(format);
    league->Save();

    // The draws of every kind the large-tournament generator lays out, and the special ones.
    std::vector<TDrawShape> specs;
    for (const TLargeTournament::TDrawKind& kind : TLargeTournament::DrawKinds())
      specs.push_back({kind.DrawType, kind.DrawType == 2 ? 4 : 16, 0, kind.Consolation});
    specs.push_back({1, 16, 2, 1, 4});           // play-off and a consolation play-off
    specs.push_back({1, 16, 0, 4, 0, 0, 0, 8});  // custom consolation
    specs.push_back({4, 3});                     // home and away
    specs.push_back({6, 16, 0, 0, 0, 4});        // qualifying
    specs.push_back({8, 3});
    specs.push_back({9, 4});
    specs.push_back({17, 6, 0, 0, 0, 0, 3});  // Swiss ladder

    TEvent* parent = nullptr;
    TLink* groupLink = nullptr;
    for (size_t i = 0; i < specs.size(); ++i) {
      TEvent* event = FTournament.Events().Add();
      event->Name = QStringLiteral("E%1").arg(i + 1);
      event->EventType = i % 3 == 0 ? 2 : 1;
      event->SortOrder = int32_t(i);
      event->Fee = Currency::FromRaw(150000 + 2500 * int32_t(i));
      event->SetDrawFormat(format);
      if (i % 2 == 0)
        event->SetLeague(league);
      event->Save();
      if (i % 4 == 0) {
        parent = event;
      } else if (parent) {
        event->SetParentEvent(parent);
        event->Save();
      }
      TStage* stage = FTournament.Stages().Add();
      stage->Name = QStringLiteral("Main Draw");
      stage->StageType = 1;
      stage->SetEvent(event);
      stage->SetDisplayOrder(1);
      stage->SetScoringFormat(scoring);
      stage->SetScoringFormatCons(proSet);
      stage->Save();
      TEventPrizeMoney* prize = FTournament.EventPrizeMoneys().Add();
      prize->SetEvent(event);
      prize->Position1 = 1;
      prize->Position2 = 2;
      prize->Amount = Currency::FromRaw(5000000 + int32_t(i));
      prize->Save();

      TDraw* draw = MakeDraw(event, specs[i], event->Name.toLatin1().constData());
      ASSERT_GT(draw->Matches().Count(), 0) << "draw kind " << i;
      draw->SetStage(stage);
      draw->Save();
      if (!groupLink && draw->IsRoundRobin() && draw->Links().Count() > 0)
        groupLink = draw->Links()[0];
      drawdump::EnterResults(draw, [&] { return NewEntry(event, stage); });
    }

    // A knock-out position fed by a group's link.
    ASSERT_TRUE(groupLink);
    TDraw* knockOut = FTournament.Draws()[0];
    TMatch* fed = nullptr;
    for (TMatch* m : knockOut->Matches())
      if (!m->Source1() && m->Planning() < 100000 && (!fed || m->Planning() > fed->Planning()))
        fed = m;
    ASSERT_TRUE(fed);
    fed->SetEntry(nullptr);
    fed->SetLink(groupLink);
    fed->Save();

    TEvent* first = FTournament.Events()[0];
    TOnlineEntry* online = FTournament.OnlineEntries().Add();
    online->SetPlayer(FTournament.Players()[0]);
    online->SetEvent(first);
    online->Partner = QStringLiteral("D. Dale");
    online->Save();
    TWithDrawal* withdrawal = FTournament.Withdrawals().Add();
    withdrawal->SetPlayer(FTournament.Players()[1]);
    withdrawal->SetEvent(first);
    withdrawal->Date = 45002.5;
    withdrawal->Reason = QStringLiteral("ill");
    withdrawal->Save();

    TReplacement* replacement = FTournament.Replacements().Add();
    replacement->SetDraw(knockOut);
    replacement->Player1 = FTournament.Players()[2];
    replacement->Replacing1 = FTournament.Players()[3];
    replacement->Save();
    AddEveryOtherKind();
  }
};

TEST_F(RoundTripTest, AWholeTournamentComesBackFieldByField) {
  BuildTournament();
  if (HasFatalFailure())
    return;
  const std::map<std::string, QString> file = DumpFile();
  const QStringList objects = drawdump::Dump(FTournament) + kinddump::Dump(FTournament);
  const std::vector<std::vector<int32_t>> ids = AllIds();

  // The first opening into a fresh model and a second one: neither writes, both read back the
  // objects as they were made, ids included.
  for (const char* opening : {"first opening", "second opening"}) {
    SCOPED_TRACE(opening);
    ASSERT_EQ(Reopen(), 0) << FMessages.join(QLatin1Char('\n')).toStdString();
    ExpectSameFile(file, DumpFile(), "opening wrote to the file");
    EXPECT_EQ(AllIds(), ids) << "an object was lost, added or got another id";
    const QStringList reread = drawdump::Dump(FTournament) + kinddump::Dump(FTournament);
    ASSERT_EQ(reread.size(), objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i)
      EXPECT_EQ(reread[i].toStdString(), objects[i].toStdString());
  }

  // Saving every object again writes nothing new: each stored field came back as it was. A
  // save stamps the match's time of change, and writes "none" as its own form of it (no slot as
  // NULL where the rows were made with 0, no tie-break as -1 where it was NULL).
  SaveEverything();
  // The triple plate feeds its plates in the model on every reading, from the results, and
  // stores that loser-to only when a match is saved.
  QStringList derived;
  for (TDraw* draw : FTournament.Draws())
    if (draw->Consolation == 5)
      derived << QStringLiteral(" draw=%1 ").arg(draw->ID());
  auto normalized = [&derived](std::map<std::string, QString> dump) {
    static const QRegularExpression stamp(QStringLiteral(" lastupdated=[^ ]*"));
    static const QRegularExpression noSlot(QStringLiteral(" (wn|vn)=0(?= )"));
    static const QRegularExpression noTieBreak(QStringLiteral(" (set[1-7]tiebreak)=NULL"));
    QString& rows = dump["playermatch"];
    rows.replace(stamp, QString());
    rows.replace(noSlot, QStringLiteral(" \\1=NULL"));
    rows.replace(noTieBreak, QStringLiteral(" \\1=-1"));
    static const QRegularExpression loserTo(QStringLiteral(" vn=[^ ]*"));
    QStringList lines = rows.split(QLatin1Char('\n'));
    for (QString& line : lines)
      for (const QString& draw : derived)
        if (line.contains(draw))
          line.replace(loserTo, QString());
    rows = lines.join(QLatin1Char('\n'));
    return dump;
  };
  ExpectSameFile(normalized(file), normalized(DumpFile()), "a stored field did not come back");
  EXPECT_TRUE(FMessages.isEmpty());
}

// Every section of the opening that has rows runs the progress bar up to 100, through the real
// loaders of the program; the three sections the opening reads without the bar report nothing.
// A position is reported only when it changes.
TEST_F(RoundTripTest, EverySectionWithRowsReportsItsProgress) {
  BuildTournament();
  if (HasFatalFailure())
    return;
  FDM->Close();
  FDM = std::make_unique<TDM>(&FSecrets);
  FDM->Open(FFileName);
  Connect(*FDM);
  FDM->OpenSections = TOpenSections();
  using S = TOpenSection;
  S current = S::Count;
  std::map<S, QList<int32_t>> reported;
  for (int32_t i = 0; i < int32_t(S::Count); ++i) {
    TSectionLoader& loader = FDM->OpenSections[S(i)];
    if (loader)
      loader = [&current, i, real = loader](TDM& dm, TTournament& t) {
        current = S(i);
        real(dm, t);
      };
  }
  FDM->OnProgressPosition = [&](int32_t position) { reported[current] << position; };
  ASSERT_EQ(FDM->LoadTournament(FTournament), 0);

  const bool judo = FTournament.Sport() == 13;
  const struct {
    S Section;
    const char* Rows;  // the rows the section reads; none: a section without a bar
    bool JudoOnly = false;
  } sections[] = {
      {S::ScoringFormat, "scoringformat"},
      {S::LeagueScoringFormat, "leaguescoringformat"},
      {S::LeagueScoringFormatItem, "leaguescoringformatitem"},
      {S::TournamentInformation, "tournamentinformation"},
      {S::Location, "location"},
      {S::CourtType, "courttype"},
      {S::Court, "court"},
      {S::EntryFormItem, "entryformitem"},
      {S::CourtAvailability, "availability WHERE objecttype = 3"},
      {S::TournamentDay, "tournamentday"},
      {S::TournamentTime, nullptr},
      {S::District, "district"},
      {S::Club, "club"},
      {S::PlayerLevel, "playerlevel"},
      {S::FederationFixUp, nullptr},
      {S::ParaClass, "paraclass"},
      {S::Official, "official"},
      {S::OfficialFunction, "officialfunction"},
      {S::Player, "player"},
      {S::TeamPlayer, "teamplayer"},
      {S::PlayerAvailability, "availability WHERE objecttype = 1"},
      {S::DrawFormat, "drawformat"},
      {S::DrawFormatItem, "drawformatitem"},
      {S::SeedingRule, "seedingrule"},
      {S::SeedingRuleItem, "seedingruleitem"},
      {S::League, "league"},
      {S::Event, "event"},
      {S::EventSubMatch, "eventsubmatch"},
      {S::Stage, "stage"},
      {S::EventAvailability, "availability WHERE objecttype = 4"},
      {S::EventPrizeMoney, "eventprizemoney"},
      {S::FixtureTemplate, "fixturetemplate"},
      {S::FixtureTemplateItem, "fixturetemplateitem"},
      {S::Fixture, "fixture"},
      {S::FixtureItem, "fixtureitem"},
      {S::Entry, "entry"},
      {S::StageEntry, "stageentry"},
      {S::OnlineEntry, "onlineentry"},
      {S::PlayerEntryFormItem, "playerentryformitem"},
      {S::Payment, "payment"},
      {S::PlayerLevelEntry, "playerlevelentry"},
      {S::PlayerRatingEntry, "playerratingentry"},
      {S::RankingCategory, "rankingcategory"},
      {S::RankingEntry, "rankingentry"},
      {S::PlayerZRP, "playerzrp"},
      {S::PlayerUTR, "playerutr"},
      {S::Link, "link"},
      {S::Draw, "draw"},
      {S::SubMatch, "submatch"},
      {S::CourtMatch, "court"},
      {S::MatchOfficial, "matchofficial"},
      {S::LinkSourceDraw, nullptr},
      {S::Notes, "notes"},
      {S::Income, "income"},
      {S::OrderOfPlay, "orderofplay"},
      {S::OrderOfPlayItem, "orderofplayitem"},
      {S::PlayerPrizeMoney, "playerprizemoney"},
      {S::CodeViolation, "codeviolation"},
      {S::Withdrawal, "withdrawal"},
      {S::Message, "message"},
      {S::MessageMatch, "messagematch"},
      {S::MatchWarning, "matchwarning"},
      {S::Replacement, "replacement"},
      {S::RatingSection, "ratingsection"},
      {S::Files, "files"},
      {S::MailTemplate, "mailtemplate"},
      {S::TournamentSchedule, nullptr},
      {S::EventSchedule, "eventschedule", true},
      {S::EventScheduleBlock, "eventscheduleblock", true},
      {S::EventScheduleItem, "eventscheduleitem", true},
      {S::EventPart, "eventpart", true},
      {S::EventBlock, "event", true},
  };
  ASSERT_EQ(std::size(sections), size_t(S::Count));
  int32_t withRows = 0;
  for (const auto& c : sections) {
    const QList<int32_t>& positions = reported[c.Section];
    const int32_t rows =
        c.Rows && (judo || !c.JudoOnly)
            ? FDM->Connection().execAndGet(std::string("SELECT count(*) FROM ") + c.Rows).getInt()
            : 0;
    SCOPED_TRACE(std::string(c.Rows ? c.Rows : "no bar") + " " + std::to_string(int32_t(c.Section)));
    if (rows == 0) {
      EXPECT_TRUE(positions.isEmpty());
      continue;
    }
    ++withRows;
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions.back(), 100);
    for (qsizetype i = 1; i < positions.size(); ++i)
      EXPECT_NE(positions[i], positions[i - 1]);
  }
  EXPECT_GT(withRows, 40) << "the tournament fills most tables";
}

}  // namespace
