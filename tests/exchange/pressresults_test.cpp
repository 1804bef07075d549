#include "exchange/pressresults.h"
#include "exchange/frmpressresults.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/win1252.h"
#include "model/information/tournamentinformation.h"
#include "model/venue/tournamentday.h"
#include "tests/exchange/resultsfixture.h"
#include "tests/support/golden.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <map>

namespace {
class PressResults : public TResultsFixture, public testing::Test {
 protected:
  PressResults() {
    TTournamentInformation* information = Tournament.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Spring Open");
    Tournament.TournamentInformation = information;
  }

  TPressResultsForm Form(double today) {
    return TPressResultsForm(Tournament, UI,
                             {[this](const QString& name, int32_t fallback) {
                                const auto found = Stored.find(name);
                                return found == Stored.end() ? fallback : found->second;
                              },
                              [this](const QString& name, int32_t value) { Stored[name] = value; }},
                             today);
  }

  TTournamentDay* Day(int year, int month, int day) {
    TTournamentDay* d = Tournament.TournamentDays().Add();
    d->Date = EncodeDate(year, month, day);
    return d;
  }

  TScopedLocale Locale{EnglishUS()};
  TScriptedUserInterface UI;
  std::map<QString, int32_t> Stored;
  QTemporaryDir Dir;
};

TEST_F(PressResults, TodayOrTheNextDayIsSelectedAndTheStoredChoicesReturn) {
  Day(2025, 5, 1);
  Day(2025, 5, 3);
  Day(2025, 5, 5);
  Stored[QStringLiteral("PressResultsName")] = 2;
  Stored[QStringLiteral("MatchReportExtra")] = 1;
  const struct {
    double Today;
    int32_t Selected;
  } cases[] = {{EncodeDate(2025, 4, 30), 0},
               {EncodeDate(2025, 5, 3) + 0.9, 1},
               {EncodeDate(2025, 5, 4), 2},
               {EncodeDate(2025, 5, 6), -1}};
  for (const auto& c : cases) {
    TPressResultsForm form = Form(c.Today);
    form.Load();
    EXPECT_EQ(form.DayIndex, c.Selected) << c.Today;
    EXPECT_EQ(form.DayCaptions.size(), 3);
    EXPECT_EQ(form.NameIndex, 2);
    EXPECT_EQ(form.ExtraIndex, 1);
  }
}

TEST_F(PressResults, WithoutADayNothingIsWrittenButTheChoicesAreStored) {
  TPressResultsForm form = Form(EncodeDate(2025, 5, 1));
  form.Load();
  form.NameIndex = 1;
  form.ExtraIndex = 2;
  EXPECT_FALSE(form.Button1Click());
  EXPECT_EQ(Stored[QStringLiteral("PressResultsName")], 1);
  EXPECT_EQ(Stored[QStringLiteral("MatchReportExtra")], 2);
}

TEST_F(PressResults, CancellingTheFileClosesAndStores) {
  Day(2025, 5, 1);
  TPressResultsForm form = Form(EncodeDate(2025, 5, 1));
  form.Load();
  form.ExtraIndex = 2;
  UI.ExpectSaveFile(QString());
  EXPECT_TRUE(form.Button1Click());
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_EQ(UI.FileChoices[0].FileName, QStringLiteral("Matches Spring Open"));
  EXPECT_EQ(Stored[QStringLiteral("MatchReportExtra")], 2);
}

TEST_F(PressResults, TheDaysDecidedMatchesByEventAndRound) {
  Day(2025, 5, 1);
  Day(2025, 5, 2);
  TEvent* men = Builder.Event("MS");
  men->Gender = 1;
  TEvent* women = Builder.Event("WS");
  women->Gender = 2;
  TDraw* menDraw = Builder.KnockOut(men, 4);
  TDraw* womenDraw = Builder.KnockOut(women, 4);
  Seat(menDraw, 3001, Player("Berg", "Ola", "1"));
  Seat(menDraw, 3002, Player("Dahl", "Per", "2"));
  Seat(menDraw, 3003, Player("Lund", "Kai", "3"));
  Seat(menDraw, 3004, Player("Moe", "Eli", "4"));
  Seat(womenDraw, 3001, Player("Holm", "Ada", "5", 0, 2));
  Seat(womenDraw, 3002, Player("Vik", "Una", "6", 0, 2));
  Seat(womenDraw, 3003, Player("Aas", "Liv", "7", 0, 2));
  Seat(womenDraw, 3004, Player("Ek", "Siv", "8", 0, 2));
  const double morning = EncodeDate(2025, 5, 1) + 0.4;
  Result(menDraw, 2001, 1, 0, {{6, 3, -1}, {6, 4, -1}}, 1, "Semi-final")->SetPlayTime(morning);
  Result(menDraw, 2002, 2, 1, {}, 1, "Semi-final")->SetPlayTime(morning + 0.01);
  Result(menDraw, 1001, 2, 0, {{3, 6, -1}, {7, 6, 5}, {4, 6, -1}}, 2, "Final")->SetPlayTime(morning + 0.2);
  Result(womenDraw, 2001, 1, 0, {{7, 6, 4}, {6, 1, -1}}, 1, "Semi-final")->SetPlayTime(morning + 0.1);
  // Scheduled on the day but not played yet.
  Result(womenDraw, 2002, 0, 0, {}, 1, "Semi-final")->SetPlayTime(morning + 0.1);
  Builder.AssignIDs();
  Tournament.ClassifyAllMatches();

  TPressResultsForm form = Form(EncodeDate(2025, 5, 1));
  form.Load();
  const QString file = Dir.filePath(QStringLiteral("press.txt"));
  UI.ExpectSaveFile(file);
  EXPECT_TRUE(form.Button1Click());
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/pressresults_data/day"), FromWin1252(bytes));

  // A day without decided matches: the name and the day only.
  EXPECT_EQ(form.PressLines(*Tournament.TournamentDays()[1]),
            (QStringList{QStringLiteral("Spring Open"), FormatLongDayDate(EncodeDate(2025, 5, 2))}));
}
}  // namespace

namespace {
TEST_F(PressResults, TheDialogShowsTheFormsChoices) {
  Day(2025, 5, 1);
  Day(2025, 5, 2);
  Stored[QStringLiteral("MatchReportExtra")] = 2;
  TPressResultsForm form = Form(EncodeDate(2025, 5, 2));
  TfrmPressResults dialog(form);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Press Results"));
  EXPECT_EQ(dialog.lvDay->count(), 2);
  EXPECT_EQ(dialog.lvDay->currentRow(), 1);
  EXPECT_EQ(dialog.cbMatchExtra->currentText(), QStringLiteral("State"));
  dialog.cbName->setCurrentIndex(1);
  UI.ExpectSaveFile(QString());
  dialog.Button1Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Stored[QStringLiteral("PressResultsName")], 1);
  if (qEnvironmentVariableIsSet("JX_SHOT"))
    dialog.grab().save(qEnvironmentVariable("JX_SHOT"));
}
}  // namespace
