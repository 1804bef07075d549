// The import wizard's window over its form, offscreen.
#include "federation/gui/frmimportqorexcel.h"

#include "federation/importqorexcelform.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "tests/federation/masterlistfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

TEST(FrmImportQORExcel, TheWindowLeadsToTheFilePageAndReportsAMissingFile) {
  TScopedProgramContext context;
  context->Edition = edDEZURA;
  TMasterListFile file;
  TTournament tournament;
  TScriptedUserInterface ui;
  TFederationImportServices services;
  services.ImportTournamentFromFile = [](const QString&, TKeyType) { return true; };
  TImportQORExcelForm form(tournament, file.DB, ui, services);
  TfrmImportQORExcel dialog(form, ui);
  dialog.show();
  auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("pcWizard"));
  ASSERT_TRUE(pages);
  // One key in the junior edition: the women's field is hidden.
  EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("edtTournamentKeyWomen"))->isHidden());
  dialog.findChild<QRadioButton*>(QStringLiteral("rbXML"))->setChecked(true);
  auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
  next->click();
  EXPECT_EQ(pages->currentIndex(), 2);
  EXPECT_EQ(next->text(), QStringLiteral("Finish"));
  if (qEnvironmentVariableIsSet("JX_GRAB"))
    dialog.grab().save(qEnvironmentVariable("JX_GRAB"));
  dialog.findChild<QLineEdit*>(QStringLiteral("edtTournamentXMLFileMen"))->setText(file.Path("J-9-Tournament.XML"));
  next->click();
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].startsWith(QStringLiteral("Error: File not found: "))) << ui.Messages[0].toStdString();
  EXPECT_TRUE(dialog.isVisible());
  dialog.findChild<QPushButton*>(QStringLiteral("btnBack"))->click();
  EXPECT_EQ(pages->currentIndex(), 0);
}
