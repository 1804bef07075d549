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
  GrabWindow(QStringLiteral("empty"));

  // New: the file, then the properties it ends in.
  On(QStringLiteral("frmTournamentProperties"), [&](QDialog& dialog) {
    Dump(dialog);
    return int(QDialog::Rejected);
  });
  UI.ExpectSaveFile(Path(QStringLiteral("Spring Open.jx")));
  Trigger("TournamentNew");
  ASSERT_TRUE(program.Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
  GrabWindow(QStringLiteral("new"));
}

}  // namespace
