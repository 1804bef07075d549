// What a person types into the player dialog is what the dialog, the players list and the
// file give back: typed into the real dialog, OK, the dialog opened again and read.
#include "tests/app/realdesk.h"

#include "app/players/playerlistcolumns.h"
#include "app/players/playerspage.h"
#include "controls/korvellistview.h"
#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/frmplayerproperties.h"
#include "tests/support/localepin.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

class PlayerTypingTest : public TRealDeskTest {
 protected:
  // The first player of the players list, selected there; its dialog opened by the command.
  TPlayer* SelectFirstPlayer() {
    TfrmMain& window = Program->Window();
    Program->Session().ShowPage(pgPlayers);
    window.Refresh(TViewRefresh::LoadPlayers);
    TKorvelListview* list = window.PlayersPage()->List();
    if (list->ItemCount() == 0)
      return nullptr;
    list->SetSelected(0);
    return window.SelectedPlayer();
  }
  // The dialog run once by the Properties command, `fill` working on it before OK; OK's result.
  int OpenAndOk(const std::function<void(TfrmPlayerProperties&)>& fill) {
    int result = -1;
    Answer = [&](QDialog& dialog) {
      auto& player = dynamic_cast<TfrmPlayerProperties&>(dialog);
      fill(player);
      QApplication::processEvents();
      result = ClickOk(dialog);
      return result;
    };
    Program->Commands().Execute(QStringLiteral("PlayerProperties"));
    Answer = nullptr;
    return result;
  }
  // Types as a person does: the field's text selected, the keys, then leaving the field.
  static void Keys(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
  }
  // What the players list shows in the column of that caption for the selected player.
  QString ListCell(const QString& caption) {
    TKorvelListview* list = Program->Window().PlayersPage()->List();
    const TPlayer* player = Program->Window().SelectedPlayer();
    const std::vector<TPlayerListColumn> columns = InitPlayerColumns(
        Edition(), Program->Tournament().Organization(), TPlayerListSwitches::Of(Program->Tournament()));
    for (size_t i = 0; i < list->Columns().size() && i < columns.size(); ++i)
      if (list->Columns()[i].Caption == caption && player)
        return PlayerCell(*player, columns[i].Tag, false).Text;
    ADD_FAILURE() << "no column " << qPrintable(caption);
    return QString();
  }
  static QString ShownLabel(QWidget& dialog, const QString& text) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == text && label->isVisibleTo(&dialog))
        return text;
    return QString();
  }
};

TEST_F(PlayerTypingTest, ATypedMemberIdIsShownInTheListAndTheDialogAndSurvivesReopeningInEveryEdition) {
  const int editions[] = {edJX, edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE};
  for (const int edition : editions) {
    SCOPED_TRACE(edition);
    FContext->Edition = edition;
    const QString file = SmallFile(QStringLiteral("members%1.jx").arg(edition));
    StartWith(file);
    ASSERT_TRUE(Program->Session().IsOpen()) << UI.Messages.join(u'\n').toStdString();
    const QString caption = ::Program().MemberIDCaption;
    EXPECT_EQ(caption, edition == edJX ? QStringLiteral("Member ID") : QStringLiteral("KXAD"));
    ASSERT_NE(SelectFirstPlayer(), nullptr);

    QString labelShown;
    EXPECT_EQ(OpenAndOk([&](TfrmPlayerProperties& d) {
                labelShown = ShownLabel(d, caption + u':');
                Keys(d.edtMemberID, QStringLiteral("10001"));
                d.cbGender->setCurrentIndex(1);
              }),
              QDialog::Accepted)
        << UI.Messages.join(u'\n').toStdString();
    EXPECT_EQ(labelShown, caption + u':') << "the field stands under its own caption";
    EXPECT_EQ(ListCell(caption), QStringLiteral("10001"));
    // Opened again it shows the number, and OK asks for nothing.
    QString shown;
    EXPECT_EQ(OpenAndOk([&](TfrmPlayerProperties& d) { shown = d.edtMemberID->text(); }), QDialog::Accepted);
    EXPECT_EQ(shown, QStringLiteral("10001"));
    EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();

    // Closed and opened again.
    CloseWindow();
    Program.reset();
    StartWith(file);
    ASSERT_TRUE(Program->Session().IsOpen());
    ASSERT_NE(SelectFirstPlayer(), nullptr);
    EXPECT_EQ(ListCell(caption), QStringLiteral("10001"));
    shown.clear();
    EXPECT_EQ(OpenAndOk([&](TfrmPlayerProperties& d) { shown = d.edtMemberID->text(); }), QDialog::Accepted);
    EXPECT_EQ(shown, QStringLiteral("10001"));
    EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
    CloseWindow();
    Program.reset();
  }
}

TEST_F(PlayerTypingTest,
       TheDateOfBirthTakesWhatItShowsTheLocalesShortDateAndIsoAndNamesItsFormsWhenItRefuses) {
  const QLocale c = QLocale::c();
  const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
  struct TCase {
    QLocale Locale;
    const char* Typed;
    TDateTime Expected;  // 0: refused
  };
  const TCase cases[] = {
      {c, "05/03/2010", EncodeDate(2010, 3, 5)},
      {c, "5 Mar 2010", EncodeDate(2010, 3, 5)},
      {c, "2010-03-05", EncodeDate(2010, 3, 5)},
      {c, "31 Feb 2010", 0},
      {britain, "05/03/2010", EncodeDate(2010, 3, 5)},
      {britain, "2010-03-05", EncodeDate(2010, 3, 5)},
      {EnglishUS(), "3/5/2010", EncodeDate(2010, 3, 5)},
      {GermanGermany(), "5.3.2010", EncodeDate(2010, 3, 5)},
      {GermanGermany(), "5.3", 0},
  };
  // The general edition writes the locale's month names, the federation editions English ones.
  for (const int edition : {edJX, edDEZURA}) {
    SCOPED_TRACE(edition);
    FContext->Edition = edition;
    StartWith(SmallFile(QStringLiteral("births%1.jx").arg(edition)));
    ASSERT_TRUE(Program->Session().IsOpen());
    TPlayer* player = SelectFirstPlayer();
    ASSERT_NE(player, nullptr);
    player->MemberID = QStringLiteral("20002");
    player->QORFlagsHandled |= 128;
    player->Gender = 1;
    player->Save();
    for (const TCase& k : cases) {
      SCOPED_TRACE(k.Locale.name().toStdString() + ' ' + k.Typed);
      TScopedLocale locale(k.Locale);
      player->SetDateOfBirth(EncodeDate(1980, 1, 1));
      UI.Messages.clear();
      const int typed =
          OpenAndOk([&](TfrmPlayerProperties& d) { Keys(d.edtDOB, QString::fromLatin1(k.Typed)); });
      if (k.Expected == 0) {
        EXPECT_EQ(typed, QDialog::Rejected) << "the dialog stays open until Cancel";
        const TDateTime sample = EncodeDate(1999, 12, 31);
        EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Please enter a valid date of birth.\r\n"
                                                          "Type the date as %1 or 1999-12-31.")
                                               .arg(FormatDateTime(QStringLiteral("ddddd"), sample))});
        EXPECT_EQ(player->DateOfBirth, EncodeDate(1980, 1, 1)) << "nothing written";
        continue;
      }
      EXPECT_EQ(typed, QDialog::Accepted) << UI.Messages.join(u'\n').toStdString();
      EXPECT_EQ(player->DateOfBirth, k.Expected);
      // Opened again, it shows the date its own way and OK takes that text as it stands.
      QString shown;
      EXPECT_EQ(OpenAndOk([&](TfrmPlayerProperties& d) { shown = d.edtDOB->text(); }), QDialog::Accepted)
          << UI.Messages.join(u'\n').toStdString();
      EXPECT_EQ(shown, FormatDateTime(QStringLiteral("ddddd"), k.Expected));
      EXPECT_EQ(player->DateOfBirth, k.Expected);
    }
    CloseWindow();
    Program.reset();
  }
}

}  // namespace
