#include "app/resultentry/resultentry.h"
#include "tests/app/appfixture.h"
#include "tests/app/deskfakes.h"

namespace {

TMatch* FirstRealMatch(TTournament& t) {
  for (TMatch* m : t.Matches())
    if (m->IsMatch() && m->Entry1() && m->Entry2())
      return m;
  return nullptr;
}

// The model's match-properties hook opens the match dialog once a file is open, with the
// tournament's auto-score setting; without the dialog nothing opens.
TEST_F(AppTest, MatchPropertiesOpenTheMatchDialogWithTheAutoScoreSetting) {
  const QString file = SmallFile(QStringLiteral("results.jx"));
  StoreSettings(file, [](TSettings& s) { s.SetSettingBool(QStringLiteral("AutoCompleteScore"), false); });
  Session->OpenFile(file, false);
  ASSERT_TRUE(Session->IsOpen());
  TMatch* match = FirstRealMatch(Tournament);
  ASSERT_NE(match, nullptr);
  match->Properties();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Dialogs.Present.insert(TDialog::MatchProperties);
  match->Properties();
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("MatchProperties %1 0").arg(match->Planning())});
  Session->CloseTournament();
}

// A result the court controller reported finished goes with the match into the dialog.
TEST_F(AppTest, AFinishedLiveResultGoesIntoTheMatchDialog) {
  Session->OpenFile(SmallFile(QStringLiteral("live.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  TMatch* match = FirstRealMatch(Tournament);
  ASSERT_NE(match, nullptr);
  TFakeLiveCourts live;
  TFinishedLiveMatch finished;
  finished.MatchID = match->ID();
  finished.Winner = 1;
  live.Finished[match->ID()] = finished;
  Session->ResultEntry().Live = &live;
  Dialogs.Present.insert(TDialog::MatchProperties);
  match->Properties();
  Session->ResultEntry().Live = nullptr;
  EXPECT_EQ(Dialogs.Shown,
            QStringList{QStringLiteral("MatchProperties %1 1 prefilled").arg(match->Planning())});
  Session->CloseTournament();
}

// The model's order-of-play and event-status hooks reach the window once a file is open: the
// match's cell in the order of play, the event's picture (the trees are not rebuilt).
TEST_F(AppTest, TheOrderOfPlayAndEventStatusHooksReachTheWindow) {
  Session->OpenFile(SmallFile(QStringLiteral("hooks.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  TMatch* match = FirstRealMatch(Tournament);
  ASSERT_NE(match, nullptr);
  View.Calls.clear();
  match->ShowOOP();
  Tournament.OnEventStatusChanged(Tournament.Events()[0]);
  EXPECT_EQ(View.Calls, (QStringList{QStringLiteral("ShowOOPMatch %1").arg(match->Planning()),
                                     QStringLiteral("ShowEventStatus MS")}));
  Session->CloseTournament();
}

}  // namespace
