#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmactiveplayers.h"
#include "reports/lists/qractiveplayers.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <map>

namespace {
// Men's and women's knock-outs of four and a round robin of three: Ann plays the women's
// singles and the round robin, Eve only the singles, Max only the men's singles.
class ActivePlayers : public ::testing::Test {
 protected:
  ActivePlayers() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
    Women = B.KnockOut(B.Event("WS"), 4);
    Men = B.KnockOut(B.Event("MS"), 4);
    Group = B.RoundRobin(B.Event("RR"), 3);
    Ann = Place(Women, 3001, "Adams", 2);
    Eve = Place(Women, 3003, "Evans", 2);
    Max = Place(Men, 3001, "Moore", 1);
    for (int32_t line : {3002, 3004})
      Place(Women, line, "Other", 2);
    for (int32_t line : {3002, 3003, 3004})
      Place(Men, line, "Other", 1);
    Group->MatchByPlanning(1000)->Entry()->SetPlayer1(Ann);
    for (int32_t row : {2000, 3000})
      Group->MatchByPlanning(row)->Entry()->SetPlayer1(B.Person("Group", 2));
    for (TMatch* match : T.Matches())
      match->RoundName = QStringLiteral("R%1").arg(match->Planning());
    B.AssignIDs();
  }
  ~ActivePlayers() override { SetReportTournament(nullptr); }

  TPlayer* Place(TDraw* draw, int32_t line, const char* name, int32_t gender) {
    TPlayer* player = B.Person(name, gender);
    draw->MatchByPlanning(line)->Entry()->SetPlayer1(player);
    return player;
  }
  QStringList Names(int32_t minimum) {
    TPlayerList list;
    TActivePlayersForm::CollectPlayers(T, minimum, list);
    QStringList names;
    for (const TPlayer* p : list)
      names << p->LastName;
    return names;
  }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TDraw *Women = nullptr, *Men = nullptr, *Group = nullptr;
  TPlayer *Ann = nullptr, *Eve = nullptr, *Max = nullptr;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
  std::map<QString, int32_t> Settings;
  TActivePlayersForm::TSettingsAccess Access{
      [this](const QString& name, int32_t value) { return Settings.count(name) ? Settings[name] : value; },
      [this](const QString& name, int32_t value) { Settings[name] = value; }};
};

TEST_F(ActivePlayers, TheMinimumLeavesOutPlayersActiveInFewerEvents) {
  const struct {
    int32_t Minimum;
    int Count;  // the four men, then the six women
    QStringList First;
  } cases[] = {{1, 10, {"Moore"}}, {2, 1, {"Adams"}}, {3, 0, {}}};
  for (const auto& c : cases) {
    const QStringList names = Names(c.Minimum);
    EXPECT_EQ(names.size(), c.Count) << c.Minimum;
    EXPECT_EQ(names.mid(0, c.First.size()), c.First) << c.Minimum;
  }
  EXPECT_EQ(Names(1).indexOf(QStringLiteral("Adams")), 4) << "the men first, by gender";
}

TEST_F(ActivePlayers, EachActiveEntryNamesTheRoundOfItsNextMatch) {
  EXPECT_EQ(TqrActivePlayers::NextMatchTexts(*Ann),
            QStringList({QStringLiteral("WS (R2001)  "), QStringLiteral("RR (R1000)  ")}))
      << "the round robin names the entry's own round while a group match is open";
  // Ann's semi-final decided by walkover status: no text for the singles, and the entry is
  // no longer active.
  Women->MatchByPlanning(2001)->SetScoreStatus(1);
  EXPECT_EQ(TqrActivePlayers::NextMatchTexts(*Ann), QStringList({QStringLiteral("RR (R1000)  ")}));
  EXPECT_EQ(Ann->ActiveEvents(), 1);
  EXPECT_EQ(Names(2), QStringList());
  // Every group match decided: the round robin is over.
  for (TMatch* match : T.Matches())
    if (match->Draw() == Group && match->IsPlayable())
      match->SetWinner(1);
  EXPECT_TRUE(TqrActivePlayers::NextMatchTexts(*Ann).isEmpty());
  EXPECT_EQ(Ann->EventsPlayed(), 2) << "entries with matches, active or not";
}

TEST_F(ActivePlayers, NameCountAndEventsOnOneLine) {
  TCountry* country = T.Countries().Add();
  country->Code = QStringLiteral("NED");
  Ann->FirstName = QStringLiteral("Ann");
  Ann->Country = country;
  EXPECT_EQ(TqrActivePlayers::NameText(*Ann), Ann->LFName() + QStringLiteral(" (NED)"));
  TPlayerList list;
  list.Add(Ann);
  TqrActivePlayers report;
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "2"));
  EXPECT_TRUE(FindText(pages, "WS (R2001)  RR (R1000)"));
  EXPECT_TRUE(FindText(pages, "#"));
}

// Full-width lines on the page: the column heading's, and one above each further gender.
int FullWidthLines(const TDisplayList& list, int left, int right) {
  int lines = 0;
  for (const TDisplayItem& item : list.Pages[0].Items)
    lines += item.Kind == TDisplayItem::Line && item.From.y() == item.To.y() && item.From.x() == left &&
             item.To.x() >= right - 1;
  return lines;
}

TEST_F(ActivePlayers, ALineSeparatesTheGenders) {
  const struct {
    std::vector<TPlayer*> Players;
    int GenderLines;
  } cases[] = {{{Max}, 0}, {{Ann, Eve}, 0}, {{Max, Ann, Eve}, 1}, {{Max, Ann, Max, Eve}, 3}};
  TqrActivePlayers reference;
  TPlayerList none;
  reference.Init(&none);
  const int left = reference.LeftMargin, right = reference.PageWidth() - reference.RightMargin;
  const int base = FullWidthLines(reference.Prepare(), left, right);
  for (const auto& c : cases) {
    TPlayerList list;
    for (TPlayer* p : c.Players)
      list.Add(p);
    TqrActivePlayers report;
    report.Init(&list);
    EXPECT_EQ(FullWidthLines(report.Prepare(), left, right) - base, c.GenderLines) << c.Players.size();
  }
}

// The dialog reads and keeps the minimum, and OK prints through the runner.
TEST_F(ActivePlayers, DialogSmoke) {
  Settings[QStringLiteral("NumActivePlayers")] = 40;
  TfrmActivePlayers dialog(T, Access, Runner, UI);
  EXPECT_EQ(dialog.Minimum()->value(), 10) << "within the spin box's range";
  dialog.Minimum()->setValue(2);
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(Settings[QStringLiteral("NumActivePlayers")], 2);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Active Players"));
  EXPECT_TRUE(FindText(Runner.Runs[0].List, TqrActivePlayers::NameText(*Ann)));
  EXPECT_FALSE(FindText(Runner.Runs[0].List, TqrActivePlayers::NameText(*Eve)));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  TfrmActivePlayers fresh(T, {[](const QString&, int32_t value) { return value; }, nullptr}, Runner, UI);
  EXPECT_EQ(fresh.Minimum()->value(), 1) << "the default";
}
}  // namespace
