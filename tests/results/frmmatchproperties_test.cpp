// The match dialog's widgets, offscreen: typing into the score box per sport, the winner
// keys, Enter and Escape.
#include "matchformfixture.h"

#include "results/frmmatchproperties.h"
#include "results/scoreeditbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

class MatchDialog : public MatchFormTest {
 protected:
  // The dialog on screen and active, the focus in the score box.
  TfrmMatchProperties& Show(int32_t numSets = 3, int32_t setType = 0, int32_t lastSetType = -1) {
    TScoringFormat* format = T.ScoringFormats().Add();
    format->Name = QStringLiteral("Match format");
    format->NumSets = numSets;
    format->SetType = setType;
    format->LastSetType = lastSetType < 0 ? setType : lastSetType;
    Match->SetScoringFormat(format);
    FDialog = std::make_unique<TfrmMatchProperties>(T, UI, FClock, Fakes.All());
    FDialog->SetMatch(Match);
    FDialog->show();
    FDialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FDialog.get()));
    return *FDialog;
  }
  TScoreEditBox& Box() { return *FDialog->ScoreEditBox1; }
  // Clicks the cell of side 1 of set 1 and types the keys into the editor.
  void Type(const QString& keys) {
    const QRect cell = Box().Model().EditorRect(Box().width(), Box().height());
    QTest::mouseClick(&Box(), Qt::LeftButton, {},
                      QPoint(Box().width() - 2 - 3 * Box().Model().SetSize + 5, cell.center().y()));
    for (QChar c : keys)
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  QString Sets(int32_t count) const {
    QStringList sets;
    const TScore& s = FDialog->Form().ScoreBox.Score;
    for (int32_t set = 1; set <= count; ++set)
      sets << QStringLiteral("%1-%2").arg(s.Side1(set)).arg(s.Side2(set));
    return sets.join(QLatin1Char(' '));
  }

  std::unique_ptr<TfrmMatchProperties> FDialog;
};

struct TTypingCase {
  const char* Name;
  int32_t Sport;
  int32_t SetType, LastSetType;
  const char* Keys;
  const char* Score;
};

class ScoreTyping : public MatchDialog, public testing::WithParamInterface<TTypingCase> {};

// Each typed value is the loser's: the other side is filled in until the cell is left; a
// blank steps on to the next cell.
TEST_P(ScoreTyping, FillsBothSidesPerSport) {
  const TTypingCase& c = GetParam();
  Build(c.Sport);
  Show(3, c.SetType, c.LastSetType);
  EXPECT_EQ(QApplication::focusWidget(), Box().Editor());
  Type(QString::fromLatin1(c.Keys));
  EXPECT_EQ(Sets(3), QString::fromLatin1(c.Score));
}

INSTANTIATE_TEST_SUITE_P(
    Sports, ScoreTyping,
    testing::Values(TTypingCase{"Tennis", sportTennis, 0, 0, "6 3 6 4", "6-3 6-4 0-0"},
                    TTypingCase{"TennisMatchTieBreak", sportTennis, 0, 101, "4 6 6 3 10 8", "4-6 6-3 10-8"},
                    TTypingCase{"Badminton", sportBadminton, 0, 0, "15  21 19", "15-21 21-19 0-0"},
                    TTypingCase{"Badminton11", sportBadminton, 301, 301, "9  11 7", "9-11 11-7 0-0"},
                    TTypingCase{"TableTennis", sportTableTennis, 0, 0, "8  13", "8-11 13-15 0-0"},
                    TTypingCase{"Squash", sportSquash, 0, 0, "9  12", "9-11 12-14 0-0"},
                    TTypingCase{"Squash9Points", sportSquash, 204, 204, "7  8", "7-9 8-10 0-0"}),
    [](const testing::TestParamInfo<TTypingCase>& info) { return std::string(info.param.Name); });

TEST_F(MatchDialog, ArrowsMoveTheEditorAndLettersStepDown) {
  Build();
  Show();
  Type(QStringLiteral("7"));
  QTest::keyClick(Box().Editor(), Qt::Key_Right);
  EXPECT_EQ(Box().Model().EditPosition(), (TScoreEditModel::TCell{2, 1}));
  QTest::keyClick(Box().Editor(), Qt::Key_Up);  // set 1 is 7-6: its tie-break cell
  EXPECT_EQ(Box().Model().EditPosition(), (TScoreEditModel::TCell{1, 3}));
  QTest::keyClick(Box().Editor(), 'x');
  EXPECT_EQ(Box().Model().EditPosition(), (TScoreEditModel::TCell{2, 1}));
  QTest::keyClick(Box().Editor(), Qt::Key_End);
  EXPECT_EQ(Box().Model().EditPosition(), (TScoreEditModel::TCell{3, 2}));
  QTest::keyClick(Box().Editor(), Qt::Key_Home);
  EXPECT_EQ(Box().Model().EditPosition(), (TScoreEditModel::TCell{1, 1}));
  EXPECT_EQ(Box().Editor()->text(), QStringLiteral("7"));
  EXPECT_TRUE(Box().Editor()->isVisible());
  // Leaving the box hides the editor and goes back to the first cell.
  FDialog->cbScoreStatus->setFocus();
  EXPECT_FALSE(Box().Editor()->isVisible());
}

TEST_F(MatchDialog, WinnerKeysFollowStatusAndTie) {
  Build(sportTennis, edJX, 0, false, 2);
  TfrmMatchProperties& d = Show();
  struct TKey {
    Qt::Key Key;
    QRadioButton* Radio;
  };
  for (const TKey& k : {TKey{Qt::Key_F5, d.rgTeam1}, TKey{Qt::Key_F6, d.rgTeam2}, TKey{Qt::Key_F7, d.rgDraw},
                        TKey{Qt::Key_F4, d.rgUnknown}}) {
    QTest::keyClick(QApplication::focusWidget(), k.Key);
    EXPECT_TRUE(k.Radio->isChecked()) << k.Radio->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Box().Editor()) << "each key puts the focus in the score box";
  }
  d.cbScoreStatus->setCurrentIndex(d.cbScoreStatus->findText(QStringLiteral("Not Played")));
  for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
    QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_TRUE(d.rgUnknown->isChecked());
  EXPECT_FALSE(d.rgTeam1->isEnabled());
}

TEST_F(MatchDialog, NoTieKeyOutsideRoundRobins) {
  Build();
  TfrmMatchProperties& d = Show();
  EXPECT_TRUE(d.rgDraw->isHidden());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
  EXPECT_TRUE(d.rgUnknown->isChecked());
}

TEST_F(MatchDialog, EnterInTheScoreBoxPressesOk) {
  Build();
  TfrmMatchProperties& d = Show();
  Type(QStringLiteral("6 3 6 4"));
  QTest::keyClick(Box().Editor(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(Match->Winner(), 1) << "suggested from the score when the box was left";
  EXPECT_EQ(Match->Score().trimmed(), QStringLiteral("6-3 6-4"));
}

TEST_F(MatchDialog, EnterInTheNoteIsANewLine) {
  Build();
  TfrmMatchProperties& d = Show();
  d.Pages->setCurrentIndex(mpNote);
  d.MatchMemo->setFocus();
  QTest::keyClicks(d.MatchMemo, QStringLiteral("rain"));
  QTest::keyClick(d.MatchMemo, Qt::Key_Return);
  QTest::keyClicks(d.MatchMemo, QStringLiteral("delay"));
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.Form().MatchMemoChanged);
  QTest::mouseClick(d.Button3, Qt::LeftButton);
  EXPECT_EQ(Match->Note, QStringLiteral("rain\ndelay"));
  EXPECT_EQ(Match->NoteTimeStamp, Noon);
}

TEST_F(MatchDialog, EscapeCancelsAndChangesNothing) {
  Build();
  Match->StartTime = Noon - 30.0 / (24 * 60);
  TfrmMatchProperties& d = Show();
  EXPECT_EQ(d.edtDuur->value(), 30);
  Type(QStringLiteral("6 3 6 4"));
  QTest::keyClick(Box().Editor(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(Match->Winner(), 0);
  EXPECT_EQ(Match->GetScores(1, 1), 0);
  EXPECT_EQ(Match->Duration(), 0);
}

TEST_F(MatchDialog, ErrorOfOkSendsTheFocusNowhereAndKeepsTheDialog) {
  Build();
  TfrmMatchProperties& d = Show();
  Type(QStringLiteral("6 3 6 4"));
  d.cbScoreStatus->setCurrentIndex(d.cbScoreStatus->findText(QStringLiteral("w.o.")));
  QTest::mouseClick(d.Button3, Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(Match->Winner(), 0);
}

TEST_F(MatchDialog, WidgetsShowTheLoadedMatch) {
  Build(sportBadminton);
  TTournamentBuilder b(T);
  TCourt* court = b.Court();
  court->Name = QStringLiteral("Hall 2");
  Match->SetCourt(court);
  Match->Shuttles = 4;
  TfrmMatchProperties& d = Show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Match Information"));
  EXPECT_EQ(d.cbCourt->currentText(), QStringLiteral("Hall 2"));
  EXPECT_EQ(d.edtShuttles->value(), 4);
  EXPECT_TRUE(d.edtShuttles->isVisibleTo(&d));
  EXPECT_TRUE(d.Button4->isVisibleTo(&d));
  EXPECT_EQ(d.rgTeam1->text(), Match->Team1(false, false, false));
  EXPECT_EQ(d.cbScoringFormat->currentText(), QStringLiteral("Match format"));
  EXPECT_EQ(Box().height(), 65);
  EXPECT_FALSE(d.Pages->isTabVisible(mpResultOverride));
  QTest::mouseClick(d.Button4, Qt::LeftButton);
  EXPECT_EQ(Fakes.Calls, QStringList{"score sheet"});
}

}  // namespace

namespace {
struct TSetColumnsCase {
  const char* Name;
  int32_t Sport;
  int32_t NumSets;
  int PointSize;  // 0: the application's font
};

class SetColumns : public MatchDialog, public testing::WithParamInterface<TSetColumnsCase> {};

// At the dialog's own size every set of the scoring format is in view, in a column wide enough
// for a two-digit score and its editor, whatever the number of sets and the font.
TEST_P(SetColumns, EverySetShowsTwoDigitsAtTheDefaultSize) {
  const TSetColumnsCase& c = GetParam();
  Build(c.Sport);
  TScoringFormat* format = T.ScoringFormats().Add();
  format->NumSets = c.NumSets;
  Match->SetScoringFormat(format);
  TfrmMatchProperties dialog(T, UI, FClock, Fakes.All());
  if (c.PointSize > 0) {
    QFont font = dialog.font();
    font.setPointSize(c.PointSize);
    dialog.setFont(font);
  }
  dialog.SetMatch(Match);
  dialog.show();  // at the size its layout asks for
  QApplication::processEvents();
  TScoreEditBox& box = *dialog.ScoreEditBox1;
  const TScoreEditModel& m = box.Model();
  ASSERT_EQ(m.NumSets(), c.NumSets);

  const QFontMetrics metrics(box.font());
  EXPECT_GE(m.SetSize, metrics.horizontalAdvance(QStringLiteral("88")) + 8);
  // The box is wholly inside the dialog, and each set column inside the box, with room for the
  // names beside them.
  const QRect boxInDialog(box.mapTo(&dialog, QPoint(0, 0)), box.size());
  EXPECT_TRUE(dialog.rect().contains(boxInDialog)) << boxInDialog.right() << " " << dialog.width();
  const int32_t inner = box.width() - 4;
  EXPECT_GE(m.SetColumnLeft(inner, 1), TScoreEditBox::MinNamesWidth);
  EXPECT_LE(m.SetColumnLeft(inner, c.NumSets) + m.SetSize, inner);
  // The editor on the last set shows a two-digit score whole.
  dialog.Form().ScoreBox.Score.Set(c.NumSets, 1, 21);
  box.DoEnd();
  box.DoUp();
  EXPECT_EQ(box.Editor()->text(), QStringLiteral("21"));
  EXPECT_GE(box.Editor()->width(), metrics.horizontalAdvance(QStringLiteral("21")) + 6);
  EXPECT_LE(box.Editor()->geometry().right(), box.width() - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SetColumns,
    testing::Values(TSetColumnsCase{"TennisThreeSets", sportTennis, 3, 0},
                    TSetColumnsCase{"BadmintonFiveGames", sportBadminton, 5, 0},
                    TSetColumnsCase{"TableTennisSevenGames", sportTableTennis, 7, 0},
                    TSetColumnsCase{"TableTennisSevenGamesLargeFont", sportTableTennis, 7, 18},
                    TSetColumnsCase{"TennisOneSetLargeFont", sportTennis, 1, 18}),
    [](const testing::TestParamInfo<TSetColumnsCase>& info) { return std::string(info.param.Name); });
}  // namespace
