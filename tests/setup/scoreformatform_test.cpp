#include "setup/scoreformatform.h"
#include "foundation/programcontext.h"
#include "model/formats/scoringformat.h"
#include "model/matches/settypes.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/frmscoreformatproperties.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ScoreFormatTest : public testing::Test {
 protected:
  void Use(int32_t sport) { FTournament.InitSport(sport, ttRacquet); }
  TScoringFormat* Format(const char* name, int32_t setType = 0, int32_t lastSetType = 0) {
    TScoringFormat* f = FTournament.ScoringFormats().Add();
    f->Name = QString::fromLatin1(name);
    f->SetType = setType;
    f->LastSetType = lastSetType;
    return f;
  }
  TScopedProgramContext FContext;
  TTournament FTournament;
  TRecordingSink FSink{FTournament};
};

TEST_F(ScoreFormatTest, TennisNormalSetsWithAMatchTieBreak) {
  Use(sportTennis);
  TScoringFormat* f = Format("New");
  TScoreFormatForm form(FTournament);
  form.SetScoreFormat(f);
  form.BestOf.SetValue(3);
  form.SetType.SelectCode(0);
  form.SetTypeChanged();
  ASSERT_TRUE(form.LastSetType.Visible);
  EXPECT_TRUE(form.LastSetType.SelectCode(101));
  EXPECT_EQ(form.LastSetType.SelectedText(), QStringLiteral("Match Tie-break (10)"));
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(f->NumSets, 3);
  EXPECT_EQ(f->SetType, 0);
  EXPECT_EQ(f->LastSetType, 101);
  EXPECT_EQ(FSink.Lines.size(), 1);
  for (const auto& [set, a, b] : {std::tuple{1, 6, 4}, std::tuple{2, 3, 6}, std::tuple{3, 10, 7}})
    EXPECT_TRUE(IsSetComplete(f, set, a, b)) << set;
  TMatch* m = FTournament.Matches().Add();
  m->SetScoringFormat(f);
  for (int32_t v = 0; v < 9; ++v)
    m->Scores[v] = std::array{6, 4, -1, 3, 6, -1, 10, 7, -1}[size_t(v)];
  EXPECT_EQ(m->Score().trimmed(), QStringLiteral("6-4 3-6 [10-7]"));
}

struct TTypeCase {
  const char* Name;
  int32_t Sport;
  int32_t SetType;
  bool LastSetShown, ScoreShown;
};

class SetTypeChange : public ScoreFormatTest, public testing::WithParamInterface<TTypeCase> {};

TEST_P(SetTypeChange, ShowsTheDependentControls) {
  const TTypeCase& c = GetParam();
  Use(c.Sport);
  TScoringFormat* f = Format("F");
  TScoreFormatForm form(FTournament);
  form.SetScoreFormat(f);
  ASSERT_TRUE(form.SetType.SelectCode(c.SetType));
  form.SetTypeChanged();
  EXPECT_EQ(form.LastSetType.Visible, c.LastSetShown);
  EXPECT_EQ(form.Score.Visible, c.ScoreShown);
  ASSERT_TRUE(form.Apply());
  if (!c.LastSetShown) {
    EXPECT_EQ(f->LastSetType, f->SetType);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, SetTypeChange,
                         testing::Values(TTypeCase{"Fast4", sportTennis, 109, true, false},
                                         TTypeCase{"AcceptAnything", sportTennis, 1000, false, false},
                                         TTypeCase{"Custom", sportPadel, 999, false, true},
                                         TTypeCase{"Badminton11", sportBadminton, 301, false, false},
                                         TTypeCase{"BadmintonCustom", sportBadminton, 999, false, true}),
                         [](const testing::TestParamInfo<TTypeCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(ScoreFormatTest, ListsPerSport) {
  struct TCase {
    int32_t Sport;
    std::vector<int32_t> Codes;
    size_t LastSetCount;
  };
  for (const TCase& c :
       {TCase{
            sportTennis, {0, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 1000, 999}, 15},
        TCase{sportSquash, {0, 299, 1000, 999}, 0},
        TCase{sportBadminton, {0, 301, 304, 305, 306, 351, 1000, 999}, 0},
        TCase{sportTableTennis, {0, 1000, 999}, 0},
        TCase{sportPickleball, {0, 1601, 1602, 1603, 1000, 999}, 0}}) {
    std::vector<int32_t> codes;
    for (const TSetTypeChoice& choice : SetTypeChoices(c.Sport))
      codes.push_back(choice.Code);
    EXPECT_EQ(codes, c.Codes) << c.Sport;
    EXPECT_EQ(LastSetTypeChoices(c.Sport).size(), c.LastSetCount) << c.Sport;
  }
  EXPECT_EQ(SetTypeCaption(sportBadminton, 0), QStringLiteral("21 points (30)"));
  EXPECT_EQ(SetTypeCaption(sportSquash, 0), QStringLiteral("Par 11"));
  EXPECT_EQ(SetTypeCaption(sportTableTennis, 0), QStringLiteral("Game to 11"));
  EXPECT_EQ(SetTypeCaption(sportJudo, 0), QStringLiteral("Default"));
  EXPECT_EQ(LastSetTypeChoices(sportPadel).back().Caption, QStringLiteral("Accept Anything"));
}

TEST_F(ScoreFormatTest, NamesAreTrimmedAndUniqueWithoutRegardToCase) {
  Use(sportTennis);
  Format("Best of three");
  TScoringFormat* f = Format("Short");
  TScoreFormatForm form(FTournament);
  form.SetScoreFormat(f);
  struct TCase {
    const char* Name;
    const char* Message;
  };
  for (const TCase& c : {TCase{"   ", "Please enter a name for this scoring format."},
                         TCase{"BEST OF THREE", "You already have a scoringformat with this name."}}) {
    form.Name.Text = QString::fromLatin1(c.Name);
    const TApplyResult result = form.Apply();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message, QString::fromLatin1(c.Message));
    EXPECT_EQ(result.Field, &form.Name);
  }
  EXPECT_TRUE(FSink.Lines.isEmpty()) << "nothing stored";
  form.Name.Text = QStringLiteral("  short  ");
  EXPECT_TRUE(form.Apply()) << "its own name in other capitals";
  EXPECT_EQ(f->Name, QStringLiteral("short"));
}

TEST_F(ScoreFormatTest, CustomScoreIsStoredAndAcceptsAnything) {
  Use(sportBadminton);
  TScoringFormat* f = Format("Custom");
  TScoreFormatForm form(FTournament);
  form.SetScoreFormat(f);
  form.SetType.SelectCode(999);
  form.SetTypeChanged();
  form.Score.SetValue(15);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(f->Score, 15);
  EXPECT_EQ(f->LastSetType, 999);
  EXPECT_TRUE(IsSetComplete(f, 1, 3, 2));
}

TEST_F(ScoreFormatTest, TypeOfAnotherSportOpensUnselectedAndIsKept) {
  Use(sportTennis);
  TScoringFormat* f = Format("Old badminton", 301, 301);
  TScoreFormatForm form(FTournament);
  form.SetScoreFormat(f);
  EXPECT_FALSE(form.SetType.HasSelection());
  EXPECT_FALSE(form.LastSetType.Visible);
  form.BestOf.SetValue(5);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(f->SetType, 301);
  EXPECT_EQ(f->LastSetType, 301);
  EXPECT_EQ(f->NumSets, 5);
}

TEST_F(ScoreFormatTest, DialogShowsTheFailureAndStaysOpen) {
  Use(sportTennis);
  Format("Taken");
  TScoringFormat* f = Format("Mine");
  TScriptedUserInterface ui;
  TfrmScoreFormatProperties dialog(FTournament, ui);
  dialog.SetScoreFormat(f);
  dialog.show();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Name"));
  EXPECT_EQ(name->text(), QStringLiteral("Mine"));
  name->setText(QStringLiteral("taken"));
  emit name->textEdited(name->text());
  QPushButton* ok = nullptr;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK"))
      ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.Messages, QStringList{"Error: You already have a scoringformat with this name."});
  EXPECT_EQ(f->Name, QStringLiteral("Mine"));
}

}  // namespace
