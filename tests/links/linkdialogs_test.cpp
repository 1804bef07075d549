// The forms of the live links' dialogs, and an offscreen smoke test of each dialog.
#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "links/gui/frmfinishedmatches.h"
#include "links/gui/frmmcinterface.h"
#include "links/gui/frmtvinterface.h"
#include "links/jxlivescore.h"
#include "links/jxmcbase.h"
#include "links/livetv.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/links/linktesthelpers.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class TRecordingTV final : public ILiveTVFeed {
 public:
  QStringList Calls;
  void BeginLiveTVUpdate() override { Calls << u"Begin"_qs; }
  void EndLiveTVUpdate() override { Calls << u"End"_qs; }
  void SendTournamentTVUpdate() override { Calls << u"Send"_qs; }
  void ApplyLiveTVServerSetting() override {}
  void SendLiveTVTournamentInfo() override {}
  void SendLiveTVPlayers() override {}
  void SendLiveTVAllMatches() override {}
  void LiveTVMatchChanged(TMatch*) override {}
};

// A finished-match copy of one match with the match sets as games of its first set.
std::unique_ptr<livescore::TMatch> Copy(const TMatch& match, int32_t winner,
                                        const std::vector<std::pair<int32_t, int32_t>>& sets) {
  auto copy = std::make_unique<livescore::TMatch>();
  copy->ID = match.ID();
  copy->Winner = winner;
  copy->Duration = 42;
  copy->Team1Player1 = u"Ahn"_qs;
  livescore::TSet* set = copy->Sets().Add();
  for (const auto& [t1, t2] : sets) {
    livescore::TScore* score = set->Games().Add()->Scores().Add();
    score->Team1Score = t1;
    score->Team2Score = t2;
  }
  return copy;
}

class FinishedMatchesTest : public ::testing::Test {
 protected:
  FinishedMatchesTest() {
    T.SetSport(3);
    Draw = B.KnockOut(B.Event("MS"), 4);
    B.AssignIDs();
    Semi = Draw->MatchByPlanning(2001);
    Form.TV = &TV;
    Form.MatchOffCourt = [this](TMatch* match) { OffCourt << match->ID(); };
  }
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TDraw* Draw = nullptr;
  TMatch* Semi = nullptr;
  TJXLivescore Link{3};
  TScriptedUserInterface UI;
  TRecordingTV TV;
  QList<int32_t> OffCourt;
  TFinishedMatchesForm Form{T, Link, UI};
};

TEST_F(FinishedMatchesTest, TwoCopiesOfOneMatchAreProcessedLowerRowFirst) {
  Link.FinishedMatches().Add(Copy(*Semi, 2, {{9, 11}, {11, 8}, {8, 11}}));  // the earlier report
  Link.FinishedMatches().Add(Copy(*Semi, 1, {{11, 9}, {11, 7}}));           // the later one
  auto stranger = std::make_unique<livescore::TMatch>();
  stranger->ID = 9999;  // its match is gone: no row
  Link.FinishedMatches().Add(std::move(stranger));
  Form.Refresh();
  ASSERT_EQ(Form.Rows.size(), 2u);
  EXPECT_EQ(Form.Rows[0].Sets, Link.FinishedMatches().GetItem(0)->Sets().AsString(3));
  EXPECT_EQ(Form.Rows[1].Players[0], u"Ahn"_qs);

  UI.ExpectYesNo(u"A winner is already entered"_qs, true);
  Form.ProcessScore();
  EXPECT_TRUE(UI.AllUsed());
  // The lower row took the later copy; the upper row, asked about, the earlier one.
  EXPECT_EQ(Semi->Winner(), 2);
  EXPECT_EQ(Semi->GetScores(3, 2), 11);
  EXPECT_EQ(Semi->Duration(), 42);
  EXPECT_TRUE(Form.Rows.empty());
  ASSERT_EQ(Link.FinishedMatchCount(), 1);  // the stranger's copy stays
  EXPECT_EQ(OffCourt, (QList<int32_t>{Semi->ID(), Semi->ID()}));
  EXPECT_EQ(TV.Calls, (QStringList{u"Begin"_qs, u"End"_qs, u"Send"_qs}));
}

TEST_F(FinishedMatchesTest, NoLeavesTheRowAndUntickedRowsStay) {
  Semi->SetWinner(1);
  Link.FinishedMatches().Add(Copy(*Semi, 2, {{11, 9}}));
  TMatch* other = Draw->MatchByPlanning(2002);
  Link.FinishedMatches().Add(Copy(*other, 1, {{11, 9}}));
  Form.Refresh();
  Form.Rows[1].Ticked = false;
  UI.ExpectYesNo(u"A winner is already entered"_qs, false);
  Form.ProcessScore();
  EXPECT_EQ(Form.Rows.size(), 2u);
  EXPECT_EQ(Link.FinishedMatchCount(), 2);
  EXPECT_EQ(Semi->Winner(), 1);
  EXPECT_EQ(other->Winner(), 0);
}

TEST_F(FinishedMatchesTest, GamesBeyondTheSeventhAreNotWritten) {
  std::vector<std::pair<int32_t, int32_t>> games;
  for (int i = 1; i <= 9; ++i)
    games.push_back({i, 0});
  Form.ApplyFinishedMatch(*Copy(*Semi, 1, games), *Semi);
  EXPECT_EQ(Semi->GetScores(7, 1), 7);
  EXPECT_EQ(Semi->Winner(), 1);
}

TEST_F(FinishedMatchesTest, TheDialogListsTicksAndProcesses) {
  Link.FinishedMatches().Add(Copy(*Semi, 1, {{11, 9}, {11, 7}}));
  TfrmFinishedMatches dialog(T, Link, UI);
  dialog.Form().TV = &TV;
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.List()->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(dialog.List()->topLevelItem(0)->text(2), u"Ahn"_qs);
  dialog.show();
  const QImage shot = dialog.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  dialog.ProcessScore();
  EXPECT_EQ(Semi->Winner(), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A tournament file for the settings the two link dialogs keep.
class LinkDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString file = Dir.filePath(u"dialogs.jx"_qs);
    TDM::CreateFile(file);
    DM.Open(file);
    TV.SetSettings(&DM.Settings());
  }
  void TearDown() override {
    TV.SetSettings(nullptr);
    DM.Close();
  }
  TScopedProgramContext Context;
  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TTournament T;
  TSystemClock Clock;
  TLiveTV TV{T, Clock};
  TScriptedUserInterface UI;
};

TEST_F(LinkDialogsTest, TheTVInterfaceLoadsSendsAndStoresOnClose) {
  TLinkPeerProcess peer(u"tv"_qs);
  ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
  TfrmTVInterface dialog(TV);
  EXPECT_EQ(dialog.Address()->text(), QString());  // nothing stored yet
  EXPECT_EQ(TV.LiveTVClient().ServerName(), QString());
  EXPECT_FALSE(dialog.Button(str::tvinterface::Teams)->isEnabled());
  dialog.show();
  EXPECT_FALSE(dialog.grab().toImage().isNull());
  TV.LiveTVClient().SetServerName(u"127.0.0.1"_qs);
  TV.LiveTVClient().SetServerPort(peer.Port());
  dialog.Button(str::tvinterface::Players)->click();
  EXPECT_EQ(peer.Next(u"GOT"_qs)->value(0), u"SENDPLAYERS"_qs);
  ASSERT_TRUE(WaitFor([&] { return dialog.LogMemo()->toPlainText().endsWith(u"Update players : OK"_qs); }));
  dialog.Address()->setText(u"10.9.8.7"_qs);
  dialog.AutoUpdateBox()->setChecked(true);
  dialog.CloseStoring();
  EXPECT_TRUE(DM.Settings().GetSettingBool(u"LiveTVEnabled"_qs, false));
  EXPECT_EQ(DM.Settings().GetSettingString(u"LiveTVIP"_qs, QString()), u"10.9.8.7"_qs);
  EXPECT_EQ(TV.LiveTVClient().ServerName(), u"10.9.8.7"_qs);
}

TEST_F(LinkDialogsTest, ThePalventoNetworkStoresTheTrimmedPasswordAndSwitchesTheLink) {
  TJXMCBase link;
  link.SetLocalPort(0);
  DM.Settings().SetSettingMemo(u"LiveTVLog"_qs, {u"a line"_qs});
  TfrmMCInterface dialog(DM.Settings(), link, UI);
  EXPECT_EQ(dialog.windowTitle(), u"Palvento Network"_qs);
  EXPECT_EQ(dialog.LogMemo()->toPlainText(), u"a line"_qs);
  EXPECT_EQ(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
  dialog.show();
  EXPECT_FALSE(dialog.grab().toImage().isNull());
  emit dialog.InformationLink()->linkActivated(TMCInterfaceForm::InformationUrl());
  EXPECT_EQ(UI.OpenedUrls, QStringList{TMCInterfaceForm::InformationUrl()});
  dialog.MatchControl()->setChecked(true);
  dialog.PasswordEdit()->setText(u"  pass\t"_qs);
  dialog.CloseStoring();
  EXPECT_TRUE(DM.Settings().GetSettingBool(u"MCEnabled"_qs, false));
  EXPECT_EQ(DM.Settings().GetSettingString(u"MCPassword"_qs, QString()), u"pass"_qs);
  EXPECT_TRUE(link.Enabled());
  // The password is kept out of the file.
  EXPECT_EQ(
      DM.Connection().execAndGet("SELECT count(*) FROM [Settings] WHERE [name] = 'MCPassword'").getInt(), 0);
}

}  // namespace
