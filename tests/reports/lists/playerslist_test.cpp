#include "foundation/configuration.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "listfixture.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reporttournament.h"
#include "reports/engine/reportunits.h"
#include "reports/gui/frmprintplayers.h"
#include "reports/lists/checkedpositions.h"
#include "reports/lists/playerssheet.h"
#include "reports/lists/qrplayers.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/reports/engine/zipmember.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {
QString Codes(const std::vector<TPlayerField>& rows) {
  QStringList codes;
  for (const TPlayerField& row : rows)
    codes << QString::number(row.Code);
  return codes.join(u' ');
}

const TPlayerField* FindField(const std::vector<TPlayerField>& rows, int32_t code) {
  for (const TPlayerField& row : rows)
    if (row.Code == code)
      return &row;
  return nullptr;
}

// What the field rows offer for each edition, organization, sport and set of switches.
TEST(PlayerFields, RowsFollowEditionOrganizationSportAndSettings) {
  struct TCase {
    const char* Name;
    std::function<void(TPlayerFieldSettings&)> Set;
    const char* Codes;
  } cases[] = {
      {"general edition, defaults", [](TPlayerFieldSettings&) {},
       "1 39 40 41 3 91 92 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20 21 27 99 43 30 42 61 28 29 26"},
      {"back numbers, foreign ids, mixed levels and ratings",
       [](TPlayerFieldSettings& s) {
         s.UseBackNr = s.ShowForeignID = s.UseMixedLevel = s.UseMixedRating = true;
         s.UseDoublesLevel = s.UseDoublesRating = false;
       },
       "1 45 39 40 41 3 91 92 4 5 6 7 8 9 10 11 12 13 14 53 15 16 17 19 20 22 27 99 43 30 42 61 28 29 26"},
      {"LTA: city, county, postal code and the play county",
       [](TPlayerFieldSettings& s) {
         s.Organization = 17;
         s.CityStatePostalCodeOrder = true;
       },
       "1 39 40 41 3 91 92 5 6 4 7 8 9 10 11 12 13 14 15 16 35 17 18 20 21 27 99 43 30 42 61 28 29 26"},
      {"KNLTB: rating P and the previous week", [](TPlayerFieldSettings& s) { s.Organization = 104; },
       "1 39 40 41 3 91 92 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20 21 63 27 99 43 47 30 42 61 28 29 26"},
      {"organization 1 plays the previous week, no clubs, levels or ratings",
       [](TPlayerFieldSettings& s) {
         s.Organization = 1;
         s.OrgUsesClubs = s.OrgUsesLevels = s.OrgUsesRating = false;
       },
       "1 39 40 41 3 91 92 4 5 6 7 8 9 10 11 12 13 14 27 99 43 47 30 42 61 28 29 26"},
      {"judo weighs its players; ZRP, validation and para classes; entry-form items",
       [](TPlayerFieldSettings& s) {
         s.Sport = 13;
         s.OrgUsesZRP = s.OrgUsesPlayerValidation = s.OrgUsesParaClasses = true;
         s.EntryFormItems = {{7, QStringLiteral("T-shirt")}, {3, QStringLiteral("Dinner")}};
       },
       "1 39 40 41 3 91 92 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20 21 125 126 27 99 43 30 42 61 28 29 26 "
       "103 52 59 60 100007 100003"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlayerFieldSettings s;
    c.Set(s);
    EXPECT_EQ(Codes(PlayerFieldRows(s)), QString::fromLatin1(c.Codes));
  }
}

TEST(PlayerFields, CaptionsAndHeadingsFollowTheOrganizationAndTheSport) {
  TPlayerFieldSettings s;
  s.Organization = 17;
  s.UseMixedLevel = true;
  s.MemberIDCaption = QStringLiteral("KXAD");
  std::vector<TPlayerField> rows = PlayerFieldRows(s);
  EXPECT_EQ(FindField(rows, 6)->Caption, QStringLiteral("County"));
  EXPECT_EQ(FindField(rows, 35)->Heading, QStringLiteral("Pl.Cty"));
  EXPECT_EQ(FindField(rows, 14)->Heading, QStringLiteral("KXAD"));
  EXPECT_EQ(FindField(rows, 19)->Caption, QStringLiteral("DL")) << "the mixed level's caption, as listed";
  EXPECT_EQ(FindField(rows, 19)->Heading, QStringLiteral("Level3"));
  EXPECT_EQ(FindField(rows, 17)->Caption, QStringLiteral("SL"));

  s.Organization = 0;
  s.Sport = 13;
  s.LevelCaption = QStringLiteral("Grade");
  rows = PlayerFieldRows(s);
  EXPECT_EQ(FindField(rows, 6)->Caption, QStringLiteral("State"));
  EXPECT_EQ((*FindField(rows, 17)), (TPlayerField{17, "Grade", "Grade", 20}));
}

TEST(PlayerFields, SettingsOfTheProgramAndTheTournament) {
  TScopedProgramContext context;
  for (const auto& [edition, caption] : {std::pair{edJX, "Member ID"}, std::pair{edDEZURA, "KXAD"}}) {
    context->Edition = edition;
    TTournament t;
    t.SetOrganization(17);
    t.UseBackNr = true;
    TEntryFormItem* item = t.EntryFormItems().Add();
    item->FieldName = QStringLiteral("Shirt");
    const TPlayerFieldSettings s = TPlayerFieldSettings::Of(t);
    EXPECT_EQ(s.MemberIDCaption, QString::fromLatin1(caption));
    EXPECT_TRUE(s.CityStatePostalCodeOrder);
    EXPECT_EQ(s.LevelCaption, QStringLiteral("Rating"));
    EXPECT_TRUE(s.UseBackNr);
    ASSERT_EQ(s.EntryFormItems.size(), 1u);
    EXPECT_EQ(s.EntryFormItems[0].second, QStringLiteral("Shirt"));
  }
}

TEST(PlayerFields, OrdersPerEdition) {
  auto text = [](int edition) {
    QStringList items;
    for (const TPlayerOrder& order : PlayerOrders(edition))
      items << QStringLiteral("%1=%2").arg(order.Caption).arg(order.SortCode);
    return items.join(u' ');
  };
  EXPECT_EQ(text(edJX), QStringLiteral("Name=0 No.=1 Postal Code=2 Club=3 Country=4"));
  EXPECT_EQ(text(9), text(edJX)) << "an unknown edition is the general one";
  for (int edition : {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE})
    EXPECT_EQ(text(edition), QStringLiteral("Name=0 No.=1 Country=4 DOB=5")) << edition;
}

TEST(CheckedPositions, ParseSkipsJunkAndTicksAllWhenNoneRemain) {
  struct TCase {
    const char* Text;
    int Count;
    const char* Ticked;
  } cases[] = {
      {"", 4, "1111"},    {"0,2", 4, "1010"}, {" 3 , 1 ", 4, "0101"}, {"abc,-1,9,1", 4, "0100"},
      {"4,5", 4, "1111"}, {"x,,y", 3, "111"}, {"2,2", 3, "001"},      {"1.5,0", 3, "100"},
  };
  for (const TCase& c : cases) {
    const std::vector<bool> ticks = TCheckedPositions::Parse(QString::fromLatin1(c.Text), c.Count);
    QString text;
    for (bool tick : ticks)
      text += tick ? u'1' : u'0';
    EXPECT_EQ(text, QString::fromLatin1(c.Ticked)) << c.Text;
  }
  const std::vector<bool> some{false, true, true, false, true};
  EXPECT_EQ(TCheckedPositions::Format(some), QStringLiteral("1,2,4"));
  EXPECT_EQ(TCheckedPositions::Parse(TCheckedPositions::Format(some), 5), some);
}

// A tournament with singles and doubles entries: a pair, a doubles player who wants a
// partner, a player without entries and entry-form answers of each type.
class PlayersList : public ListReportTest {
 protected:
  PlayersList() {
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Ann = Person("Adams", "Ann", 2);
    Bob = Person("Baker", "Bob", 1);
    Cid = Person("Cole", "Cid", 1);
    Dee = Person("Dunn", "Dee", 2);
    Join(Singles, Ann);
    Join(Doubles, Ann, Bob);
    TEntry* wanted = Join(Doubles, Cid);
    wanted->PartnerWanted = true;
    Ann->DateOfBirth = EncodeDate(2001, 2, 3);
    Ann->Memo = QStringLiteral("line one\nline two");
    Shirt = Item(1, "Shirts");
    Diet = Item(2, "Diet");
    Dinner = Item(3, "Dinner");
    Answer(Ann, Shirt, 2, {});
    Answer(Ann, Diet, 0, QStringLiteral("vegan"));
    Answer(Ann, Dinner, 1, {});
    Answer(Bob, Dinner, 0, {});
    B.AssignIDs();
    for (TPlayer* p : {Ann, Bob, Cid, Dee})
      Chosen.Add(p);
  }

  TEntryFormItem* Item(int32_t type, const char* name) {
    TEntryFormItem* item = T.EntryFormItems().Add();
    item->SetID(100 + type);
    item->FieldType = type;
    item->FieldName = QString::fromLatin1(name);
    return item;
  }
  void Answer(TPlayer* player, TEntryFormItem* item, int32_t quantity, const QString& text) {
    TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
    answer->SetPlayer(player);
    answer->SetEntryFormItem(item);
    answer->Quantity = quantity;
    answer->Text = text;
  }
  std::vector<TPlayerField> Fields(std::initializer_list<int32_t> codes) {
    TPlayerFieldSettings s = TPlayerFieldSettings::Of(T);
    std::vector<TPlayerField> fields;
    for (int32_t code : codes)
      fields.push_back(*FindField(PlayerFieldRows(s), code));
    return fields;
  }

  TEvent *Singles = nullptr, *Doubles = nullptr;
  TPlayer *Ann = nullptr, *Bob = nullptr, *Cid = nullptr, *Dee = nullptr;
  TEntryFormItem *Shirt = nullptr, *Diet = nullptr, *Dinner = nullptr;
  TPlayerList Chosen;
  TConfiguration& config = Config;
  TPdfReportRunner& runner = Runner;
  TScriptedUserInterface& ui = UI;
};

TEST_F(PlayersList, EventLinesNamePartnersAndWantedPartners) {
  auto line = [](const TPlayer* p, int index) { return TqrPlayers::EventText(p, p->Entries().Items(index)); };
  EXPECT_EQ(line(Ann, 0), QStringLiteral("MS"));
  EXPECT_EQ(line(Ann, 1), QStringLiteral("MD with ") + Bob->FormatName());
  EXPECT_EQ(line(Bob, 0), QStringLiteral("MD with ") + Ann->FormatName())
      << "the second player names the first";
  EXPECT_EQ(line(Cid, 0), QStringLiteral("MD <Partner Wanted>"));
  Cid->Entries().Items(0)->PartnerWanted = false;
  EXPECT_EQ(line(Cid, 0), QStringLiteral("MD"));
}

TEST_F(PlayersList, CellsPrintEntryFormAnswersByTheirType) {
  const int32_t shirt = pfEntryFormItem + Shirt->ID(), diet = pfEntryFormItem + Diet->ID(),
                dinner = pfEntryFormItem + Dinner->ID();
  const struct {
    TPlayer* Player;
    int32_t Code;
    const char* Text;
  } cases[] = {
      {Ann, shirt, "2"}, {Ann, diet, "vegan"}, {Ann, dinner, "Yes"}, {Bob, dinner, "No"},
      {Bob, shirt, ""},  {Ann, 27, "2"},       {Dee, 27, ""},        {nullptr, 39, " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TqrPlayers::CellText(T, c.Player, c.Code), QString::fromLatin1(c.Text)) << c.Code;
}

// Columns past the band's width continue one step lower, in the headings and in the rows.
TEST_F(PlayersList, ColumnsThatDoNotFitWrapToASecondLine) {
  TqrPlayers report(T);
  std::vector<TPlayerField> fields;
  for (const TPlayerField& f : PlayerFieldRows(TPlayerFieldSettings::Of(T)))
    if (f.Code != pfEvents)
      fields.push_back(f);
  const int step = report.DetailBand1->Height;
  report.BuildColumns(fields);
  EXPECT_FALSE(report.PrintEvents);
  EXPECT_GT(report.ColumnHeaderBand1->Height, step);
  EXPECT_EQ(report.ColumnHeaderBand1->Height, report.DetailBand1->Height);
  EXPECT_TRUE(report.DetailBand1->FrameBottom) << "wrapped rows are closed by a line";
  report.Init(&Chosen);
  const TDisplayList list = report.Prepare();
  const auto no = FindText(list, "No.");
  const auto address = FindText(list, "Country");
  const auto memo = FindText(list, "Memo");
  ASSERT_TRUE(no && address && memo);
  EXPECT_EQ(address->Box.top() - no->Box.top(), step) << "the next line of headings";
  EXPECT_EQ((memo->Box.top() - no->Box.top()) % step, 0);
  EXPECT_GT(memo->Box.top(), address->Box.top());
  EXPECT_LT(address->Box.left(), 400) << "a wrapped line starts at the left";
  // The memo's line break is a blank in the list.
  bool memoPrinted = false;
  for (const TDisplayItem& item : list.Pages[0].Items)
    memoPrinted |=
        item.Kind == TDisplayItem::Text && item.TextValue.contains(QStringLiteral("line one line two"));
  EXPECT_TRUE(memoPrinted);
}

// Headings print whole and clear of their neighbours; only "Ev." and "Av." keep to the
// column's width.
TEST_F(PlayersList, HeadingsPrintWholeAndOnlyEvAndAvKeepToTheirColumn) {
  T.UseMixedLevel = T.UseMixedRating = true;
  std::vector<TPlayerField> fields;
  for (const TPlayerField& f : PlayerFieldRows(TPlayerFieldSettings::Of(T)))
    if (f.Code != pfEvents)
      fields.push_back(f);
  TqrPlayers report(T);
  report.BuildColumns(fields);
  report.Init(&Chosen);
  const TDisplayList list = report.Prepare();
  TReportCanvas measure;
  std::vector<const TDisplayItem*> headings;
  for (const TDisplayItem& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.Font.Bold &&
        item.Box.top() < FindText(list, "Adams")->Box.top())
      for (const TPlayerField& f : fields)
        if (item.TextValue.trimmed() == f.Heading.trimmed() && f.Heading != QStringLiteral("Players")) {
          headings.push_back(&item);
          break;
        }
  ASSERT_EQ(headings.size(), fields.size());
  for (const TDisplayItem* item : headings) {
    const QString heading = item->TextValue.trimmed();
    measure.Font = item->Font;
    const bool capped = heading == QStringLiteral("Ev.") || heading == QStringLiteral("Av.");
    if (capped) {
      EXPECT_EQ(item->Box.width(), PixelsToReportUnits(30)) << Std(heading);
    } else {
      EXPECT_GE(item->Box.width(), measure.TextWidth(item->TextValue)) << Std(heading) << " prints whole";
    }
    for (const TDisplayItem* other : headings) {
      if (other != item && other->Box.top() == item->Box.top()) {
        EXPECT_FALSE(other->Box.intersects(item->Box))
            << Std(heading) << " runs into " << Std(other->TextValue);
      }
    }
  }
  for (const char* heading :
       {"Middlename", "Gender", "District", "Level1", "Level2", "Level3", "Rating1", "Rating2", "Rating3"})
    EXPECT_TRUE(FindText(list, QString::fromLatin1(heading))) << heading;
}

TEST_F(PlayersList, OnlyEventsGivesNoColumnsAndTheEventsBelowEachPlayer) {
  TqrPlayers report(T);
  report.BuildColumns(Fields({99}));
  EXPECT_TRUE(report.PrintEvents);
  EXPECT_FALSE(report.DetailBand1->FrameBottom);
  EXPECT_EQ(report.DetailBand1->Controls.size(), 1u) << "only the hidden size label";
  report.Init(&Chosen);
  const TDisplayList list = report.Prepare();
  EXPECT_TRUE(FindText(list, "MD <Partner Wanted>"));
  EXPECT_TRUE(FindText(list, QStringLiteral("MD with ") + Ann->FormatName()));
}

// The report as a person sees it: a PDF read back as text, and its page count.
TEST_F(PlayersList, PdfHoldsTheTitleThePartnersAndTheEvents) {
  TPrintPlayersForm form(T, config, runner, ui, TPlayerFieldSettings::Of(T));
  form.Create();
  form.CheckAll(false);
  for (TPrintPlayersForm::TRow& row : form.Rows)
    row.Checked =
        row.Field.Code == 39 || row.Field.Code == 40 || row.Field.Code == 27 || row.Field.Code == 99;
  for (TPlayer* p : Chosen)
    form.PlayerList.Add(p);
  form.Preview();
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_EQ(runner.Runs[0].Pages, 1);
  const QString text =
      RunTool("pdftotext", {QStringLiteral("-layout"), runner.Runs[0].FileName, QStringLiteral("-")});
  for (const char* part : {"Players", "Summer Open", "Adams", "Dunn", "MD with", "<Partner Wanted>", "Ev."})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("Adams")), text.indexOf(QStringLiteral("Baker"))) << "sorted by name";
  const QString info = RunTool("pdfinfo", {runner.Runs[0].FileName});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Palvento Test"))) << "the document's title is the program's";

  // Many players run over pages; every page repeats the headings.
  TPlayerList many;
  for (int i = 0; i < 120; ++i)
    many.Add(i % 2 ? Ann : Dee);
  TqrPlayers report(T);
  report.BuildColumns(Fields({39, 40}));
  report.Init(&many);
  TDisplayList list = report.Prepare(TReportTarget::Pdf);
  EXPECT_GE(list.PageCount(), 3);
  int headings = 0;
  for (const TDisplayPage& page : list.Pages)
    for (const TDisplayItem& item : page.Items)
      headings += item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == "Firstname";
  EXPECT_EQ(headings, list.PageCount());
}

// Exporting leaves out the page header, the column headings and the footer: only lines.
TEST_F(PlayersList, AnExportHoldsOnlyThePlayerLines) {
  TqrPlayers report(T);
  report.BuildColumns(Fields({39, 40}));
  report.Init(&Chosen);
  std::vector<TExportItem> items;
  report.Prepare(TReportTarget::Export, &items);
  QStringList texts;
  for (const TExportItem& item : items)
    texts << item.Text.trimmed();
  for (const char* absent : {"Players", "Name", "Firstname", "Summer Open", "Page"})
    EXPECT_FALSE(texts.contains(QString::fromLatin1(absent))) << absent;
  EXPECT_TRUE(texts.contains(QStringLiteral("Adams")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Ann")));
}

TEST_F(PlayersList, TheSheetHoldsTypedCellsUnderItsHeadings) {
  const QString file = Dir.filePath(QStringLiteral("players.xlsx"));
  {
    TWorkbookWriter workbook(file);
    WritePlayersSheet(workbook, T,
                      Fields({1, 39, 12, 27, 99, 28, 26, pfEntryFormItem + Shirt->ID(),
                              pfEntryFormItem + Diet->ID(), pfEntryFormItem + Dinner->ID()}),
                      Chosen, 0);
    workbook.Save();
  }
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 1);
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.Name(), QStringLiteral("Players"));
  EXPECT_EQ(s.CellAsString(0, 0), QStringLiteral("Summer Open"));
  EXPECT_EQ(s.CellAsString(0, 1), QStringLiteral("Players"));
  EXPECT_EQ(s.CellAsString(0, 2), QStringLiteral("Palvento Test - www.example.org"));
  EXPECT_EQ(s.CellAsString(4, 3), QStringLiteral("Events"));
  EXPECT_EQ(s.CellAsString(7, 3), QStringLiteral("Shirts"));
  // Ann first: sorted by name.
  EXPECT_EQ(s.Cell(0, 4).Kind, TCellKind::Number);
  EXPECT_EQ(s.CellAsString(0, 4), QString::number(Ann->ID()));
  EXPECT_EQ(s.CellAsString(2, 4), QStringLiteral("2001-02-03"));
  EXPECT_EQ(s.Cell(3, 4).Kind, TCellKind::Number);
  EXPECT_EQ(s.CellAsString(4, 4), QStringLiteral("MS, MD"));
  EXPECT_EQ(s.CellAsString(6, 4), QStringLiteral("line one line two"));
  EXPECT_EQ(s.Cell(7, 4).Kind, TCellKind::Number);
  EXPECT_EQ(s.CellAsString(8, 4), QStringLiteral("vegan"));
  EXPECT_EQ(s.CellAsString(9, 4), QStringLiteral("Yes"));
  // Dee has no entries and no fee: those cells stay empty.
  EXPECT_EQ(s.CellAsString(1, 7), QStringLiteral("Dunn"));
  EXPECT_TRUE(s.CellAsString(3, 7).isEmpty());
  EXPECT_TRUE(s.CellAsString(5, 7).isEmpty());
  // The title's sizes and bold.
  const QByteArray styles = ZipMember(file, "xl/styles.xml");
  EXPECT_TRUE(styles.contains("<sz val=\"16\"/>")) << styles.toStdString();
  EXPECT_TRUE(styles.contains("<sz val=\"12\"/>"));
}

// The dialog remembers positions: Close stores them, the next one ticks them again, and a
// composition that changed keeps the positions that still exist.
TEST_F(PlayersList, TheDialogRemembersTicksAndOrderAsPositions) {
  {
    TPrintPlayersForm form(T, config, runner, ui, TPlayerFieldSettings::Of(T));
    form.Create();
    EXPECT_TRUE(std::all_of(form.Rows.begin(), form.Rows.end(), [](const auto& r) { return r.Checked; }))
        << "first use: every row";
    form.CheckAll(false);
    form.Rows[1].Checked = form.Rows[4].Checked = true;
    form.OrderIndex = 3;
    form.Close();
  }
  EXPECT_EQ(config.PlayerFields, QStringLiteral("1,4"));
  EXPECT_EQ(config.PlayerOrder, 3);
  TPrintPlayersForm again(T, config, runner, ui, TPlayerFieldSettings::Of(T));
  again.Create();
  EXPECT_EQ(again.CheckedFields().size(), 2u);
  EXPECT_EQ(again.CheckedFields()[0].Code, 39);
  EXPECT_EQ(again.SortCode(), 3);

  // In a federation edition the fourth order is the date of birth; a position past the list
  // falls back to the first.
  Context->Edition = edDEZURA;
  config.PlayerOrder = 7;
  TPrintPlayersForm federation(T, config, runner, ui, TPlayerFieldSettings::Of(T));
  federation.Create();
  EXPECT_EQ(federation.OrderIndex, 0);
  federation.OrderIndex = 3;
  EXPECT_EQ(federation.SortCode(), 5);
}

TEST_F(PlayersList, ExcelAsksForTheFileAndCancelWritesNothing) {
  TPrintPlayersForm form(T, config, runner, ui, TPlayerFieldSettings::Of(T));
  form.Create();
  form.PlayerList.Add(Ann);
  ui.ExpectSaveFile(QString());
  form.ExportToExcel();
  ASSERT_EQ(ui.FileChoices.size(), 1u);
  EXPECT_EQ(ui.FileChoices[0].FileName, QStringLiteral("Players Summer Open"));
  EXPECT_EQ(ui.FileChoices[0].DefaultSuffix, QStringLiteral("XLSX"));
  EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral("*.xlsx")}).isEmpty());
  const QString file = Dir.filePath(QStringLiteral("list.xlsx"));
  ui.ExpectSaveFile(file);
  form.ExportToExcel();
  EXPECT_TRUE(ui.AllUsed());
  EXPECT_EQ(TXLSWorkbook::FromFile(file).Count(), 1);
}

// The dialog binds its list and buttons to the form, and Preview runs through the runner.
TEST_F(PlayersList, DialogSmoke) {
  TfrmPrintPlayers dialog(T, config, runner, ui, TPlayerFieldSettings::Of(T));
  dialog.Form().PlayerList.Add(Ann);
  dialog.show();
  auto* fields = dialog.findChild<QTreeWidget*>(QStringLiteral("lvFields"));
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->topLevelItemCount(), int(dialog.Form().Rows.size()));
  dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();  // None
  fields->topLevelItem(1)->setCheckState(0, Qt::Checked);              // Name
  dialog.findChild<QPushButton*>(QStringLiteral("Button3"))->click();  // Preview
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(runner.Runs[0].List, "Adams"));
  EXPECT_FALSE(FindText(runner.Runs[0].List, "Ann")) << "only the ticked column";
  dialog.findChild<QPushButton*>(QStringLiteral("Button5"))->click();  // Close
  EXPECT_EQ(config.PlayerFields, QStringLiteral("1"));
  EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join(u'\n').toStdString();
}
}  // namespace
