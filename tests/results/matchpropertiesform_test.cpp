#include "matchformfixture.h"

#include "model/vocabulary/organization.h"

namespace {

std::vector<int64_t> Codes(const std::vector<TChoiceItem>& items) {
  std::vector<int64_t> codes;
  for (const TChoiceItem& item : items)
    codes.push_back(item.Code);
  return codes;
}

// ---- the status list ---------------------------------------------------------------------------

struct TStatusCase {
  const char* Name;
  int32_t Edition, Organization, Sport;
  std::vector<int64_t> Codes;
};

class StatusList : public testing::TestWithParam<TStatusCase> {};

TEST_P(StatusList, FollowsEditionOrganizationAndSport) {
  const TStatusCase& c = GetParam();
  EXPECT_EQ(Codes(ScoreStatusChoices(c.Edition, c.Organization, c.Sport)), c.Codes);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StatusList,
    testing::Values(
        TStatusCase{"Tennis", edJX, 0, sportTennis, {0, 1, 2, 3, 9}},
        TStatusCase{"DutchUnacceptableWalkover", edJX, 104, sportPadel, {0, 1, 6, 2, 3, 9}},
        TStatusCase{"MedicalWalkoverBadminton", edJX, 52, sportBadminton, {0, 1, 15, 2, 3, 4, 21}},
        TStatusCase{"TableTennis", edJX, 0, sportTableTennis, {0, 1, 2, 3, 4, 21}},
        TStatusCase{"DefaultFor72", edJX, 72, sportSquash, {0, 1, 2, 3, 9, 8}},
        TStatusCase{"Darts", edJX, 0, sportDarts, {0, 1, 2, 3}},
        TStatusCase{"RERUDResets", edRERUD, 1, sportTennis, {0, 1, 2, 10, 11, 7, 9}},
        TStatusCase{"DEZURAResets", edDEZURA, 0, sportTennis, {0, 1, 2, 8, 7, 9}},
        TStatusCase{"MVJXResets", edMVJX, 0, sportTennis, {0, 1, 2, 8, 7, 9}},
        TStatusCase{"Organization31Resets", edDEZURA, 31, sportTennis, {0, 1, 2, 12, 8, 7, 9, 13}},
        TStatusCase{"Judo", edJX, 52, sportJudo, {0, 1, 16, 17, 18, 19}}),
    [](const testing::TestParamInfo<TStatusCase>& info) { return std::string(info.param.Name); });

TEST(StatusListTexts, AreTheStatusTexts) {
  QStringList texts;
  for (const TChoiceItem& item : ScoreStatusChoices(edJX, 1, sportTennis))
    texts << item.Text;
  EXPECT_EQ(texts, (QStringList{QString(), "w.o.", "Walkover(onacceptabel)", "Ret.", "Dis.", "Not Played"}));
}

// ---- creating the dialog -----------------------------------------------------------------------

struct TCreateCase {
  const char* Name;
  int32_t Sport, Edition;
  bool TieBreak;
  int32_t Height;
  bool Shuttles, ServiceJudge, Umpire, ScoreSheet;
  const char* UmpireCaption;
  const char* ServiceJudgeCaption;
};

class CreateRules : public MatchFormTest, public testing::WithParamInterface<TCreateCase> {};

TEST_P(CreateRules, ShowTheControlsOfSportAndEdition) {
  const TCreateCase& c = GetParam();
  Build(c.Sport, c.Edition);
  TMatchPropertiesForm& f = Open();
  EXPECT_EQ(f.ScoreBox.TieBreak, c.TieBreak);
  EXPECT_EQ(f.ScoreBoxHeight, c.Height);
  EXPECT_EQ(f.Shuttles.Visible, c.Shuttles);
  EXPECT_EQ(f.ServiceJudge.Visible, c.ServiceJudge);
  EXPECT_EQ(f.Umpire.Visible, c.Umpire);
  EXPECT_EQ(f.ScoreSheetButton.Visible, c.ScoreSheet);
  EXPECT_EQ(f.Umpire.Caption, QString::fromUtf8(c.UmpireCaption));
  EXPECT_EQ(f.ServiceJudge.Caption, QString::fromUtf8(c.ServiceJudgeCaption));
  const bool federation = c.Edition != edJX;
  EXPECT_EQ(f.PageVisible[mpCheckIn], !federation);
  EXPECT_EQ(f.PageVisible[mpMessages], !federation);
  EXPECT_EQ(f.PageVisible[mpCodeViolations], federation);
  EXPECT_EQ(f.PageVisible[mpResultOverride], c.Edition == edRERUD);
  EXPECT_EQ(f.Duration.Visible, !federation);
  EXPECT_EQ(f.AddEntryOffenceButton.Visible, federation);
  EXPECT_EQ(f.AddViolationButton.Caption, federation ? QStringLiteral("Add Code V.") : QStringLiteral("Add"));
}

INSTANTIATE_TEST_SUITE_P(Sports, CreateRules,
                         testing::Values(TCreateCase{"Tennis", sportTennis, edJX, true, 85, false, false,
                                                     true, false, "Umpire:", "Service Judge:"},
                                         TCreateCase{"Padel", sportPadel, edJX, true, 85, false, false, true,
                                                     false, "Umpire:", "Service Judge:"},
                                         TCreateCase{"Badminton", sportBadminton, edJX, false, 65, true, true,
                                                     true, true, "Umpire:", "Service Judge:"},
                                         TCreateCase{"TableTennis", sportTableTennis, edJX, false, 65, false,
                                                     true, true, false, "Umpire:", "Assistant-Umpire:"},
                                         TCreateCase{"Squash", sportSquash, edJX, false, 65, false, true,
                                                     true, false, "Referee:", "Marker:"},
                                         TCreateCase{"Judo", sportJudo, edJX, false, 65, false, false, false,
                                                     false, "Umpire:", "Service Judge:"},
                                         TCreateCase{"FederationTennis", sportTennis, edDEZURA, true, 85,
                                                     false, false, true, false, "Umpire:", "Service Judge:"},
                                         TCreateCase{"RERUD", sportTennis, edRERUD, true, 85, false, false,
                                                     true, false, "Umpire:", "Service Judge:"}),
                         [](const testing::TestParamInfo<TCreateCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(MatchFormTest, CodeViolationPageFollowsTheOrganizationProfile) {
  Build();
  OrganizationProfile().UseCodeViolations = true;
  EXPECT_TRUE(Open().PageVisible[mpCodeViolations]);
  OrganizationProfile().UseCodeViolations = false;
  EXPECT_FALSE(Open().PageVisible[mpCodeViolations]);
}

// ---- loading -------------------------------------------------------------------------------------

TEST_F(MatchFormTest, ForeignStatusIsAddedSelectedAndKept) {
  Build(sportTennis, edJX);
  Match->SetScoreStatus(scoreNoShow);  // offered only to organization 31
  Match->SetWinner(1);
  TMatchPropertiesForm& f = Open();
  EXPECT_EQ(f.SelectedScoreStatus(), scoreNoShow);
  EXPECT_EQ(f.ScoreStatus.SelectedText(), QStringLiteral("No Show"));
  f.Apply();
  EXPECT_EQ(Match->ScoreStatus(), scoreNoShow);
}

TEST_F(MatchFormTest, ReversedMatchShowsItsSecondSideFirstAndRoundTripsUnchanged) {
  Build();
  Match->ReverseHomeAway = true;
  const int32_t sets[3][3] = {{6, 3, -1}, {4, 6, -1}, {7, 6, 5}};
  for (int32_t s = 0; s < 3; ++s)
    for (int32_t v = 0; v < 3; ++v)
      Match->SetScores(s + 1, v + 1, sets[s][v]);
  Match->SetWinner(1);
  Match->Status = 1 | 4 | 64;  // players 1 and 3 present, player 3 warned
  TMatchWarning* warning = T.MatchWarnings().Add();
  warning->SetMatch(Match);
  warning->SetPlayer(Match->Player3());
  warning->Status = mwConfirmed;
  const TScore scores = Match->Scores;
  TMatchPropertiesForm& f = Open();
  EXPECT_EQ(f.Player(1), Match->Player3());
  EXPECT_EQ(f.Player(3), Match->Player1());
  EXPECT_EQ(f.Entry1, Match->Entry2());
  EXPECT_EQ(f.ScoreBox.Score.Side1(1), 3);
  EXPECT_EQ(f.ScoreBox.Score.Side2(1), 6);
  EXPECT_EQ(f.ScoreBox.Score.TieBreak(3), 5);
  EXPECT_EQ(f.WinnerChoice, 2);
  EXPECT_EQ(f.ScoreBox.T1P1Name, Match->Player3()->FormatName());
  EXPECT_TRUE(f.Rows[0].Present.Checked);  // match player 3
  EXPECT_TRUE(f.Rows[2].Present.Checked);  // match player 1
  EXPECT_TRUE(f.Rows[0].Warned.Checked);
  EXPECT_FALSE(f.Rows[2].Warned.Checked);
  f.Apply();
  EXPECT_EQ(Match->Scores, scores);
  EXPECT_EQ(Match->Winner(), 1);
  EXPECT_EQ(Match->Status, 1 | 4 | 64);
  EXPECT_EQ(warning->Status, mwConfirmed);
}

TEST_F(MatchFormTest, NotPlayedStoresNoWinnerAndLocksTheRadios) {
  Build();
  TMatchPropertiesForm& f = Open();
  f.WinnerClicked(1);
  f.ScoreStatus.SelectCode(scoreNotPlayed);
  f.ScoreStatusChanged();
  EXPECT_EQ(f.WinnerChoice, 0);
  EXPECT_EQ(f.ScoreBox.Winner, 0);
  EXPECT_FALSE(f.WinnerRadiosEnabled);
  for (int32_t key : {5, 6, 7})
    EXPECT_FALSE(f.FunctionKey(key));
  EXPECT_EQ(f.WinnerChoice, 0);
  EXPECT_EQ(f.Ok(), TMatchApplyOutcome::Applied);
  EXPECT_EQ(Match->Winner(), 0);
  EXPECT_EQ(Match->ScoreStatus(), scoreNotPlayed);
}

struct TTieCase {
  const char* Name;
  int32_t DrawType, Edition, Sport;
  bool Visible;
};

class TieChoice : public MatchFormTest, public testing::WithParamInterface<TTieCase> {};

TEST_P(TieChoice, OnlyInRoundRobinsOfTheGeneralEdition) {
  const TTieCase& c = GetParam();
  Build(c.Sport, c.Edition, 0, false, c.DrawType);
  TMatchPropertiesForm& f = Open();
  EXPECT_EQ(f.TieVisible, c.Visible);
  EXPECT_EQ(f.FunctionKey(7), c.Visible);
  EXPECT_EQ(f.WinnerChoice, c.Visible ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(DrawTypes, TieChoice,
                         testing::Values(TTieCase{"KnockOut", 1, edJX, sportTennis, false},
                                         TTieCase{"RoundRobin", 2, edJX, sportTennis, true},
                                         TTieCase{"HomeAndAway", 4, edJX, sportBadminton, true},
                                         TTieCase{"ThreeTimes", 8, edJX, sportSquash, true},
                                         TTieCase{"FourTimes", 9, edJX, sportTennis, true},
                                         TTieCase{"Federation", 2, edDEZURA, sportTennis, false},
                                         TTieCase{"Judo", 2, edJX, sportJudo, false}),
                         [](const testing::TestParamInfo<TTieCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(MatchFormTest, FunctionKeysChooseTheWinnerOnlyOnAnEnabledScorePage) {
  Build();
  TMatchPropertiesForm& f = Open();
  struct TKey {
    int32_t Key, Choice;
  };
  for (const TKey& k : {TKey{5, 1}, TKey{6, 2}, TKey{4, 0}}) {
    EXPECT_TRUE(f.FunctionKey(k.Key));
    EXPECT_EQ(f.WinnerChoice, k.Choice);
    EXPECT_EQ(f.ScoreBox.Winner, k.Choice);
  }
  f.ScorePageEnabled = false;
  EXPECT_FALSE(f.FunctionKey(5));
  EXPECT_EQ(f.WinnerChoice, 0);
}

TEST_F(MatchFormTest, LoadedDurationIsShownButStoredOnlyByApply) {
  struct TCase {
    double MinutesAgo;
    int32_t Winner;
    int32_t Shown;
    int32_t Stored;
  };
  for (const TCase& c : {TCase{90, 0, 90, 0}, TCase{20 * 60, 0, 999, 0}, TCase{90, 1, 90, 90}}) {
    Build();
    Match->StartTime = Noon - c.MinutesAgo / (24 * 60);
    TMatchPropertiesForm& f = Open();
    EXPECT_EQ(f.Duration.Value(), c.Shown) << c.MinutesAgo;
    EXPECT_EQ(Match->Duration(), 0) << "Cancel must leave the match as it was";
    if (c.Winner) {
      Enter(f.ScoreBox, {{6, 1}, {6, 1}});
      f.WinnerClicked(c.Winner);
    }
    f.Apply();
    EXPECT_EQ(Match->Duration(), c.Stored) << c.MinutesAgo;
    T.Clear();
  }
}

TEST_F(MatchFormTest, FirstWinnerStampsTheEndAndThePlayersOnce) {
  Build();
  TMatchPropertiesForm& f = Open();
  Enter(f.ScoreBox, {{6, 3}, {6, 4}});
  f.WinnerClicked(1);
  EXPECT_EQ(f.Ok(), TMatchApplyOutcome::Applied);
  EXPECT_EQ(Match->EndTime, Noon);
  EXPECT_EQ(Match->Player1()->LastTimeOnCourt, Noon);
  EXPECT_EQ(Match->Player3()->LastTimeOnCourt, Noon);
  EXPECT_EQ(Match->WinnerTo()->Entry1(), Match->Entry1()) << "the winner moved on";
  // Applying again, and a later correction, leave the stamps alone.
  FClock.Advance(1.0 / 24);
  f.Apply();
  TMatchPropertiesForm& again = Open();
  again.ScoreBox.Score.Set(2, 2, 2);
  again.Apply();
  EXPECT_EQ(Match->GetScores(2, 2), 2);
  EXPECT_EQ(Match->EndTime, Noon);
  EXPECT_EQ(Match->Player1()->LastTimeOnCourt, Noon);
}

// ---- OK and Apply --------------------------------------------------------------------------------

TEST_F(MatchFormTest, ContradictionIsShownAndNeverStored) {
  Build();
  TMatchPropertiesForm& f = Open();
  SinkLines();  // loading saved the tournament's default format
  Enter(f.ScoreBox, {{6, 3}});
  f.ScoreStatus.SelectCode(scoreWalkover);
  f.ScoreStatusChanged();
  f.WinnerClicked(1);
  EXPECT_EQ(f.Ok(), TMatchApplyOutcome::Refused);
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: You have entered a score, but also selected a walkover status.\r"});
  EXPECT_EQ(Match->Winner(), 0);
  EXPECT_TRUE(SinkLines().isEmpty());
}

// The final before its semi-finals are played, or after only one: a side without its player.
TEST_F(MatchFormTest, AMatchWaitingForItsPlayersTakesNoWinner) {
  for (const bool firstSemiPlayed : {false, true}) {
    SCOPED_TRACE(firstSemiPlayed);
    Build();
    if (firstSemiPlayed)  // its winner stands in the final
      Match->SetEntry(Match->Entry1());
    Match = Draw->MatchByPlanning(1001);
    ASSERT_NE(Match, nullptr);
    ASSERT_EQ(Match->Entry1() != nullptr, firstSemiPlayed);
    TMatchPropertiesForm& f = Open();
    SinkLines();
    Enter(f.ScoreBox, {{6, 3}, {6, 4}});
    f.WinnerClicked(1);
    EXPECT_EQ(f.Ok(), TMatchApplyOutcome::Refused);
    EXPECT_EQ(UI.Messages,
              QStringList{"Error: The players of this match are not known yet: it cannot have a winner."});
    UI.Messages.clear();
    EXPECT_EQ(Match->Winner(), 0);
    EXPECT_TRUE(SinkLines().isEmpty());
  }
}

TEST_F(MatchFormTest, DoubtfulResultAsksBeforeStoring) {
  struct TCase {
    bool Yes;
    uint16_t PointsType;
    TMatchApplyOutcome Outcome;
    int32_t Winner;
  };
  for (const TCase& c :
       {TCase{false, 0, TMatchApplyOutcome::KeptOpen, 0}, TCase{true, 0, TMatchApplyOutcome::Applied, 1},
        TCase{false, 2, TMatchApplyOutcome::Applied, 1}}) {
    Build();
    T.PointsType = c.PointsType;
    TMatchPropertiesForm& f = Open();
    Enter(f.ScoreBox, {{6, 3}});
    f.WinnerClicked(1);
    if (c.PointsType != 2)
      UI.ExpectYesNo(QStringLiteral("The score is incomplete.\r\rClick yes to save.\r\nClick no to edit."),
                     c.Yes);
    EXPECT_EQ(f.Ok(), c.Outcome);
    EXPECT_EQ(Match->Winner(), c.Winner);
    T.Clear();
  }
}

TEST_F(MatchFormTest, SuggestsTheWinnerOnlyWithoutStoredWinnerOrStatus) {
  Build();
  TMatchPropertiesForm& f = Open();
  Enter(f.ScoreBox, {{3, 6}, {4, 6}});
  f.ScoreChanged();
  EXPECT_EQ(f.WinnerChoice, 2);
  f.ScoreStatus.SelectCode(scoreRetired);
  f.ScoreStatusChanged();
  Enter(f.ScoreBox, {{6, 0}, {6, 0}});
  f.ScoreChanged();
  EXPECT_EQ(f.WinnerChoice, 2) << "nothing is suggested under a status";
  // A stored winner is never second-guessed.
  Match->SetWinner(2);
  TMatchPropertiesForm& stored = Open();
  Enter(stored.ScoreBox, {{6, 0}, {6, 0}});
  stored.ScoreExited();
  EXPECT_EQ(stored.WinnerChoice, 2);
}

// ---- courts, officials, formats -----------------------------------------------------------------

TEST_F(MatchFormTest, CourtsShowBusyAndAreLockedByTheOrderOfPlay) {
  Build();
  TTournamentBuilder b(T);
  TCourt* free = b.Court();
  free->Name = QStringLiteral("Centre");
  TCourt* busy = b.Court(b.Location());
  busy->Name = QStringLiteral("One");
  busy->Location()->Name = QStringLiteral("Park");
  Match->SetPlayTime(Noon);
  TMatch* other = Draw->MatchByPlanning(2002);
  other->SetPlayTime(Noon);
  other->SetCourt(busy);
  Match->SetCourt(free);
  TMatchPropertiesForm& f = Open();
  ASSERT_EQ(f.Court.Count(), 3);
  EXPECT_EQ(f.Court.Items[0].Text, QStringLiteral("<None>"));
  EXPECT_EQ(f.Court.Items[2].Text, QStringLiteral("One - Park"));
  EXPECT_EQ(f.Court.Items[1].Icon, int32_t(TMatchPicture::CourtBusy))
      << "the match itself plays there at noon";
  EXPECT_EQ(f.Court.Items[2].Icon, int32_t(TMatchPicture::CourtBusy));
  EXPECT_EQ(f.Court.SelectedObject<TCourt>(), free);
  EXPECT_TRUE(f.Court.Enabled);
  T.OrderOfPlayItems().Add()->SetMatch(Match);
  EXPECT_FALSE(Open().Court.Enabled);
}

TEST_F(MatchFormTest, OfficialsAreNoneThenSortedWithTheirCountry) {
  for (int32_t edition : {edJX, edDEZURA}) {
    Build(sportTennis, edition);
    TCountry* country = T.Countries().Add();
    country->Code = QStringLiteral("NED");
    auto official = [&](const char* name, int32_t function) {
      TOfficial* o = T.Officials().Add();
      o->Name = QString::fromLatin1(name);
      o->FirstName = QStringLiteral("Jo");
      o->QORfunction = function;
      return o;
    };
    official("Zeta", 10);
    TOfficial* alpha = official("Alpha", 1);
    alpha->Country = country;
    official("Mid", 10);
    Match->SetOfficial2(alpha);
    TMatchPropertiesForm& f = Open();
    QStringList texts;
    for (const TChoiceItem& item : f.Umpire.Items)
      texts << item.Text;
    if (edition == edJX) {
      EXPECT_EQ(texts, (QStringList{"<None>", "Alpha, Jo (NED)", "Mid, Jo", "Zeta, Jo"}));
    }
    else
      EXPECT_EQ(texts, (QStringList{"<None>", "Mid, Jo", "Zeta, Jo"})) << "federation: chair umpires only";
    EXPECT_EQ(f.Umpire.ItemIndex, 0);
    EXPECT_EQ(f.ServiceJudge.SelectedObject<TOfficial>(), edition == edJX ? alpha : nullptr);
    T.Clear();
  }
}

TEST_F(MatchFormTest, ScoringFormatsListTheDefaultFirstAndChangeOnlyTheBox) {
  Build();
  TScoringFormat* normal = T.ScoringFormats().Add();
  normal->Name = QStringLiteral("Best of three");
  normal->IsDefault = true;
  TScoringFormat* short4 = T.ScoringFormats().Add();
  short4->Name = QStringLiteral("Short sets");
  short4->NumSets = 5;
  TMatchPropertiesForm& f = Open();
  ASSERT_EQ(f.ScoringFormat.Count(), 3);
  EXPECT_EQ(f.ScoringFormat.Items[0].Text, QStringLiteral("<Default> Best of three"));
  EXPECT_EQ(f.ScoringFormat.ItemIndex, 0);
  f.ScoringFormat.SelectObject(short4);
  f.ScoringFormatChanged();
  EXPECT_EQ(f.ScoreBox.NumSets(), 5);
  EXPECT_EQ(Match->ScoringFormat(), nullptr) << "the match changes only on Apply";
  f.Apply();
  EXPECT_EQ(Match->ScoringFormat(), short4);
}

// ---- after the result ------------------------------------------------------------------------------

TEST_F(MatchFormTest, DecidedMatchLeavesTheLiveCourtAndAFailureIsReported) {
  Build();
  TTournamentBuilder b(T);
  TCourt* court = b.Court();
  court->SetID(77);
  Match->SetCourt(court);
  T.OrderOfPlayItems().Add()->SetMatch(Match->WinnerTo());
  TMatchPropertiesForm& f = Open();
  Enter(f.ScoreBox, {{6, 3}, {6, 4}});
  f.WinnerClicked(2);
  UI.ExpectYesNo(QStringLiteral("Please check the selected winner."), true);
  EXPECT_EQ(f.Ok(), TMatchApplyOutcome::Applied);
  EXPECT_EQ(Fakes.Calls, (QStringList{"conflicts", "court overview",
                                      QStringLiteral("clear court 77 match %1").arg(Match->ID())}));
  EXPECT_TRUE(UI.Messages.isEmpty()) << "the request never waits for the reply";
  FForm.reset();  // the reply may come after the dialog closed
  Fakes.PendingReply(false);
  EXPECT_EQ(UI.Messages, QStringList{"Error: Livescore clear court Failed"});
}

TEST_F(MatchFormTest, PresenceByCheckInIsStoredOnThePlayers) {
  Build();
  T.CheckInType = 1;
  Match->Player3()->CheckedIn = true;
  TMatchPropertiesForm& f = Open();
  EXPECT_FALSE(f.Rows[0].Present.Checked);
  EXPECT_TRUE(f.Rows[2].Present.Checked);
  f.Rows[0].Present.Checked = true;
  f.Rows[2].Present.Checked = false;
  f.Apply();
  EXPECT_TRUE(Match->Player1()->CheckedIn);
  EXPECT_FALSE(Match->Player3()->CheckedIn);
  EXPECT_EQ(Match->Status, 1);
}

}  // namespace
