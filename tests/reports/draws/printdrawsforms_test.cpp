#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "reports/draws/drawpagesetupform.h"
#include "reports/draws/printdrawsform.h"
#include "reports/draws/printdrawsqorform.h"
#include "reports/draws/roundrobinprintsettingsform.h"
#include "tests/controls/drawlayoutfixture.h"
#include "tests/reports/draws/fakeprintdrawshost.h"
#include "tests/reports/draws/fakeprintview.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {
// A tournament with one event: an elimination draw of 16 with a play-off view, a second
// elimination draw in the same stage and a round robin, each with a fake view.
class PrintDrawsForms : public ::testing::Test, public TDrawLayoutFixture {
 protected:
  PrintDrawsForms() {
    Elim = MakeDraw({.DrawType = 1, .Size = 16, .StageType = 1});
    Elim->Name = QStringLiteral("Main Draw");
    RR = MakeDraw({.DrawType = 2, .Size = 4, .StageType = 1});
    Elim2 = MakeDraw({.DrawType = 1, .Size = 8, .StageType = 1});
    // One event and one stage for all three.
    RR->SetEvent(Elim->Event());
    RR->SetStage(Elim->Stage());
    Elim2->SetEvent(Elim->Event());
    Elim2->SetStage(Elim->Stage());
    AddView(Elim, vdMain, "Elim", 5);
    AddView(Elim, vdPlayOff, "Elim playoff", 2);
    AddView(RR, vdMain, "RR", 0);
    AddView(Elim2, vdMain, "Elim2", 4);
    for (TDraw* d : {Elim, RR, Elim2})
      d->InitPrintModified(true);
    Host.Days = {EncodeDate(2026, 12, 12), EncodeDate(2026, 12, 13)};
  }

  TFakePrintView* AddView(TDraw* draw, TKorvelDrawSubType sub, const char* name, int cols) {
    Fakes.push_back(std::make_unique<TFakePrintView>(300, 200));
    TFakePrintView* v = Fakes.back().get();
    v->FDraw = draw;
    v->SubType = sub;
    v->Name = QString::fromUtf8(name);
    v->Cols = cols;
    Host.AllViews.push_back(v);
    return v;
  }
  TFakePrintView* ViewNamed(const char* name) {
    for (auto& v : Fakes)
      if (v->Name == QString::fromUtf8(name))
        return v.get();
    return nullptr;
  }

  TDraw* Elim = nullptr;
  TDraw* RR = nullptr;
  TDraw* Elim2 = nullptr;
  std::vector<std::unique_ptr<TFakePrintView>> Fakes;
  TFakePrintDrawsHost Host;
  TScriptedUserInterface UI;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {QStringLiteral("/nonexistent/options.ini"), QSettings::IniFormat}};
};
}  // namespace

TEST_F(PrintDrawsForms, OpeningTicksTheChangedDrawsAndLoadsTheOptions) {
  Config.PrintSections = 1;
  Config.PrintSectionsSingles = 48;  // not a choice: 64
  Config.PrintSectionsDoubles = 16;
  Host.Integers[QStringLiteral("PrintSchedulesMatches")] = 9;  // days removed since: "All"
  Elim2->InitPrintModified(false);
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  ASSERT_EQ(form.Rows.size(), 4u);
  EXPECT_TRUE(form.Rows[0].Checked);
  EXPECT_FALSE(form.Rows[3].Checked);
  EXPECT_EQ(form.Rows[3].Modified, QStringLiteral("No"));
  EXPECT_EQ(form.Rows[0].Zoom, QStringLiteral("100"));
  EXPECT_EQ(form.Days.Items.size(), 4);
  EXPECT_TRUE(form.Days.Items[2].startsWith(QStringLiteral("Until ")));
  EXPECT_EQ(form.Days.ItemIndex, 0);
  EXPECT_TRUE(form.PrintScaledMode);
  EXPECT_EQ(form.MaxSingles, 64);
  EXPECT_EQ(form.MaxDoubles, 16);
  EXPECT_EQ(form.PrinterName, QStringLiteral("Desk printer"));
}

TEST_F(PrintDrawsForms, SectionModePrintsScaledViewsFirstThenOneReportRun) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.Ok();
  // The round robin prints scaled; the play-off view, cut into no section, too.
  EXPECT_EQ(Host.Jobs, (QStringList{"Elim playoff", "RR"}));
  ASSERT_EQ(Host.Reports.size(), 1);
  EXPECT_EQ(Host.Reports[0], QStringLiteral("print 2"));
  for (TDraw* d : {Elim, RR, Elim2})
    EXPECT_FALSE(d->PrintModified());
  for (auto& v : Fakes) {
    EXPECT_TRUE(v->Fields.PrintScheduledMatches);
    EXPECT_EQ(v->Fields.PrintScheduledDate, TViewPrintFields::NoScheduledDateLimit());
  }
}

TEST_F(PrintDrawsForms, AFailedPrintLeavesTheDrawsMarkedAsChanged) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.PrintScaledMode = true;
  Host.FailJobs = true;
  EXPECT_THROW(form.Ok(), Exception);
  for (TDraw* d : {Elim, RR, Elim2})
    EXPECT_TRUE(d->PrintModified());
  // The working fields are back at rest all the same.
  EXPECT_TRUE(ViewNamed("Elim")->Fields.PrintScheduledMatches);
}

TEST_F(PrintDrawsForms, APreviewLeavesTheMarkUnlessItsPagesWentOut) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  Host.ReportDelivered = false;
  form.Selected = 0;
  form.Settings();
  EXPECT_EQ(Host.Reports, QStringList{"preview 1"});
  EXPECT_TRUE(Elim->PrintModified());
  Host.ReportDelivered = true;
  form.Settings();
  EXPECT_FALSE(Elim->PrintModified());
}

TEST_F(PrintDrawsForms, GroupedDrawsOfOneStagePrintAsOneJob) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.PrintScaledMode = true;
  form.GroupDraws = true;
  form.Ok();
  EXPECT_EQ(Host.Jobs, QStringList{"Elim+Elim playoff+RR+Elim2"});
  form.GroupDraws = false;
  Host.Jobs.clear();
  form.CheckAll(true);
  form.Ok();
  EXPECT_EQ(Host.Jobs.size(), 4);
}

TEST_F(PrintDrawsForms, SettingsWithoutASelectionAsksForADraw) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.Settings();
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please select a draw"});
}

TEST_F(PrintDrawsForms, PageSetupOkStoresTheSettingsAndCancelDropsThem) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.Days.Select(3);       // until the second day
  form.SetChecked(2, true);  // the round robin, which always prints scaled
  TDateTime seen = 0;
  Host.OnPageSetup = [&](TPrintDraw& d) {
    seen = d.KorvelTable->PrintFields().PrintScheduledDate;
    d.SetZoom(150);
    d.PaperOrientation = poLandscape;
  };
  form.Settings();
  EXPECT_EQ(seen, Host.Days[1]);
  EXPECT_TRUE(Host.Saved.empty());
  EXPECT_EQ(ViewNamed("RR")->Fields.PrintZoom, 100);
  Host.PageSetupResult = true;
  form.Settings();
  ASSERT_EQ(Host.Saved.size(), 1u);
  EXPECT_EQ(ViewNamed("RR")->Fields.PrintZoom, 150);
  EXPECT_EQ(form.Rows[2].Orientation, QStringLiteral("Landscape"));
  EXPECT_EQ(ViewNamed("RR")->Fields.PrintScheduledDate, TViewPrintFields::NoScheduledDateLimit());
}

TEST_F(PrintDrawsForms, OptionsAreStoredOnClosing) {
  TPrintDrawsForm form(Host, UI, Config);
  form.Create();
  form.Days.Select(2);
  form.PrintColor = true;
  form.PrintScaledMode = true;
  form.MaxSingles = 32;
  form.SaveOptions();
  EXPECT_EQ(Host.Integers.value(QStringLiteral("PrintSchedulesMatches")), 2);
  EXPECT_TRUE(Config.PrintColorDraw);
  EXPECT_EQ(Config.PrintSections, 1);
  EXPECT_EQ(Config.PrintSectionsSingles, 32);
}

TEST_F(PrintDrawsForms, RoundRobinSettingsNeedATickedDraw) {
  TRoundRobinPrintSettingsForm form(Host, UI);
  form.Create();
  ASSERT_EQ(form.Rows.size(), 1u);
  UI.ExpectOkCancel(QStringLiteral("You have not ticked any draw."), true);
  EXPECT_FALSE(form.Ok());
  EXPECT_TRUE(Host.Saved.empty());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PrintDrawsForms, RoundRobinSettingsGoToEveryViewOfTheTickedDraws) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"75", 75}, {"abc", 100}, {"3000", 3000}, {"1", 1}};
  for (const auto& c : cases) {
    TRoundRobinPrintSettingsForm form(Host, UI);
    form.Create();
    form.CheckAll(true);
    form.ZoomText = QString::fromUtf8(c.typed);
    form.OrientationIndex = 1;
    form.Center = true;
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(ViewNamed("RR")->Fields.PrintZoom, c.stored) << c.typed;
    EXPECT_EQ(ViewNamed("RR")->Fields.PaperOrientation, poLandscape);
  }
  // A stored zoom the printer does not take prints at 100.
  TPrintDraw d;
  d.SetZoom(3000);
  EXPECT_EQ(d.Zoom, 100);
}

TEST_F(PrintDrawsForms, FederationListCaptionsFollowTheEdition) {
  TFakePrintView* consolation = AddView(Elim, vdConsolation, "cons", 4);
  TFakePrintView* plate = AddView(Elim, vdPlate17_32, "plate", 4);
  const struct {
    int edition;
    const char* consolation;
  } cases[] = {{edRUREDI, "Main DrawBonus Draw"},
               {edMVJX, "Bonus Draw"},
               {edDEZURA, "Consolation"},
               {edRERUD, "Main DrawConsolation"}};
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    EXPECT_EQ(TPrintDrawsQORForm::ListCaption(*consolation), QString::fromUtf8(c.consolation)) << c.edition;
    EXPECT_EQ(TPrintDrawsQORForm::ListCaption(*plate), QStringLiteral("Plate 17-32"));
  }
  // Replacements compare case-sensitively.
  Elim->Name = QStringLiteral("MAIN DRAW");
  EXPECT_EQ(TPrintDrawsQORForm::ListCaption(*plate), QStringLiteral("MAIN DRAW"));
}

TEST_F(PrintDrawsForms, FederationPreviewShowsTheSectionsThenTheFirstScaledView) {
  Context->Edition = edRERUD;
  AddView(RR, vdMain, "RR second", 0);
  TPrintDrawsQORForm form(Host, UI);
  form.Create();
  form.CheckAll(true);
  int pageSetups = 0;
  Host.OnPageSetup = [&](TPrintDraw& d) {
    ++pageSetups;
    EXPECT_EQ(d.KorvelTable->GetDrawName(), QStringLiteral("Elim playoff"));
  };
  form.Run(true);
  EXPECT_EQ(Host.Reports, QStringList{"preview 2"});
  EXPECT_EQ(pageSetups, 1);
  // The play-off view is cut into nothing and goes with the scaled ones.
  EXPECT_TRUE(Host.Jobs.isEmpty());
  EXPECT_EQ(Host.FooterDialogs.size(), 5u);  // every ticked view of a draw without acceptance line
  EXPECT_TRUE(form.ButtonsEnabled);
}

TEST_F(PrintDrawsForms, FederationSectionsGoIntoAPdfDocument) {
  Context->Edition = edDEZURA;
  TPrintDrawsQORForm form(Host, UI);
  form.Create();
  TDisplayList pdf;
  form.PrintSections({ViewNamed("Elim"), ViewNamed("Elim2")}, false, &pdf);
  EXPECT_EQ(pdf.PageCount(), 2);
  EXPECT_FALSE(Elim->PrintModified());
  EXPECT_TRUE(Host.Reports.isEmpty());
}

TEST_F(PrintDrawsForms, FederationLogoBrowsingOffersPlainPicturesOnly) {
  TPrintDrawsQORForm form(Host, UI);
  UI.ExpectOpenFile(QStringLiteral("/tmp/logo.jpg"));
  form.Browse();
  EXPECT_EQ(form.DrawNationalLogo, QStringLiteral("/tmp/logo.jpg"));
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_FALSE(UI.FileChoices[0].Filter.contains(QStringLiteral("emf")));
  EXPECT_FALSE(UI.FileChoices[0].Filter.contains(QStringLiteral("wmf")));
  EXPECT_FALSE(UI.FileChoices[0].Filter.contains(QStringLiteral("ico")));
  form.SaveOptions();
  EXPECT_EQ(Host.Memos.value(QStringLiteral("DrawNationalLogo")), QStringLiteral("/tmp/logo.jpg"));
}

// ---- page set-up ---------------------------------------------------------------------------

namespace {
struct PageSetup : ::testing::Test {
  TFakePrintView view{1744, 1000};  // three sheets across and two down
  TDrawPrinter printer;
  TScriptedUserInterface ui;
  TPrintDraw* draw = printer.Add(&view);
};
}  // namespace

TEST_F(PageSetup, ZoomTextsOutsideTheRangeAreIgnored) {
  TDrawPageSetupForm form(*draw, ui);
  const struct {
    const char* text;
    int zoom;
    bool newPreview;
  } cases[] = {{"5", 5, true}, {"1", 5, false}, {"3000", 5, false}, {"abc", 5, false}, {"100", 100, true}};
  for (const auto& c : cases) {
    const int before = form.PreviewCount;
    form.ZoomChanged(QString::fromUtf8(c.text));
    EXPECT_EQ(form.Draw.Zoom, c.zoom) << c.text;
    EXPECT_EQ(form.PreviewCount > before, c.newPreview) << c.text;
  }
}

TEST_F(PageSetup, ZoomButtonsStopAtTheBoundsAndPickTheListItem) {
  TDrawPageSetupForm form(*draw, ui);
  form.ZoomChanged(QStringLiteral("1995"));
  form.ZoomIn();
  EXPECT_EQ(form.Draw.Zoom, 1995);
  form.ZoomChanged(QStringLiteral("90"));
  form.ZoomIn();
  EXPECT_EQ(form.ZoomText, QStringLiteral("100"));
  EXPECT_TRUE(TDrawPageSetupForm::ZoomItems().contains(form.ZoomText));
}

TEST_F(PageSetup, ADrawOfThreeByTwoSheetsShowsADottedGridInAFrame) {
  TDrawPageSetupForm form(*draw, ui);
  EXPECT_EQ(form.Geometry.PageRects.size(), 6u);
  EXPECT_EQ(form.Geometry.GridX, (std::vector<int>{198, 396}));
  EXPECT_EQ(form.Geometry.GridY, std::vector<int>{280});
  ASSERT_TRUE(form.Preview);
  int dotted = 0;
  for (const TDisplayItem& item : form.Preview->Items)
    if (item.Kind == TDisplayItem::Line && item.PenStyle == TPenStyle::Dot &&
        item.Color == QColor(192, 192, 192))
      ++dotted;
  EXPECT_EQ(dotted, 3);
  EXPECT_EQ(form.Preview->Items.back().Kind, TDisplayItem::Rectangle);
  EXPECT_EQ(form.Preview->Items.back().Color, QColor(Qt::black));
}

TEST_F(PageSetup, FitToPageDisablesTheZoomAndShowsOneSheet) {
  TDrawPageSetupForm form(*draw, ui);
  form.FitToPageClicked(true);
  EXPECT_FALSE(form.ZoomEnabled);
  EXPECT_EQ(form.Geometry.PageRects.size(), 1u);
}

TEST_F(PageSetup, LandscapeReLaysTheSheetsAndCancelKeepsTheCallersOrientation) {
  TDrawPageSetupForm form(*draw, ui);
  const int portraitWidth = form.Geometry.SheetWidth * 100 / std::max(1, form.Geometry.SheetLength);
  form.OrientationChanged(1);
  EXPECT_GT(form.Geometry.SheetWidth * 100 / std::max(1, form.Geometry.SheetLength), portraitWidth);
  EXPECT_EQ(draw->PaperOrientation, poPortrait);  // nothing is handed back without OK
  form.Ok();
  EXPECT_EQ(draw->PaperOrientation, poLandscape);
}
