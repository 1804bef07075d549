#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "listfixture.h"
#include "model/information/reportcolumn.h"
#include "model/vocabulary/availabilitybits.h"
#include "reports/gui/frmprintentries.h"
#include "reports/lists/entriessheet.h"
#include "reports/lists/entryfields.h"
#include "reports/lists/printentriesform.h"
#include "reports/lists/qrentries.h"
#include "tests/reports/engine/zipmember.h"

#include "controls/rowlist.h"

#include <QComboBox>
#include <QPushButton>

namespace {
QString Ids(const std::vector<int32_t>& ids) {
  QStringList texts;
  for (int32_t id : ids)
    texts << QString::number(id);
  return texts.join(u' ');
}

// Which columns the dialog offers for each organization, sport and profile.
TEST(EntryFields, OfferedByOrganizationAndSport) {
  struct TCase {
    const char* Name;
    std::function<void(TEntryFieldSettings&)> Set;
    const char* Ids;
  } cases[] = {
      {"general defaults", [](TEntryFieldSettings&) {},
       "4 13 14 9 10 11 12 7 15 16 17 19 20 52 53 54 58 202 203 29 3 98 299"},
      {"LTA: recent form, county and play county, no state",
       [](TEntryFieldSettings& s) { s.Organization = 17; },
       "4 13 14 9 10 11 84 12 7 15 16 18 59 19 20 52 53 54 58 202 203 29 3 98 299"},
      {"organization 31 with UTR: the two seed ranks",
       [](TEntryFieldSettings& s) {
         s.Organization = 31;
         s.UseUTR = true;
       },
       "4 13 14 9 10 11 117 63 62 12 7 15 16 17 19 20 52 53 54 58 202 203 29 3 98 299"},
      {"no levels, ratings, points or clubs; ZRP; previous week",
       [](TEntryFieldSettings& s) {
         s.Organization = 104;
         s.UseLevels = s.UseRating = s.UsePoints = s.UseClubs = false;
         s.UseZRP = true;
       },
       "4 13 14 11 115 7 17 19 20 52 53 54 58 202 203 29 3 98 299 114"},
      {"badminton's national number", [](TEntryFieldSettings& s) { s.Sport = 2; },
       "4 13 14 9 10 11 12 7 15 16 17 19 204 20 52 53 54 58 202 203 29 3 98 299"},
      {"judo weighs; para classes",
       [](TEntryFieldSettings& s) {
         s.Sport = 13;
         s.Organization = 1;
         s.UseParaClasses = true;
       },
       "4 13 14 9 10 11 12 7 15 16 17 19 20 52 53 54 58 202 203 29 3 98 299 114 49 50 51"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEntryFieldSettings s;
    c.Set(s);
    EXPECT_EQ(Ids(EntryFieldIDs(s)), QString::fromLatin1(c.Ids));
  }
}

TEST(EntryFields, OrdersPerOrganization) {
  auto text = [](int32_t organization) {
    QStringList items;
    for (const TEntryOrder& order : EntryOrders(organization))
      items << QStringLiteral("%1=%2").arg(order.Caption).arg(order.SortCode);
    return items.join(u',');
  };
  EXPECT_EQ(text(0), QStringLiteral("Name=0,Rating=1,Ranking=2,Points=3,Level=4,Club=5,District=7,State=8,"
                                    "Country=9,Number=10,Entry Date=11,Accept Order=12"));
  EXPECT_EQ(text(17), QStringLiteral("Name=0,Rating=1,Ranking=2,Points=3,Club=5,County=6,Country=9,Number=10,"
                                     "Entry Date=11,Accept Order=12"));
}

// Singles with three entries in the stage's own order (not by name), a stage without
// entries, doubles with a pair and a player who wants a partner, and two tournament days
// with time slots (one of them empty).
class EntryLists : public ListReportTest {
 protected:
  EntryLists() {
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Main = Stage(Singles, "Main Draw");
    Stage(Singles, "Qualifying");
    Pairs = Stage(Doubles, "Main Draw");
    Cole = Person("Cole", "Cid");
    Adams = Person("Adams", "Ann", 2);
    Baker = Person("Baker", "Bob");
    Dunn = Person("Dunn", "Dee", 2);
    for (TPlayer* p : {Cole, Adams, Baker})
      Place(Main, Join(Singles, p));
    Place(Pairs, Join(Doubles, Adams, Baker));
    TEntry* wanted = Join(Doubles, Dunn);
    wanted->PartnerWanted = true;
    Place(Pairs, wanted);
    Rating(Adams, 5.5, 6.25);
    Rating(Baker, 4, 7.5);
    B.AssignIDs();
  }

  TStage* Stage(TEvent* event, const char* name) {
    TStage* stage = B.Stage(event, 1);
    stage->Name = QString::fromLatin1(name);
    return stage;
  }
  void Place(TStage* stage, TEntry* entry) {
    TStageEntry* se = T.StageEntries().Add();
    se->SetStage(stage);
    se->SetEntry(entry);
  }
  void Rating(TPlayer* p, double singles, double doubles) {
    TRatingEntry* r = T.RatingEntries().Add();
    r->SetPlayer(p);
    r->RatingType = 1;
    r->Rating1 = singles;
    r->Rating2 = doubles;
  }
  std::vector<const TReportColumn*> Columns(std::initializer_list<int32_t> ids) {
    std::vector<const TReportColumn*> columns;
    for (int32_t id : ids)
      columns.push_back(T.EntryColumns().ItemByID(id));
    return columns;
  }
  TPrintEntriesForm Form() { return TPrintEntriesForm(T, Config, Runner, UI, TEntryFieldSettings::Of(T)); }
  // Two days of four slots, 9:00, 10:00, an empty slot and 11:00.
  void AddDays() {
    T.TournamentDays().SetNrOfTimesPerDay(4);
    for (int d = 0; d < 2; ++d) {
      TTournamentDay* day = T.TournamentDays().Add();
      day->Date = EncodeDate(2026, 7, 10 + d);
      const double hours[] = {9, 10, 0, 11};
      for (int s = 0; s < 4; ++s)
        day->TournamentTimes()[s]->Time = hours[s] / 24.0;
    }
  }
  // The player cannot play from `hour` for an hour on the day.
  void Unavailable(TPlayer* p, int day, int hour) {
    TAvailability* a = T.Availabilities().Add();
    a->ObjectType = aoPlayer;
    a->ObjectID = p->ID();
    a->Date = EncodeDate(2026, 7, 10 + day);
    for (int q = 0; q < 4; ++q)
      IncludeAvailabilityBit(a->AvailabilityBits, hour * 4 + q);
    a->LinkToObject();
  }

  TEvent *Singles = nullptr, *Doubles = nullptr;
  TStage *Main = nullptr, *Pairs = nullptr;
  TPlayer *Cole = nullptr, *Adams = nullptr, *Baker = nullptr, *Dunn = nullptr;
};

TEST_F(EntryLists, TheDialogListsStagesWithEntriesAndTheOfferedFields) {
  TPrintEntriesForm form = Form();
  form.Create();
  ASSERT_EQ(form.StageRows.size(), 2u) << "the empty qualifying stage is not listed";
  EXPECT_EQ(form.StageRows[0].Caption, QStringLiteral("MS - Main Draw"));
  EXPECT_EQ(form.StageRows[0].Entries, 3);
  EXPECT_EQ(form.StageRows[0].ImageIndex, 160);
  EXPECT_EQ(form.StageRows[1].Caption, QStringLiteral("MD - Main Draw"));
  EXPECT_FALSE(form.StageRows[0].Checked);
  EXPECT_EQ(form.FieldRows.front().Field.Caption, QStringLiteral("Name"));
  const auto note = std::find_if(form.FieldRows.begin(), form.FieldRows.end(),
                                 [](const auto& row) { return row.Field.Column->ColumnID == 3; });
  ASSERT_NE(note, form.FieldRows.end());
  EXPECT_EQ(note->Field.Caption, QStringLiteral("Note"));
  EXPECT_TRUE(std::all_of(form.FieldRows.begin(), form.FieldRows.end(), [](const auto& r) { return r.Checked; }))
      << "a first start ticks every field";

  // Judo calls its levels by the sport's word.
  TEntryFieldSettings judo = TEntryFieldSettings::Of(T);
  judo.Sport = 13;
  judo.LevelTerm = QStringLiteral("Grade");
  bool grade = false;
  for (const TEntryField& field : EntryFieldRows(T, judo))
    grade |= field.Column->ColumnID == 9 && field.Caption == QStringLiteral("Grade");
  EXPECT_TRUE(grade);

  // The roster's event selects its first stage row; another object selects nothing.
  form.SetEvent(Doubles);
  EXPECT_EQ(form.SelectedRow, 1);
  form.SetEvent(nullptr);
  EXPECT_EQ(form.SelectedRow, 1);
}

// The fields and the order are kept as positions in the configuration and read back by a
// new configuration on the same file.
TEST_F(EntryLists, CloseKeepsFieldsAndOrderInTheConfiguration) {
  // Made once the edition is set: the edition names the options' group.
  const TSettingsLocation where{Dir.filePath(QStringLiteral("entries.ini")), QSettings::IniFormat};
  TConfiguration config(Secrets, where);
  config.Load(QStringLiteral("Tennis"));
  {
    TPrintEntriesForm form(T, config, Runner, UI, TEntryFieldSettings::Of(T));
    form.Create();
    form.CheckAllFields(false);
    form.FieldRows[0].Checked = form.FieldRows[6].Checked = true;
    form.OrderIndex = 5;
    form.Close();
  }
  config.Save();
  TConfiguration reopened(Secrets, where);
  reopened.Load(QStringLiteral("Tennis"));
  EXPECT_EQ(reopened.EntryFields, QStringLiteral("0,6"));
  EXPECT_EQ(reopened.EntryOrder, 5);
  TPrintEntriesForm again(T, reopened, Runner, UI, TEntryFieldSettings::Of(T));
  again.Create();
  EXPECT_EQ(again.CheckedColumns().size(), 2u);
  EXPECT_EQ(again.SortCode(), 5);
  // Junk and positions past the list are ignored.
  reopened.EntryFields = QStringLiteral("x,-2,400");
  reopened.EntryOrder = 99;
  TPrintEntriesForm junk(T, reopened, Runner, UI, TEntryFieldSettings::Of(T));
  junk.Create();
  EXPECT_EQ(junk.CheckedColumns().size(), junk.FieldRows.size());
  EXPECT_EQ(junk.OrderIndex, 0);
}

// Printing sorts a copy: the stage's own list keeps its order.
TEST_F(EntryLists, PrintingSortsACopyAndKeepsTheModelOrder) {
  TPrintEntriesForm form = Form();
  form.Create();
  form.StageRows[0].Checked = true;
  form.OrderIndex = 0;  // by name
  const std::vector<TEntryListStage> stages = form.PrintStages();
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].Entries[0]->Entry()->Player1(), Adams);
  EXPECT_EQ(Main->StageEntries()[0]->Entry()->Player1(), Cole) << "the model's order is kept";
  // A stage emptied after the dialog opened is passed over.
  form.StageRows[1].Checked = true;
  while (!Pairs->StageEntries().IsEmpty())
    Pairs->StageEntries()[0]->SetStage(nullptr);
  EXPECT_EQ(form.PrintStages().size(), 1u);
}

TEST_F(EntryLists, EachStageOnItsOwnPageNumberedFromOneWithPartnerRows) {
  TPrintEntriesForm form = Form();
  form.Create();
  form.CheckAllStages(true);
  form.CheckAllFields(false);
  for (auto& row : form.FieldRows)
    row.Checked = row.Field.Column->ColumnID == 4 || row.Field.Column->ColumnID == 10;
  form.PrintInschrijvingsLijsten(true);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  const TDisplayList& list = Runner.Runs[0].List;
  ASSERT_EQ(list.PageCount(), 2);
  const QStringList first = PageTexts(list, 1), second = PageTexts(list, 2);
  EXPECT_TRUE(first.contains(QStringLiteral("Entries of MS - Main Draw")));
  EXPECT_TRUE(second.contains(QStringLiteral("Entries of MD - Main Draw")));
  EXPECT_TRUE(first.contains(QStringLiteral("3")));
  EXPECT_FALSE(first.contains(QStringLiteral("4")));
  EXPECT_TRUE(second.contains(QStringLiteral("1"))) << "numbering starts again";
  EXPECT_TRUE(second.contains(QStringLiteral("2")));
  EXPECT_FALSE(second.contains(QStringLiteral("3")));
  EXPECT_TRUE(second.contains(Baker->FormatName())) << "the partner row";
  EXPECT_TRUE(second.contains(QStringLiteral("<Partner Wanted>")));
  EXPECT_TRUE(second.contains(QStringLiteral("RT")));
  const auto adams = FindText(list, Adams->FormatName());
  ASSERT_TRUE(adams);
  EXPECT_EQ(adams->Page, 1) << "sorted by name: Adams first on the singles page";

  const QString text = PdfText(Runner.Runs[0].FileName);
  EXPECT_TRUE(text.contains(QStringLiteral("Entries of MS - Main Draw"))) << text.toStdString();
  EXPECT_EQ(PdfPages(Runner.Runs[0].FileName), 2);
  KeepPdf(Runner.Runs[0].FileName, "entry-lists.pdf");
}

// More columns than a landscape line holds continue on a second line, in the headings and
// in every row; each entry then has a line under it.
TEST_F(EntryLists, ColumnsThatDoNotFitWrapOntoASecondLine) {
  TqrEntries report;
  const int step = report.QRSubDetail1->Height;
  TPrintEntriesForm form = Form();
  form.Create();
  report.BuildColumns(form.CheckedColumns());
  EXPECT_GT(report.NumLines, 1);
  EXPECT_EQ(report.ColumnHeaderBand1->Height, report.NumLines * step);
  EXPECT_EQ(report.QRSubDetail1->Height, report.NumLines * step);
  EXPECT_TRUE(report.QRSubDetail1->FrameBottom);
  std::vector<TEntryListStage> stages{{Main, Main->StageEntries()}};
  report.Init(&stages);
  const TDisplayList list = report.Prepare();
  const auto name = FindText(list, "Name");
  const auto note = FindText(list, "Note");
  ASSERT_TRUE(name && note);
  EXPECT_GT(note->Box.top(), name->Box.top()) << "the note heading is on a later line";
}

TEST_F(EntryLists, AnExportLeavesOutThePageFooter) {
  TqrEntries report;
  report.BuildColumns(Columns({4}));
  std::vector<TEntryListStage> stages{{Main, Main->StageEntries()}};
  report.Init(&stages);
  std::vector<TExportItem> items;
  const TDisplayList exported = report.Prepare(TReportTarget::Export, &items);
  const TDisplayList shown = report.Prepare(TReportTarget::Preview);
  EXPECT_FALSE(PageTexts(exported, 1).contains(QStringLiteral("Palvento Test")));
  EXPECT_TRUE(PageTexts(shown, 1).contains(QStringLiteral("Palvento Test"))) << "the footer names the program";
  QStringList texts;
  for (const TExportItem& item : items)
    texts << item.Text.trimmed();
  EXPECT_TRUE(texts.contains(Cole->FormatName()));
}

TEST_F(EntryLists, NoStageTickedPrintsAnEmptyPage) {
  TPrintEntriesForm form = Form();
  form.Create();
  form.PrintInschrijvingsLijsten(false);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].How, TReportRun::Print);
  EXPECT_EQ(Runner.Runs[0].Pages, 1);
}

// The workbook read back: typed cells, the partner row, the availability grid and its
// header, a sheet per stage.
TEST_F(EntryLists, TheWorkbookHoldsTypedCellsPartnerRowsAndTheAvailabilityGrid) {
  AddDays();
  Unavailable(Adams, 0, 10);  // day 1, the 10:00 slot
  Unavailable(Baker, 1, 11);  // day 2, the 11:00 slot
  TPrintEntriesForm form = Form();
  form.Create();
  form.CheckAllStages(true);
  form.CheckAllFields(false);
  for (auto& row : form.FieldRows)
    row.Checked = QList<int32_t>{4, 10, 29, 98, 299}.contains(row.Field.Column->ColumnID);
  const QString file = Dir.filePath(QStringLiteral("entries.xlsx"));
  UI.ExpectSaveFile(file);
  form.ExportToExcel();
  ASSERT_EQ(UI.FileChoices.size(), 1u);
  EXPECT_EQ(UI.FileChoices[0].FileName, QStringLiteral("Entries Summer Open"));

  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 2);
  const TXLSWorksheet& singles = *book.Sheet(0);
  const TXLSWorksheet& doubles = *book.Sheet(1);
  EXPECT_EQ(singles.Name(), QStringLiteral("MS - Main Draw"));
  EXPECT_EQ(singles.CellAsString(0, 0), QStringLiteral("Summer Open"));
  EXPECT_EQ(singles.CellAsString(0, 1), QStringLiteral("MS - Main Draw"));
  EXPECT_EQ(singles.CellAsString(0, 2), QStringLiteral("Palvento Test - www.example.org"));
  const QStringList headings{"No.", "Name", "Rating", "Order", "Entry Info", "Availability"};
  for (int c = 0; c < headings.size(); ++c)
    EXPECT_EQ(singles.CellAsString(c, 3), headings[c]);
  // Singles by name: Adams, Baker, Cole, numbered from 1.
  EXPECT_EQ(singles.Cell(0, 4).Kind, TCellKind::Number);
  EXPECT_EQ(singles.CellAsString(0, 6), QStringLiteral("3"));
  EXPECT_EQ(singles.CellAsString(1, 4), Adams->FormatName());
  EXPECT_EQ(singles.Cell(2, 4).Kind, TCellKind::Text) << "the first player's rating is a text";
  EXPECT_EQ(singles.Cell(5, 4).Kind, TCellKind::Number) << "availability is a whole number";
  EXPECT_TRUE(singles.CellAsString(4, 4).isEmpty()) << "entry info stays empty in the workbook";
  // The grid starts after the last field: two days of three slots (the empty one takes no
  // column); the days and times stand above the first entry.
  EXPECT_EQ(singles.CellAsString(6, 2), T.TournamentDays()[0]->AsString());
  EXPECT_EQ(singles.CellAsString(6, 3), T.TournamentDays()[0]->TournamentTimes()[0]->AsString());
  EXPECT_EQ(singles.CellAsString(8, 3), T.TournamentDays()[0]->TournamentTimes()[3]->AsString());
  EXPECT_EQ(singles.CellAsString(9, 2), T.TournamentDays()[1]->AsString());
  EXPECT_TRUE(singles.CellAsString(12, 3).isEmpty()) << "six slot columns in all";
  // Doubles: the partner row below, its rating a number; entry-level values once.
  EXPECT_EQ(doubles.CellAsString(1, 4), Adams->FormatName());
  EXPECT_EQ(doubles.CellAsString(1, 5), Baker->FormatName());
  EXPECT_EQ(doubles.Cell(2, 5).Kind, TCellKind::Number);
  EXPECT_EQ(doubles.CellAsString(2, 5), QStringLiteral("7.5"));
  EXPECT_EQ(doubles.Cell(5, 4).Kind, TCellKind::Number);
  EXPECT_TRUE(doubles.CellAsString(5, 5).isEmpty()) << "the entry's own values only in its first row";
  EXPECT_EQ(doubles.CellAsString(1, 7), QStringLiteral("<Partner Wanted>"));
  EXPECT_EQ(doubles.CellAsString(0, 6), QStringLiteral("2"));
  EXPECT_EQ(doubles.CellAsString(6, 3), singles.CellAsString(6, 3)) << "each sheet has its own header";

  // The styles: rotated 7 pt headers, red fills, left borders; the doubles sheet marks
  // Adams's 10:00 on day 1 and Baker's 11:00 on day 2.
  const QByteArray styles = ZipMember(file, "xl/styles.xml");
  EXPECT_TRUE(styles.contains("textRotation=\"180\"")) << styles.toStdString();
  EXPECT_TRUE(styles.contains("<sz val=\"7\"/>"));
  EXPECT_TRUE(styles.contains("FFFF0000"));
  EXPECT_TRUE(styles.contains("<left style=\"thin\">"));
  const QByteArray sheet2 = ZipMember(file, "xl/worksheets/sheet2.xml");
  // 500 units (1.95 characters) with the workbook's cell padding.
  EXPECT_TRUE(sheet2.contains("<col min=\"7\" max=\"7\" width=\"2.71")) << sheet2.toStdString();
  EXPECT_FALSE(sheet2.contains("<col min=\"13\"")) << "six slot columns";
}

// Which cells are red: read the style of each grid cell through the sheet XML.
TEST_F(EntryLists, RedCellsAreTheUnavailableSlots) {
  AddDays();
  Unavailable(Adams, 0, 10);
  Unavailable(Baker, 1, 11);
  const QString file = Dir.filePath(QStringLiteral("grid.xlsx"));
  {
    TWorkbookWriter workbook(file);
    TEntryListStage stage{Pairs, Pairs->StageEntries()};
    WriteStageSheet(workbook, T, stage, Columns({4, 299}));
    workbook.Save();
  }
  const QByteArray sheet = ZipMember(file, "xl/worksheets/sheet1.xml");
  const QByteArray styles = ZipMember(file, "xl/styles.xml");
  // The style index of a cell, then whether that style's fill is red.
  auto styleOf = [&](const char* cell) {
    const QRegularExpression re(QStringLiteral("<c r=\"%1\" s=\"(\\d+)\"").arg(QLatin1String(cell)));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(sheet));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  const QString xml = QString::fromUtf8(styles);
  const QString xfs = xml.mid(xml.indexOf(QStringLiteral("<cellXfs")));
  QStringList xf;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("<xf [^>]*>")).globalMatch(xfs);
  while (it.hasNext())
    xf << it.next().captured(0);
  const QString fills = xml.mid(xml.indexOf(QStringLiteral("<fills")), xml.indexOf(QStringLiteral("</fills>")));
  QStringList fill;
  QRegularExpressionMatchIterator f = QRegularExpression(QStringLiteral("<fill>.*?</fill>")).globalMatch(fills);
  while (f.hasNext())
    fill << f.next().captured(0);
  auto red = [&](const char* cell) {
    const int s = styleOf(cell);
    if (s < 0 || s >= xf.size())
      return false;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("fillId=\"(\\d+)\"")).match(xf[s]);
    const int id = m.hasMatch() ? m.captured(1).toInt() : 0;
    return id < fill.size() && fill[id].contains(QStringLiteral("FFFF0000"));
  };
  // Columns D to I: day 1 at 9, 10, 11; day 2 at 9, 10, 11. Row 5 Adams, row 6 Baker.
  const char* adamsRow[] = {"D5", "E5", "F5", "G5", "H5", "I5"};
  const char* bakerRow[] = {"D6", "E6", "F6", "G6", "H6", "I6"};
  const bool adamsRed[] = {false, true, false, false, false, false};
  const bool bakerRed[] = {false, false, false, false, false, true};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(red(adamsRow[i]), adamsRed[i]) << adamsRow[i];
    EXPECT_EQ(red(bakerRow[i]), bakerRed[i]) << bakerRow[i];
  }
  EXPECT_EQ(styleOf("J5"), -1) << "no column for the empty slot";
}

// Two stages whose names clean to the same sheet name get unique names; nothing chosen
// still gives a workbook with one empty sheet.
TEST_F(EntryLists, SheetNamesAreCleanedAndUniqueAndAnEmptyChoiceWritesOneSheet) {
  Singles->Name = QStringLiteral("MS/U.14");
  Doubles->Name = QStringLiteral("MS/U14");
  Pairs->Name = QStringLiteral("Main Draw");
  TPrintEntriesForm form = Form();
  form.Create();
  form.CheckAllStages(true);
  const QString file = Dir.filePath(QStringLiteral("names.xlsx"));
  UI.ExpectSaveFile(file);
  form.ExportToExcel();
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 2);
  EXPECT_EQ(book.Sheet(0)->Name(), QStringLiteral("MSU14 - Main Draw"));
  EXPECT_EQ(book.Sheet(1)->Name(), QStringLiteral("MSU14 - Main Draw (2)"));

  form.CheckAllStages(false);
  const QString empty = Dir.filePath(QStringLiteral("empty.xlsx"));
  UI.ExpectSaveFile(empty);
  form.ExportToExcel();
  EXPECT_EQ(TXLSWorkbook::FromFile(empty).Count(), 1);
  UI.ExpectSaveFile(QString());
  form.ExportToExcel();
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(EntryLists, DialogSmoke) {
  TfrmPrintEntries dialog(T, Config, Runner, UI, TEntryFieldSettings::Of(T));
  dialog.SetEvent(Doubles);
  dialog.show();
  TRowList* events = dialog.Events();
  ASSERT_EQ(events->topLevelItemCount(), 2);
  EXPECT_EQ(events->SelectedRow(), 1);
  EXPECT_EQ(events->topLevelItem(0)->text(1), QStringLiteral("3"));
  events->topLevelItem(1)->setCheckState(0, Qt::Checked);
  dialog.findChild<QPushButton*>(QStringLiteral("Button7"))->click();  // no fields
  dialog.Fields()->topLevelItem(0)->setCheckState(0, Qt::Checked);
  dialog.findChild<QComboBox*>(QStringLiteral("cbOrder"))->setCurrentIndex(2);
  dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();  // Preview
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "<Partner Wanted>"));
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/print-entries.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("Button3"))->click();  // Close
  EXPECT_EQ(Config.EntryFields, QStringLiteral("0"));
  EXPECT_EQ(Config.EntryOrder, 2);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}
}  // namespace
