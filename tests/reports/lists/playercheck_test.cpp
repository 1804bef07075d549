#include "model/information/playercheck.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmplayercheck.h"
#include "reports/lists/playercheckform.h"
#include "reports/lists/qrplayercheck.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/fakes.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <map>

namespace {
// A tournament whose last day is 1 January 2024, checked on 1 June 2023; every player made
// with Complete passes every check but the levels, which the cases leave unticked.
class PlayerCheck : public ::testing::Test {
 protected:
  PlayerCheck() {
    Context->Edition = edJX;
    Context->Clock = &Clock;
    SetReportTournament(&Header);
    T.TournamentDays().Add()->Date = EncodeDate(2023, 12, 31);
    T.TournamentDays().Add()->Date = EncodeDate(2024, 1, 1);
    Club = T.Clubs().Add();
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Mixed = B.Event("XD");
    Mixed->EventType = 2;
    Mixed->Gender = 3;
    Women = B.Event("WS");
    Women->Gender = 2;
  }
  ~PlayerCheck() override { SetReportTournament(nullptr); }

  TPlayer* Complete(const char* name, int32_t gender = 1) {
    TPlayer* p = B.Person(name, gender);
    p->FirstName = QStringLiteral("Sam");
    p->Address = QStringLiteral("1 Main Street");
    p->PostalCode = QStringLiteral("1234");
    p->City = QStringLiteral("Delft");
    p->Mobile = QStringLiteral("0612345678");
    p->DateOfBirth = EncodeDate(1990, 5, 5);
    p->MemberID = QString::fromLatin1(name).toUpper();
    p->Email = QStringLiteral("sam@example.org");
    p->SetClub(Club);
    return p;
  }
  TEntry* Enter(TEvent* event, TPlayer* first, TPlayer* second = nullptr) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(first);
    entry->SetPlayer2(second);
    return entry;
  }
  // Every box but the two levels ticked.
  TPlayerCheckForm Form() {
    TPlayerCheckForm form(T, Access, Runner, UI);
    form.Load();
    form.chkSL.Checked = form.chkDL.Checked = false;
    return form;
  }
  // "Name: comment" per finding, in the list's order.
  QStringList Findings(TPlayerCheckForm& form) {
    form.DoCheck();
    QStringList lines;
    for (const TPlayerCheck* finding : T.PlayerCheckList())
      lines << finding->Player->LastName + QStringLiteral(": ") + finding->Comment;
    return lines;
  }

  TScopedProgramContext Context;
  TFakeClock Clock{EncodeDate(2023, 6, 1) + 0.5};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TClub* Club = nullptr;
  TEvent *Singles = nullptr, *Doubles = nullptr, *Mixed = nullptr, *Women = nullptr;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
  std::map<QString, int32_t> Settings;
  TIntegerSettings Access{
      [this](const QString& name, int32_t value) { return Settings.count(name) ? Settings[name] : value; },
      [this](const QString& name, int32_t value) { Settings[name] = value; }};
};
}  // namespace

TEST_F(PlayerCheck, CompletePlayersWithinTheLimitsHaveNoFindings) {
  Enter(Singles, Complete("Adams"));
  Enter(Doubles, Complete("Brown"), Complete("Clark"));
  TPlayerCheckForm form = Form();
  EXPECT_TRUE(Findings(form).isEmpty()) << "the partner's entry counts for both";
  TqrPlayerCheck report;
  T.PlayerCheckList().Clear();
  report.Init(&T.PlayerCheckList());
  const TDisplayList pages = report.Prepare();
  EXPECT_EQ(pages.PageCount(), 1);
  EXPECT_TRUE(FindText(pages, "Check Players"));
  EXPECT_TRUE(FindText(pages, "Comment"));
}

// Each row: what is missing or wrong, and the findings in the table's order with its texts.
TEST_F(PlayerCheck, FindingsFollowTheTableOrderWithItsTexts) {
  TPlayer* bare = B.Person("Bare");
  bare->Email = QStringLiteral("not an address");
  Enter(Singles, bare);
  TPlayer* young = Complete("Young");
  young->DateOfBirth = EncodeDate(2010, 12, 31);  // 14 in the year of the last day
  Singles->MinAge = 15;
  Enter(Singles, young);
  Women->MaxAge = 13;
  Enter(Women, young);
  TPlayerCheckForm form = Form();
  const QStringList findings = Findings(form);
  EXPECT_EQ(findings, QStringList({
                          "Bare: does not have an address",
                          "Bare: does not have a postal code",
                          "Bare: does not have a city",
                          "Bare: does not have a phone number",
                          "Bare: did not fill in a gender",
                          "Bare: did not fill in a date of birth",
                          "Bare: does not have a member ID",
                          "Bare: does not have a club",
                          "Bare: has an invalid email address",
                          "Young:  is too young for MS",
                          "Young:  is too old for WS",
                          "Young: is entered in a ladies event: WS",
                      }));
}

TEST_F(PlayerCheck, EqualMemberIdsIgnoringCaseAreNamedBothWays) {
  TPlayer* a = Complete("Adams");
  TPlayer* b = Complete("Brown");
  TPlayer* c = Complete("Clark");
  a->MemberID = QStringLiteral("ab12");
  b->MemberID = QStringLiteral("AB12");
  c->MemberID = QStringLiteral("Ab12");
  for (TPlayer* p : {a, b, c})
    Enter(Singles, p);
  TPlayerCheckForm form = Form();
  EXPECT_EQ(Findings(form), QStringList({
                                "Adams: has the same member ID as Brown, Sam",
                                "Adams: has the same member ID as Clark, Sam",
                                "Brown: has the same member ID as Adams, Sam",
                                "Brown: has the same member ID as Clark, Sam",
                                "Clark: has the same member ID as Adams, Sam",
                                "Clark: has the same member ID as Brown, Sam",
                            }));
  form.chkMemberID.Checked = false;
  EXPECT_TRUE(Findings(form).isEmpty());
}

TEST_F(PlayerCheck, LimitsCountEntriesByKindAndNoEntryIsNoLimitFinding) {
  TPlayer* busy = Complete("Busy");
  TPlayer* idle = Complete("Idle");
  TPlayer* partner = Complete("Partner", 2);
  Enter(Singles, busy);
  Enter(Doubles, busy, Complete("Other"));
  Enter(Mixed, busy, partner);
  TPlayerCheckForm form = Form();
  const struct {
    const char* Name;
    int32_t Events, Singles, Doubles, MixedLimit;
    QStringList Busy;
  } cases[] = {
      {"within the limits", 3, 1, 1, 1, {}},
      {"every limit 0",
       0,
       0,
       0,
       0,
       {"Busy: has entered more events(3) than allowed(0)",
        "Busy: has entered more singles events(1) than allowed(0)",
        "Busy: has entered more doubles events(1) than allowed(0)",
        "Busy: has entered more mixed events(1) than allowed(0)"}},
      {"two events allowed", 2, 3, 3, 3, {"Busy: has entered more events(3) than allowed(2)"}},
  };
  for (const auto& c : cases) {
    form.udMaxEvents.SetValue(c.Events);
    form.udMaxSingles.SetValue(c.Singles);
    form.udMaxDoubles.SetValue(c.Doubles);
    form.udMaxMixed.SetValue(c.MixedLimit);
    QStringList busyLines, idleLines;
    for (const QString& line : Findings(form))
      (line.startsWith(u"Busy") ? busyLines : idleLines) << line;
    EXPECT_EQ(busyLines, c.Busy) << c.Name;
    EXPECT_TRUE(idleLines.contains(QStringLiteral("Idle: did not enter any event"))) << c.Name;
    EXPECT_EQ(idleLines.filter(QStringLiteral("Idle: has entered")).size(), 0) << c.Name;
  }
  (void)idle;
}

// A future date of birth is told once: by its own check, or else from the first entry.
TEST_F(PlayerCheck, AFutureDateOfBirthIsToldOnce) {
  TPlayer* future = Complete("Future");
  future->DateOfBirth = EncodeDate(2023, 6, 2);
  Enter(Singles, future);
  Enter(Women, future);
  const QString wrong = QStringLiteral("Future: has a wrong date of birth : 02-Jun-2023");
  const struct {
    const char* Name;
    bool DOB;
    int32_t Organization;
    int Count;
  } cases[] = {{"by the date of birth check", true, 0, 1},
               {"from the first entry", false, 0, 1},
               {"not at all for organization 17 without the box", false, 17, 0},
               {"by the box for organization 17", true, 17, 1}};
  for (const auto& c : cases) {
    T.SetOrganization(c.Organization);
    TPlayerCheckForm form = Form();
    form.chkDOB.Checked = c.DOB;
    EXPECT_EQ(Findings(form).count(wrong), c.Count) << c.Name;
  }
}

TEST_F(PlayerCheck, PartnersAndGenders) {
  TPlayer* man = Complete("Man", 1);
  TPlayer* noGender = Complete("Nogender", 0);
  TPlayer* other = Complete("Otherman", 1);
  Enter(Mixed, man, noGender);
  Enter(Mixed, other, Complete("Alsoman", 1));
  Enter(Doubles, Complete("Single", 1));
  TPlayerCheckForm form = Form();
  form.chkGender.Checked = false;
  const QStringList findings = Findings(form);
  EXPECT_EQ(findings.filter(QStringLiteral("same gender")),
            QStringList({"Alsoman: plays XD with a partner of the same gender",
                         "Otherman: plays XD with a partner of the same gender"}))
      << "a partner without a gender is no finding";
  EXPECT_TRUE(findings.contains(QStringLiteral("Single: has no partner for event MD")));
}

TEST_F(PlayerCheck, Organization17ChecksRatingsAndNoAges) {
  T.SetOrganization(17);
  TPlayer* young = Complete("Young");
  young->DateOfBirth = EncodeDate(2010, 1, 1);
  Singles->MinAge = 18;
  Enter(Singles, young);
  TPlayerCheckForm form(T, Access, Runner, UI);
  form.Load();
  EXPECT_EQ(form.chkSL.Caption, QStringLiteral("Singles Rating"));
  EXPECT_EQ(form.chkDL.Caption, QStringLiteral("Doubles Rating"));
  T.UseMixedLevel = true;
  form.chkMemberID.Checked = false;  // the organization's own check-digit rule
  EXPECT_EQ(Findings(form),
            QStringList({"Young: does not have a singles rating", "Young: does not have a doubles rating",
                         "Young: does not have a mixed level"}));
  T.SetOrganization(0);
  T.UseDoublesLevel = false;
  TPlayerCheckForm general(T, Access, Runner, UI);
  general.Load();
  EXPECT_EQ(general.chkSL.Caption, QStringLiteral("Singles Level"));
  general.chkEvent.Checked = false;
  EXPECT_EQ(Findings(general),
            QStringList({"Young: does not have a singles level", "Young: does not have a mixed level"}));
}

// The choices are read from the settings and written only after the preview of OK.
TEST_F(PlayerCheck, SettingsAreKeptAfterThePreview) {
  TPlayerCheckForm fresh(T, Access, Runner, UI);
  fresh.Load();
  EXPECT_EQ(fresh.Checks(), 511);
  EXPECT_EQ(fresh.udMaxMixed.Value(), 3);
  Settings[QStringLiteral("playercheck")] = 1 + 128;
  Settings[QStringLiteral("PlayerCheckMaxSingles")] = 25;
  TPlayerCheckForm form(T, Access, Runner, UI);
  form.Load();
  EXPECT_TRUE(form.chkAddress.Checked);
  EXPECT_FALSE(form.chkGender.Checked);
  EXPECT_TRUE(form.chkEvent.Checked);
  EXPECT_EQ(form.udMaxSingles.Value(), 20) << "within the spin range";
  form.chkEmail.Checked = true;
  form.udMaxDoubles.SetValue(0);
  Enter(Singles, Complete("Adams"));
  Runner.OnRun = [this](TReport&) { EXPECT_EQ(Settings[QStringLiteral("playercheck")], 129) << "not yet"; };
  form.Ok();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Settings[QStringLiteral("playercheck")], 1 + 128 + 256);
  EXPECT_EQ(Settings[QStringLiteral("PlayerCheckMaxDoubles")], 0);
  EXPECT_EQ(Settings[QStringLiteral("PlayerCheckMaxSingles")], 20);
}

TEST_F(PlayerCheck, DialogSmoke) {
  TPlayer* p = Complete("Adams");
  p->MemberID.clear();
  TfrmPlayerCheck dialog(T, Access, Runner, UI);
  dialog.show();
  EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("chkMemberID"))->isChecked());
  dialog.findChild<QSpinBox*>(QStringLiteral("udMaxEvents"))->setValue(5);
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "does not have a member ID"));
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Adams, Sam"));
  EXPECT_EQ(Settings[QStringLiteral("PlayerCheckMaxEvents")], 5);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
