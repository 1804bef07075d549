// The tournament TV settings: what is stored and read back, and the test delivery.
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "online/tournamenttvform.h"
#include "tests/online/publishfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class TournamentTV : public ::testing::Test {
 protected:
  TournamentTV() {
    FContext->Clock = &FClock;
    for (int d = 0; d < 2; ++d)
      T.TournamentDays().Add()->Date = 46204 + d;
    TLocation* park = B.Location();
    park->Name = QStringLiteral("Park");
    park->SetID(7);
    TLocation* hall = B.Location();
    hall->Name = QStringLiteral("Hall");
    hall->SetID(8);
    Main = B.KnockOut(B.Event("MS"), 4);
    Main->Name = QStringLiteral("Main");
    Other = B.KnockOut(B.Event("WS"), 4);
    Other->Name = QStringLiteral("Other");
    T.OnSaveDraw = [this](TDraw* draw) { Saved << draw->Name; };
  }
  std::unique_ptr<TTournamentTVForm> Form() {
    TTournamentTVForm::TServices s;
    s.Tournament = &T;
    s.Settings = &Settings;
    s.UI = &UI;
    s.Configuration = &Config;
    s.LoadClients = [this] { return Stored; };
    s.SaveClients = [this](const std::vector<TTournamentTVForm::TClient>& clients) { Stored = clients; };
    s.SendNow = [this] { return Failed; };
    return std::make_unique<TTournamentTVForm>(s);
  }

  TFakeClock FClock{46204.5};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TMapPublishSettings Settings;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {Dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  std::vector<TTournamentTVForm::TClient> Stored;
  QStringList Failed;
  QStringList Saved;
  TDraw *Main = nullptr, *Other = nullptr;
};

}  // namespace

TEST_F(TournamentTV, SettingsRoundTrip) {
  auto form = Form();
  EXPECT_EQ(form->Locations.front().Text, QStringLiteral("<All>"));
  EXPECT_EQ(form->Days, (QStringList{QStringLiteral("<All>"), QStringLiteral("<None>"),
                                     QStringLiteral("Until ") + FormatDayDate(46204),
                                     QStringLiteral("Until ") + FormatDayDate(46205)}));
  form->Add(QString(60, u'a'));
  form->Add(QStringLiteral("10.0.0.2"));
  form->Clients[1].Enabled = false;
  form->AutoUpdate = true;
  form->Port = QStringLiteral("port");
  for (size_t k = 0; k < form->Locations.size(); ++k)
    if (form->Locations[k].Text == QStringLiteral("Park"))
      form->LocationIndex = int32_t(k);
  form->MaxScheduled = QStringLiteral("12");
  form->ScheduledFrom = QStringLiteral("09:30");
  form->ScheduledTo = QStringLiteral("late");
  form->FinishedFrom = QStringLiteral("8:00");
  form->DaysIndex = 3;
  form->Draws[1].Checked = false;
  form->Close();
  EXPECT_EQ(Saved, QStringList{QStringLiteral("Other")}) << "only the changed draw is saved";
  EXPECT_EQ(Config.CableNewsPort, 13333);
  EXPECT_TRUE(Config.UpdateCableNews);
  ASSERT_EQ(Stored.size(), 2u);
  EXPECT_EQ(Stored[0].IP.size(), 50);
  EXPECT_FALSE(Stored[1].Enabled);
  EXPECT_EQ(Settings.Values[QStringLiteral("TournamentTVLocation")].toInt(), 7);
  EXPECT_EQ(Settings.Values[QStringLiteral("MaxTVScheduledMatches")].toInt(), 12);
  EXPECT_EQ(Settings.Values[QStringLiteral("TVScheduledMatches")].toInt(), 3);
  EXPECT_DOUBLE_EQ(Settings.Values[QStringLiteral("TVScheduledTime2")].toDouble(), EncodeTime(23, 59, 0, 0));

  auto again = Form();
  EXPECT_EQ(again->Clients, Stored);
  EXPECT_EQ(again->Locations[again->LocationIndex].Text, QStringLiteral("Park"));
  EXPECT_EQ(again->ScheduledFrom, QStringLiteral("09:30"));
  EXPECT_EQ(again->ScheduledTo, QStringLiteral("23:59"));
  EXPECT_EQ(again->FinishedFrom, QStringLiteral("08:00"));
  EXPECT_EQ(again->DaysIndex, 3);
  EXPECT_FALSE(again->Draws[1].Checked);
}

TEST_F(TournamentTV, AStoredDayBeyondTheDaysShowsAll) {
  Settings.Values[QStringLiteral("TVScheduledMatches")] = 9;
  EXPECT_EQ(Form()->DaysIndex, 0);
}

TEST_F(TournamentTV, TestNamesTheScreensThatWereNotReached) {
  auto form = Form();
  Failed = {QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")};
  form->Test();
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Error: The data could not be delivered to the following IP(s):\r\n10.0.0.2\r\n10.0.0.3")});
  UI.Messages.clear();
  Failed.clear();
  form->Test();
  EXPECT_TRUE(UI.Messages.isEmpty());
}
