// The results submission against a scripted federation service: keys, the refused upload, the
// completion question, code of conduct, faults and the publish-day warning.
#include "federation/qorresultsform.h"

#include "federation/korvelhttprio.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"

#include "tests/federation/scriptedservice.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

#include <string>
#include <vector>

namespace {

using TService = TScriptedFederationService;
const TDateTime SubmitDay = EncodeDate(2026, 7, 6);

TLoopbackReply Answer(const char* operation, const char* inner) {
  return TService::Xml(TService::Response(QString::fromLatin1(operation), QString::fromLatin1(inner)));
}

TLoopbackReply Uploadable(const char* operation, bool yes) {
  const QString name = QString::fromLatin1(operation);
  return TService::Xml(TService::Response(
      name, QStringLiteral("<s:%1Result>%2</s:%1Result>").arg(name, yes ? u"true"_qs : u"false"_qs)));
}

class QORResultsTest : public ::testing::Test {
 protected:
  QORResultsTest() {
    Context->Clock = &Clock;
    Context->Edition = edRERUD;
    Settings[u"TournamentIDMens"_qs] = u"M-100"_qs;
    Settings[u"TournamentIDWomens"_qs] = u"W-200"_qs;
    Services.Service = [] {
      return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    };
    Services.ReadInteger = [this](const QString& name, int32_t fallback) {
      return Settings.value(name, fallback).toInt();
    };
    Services.WriteInteger = [this](const QString& name, int32_t value) { Settings[name] = value; };
    Services.ReadString = [this](const QString& name) { return Settings.value(name).toString(); };
    Services.WriteDate = [this](const QString& name, TDateTime value) { Settings[name] = value; };
    Services.WriteBackup = [](const QString&) {};
    Services.PutBackup = [this](const QString&, const QString& remoteName) {
      ++Backups;
      BackupName = remoteName;
    };
    T.MensInformation = T.TournamentInformations().Add();
    T.MensInformation->TournamentID = u"M-100"_qs;
    Service.Script(u"IsTournamentResultsUploadable"_qs, Uploadable("IsTournamentResultsUploadable", true));
    Service.Script(u"SetTournamentResults"_qs, Answer("SetTournamentResults", ""));
    Service.Script(u"IsTournamentCodeOfConductUploadable"_qs, Uploadable("IsTournamentCodeOfConductUploadable", true));
    Service.Script(u"SetTournamentCodeOfConduct"_qs, Answer("SetTournamentCodeOfConduct", ""));
    for (int d = 0; d < 3; ++d)
      T.TournamentDays().Add()->Date = SubmitDay + d;
  }

  // A two-line knock-out of two new players of the event's gender.
  TDraw* Final(TEvent* event) {
    TDraw* draw = B.KnockOut(event, 2);
    for (int32_t planning : {2001, 2002})
      draw->MatchByPlanning(planning)->Entry()->SetPlayer1(B.Person("P", event->Gender));
    return draw;
  }
  TEvent* Event(const char* name, int32_t gender) {
    TEvent* event = B.Event(name);
    event->Gender = gender;
    return event;
  }

  std::unique_ptr<TQORResultsForm> Form() {
    B.AssignIDs();
    auto form = std::make_unique<TQORResultsForm>(T, UI, Services);
    form->UserName = u"ref"_qs;
    form->Password = u"secret"_qs;
    return form;
  }
  std::vector<std::string> Operations() const {
    std::vector<std::string> names;
    for (const TLoopbackRequest& r : Service.Requests()) {
      const QByteArray action = r.Header("SOAPAction").replace("\"", "");
      names.push_back(action.mid(action.lastIndexOf(':') + 1).toStdString());
    }
    return names;
  }
  QByteArray Body(const char* operation) const {
    for (const TLoopbackRequest& r : Service.Requests())
      if (r.Header("SOAPAction").contains(operation))
        return r.Body;
    return {};
  }

  TScopedProgramContext Context;
  TFakeClock Clock{SubmitDay + 0.5};
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TService Service;
  TQORResultsServices Services;
  QHash<QString, QVariant> Settings;
  int Backups = 0;
  QString BackupName;
};

TEST_F(QORResultsTest, MenOnlySendOneTournamentCheckedWithTheMensKey) {
  Final(Event("MS", 1));
  {
    auto form = Form();
    ASSERT_TRUE(form->RunSubmission());
    EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentResultsUploadable", "SetTournamentResults"}));
    EXPECT_TRUE(Body("IsTournamentResultsUploadable").contains("M-100"));
    EXPECT_EQ(Body("SetTournamentResults").count("TournamentDataContract>"), 2);  // one open, one close
    ASSERT_EQ(form->Tasks.size(), 2u);
    EXPECT_EQ(form->Tasks[0].Text, u"Upload tournament data M-100"_qs);
    EXPECT_EQ(form->Tasks[0].State, TQORResultsForm::TTaskState::Done);
    EXPECT_EQ(form->Tasks[1].Text, u"Upload backup"_qs);
    EXPECT_EQ(form->Tasks[1].State, TQORResultsForm::TTaskState::Done);
    EXPECT_EQ(Backups, 1);
    EXPECT_EQ(BackupName, u"M-100.JXBACKUP"_qs);
    EXPECT_EQ(Settings.value(u"LastPublicationCompleted"_qs).toDouble(), 0.0);  // publish day "None"
  }}

TEST_F(QORResultsTest, MenAndWomenGoInOnePackageCheckedWithTheWomensKey) {
  Final(Event("MS", 1));
  Final(Event("WS", 2));
  Settings[u"PublishScheduledMatches"_qs] = 3;  // the second day
  auto form = Form();
  ASSERT_TRUE(form->RunSubmission());
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentResultsUploadable", "SetTournamentResults"}));
  EXPECT_TRUE(Body("IsTournamentResultsUploadable").contains("W-200"));
  EXPECT_EQ(form->Tasks[0].Text, u"Upload tournament data M-100/W-200"_qs);
  EXPECT_EQ(Settings.value(u"LastPublicationCompleted"_qs).toDouble(), SubmitDay + 1);
  EXPECT_EQ(T.PublishedUntil, SubmitDay + 1);
}

TEST_F(QORResultsTest, MissingKeysAndEventsStopBeforeAnythingIsSent) {
  Final(Event("WS", 2));
  Settings[u"TournamentIDWomens"_qs] = u"  "_qs;
  EXPECT_FALSE(Form()->RunSubmission());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(u"for your womens tournament"_qs)) << qPrintable(UI.Messages[0]);

  Context->Edition = edDEZURA;
  UI.Messages.clear();
  TTournament empty;
  TQORResultsForm form(empty, UI, Services);
  EXPECT_FALSE(form.RunSubmission());
  EXPECT_TRUE(UI.Messages[0].contains(u"No valid events have been found"_qs));
  EXPECT_TRUE(Service.Requests().empty());
  EXPECT_EQ(Backups, 0);
}

TEST_F(QORResultsTest, RefusedUploadSendsNothingAndSkipsTheBackup) {
  Final(Event("MS", 1));
  Settings[u"LastPublicationCompleted"_qs] = 12.0;
  Service.Script(u"IsTournamentResultsUploadable"_qs, Uploadable("IsTournamentResultsUploadable", false));
  auto form = Form();
  EXPECT_FALSE(form->RunSubmission());
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentResultsUploadable"}));
  EXPECT_EQ(form->Tasks[0].State, TQORResultsForm::TTaskState::Failed);
  EXPECT_EQ(Settings.value(u"LastPublicationCompleted"_qs).toDouble(), 12.0);
  EXPECT_EQ(Backups, 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(u"M-100"_qs));
}

TEST_F(QORResultsTest, CompletedJuniorsAskAndThenSendTheCodeOfConduct) {
  Context->Edition = edDEZURA;
  Settings[u"TournamentIDMens"_qs] = u"J-7 & co"_qs;
  TDraw* draw = Final(Event("BS", 1));
  draw->MatchByPlanning(1001)->SetWinner(1);
  TPlayer* offender = draw->MatchByPlanning(2001)->Entry()->Player1();
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetPlayer(offender);
  violation->Reason = 3;
  violation->Fine = Currency::FromInt(250);

  UI.ExpectOkCancel(u"Officials Report"_qs, false);
  EXPECT_FALSE(Form()->RunSubmission());
  EXPECT_TRUE(Service.Requests().empty());
  EXPECT_EQ(Backups, 0);

  UI.ExpectOkCancel(u"Officials Report"_qs, true);
  auto form = Form();
  ASSERT_TRUE(form->RunSubmission());
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentResultsUploadable", "SetTournamentResults",
                                                    "IsTournamentCodeOfConductUploadable",
                                                    "SetTournamentCodeOfConduct"}));
  const QByteArray conduct = Body("SetTournamentCodeOfConduct");
  EXPECT_TRUE(conduct.contains("250.0000")) << conduct.constData();
  EXPECT_TRUE(conduct.contains("J-7 &amp; co")) << conduct.constData();
  EXPECT_FALSE(conduct.contains("&amp;amp;"));
  EXPECT_TRUE(conduct.contains(">54<"));  // juniors' appeal type of reason 3
  ASSERT_EQ(form->Tasks.size(), 3u);
  EXPECT_EQ(form->Tasks[1].Text, u"Upload tournament code of conduct J-7 & co"_qs);
  EXPECT_EQ(Backups, 1);
  EXPECT_TRUE(UI.AllUsed());
}

// An entry offence goes out with its code as it stands at the submission: the player was
// accepted directly into the main draw after the late withdrawal was recorded.
TEST_F(QORResultsTest, AnEntryOffenceIsSentWithItsCurrentCode) {
  TDraw* draw = Final(Event("MS", 1));
  draw->MatchByPlanning(1001)->SetWinner(1);
  TEntry* entry = draw->MatchByPlanning(2001)->Entry();
  TCodeViolation* offence = T.CodeViolations().Add();
  offence->OffenceType = otEntryOffence;
  offence->EntryOffence = 3;
  offence->SetPlayer(entry->Player1());
  offence->CalculateOffence();
  ASSERT_EQ(offence->Code, 111);  // a qualifying withdrawal when recorded
  entry->AcceptType = 1;
  UI.ExpectOkCancel(u"Officials Report"_qs, true);
  ASSERT_TRUE(Form()->RunSubmission());
  const QByteArray conduct = Body("SetTournamentCodeOfConduct");
  EXPECT_TRUE(conduct.contains(">WM12S<")) << conduct.constData();
  EXPECT_FALSE(conduct.contains("WQ12S"));
}

TEST_F(QORResultsTest, WheelchairNeverSendsCodeOfConduct) {
  Context->Edition = edZIVOVA;
  TDraw* draw = Final(Event("WC", 1));
  draw->MatchByPlanning(1001)->SetWinner(1);
  T.CodeViolations().Add()->SetPlayer(draw->MatchByPlanning(2001)->Entry()->Player1());
  ASSERT_TRUE(Form()->RunSubmission());
  EXPECT_EQ(Operations(), (std::vector<std::string>{"IsTournamentResultsUploadable", "SetTournamentResults"}));
}

TEST_F(QORResultsTest, AFaultFailsTheTaskAndIsShownPlainly) {
  Final(Event("MS", 1));
  Service.Script(u"SetTournamentResults"_qs,
                 TService::Xml(TService::Envelope(
                     u"<e:Fault><faultcode>e:Client</faultcode><faultstring>x</faultstring><detail>"
                     "<f:FatalFaultContract><f:Message>Draw 12 is locked</f:Message></f:FatalFaultContract>"
                     "</detail></e:Fault>"_qs)));
  auto form = Form();
  EXPECT_FALSE(form->RunSubmission());
  EXPECT_EQ(form->Tasks[0].State, TQORResultsForm::TTaskState::Failed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].endsWith(u"Draw 12 is locked"_qs)) << qPrintable(UI.Messages[0]);
  EXPECT_EQ(Backups, 0);
}

TEST_F(QORResultsTest, LateMatchesWarnAndTheNextDayMovesThePublishDay) {
  TDraw* draw = Final(Event("MS", 1));
  TMatch* final = draw->MatchByPlanning(1001);
  final->SetPlayTime(SubmitDay + 2 + 0.5);
  T.ClassifyMatch(final);
  auto form = Form();
  EXPECT_EQ(form->Days.size(), 5);
  form->DayIndex = 2;  // until the first day
  form->CheckPublishDay();
  ASSERT_TRUE(form->WarningVisible);
  EXPECT_TRUE(form->Warning.startsWith(u"There are matches scheduled for "_qs));

  EXPECT_EQ(form->Next(), TQORResultsForm::TNext::Stay);
  EXPECT_TRUE(UI.Messages.last().contains(u"next day's OOP"_qs));

  form->UploadNextDay = true;
  EXPECT_EQ(form->Next(), TQORResultsForm::TNext::Submitted);
  EXPECT_EQ(Settings.value(u"PublishScheduledMatches"_qs).toInt(), 3);
  EXPECT_EQ(form->Page, 1);
  EXPECT_EQ(form->NextCaption(), u"Close"_qs);
  EXPECT_EQ(form->Next(), TQORResultsForm::TNext::Close);
}

TEST_F(QORResultsTest, PendingMatchUpdatesKeepTheWizardOnItsFirstPage) {
  Final(Event("MS", 1));
  int shown = 0;
  Services.DownloadMatchUpdates = [](const QString& user, const QString&) { return user == u"ref"_qs ? 2 : 0; };
  Services.ShowMatchUpdates = [&shown] { ++shown; };
  auto form = Form();
  EXPECT_EQ(form->Next(), TQORResultsForm::TNext::Stay);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(UI.Messages.last().startsWith(u"Information: You cannot upload"_qs)) << qPrintable(UI.Messages.last());
  EXPECT_TRUE(Service.Requests().empty());
}

}  // namespace
