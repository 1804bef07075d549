#include "drawmakerfixture.h"
#include "draws/drawlayoutform.h"
#include "draws/gui/frmdrawlayout.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "model/vocabulary/organization.h"
#include "tests/support/scripteduserinterface.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int32_t kLevel = 2, kClub = 64, kCountry = 256, kRating = 4096;

struct DrawLayout : ::testing::Test, TDrawMakerWorld {
  DrawLayout() {
    First = Draw(1, 8, 0, "First");
    Last = B.Generated(B.Event("WS"), 1, 8);
    Last->Name = QStringLiteral("Last");
    Last->Footer = 1;
    Last->SetColumns(kClub | kCountry);
    First->SetColumns(kLevel);
  }
  static int32_t Column(const TDrawLayoutForm& form, int32_t bit) {
    for (size_t i = 0; i < form.Columns.size(); ++i)
      if (form.Columns[i].Bit == bit)
        return int32_t(i);
    return -1;
  }
  TDraw* First = nullptr;
  TDraw* Last = nullptr;
};

TEST_F(DrawLayout, OpensOnTheLastDrawsLayoutAndChangesOnlyCheckedDraws) {
  TDrawLayoutForm form(T, DefaultDrawColumnChoices());
  ASSERT_EQ(form.Rows.size(), 2u);
  EXPECT_EQ(form.Rows[1].Draw, Last);
  EXPECT_EQ(form.SelectedFooter, 1);
  std::vector<int32_t> checked;
  for (const TDrawColumnChoice& column : form.Columns)
    if (column.Checked)
      checked.push_back(column.Bit);
  EXPECT_EQ(checked, (std::vector<int32_t>{kClub, kCountry}));
  // Nothing checked: nothing changes.
  std::vector<TDraw*> changed;
  form.Apply([&changed](TDraw* draw) { changed.push_back(draw); });
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(First->Columns, kLevel);
  EXPECT_EQ(First->Footer, 0);
  // The first draw takes the layout shown, its level column gone with the rest.
  form.Rows[0].Checked = true;
  form.Columns[size_t(Column(form, kRating))].Checked = true;
  form.Apply([&changed](TDraw* draw) { changed.push_back(draw); });
  EXPECT_EQ(changed, std::vector<TDraw*>{First});
  EXPECT_EQ(First->Footer, 1);
  EXPECT_EQ(First->Columns, kClub | kCountry | kRating);
  EXPECT_EQ(Last->Columns, kClub | kCountry);
}

TEST_F(DrawLayout, ColumnsTheOrganisationSwitchesOffAreNotOfferedAndClearedOnChange) {
  TOrganizationProfile& profile = OrganizationProfile();
  const TOrganizationProfile saved = profile;
  const struct {
    bool Levels, Clubs, Rating;
    std::vector<int32_t> Missing;
  } cases[] = {
      {true, true, true, {}},
      {false, true, true, {kLevel}},
      {true, false, true, {kClub, 32}},
      {true, true, false, {kRating}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Missing.size());
    profile.UseLevels = c.Levels;
    profile.UseClubs = c.Clubs;
    profile.UseRating = c.Rating;
    TDrawLayoutForm form(T, DefaultDrawColumnChoices());
    for (int32_t bit : {kLevel, kClub, 32, kRating}) {
      const bool missing = std::find(c.Missing.begin(), c.Missing.end(), bit) != c.Missing.end();
      EXPECT_EQ(Column(form, bit) < 0, missing) << bit;
    }
    EXPECT_LT(Column(form, 16384), 0);  // "Sch." only where asked for
  }
  profile.UseLevels = false;
  TDrawLayoutForm form(T, DefaultDrawColumnChoices());
  form.CheckAll(true);
  form.Apply();
  EXPECT_EQ(First->Columns & kLevel, 0);
  profile = saved;
}

TEST_F(DrawLayout, WindowWritesTheCheckedDraws) {
  TScriptedUserInterface ui;
  std::vector<TDraw*> changed;
  TfrmDrawLayout dialog(T, ui, [&changed](TDraw* draw) { changed.push_back(draw); });
  dialog.show();
  EXPECT_EQ(dialog.lvDraws->topLevelItemCount(), 2);
  dialog.btnAll->click();
  dialog.lvDraws->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
  if (!folder.isEmpty())
    dialog.grab().save(folder + QStringLiteral("/frmdrawlayout.png"));
  dialog.btnOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(changed, std::vector<TDraw*>{First});
  EXPECT_EQ(First->Columns, kClub | kCountry);
}

}  // namespace
