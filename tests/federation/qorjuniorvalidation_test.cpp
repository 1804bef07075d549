// The federation's verification of players against a scripted SOAP peer.
#include "federation/gui/frmqorjuniorvalidation.h"
#include "federation/qorjuniorvalidationform.h"

#include "federation/clientcredentials.h"
#include "federation/korvelhttprio.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "tests/federation/scriptedservice.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace {

using TService = TScriptedFederationService;

QString Status(const char* memberID, const char* family, const char* country, int gender,
               const char* more = "") {
  return QStringLiteral(
             "<m:PlayerPlayStatusDataContract><m:FamilyName>%2</m:FamilyName><m:GenderId>%4</m:GenderId>"
             "<m:GivenName>Ann</m:GivenName><m:MembershipId>%1</m:MembershipId>"
             "<m:NationalityCountryCode>%3</m:NationalityCountryCode>%5</m:PlayerPlayStatusDataContract>")
      .arg(QLatin1String(memberID), QLatin1String(family), QLatin1String(country))
      .arg(gender)
      .arg(QLatin1String(more));
}

TLoopbackReply Statuses(const QString& items) {
  return TService::Xml(TService::Response(
      QStringLiteral("VerifyPlayers"),
      QStringLiteral("<s:VerifyPlayersResult><m:Players>%1</m:Players></s:VerifyPlayersResult>").arg(items)));
}

class QORJuniorValidationTest : public ::testing::Test {
 protected:
  QORJuniorValidationTest() {
    Context->Edition = edDEZURA;
    Services.Service = [] {
      return GetTournamentManagementServiceContract(QString(), std::make_unique<TKorvelHTTPRIO>());
    };
    AddDefaultCountry(T, 1, QStringLiteral("Netherlands"), QStringLiteral("NL"), QStringLiteral("NED"),
                      QStringLiteral("NL"));
    T.Countries()[0]->ISOCode = QStringLiteral("NL");
    T.MensInformation = T.TournamentInformations().Add();
    T.MensInformation->TournamentID = QStringLiteral("J-MEN");
    T.WomensInformation = T.TournamentInformations().Add();
    T.WomensInformation->TournamentID = QStringLiteral("J-WOMEN");
    Event = B.Event("MS");
    Main = B.Stage(Event, 1);
    Exclude = B.Stage(Event, 9999);
  }
  TPlayer* Player(const char* name, const char* memberID, int32_t gender, TStage* stage = nullptr) {
    TPlayer* player = B.Person(name, gender);
    player->MemberID = QString::fromLatin1(memberID);
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(player);
    entry->AddToStage(stage ? stage : Main);
    return player;
  }
  std::unique_ptr<TQORJuniorValidationForm> Form() {
    auto form = std::make_unique<TQORJuniorValidationForm>(T, UI, Services);
    form->UserName = QStringLiteral("referee");
    form->Password = QStringLiteral("pw");
    return form;
  }
  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const TLoopbackRequest& request : Service.Requests())
      bodies.push_back(request.Body.toStdString());
    return bodies;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  TService Service;
  TQORJuniorValidationServices Services;
  TEvent* Event = nullptr;
  TStage* Main = nullptr;
  TStage* Exclude = nullptr;
};

}  // namespace

TEST_F(QORJuniorValidationTest, FoundPlayersTakeTheFederationsDataAndTheOthersAreListed) {
  TPlayer* found = Player("Local", "k1", 2);
  found->Country = T.Countries()[0];
  TPlayer* missing = Player("Gone", "K2", 1);
  TPlayer* excluded = Player("Out", "K3", 1, Exclude);
  Service.Script(QStringLiteral("VerifyPlayers"),
                 Statuses(Status("K1", "Federation", "XX", 2,
                                 "<m:MembershipFeesOutstanding>12.34567</m:MembershipFeesOutstanding>"
                                 "<m:PreviousYearsFinesOutstanding>1.5</m:PreviousYearsFinesOutstanding>"
                                 "<m:SuspendedFlag>true</m:SuspendedFlag>")));
  auto form = Form();
  EXPECT_EQ(form->VerifyJuniors(), TQORJuniorValidationForm::TResult::Results);
  // One call for every player of the tournament's key; the excluded player is not sent.
  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("J-MEN"), std::string::npos);
  EXPECT_NE(bodies[0].find("K2"), std::string::npos);
  EXPECT_EQ(bodies[0].find("K3"), std::string::npos);
  ASSERT_EQ(form->Lines.size(), 2u);
  EXPECT_EQ(form->Lines[0].Icon, TQORJuniorValidationForm::iconFound);
  EXPECT_EQ(form->Lines[1].Icon, TQORJuniorValidationForm::iconNotFound);
  EXPECT_TRUE(found->Validated);
  EXPECT_EQ(found->LastName.toUpper(), QStringLiteral("FEDERATION"));
  EXPECT_EQ(found->Country, nullptr);  // an ISO code the tournament does not know
  EXPECT_EQ(found->KXADFee, Currency::FromDouble(12.3457));
  EXPECT_EQ(found->TotalAmountDue, Currency::FromDouble(13.8457));
  EXPECT_TRUE(found->Suspended);
  EXPECT_FALSE(missing->Validated);
  EXPECT_FALSE(excluded->Validated);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Warning: A number of players were not matched")));
  EXPECT_TRUE(UI.Messages[0].endsWith(QStringLiteral("(K2)"))) << qPrintable(UI.Messages[0]);
  EXPECT_EQ(LastFederationUserName(), QStringLiteral("referee"));
}

TEST_F(QORJuniorValidationTest, TheProfessionalEditionSendsMenAndWomenApartAndTheMensReplyCountsFirst) {
  Context->Edition = edRERUD;
  TPlayer* man = Player("Man", "M1", 1);
  TPlayer* woman = Player("Woman", "W1", 2);
  TPlayer* other = Player("Other", "X1", 0);
  // Both replies carry W1: the men's reply wins.
  Service.Script(QStringLiteral("VerifyPlayers"),
                 Statuses(Status("M1", "Male", "NL", 1) + Status("W1", "FromMen", "NL", 2)));
  auto form = Form();
  EXPECT_EQ(form->VerifyJuniors(), TQORJuniorValidationForm::TResult::Results);
  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[0].find("J-MEN"), std::string::npos);
  EXPECT_NE(bodies[0].find("M1"), std::string::npos);
  EXPECT_EQ(bodies[0].find("W1"), std::string::npos);
  EXPECT_NE(bodies[1].find("J-WOMEN"), std::string::npos);
  EXPECT_NE(bodies[1].find("W1"), std::string::npos);
  EXPECT_EQ(bodies[1].find("X1"), std::string::npos);
  EXPECT_TRUE(man->Validated);
  EXPECT_EQ(woman->LastName.toUpper(), QStringLiteral("FROMMEN"));
  EXPECT_FALSE(other->Validated);  // of no gender: listed, sent in neither list
}

TEST_F(QORJuniorValidationTest, PlayersWithoutKXADStopTheRunBeforeAnyCall) {
  Player("Known", "K1", 1);
  Player("Nameless", "", 1)->FirstName = QStringLiteral("Bo");
  auto form = Form();
  EXPECT_EQ(form->VerifyJuniors(), TQORJuniorValidationForm::TResult::Close);
  EXPECT_TRUE(Bodies().empty());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("have no KXAD"))) << qPrintable(UI.Messages[0]);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("Bo"))) << qPrintable(UI.Messages[0]);
}

TEST_F(QORJuniorValidationTest, AFaultIsShownAndNothingIsApplied) {
  TPlayer* player = Player("Local", "K1", 1);
  Service.Script(QStringLiteral("VerifyPlayers"),
                 TService::Xml(TService::Envelope(QStringLiteral(
                     "<e:Fault><faultcode>e:Client</faultcode><faultstring>x</faultstring><detail>"
                     "<f:FatalFaultContract><f:Message>Not allowed</f:Message></f:FatalFaultContract>"
                     "</detail></e:Fault>"))));
  auto form = Form();
  EXPECT_EQ(form->VerifyJuniors(), TQORJuniorValidationForm::TResult::Stay);
  EXPECT_FALSE(player->Validated);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].endsWith(QStringLiteral("Not allowed"))) << qPrintable(UI.Messages[0]);
}

TEST_F(QORJuniorValidationTest, ComparisonRowsMarkWhatDiffers) {
  TPlayer* player = Player("Local", "K1", 1);
  Service.Script(QStringLiteral("VerifyPlayers"), Statuses(Status("K1", "Remote", "NL", 1)));
  auto form = Form();
  ASSERT_EQ(form->VerifyJuniors(), TQORJuniorValidationForm::TResult::Results);
  player->LastName = QStringLiteral("remote");  // letter case alone is no difference
  player->FirstName = QStringLiteral("Anna");
  std::vector<std::string> rows;
  for (const auto& row : form->Compare(player))
    rows.push_back(
        (row.Local + u'|' + row.Remote + (row.Differs ? QStringLiteral("|red") : QString())).toStdString());
  EXPECT_EQ(rows, (std::vector<std::string>{"remote|Remote", "Anna|Ann|red", "NED|NED", "M|M", "|"}));
  EXPECT_TRUE(form->Compare(Player("Unknown", "K9", 1)).empty());
}

TEST_F(QORJuniorValidationTest, TheWindowSendsOnFinishAndShowsTheComparison) {
  TPlayer* player = Player("Local", "K1", 1);
  Service.Script(QStringLiteral("VerifyPlayers"), Statuses(Status("K1", "Remote", "NL", 1)));
  auto form = Form();
  TfrmQORJuniorValidation dialog(*form, UI);
  dialog.show();
  dialog.edtPassword->setText(QStringLiteral("pw"));
  dialog.btnNext->click();
  ASSERT_EQ(dialog.lvPlayer->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.btnNext->text(), QStringLiteral("Close"));
  player->FirstName = QStringLiteral("Other");
  dialog.lvPlayer->setCurrentItem(dialog.lvPlayer->topLevelItem(0));
  ASSERT_EQ(dialog.lvValidate->topLevelItemCount(), 5);
  EXPECT_EQ(dialog.lvValidate->topLevelItem(1)->foreground(0).color(), QColor(Qt::red));
  EXPECT_EQ(dialog.lvValidate->topLevelItem(0)->foreground(0).color(), QColor(Qt::black));
}
