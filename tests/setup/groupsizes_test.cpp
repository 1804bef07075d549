#include "setup/frmgroupsizes.h"
#include "setup/groupsizesform.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

TGroupSizesForm::TRow RowOf(int32_t method, int32_t maxSize, int32_t entries) {
  TGroupSizesForm form;
  form.GroupMethod = method;
  form.GroupSize = maxSize;
  form.Show();
  return form.Rows[size_t(entries - 3)];
}

struct TSizeCase {
  int32_t Method, MaxSize, Entries;
  TGroupSizesForm::TRow Row;
};

class GroupSizesRow : public testing::TestWithParam<TSizeCase> {};

TEST_P(GroupSizesRow, SplitsAndCountsMatches) {
  const TSizeCase& c = GetParam();
  EXPECT_EQ(RowOf(c.Method, c.MaxSize, c.Entries), c.Row);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GroupSizesRow,
    testing::Values(TSizeCase{1, 5, 5, {5, 1, "1 x 5", 10}}, TSizeCase{1, 5, 7, {7, 2, "1 x 4, 1 x 3", 9}},
                    TSizeCase{1, 4, 4, {4, 1, "1 x 4", 6}}, TSizeCase{2, 16, 5, {5, 1, "1 x 5", 10}},
                    TSizeCase{1, 4, 3, {3, 1, "1 x 3", 3}}, TSizeCase{1, 4, 12, {12, 3, "3 x 4", 18}},
                    TSizeCase{3, 4, 24, {24, 8, "8 x 3", 24}}));

TEST(GroupSizesForm, ShowTakesTheOpenersValues) {
  TGroupSizesForm form;
  EXPECT_EQ(form.SelectedMethod(), 2) << "prefer even groups at first";
  EXPECT_EQ(form.MaxGroupSize.Value(), 5);
  form.GroupSize = 6;
  form.GroupMethod = 1;
  form.Show();
  EXPECT_EQ(form.SelectedMethod(), 1);
  EXPECT_EQ(form.MaxGroupSize.Value(), 6);
  ASSERT_EQ(form.Rows.size(), 30u);
  EXPECT_EQ(form.Rows.front().Entries, 3);
  EXPECT_EQ(form.Rows.back().Entries, 32);
  form.GroupMethod = -1;  // the opener had none: the choice stays
  form.Show();
  EXPECT_EQ(form.SelectedMethod(), 1);
}

TEST(GroupSizesDialog, RefillsOnEveryChange) {
  TScriptedUserInterface ui;
  TfrmGroupSizes dialog(ui);
  dialog.Form().GroupSize = 5;
  dialog.Form().GroupMethod = 1;
  dialog.show();
  QTreeWidget* table = dialog.Table();
  ASSERT_EQ(table->topLevelItemCount(), 30);
  EXPECT_EQ(table->topLevelItem(4)->text(2), QStringLiteral("1 x 4, 1 x 3"));
  EXPECT_EQ(table->topLevelItem(4)->textAlignment(3), int(Qt::AlignRight));
  dialog.findChild<QSpinBox*>(QStringLiteral("MaxGroupSize"))->setValue(7);
  EXPECT_EQ(table->topLevelItem(4)->text(2), QStringLiteral("1 x 7"));
  EXPECT_EQ(dialog.Form().MaxGroupSize.Value(), 7);
}

}  // namespace
