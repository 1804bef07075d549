#include "setup/courtsurfaces.h"
#include "setup/frmselectsurface.h"
#include "setup/selectsurfaceform.h"
#include "tests/setup/propertiesfixture.h"

#include "controls/korvellistview.h"
#include "model/vocabulary/vocabulary.h"

#include <SQLiteCpp/Database.h>

#include <QPushButton>
#include <QTest>

namespace {

class CourtSurfacesTest : public PropertiesTest {
 protected:
  TCourt* Court(const char* name, int32_t surface = 0) {
    TCourt* court = Tournament.Courts().Add();
    court->Name = QString::fromLatin1(name);
    court->CourtSurface = surface;
    court->Save();
    return court;
  }
  // The surfaces as the file holds them, by court name.
  QStringList StoredSurfaces() {
    QStringList rows;
    SQLite::Statement query(DM.Connection(), "SELECT name, courtsurface FROM court ORDER BY id");
    while (query.executeStep())
      rows << QStringLiteral("%1 %2")
                  .arg(QString::fromUtf8(query.getColumn(0).getText()))
                  .arg(query.getColumn(1).getInt());
    return rows;
  }
};

TEST_F(CourtSurfacesTest, EachOrganizationListsItsOwnSurfaces) {
  struct TCase {
    int32_t Organization;
    int32_t Count;
    const char* Last;
  };
  for (const TCase& c : {TCase{31, 4, "Grass"}, TCase{1, 7, "Beachveld"}, TCase{104, 7, "Beachveld"},
                         TCase{41, 9, "Other"}, TCase{131, 5, "Carpet"}, TCase{17, 0, ""}}) {
    Use(sportTennis, c.Organization);
    const std::vector<TCourtSurface> surfaces = CourtSurfaceList();
    ASSERT_EQ(int32_t(surfaces.size()), c.Count) << c.Organization;
    if (c.Count == 0)
      continue;
    EXPECT_EQ(surfaces.front().Code, 1);
    EXPECT_EQ(surfaces.back(), (TCourtSurface{c.Count, QString::fromLatin1(c.Last)})) << c.Organization;
    TChoiceField choice;
    FillCourtSurfaceList(choice);
    EXPECT_EQ(choice.Count(), c.Count);
    EXPECT_EQ(choice.Items.back().Code, c.Count);
  }
}

TEST_F(CourtSurfacesTest, OnlyCourtsWithoutASurfaceAreAskedForAndSaved) {
  struct TCase {
    const char* Name;
    int32_t Organization;
    std::vector<int32_t> Surfaces;  // of the courts before
    bool DeskPresent;
    bool Asked;
    QStringList After;
  };
  const QString message = QStringLiteral(
      "Information: All court surfaces have been set to Kunstgras. You can change individual courts to other "
      "surfaces if needed in tournament properties.");
  for (const TCase& c : {
           TCase{"an organization without surfaces", 17, {0, 0}, true, false, {"C1 0", "C2 0"}},
           TCase{"every court has one", 104, {2, 1}, true, false, {"C1 2", "C2 1"}},
           TCase{"no courts at all", 104, {}, true, false, {}},
           TCase{"three courts, one set", 104, {0, 2, 0}, true, true, {"C1 3", "C2 2", "C3 3"}},
           TCase{"nobody at the desk", 104, {0, 2, 0}, false, false, {"C1 0", "C2 2", "C3 0"}},
       }) {
    SCOPED_TRACE(c.Name);
    for (TCourt* court : std::vector<TCourt*>(Tournament.Courts().begin(), Tournament.Courts().end()))
      court->Delete();
    Use(sportTennis, c.Organization);
    for (size_t i = 0; i < c.Surfaces.size(); ++i)
      Court(QStringLiteral("C%1").arg(i + 1).toLatin1().constData(), c.Surfaces[i]);
    UI.Messages.clear();
    int32_t asked = 0;
    std::function<int32_t()> select;
    if (c.DeskPresent)
      select = [&asked] {
        ++asked;
        return 3;
      };
    EnsureCourtSurfaces(Tournament, UI, select);
    EXPECT_EQ(asked, c.Asked ? 1 : 0);
    EXPECT_EQ(StoredSurfaces(), c.After);
    EXPECT_EQ(UI.Messages, c.Asked ? QStringList{message} : QStringList{});
  }
}

TEST_F(CourtSurfacesTest, TheDialogHasNoWayOutButASurface) {
  Use(sportTennis, 104);
  TSelectSurfaceForm form;
  EXPECT_EQ(form.Rows.size(), 7u);
  EXPECT_FALSE(form.Hint.isEmpty());
  EXPECT_FALSE(form.Choose()) << "no row selected";
  EXPECT_FALSE(form.CanClose());

  TfrmSelectSurface dialog;
  dialog.show();
  ASSERT_EQ(dialog.lvSurface->ItemCount(), 7);
  EXPECT_EQ(dialog.lvSurface->Item(2).Caption, QStringLiteral("Kunstgras"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_TRUE(dialog.isVisible()) << "Cancel";
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "Escape";
  dialog.close();
  EXPECT_TRUE(dialog.isVisible()) << "the window's close button";
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_TRUE(dialog.isVisible()) << "OK without a row";
  dialog.lvSurface->SetSelected(2);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedSurface(), 3);
}

}  // namespace
