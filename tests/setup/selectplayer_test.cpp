#include "controls/korvellistview.h"
#include "model/kernel/alltournamentkinds.h"
#include "setup/frmselectplayer.h"
#include "setup/selectplayerform.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SelectPlayerTest : public testing::Test {
 protected:
  TPlayer* Person(const char* last, const char* first, const char* memberId = "", int32_t gender = 1) {
    TPlayer* player = T.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->MemberID = QString::fromUtf8(memberId);
    player->Gender = gender;
    return player;
  }
  static QStringList Names(const TSelectPlayerForm& form) {
    QStringList names;
    for (const TPlayer* player : form.FilteredPlayerList())
      names << player->LastName;
    return names;
  }
  TTournament T;
};

TEST_F(SelectPlayerTest, TheTypedTextIsFoundInNamesAndMemberIdsWithoutCaseOrAccents) {
  Person("Mulder", "Fox");
  Person("Müller", "Gerd", "", 1);
  Person("Berg", "Anna", "NL-MUL-7", 2);
  Person("Aalst", "Samuel", "mul12");
  Person("Zand", "Piet");
  struct TCase {
    const char* Typed;
    QStringList Found;
  };
  for (const TCase& c : {TCase{"mul", {"Aalst", "Berg", "Mulder", "Müller"}},
                         TCase{"  MÜL ", {"Aalst", "Berg", "Mulder", "Müller"}},
                         TCase{"gerd", {"Müller"}},  // the first name is part of the display name
                         TCase{"", {"Aalst", "Berg", "Mulder", "Müller", "Zand"}},
                         TCase{"xyz", {}}}) {
    TSelectPlayerForm form(T);
    form.Name.Text = QString::fromUtf8(c.Typed);
    form.ApplyFilter();
    EXPECT_EQ(Names(form), c.Found) << c.Typed;
    EXPECT_EQ(form.Selected, c.Found.isEmpty() ? -1 : 0);
  }
}

TEST_F(SelectPlayerTest, UpAndDownStopAtTheEndsAndOkTakesTheSelectedRow) {
  Person("Ash", "A");
  Person("Birch", "B");
  Person("Cedar", "C");
  TSelectPlayerForm form(T);
  EXPECT_EQ(form.Row(0).Player, QStringLiteral("Ash, A"));
  EXPECT_TRUE(form.KeyDown(Qt::Key_Up));
  EXPECT_EQ(form.Selected, 0) << "Up on the first row";
  form.KeyDown(Qt::Key_Down);
  form.KeyDown(Qt::Key_Down);
  EXPECT_TRUE(form.KeyDown(Qt::Key_Down));
  EXPECT_EQ(form.Selected, 2) << "Down on the last row";
  EXPECT_FALSE(form.KeyDown(Qt::Key_A));
  EXPECT_TRUE(form.Choose());
  EXPECT_EQ(form.Player->LastName, QStringLiteral("Cedar"));

  form.Selected = -1;
  form.Player = nullptr;
  EXPECT_FALSE(form.KeyDown(Qt::Key_Up) && form.Selected >= 0);
  EXPECT_EQ(form.Selected, -1) << "Up selects nothing";
  form.KeyDown(Qt::Key_Down);
  EXPECT_EQ(form.Selected, 0) << "Down selects the first row";
}

TEST_F(SelectPlayerTest, WithoutPlayersOkDoesNothing) {
  TSelectPlayerForm form(T);
  EXPECT_TRUE(form.FilteredPlayerList().empty());
  EXPECT_FALSE(form.KeyDown(Qt::Key_Down));
  EXPECT_FALSE(form.Choose());
  EXPECT_EQ(form.Player, nullptr);
}

TEST_F(SelectPlayerTest, TheDialogFiltersAsTypedAndStepsWithTheKeys) {
  Person("Ash", "A");
  Person("Birch", "B", "B-1", 2);
  Person("Bay", "C");
  TScriptedUserInterface ui;
  TfrmSelectPlayer dialog(T, ui);
  dialog.show();
  EXPECT_EQ(dialog.lvPlayer->ItemCount(), 3);
  QTest::keyClicks(dialog.edtName, QStringLiteral("b"));
  ASSERT_EQ(dialog.lvPlayer->ItemCount(), 2);
  EXPECT_EQ(dialog.lvPlayer->Item(1).Caption, QStringLiteral("Birch, B"));
  EXPECT_EQ(dialog.lvPlayer->Item(1).SubItems, QStringList{QStringLiteral("B-1")});
  QTest::keyClick(dialog.edtName, Qt::Key_Down);
  EXPECT_EQ(dialog.edtName->text(), QStringLiteral("b")) << "the key went to the list";
  EXPECT_EQ(dialog.lvPlayer->Selected(), 1);
  dialog.Button1->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_NE(dialog.Player(), nullptr);
  EXPECT_EQ(dialog.Player()->LastName, QStringLiteral("Birch"));
}

}  // namespace
