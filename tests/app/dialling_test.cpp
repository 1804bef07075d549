#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/session/notedial.h"
#include "controls/frmdial.h"
#include "foundation/configuration.h"
#include "model/messages/note.h"
#include "results/frmmatchproperties.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {
using DiallingTest = AppTest;

// A dial button of the program's match dialog shows the Dial dialog for the row's player and
// number, with the options' prefix; closing it with Cancel dials nothing.
TEST_F(DiallingTest, TheMatchDialogsDialButtonsShowTheDialDialog) {
  Session->OpenFile(SmallFile(QStringLiteral("dial.jx")), false);
  ASSERT_TRUE(Session->IsOpen());
  TMatch* match = nullptr;
  for (TMatch* m : Tournament.Matches())
    if (m->IsMatch() && m->Player1() && m->Player3())
      match = m;
  ASSERT_NE(match, nullptr);
  match->Player1()->Mobile = QStringLiteral("555 1234");
  const QString savedPrefix = Configuration().PhonePrefix;
  Configuration().PhonePrefix = QStringLiteral("0");

  TProgramDialogs dialogs;
  dialogs.SetUserInterface(&UI);
  QStringList shown;
  TPlayer* called = match->Player1();
  dialogs.RunDialog = [&shown, called](QDialog& dialog) {
    auto& matchDialog = static_cast<TfrmMatchProperties&>(dialog);
    // The Dial dialog runs modally: it is read and cancelled once it is up.
    QTimer::singleShot(0, [&shown, &matchDialog] {
      auto* dial = dynamic_cast<TfrmDial*>(QApplication::activeModalWidget());
      if (!dial) {
        shown << QStringLiteral("<no dial dialog>");
        return;
      }
      shown << dial->lblName->text() << dial->lblPhone->text();
      EXPECT_EQ(dial->parentWidget(), &matchDialog);
      dial->reject();
    });
    int row = 0;
    for (size_t i = 0; i < matchDialog.Form().Rows.size(); ++i)
      if (matchDialog.Form().Rows[i].Player == called)
        row = int(i) + 1;
    EXPECT_GT(row, 0);
    if (row > 0)
      matchDialog.Form().Dial(row, 2);
    return int(QDialog::Rejected);
  };
  dialogs.ShowMatchProperties(match, true, nullptr);
  Configuration().PhonePrefix = savedPrefix;
  ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
  EXPECT_EQ(shown[0], QStringLiteral("Dialing ") + called->FormatName());
  EXPECT_EQ(shown[1], QStringLiteral("On nr. 0555 1234"));
  EXPECT_TRUE(UI.OpenedUrls.isEmpty());
}
}  // namespace

namespace {
// The notes page's dial buttons: a note must be selected, and its player's number of the
// button's kind is called with the player's name.
TEST_F(DiallingTest, TheNoteButtonsCallTheNotesPlayer) {
  TTournament t;
  TPlayer* player = t.Players().Add();
  player->LastName = QStringLiteral("Berg");
  player->PhoneHome = QStringLiteral("111");
  player->PhoneOffice = QStringLiteral("222");
  player->Mobile = QStringLiteral("333");
  TNote* withPlayer = t.Notes().Add();
  withPlayer->Player = player;
  TNote* withoutPlayer = t.Notes().Add();
  struct TCase {
    const TNote* Note;
    int32_t Number;
    QString Dialled;
    QStringList Messages;
  } cases[] = {
      {withPlayer, 0, player->FormatName() + QStringLiteral("|111"), {}},
      {withPlayer, 1, player->FormatName() + QStringLiteral("|222"), {}},
      {withPlayer, 2, player->FormatName() + QStringLiteral("|333"), {}},
      {withoutPlayer, 2, QString(), {}},
      {nullptr, 0, QString(), {QStringLiteral("Information: Please select a note")}},
  };
  for (const TCase& c : cases) {
    UI.Messages.clear();
    QString dialled;
    DialNotePlayer(UI, c.Note, c.Number,
                   [&dialled](const QString& name, const QString& phone) { dialled = name + u'|' + phone; });
    EXPECT_EQ(dialled, c.Dialled) << c.Number;
    EXPECT_EQ(UI.Messages, c.Messages) << c.Number;
  }
}

// In the window: the notes list shows the file's notes, and Dial Mobile on a selected note shows
// the Dial dialog for its player.
TEST_F(DiallingTest, TheNotesPageDialsTheSelectedNotesPlayer) {
  TMainProgram program(UI, Config, Dialogs, &Secrets);
  program.Create(TStartupSwitches{});
  program.Show({});
  program.Session().OpenFile(SmallFile(QStringLiteral("notes.jx")), false);
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  TPlayer* player = t.Players()[0];
  player->Mobile = QStringLiteral("06 555");
  TNote* note = t.Notes().Add();
  note->Note = QStringLiteral("Call about the final");
  note->Player = player;
  note->Save();
  program.Session().ShowPage(pgNotes);
  program.Window().Refresh(TViewRefresh::LoadNotes);
  auto* notes = program.Window().findChild<QTreeWidget*>(QStringLiteral("lvNotes"));
  ASSERT_NE(notes, nullptr);
  ASSERT_EQ(notes->topLevelItemCount(), 1);
  EXPECT_EQ(notes->topLevelItem(0)->text(3), QStringLiteral("Call about the final"));
  EXPECT_EQ(notes->topLevelItem(0)->text(2), player->FormatName());
  auto* dialMobile = program.Window().findChild<QPushButton*>(QStringLiteral("SpeedButton9"));
  ASSERT_NE(dialMobile, nullptr);
  ASSERT_TRUE(dialMobile->isEnabled());

  // Without a selected note the button only says so.
  dialMobile->click();
  EXPECT_EQ(UI.Messages.value(UI.Messages.size() - 1), QStringLiteral("Information: Please select a note"));

  notes->setCurrentItem(notes->topLevelItem(0));
  program.Window().resize(900, 600);
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  program.Window().grab().save(QStringLiteral(JX_ARTIFACTS_DIR) + QStringLiteral("/notes-page.png"));
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    auto* dial = dynamic_cast<TfrmDial*>(QApplication::activeModalWidget());
    if (!dial)
      return;
    shown << dial->lblName->text() << dial->lblPhone->text();
    dial->reject();
  });
  const QString savedPrefix = Configuration().PhonePrefix;
  Configuration().PhonePrefix = QString();
  dialMobile->click();
  Configuration().PhonePrefix = savedPrefix;
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Dialing ") + player->FormatName(),
                                QStringLiteral("On nr. 06 555")}));
  program.Session().CloseTournament();
}
}  // namespace
