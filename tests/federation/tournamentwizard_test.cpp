// The tournament wizard's set-up download, list filter and event mapping.
#include "federation/gui/frmtournamentwizard.h"
#include "federation/tournamentwizardform.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "online/xjxsync.h"
#include "tests/federation/mapfederationsettings.h"
#include "tests/federation/validationreplies.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace validationreplies {

QString Definition(const char* code, const char* name, int gender, int gameType, int minAge, int maxAge) {
  return Group("Event", Str("Code", QLatin1String(code)) + Str("Name", QLatin1String(name)) +
                            Int("GenderID", gender) + Int("GameTypeID", gameType) + Int("Min_Age", minAge) +
                            Int("Max_Age", maxAge));
}

QString SetupReply(const char* number, const QString& events, int category = 1) {
  return TScriptedTransport::Reply(Group(
      "Result", Str("Number", QLatin1String(number)) + Str("Name", QStringLiteral("Spring Open")) +
                    Str("Code", QStringLiteral("SITE-1")) + Str("WebsiteCode", QStringLiteral("WEB-1")) +
                    Str("XJXCode", QStringLiteral("XJX-1")) + Int("ID", 77) + Int("CategoryID", category) +
                    Group("Events", events)));
}

class TournamentWizardTest : public ::testing::Test {
 protected:
  TournamentWizardTest() {
    SetDefaultSyncTransport(&Transport);
    SetSyncServer(QStringLiteral("https://sync.platform.test"));
  }
  ~TournamentWizardTest() override {
    SetDefaultSyncTransport(nullptr);
    SetSyncServer(QString());
  }
  std::unique_ptr<TTournamentWizardForm> Form() {
    TTournamentWizardServices services;
    services.Sync.Synchronize = [](TXJXSync& sync) { return sync.Synchronize(); };
    services.LogActivity = [this](const QStringList& lines) { Log = lines; };
    auto form = std::make_unique<TTournamentWizardForm>(T, UI, Settings, services);
    form->UserName = QStringLiteral("organiser");
    form->Password = QStringLiteral("pw");
    return form;
  }
  void Answer(const QString& reply) {
    Transport.SetScript([reply](const QString&) { return TSyncReply{0, reply}; });
  }
  TTournamentInformation* Definition5(const char* key) {
    TTournamentInformation* info = T.TournamentInformations().Add();
    info->TournamentInformationType = 5;
    info->TournamentID = QLatin1String(key);
    return info;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  TMapFederationSettings Settings;
  QStringList Log;
};

TEST_F(TournamentWizardTest, AFirstDownloadMakesTheDefinitionAndTheSiteSettings) {
  Answer(SetupReply("T-1", Definition("MS1", "Men's singles", 1, 1, 0, 0)));
  auto form = Form();
  ASSERT_TRUE(form->ImportTournamentByKey(QStringLiteral("T-1"), true));
  const QString request = Transport.Requests().back();
  EXPECT_TRUE(request.contains(QStringLiteral("T-1")));
  EXPECT_FALSE(request.contains(QStringLiteral("StartDate")));
  TTournamentInformation* record =
      T.TournamentInformations().ItemByTypeTournamentID(5, QStringLiteral("t-1"));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TournamentName, QStringLiteral("Spring Open"));
  EXPECT_EQ(record->Unicode, QStringLiteral("XJX-1"));
  EXPECT_EQ(record->WebID, QStringLiteral("77"));
  EXPECT_EQ(Settings.Values.value(QStringLiteral("TournamentNr")), QStringLiteral("T-1"));
  EXPECT_EQ(Settings.Values.value(QStringLiteral("SiteCode")), QStringLiteral("SITE-1"));
  EXPECT_EQ(Settings.Values.value(QStringLiteral("WebID")), 77);
  EXPECT_TRUE(Log.contains(QStringLiteral("Tournament key: T-1")));
  // The set-up was imported: the event of the definition exists.
  ASSERT_EQ(T.Events().Count(), 1);
  EXPECT_EQ(T.Events()[0]->ForeignID, QStringLiteral("MS1"));
  EXPECT_TRUE(UI.Questions.isEmpty());
}

TEST_F(TournamentWizardTest, TheSameKeyAsksNothingAnotherKeyAsksFirst) {
  TTournamentInformation* own = Definition5("T-1");
  own->StartDate = 46000;
  own->EndDate = 46003;
  Answer(SetupReply("T-1", QString()));
  auto form = Form();
  ASSERT_TRUE(form->ImportTournamentByKey(QStringLiteral("T-1"), false));
  EXPECT_TRUE(UI.Questions.isEmpty());
  EXPECT_TRUE(Transport.Requests().back().contains(QStringLiteral("StartDate")));
  EXPECT_EQ(T.TournamentInformations().Count(), 1);

  UI.ExpectYesNo(QStringLiteral("[T-2]"), false);
  EXPECT_FALSE(form->ImportTournamentByKey(QStringLiteral("T-2"), false));
  EXPECT_EQ(Transport.Requests().size(), 1u);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(TournamentWizardTest, AnEventWhoseCodeLeftTheReplyIsUnlinked) {
  TTournamentInformation* own = Definition5("T-1");
  TEvent* kept = B.Event("MS");
  kept->ForeignID = QStringLiteral("MS1");
  kept->SetTournamentInformation(own);
  TEvent* gone = B.Event("WS");
  gone->ForeignID = QStringLiteral("WS9");
  gone->Grading = 3;
  gone->SetTournamentInformation(own);
  Answer(SetupReply("T-1", Definition("ms1", "Men's singles", 1, 1, 0, 0)));
  ASSERT_TRUE(Form()->DownloadTournament(QStringLiteral("T-1"), false));
  EXPECT_EQ(kept->TournamentInformation(), own);
  EXPECT_EQ(gone->TournamentInformation(), nullptr);
  EXPECT_EQ(gone->ForeignID, QString());
  EXPECT_EQ(gone->Grading, 0);
}

TEST_F(TournamentWizardTest, AFailedDownloadIsShownAndImportsNothing) {
  Transport.SetScript([](const QString&) {
    return TSyncReply{0,
                      TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(2000, QStringLiteral("No")))};
  });
  EXPECT_FALSE(Form()->ImportTournamentByKey(QStringLiteral("T-1"), true));
  EXPECT_EQ(T.TournamentInformations().Count(), 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: ")));
}

TEST_F(TournamentWizardTest, TheListFilterStripsAccentsFromNamesButNotFromTheSearch) {
  auto form = Form();
  form->Applications = {{0, 0, QStringLiteral("K-1"), QStringLiteral("Côte Open"), QStringLiteral("Série A"),
                         QStringLiteral("G7"), 3},
                        {0, 0, QStringLiteral("K-2"), QStringLiteral("Park Cup"), QString(), QString(), 1}};
  const auto keys = [&](const char* search) {
    form->FilterTournaments(QString::fromUtf8(search));
    std::vector<std::string> result;
    for (const TTournamentApplication* app : form->Filtered)
      result.push_back(app->TournamentKey.toStdString());
    return result;
  };
  EXPECT_EQ(keys(""), (std::vector<std::string>{"K-1", "K-2"}));
  EXPECT_EQ(keys("  COTE "), std::vector<std::string>{"K-1"});
  EXPECT_EQ(keys("serie"), std::vector<std::string>{"K-1"});
  EXPECT_EQ(keys("g7"), std::vector<std::string>{"K-1"});
  EXPECT_EQ(keys("k-2"), std::vector<std::string>{"K-2"});
  EXPECT_TRUE(keys("côte").empty());
}

TEST_F(TournamentWizardTest, AutoLinkTakesOnlyASingleCandidateAndLinksAreChecked) {
  T.SetOrganization(104);
  TEvent* ms = B.Event("MS");
  TEvent* wd1 = B.Event("WD A");
  wd1->Gender = 2;
  wd1->EventType = 2;
  TEvent* wd2 = B.Event("WD B");
  wd2->Gender = 2;
  wd2->EventType = 2;
  TEvent* senior = B.Event("MS 45");
  senior->MinAge = 45;
  Answer(SetupReply(
      "T-1", Definition("HE", "Heren enkel", 1, 1, 0, 0) + Definition("DD", "Dames dubbel", 2, 2, 0, 0)));
  auto form = Form();
  ASSERT_TRUE(form->DownloadTournament(QStringLiteral("T-1"), false));
  form->AutoLinkEvents();
  EXPECT_EQ(ms->ForeignID, QStringLiteral("HE"));
  EXPECT_EQ(wd1->ForeignID, QString());  // two candidates: none linked
  form->FillDefinitionList();
  form->FillEventList();
  ASSERT_EQ(form->Definitions.size(), 2u);
  EXPECT_EQ(form->Definitions[0].Event, ms);
  EXPECT_EQ(form->FreeEvents.size(), 3u);

  struct TCase {
    int Row;
    TEvent* Event;
    const char* Message;
    bool Yes;
    bool Linked;
  };
  for (const TCase& c : {TCase{-1, wd1, "Error: U moet links", false, false},
                         TCase{1, nullptr, "Error: U moet rechts", false, false},
                         TCase{1, ms, "Error: Het geslacht", false, false},
                         TCase{0, senior, "De minimumleeftijd in de definitie(0)", false, false},
                         TCase{0, senior, "De minimumleeftijd in de definitie(0)", true, true},
                         TCase{1, wd2, "", false, true}}) {
    UI.Messages.clear();
    const QString expected = QString::fromUtf8(c.Message);
    const bool question = expected.startsWith(QStringLiteral("De "));
    if (question)
      UI.ExpectYesNo(expected, c.Yes);
    EXPECT_EQ(form->Link(c.Row, c.Event), c.Linked) << c.Message;
    if (!question && !expected.isEmpty()) {
      ASSERT_EQ(UI.Messages.size(), 1) << c.Message;
      EXPECT_TRUE(UI.Messages[0].startsWith(expected)) << qPrintable(UI.Messages[0]);
    }
    EXPECT_TRUE(UI.AllUsed()) << c.Message;
  }
  EXPECT_EQ(form->Definitions[1].Event, wd2);
  form->ImportMappedSetup(QString(), QString());
  EXPECT_TRUE(form->MappingCompleted);
  EXPECT_EQ(wd2->ForeignID, QStringLiteral("DD"));
  EXPECT_EQ(senior->ForeignID, QStringLiteral("HE"));
  EXPECT_EQ(ms->ForeignID, QString());  // left in the free list: unlinked
}

TEST_F(TournamentWizardTest, RegionalEntriesAreNumberedPerEventOverMainAndQualifying) {
  TEvent* ms = B.Event("MS");
  TStage* main = B.Stage(ms, 1);
  TStage* qualifying = B.Stage(ms, 2);
  TStage* excluded = B.Stage(ms, 9999);
  const auto entry = [&](TStage* stage, int32_t type, int32_t position) {
    TEntry* e = B.Entry(ms);
    e->AcceptType = type;
    e->AcceptPosition = position;
    e->AddToStage(stage);
    return e;
  };
  TEntry* second = entry(main, 1, 2);
  TEntry* first = entry(main, 1, 1);
  TEntry* wildCard = entry(main, 5, 4);
  TEntry* qualifier = entry(qualifying, 1, 1);
  TEntry* out = entry(excluded, 1, 1);
  Form()->RenumberRegionalEntries();
  EXPECT_EQ(first->QOROrder + 1, second->QOROrder);
  EXPECT_EQ(qualifier->QOROrder, 4);  // the qualifying stage follows the main stage
  EXPECT_EQ(wildCard->AcceptPosition, 0);
  EXPECT_GE(wildCard->QOROrder, 1);
  EXPECT_LE(wildCard->QOROrder, 3);
  EXPECT_EQ(out->QOROrder, 0);
}

TEST_F(TournamentWizardTest, TheWindowDownloadsByKeyAndFinishesTheMappingPage) {
  T.SetOrganization(104);
  TEvent* ws = B.Event("WS");
  ws->Gender = 2;
  Answer(SetupReply(
      "T-1", Definition("DE", "Dames enkel", 2, 1, 0, 0) + Definition("HE", "Heren enkel", 1, 1, 0, 0)));
  auto form = Form();
  TfrmTournamentWizard dialog(*form, UI, false);
  dialog.show();
  dialog.btnNext->click();
  ASSERT_EQ(UI.Messages.size(), 1);  // no user name
  dialog.edtUserName->setText(QStringLiteral("organiser"));
  dialog.edtTournamentKey->setText(QStringLiteral(" T-1 "));
  dialog.btnNext->click();
  // The women's event was linked by itself; the men's definition waits on the mapping page.
  ASSERT_EQ(dialog.lvOnderdeel->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.lvOnderdeel->topLevelItem(0)->text(1), QStringLiteral("WS"));
  EXPECT_EQ(dialog.lvOnderdeel->topLevelItem(1)->text(1), QString());
  EXPECT_FALSE(dialog.btnCancel->isEnabled());
  dialog.reject();  // the mapping page cannot be left before its import
  EXPECT_TRUE(dialog.isVisible());
  dialog.edtFee1->setText(QStringLiteral("abc"));
  dialog.btnNext->click();
  EXPECT_TRUE(UI.Messages.last().endsWith(QStringLiteral("Invalid amount entered")));
  dialog.edtFee1->setText(QStringLiteral("12"));
  dialog.btnNext->click();
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  EXPECT_TRUE(form->MappingCompleted);
  EXPECT_EQ(ws->ForeignID, QStringLiteral("DE"));
  EXPECT_EQ(T.Events().Count(), 2);  // the men's definition made its own event
}

}  // namespace validationreplies
