// The search of the master list for an imported junior it does not know by member ID.
#include "federation/importjuniorvalidateform.h"

#include "federation/gui/frmimportjuniorvalidate.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <string>

namespace {

const TDateTime Born = EncodeDate(2009, 3, 14);

class ImportJuniorValidateTest : public ::testing::Test {
 protected:
  ImportJuniorValidateTest() {
    Context->Edition = edDEZURA;
    AddDefaultCountry(T, 1, QStringLiteral("Ireland"), QStringLiteral("IE"), QStringLiteral("IRL"), QStringLiteral("IE"));
    SQLite::Statement insert(File.DB.Connection(),
                             "INSERT INTO players (memberid, playerid, name, firstname, country, gender, dob, "
                             "membershipcompleted, onsiteiosfee, sanctioned, wcsinglesmain) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const struct {
      const char *member, *id, *name, *first, *country;
      double dob;
      int registered;
      int64_t fee;
    } rows[] = {
        {"K1", "F1", "O'Brien", "Sean", "IE", Born, 1, 0},
        {"K2", "F2", "O'Brien", "Sean", "IE", Born + 400, 1, 125000},
        {"K3", "F3", "Murphy", "Ann", "IE", Born + 1000, 0, 0},
    };
    for (const auto& r : rows) {
      insert.reset();
      insert.bind(1, r.member);
      insert.bind(2, r.id);
      insert.bind(3, r.name);
      insert.bind(4, r.first);
      insert.bind(5, r.country);
      insert.bind(6, 1);
      insert.bind(7, r.dob);
      insert.bind(8, r.registered);
      insert.bind(9, r.fee);
      insert.bind(10, 1);
      insert.bind(11, 2);
      insert.exec();
    }
  }
  TPlayer* Junior(const char* last, const char* first, TDateTime born) {
    TPlayer* player = Builder.Person(last, 1);
    player->FirstName = QString::fromUtf8(first);
    player->DateOfBirth = born;
    player->Country = T.Countries().FindISOCode(QStringLiteral("IE"));
    return player;
  }

  TScopedProgramContext Context;
  TMasterListFile File;
  TTournament T;
  TTournamentBuilder Builder{T};
};

}  // namespace

TEST_F(ImportJuniorValidateTest, OneRecordWithThePlayersNamesIsChosenAtOnce) {
  TImportJuniorValidateForm form(T, File.DB);
  form.Init(Junior("o'brien", "SEAN", Born), true);
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.SelectedMemberID.toStdString(), "K1");
  EXPECT_EQ(form.SelectedForeignID.toStdString(), "F1");
  EXPECT_EQ(form.Rows[0].Texts.join(u'|').toStdString(), "O'BRIEN, Sean|IRL|14 Mar 2009||");
  EXPECT_EQ(form.Rows[0].Icon, 0);
  EXPECT_EQ(form.Rows[0].Remarks.toStdString(), "Si: Max Main Draw WC reached (2)\r");
}

TEST_F(ImportJuniorValidateTest, NothingByCountryAndBirthDateSearchesByFamilyNameAndBirthDate) {
  TImportJuniorValidateForm form(T, File.DB);
  TPlayer* player = Junior("O'Brien", "Shaun", Born + 400);
  player->Country = nullptr;
  player->DateOfBirth = Born + 1;
  form.Init(player, true);
  EXPECT_TRUE(form.Rows.empty());
  EXPECT_TRUE(form.ByName);
  EXPECT_FALSE(form.ByCountry);
  EXPECT_TRUE(form.SelectedMemberID.isEmpty());
  // Without the birth date two records of that name: none is chosen, the first is marked.
  form.ByDOB = false;
  form.Search();
  ASSERT_EQ(form.Rows.size(), 2u);
  EXPECT_TRUE(form.SelectedMemberID.isEmpty());
  EXPECT_EQ(form.AutoSelectItem, -1);  // the given names differ
  EXPECT_EQ(form.Rows[1].Icon, 2);
  EXPECT_TRUE(form.Rows[1].Remarks.contains(QStringLiteral("KXAD Fee: 12.50")));
}

TEST_F(ImportJuniorValidateTest, TheWindowChoosesOrCancels) {
  TPlayer* player = Junior("O'Brien", "Sean", Born);
  player->DateOfBirth = 0;  // every record of the country, two of them of that name
  int shown = 0;
  const QString chosen = ChooseJuniorMemberID(T, File.DB, *player, [&](TImportJuniorValidateForm& form) {
    ++shown;
    EXPECT_EQ(form.AutoSelectItem, 1);
    EXPECT_EQ(form.Rows[0].Icon, 3);  // not registered
    TfrmImportJuniorValidate dialog(form);
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvMasterlist"));
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    list->setCurrentItem(list->topLevelItem(2));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result() == QDialog::Accepted;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(chosen.toStdString(), "K2");
  const QString none = ChooseJuniorMemberID(T, File.DB, *player, [](TImportJuniorValidateForm& form) {
    TfrmImportJuniorValidate dialog(form);
    dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    return dialog.result() == QDialog::Accepted;
  });
  EXPECT_TRUE(none.isEmpty());
}
