#include "foundation/gui/reportcanvas.h"
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "listfixture.h"
#include "reports/gui/frmprintfinalpositions.h"
#include "reports/lists/printfinalpositionsform.h"
#include "reports/lists/qrfinalpositions.h"

#include "controls/rowlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>


namespace {
// A singles event whose knock-out of eight is played out (places 1, 2, 3/4, 5/8), a doubles
// event of four whose pair won and whose losing entry wants a partner, and an event without
// places yet.
class FinalPositions : public ListReportTest {
 protected:
  FinalPositions() {
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Open = B.Event("WS");
    TDraw* draw = B.KnockOut(Singles, 8);
    draw->SetStage(B.Stage(Singles, 1));
    const char* names[] = {"Hill", "Grey", "Fox", "Eady", "Dunn", "Cole", "Bell", "Amos"};
    int i = 0;
    for (TEntry* entry : Singles->Entries())
      entry->SetPlayer1(Person(names[i++], "Pat"));
    TDraw* pairs = B.KnockOut(Doubles, 4);
    pairs->SetStage(B.Stage(Doubles, 1));
    i = 0;
    for (TEntry* entry : Doubles->Entries()) {
      entry->SetPlayer1(Person(names[i], "Sam"));
      if (i == 0)
        entry->SetPlayer2(Person("Zed", "Zoe", 2));
      else
        entry->PartnerWanted = true;
      ++i;
    }
    Join(Open, Person("Ives", "Ida", 2));
    Play(draw);
    Play(pairs);
    B.AssignIDs();
  }
  // Side 1 wins every match, the first round first.
  static void Play(TDraw* draw) {
    std::vector<TMatch*> matches = draw->Matches().Data();
    std::sort(matches.begin(), matches.end(),
              [](const TMatch* a, const TMatch* b) { return a->Planning() > b->Planning(); });
    for (TMatch* match : matches)
      if (match->Source1() && match->Source2() && match->Source1()->Entry() && match->Source2()->Entry()) {
        match->SetEntry(match->Source1()->Entry());
        match->SetWinner(1);
      }
  }
  TPrintFinalPositionsForm Form() { return TPrintFinalPositionsForm(T, Settings.Access(), Runner, UI); }
  static QString Ids(const std::vector<const TReportColumn*>& columns) {
    QStringList ids;
    for (const TReportColumn* column : columns)
      ids << QString::number(column->ColumnID);
    return ids.join(u' ');
  }

  TMapSettings Settings;
  TEvent *Singles = nullptr, *Doubles = nullptr, *Open = nullptr;
};

TEST_F(FinalPositions, ColumnsFollowTheChoices) {
  TPrintFinalPositionsForm form = Form();
  form.Create();
  EXPECT_TRUE(std::all_of(form.EventRows.begin(), form.EventRows.end(), [](const auto& r) { return r.Checked; }));
  ASSERT_EQ(form.ShowIndex, 0) << "<None> by default";
  EXPECT_EQ(Ids(form.Columns()), QStringLiteral("199 211 4")) << "the narrow column, the place and the name";
  form.MemberID = true;
  const struct {
    int Index;
    const char* Ids;
  } shows[] = {{1, "199 211 4 7 19"}, {2, "199 211 4 7 17"}, {3, "199 211 4 7 15"}};
  for (const auto& show : shows) {
    form.ShowIndex = show.Index;
    EXPECT_EQ(Ids(form.Columns()), QString::fromLatin1(show.Ids)) << show.Index;
  }
  // Para classes once any chosen event has one.
  TParaClass* para = T.ParaClasses().Add();
  Doubles->ParaClass = para;
  EXPECT_EQ(Ids(form.Columns()), QStringLiteral("199 211 4 7 15 50 51"));
  form.EventRows[1].Checked = false;
  EXPECT_EQ(Ids(form.Columns()), QStringLiteral("199 211 4 7 15"));
  Doubles->ParaClass = nullptr;

  // The LTA's list offers the county.
  T.SetOrganization(17);
  TPrintFinalPositionsForm lta = Form();
  lta.Create();
  EXPECT_EQ(lta.ShowChoices[2].Number, 2);
}

TEST_F(FinalPositions, PrintingStoresTheChoicesAndTheFederationKeepsItsSharedSetting) {
  Settings.Values[QStringLiteral("ScoreSheetShow")] = 4;
  TPrintFinalPositionsForm form = Form();
  form.Create();
  EXPECT_EQ(form.ShowChoices[size_t(form.ShowIndex)].Number, 4) << "the stored choice";
  form.MemberID = true;
  form.ShowIndex = 1;
  form.RunReport(true);
  EXPECT_TRUE(Settings.Values[QStringLiteral("FinalPositionsMemberID")].toBool());
  EXPECT_EQ(Settings.Values[QStringLiteral("ScoreSheetShow")].toInt(), 1);
  EXPECT_EQ(T.ScoreSheetInfo, 1);

  Context->Edition = edRERUD;
  TPrintFinalPositionsForm federation = Form();
  federation.Create();
  EXPECT_FALSE(federation.ShowVisible);
  EXPECT_EQ(federation.ShowIndex, 0) << "forced to none";
  EXPECT_EQ(Ids(federation.Columns()), QStringLiteral("199 211 4 7"));
  federation.RunReport(true);
  EXPECT_EQ(Settings.Values[QStringLiteral("ScoreSheetShow")].toInt(), 1) << "the hidden choice is not stored";
}

// Every event with places on a page of its own under its captions; an event without places
// gives no page; shared places print as a range; the partner row names the partner or the
// wish for one.
TEST_F(FinalPositions, EachEventOnItsOwnPageWithRangesAndPartnerRows) {
  TPrintFinalPositionsForm form = Form();
  form.Create();
  form.RunReport(true);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const TDisplayList& list = Runner.Runs[0].List;
  ASSERT_EQ(list.PageCount(), 2) << "WS has no places" << PageTexts(list, list.PageCount()).join(u'|').toStdString();
  const QStringList first = PageTexts(list, 1), second = PageTexts(list, 2);
  EXPECT_TRUE(first.contains(QStringLiteral("Final Positions of MS")));
  EXPECT_TRUE(second.contains(QStringLiteral("Final Positions of MD")));
  EXPECT_TRUE(first.contains(QStringLiteral("Position")));
  EXPECT_TRUE(second.contains(QStringLiteral("Position")));
  EXPECT_EQ(first.count(QStringLiteral("5/8")), 4);
  EXPECT_EQ(first.count(QStringLiteral("3/4")), 2);
  EXPECT_TRUE(second.contains(QStringLiteral("Zed, Zoe")));
  EXPECT_TRUE(second.contains(QStringLiteral("<Partner Wanted>")));
  // In place order: the champion first.
  const auto hill = FindText(list, "Hill, Pat");
  const auto grey = FindText(list, "Grey, Pat");
  ASSERT_TRUE(hill && grey);
  EXPECT_LT(hill->Box.top(), grey->Box.top());
  const QString text = PdfText(Runner.Runs[0].FileName);
  EXPECT_TRUE(text.contains(QStringLiteral("Final Positions of MS"))) << text.toStdString();
  EXPECT_EQ(PdfPages(Runner.Runs[0].FileName), 2);
  KeepPdf(Runner.Runs[0].FileName, "final-positions.pdf");

  form.CheckAll(false);
  form.RunReport(false);
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_EQ(Runner.Runs[1].Pages, 1) << "no event: an empty page";
  EXPECT_EQ(Runner.Runs[1].How, TReportRun::Print);
}

// The layout sizes its columns for Tahoma; the face that stands in for it must keep every
// caption's letters inside its column, the place column's "Position" the tightest of them.
TEST_F(FinalPositions, CaptionsFitTheirColumns) {
  TPrintFinalPositionsForm form = Form();
  form.Create();
  form.MemberID = true;
  form.ShowIndex = 3;
  form.RunReport(true);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  for (const char* caption : {"Position", "Name", "Member ID", "Club"}) {
    const QString text = QString::fromLatin1(caption);
    const TDisplayItem* found = nullptr;
    for (const TDisplayItem& item : Runner.Runs[0].List.Pages.at(0).Items)
      if (item.Kind == TDisplayItem::Text && item.Font.Bold && item.TextValue.trimmed() == text)
        found = &item;
    ASSERT_TRUE(found) << caption;
    TReportCanvas canvas;
    canvas.Font = found->Font;
    EXPECT_LE(canvas.TextWidth(text), found->Box.width()) << caption;
  }
}

// A sheet per event with the six columns, the places as numbers; names the workbook takes.
TEST_F(FinalPositions, TheWorkbookHasASheetPerEventWithSixColumns) {
  Singles->Name = QStringLiteral("M/S");
  Open->Name = QStringLiteral("M/S");
  TPrintFinalPositionsForm form = Form();
  form.Create();
  const QString file = Dir.filePath(QStringLiteral("places.xlsx"));
  UI.ExpectSaveFile(file);
  form.ExportToExcel();
  EXPECT_EQ(UI.FileChoices[0].FileName, QStringLiteral("Final Positions of Summer Open"));
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 3);
  EXPECT_EQ(book.Sheet(0)->Name(), QStringLiteral("MS - MS"));
  EXPECT_EQ(book.Sheet(2)->Name(), QStringLiteral("MS - MS (2)"));
  const TXLSWorksheet& s = *book.Sheet(0);
  const QStringList headings{"Member ID1", "Member ID2", "Player1", "Player2", "Position", "Position2"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(s.CellAsString(c, 0), headings[c]);
  EXPECT_EQ(s.CellAsString(2, 1), QStringLiteral("Hill, Pat"));
  EXPECT_EQ(s.Cell(4, 1).Kind, TCellKind::Number);
  EXPECT_EQ(s.CellAsString(4, 5), QStringLiteral("5"));
  EXPECT_EQ(s.CellAsString(5, 5), QStringLiteral("8"));
  const TXLSWorksheet& pairs = *book.Sheet(1);
  EXPECT_EQ(pairs.CellAsString(3, 1), QStringLiteral("Zed, Zoe"));
  EXPECT_EQ(book.Sheet(2)->CellAsString(0, 1), QString()) << "no places: headings only";

  form.CheckAll(false);
  const QString empty = Dir.filePath(QStringLiteral("none.xlsx"));
  UI.ExpectSaveFile(empty);
  form.ExportToExcel();
  EXPECT_EQ(TXLSWorkbook::FromFile(empty).Count(), 1) << "one empty sheet";
}

TEST_F(FinalPositions, DialogSmoke) {
  TfrmPrintFinalPositions dialog(T, Settings.Access(), Runner, UI);
  dialog.show();
  ASSERT_EQ(dialog.Events()->topLevelItemCount(), 3);
  dialog.Events()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  dialog.findChild<QCheckBox*>(QStringLiteral("chkMemberID"))->setChecked(true);
  dialog.findChild<QComboBox*>(QStringLiteral("cbShow"))->setCurrentIndex(3);
  dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1) << "only MS has places among the ticked";
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Club"));
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Member ID"));
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/print-final-positions.png"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();

  Context->Edition = edDEZURA;
  TfrmPrintFinalPositions federation(T, Settings.Access(), Runner, UI);
  federation.show();
  EXPECT_FALSE(federation.findChild<QComboBox*>(QStringLiteral("cbShow"))->isVisible());
  EXPECT_FALSE(federation.findChild<QLabel*>(QStringLiteral("lblShow"))->isVisible());
}
}  // namespace
