#include "controls/selectsheet.h"
#include "foundation/excelimport.h"
#include "foundation/xlsworkbook.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QListWidget>

namespace {
TEST(SelectSheet, ListsEverySheetAndTakesOnlyASelectedOne) {
  TXLSWorkbook book;
  book.AddSheet(QStringLiteral("Entries"));
  book.AddSheet(QStringLiteral("Empty"));
  TfrmSelectSheet dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Sheet"));
  dialog.SetXLS(book);
  ASSERT_EQ(dialog.lvSheet->count(), 2);
  EXPECT_EQ(dialog.lvSheet->item(1)->text(), QStringLiteral("Empty"));
  dialog.Button1Click();  // nothing selected: stays open
  EXPECT_EQ(dialog.Sheet(), nullptr);
  EXPECT_EQ(dialog.result(), 0);
  dialog.lvSheet->setCurrentRow(1);
  dialog.Button1Click();
  EXPECT_EQ(dialog.Sheet(), book.Sheet(1));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SelectSheet, AFieldLinkFillsAndReadsItsComboBox) {
  TFieldLink link{{{QString(), -1}, {QStringLiteral("Name"), 0}, {QStringLiteral("Club"), 3}}, 2};
  QComboBox combo;
  FillFieldCombo(combo, link);
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Club"));
  combo.setCurrentIndex(1);
  ReadFieldCombo(combo, link);
  EXPECT_EQ(link.Column(), 0);
}
}  // namespace
