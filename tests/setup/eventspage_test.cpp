#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/people/entry.h"
#include "model/rankings/playerlevel.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/tournamentbuilder.h"

#include <SQLiteCpp/Database.h>

namespace {

class EventsPageTest : public PropertiesTest {
 protected:
  TEvent* Event(const char* name, int32_t gender = 1, int32_t type = 1) {
    TEvent* event = Tournament.Events().Add();
    event->Name = QString::fromLatin1(name);
    event->Gender = gender;
    event->EventType = type;
    event->Save();
    return event;
  }
  void Select(TTournamentPropertiesForm& form, TEvent* event) {
    form.LoadEvents();
    form.Lists[plEvents].Select(event);
    ASSERT_GE(form.Lists[plEvents].Selected, 0);
  }
  void Publish() {
    Settings().SetSettingString(QStringLiteral("UniCode"), QStringLiteral("202501011200001234"));
  }
  std::unique_ptr<TTournamentPropertiesForm> Published() {
    Publish();
    TTournamentPropertiesContext context = Context();
    context.OnlineLinkCode = QStringLiteral("LINK");
    return std::make_unique<TTournamentPropertiesForm>(context);
  }
  int64_t Rows(const char* table) {
    return DM.Connection().execAndGet(std::string("SELECT count(*) FROM [") + table + "]").getInt64();
  }
};

TEST_F(EventsPageTest, ListShowsTheLastEventFirstThenByName) {
  TEvent* parent = Event("Mixed", 3, 2);
  Event("Boys", 4);
  TEvent* child = Event("Another");
  child->SetParentEvent(parent);
  child->MinAge = 12;
  child->Fee = Currency::FromInt(8);
  auto form = Open();
  const TPropertiesList& list = form->Lists[plEvents];
  QStringList captions;
  for (const TPropertiesListRow& row : list.Rows)
    captions << row.Caption;
  EXPECT_EQ(captions, (QStringList{"Another", "Boys", "Mixed"}));
  EXPECT_EQ(list.Rows[0].SubItems, (QStringList{"Men", "Singles", "", "12", "",
                                                FormatCurrencyAmount(Currency::FromInt(8)), "> Mixed"}));
  EXPECT_EQ(list.Rows[2].SubItems[1], QStringLiteral("Doubles"));
  EXPECT_EQ(list.Columns.size(), 8u);
}

TEST_F(EventsPageTest, RefusalsOfDelete) {
  TTournamentBuilder builder(Tournament);
  TEvent* withDraw = builder.Event("Drawn");
  builder.KnockOut(withDraw, 4);
  TEvent* parent = Event("Parent");
  Event("Child")->SetParentEvent(parent);
  auto form = Open();
  Select(*form, withDraw);
  form->Run(plEvents, TListCommand::Delete);
  Select(*form, parent);
  form->Run(plEvents, TListCommand::Delete);
  EXPECT_EQ(UI.Messages,
            (QStringList{"Error: This event still has draws.", "Error: This event cannot be deleted."}));
  EXPECT_EQ(Tournament.Events().Count(), 3);
}

TEST_F(EventsPageTest, OnlineEntriesRefuseBeforeAnythingIsDeleted) {
  TTournamentBuilder builder(Tournament);
  TEvent* event = Event("MS");
  for (int i = 0; i < 3; ++i) {
    TEntry* entry = builder.Entry(event);
    entry->Save();
  }
  ASSERT_EQ(Rows("entry"), 3);
  auto form = Published();
  Select(*form, event);
  Online.Answer = 2;
  UI.ExpectYesNo(QStringLiteral("The event MS still has 3 entries."), true);
  form->Run(plEvents, TListCommand::Delete);
  ASSERT_EQ(Online.Requests.size(), 1u);
  EXPECT_EQ(Online.Requests[0].Code, QStringLiteral("202501011200001234"));
  EXPECT_EQ(Online.Requests[0].EventID, event->ID());
  EXPECT_EQ(Online.Requests[0].Timeout, 5000);
  EXPECT_EQ(
      UI.Messages,
      QStringList{"Error: You cannot delete event MS. It has 2 online entries.\r\n\r\nYou can disably the "
                  "online entry for this event on the publish screen."});
  // The entries stay with the event (the original had deleted them already).
  EXPECT_EQ(event->NumEntries(), 3);
  EXPECT_EQ(Rows("entry"), 3);
  EXPECT_EQ(Tournament.Events().Count(), 1);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EventsPageTest, WithoutOnlineEntriesEntriesAndEventGoTogether) {
  TTournamentBuilder builder(Tournament);
  TEvent* event = Event("MS");
  Event("WS", 2);
  builder.Entry(event)->Save();
  auto form = Published();
  Select(*form, event);
  Online.Answer = 0;
  UI.ExpectYesNo(QStringLiteral("still has 1 entries"), true);
  form->Run(plEvents, TListCommand::Delete);
  EXPECT_EQ(Tournament.Events().Count(), 1);
  EXPECT_EQ(Rows("entry"), 0);
  EXPECT_EQ(Rows("event"), 1);
  EXPECT_EQ(form->Lists[plEvents].Rows.size(), 1u);
  EXPECT_EQ(form->Lists[plEvents].Selected, 0);
}

TEST_F(EventsPageTest, AnUnreachablePlatformAsksAboutThePublishedTournament) {
  TEvent* event = Event("MS");
  auto form = Published();
  Select(*form, event);
  Online.HoldAnswer = true;
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete event MS?"), true);
  form->Run(plEvents, TListCommand::Delete);
  // The page waits: nothing is deleted and no command runs until the answer.
  EXPECT_TRUE(form->WaitingForPlatform());
  EXPECT_FALSE(form->CanRun(plEvents, TListCommand::Delete));
  EXPECT_EQ(Tournament.Events().Count(), 1);
  UI.ExpectYesNo(QStringLiteral("Your tournament has been published online, if you delete the event MS"),
                 false);
  Online.Pending(std::nullopt);
  EXPECT_FALSE(form->WaitingForPlatform());
  EXPECT_EQ(Tournament.Events().Count(), 1);
  // Yes deletes it.
  Online.HoldAnswer = false;
  Online.Answer.reset();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete event MS?"), true)
      .ExpectYesNo(QStringLiteral("published online"), true);
  form->Run(plEvents, TListCommand::Delete);
  EXPECT_EQ(Tournament.Events().Count(), 0);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EventsPageTest, AnAnswerAfterTheDialogClosedIsDropped) {
  TEvent* event = Event("MS");
  {
    auto form = Published();
    Select(*form, event);
    Online.HoldAnswer = true;
    UI.ExpectYesNo(QStringLiteral("delete event MS"), true);
    form->Run(plEvents, TListCommand::Delete);
  }
  Online.Pending(0);
  EXPECT_EQ(Tournament.Events().Count(), 1);
}

TEST_F(EventsPageTest, ANeverPublishedTournamentDeletesWithoutAskingThePlatform) {
  TEvent* event = Event("MS");
  auto form = Open();
  Select(*form, event);
  UI.ExpectYesNo(QStringLiteral("delete event MS"), true);
  form->Run(plEvents, TListCommand::Delete);
  EXPECT_TRUE(Online.Requests.empty());
  EXPECT_EQ(Tournament.Events().Count(), 0);
}

TEST_F(EventsPageTest, FederationGuards) {
  Dialogs.Present = {TSetupDialog::EventProperties, TSetupDialog::EventPicker};
  const QString webservice = QStringLiteral(
      "Information: This tournament has been created using the webservice. You are not allowed to add or "
      "edit "
      "events.");
  const QString knltb = QStringLiteral(
      "Information: Dit toernooi is gedownload van de KNLTB. U kunt geen onderdelen aanpassen of "
      "verwijderen.");
  {
    Use(sportTennis, 17);
    Settings().SetSettingString(QStringLiteral("LTASiebelID"), QStringLiteral("S-1"));
    TEvent* event = Event("MS");
    auto form = Open();
    Select(*form, event);
    for (TListCommand command : {TListCommand::Add, TListCommand::Pick, TListCommand::Delete})
      form->Run(plEvents, command);
    EXPECT_EQ(UI.Messages, (QStringList{webservice, webservice, webservice}));
    form->Run(plEvents, TListCommand::Edit);
    EXPECT_EQ(Dialogs.Opened, QStringList{"Event"});
    Settings().DeleteSetting(QStringLiteral("LTASiebelID"));
    event->Delete();
  }
  UI.Messages.clear();
  Dialogs.Opened.clear();
  {
    Use(sportTennis, 104);
    Settings().SetSettingBool(QStringLiteral("KNLTBDownload"), true);
    auto form = Open();
    form->Run(plEvents, TListCommand::Add);
    form->Run(plEvents, TListCommand::Pick);
    EXPECT_EQ(UI.Messages, (QStringList{knltb, knltb}));
    EXPECT_TRUE(Dialogs.Opened.isEmpty());
    // A linked event is refused even when the tournament was not downloaded.
    Settings().SetSettingBool(QStringLiteral("KNLTBDownload"), false);
    TEvent* linked = Event("Linked");
    linked->SetTournamentInformation(Tournament.TournamentInformations().Add());
    Select(*form, linked);
    form->Run(plEvents, TListCommand::Delete);
    EXPECT_EQ(UI.Messages.last(),
              QStringLiteral("Information: Dit toernooi-onderdeel is gedownload van de KNLTB. U kunt dit "
                             "onderdeel niet verwijderen."));
    EXPECT_EQ(Tournament.Events().Count(), 1);
  }
}

TEST_F(EventsPageTest, AddWarnsAboutLookAlikesAndLogs) {
  Dialogs.Present = {TSetupDialog::EventProperties};
  Event("MS", 1, 1);
  Event("Men's Singles", 1, 1)->SetParentEvent(Tournament.Events()[0]);  // children are not compared
  Event("WS", 2, 1);
  QStringList log;
  Tournament.OnSaveTournamentLog = [&log](int32_t category, int32_t action, const QString& text, int32_t) {
    log << QStringLiteral("%1/%2 ").arg(category).arg(action) + text;
  };
  auto form = Open();
  Dialogs.OnEdit = [](TEntity* e) { static_cast<TEvent*>(e)->Name = QStringLiteral("WS"); };
  form->Run(plEvents, TListCommand::Add);
  EXPECT_EQ(UI.Messages,
            (QStringList{
                "Warning: The events MS and WS have the same properties.\r\n\r\nPlease note that you can "
                "have more draws in the same event.\r\nThis way you can organize the qualification and the "
                "main draw in the same event.",
                "Warning: You have 2 events with the same name [WS]."}));
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].startsWith(QStringLiteral("9/19 ADD Event")));
  EXPECT_NE(log[0].indexOf(QStringLiteral("Name:WS")), -1);
  EXPECT_EQ(Tournament.Events().Count(), 4);
  EXPECT_EQ(form->Lists[plEvents].SelectedEntity(), Tournament.Events()[3]);

  // A cancelled dialog takes the new event back.
  Dialogs.EditAnswer = false;
  form->Run(plEvents, TListCommand::Add);
  EXPECT_EQ(Tournament.Events().Count(), 4);
  EXPECT_EQ(log.filter(QStringLiteral("ADD Event")).size(), 1);
}

TEST_F(EventsPageTest, EditingAParentToDoublesChangesItsChildren) {
  Dialogs.Present = {TSetupDialog::EventProperties};
  TEvent* parent = Event("Open");
  TEvent* child = Event("Open B");
  child->SetParentEvent(parent);
  auto form = Open();
  Select(*form, parent);
  Dialogs.OnEdit = [](TEntity* e) {
    auto* event = static_cast<TEvent*>(e);
    event->EventType = 2;
    event->MinAge = 35;
    event->Save();
  };
  form->Run(plEvents, TListCommand::Edit);
  EXPECT_EQ(child->EventType, 2);
  EXPECT_EQ(child->MinAge, 35);
  EXPECT_EQ(DM.Connection()
                .execAndGet("SELECT eventtype FROM [event] WHERE id = " + std::to_string(child->ID()))
                .getInt(),
            2);
}

TEST_F(EventsPageTest, PickedRowsBecomeEvents) {
  Dialogs.Present = {TSetupDialog::EventPicker};
  struct TCase {
    int32_t Organization;
    bool Separate;
  } cases[] = {{54, false}, {5, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Organization);
    Use(sportTennis, c.Organization);
    TPickedEvents picked;
    picked.FeeText = QStringLiteral("12.50");
    picked.Rows = {{QStringLiteral("MS"), {"Men", "Singles", "", "", "", "", "", "", "", ""}, true},
                   {QStringLiteral("WD 35"), {"women", "Doubles", "", "35", "", "", "", "", "2", ""}, true},
                   {QStringLiteral("Skipped"), {"Men", "Singles"}, false}};
    Dialogs.Picked = picked;
    const int32_t before = Tournament.Events().Count();
    auto form = Open();
    form->Run(plEvents, TListCommand::Pick);
    ASSERT_EQ(Tournament.Events().Count(), before + 2);
    TEvent* ms = Tournament.Events()[before];
    TEvent* wd = Tournament.Events()[before + 1];
    EXPECT_EQ(ms->Gender, 1);
    EXPECT_EQ(ms->EventType, 1);
    EXPECT_EQ(ms->SeparateSeeding(), c.Separate);
    EXPECT_EQ(ms->Fee, Currency::FromRaw(125000));
    EXPECT_FALSE(ms->Stages().IsEmpty());
    EXPECT_EQ(wd->Gender, 2);
    EXPECT_EQ(wd->EventType, 2);
    EXPECT_EQ(wd->MinAge, 35);
    EXPECT_EQ(wd->Grading, 2);
    EXPECT_EQ(form->Lists[plEvents].Rows.size(), size_t(before + 2));
  }
}

}  // namespace
