#include "app/menus/menurules.h"
#include "app/menus/mainactions.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

namespace {
TMenuInputs Inputs(int edition, bool active, int sport = 0, int organization = 0) {
  TMenuInputs in;
  in.Edition = edition;
  in.Active = active;
  in.Sport = sport;
  in.Organization = organization;
  in.UseOnlineResults = true;
  in.UseOrderOfPlay = edition != edJX;
  return in;
}

TMenuState RunRules(const TMenuInputs& in) {
  TMenuState state = TMenuState::Initial();
  ApplyMenuRules(in, state);
  return state;
}

// "+Name" visible, "-Name" hidden; "e+Name" enabled, "e-Name" disabled.
void Expect(const TMenuState& state, const QStringList& expectations) {
  for (const QString& e : expectations) {
    const bool enabled = e.startsWith(u'e');
    const QString rest = enabled ? e.mid(1) : e;
    const bool on = rest.startsWith(u'+');
    const QString name = rest.mid(1);
    if (enabled) {
      EXPECT_EQ(state.Enabled(name), on) << "enabled " << name.toStdString();
    } else {
      EXPECT_EQ(state.Visible(name), on) << "visible " << name.toStdString();
    }
  }
}
}  // namespace

TEST(MainItems, EveryNameOfTheRulesIsInTheTableOnce) {
  QSet<QString> names;
  for (const TMainItem& item : MainItems()) {
    const QString name = QString::fromLatin1(item.Name);
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
    if (item.Kind == TMainItemKind::Action || item.Kind == TMainItemKind::SubMenu) {
      EXPECT_TRUE(QString::fromLatin1(item.Menu).isEmpty() || FindMainItem(QString::fromLatin1(item.Menu)))
          << name.toStdString() << " sits in an unknown menu";
    }
  }
  // Every edition and case runs over the table without naming an item it lacks.
  for (int edition : {edJX, edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE})
    EXPECT_NO_THROW(RunRules(Inputs(edition, true, 13, 17)));
  EXPECT_THROW(TMenuState::Initial()[QStringLiteral("NoSuchAction")], ERangeError);
}

// The edge cases of the availability rules, one row each.
TEST(MenuRules, Cases) {
  struct TCase {
    const char* Name;
    TMenuInputs In;
    QStringList Expect;
  };
  TMenuInputs switches = Inputs(edJX, true, 0, 104);
  switches.UseTournamentImport = switches.UsePlayerValidation = true;
  TMenuInputs lta = Inputs(edJX, true, 0, 17);
  lta.UseResultSubmission = true;
  TMenuInputs frame = Inputs(edJX, true);
  frame.DrawFrame = true;
  frame.UseOrderOfPlay = true;
  const TCase cases[] = {
      {"no tournament in JX",
       Inputs(edJX, false),
       {"e-DrawClear", "e-ReportPlayers", "e-TournamentClose", "e-dxNavBar1", "e-edtPlayerSearch",
        "-ReportDailyMatches", "e+DrawScheduleRound", "e+DrawClearRoundSchedule", "e+MatchSchedule",
        "e+DrawScheduleRoundRobin", "e+HelpAutoUpdate", "e+ExtraOptions", "e+TournamentNew",
        "e+TournamentOpen", "e-DrawMakeDraw"}},
      {"a tournament in JX",
       Inputs(edJX, true),
       {"e+DrawClear", "e+dxNavBar1", "+ReportDailyMatches", "e+DrawMakeDraw", "e+DrawDelete",
        "+DrawMakeDraw", "-DrawPrintQOR", "+InternetPublish", "-ReportWithdrawals"}},
      {"RERUD hides Internet and options",
       Inputs(edRERUD, true),
       {"-dxBarSubItem5", "-ExtraOptions", "e-ExtraOptions", "e-DrawMakeDraw", "-DrawMakeDraw",
        "+DrawPrintQOR", "+ReportCashFinesCollection", "-InternetPublish", "+ReportPrizeMoney",
        "e-DrawDelete"}},
      {"RURODE shows both", Inputs(edRURODE, true), {"+dxBarSubItem5", "+ExtraOptions", "e+ExtraOptions"}},
      {"RUREDI shows its federation reports for any organization",
       Inputs(edRUREDI, true, 0, 0),
       {"+ReportFinalPositions", "+ReportOutstandingFees", "+ReportFeesReportJuniors", "e+DrawSchedule",
        "e+DrawScheduleRound", "+MessagesSend"}},
      {"organization 72 and sport 4 in JX", Inputs(edJX, true, 4, 72), {"+ReportFinalPositions"}},
      {"organization 0 and sport 4 in JX", Inputs(edJX, true, 4, 0), {"-ReportFinalPositions"}},
      {"organization 104 and its switches",
       switches,
       {"-TournamentImportTournament", "-TournamentPlayerValidation", "+dxBarSubItemKNLTB",
        "+actTournamentDefinitions", "+DrawRatingSections"}},
      {"organization 17 in JX",
       lta,
       {"-DrawMatchNrs", "-DrawUrgentMatches", "+ReportLTAAdministration", "+entryRenumber",
        "+TournamentSubmitResults", "-TournamentLTAResults", "-TournamentLTAPlayerValidation"}},
      {"judo in MVJX",
       Inputs(edMVJX, true, 13),
       {"-DrawSchedulePerDay", "+ReportWeighCards", "+dxBarSubItemMatSchedule"}},
      {"tennis in MVJX",
       Inputs(edMVJX, true, 0),
       {"+DrawSchedulePerDay", "+actInternetSignIn", "-ReportWeighCards"}},
      {"badminton and table tennis",
       Inputs(edJX, true, 2),
       {"+ReportShuttleStats", "+TournamentBWFResults", "-MatchAllMatchesOnCourt",
        "+ReportPaymentGroupList"}},
      {"the draw frame", frame, {"+actDrawLiveDraw", "+dxBarSubItem12", "+OOPPrint"}},
      {"always hidden",
       Inputs(edJX, true),
       {"-InternetHTML", "-TabLog", "-DrawCalculate", "-HelpSelectSport", "-PlayersGenerateSEPA",
        "-actDrawLiveDraw", "-dxBarSubItem12", "+MatchScoreSheet", "+EntryInsertEntry", "-KNLTBServitXML",
        "-ExtraFinishedMatches"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Expect(RunRules(c.In), c.Expect);
  }
}

TEST(MenuRules, TheEditionCaptions) {
  EXPECT_EQ(RunRules(Inputs(edJX, false)).Caption(QStringLiteral("ReportQORList")),
            QStringLiteral("Sign In Lists..."));
  EXPECT_EQ(RunRules(Inputs(edMVJX, false)).Caption(QStringLiteral("ReportQORList")),
            QStringLiteral("Sign In Lists..."));
  EXPECT_EQ(RunRules(Inputs(edRERUD, false)).Caption(QStringLiteral("ReportQORList")),
            QStringLiteral("Player Lists..."));
  EXPECT_EQ(RunRules(Inputs(edRUREDI, false)).Caption(QStringLiteral("TournamentQORResults")),
            QStringLiteral("Send QOR Results..."));
  EXPECT_EQ(RunRules(Inputs(edDEZURA, false)).Caption(QStringLiteral("TournamentQORResults")),
            QStringLiteral("Submit Results and OP..."));
}

// The cells that begin with "unless" follow the tournament at hand: a command hidden for a judo
// file returns for the next tennis file. The QOR editions keep what start-up set.
TEST(MenuRules, UnlessCellsFollowTheCurrentTournament) {
  TMenuState state = TMenuState::Initial();
  ApplyMenuRules(Inputs(edJX, true, 13), state);
  EXPECT_FALSE(state.Visible(QStringLiteral("DrawFixtures")));
  ApplyMenuRules(Inputs(edJX, true, 0), state);
  EXPECT_TRUE(state.Visible(QStringLiteral("DrawFixtures")));
  ApplyMenuRules(Inputs(edJX, true, 0, 17), state);
  EXPECT_FALSE(state.Visible(QStringLiteral("DrawMatchNrs")));
  ApplyMenuRules(Inputs(edJX, true, 0, 5), state);
  EXPECT_TRUE(state.Visible(QStringLiteral("DrawMatchNrs")));
  ApplyMenuRules(Inputs(edJX, true, 0, 83), state);
  EXPECT_FALSE(state.Visible(QStringLiteral("InternetEntries")));
  ApplyMenuRules(Inputs(edJX, true, 0, 5), state);
  EXPECT_TRUE(state.Visible(QStringLiteral("InternetEntries")));

  TMenuState qor = TMenuState::Initial();
  qor[QStringLiteral("TournamentUSTAResults")].Visible = false;
  ApplyMenuRules(Inputs(edDEZURA, true), qor);
  EXPECT_FALSE(qor.Visible(QStringLiteral("TournamentUSTAResults")));
  qor[QStringLiteral("TournamentUSTAResults")].Visible = true;
  ApplyMenuRules(Inputs(edDEZURA, true), qor);
  EXPECT_TRUE(qor.Visible(QStringLiteral("TournamentUSTAResults")));
  EXPECT_FALSE(RunRules(Inputs(edMVJX, true)).Visible(QStringLiteral("TournamentUSTAResults")));
}
