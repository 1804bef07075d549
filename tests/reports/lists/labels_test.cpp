#include "foundation/displayformat.h"
#include "foundation/labeldata.h"
#include "foundation/labelmanager.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/firstmatch.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmlabelproperties.h"
#include "reports/gui/frmlabels.h"
#include "reports/lists/labelpropertiesform.h"
#include "reports/lists/labelsform.h"
#include "reports/lists/qrlabels.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
TLabelData LabelSheet(const char* name, int32_t columns, int32_t height, int32_t top = 12,
                      int32_t bottom = 12) {
  TLabelData sheet;
  sheet.Name = QString::fromLatin1(name);
  sheet.NrHorzLabels = columns;
  sheet.LabelHeightMM = height;
  sheet.MarginTopMM = top;
  sheet.MarginBottomMM = bottom;
  sheet.MarginLeftMM = 5;
  sheet.MarginRightMM = 5;
  sheet.SpaceBetweenLabelsHorzMM = 2;
  return sheet;
}

// Where a label of the sheet came out: page, column and row, from its text's box.
struct TPlace {
  int Page = 0, Column = -1, Row = -1;
  bool operator==(const TPlace&) const = default;
};

TPlace PlaceOf(const TDisplayList& list, const TqrLabels& report, const TLabelData& sheet,
               const QString& text) {
  const std::optional<TTextHit> hit = FindText(list, text);
  if (!hit)
    return {};
  const int pitch = report.ColumnWidth() + 10 * sheet.SpaceBetweenLabelsHorzMM;
  return {hit->Page, (hit->Box.center().x() - report.LeftMargin) / pitch,
          (hit->Box.center().y() - report.TopMargin) / (10 * sheet.LabelHeightMM)};
}

class Labels : public ::testing::Test {
 protected:
  Labels() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
    Manager.SetDirectory(Dir.path());
  }
  ~Labels() override { SetReportTournament(nullptr); }

  TPlayer* Person(const char* last, const char* first, const char* postalCode) {
    TPlayer* player = B.Person(last);
    player->FirstName = QString::fromLatin1(first);
    player->Address = QStringLiteral("1 Main Street");
    player->PostalCode = QString::fromLatin1(postalCode);
    player->City = QStringLiteral("Springfield");
    return player;
  }
  // Adds a sheet to the manager, and gives its position.
  int AddSheet(const TLabelData& sheet) {
    const int index = Manager.New();
    *Manager.GetLabels(index) = sheet;
    return index;
  }
  TLabelsForm Form(TLabelKind kind, TLabelsForm::TShowProperties show = nullptr) {
    return TLabelsForm(kind, T, Manager, Runner, UI, std::move(show));
  }
  QStringList Captions(const TLabelsForm& form) {
    TPrintLabels labels;
    form.BuildLabels(labels);
    QStringList captions;
    for (const TPrintLabel* label : labels)
      captions << label->Caption;
    return captions;
  }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  QTemporaryDir Dir;
  TLabelManager Manager;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
};
}  // namespace

// Newspaper order: down a column as far as whole labels fit, then the next column, then the
// next page.
TEST_F(Labels, LabelsRunDownEachColumnThenAcrossThenToTheNextPage) {
  const struct {
    const char* Name;
    TLabelData Sheet;
    int Label;  // 1-based
    TPlace Place;
  } cases[] = {
      {"the ninth ends the first column (273 mm / 30 mm)", LabelSheet("3x9", 3, 30), 9, {1, 0, 8}},
      {"the tenth starts the second column", LabelSheet("3x9", 3, 30), 10, {1, 1, 0}},
      {"the 27th ends the page", LabelSheet("3x9", 3, 30), 27, {1, 2, 8}},
      {"the 28th starts page 2", LabelSheet("3x9", 3, 30), 28, {2, 0, 0}},
      {"one column of 100 mm labels holds two", LabelSheet("1x2", 1, 100), 3, {2, 0, 0}},
      {"margins of 40 mm leave room for seven", LabelSheet("2x7", 2, 30, 40, 40), 8, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TPrintLabels labels;
    for (int i = 1; i <= 30; ++i)
      labels.Add()->Caption = QStringLiteral("L%1").arg(i);
    TqrLabels report;
    report.ApplyLabelSheet(c.Sheet);
    report.Init(&labels);
    const TDisplayList list = report.Prepare();
    EXPECT_EQ(PlaceOf(list, report, c.Sheet, QStringLiteral("L%1").arg(c.Label)), c.Place);
  }
}

TEST_F(Labels, EachTextIsCentredInItsLabelAndAnEmptyListPrintsNoLabel) {
  const TLabelData sheet = LabelSheet("3x9", 3, 30);
  TPrintLabels labels;
  labels.Add()->Caption = QStringLiteral("Ann Adams\r\n1 Main Street\r\n1234 AB Springfield\r\n");
  TqrLabels report;
  report.ApplyLabelSheet(sheet);
  report.Init(&labels);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  const TDisplayItem* text = nullptr;
  for (const TDisplayItem& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text)
      text = &item;
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->TextValue.contains(u'\r')) << "lines break at line feeds";
  TReportCanvas canvas;
  canvas.Font = text->Font;
  const int textWidth =
      canvas.MeasureText(QRect(0, 0, report.ColumnWidth(), 1000), text->TextValue, dtWordBreak | dtCalcRect)
          .width();
  EXPECT_NEAR(text->Box.left() - report.LeftMargin, (report.ColumnWidth() - textWidth) / 2, 2);
  EXPECT_GT(text->Box.top(), report.TopMargin + 10) << "centred from top to bottom";
  EXPECT_LT(text->Box.top(), report.TopMargin + 150);

  TPrintLabels none;
  report.Init(&none);
  const TDisplayList empty = report.Prepare();
  EXPECT_EQ(empty.PageCount(), 1);
  EXPECT_TRUE(empty.Pages[0].Items.empty());
}

// A sheet needs a column, a label of a millimetre and room on the paper.
TEST_F(Labels, ASheetThatCannotPrintIsNamed) {
  const struct {
    const char* Name;
    TLabelData Sheet;
    bool Prints;
  } cases[] = {
      {"three columns of 30 mm", LabelSheet("ok", 3, 30), true},
      {"no column", LabelSheet("none", 0, 30), false},
      {"no height", LabelSheet("flat", 3, 0), false},
      {"a label taller than the page", LabelSheet("tall", 1, 100, 100, 100), false},
      {"exactly one row", LabelSheet("one", 1, 97, 100, 100), true},
      {"a hundred columns of 2 mm gaps",
       [] {
         TLabelData s = LabelSheet("gaps", 100, 10);
         s.SpaceBetweenLabelsHorzMM = 2;
         return s;
       }(),
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LabelSheetProblem(c.Sheet).isEmpty(), c.Prints) << c.Name;
}

TEST_F(Labels, ThePropertiesRefuseASheetThatCannotPrint) {
  TLabelPropertiesForm form;
  form.Load(LabelSheet("Avery", 3, 30));
  EXPECT_TRUE(form.Apply());
  form.Kolommen.SetValue(0);
  TApplyResult result = form.Apply();
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Field, &form.Kolommen);
  form.Kolommen.SetValue(3);
  form.Hoogte.SetValue(0);
  EXPECT_EQ(form.Apply().Field, &form.Hoogte);
  form.Hoogte.SetValue(100);
  form.BovenMarge.SetValue(100);
  form.OnderMarge.SetValue(100);
  EXPECT_FALSE(form.Apply()) << "97 mm left for a 100 mm label";
  form.Hoogte.SetValue(250);
  EXPECT_EQ(form.Hoogte.Value(), 100) << "the spin range ends at 100";

  TLabelData stored;
  stored.FileName = QStringLiteral("kept.zkl");
  stored.NrVertLabels = 7;
  form.Store(stored);
  EXPECT_EQ(stored.Name, QStringLiteral("Avery"));
  EXPECT_EQ(stored.MarginTopMM, 100);
  EXPECT_EQ(stored.NrVertLabels, 7) << "the fields the dialog does not edit stay";
  EXPECT_EQ(stored.FileName, QStringLiteral("kept.zkl"));
}

TEST_F(Labels, TheThreeKindsOfLabelText) {
  TEvent* singles = B.Event("MS");
  TEvent* doubles = B.Event("MD");
  doubles->EventType = 2;
  TDraw* draw = B.KnockOut(singles, 4);
  TPlayer* zoe = Person("Zimmer", "Zoe", "9999");
  TPlayer* ann = Person("Adams", "Ann", "5000");
  TPlayer* bob = Person("Brown", "Bob", "1000");
  draw->MatchByPlanning(3001)->Entry()->SetPlayer1(ann);
  TEntry* waiting = B.Entry(doubles);
  waiting->SetPlayer1(ann);
  TMatch* first = draw->MatchByPlanning(2001);
  first->SetPlayTime(EncodeDate(2024, 6, 1) + 0.5);

  // Address labels: the chosen players by name.
  TLabelsForm address = Form(TLabelKind::Address);
  for (TPlayer* p : {zoe, ann, bob})
    address.PlayerList.Add(p);
  EXPECT_EQ(Captions(address), QStringList({ann->AsLabel(), bob->AsLabel(), zoe->AsLabel()}));

  // Payment labels: the amount due, then the events of the entries that have matches.
  TLabelsForm payment = Form(TLabelKind::Payment);
  payment.PlayerList.Add(bob);
  payment.PlayerList.Add(ann);
  const QStringList paid = Captions(payment);
  ASSERT_EQ(paid.size(), 2);
  EXPECT_EQ(paid[0], ann->FLName() + u' ' + FormatCurrencyAmount(ann->AmountDue()) + QStringLiteral("\r\n") +
                         singles->FullName() + QStringLiteral(" \r\n"))
      << "the doubles entry has no match";
  EXPECT_TRUE(paid[1].endsWith(QStringLiteral("\r\n\r\n"))) << "no entry with matches: an empty second line";

  // First-match labels: per player the address and a notice, in the order chosen.
  auto record = [](TPlayer* p, TEntry* entry, TMatch* match, TFirstMatchStatus status) {
    auto r = std::make_unique<TFirstMatch>();
    r->Player = p;
    r->Entry = entry;
    r->Match = match;
    r->Status = status;
    p->FirstMatches.push_back(std::move(r));
  };
  record(ann, draw->MatchByPlanning(3001)->Entry(), first, fmScheduled);
  record(ann, waiting, nullptr, fmNoDrawMade);
  record(zoe, waiting, nullptr, fmNotInDraw);
  TLabelsForm firstMatch = Form(TLabelKind::FirstMatch);
  const QStringList byName = Captions(firstMatch);
  ASSERT_EQ(byName.size(), 4);
  EXPECT_EQ(byName[0], ann->AsLabel());
  EXPECT_EQ(byName[1], QStringLiteral("Ann Adams\r\n") + doubles->FullName() +
                           QStringLiteral(" No draw made\r\n") + singles->FullName() +
                           QStringLiteral(" Scheduled ") + FormatDayDate(first->PlayTime()) + u' ' +
                           FormatTimeDisplay(first->PlayTime()) + QStringLiteral("\r\n"))
      << "by play time, none first; a record without a match names the event and the status only";
  EXPECT_EQ(byName[2], zoe->AsLabel());
  firstMatch.rgSort.ItemIndex = 1;  // "PostalCode"
  const QStringList byPostalCode = Captions(firstMatch);
  EXPECT_EQ(byPostalCode[0], ann->AsLabel()) << "5000 before 9999";
  EXPECT_EQ(byPostalCode[3],
            QStringLiteral("Zoe Zimmer\r\n") + doubles->FullName() + QStringLiteral(" Not in draw\r\n"));
}

// The list is sorted by name and remembers the manager's positions; printing takes the first
// sheet of the selected name, whichever of two equal names was selected.
TEST_F(Labels, PrintingTakesTheFirstSheetOfTheName) {
  AddSheet(LabelSheet("Zeta", 2, 30));
  AddSheet(LabelSheet("alpha", 3, 30));
  AddSheet(LabelSheet("ALPHA", 1, 50));
  TLabelsForm form = Form(TLabelKind::Address);
  form.FormCreate();
  ASSERT_EQ(form.cbEtiketten.Count(), 3);
  EXPECT_EQ(form.cbEtiketten.Items[0].Text, QStringLiteral("alpha"));
  EXPECT_EQ(form.cbEtiketten.Items[0].Code, 1);
  EXPECT_EQ(form.cbEtiketten.Items[2].Code, 0);
  EXPECT_EQ(form.cbEtiketten.ItemIndex, 0);
  form.PlayerList.Add(Person("Adams", "Ann", "1"));
  form.cbEtiketten.ItemIndex = form.cbEtiketten.IndexOfCode(2);  // "ALPHA"
  Runner.OnRun = [](TReport& report) { EXPECT_EQ(report.Columns, 3) << "the first \"alpha\""; };
  EXPECT_TRUE(form.PrintLabels());
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 1);

  form.cbEtiketten.ItemIndex = -1;
  EXPECT_FALSE(form.PrintLabels()) << "nothing selected: nothing printed";
  EXPECT_EQ(Runner.Runs.size(), 1u);
}

TEST_F(Labels, ASheetThatCannotPrintGivesAMessage) {
  AddSheet(LabelSheet("broken", 0, 30));
  TLabelsForm form = Form(TLabelKind::Address);
  form.FormCreate();
  EXPECT_FALSE(form.PrintLabels());
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: ") + LoadStr(str::labelsheet::NoColumns)});
}

// New: the sheet is edited and saved under a name the user gives; cancelled, it stays in the
// manager without a file. Details writes only a sheet that has a file.
TEST_F(Labels, NewSheetsAreSavedAndLoadedAgainOrStayUntilTheEnd) {
  bool confirm = true;
  auto show = [&](TLabelPropertiesForm& f) {
    f.LabelName.Text = QStringLiteral("Avery 3x8");
    f.Kolommen.SetValue(3);
    f.Hoogte.SetValue(34);
    return confirm;
  };
  TLabelsForm form = Form(TLabelKind::FirstMatch, show);
  form.FormCreate();
  EXPECT_FALSE(form.cbEtiketten.HasSelection());

  const QString file = QDir(Dir.path()).filePath(QStringLiteral("avery.zkl"));
  UI.ExpectSaveFile(file);
  form.btnNieuweClick();
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_EQ(UI.FileChoices[0].Title, QStringLiteral("Save Etiket"));
  EXPECT_EQ(UI.FileChoices[0].Filter, QStringLiteral("Korvel Etiketten (*.zkl)|*.zkl"));
  EXPECT_EQ(UI.FileChoices[0].DefaultSuffix, QStringLiteral("zkl"));
  EXPECT_EQ(UI.FileChoices[0].Folder, Dir.path());
  EXPECT_EQ(form.cbEtiketten.SelectedText(), QStringLiteral("Avery 3x8"));

  TLabelManager reopened;
  reopened.SetDirectory(Dir.path());
  reopened.Load();
  ASSERT_EQ(reopened.Count(), 1);
  EXPECT_EQ(reopened.GetLabels(0)->Name, QStringLiteral("Avery 3x8"));
  EXPECT_EQ(reopened.GetLabels(0)->NrHorzLabels, 3);
  EXPECT_EQ(reopened.GetLabels(0)->LabelHeightMM, 34);

  // Cancelled in the file dialog, then in the properties: both stay, without a file.
  UI.ExpectSaveFile(QString());
  form.btnNieuweClick();
  confirm = false;
  TLabelsForm address = Form(TLabelKind::Address, show);
  address.btnNieuweClick();
  EXPECT_EQ(Manager.Count(), 3);
  EXPECT_TRUE(Manager.GetLabels(1)->FileName.isEmpty());
  EXPECT_EQ(Manager.GetLabels(2)->Name, QStringLiteral("<New>"));
  TLabelsForm later = Form(TLabelKind::Payment);
  later.FormCreate();
  QStringList names;
  for (const TChoiceItem& item : later.cbEtiketten.Items)
    names << item.Text;
  EXPECT_EQ(names, QStringList({"<New>", "Avery 3x8", "Avery 3x8"})) << "listed until the program ends";

  // Details: the edited values reach the file of a saved sheet only.
  confirm = true;
  auto widen = [](TLabelPropertiesForm& f) {
    f.Kolommen.SetValue(2);
    return true;
  };
  TLabelsForm details = Form(TLabelKind::Address, widen);
  details.FormCreate();
  details.cbEtiketten.ItemIndex = details.cbEtiketten.IndexOfCode(0);
  details.btnDetailsClick();
  details.cbEtiketten.ItemIndex = details.cbEtiketten.IndexOfCode(2);
  details.btnDetailsClick();
  EXPECT_EQ(Manager.GetLabels(2)->NrHorzLabels, 2) << "in memory";
  reopened.Load();
  ASSERT_EQ(reopened.Count(), 1) << "a sheet without a file is never written";
  EXPECT_EQ(reopened.GetLabels(0)->NrHorzLabels, 2);
  EXPECT_FALSE(details.EditDetails(-1));
  EXPECT_FALSE(details.EditDetails(Manager.Count()));
}

// The dialogs open with their controls; OK prints and closes. The pages are kept for review.
TEST_F(Labels, DialogSmoke) {
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  AddSheet(LabelSheet("Avery 3x9", 3, 30));
  TPlayer* ann = Person("Adams", "Ann", "1234 AB");
  TfrmKwitantieLabels payment(T, Manager, Runner, UI);
  EXPECT_EQ(payment.windowTitle(), QStringLiteral("Payment Labels"));
  EXPECT_EQ(payment.findChild<QWidget*>(QStringLiteral("rgSort")), nullptr);
  TfrmEersteTijdLabels firstMatch(T, Manager, Runner, UI);
  EXPECT_NE(firstMatch.findChild<QWidget*>(QStringLiteral("rgSort")), nullptr);
  EXPECT_EQ(firstMatch.findChild<QPushButton*>(QStringLiteral("btnDetails"))->text(),
            QStringLiteral("Details..."));

  TfrmAdresLabels dialog(T, Manager, Runner, UI);
  for (int i = 0; i < 12; ++i)
    dialog.Form().PlayerList.Add(ann);
  dialog.show();
  EXPECT_EQ(dialog.Sheets()->currentText(), QStringLiteral("Avery 3x9"));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/address-labels.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  QFile::remove(QStringLiteral(JX_ARTIFACTS_DIR "/address-labels.pdf"));
  QFile::copy(Runner.Runs[0].FileName, QStringLiteral(JX_ARTIFACTS_DIR "/address-labels.pdf"));
  EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {Runner.Runs[0].FileName, QStringLiteral("-")})
                  .contains(QStringLiteral("1 Main Street")));

  // Details opens the properties on the sheet, beside the sample from the system archive; the
  // dialog refuses a sheet without columns.
  Context->ProgramFolder = QFileInfo(QStringLiteral(JX_SYSARCHIVE_FILE)).absolutePath() + u'/';
  TfrmLabelProperties properties(UI);
  const QLabel* sample = properties.findChild<QLabel*>(QStringLiteral("imgSample"));
  ASSERT_NE(sample, nullptr);
  EXPECT_FALSE(sample->pixmap().isNull());
  properties.Form().Load(*Manager.GetLabels(0));
  properties.Refresh();
  properties.show();
  EXPECT_EQ(properties.findChild<QSpinBox*>(QStringLiteral("seKolommen"))->value(), 3);
  properties.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/label-properties.png"));
  properties.findChild<QSpinBox*>(QStringLiteral("seKolommen"))->setValue(0);
  properties.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_NE(properties.result(), QDialog::Accepted);
  EXPECT_EQ(UI.Messages.size(), 1);
}
