#include "model/information/tournamentinformation.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/onlineentry.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/sysarchiveresources.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Tables given as lines, in place of the system archive.
class TFakeResources final : public IModelResources {
 public:
  QStringList Lines(const QString& memberName) override {
    Asked << memberName;
    return Data;
  }
  QStringList Data, Asked;
};

}  // namespace

TEST(TournamentInformation, InitAddsTheThreeRecordsWithTheEditionsCircuit) {
  struct {
    int edition;
    bool emptyCircuit;
  } cases[] = {{edJX, true},      {edRERUD, false},  {edDEZURA, false}, {edMVJX, false},
               {edRUREDI, false}, {edZIVOVA, false}, {edRURODE, false}, {3, true}};
  QStringList circuits;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    TScopedProgramContext context;
    context->Edition = c.edition;
    TTournament t;
    TRecordingSink sink(t);
    t.TournamentInformations().Init();
    ASSERT_EQ(t.TournamentInformations().Count(), 3);
    EXPECT_TRUE(sink.Lines.isEmpty());  // Init saves nothing
    TTournamentInformation* general = t.TournamentInformation;
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->TournamentInformationType, 1);
    EXPECT_EQ(general->ID(), 0);
    EXPECT_EQ(general->Circuit.isEmpty(), c.emptyCircuit);
    if (!c.emptyCircuit)
      circuits << general->Circuit;
    EXPECT_EQ(t.MensInformation->Gender, 1);
    EXPECT_EQ(t.WomensInformation->Gender, 2);
    EXPECT_EQ(t.WomensInformation->TournamentInformationType, 3);
    EXPECT_FALSE(t.MensInformation->Circuit.isEmpty());
  }
  circuits.removeDuplicates();
  EXPECT_EQ(circuits.size(), 6);  // each federation edition its own tour
}

TEST(TournamentInformation, InitOnExistingRecordsOnlyPointsAtTheFirstOfEachType) {
  TTournament t;
  TTournamentInformations& records = t.TournamentInformations();
  TTournamentInformation* women = records.Add();
  women->TournamentInformationType = 3;
  TTournamentInformation* general = records.Add();
  general->TournamentInformationType = 1;
  records.Add()->TournamentInformationType = 1;
  TTournamentInformation* men = records.Add();
  men->TournamentInformationType = 2;
  records.Init();
  EXPECT_EQ(records.Count(), 4);
  EXPECT_EQ(t.TournamentInformation, general);
  EXPECT_EQ(t.MensInformation, men);
  EXPECT_EQ(t.WomensInformation, women);
}

TEST(TournamentInformation, LookUpsAndTheOnlinePlatformsOrganization) {
  TTournament t;
  TTournamentInformations& records = t.TournamentInformations();
  EXPECT_EQ(records.TournamentOrganization(), -1);
  TTournamentInformation* first = records.Add();
  first->TournamentInformationType = 5;
  first->Organization = 17;
  first->TournamentID = QStringLiteral("Ab-1");
  TTournamentInformation* second = records.Add();
  second->TournamentInformationType = 5;
  second->Organization = 21;
  second->TournamentID = QStringLiteral("ab-1");
  TTournamentInformation* key = records.Add();
  key->TournamentInformationType = 4;
  key->TournamentID = QStringLiteral("AB-1");
  EXPECT_EQ(records.TournamentOrganization(), 21);  // the later one
  EXPECT_EQ(records.ItemByType(0), nullptr);
  EXPECT_EQ(records.ItemByType(5), first);
  EXPECT_EQ(records.ItemByTournamentID(QStringLiteral("AB-1")), first);
  EXPECT_EQ(records.ItemByTournamentID(QString()), nullptr);
  EXPECT_EQ(records.ItemByTypeTournamentID(4, QStringLiteral("ab-1")), key);
  EXPECT_EQ(records.ItemByTypeTournamentID(4, QString()), nullptr);
}

TEST(TournamentInformation, PrizeMoneyAsString) {
  TTournament t;
  TTournamentInformation* record = t.TournamentInformations().Add();
  record->SetPrizeMoney(25000);
  EXPECT_EQ(Std(record->PrizeMoneyAsString()), "25000");
  record->Hospitality = true;
  EXPECT_EQ(Std(record->PrizeMoneyAsString()), "25000+H");
}

TEST(TournamentInformation, TheShippedMensDollarTableGivesTheRoundMoney) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), dir.filePath(QStringLiteral("JXSYS.DAT"))));
  TScopedProgramContext context;
  context->ProgramFolder = dir.path() + QLatin1Char('/');
  TTournament t;
  TSysArchiveResources archive;
  t.Context().SetResources(&archive);
  t.TournamentInformations().Init();
  TTournamentInformation* men = t.MensInformation;
  men->SetPrizeMoney(15000);
  struct {
    int code;
    double amount;
  } rounds[] = {{1, 2160},  {2, 1272},  {3, 753},   {4, 438},   {5, 258},   {6, 156},  {7, 0},
                {101, 930}, {102, 540}, {103, 324}, {104, 192}, {105, 108}, {1001, 0}, {1002, 0},
                {1003, 0},  {8, 0},     {0, 0},     {106, 0},   {100, 0},   {1004, 0}};
  for (const auto& r : rounds)
    EXPECT_EQ(men->RoundMoney(r.code), r.amount) << r.code;
  t.Context().SetResources(nullptr);
}

TEST(TournamentInformation, ALevelWithoutATableChangesNothingAndSaysSo) {
  TTournament t;
  TRecordingNotifier notifier;
  t.Context().SetNotifier(&notifier);
  TFakeResources resources;
  resources.Data = {QStringLiteral("# comment"), QStringLiteral("USD;1;15000;main;0;1;2;3;4;5;6;7;8;9;10;11"),
                    QStringLiteral("USD;1;15000;qual;1;2;3")};
  t.Context().SetResources(&resources);
  t.TournamentInformations().Init();
  TTournamentInformation* men = t.MensInformation;
  TTournamentInformation* women = t.WomensInformation;
  TTournamentInformation* general = t.TournamentInformation;

  men->SetPrizeMoney(15000);
  EXPECT_EQ(men->RoundMoney(1), 6);
  EXPECT_EQ(resources.Asked.value(0), QStringLiteral("prizemoney\\prizetables.csv"));

  // The euro table of the level is missing: a message, and the dollar breakdown stays.
  men->SetPrizeMoneyCurrency(pmEUR);
  EXPECT_EQ(notifier.Messages.size(), 1);
  EXPECT_EQ(men->RoundMoney(1), 6);
  EXPECT_EQ(men->PrizeMoneyCurrency(), pmEUR);
  men->SetPrizeMoneyCurrency(pmUSD);

  // A level the breakdown has no table for at all keeps it silently; so does gender 0.
  const int asked = resources.Asked.size();
  women->SetPrizeMoney(20000);
  general->SetPrizeMoney(15000);
  EXPECT_EQ(resources.Asked.size(), asked);
  EXPECT_EQ(notifier.Messages.size(), 1);
  EXPECT_EQ(general->RoundMoney(1), 0);

  // While a file loads the missing table is not reported.
  t.State |= tsLoading;
  men->SetPrizeMoney(30000);
  EXPECT_EQ(notifier.Messages.size(), 1);
  EXPECT_EQ(men->PrizeMoney(), 30000);
  EXPECT_EQ(men->RoundMoney(1), 6);
  t.Context().SetResources(nullptr);
  t.Context().SetNotifier(nullptr);
}

TEST(TournamentInformation, WomensLargeLevelsTakeTheVariantsTheirEventsNeed) {
  TTournament t;
  TFakeResources resources;
  resources.Data = {QStringLiteral("USD;2;30000;main;1;1;1;1;1;1;1;1;1;1;1;1"),
                    QStringLiteral("USD;2;30000;qual;2;2;2"),
                    QStringLiteral("USD;2;30000;main48;3;3;3;3;3;3;3;3;3;3;3;3"),
                    QStringLiteral("USD;2;30000;qual64;4;4;4")};
  t.Context().SetResources(&resources);
  t.TournamentInformations().Init();
  TTournamentInformation* women = t.WomensInformation;
  women->SetPrizeMoney(30000);
  EXPECT_EQ(women->RoundMoney(1), 1);
  EXPECT_EQ(women->RoundMoney(1001), 2);

  TEvent* singles = t.Events().Add();
  singles->Gender = 2;
  singles->EventType = 1;
  singles->MainDrawSize = 48;
  singles->QualDrawSize = 16;
  women->SetPrizeMoney(30000);
  EXPECT_EQ(women->RoundMoney(1), 3);
  EXPECT_EQ(women->RoundMoney(1001), 2);
  singles->QualDrawSize = 64;
  singles->EventType = 2;  // doubles events do not count
  women->SetPrizeMoney(30000);
  EXPECT_EQ(women->RoundMoney(1001), 2);
  EXPECT_EQ(women->RoundMoney(1), 1);
  singles->EventType = 1;
  women->SetPrizeMoney(30000);
  EXPECT_EQ(women->RoundMoney(1001), 4);
  t.Context().SetResources(nullptr);
}

TEST(EntryForm, TotalCountByFieldType) {
  TTournament t;
  struct {
    int32_t type;
    std::vector<std::pair<int32_t, const char*>> answers;
    int32_t total;
  } cases[] = {
      {ftNumber, {{2, ""}, {-1, ""}, {5, "x"}}, 6},  // negative quantities count as they are
      {ftText, {{0, "shirt"}, {0, " \t "}, {0, ""}, {3, "L"}}, 2},
      {ftYesNo, {{1, ""}, {0, "yes"}, {-2, ""}, {4, ""}}, 2},
  };
  for (const auto& c : cases) {
    TEntryFormItem* field = t.EntryFormItems().Add();
    field->FieldType = c.type;
    for (const auto& [quantity, text] : c.answers) {
      TPlayerEntryFormItem* answer = t.PlayerEntryFormItems().Add();
      answer->SetEntryFormItem(field);
      answer->Quantity = quantity;
      answer->Text = QString::fromUtf8(text);
    }
    EXPECT_EQ(field->TotalCount(), c.total) << c.type;
    EXPECT_TRUE(field->CanDelete());
  }
}

TEST(EntryForm, MoveRenumbersAndSavesWhatChanged) {
  TTournament t;
  TRecordingSink sink(t);
  TEntryFormItems& fields = t.EntryFormItems();
  for (const char* name : {"Meal", "Shirt", "Parking"}) {
    TEntryFormItem* field = fields.Add();
    field->FieldName = QString::fromUtf8(name);
    field->DisplayOrder = fields.Count() - 1;
    field->Save();
  }
  sink.TakeLines();
  TEntryFormItem* meal = fields.ItemByName(QStringLiteral("MEAL"));
  ASSERT_NE(meal, nullptr);
  EXPECT_EQ(fields.ItemByName(QStringLiteral("Meals")), nullptr);
  fields.MoveUp(meal);  // the first moved up: nothing
  EXPECT_TRUE(sink.Lines.isEmpty());
  fields.MoveDown(meal);
  EXPECT_EQ(fields[1], meal);
  EXPECT_EQ(meal->DisplayOrder, 1);
  EXPECT_EQ(fields[0]->DisplayOrder, 0);
  EXPECT_EQ(sink.TakeLines(),
            QStringList({QStringLiteral("save EntryFormItem 2"), QStringLiteral("save EntryFormItem 1")}));
  fields.MoveDown(fields[2]);  // the last moved down: nothing
  EXPECT_TRUE(sink.Lines.isEmpty());
}

TEST(EntryForm, DeletingAFieldDeletesItsAnswersFirst) {
  TTournament t;
  TRecordingSink sink(t);
  TEntryFormItem* field = t.EntryFormItems().Add();
  field->Save();
  for (int i = 0; i < 2; ++i) {
    TPlayerEntryFormItem* answer = t.PlayerEntryFormItems().Add();
    answer->SetEntryFormItem(field);
    answer->Save();
  }
  sink.TakeLines();
  field->Delete();
  EXPECT_EQ(sink.Lines, QStringList({QStringLiteral("delete PlayerEntryFormItem 2"),
                                     QStringLiteral("delete PlayerEntryFormItem 3"),
                                     QStringLiteral("delete EntryFormItem 1")}));
}

TEST(OnlineEntries, FindEvent) {
  TTournament t;
  TPlayer* player = t.Players().Add();
  TEvent* event = t.Events().Add();
  TOnlineEntry* withoutEvent = t.OnlineEntries().Add();
  withoutEvent->SetPlayer(player);
  TOnlineEntry* entry = t.OnlineEntries().Add();
  entry->SetPlayer(player);
  entry->SetEvent(event);
  EXPECT_EQ(player->OnlineEntries().FindEvent(nullptr), nullptr);
  EXPECT_EQ(player->OnlineEntries().FindEvent(event), entry);
  EXPECT_EQ(event->OnlineEntries().FindEvent(event), entry);
  EXPECT_EQ(event->OnlineEntries().FindEvent(t.Events().Add()), nullptr);
}
