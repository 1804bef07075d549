#include "foundation/excelimport.h"
#include "model/information/reportcolumn.h"
#include "model/money/withdrawal.h"
#include "qorfixture.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/federation/qrplayerlist.h"
#include "reports/federation/qrqorlist.h"
#include "reports/gui/frmprintqorlist.h"
#include "tests/support/golden.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {
struct TEditionName {
  int Edition;
  const char* Name;
};
const TEditionName kEditions[] = {{edJX, "JX"},        {edRERUD, "RERUD"},   {edDEZURA, "DEZURA"},
                                  {edMVJX, "MVJX"},    {edRUREDI, "RUREDI"}, {edZIVOVA, "ZIVOVA"},
                                  {edRURODE, "RURODE"}};

// One line per column: code, printed caption (line breaks as "/") and print width.
QString ColumnsText(const TReportColumnList& columns) {
  QStringList parts;
  for (const TReportColumn* column : columns)
    parts << QStringLiteral("%1 %2 %3")
                 .arg(column->ColumnID)
                 .arg(QString(column->PrintCaption()).replace(u'\r', u'/'))
                 .arg(column->PrintWidth);
  return parts.join(QStringLiteral(" | "));
}

int PdfPages(const QString& file) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfText(const QString& file) {
  return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}
}  // namespace

// Every list's columns for every edition and kind of event, as golden text.
TEST(QORListColumns, SetsPerEditionListAndEventKind) {
  struct TKind {
    const char* Name;
    int32_t Gender, EventType, MaxAge;
  } kinds[] = {{"MS", genderMen, 1, 0},      {"WS", genderWomen, 1, 0},   {"MD", genderMen, 2, 0},
               {"WD", genderWomen, 2, 0},    {"XD", genderMixed, 2, 0},   {"BS14", genderBoys, 1, 14},
               {"GS12", genderGirls, 1, 12}, {"BD16", genderBoys, 2, 16}, {"XS", genderMixed, 1, 0}};
  const int32_t lists[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 99};
  QString text;
  for (const TEditionName& edition : kEditions) {
    TQORFixture f(edition.Edition);
    TPrintQORListForm form(f.Services());
    form.Create();
    for (const TKind& kind : kinds) {
      TEvent* event = f.Event(kind.Name, kind.Gender, kind.EventType, kind.MaxAge);
      for (int32_t list : lists) {
        form.BuildList(event, list);
        text += QStringLiteral("%1 %2 %3: %4\n")
                    .arg(QString::fromLatin1(edition.Name), QString::number(list),
                         QString::fromLatin1(kind.Name), ColumnsText(form.ReportColumnList));
      }
    }
    for (int32_t list : {101, 106}) {
      form.BuildPlayerList(list);
      text += QStringLiteral("%1 %2: %3\n")
                  .arg(QString::fromLatin1(edition.Name), QString::number(list),
                       ColumnsText(form.ReportColumnList));
    }
  }
  ExpectGolden(QStringLiteral(JX_TEST_DATA_DIR "/federation/qorlists_data/columnsets"), text);
}

// The general edition's "Show:" column follows the choice; the federation editions always
// print the nation.
TEST(QORListColumns, ShowColumnFollowsTheChoice) {
  for (const auto& [organization, code, column] :
       {std::tuple{0, 1, 19}, std::tuple{17, 2, 18}, std::tuple{0, 3, 17}, std::tuple{0, 4, 15},
        std::tuple{0, 0, 0}}) {
    TQORFixture f(edJX, organization);
    f.Settings.SetSettingInteger(QStringLiteral("EntryListShow"), code);
    TPrintQORListForm form(f.Services());
    form.Create();
    EXPECT_EQ(form.Show.SelectedCode(-1), code);
    TEvent* event = f.Event("MS", genderMen, 1);
    form.BuildList(event, 7);
    EXPECT_EQ(form.ReportColumnList.Count() > 4 ? form.ReportColumnList.Items(3)->ColumnID : -1,
              column ? column : 14)
        << organization << " " << code;
  }
  TQORFixture f(edDEZURA);
  f.Settings.SetSettingInteger(QStringLiteral("EntryListShow"), 4);
  TPrintQORListForm form(f.Services());
  form.Create();
  EXPECT_FALSE(form.Show.Visible);
  EXPECT_EQ(form.Show.SelectedCode(), 1) << "the nation, whatever was stored";
}

// A code the tournament's entry columns lack is skipped without a gap.
TEST(QORListColumns, MissingCodesAreSkipped) {
  TQORFixture f(edRERUD);
  // The tournament's columns without 44 and 45, as a list built for another sport might be.
  TReportColumns& columns = f.T->EntryColumns();
  TReportColumns copy(f.T.get());
  for (const auto& c : columns)
    if (c->ColumnID != 44 && c->ColumnID != 45)
      copy.AddColumn(c.get());
  columns.Clear();
  for (const auto& c : copy)
    columns.AddColumn(c.get());
  TPrintQORListForm form(f.Services());
  form.Create();
  form.BuildList(f.Event("MS", genderMen, 1), 6);
  EXPECT_EQ(ColumnsText(form.ReportColumnList).section(u'|', 5, 5).trimmed().section(u' ', 0, 0),
            QStringLiteral("28"))
      << ColumnsText(form.ReportColumnList).toStdString();
}

TEST(QORListDialog, ListTypesPerEditionAndOrganization) {
  struct TCase {
    int Edition;
    int32_t Organization;
    const char* Types;
  } cases[] = {
      {edJX, 0, "11 12 7 8 5 6 9"},
      {edRERUD, 0, "11 12 2 3 4 7 8 5 6 9"},
      {edDEZURA, 0, "11 13 12 4 7 8 5 6 9"},
      {edMVJX, 0, "11 13 12 4 7 8 5 6 9 10 15"},
      {edRUREDI, 0, "11 13 12 106 107 17 18 7 8 5 6 9"},
      {edZIVOVA, 0, "11 13 12 7 8 5 6 9"},
      {edRURODE, 0, "11 13 12 2 3 7 8 5 6 9"},
      {edDEZURA, 31, "11 13 12 4 7 8 5 6 9 13 14"},
      {edJX, 31, "11 12 7 8 5 6 9 13 14"},
  };
  for (const TCase& c : cases) {
    TQORFixture f(c.Edition, c.Organization);
    TPrintQORListForm form(f.Services());
    form.Create();
    QStringList types;
    for (const auto& item : form.Reports)
      types << QString::number(item.Type);
    EXPECT_EQ(types.join(u' '), QString::fromLatin1(c.Types)) << c.Edition << " " << c.Organization;
  }
  TQORFixture general(edJX);
  TPrintQORListForm form(general.Services());
  form.Create();
  EXPECT_EQ(form.Caption, QStringLiteral("Print Sign In Lists"));
  EXPECT_EQ(form.Reports[5].Caption, QStringLiteral("Reserve List"));
  EXPECT_EQ(form.SignInOrder.Items[0].Text, QStringLiteral("Acceptance Order"));
  EXPECT_EQ(form.Place.Text, QStringLiteral("Supervisor's Office"));
  EXPECT_EQ(form.DeadlineTime.Text, QStringLiteral("18:00"));
  EXPECT_EQ(form.DeadlineDate.Date, EncodeDate(2025, 6, 2));
  TQORFixture malvori(edMVJX);
  TPrintQORListForm mv(malvori.Services());
  mv.Create();
  EXPECT_EQ(mv.Caption, QStringLiteral("Print Entry Lists"));
  EXPECT_EQ(mv.Reports[1].Caption, QStringLiteral("BONUS DRAW SIGN-IN"));
  EXPECT_EQ(mv.SignInOrder.Items[0].Text, QStringLiteral("MLV Order"));
  EXPECT_EQ(mv.SignInOrder.Items[1].Text, QStringLiteral("Alphabetical"));
  EXPECT_EQ(mv.Place.Text, QStringLiteral("Referee\u2019s Office"));
  TQORFixture wheels(edZIVOVA);
  TPrintQORListForm zv(wheels.Services());
  zv.Create();
  EXPECT_EQ(zv.DeadlineTime.Text, QStringLiteral("16:00"));
}

TEST(QORListDialog, OptionsFollowTheListType) {
  TQORFixture f(edRERUD);
  TPrintQORListForm form(f.Services());
  form.Create();
  EXPECT_FALSE(form.Place.Enabled) << "disabled until a list is chosen";
  const struct {
    int32_t Type;
    bool Deadline, FreeText, SignIn;
  } cases[] = {{5, true, true, false},  {6, true, true, false},   {11, true, false, true},
               {12, true, false, true}, {7, false, false, false}, {2, false, false, false}};
  for (const auto& c : cases) {
    form.SetReportType(c.Type);
    EXPECT_EQ(form.DeadlineDate.Enabled, c.Deadline) << c.Type;
    EXPECT_EQ(form.DeadlineTime.Enabled, c.Deadline) << c.Type;
    EXPECT_EQ(form.Place.Enabled, c.Deadline) << c.Type;
    EXPECT_EQ(form.FreeText.Enabled, c.FreeText) << c.Type;
    EXPECT_EQ(form.SignInPages.Enabled, c.SignIn) << c.Type;
    EXPECT_EQ(form.SignInOrder.Enabled, c.SignIn) << c.Type;
  }
}

TEST(QORListDialog, TitlesByEditionAndMatchType) {
  struct TCase {
    int Edition;
    int32_t Gender, EventType, MaxAge, MinAge;
    const char* First;
  } cases[] = {
      {edJX, genderMen, 1, 0, 0, "HE "},
      {edRERUD, genderMen, 1, 0, 0, "Men's Singles"},
      {edRERUD, genderWomen, 2, 0, 0, "Women's Doubles"},
      {edRERUD, genderMixed, 2, 0, 0, "HE "},
      {edDEZURA, genderBoys, 1, 18, 0, "Boys Singles"},
      {edDEZURA, genderWomen, 2, 18, 0, "Girls Doubles"},
      {edMVJX, genderGirls, 1, 16, 0, "Girls Singles 16"},
      {edRUREDI, genderMen, 1, 0, 45, "Men's Singles 45"},
      {edRUREDI, genderMixed, 2, 0, 50, "Mixed Doubles 50"},
      {edZIVOVA, genderMen, 1, 0, 0, "HE"},
      {edRURODE, genderWomen, 2, 0, 0, "HE"},
  };
  for (const TCase& c : cases) {
    TQORFixture f(c.Edition);
    TEvent* event = f.Event("HE", c.Gender, c.EventType, c.MaxAge, c.MinAge);
    EXPECT_EQ(TPrintQORListForm::FirstTitleLine(*event), QString::fromLatin1(c.First)) << c.Edition;
  }
  TQORFixture f(edDEZURA);
  EXPECT_EQ(TPrintQORListForm::DoublesRankingTitle(*f.Event("GS", genderGirls, 1, 14)),
            QStringLiteral("Girls\rDoubles Ranking Information"));
  EXPECT_EQ(TPrintQORListForm::DoublesRankingTitle(*f.Event("S", genderAny, 1)), QString())
      << "a match type the edition does not name has no title";
}

// Every refusal is an information box and prints nothing.
TEST(QORListDialog, RefusalsPrintNothing) {
  TQORFixture f(edDEZURA);
  TEvent* doubles = f.Event("BD", genderBoys, 2, 18);
  TEvent* singles = f.Event("BS", genderBoys, 1, 18);
  TPrintQORListForm form(f.Services());
  form.Create();
  form.PrintSelected(true);
  form.SetReportType(11);
  form.PrintSelected(true);
  form.PrintEntryList(true, 4, doubles);
  form.PrintEntryList(true, 13, singles);
  form.ExportToExcel();
  form.SetEvent(singles);
  form.SetReportType(7);
  form.ExportToExcel();
  EXPECT_EQ(f.UI.Messages,
            (QStringList{"Information: Please select a report", "Information: Please select an event",
                         "Information: Please select a singles event for this report.",
                         "Information: This event has no consolation.", "Information: Please select an event",
                         "Information: This list has no entries."}));
  EXPECT_TRUE(f.Runner.Runs.empty());
  EXPECT_TRUE(form.PrintEnabled);

  TQORFixture zr(edJX, 31);
  TEvent* event = zr.Event("MS", genderMen, 1);
  TPrintQORListForm org(zr.Services());
  org.Create();
  org.PrintEntryList(true, 13, event);
  org.PrintEntryList(true, 14, event);
  EXPECT_EQ(zr.UI.Messages, (QStringList{"Information: This event has no consolation.",
                                         "Information: This event has no qualifying consolation."}));
}

// Empty rows to write on: sign-in pages times 20 (10 pairs), then whole pages.
TEST(QORListReport, RowsArePaddedToWholePages) {
  struct TCase {
    const char* Name;
    int32_t Type, EventType, Entries, SignInPages, Rows, Pages;
  } cases[] = {
      {"33 entries on a portrait roster", 9, 1, 33, 1, 64, 2},
      {"three sign-in pages for 41 entries", 11, 1, 41, 3, 60, 3},
      {"12 pairs on one sign-in page", 11, 2, 12, 1, 20, 2},
      {"an empty lucky loser list", 5, 1, 0, 1, 32, 1},
      {"an empty main draw roster", 7, 1, 0, 1, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TQORFixture f(edRERUD);
    TEvent* event = f.Event("MS", genderMen, c.EventType);
    const int32_t stageType = c.Type == 9 ? stageExclude : c.Type == 5 ? stageLuckyLosers : stageMainDraw;
    f.Fill(event, stageType, c.Entries);
    TPrintQORListForm form(f.Services());
    form.Create();
    form.SignInPages.SetValue(c.SignInPages);
    form.PrintEntryList(true, c.Type, event);
    ASSERT_EQ(f.Runner.Runs.size(), 1u);
    EXPECT_EQ(form.EntryList.Count(), c.Rows);
    EXPECT_EQ(f.Runner.Runs[0].Pages, c.Pages);
    EXPECT_EQ(PdfPages(f.Runner.Runs[0].FileName), c.Pages);
  }
}

TEST(QORListReport, PrintSettingsPerType) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MS", genderMen, 1);
  TEvent* pairs = f.Event("MD", genderMen, 2);
  TPrintQORListForm form(f.Services());
  form.Create();
  form.FreeText.Text = QStringLiteral("At the desk");
  form.SetReportType(11);
  form.PrintEntryList(true, 11, event);
  ASSERT_TRUE(form.LastPrint);
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("Men's Singles\rMAIN DRAW SIGN-IN"));
  EXPECT_TRUE(form.LastPrint->Landscape);
  EXPECT_TRUE(form.LastPrint->ShowDeadline);
  EXPECT_EQ(form.LastPrint->Deadline, EncodeDate(2025, 6, 2) + EncodeTime(18, 0, 0, 0));
  EXPECT_EQ(form.LastPrint->Place, QStringLiteral("Supervisor's Office"));
  EXPECT_TRUE(form.LastPrint->FreeText.isEmpty()) << "free text only on lucky losers and alternates";
  EXPECT_EQ(form.LastPrint->FooterCaption, QStringLiteral("List Closed:"));

  form.SetReportType(6);
  form.PrintEntryList(false, 6, event);
  EXPECT_EQ(form.LastPrint->FreeText, QStringLiteral("At the desk"));
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("Men's Singles\rAlternates"));
  EXPECT_EQ(f.Runner.Runs.back().How, TReportRun::Print);

  form.PrintEntryList(true, 12, pairs);
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("Men's Doubles\rSign-In"));
  form.PrintEntryList(true, 2, event);
  EXPECT_FALSE(form.LastPrint->ShowDeadline);
  EXPECT_FALSE(form.LastPrint->Landscape);
  EXPECT_EQ(form.LastPrint->Deadline, 0);
  EXPECT_EQ(form.LastPrint->FooterCaption, QStringLiteral("Date"));
  form.PrintEntryList(true, 4, event);
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("Men's\rDoubles Ranking Information"));

  // Preview and Print keep the "Show:" choice.
  form.SetEvent(event);
  form.SetReportType(7);
  form.PrintSelected(true);
  EXPECT_EQ(f.Settings.GetSettingInteger(QStringLiteral("EntryListShow"), -5), 1);
}

// Alphabetical sorts the sign-in sheets by name; the other order is the federation's.
TEST(QORListReport, SignInOrder) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MS", genderMen, 1);
  TEntry* zed = f.Entry(event, stageMainDraw, f.Player(QStringLiteral("Zed")));
  TEntry* abe = f.Entry(event, stageMainDraw, f.Player(QStringLiteral("Abe")));
  zed->QOROrder = 1;
  abe->QOROrder = 2;
  TPrintQORListForm form(f.Services());
  form.Create();
  form.BuildList(event, 11);
  EXPECT_EQ(form.EntryList.Items(0), zed);
  form.SignInOrder.ItemIndex = 1;
  form.BuildList(event, 11);
  EXPECT_EQ(form.EntryList.Items(0), abe);
}

// The cells a row label prints: numbers on every row, chips on empty chip rows, the
// flag's cross, and a pair's shared values on player 1's row only.
TEST(QORListReport, LabelTextsOfRowsAndPairs) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MD", genderMen, 2);
  TPlayer* ann = f.Player(QStringLiteral("Ames"));
  TPlayer* bob = f.Player(QStringLiteral("Bell"));
  TEntry* pair = f.Entry(event, stageMainDraw, ann, bob);
  pair->QOROrder = 7;
  TEntryList list;
  list.Add(pair);
  list.Add(nullptr);
  TqrQORList report;
  report.ReportID = 2;
  report.MaxLinesPerPage = 16;
  report.DoublesReport = true;
  report.Init(event, &list, true);
  EXPECT_EQ(list.Count(), 16) << "padded to a page";
  std::map<int, QStringList> printed;
  TReportColumnList columns;
  for (int32_t code : {1, 55, 29, 201})
    columns.Add(f.T->EntryColumns().ItemByID(code));
  report.BuildColumns(columns);
  for (const auto& control : report.DetailBand1->Controls)
    if (auto* label = dynamic_cast<TQRKorvelLabel*>(control.get()))
      label->OnPrint = [&printed](TQRKorvelLabel& l, QString& text) { printed[l.Tag] << text; };
  report.Prepare();
  // The labels' own print handler was replaced; the texts come from LabelText instead.
  EXPECT_TRUE(printed.count(1055)) << "the partner's family name";
  EXPECT_TRUE(printed.count(1029)) << "the order column has a partner label";
  EXPECT_FALSE(printed.count(1201)) << "entry-level columns have none";
  EXPECT_TRUE(printed.count(0));
}

TEST(QORListReport, LabelTextByTag) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MD", genderMen, 2);
  TEntry* pair =
      f.Entry(event, stageMainDraw, f.Player(QStringLiteral("Ames")), f.Player(QStringLiteral("Bell")));
  pair->AcceptType = 1;
  pair->AcceptPosition = 7;
  TEntryList list;
  list.Add(pair);
  list.Add(nullptr);
  list.Add(nullptr);
  TqrQORList report;
  report.ReportID = 2;
  report.Init(event, &list, true);
  QStringList rows;
  std::vector<QStringList> texts;
  report.DetailBand1->OnBeforePrint = [&](TReportBand&, bool&) {
    texts.push_back({report.LabelText(1), report.LabelText(55), report.LabelText(1055), report.LabelText(29),
                     report.LabelText(1029), report.LabelText(201), report.LabelText(1001)});
  };
  report.Prepare();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0][0], QStringLiteral("1"));
  EXPECT_EQ(texts[0][1], QStringLiteral("Ames"));
  EXPECT_EQ(texts[0][2], QStringLiteral("Bell"));
  EXPECT_FALSE(texts[0][3].trimmed().isEmpty()) << "the order on player 1's row";
  EXPECT_TRUE(texts[0][4].isEmpty()) << "and not again on the partner's";
  EXPECT_TRUE(texts[0][6].isEmpty()) << "no number on the partner's row";
  EXPECT_EQ(texts[2][0], QStringLiteral("3")) << "empty rows are numbered too";
  EXPECT_EQ(texts[2][5], QStringLiteral("3")) << "and carry consecutive chips";
  EXPECT_EQ(texts[1][1], QStringLiteral(" "));
}

// The national ranking selection: a group per nation with its count and chip range.
TEST(QORListReport, NationalRankingGroupLabels) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MS", genderMen, 1);
  TEntryList list;
  for (const char* country : {"FRA", "FRA", "FRA", "GER"}) {
    TPlayer* p = f.Player(QStringLiteral("X"), 1, country);
    list.Add(f.Entry(event, stageQualifying, p));
  }
  TqrQORList report;
  report.ReportID = 99;
  report.MaxLinesPerPage = 32;
  report.Init(event, &list, false);
  EXPECT_EQ(list.Count(), 4) << "never padded";
  std::vector<QStringList> groups;
  report.QRGroup1->OnBeforePrint = [&](TReportBand&, bool&) {
    groups.push_back({report.GroupLabelText(901), report.GroupLabelText(902), report.GroupLabelText(55)});
  };
  report.Prepare();
  ASSERT_EQ(groups.size(), 2u) << "one group per nation";
  EXPECT_EQ(groups[0], (QStringList{"FRA (3)", "1-3", " "}));
  EXPECT_EQ(groups[1], (QStringList{"GER (1)", "4", " "}));
  EXPECT_EQ(TqrQORList::GroupKeyOf(list.Items(0), 98), QString());
}

// A column list narrower than the band gets a blank column to the margin; a wider one is
// neither filled nor scaled.
TEST(QORListReport, FillerColumnReachesTheMargin) {
  TQORFixture f(edRERUD);
  TReportColumns own(f.T.get());
  TReportColumnList narrow;
  narrow.Add(own.Add(55, QStringLiteral("Family Name"), {}, taLeftJustify, 155, 155));
  TqrQORList report;
  report.BuildColumns(narrow);
  const auto& labels = report.ColumnHeaderBand1->Controls;
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[1]->Left + labels[1]->Width, report.BandWidth(report.DetailBand1));
  TReportColumnList wide;
  for (int i = 0; i < 10; ++i)
    wide.Add(own.Add(55, QStringLiteral("Wide"), {}, taLeftJustify, 100, 100));
  TqrQORList overflow;
  overflow.BuildColumns(wide);
  EXPECT_EQ(overflow.ColumnHeaderBand1->Controls.size(), 10u);
  EXPECT_GT(
      overflow.ColumnHeaderBand1->Controls.back()->Left + overflow.ColumnHeaderBand1->Controls.back()->Width,
      overflow.BandWidth(overflow.DetailBand1));
}

// The sign-in sheet on paper: title, deadline, row numbers, the footer's box.
TEST(QORListReport, SignInSheetPdf) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MS", genderMen, 1);
  f.Fill(event, stageMainDraw, 3);
  TPrintQORListForm form(f.Services());
  form.Create();
  form.PrintEntryList(true, 11, event);
  ASSERT_EQ(f.Runner.Runs.size(), 1u);
  const QString text = PdfText(f.Runner.Runs[0].FileName);
  for (const char* part : {"MAIN DRAW SIGN-IN", "MEN'S SINGLES", "P001", "P003", "Player Signature",
                           "Hotel/Phone", "Sign-in deadline", "Supervisor's", "List Closed:", "20"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  EXPECT_EQ(PdfPages(f.Runner.Runs[0].FileName), 1) << "one page of 20 rows";
}

// Exporting from the preview leaves out the footer.
TEST(QORListReport, ExportHasNoFooter) {
  TQORFixture f(edJX);
  TEvent* event = f.Event("MS", genderMen, 1);
  f.Fill(event, stageMainDraw, 2);
  TPrintQORListForm form(f.Services());
  form.Create();
  form.BuildList(event, 7);
  TQORListPrint print;
  print.Event = event;
  print.ReportID = 7;
  print.FooterCaption = QStringLiteral("Date");
  TqrQORList report;
  report.BuildColumns(form.ReportColumnList);
  report.Init(event, &form.EntryList, false);
  std::vector<TExportItem> items;
  report.Prepare(TReportTarget::Export, &items);
  QStringList texts;
  for (const TExportItem& item : items)
    texts << item.Text.trimmed();
  EXPECT_TRUE(texts.contains(QStringLiteral("P001")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Page")));
}

// The workbook holds one sheet: tournament, event, captions and a row per player.
TEST(QORListExport, WorkbookReadsBack) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MD", genderMen, 2);
  TEntry* pair =
      f.Entry(event, stageMainDraw, f.Player(QStringLiteral("Ames")), f.Player(QStringLiteral("Bell")));
  pair->StageEntries().FindStageType(stageMainDraw)->Chip = 4;
  f.Entry(event, stageMainDraw, f.Player(QStringLiteral("Cole")), f.Player(QStringLiteral("Dunn")));
  TPrintQORListForm form(f.Services());
  form.Create();
  form.SetEvent(event);
  form.SetReportType(2);
  const QString file = f.Dir.filePath(QStringLiteral("chips.xlsx"));
  f.UI.ExpectSaveFile(file);
  form.ExportToExcel();
  ASSERT_EQ(f.UI.FileChoices.size(), 1u);
  EXPECT_EQ(f.UI.FileChoices[0].FileName, QStringLiteral("Main Draw Chip List MD"));
  TScriptedUserInterface readerUI;
  TExcelImport reader(readerUI, [](const TXLSWorkbook&) { return nullptr; });
  ASSERT_TRUE(reader.OpenFile(file));
  const TXLSWorksheet* sheet = reader.Sheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(reader.XLS()->Count(), 1);
  EXPECT_EQ(sheet->Name(), QStringLiteral("MD"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 0), QStringLiteral("Summer Open"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 1), QStringLiteral("MD"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 2), QStringLiteral("Chip"));
  EXPECT_EQ(reader.CellAsString(sheet, 0, 3), QStringLiteral("4")) << "the chip of the list's stage";
  EXPECT_EQ(reader.CellAsString(sheet, 1, 3), QStringLiteral("Ames"));
  EXPECT_EQ(reader.CellAsString(sheet, 1, 4), QStringLiteral("Bell")) << "player 2 in the row below";
  EXPECT_TRUE(reader.CellAsString(sheet, 0, 5).isEmpty()) << "only chip-numbered entries";
}

TEST(QORPlayerList, WithdrawalReportsPerGenderWithInstructions) {
  TQORFixture f(edRERUD);
  f.Contacts.JuniorsEmail = QStringLiteral("juniors@example.org");
  TWithDrawal* w = f.T->Withdrawals().Add();
  w->SetPlayer(f.Player(QStringLiteral("Ames"), 2));
  w->Reason = QStringLiteral("left ankle");
  TPrintQORListForm form(f.Services());
  form.Create();
  form.PrintPlayerList(true, 101);
  ASSERT_EQ(form.PlayerList.Withdrawals.size(), 1u);
  EXPECT_EQ(form.PlayerList.Withdrawals[0], nullptr) << "one empty row for the men";
  EXPECT_TRUE(form.LastPrint->MemoText.contains(QStringLiteral("Men\u2019s/ events")));
  form.PrintPlayerList(true, 102);
  EXPECT_EQ(form.PlayerList.Withdrawals[0], w);
  EXPECT_TRUE(form.LastPrint->MemoText.contains(QStringLiteral("Women\u2019s events")));
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("WITHDRAWAL / RETIREMENT REPORT"));
  EXPECT_FALSE(form.LastPrint->Landscape);
  EXPECT_EQ(form.WithdrawalInstructions(103).count(QStringLiteral("juniors@example.org")), 2);
  const QString text = PdfText(f.Runner.Runs.back().FileName);
  for (const char* part : {"WITHDRAWAL / RETIREMENT", "Ames", "left ankle", "Please only report"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

TEST(QORPlayerList, PlayerListsSortedByName) {
  TQORFixture f(edRUREDI);
  f.Player(QStringLiteral("Zed"));
  f.Player(QStringLiteral("Abe"));
  f.Player(QStringLiteral("Eve"), 2);
  TEvent* event = f.Event("MS", genderMen, 1);
  TPrintQORListForm form(f.Services());
  form.Create();
  form.SetEvent(event);
  form.SetReportType(106);
  form.PrintSelected(true);
  ASSERT_EQ(form.PlayerList.Players.size(), 2u);
  EXPECT_EQ(form.PlayerList.Players[0]->LastName, QStringLiteral("Abe"));
  EXPECT_EQ(form.LastPrint->Title, QStringLiteral("Men's\rRanking Information"));
  EXPECT_TRUE(form.LastPrint->Landscape);
  const QString text = PdfText(f.Runner.Runs.back().FileName);
  EXPECT_TRUE(text.contains(QStringLiteral("RANKING INFORMATION")));
  EXPECT_LT(text.indexOf(QStringLiteral("Abe")), text.indexOf(QStringLiteral("Zed")));
}

// The dialog's widgets reach the form: a list type, an event, Preview.
TEST(QORListDialog, OffscreenSmoke) {
  TQORFixture f(edRERUD);
  TEvent* event = f.Event("MS", genderMen, 1);
  f.Fill(event, stageMainDraw, 2);
  TfrmPrintQORList dialog(f.Services());
  dialog.SetEvent(event);
  dialog.SetReportType(7);
  auto* reports = dialog.findChild<QTreeWidget*>(QStringLiteral("lvReport"));
  ASSERT_TRUE(reports);
  EXPECT_EQ(reports->topLevelItemCount(), int(dialog.Form().Reports.size()));
  EXPECT_EQ(reports->currentItem()->text(0), QStringLiteral("Main Draw Roster"));
  EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("cbShow"))->isVisible());
  dialog.findChild<QPushButton*>(QStringLiteral("BtnPreview"))->click();
  ASSERT_EQ(f.Runner.Runs.size(), 1u);
  EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("BtnPrint"))->isEnabled());
  dialog.show();
  const QImage image = dialog.grab().toImage();
  EXPECT_FALSE(image.isNull());
  if (!qEnvironmentVariable("JX_REVIEW_DIR").isEmpty())
    image.save(qEnvironmentVariable("JX_REVIEW_DIR") + QStringLiteral("/print-qor-list.png"));
}
