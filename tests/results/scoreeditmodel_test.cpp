#include "scoreditfixture.h"

#include "model/vocabulary/vocabulary.h"

namespace {

// ---- auto score --------------------------------------------------------------------------------

struct TAutoCase {
  int32_t Sport, SetType, SetNr, Target, Typed, Current, Expected;
};

class AutoScoreRule : public testing::TestWithParam<TAutoCase> {};

TEST_P(AutoScoreRule, FillsTheOtherSideAsTheLoserTyped) {
  const TAutoCase& c = GetParam();
  EXPECT_EQ(AutoScoreFor(c.Sport, c.SetType, c.SetNr, c.Target, c.Typed, c.Current), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sports, AutoScoreRule,
    testing::Values(
        // tennis: tie-break sets, two-clear sets, record-as-one, target sets, racketlon
        TAutoCase{sportTennis, 0, 1, 6, 3, 0, 6}, TAutoCase{sportTennis, 0, 1, 6, 5, 0, 7},
        TAutoCase{sportTennis, 0, 1, 6, 6, 0, 7}, TAutoCase{sportTennis, 0, 1, 6, 7, 0, 6},
        TAutoCase{sportPadel, 104, 1, 4, 3, 0, 5}, TAutoCase{sportTennis, 101, 3, 10, 7, 0, 10},
        TAutoCase{sportTennis, 101, 3, 10, 8, 0, 10 + 0}, TAutoCase{sportTennis, 101, 3, 10, 9, 0, 11},
        TAutoCase{sportTennis, 102, 3, 1, 0, 0, 1}, TAutoCase{sportTennis, 109, 1, 4, 3, 0, 4},
        TAutoCase{sportTennis, 299, 1, 21, 30, 0, 32}, TAutoCase{sportTennis, 301, 1, 6, 3, 0, -1},
        // squash
        TAutoCase{sportSquash, 0, 1, 11, 9, 0, 11}, TAutoCase{sportSquash, 0, 1, 11, 10, 0, 12},
        TAutoCase{sportSquash, 204, 1, 9, 8, 0, 10}, TAutoCase{sportSquash, 204, 1, 9, 5, 0, 9},
        TAutoCase{sportSquash, 299, 1, 21, 19, 0, 21}, TAutoCase{sportSquash, 299, 1, 21, 20, 0, 22},
        TAutoCase{sportSquash, 105, 1, 11, 3, 0, -1},
        // badminton
        TAutoCase{sportBadminton, 0, 1, 21, 19, 0, 21}, TAutoCase{sportBadminton, 0, 1, 21, 20, 0, 22},
        TAutoCase{sportBadminton, 0, 1, 21, 29, 0, 30}, TAutoCase{sportBadminton, 0, 1, 21, 30, 0, -1},
        TAutoCase{sportBadminton, 301, 1, 11, 10, 0, 11}, TAutoCase{sportBadminton, 301, 1, 11, 11, 0, -1},
        TAutoCase{sportBadminton, 302, 4, 21, 8, 0, 9}, TAutoCase{sportBadminton, 302, 5, 21, 1, 0, 4},
        TAutoCase{sportBadminton, 302, 5, 21, 3, 0, 5}, TAutoCase{sportBadminton, 304, 1, 11, 13, 0, 15},
        TAutoCase{sportBadminton, 304, 1, 11, 14, 0, 15}, TAutoCase{sportBadminton, 305, 1, 11, 12, 0, 13},
        TAutoCase{sportBadminton, 306, 1, 21, 20, 0, 21}, TAutoCase{sportBadminton, 309, 1, 11, 10, 0, 12},
        TAutoCase{sportBadminton, 309, 1, 11, 12, 0, 13}, TAutoCase{sportBadminton, 311, 1, 9, 12, 0, 13},
        TAutoCase{sportBadminton, 307, 1, 21, 3, 0, -1}, TAutoCase{sportBadminton, 351, 1, 16, 15, 0, 17},
        TAutoCase{sportBadminton, 999, 1, 15, 7, 0, 15}, TAutoCase{sportBadminton, 999, 1, 15, 7, 4, -1},
        // table tennis by the winning score, volleyball, judo, pickleball, other sports
        TAutoCase{sportTableTennis, 0, 1, 11, 9, 0, 11}, TAutoCase{sportTableTennis, 0, 1, 11, 12, 0, 14},
        TAutoCase{sportTableTennis, 999, 1, 21, 5, 0, 21}, TAutoCase{sportTableTennis, 999, 1, 21, 21, 0, -1},
        TAutoCase{sportVolleyball, 1102, 1, 25, 23, 0, 25},
        TAutoCase{sportVolleyball, 1102, 1, 25, 24, 0, 26}, TAutoCase{sportVolleyball, 0, 1, 0, 3, 0, -1},
        TAutoCase{sportJudo, 0, 1, 10, 0, 0, -1}, TAutoCase{sportPickleball, 1602, 1, 15, 14, 0, 16},
        TAutoCase{sportPickleball, 0, 1, 21, 3, 0, -1}, TAutoCase{sportDarts, 0, 1, 6, 2, 0, 6},
        TAutoCase{sportDarts, 0, 1, 6, 2, 5, -1}));

TEST_F(ScoreEditTest, TypingInATennisSetFillsTheOtherSideUntilTheSetIsLeft) {
  Use(sportTennis, 3);
  FModel.AutoComplete = true;
  FModel.MoveTo(1, 1);
  struct TStep {
    const char* Typed;
    int32_t Side1, Side2;
  };
  for (const TStep& step : {TStep{"4", 4, 6}, TStep{"6", 6, 7}, TStep{"7", 7, 6}}) {
    EXPECT_TRUE(Type(QString::fromLatin1(step.Typed)));
    EXPECT_EQ(FModel.Score.Side1(1), step.Side1) << step.Typed;
    EXPECT_EQ(FModel.Score.Side2(1), step.Side2) << step.Typed;
  }
  FModel.DoRight();  // leaving the cell marks set 1 as done
  EXPECT_TRUE(FModel.AutoCompleted[0]);
  FModel.MoveTo(1, 1);
  Type(QStringLiteral("2"));
  EXPECT_EQ(FModel.Score.Side1(1), 2);
  EXPECT_EQ(FModel.Score.Side2(1), 6);
  FModel.ResetAutoScore();
  EXPECT_FALSE(FModel.AutoCompleted[0]);
  EXPECT_EQ(FModel.AutoCompleteIndex, -1);
}

TEST_F(ScoreEditTest, EmptiedCellsAreStoredSilently) {
  Use(sportTennis, 3);
  SetSet(1, 7, 6, 5);
  FModel.MoveTo(1, 3);
  EXPECT_FALSE(Type(QString()));
  EXPECT_EQ(FModel.Score.TieBreak(1), -1);
  EXPECT_EQ(FModel.CurrentText(), QString());
  FModel.MoveTo(1, 1);
  EXPECT_FALSE(Type(QString()));
  EXPECT_EQ(FModel.Score.Side1(1), 0);
  // Anything but digits is dropped from the text.
  QString text = QStringLiteral("1a2");
  EXPECT_TRUE(FModel.EditorChanged(text));
  EXPECT_EQ(text, QStringLiteral("12"));
  EXPECT_EQ(FModel.Score.Side1(1), 12);
}

// ---- navigation ------------------------------------------------------------------------------

struct TMoveCase {
  const char* Name;
  int32_t LastSetType;
  int32_t Set1A, Set1B, Set1TieBreak;
  int32_t FromX, FromY;
  bool Down;
  int32_t ToX, ToY;
};

class ScoreNavigation : public ScoreEditTest, public testing::WithParamInterface<TMoveCase> {};

TEST_P(ScoreNavigation, MovesByTheTieBreakRow) {
  const TMoveCase& c = GetParam();
  Use(sportTennis, 3, 0, c.LastSetType);
  SetSet(1, c.Set1A, c.Set1B, c.Set1TieBreak);
  SetSet(3, 7, 6);
  FModel.MoveTo(c.FromX, c.FromY);
  if (c.Down)
    FModel.DoDown();
  else
    FModel.DoUp();
  EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{c.ToX, c.ToY}));
}

INSTANTIATE_TEST_SUITE_P(
    Tennis, ScoreNavigation,
    testing::Values(TMoveCase{"DownFrom76ToTieBreak", 0, 7, 6, -1, 1, 2, true, 1, 3},
                    TMoveCase{"DownFrom63ToNextSet", 0, 6, 3, -1, 1, 2, true, 2, 1},
                    TMoveCase{"DownWithTieBreakEntered", 0, 6, 3, 4, 1, 2, true, 1, 3},
                    TMoveCase{"DownFromSide1", 0, 6, 3, -1, 1, 1, true, 1, 2},
                    TMoveCase{"DownFromTieBreak", 0, 7, 6, -1, 1, 3, true, 2, 1},
                    TMoveCase{"LastMatchTieBreakHasNoTieBreakCell", 101, 0, 0, -1, 3, 2, true, 3, 2},
                    TMoveCase{"LastNormalSetHasOne", 0, 0, 0, -1, 3, 2, true, 3, 3},
                    TMoveCase{"UpToTieBreakOfSet1", 0, 7, 6, -1, 2, 1, false, 1, 3},
                    TMoveCase{"UpToSide2OfSet1", 0, 6, 3, -1, 2, 1, false, 1, 2},
                    TMoveCase{"UpWithTieBreakEntered", 0, 6, 3, 2, 2, 1, false, 1, 3},
                    TMoveCase{"UpStaysAtTheStart", 0, 7, 6, -1, 1, 1, false, 1, 1}),
    [](const testing::TestParamInfo<TMoveCase>& info) { return std::string(info.param.Name); });

TEST_F(ScoreEditTest, HomeEndLeftRightStayInTheShownSets) {
  Use(sportBadminton, 3);
  FModel.DoEnd();
  EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{3, 2}));
  FModel.DoRight();
  EXPECT_EQ(FModel.EditPosition().X, 3);
  FModel.DoHome();
  FModel.DoLeft();
  EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{1, 1}));
  // Without a tie-break row a badminton game goes straight on to the next.
  FModel.MoveTo(1, 2);
  FModel.DoDown();
  EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{2, 1}));
}

// ---- clicks ----------------------------------------------------------------------------------

struct TClickCase {
  const char* Name;
  int32_t LastSetType;
  int32_t X, Y;
  int32_t CellX, CellY;
};

class ScoreClick : public ScoreEditTest, public testing::WithParamInterface<TClickCase> {};

// A box 204 x 85 with three sets of 18 pixels: the inner area is 200 x 81, the names 146
// wide, the set columns start at 146, 164 and 182, the tie-break strip below 61.
TEST_P(ScoreClick, FindsTheCellUnderTheMouse) {
  const TClickCase& c = GetParam();
  Use(sportTennis, 3, 0, c.LastSetType);
  FModel.Click(204, 85, c.X, c.Y);
  EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{c.CellX, c.CellY}));
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, ScoreClick,
    testing::Values(TClickCase{"Names", 0, 100, 60, 1, 1}, TClickCase{"Set1Side1", 0, 150, 10, 1, 1},
                    TClickCase{"Set2Side2", 0, 170, 50, 2, 2}, TClickCase{"Set3TieBreak", 0, 190, 70, 3, 3},
                    TClickCase{"LastMatchTieBreak101", 101, 190, 70, 3, 2},
                    TClickCase{"LastMatchTieBreak106", 106, 190, 70, 3, 2},
                    TClickCase{"LastMatchTieBreak113", 113, 190, 70, 3, 2},
                    TClickCase{"Set1TieBreakOf101", 101, 150, 70, 1, 3},
                    TClickCase{"BeyondTheRightEdge", 0, 203, 10, 3, 1}),
    [](const testing::TestParamInfo<TClickCase>& info) { return std::string(info.param.Name); });

TEST_F(ScoreEditTest, EditorSitsOverTheCurrentCell) {
  Use(sportTennis, 3);
  FModel.MoveTo(2, 1);
  EXPECT_EQ(FModel.EditorRect(204, 85), QRect(168, 10, 17, 17));
  FModel.MoveTo(2, 2);
  EXPECT_EQ(FModel.EditorRect(204, 85), QRect(168, 41, 17, 17));
  FModel.MoveTo(2, 3);
  EXPECT_EQ(FModel.EditorRect(204, 85), QRect(168, 67, 17, 17));
}

// Columns widened to fit two digits: the column painted for a set, the editor over it and the
// cell a click finds stay together for every set, and the box asks for room for all of them.
TEST_F(ScoreEditTest, WiderColumnsKeepPaintEditorAndClickTogether) {
  EXPECT_EQ(TScoreEditModel::SetSizeFor(0), TScoreEditModel::DefaultSetSize);  // never narrower
  EXPECT_EQ(TScoreEditModel::SetSizeFor(6), TScoreEditModel::DefaultSetSize);
  EXPECT_EQ(TScoreEditModel::SetSizeFor(16), 28);
  Use(sportTennis, 5);
  FModel.SetSize = TScoreEditModel::SetSizeFor(16);
  EXPECT_EQ(FModel.MinimumWidth(120), 120 + 5 * 28 + 4);
  const int32_t width = FModel.MinimumWidth(120), height = 85;
  for (int32_t set = 1; set <= 5; ++set) {
    SCOPED_TRACE(set);
    const int32_t left = FModel.SetColumnLeft(width - 4, set) + 2;  // on the box, past its edge
    EXPECT_GE(left, 120 + 2);
    FModel.Click(width, height, left + FModel.SetSize / 2, 50);
    EXPECT_EQ(FModel.EditPosition(), (TScoreEditModel::TCell{set, 2}));
    const QRect editor = FModel.EditorRect(width, height);
    EXPECT_EQ(editor.width(), FModel.SetSize - 1);
    EXPECT_TRUE(editor.contains(left + FModel.SetSize / 2, editor.center().y()));
  }
}

// ---- the result check ------------------------------------------------------------------------

struct TSetScore {
  int32_t A, B, TieBreak = -1;
};

struct TCheckCase {
  const char* Name;
  int32_t Sport;
  int32_t Edition;
  int32_t SetType;
  std::vector<TSetScore> Sets;
  int32_t Winner, Status;
  int32_t Expected;
  QString Errors;
  bool Show0_0 = false;
  bool AllPresent = true;
};

class CheckWinnerCase : public ScoreEditTest, public testing::WithParamInterface<TCheckCase> {};

TEST_P(CheckWinnerCase, ReportsTheLastFailedCheck) {
  const TCheckCase& c = GetParam();
  Use(c.Sport, 3, c.SetType);
  FContext->Edition = c.Edition;
  FTournament.Show0_0 = c.Show0_0;
  int32_t set = 1;
  for (const TSetScore& s : c.Sets)
    SetSet(set++, s.A, s.B, s.TieBreak);
  FModel.Winner = c.Winner;
  FModel.ScoreStatus = c.Status;
  FModel.AllPlayersPresent = c.AllPresent;
  EXPECT_EQ(FModel.CheckWinner(), c.Expected);
  EXPECT_EQ(FModel.ErrorString, c.Errors);
}

const QString Wrong = QStringLiteral("Please check the selected winner.\r");

INSTANTIATE_TEST_SUITE_P(
    Results, CheckWinnerCase,
    testing::Values(
        TCheckCase{"TwoSetsToSide1", sportTennis, edJX, 0, {{6, 3}, {6, 4}}, 1, 0, 0, {}},
        TCheckCase{"TwoSetsButSide2Chosen", sportTennis, edJX, 0, {{6, 3}, {6, 4}}, 2, 0, 1, Wrong},
        TCheckCase{"ThirdSetAfterTheEnd",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}, {6, 4}, {6, 2}},
                   1,
                   0,
                   1,
                   QStringLiteral("The match is finished after 2 sets.\r")},
        TCheckCase{"PadelSaysSetsToo",
                   sportPadel,
                   edJX,
                   0,
                   {{6, 3}, {6, 4}, {6, 2}},
                   1,
                   0,
                   1,
                   QStringLiteral("The match is finished after 2 sets.\r")},
        TCheckCase{"BadmintonSaysGames",
                   sportBadminton,
                   edJX,
                   0,
                   {{21, 3}, {21, 4}, {21, 2}},
                   1,
                   0,
                   1,
                   QStringLiteral("The match is finished after 2 games.\r")},
        TCheckCase{"OneSetOnly",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}},
                   1,
                   0,
                   1,
                   QStringLiteral("The score is incomplete.\r")},
        TCheckCase{"UnfinishedSet",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}, {5, 4}},
                   1,
                   0,
                   1,
                   QStringLiteral("Please check the score in set 2.\r")},
        TCheckCase{"UnfinishedGame",
                   sportSquash,
                   edJX,
                   0,
                   {{11, 3}, {9, 4}},
                   1,
                   0,
                   1,
                   QStringLiteral("Please check the score in game 2.\r")},
        TCheckCase{"RetirementAt63And21",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}, {2, 1}},
                   1,
                   scoreRetired,
                   1,
                   QStringLiteral("Please check the score in set 2.\r")},
        TCheckCase{"RetirementWithTheRetiringSideChosen",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}, {2, 1}},
                   2,
                   scoreRetired,
                   1,
                   QStringLiteral("Please check the score in set 2.\r") + Wrong},
        TCheckCase{"ScoreWithWalkover",
                   sportTennis,
                   edJX,
                   0,
                   {{6, 3}, {6, 4}},
                   1,
                   scoreWalkover,
                   2,
                   QStringLiteral("You have entered a score, but also selected a walkover status.\r")},
        TCheckCase{"WalkoverWithoutWinner",
                   sportTennis,
                   edJX,
                   0,
                   {},
                   0,
                   scoreWalkover,
                   2,
                   QStringLiteral("You have selected a walkover status, but no winner.\r")},
        TCheckCase{"WalkoverWithWinner", sportTennis, edJX, 0, {}, 1, scoreWalkover, 0, {}},
        TCheckCase{"NotPlayedWithWinner",
                   sportTennis,
                   edJX,
                   0,
                   {},
                   1,
                   scoreNotPlayed,
                   2,
                   QStringLiteral("You have selected a winner, but the score status does not allow this.\r")},
        TCheckCase{
            "WinnerWithoutScore",
            sportTennis,
            edJX,
            0,
            {},
            1,
            0,
            1,
            QStringLiteral("You selected a winner without entering a score.\rThe score is incomplete.\r")},
        TCheckCase{"WinnerWithoutScoreUnderShow0_0",
                   sportTennis,
                   edJX,
                   0,
                   {},
                   1,
                   0,
                   1,
                   QStringLiteral("The score is incomplete.\r"),
                   true},
        TCheckCase{
            "WinnerWithoutScoreBeforeBothSidesAreKnown", sportTennis, edJX, 0, {}, 1, 0, 0, {}, false, false},
        TCheckCase{"FederationMissingTieBreak",
                   sportTennis,
                   edDEZURA,
                   0,
                   {{7, 6}, {6, 4}},
                   1,
                   0,
                   1,
                   QStringLiteral("You did not enter the tiebreak score for set 1.\r")},
        TCheckCase{"FederationWithTieBreak", sportTennis, edDEZURA, 0, {{7, 6, 5}, {6, 4}}, 1, 0, 0, {}},
        TCheckCase{
            "GeneralEditionNeverAsksForTheTieBreak", sportTennis, edJX, 0, {{7, 6}, {6, 4}}, 1, 0, 0, {}},
        TCheckCase{"LevelSetsNeedATie", sportTennis, edJX, 0, {{6, 3}, {3, 6}}, 0, 0, 1, Wrong},
        TCheckCase{"LevelSetsWithTie", sportTennis, edJX, 0, {{6, 3}, {3, 6}}, 3, 0, 0, {}},
        TCheckCase{"RacketlonByPoints", sportSquash, edJX, 299, {{21, 15}, {10, 21}, {21, 3}}, 1, 0, 0, {}},
        TCheckCase{
            "RacketlonWrongSide", sportSquash, edJX, 299, {{21, 15}, {10, 21}, {21, 3}}, 2, 0, 1, Wrong}),
    [](const testing::TestParamInfo<TCheckCase>& info) { return std::string(info.param.Name); });

TEST_F(ScoreEditTest, EmptyUntilOneGameIsEnteredInAShownSet) {
  Use(sportTennis, 3);
  EXPECT_TRUE(FModel.IsEmpty());
  SetSet(5, 6, 0);  // not shown in a best of three
  EXPECT_TRUE(FModel.IsEmpty());
  SetSet(2, 0, 1);
  EXPECT_FALSE(FModel.IsEmpty());
}

}  // namespace
