#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/people/player.h"
#include "online/messageconfirmations.h"
#include "online/playernotwarnedform.h"
#include "tests/online/messagingfixture.h"

#include <gtest/gtest.h>

namespace {

// The composer as the not-warned list reaches it: every call written down, answered as told.
class TRecordingComposer final : public IMatchMessageComposer {
 public:
  struct TCall {
    TPlayer* Player;
    TMatch* Match;
    bool Direct;
    TEmailType EmailType;
    TMessageType MessageType;
  };
  std::vector<TCall> Calls;
  bool Created = true;
  bool SendMatchMessage(TPlayer* player, TMatch* match, bool direct, TEmailType emailType,
                        TMessageType messageType) override {
    Calls.push_back({player, match, direct, emailType, messageType});
    return Created;
  }
};

// Players 0 and 1 meet at 10:00; player 0 was told, then the match moved to 11:30. Players 2
// and 3 were both told of 12:00, then their match was taken off the schedule. Warnings get
// ids as the file gives them, since "the player's last warning" goes by id.
class NotWarned : public TMessagingFixture, public testing::Test {
 protected:
  NotWarned() {
    T.OnSaveMatchWarning = [this](TMatchWarning* warning) {
      if (warning->ID() <= 0)
        warning->SetID(++FNextId);
    };
    Schedule(KOMatch(3001), Day1 + 10.0 / 24);
    SetMatchPlayerWarned(KOMatch(3001), P[0]);
    Schedule(KOMatch(3001), Day1 + 11.5 / 24);
    Schedule(KOMatch(3002), Day1 + 12.0 / 24);
    SetMatchPlayerWarned(KOMatch(3002), P[2]);
    SetMatchPlayerWarned(KOMatch(3002), P[3]);
    Schedule(KOMatch(3002), 0);
  }
  TPlayerNotWarnedForm Form() { return TPlayerNotWarnedForm({&T, &UI, QStringLiteral("31"), &Composer}); }
  static const TPlayerNotWarnedForm::TRow* RowOf(const TPlayerNotWarnedForm& form, const TPlayer* player) {
    for (const TPlayerNotWarnedForm::TRow& row : form.Rows)
      if (row.Warning->Player() == player)
        return &row;
    return nullptr;
  }
  static int32_t IndexOf(const TPlayerNotWarnedForm& form, const TPlayer* player) {
    for (size_t i = 0; i < form.Rows.size(); ++i)
      if (form.Rows[i].Warning->Player() == player)
        return int32_t(i);
    return -1;
  }
  static QStringList Players(const TPlayerNotWarnedForm& form) {
    QStringList names;
    for (const TPlayerNotWarnedForm::TRow& row : form.Rows)
      names << row.Player;
    return names;
  }

  TRecordingComposer Composer;
  int32_t FNextId = 0;
};

TEST_F(NotWarned, MovedCancelledAndNeverToldMatches) {
  TPlayerNotWarnedForm form = Form();
  form.Activate();
  const QString at10 = FormatDateTimeDisplay(Day1 + 10.0 / 24);
  const QString at1130 = FormatDateTimeDisplay(Day1 + 11.5 / 24);
  const QString at12 = FormatDateTimeDisplay(Day1 + 12.0 / 24);
  struct Case {
    const char* name;
    int player;
    QString time, previous;
    TPlayerNotWarnedForm::TIcon icon;
  } cases[] = {
      {"moved after he was told: the new time, the told one, time changed", 0, at1130, at10,
       TPlayerNotWarnedForm::iconTimeChanged},
      {"his opponent was never told: the new time only", 1, at1130, QString(), TPlayerNotWarnedForm::iconNone},
      {"taken off the schedule after he was told", 2, QStringLiteral("Not Scheduled"), at12,
       TPlayerNotWarnedForm::iconCancelled},
      {"the same for his opponent", 3, QStringLiteral("Not Scheduled"), at12, TPlayerNotWarnedForm::iconCancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPlayerNotWarnedForm::TRow* row = RowOf(form, P[c.player]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Player, P[c.player]->FLName());
    EXPECT_EQ(row->Event, KO->DrawName());
    EXPECT_EQ(row->Time, c.time);
    EXPECT_EQ(row->PreviousTime, c.previous);
    EXPECT_EQ(row->Icon, c.icon);
    EXPECT_EQ(row->Mobile, P[c.player]->Mobile);
  }
  EXPECT_EQ(form.Rows.size(), 4u) << Players(form).join(u',').toStdString();
  // By the time the player knows of: the told 10:00 first, the 11:30 nobody was told, then 12:00.
  EXPECT_EQ(form.Rows[0].Warning->Player(), P[0]);
  EXPECT_EQ(form.Rows[1].Warning->Player(), P[1]);
}

TEST_F(NotWarned, SentMessagesHideAndShowWithTheirIcons) {
  TPlayerNotWarnedForm form = Form();
  form.Activate();
  form.Email({IndexOf(form, P[0])});
  form.SMS({IndexOf(form, P[1])});
  ASSERT_EQ(Composer.Calls.size(), 2u);
  EXPECT_FALSE(Composer.Calls[0].Direct) << "one row opens the composer";
  EXPECT_EQ(Composer.Calls[0].EmailType, emailMatch);
  EXPECT_EQ(Composer.Calls[1].MessageType, mtSMS);
  EXPECT_EQ(Composer.Calls[1].EmailType, emailOther);
  form.Activate();
  EXPECT_EQ(RowOf(form, P[0])->Icon, TPlayerNotWarnedForm::iconEmail);
  EXPECT_EQ(RowOf(form, P[0])->Warning->Status, mwSentEmail);
  EXPECT_EQ(RowOf(form, P[1])->Icon, TPlayerNotWarnedForm::iconSMS);
  EXPECT_EQ(RowOf(form, P[1])->Warning->Status, mwSentSMS);

  form.ShowSentMessages = false;
  form.FillList();
  EXPECT_EQ(RowOf(form, P[0]), nullptr);
  EXPECT_EQ(RowOf(form, P[1]), nullptr);
  EXPECT_EQ(form.Rows.size(), 2u);
  form.ShowSentMessages = true;
  form.FillList();
  EXPECT_EQ(form.Rows.size(), 4u);
}

TEST_F(NotWarned, SearchIgnoresAccentsAndCase) {
  P[3]->LastName = QStringLiteral("J\u00fcrgens");
  TPlayerNotWarnedForm form = Form();
  form.SearchText = QStringLiteral(" jurgens ");
  form.Activate();
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Rows[0].Warning->Player(), P[3]);
}

TEST_F(NotWarned, SeveralRowsAskOnceAndComposeDirectly) {
  P[1]->Mobile = QStringLiteral("-");  // no usable number
  P[2]->Email = QStringLiteral("  ");
  struct Case {
    const char* name;
    bool sms;
    bool yes;
    std::vector<int> players;  // whose messages are composed
  } cases[] = {
      {"No creates nothing", false, false, {}},
      {"e-mail: a player without address is passed over", false, true, {0, 1, 3}},
      {"SMS: a number that is no mobile is passed over", true, true, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Composer.Calls.clear();
    TPlayerNotWarnedForm form = Form();
    form.Activate();
    UI.ExpectYesNo(QStringLiteral("Are you sure you want to create 4 messages?"), c.yes);
    const std::vector<int32_t> all{0, 1, 2, 3};
    c.sms ? form.SMS(all) : form.Email(all);
    std::vector<int> composed;
    for (const TRecordingComposer::TCall& call : Composer.Calls) {
      composed.push_back(int(std::find(std::begin(P), std::end(P), call.Player) - std::begin(P)));
      EXPECT_TRUE(call.Direct);
      EXPECT_EQ(RowOf(form, call.Player)->Icon, c.sms ? TPlayerNotWarnedForm::iconSMS : TPlayerNotWarnedForm::iconEmail);
    }
    std::sort(composed.begin(), composed.end());
    EXPECT_EQ(composed, c.players);
    EXPECT_TRUE(UI.AllUsed());
  }
  // A composer closed without sending leaves the row as it was.
  Composer.Calls.clear();
  Composer.Created = false;
  TPlayerNotWarnedForm form = Form();
  form.Activate();
  const int32_t row = IndexOf(form, P[3]);
  const int32_t status = form.Rows[size_t(row)].Warning->Status;
  const TPlayerNotWarnedForm::TIcon icon = form.Rows[size_t(row)].Icon;
  form.Email({row});
  EXPECT_EQ(Composer.Calls.size(), 1u);
  EXPECT_EQ(form.Rows[size_t(row)].Warning->Status, status);
  EXPECT_EQ(form.Rows[size_t(row)].Icon, icon);
}

TEST_F(NotWarned, SetWarnedKeepsTheRowsUntilTheNextFill) {
  TPlayerNotWarnedForm form = Form();
  form.Activate();
  const std::vector<int32_t> both{IndexOf(form, P[0]), IndexOf(form, P[1])};
  UI.ExpectYesNo(QStringLiteral("set 2 confirmations"), false);
  form.SetWarned(both);
  EXPECT_EQ(KOMatch(3001)->Status & 64, 0);
  UI.ExpectYesNo(QStringLiteral("set 2 confirmations"), true);
  form.SetWarned(both);
  EXPECT_EQ(form.Rows.size(), 4u);
  EXPECT_EQ(form.Rows[size_t(both[0])].Icon, TPlayerNotWarnedForm::iconWarned);
  EXPECT_EQ(form.Rows[size_t(both[1])].Warning->Status, mwConfirmed);
  EXPECT_EQ(KOMatch(3001)->Status & 64, 64) << "the bit of player 3";
  form.FillList();
  EXPECT_EQ(form.Rows.size(), 2u);
  EXPECT_EQ(RowOf(form, P[0]), nullptr);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(NotWarned, TheRowsMatchOpensAndIsShown) {
  QStringList shown;
  T.OnMatchProperties = [&shown](TMatch* match) { shown << QStringLiteral("properties %1").arg(match->Planning()); };
  T.OnShowMatchInDraw = [&shown](TMatch* match) { shown << QStringLiteral("draw %1").arg(match->Planning()); };
  T.OnShowMatch = [&shown](TMatch* match) { shown << QStringLiteral("match %1").arg(match->Planning()); };
  TPlayerNotWarnedForm form = Form();
  form.Activate();
  const int32_t row = IndexOf(form, P[2]);
  form.MatchProperties(row);
  form.ShowDraw(row);
  form.ShowMatch(row);
  form.ShowMatch(-1);
  EXPECT_EQ(shown, (QStringList{"properties 3002", "draw 3002", "match 3002"}));
}

}  // namespace
