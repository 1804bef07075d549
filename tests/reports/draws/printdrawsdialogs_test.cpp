#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "reports/gui/frmdrawprinterpreview.h"
#include "reports/gui/frmprintdraws.h"
#include "reports/gui/frmprintdrawsqor.h"
#include "reports/gui/frmroundrobinprintsettings.h"
#include "tests/controls/drawlayoutfixture.h"
#include "tests/reports/draws/fakeprintdrawshost.h"
#include "tests/reports/draws/fakeprintview.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

// One offscreen smoke test per dialog: the widgets show what the form holds.
namespace {
class PrintDrawsDialogs : public ::testing::Test, public TDrawLayoutFixture {
 protected:
  PrintDrawsDialogs() {
    Elim = MakeDraw({.DrawType = 1, .Size = 16, .StageType = 1});
    Elim->InitPrintModified(true);
    RR = MakeDraw({.DrawType = 2, .Size = 4, .StageType = 1});
    for (TDraw* d : {Elim, RR}) {
      Fakes.push_back(std::make_unique<TFakePrintView>(600, 400));
      Fakes.back()->FDraw = d;
      Fakes.back()->Name = d == Elim ? QStringLiteral("Elim") : QStringLiteral("RR");
      Host.AllViews.push_back(Fakes.back().get());
    }
  }
  TDraw* Elim = nullptr;
  TDraw* RR = nullptr;
  std::vector<std::unique_ptr<TFakePrintView>> Fakes;
  TFakePrintDrawsHost Host;
  TScriptedUserInterface UI;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {QStringLiteral("/nonexistent/options.ini"), QSettings::IniFormat}};
};
}  // namespace

TEST_F(PrintDrawsDialogs, PrintDrawsListsEveryViewAndStoresItsOptionsOnClosing) {
  {
    TfrmPrintDraws dialog(Host, UI, Config);
    dialog.show();
    ASSERT_EQ(dialog.lvDraw()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.lvDraw()->topLevelItem(0)->text(0), QStringLiteral("Elim"));
    EXPECT_EQ(dialog.lvDraw()->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(dialog.lvDraw()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(dialog.lvDraw()->topLevelItem(0)->text(6), QStringLiteral("Yes"));
  }
  EXPECT_EQ(Host.Integers.value(QStringLiteral("PrintSchedulesMatches"), -1), 0);
}

TEST_F(PrintDrawsDialogs, RoundRobinSettingsListsTheRoundRobins) {
  TfrmRoundRobinPrintSettings dialog(Host, UI);
  dialog.show();
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
}

TEST_F(PrintDrawsDialogs, FederationPrintDrawsListsEventAndDraw) {
  Context->Edition = edRERUD;
  {
    TfrmPrintDrawsQOR dialog(Host, UI);
    dialog.show();
    ASSERT_EQ(dialog.lvDraw()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.lvDraw()->topLevelItem(0)->text(0), QStringLiteral("MS"));
  }
  EXPECT_TRUE(Host.Memos.contains(QStringLiteral("Website")));
}

TEST_F(PrintDrawsDialogs, PageSetupShowsTheSheets) {
  TDrawPrinter printer;
  TPrintDraw* draw = printer.Add(Fakes[0].get());
  TFormDrawPrinterPreview dialog(*draw, UI);
  dialog.resize(900, 700);
  dialog.show();
  EXPECT_EQ(dialog.Zoom()->currentText(), QStringLiteral("100"));
  EXPECT_FALSE(dialog.ImagePaper()->pixmap().isNull());
  // For looking at the window: a picture of it when this is set.
  if (qEnvironmentVariableIsSet("JX_KEEP_TEST_OUTPUT"))
    dialog.grab().save(QDir::temp().filePath(QStringLiteral("pagesetup.png")));
}
