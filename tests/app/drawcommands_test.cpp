#include "app/drawspage/drawcommands.h"
#include "controls/drawviewset.h"
#include "foundation/exceptions.h"
#include "reports/engine/previewexports.h"
#include "storage/drawviews.h"
#include "tests/app/appfixture.h"

namespace {

class DrawCommandsTest : public AppTest {
 protected:
  // Opens a file with two knock-out draws; the command's view is the first draw's main view
  // when `withView`.
  void Open(bool withView) {
    Session->OpenFile(SmallFile(QStringLiteral("draws%1.jx").arg(++FFiles)), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    Active = withView ? Views.KorvelDraws(Tournament.Draws()[0]).front() : nullptr;
    RegisterDrawCommands(*Commands, *Session, [this] { return Active; });
    View.Calls.clear();
  }

  TDrawViewSet Views{Tournament, &DM, nullptr};
  TKorvelDraw* Active = nullptr;
  int FFiles = 0;
};

TEST_F(DrawCommandsTest, EachToolOpensItsDialogOnTheActiveDrawAndRefreshesWhatItChanged) {
  const struct {
    const char* Command;
    int Edition;
    bool WithView;
    QStringList Shown;
    QStringList Refreshes;
  } cases[] = {
      {"DrawClear", edJX, true, {"DrawClear"}, {"Refresh RepaintDraws"}},
      {"DrawClear", edJX, false, {"DrawClear"}, {}},
      {"DrawLinks", edJX, true, {"Links MS"}, {"Refresh ShowEntries", "Refresh RepaintDraws"}},
      {"DrawLinks", edJX, false, {"Links none"}, {"Refresh ShowEntries"}},
      {"DrawLinksThis", edJX, true, {"Links MS"}, {}},
      {"DrawExcludePlayers", edJX, true, {"EntryExclude"}, {"Refresh ShowEntries"}},
      {"DrawPrintThis", edJX, true, {"PrintDraws MS"}, {}},
      {"DrawPrintThis", edJX, false, {}, {}},
      {"DrawPrintThis", edRERUD, true, {"PrintDrawsQOR MS"}, {}},
      {"DrawPrint", edJX, true, {"PrintDraws all"}, {}},
      {"DrawPrint", edRERUD, true, {"PrintDrawsQOR all"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Command) + (c.WithView ? " with a view" : " without") + " in edition " +
                 std::to_string(c.Edition));
    FContext->Edition = c.Edition;
    Dialogs.Present = {TDialog::DrawClear, TDialog::Links, TDialog::EntryExclude, TDialog::PrintDraws,
                       TDialog::PrintDrawsQOR};
    Open(c.WithView);
    Dialogs.Shown.clear();
    EXPECT_TRUE(Commands->Execute(QString::fromLatin1(c.Command)));
    EXPECT_EQ(Dialogs.Shown, c.Shown);
    EXPECT_EQ(View.CallsStartingWith(QStringLiteral("Refresh")), c.Refreshes);
    Session->CloseTournament();
  }
}

TEST_F(DrawCommandsTest, WithoutTheirDialogsTheToolsDoNotExist) {
  Open(true);
  for (const char* command :
       {"DrawClear", "DrawLinks", "DrawLinksThis", "DrawExcludePlayers", "DrawPrintThis", "DrawPrintQOR"}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(Commands->Exists(QString::fromLatin1(command)));
    EXPECT_FALSE(Commands->Execute(QString::fromLatin1(command)));
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(DrawCommandsTest, TheFederationPrintGivesThePreviewItsExportsBackAlsoAfterAFailure) {
  FContext->Edition = edRERUD;
  Dialogs.Present = {TDialog::PrintDrawsQOR};
  Open(true);
  bool exportsDuring = true;
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failing" : "closing normally");
    Dialogs.OnPrintDrawsQOR = [&] {
      exportsDuring = PreviewExportXLS || PreviewExportWord || PreviewExportHTML;
      if (fail)
        throw Exception(QStringLiteral("printer gone"));
    };
    UI.Messages.clear();
    EXPECT_EQ(Commands->Execute(QStringLiteral("DrawPrintQOR")), !fail);
    EXPECT_FALSE(exportsDuring);
    EXPECT_TRUE(PreviewExportXLS && PreviewExportWord && PreviewExportHTML && PreviewExportTXT &&
                PreviewExportCSV);
    EXPECT_EQ(UI.Messages.size(), fail ? 1 : 0);
  }
}

}  // namespace

namespace {

// A view's print settings written with the file are the view's again after reopening; a view
// without a stored row has its kind's defaults.
TEST_F(DrawCommandsTest, StoredPrintSettingsComeBackWithTheViews) {
  const QString file = SmallFile(QStringLiteral("print.jx"));
  Session->OpenFile(file, false);
  ASSERT_TRUE(Session->IsOpen());
  TKorvelDraw* view = Views.KorvelDraws(Tournament.Draws()[0]).front();
  TDrawView stored;
  stored.ID = view->ID();
  stored.SheetID = view->SheetID();
  stored.PrintZoom = 80;
  stored.FitToPage = true;
  stored.Center = true;
  stored.PaperOrientation = 1;
  SaveKorvelDrawSettings(DM, stored);
  Session->CloseTournament();

  Session->OpenFile(file, false);
  ASSERT_TRUE(Session->IsOpen());
  const TKorvelDraw* again = Views.KorvelDraws(Tournament.Draws()[0]).front();
  EXPECT_EQ(again->PrintZoom(), 80);
  EXPECT_TRUE(again->FitToPage);
  EXPECT_TRUE(again->Center);
  EXPECT_EQ(again->PaperOrientation, poLandscape);
  const TKorvelDraw* other = Views.KorvelDraws(Tournament.Draws()[1]).front();
  EXPECT_EQ(other->PrintZoom(), 100);
  EXPECT_FALSE(other->FitToPage);
  EXPECT_EQ(other->PaperOrientation, poPortrait);
  Session->CloseTournament();
}

}  // namespace
