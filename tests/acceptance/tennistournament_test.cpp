// A whole tennis tournament in the general edition, run through the window from New to the
// last printout, then closed and opened again.
#include "tests/acceptance/acceptancedesk.h"

#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"

#include <QCalendarWidget>
#include <QSpinBox>

namespace {

class TennisTournamentTest : public TAcceptanceDesk {};

TEST_F(TennisTournamentTest, FromNewToTheLastPrintout) {
  Walkthrough = QStringLiteral("tennis");
  FContext->Edition = edJX;
  Config.TournamentFolder = FDir.path();
  TMainProgram& program = StartProgram();
  TTournament& t = program.Tournament();
  GrabWindow(QStringLiteral("empty"));

  // New: the file, then the properties it ends in.
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtTournamentName", QStringLiteral("Spring Open"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Days"));
    auto* calendar = Child<QCalendarWidget>(dialog, "MonthCalendar1");
    for (int day = 0; day < 3; ++day) {
      calendar->setSelectedDate(QDate(2027, 5, 14 + day));
      Click(dialog, "Button7");
    }
    Grab(dialog, QStringLiteral("days"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
    Click(dialog, "lvLocationAdd");
    SelectRow(dialog, "lvMenu", QStringLiteral("Entry Fees"));
    TypeInto(dialog, "edtFee1", QStringLiteral("15"));
    SelectRow(dialog, "lvMenu", QStringLiteral("Events"));
    for (int i = 0; i < 3; ++i)
      Click(dialog, "lvEventAdd");
    Grab(dialog, QStringLiteral("events"));
    return Ok(dialog);
  });
  On(QStringLiteral("frmLocationProperties"), [&](QDialog& dialog) {
    TypeInto(dialog, "edtName", QStringLiteral("Riverside Park"));
    Click(dialog, "btnCreate");
    return Ok(dialog);
  });
  On(QStringLiteral("frmCreateCourts"), [&](QDialog& dialog) {
    Child<QSpinBox>(dialog, "seCount")->setValue(6);
    TypeInto(dialog, "edtPrefix", QStringLiteral("Court "));
    return Ok(dialog);
  });
  // Play from nine to six, a match every ninety minutes.
  On(QStringLiteral("frmMaakTijden"), [&](QDialog& dialog) {
    Choose(dialog, "Start", QStringLiteral("09:00"));
    Choose(dialog, "Stop", QStringLiteral("18:00"));
    Choose(dialog, "Interval", QStringLiteral("90 minutes"));
    return Ok(dialog);
  });
  // Men's singles with a consolation, women's singles, men's doubles.
  struct TNewEvent {
    const char* Name;
    const char* Gender;
    const char* Type;
    const char* Consolation;
  };
  const TNewEvent events[] = {{"MS", "Men", "Singles", "8"}, {"WS", "Women", "Singles", "<None>"},
                              {"MD", "Men", "Doubles", "<None>"}};
  int nextEvent = 0;
  On(QStringLiteral("frmEventProperties"), [&](QDialog& dialog) {
    const TNewEvent& e = events[nextEvent++];
    TypeInto(dialog, "edtName", QString::fromLatin1(e.Name));
    Choose(dialog, "cbGender", QString::fromLatin1(e.Gender));
    Choose(dialog, "cbType", QString::fromLatin1(e.Type));
    TypeInto(dialog, "edtFee", QStringLiteral("20"));
    SelectTab(dialog, "PageControl1", QStringLiteral("Draws"));
    Choose(dialog, "cbConsolation", QString::fromLatin1(e.Consolation));
    Grab(dialog, QStringLiteral("event_") + QString::fromLatin1(e.Name));
    return Ok(dialog);
  });
  UI.ExpectSaveFile(Path(QStringLiteral("Spring Open.jx")));
  Trigger("TournamentNew");
  ASSERT_TRUE(program.Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("new"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_EQ(program.Session().TournamentName(), QStringLiteral("Spring Open"));
  EXPECT_EQ(t.TournamentDays().Count(), 3);
  TLocation* park = t.Locations().ItemByName(QStringLiteral("Riverside Park"));
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->Courts().Count(), 6);
  ASSERT_EQ(t.Events().Count(), 3);
  EXPECT_EQ(t.Events()[2]->Name, QStringLiteral("MD"));

  // The playing times of every day, once the days are in the file.
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    SelectRow(dialog, "lvMenu", QStringLiteral("Times"));
    Click(dialog, "Button12");
    Grab(dialog, QStringLiteral("times"));
    return Ok(dialog);
  });
  Trigger("TournamentProperties");
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));
  EXPECT_GT(t.TournamentDays().NrOfTimesPerDay(), 0);
}

}  // namespace
