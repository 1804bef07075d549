#include "model/information/reportcolumn.h"

#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "model/kernel/tournament.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace {
// One line a column: id, caption, caption in print, widths and alignment; a carriage return
// of a caption is written as \r.
QString Dump(const TReportColumns& columns) {
  QString text;
  for (const auto& column : columns) {
    const char* alignment = column->Alignment == taRightJustify ? "R"
                            : column->Alignment == taCenter     ? "C"
                                                                : "L";
    auto shown = [](QString caption) { return caption.replace(QLatin1Char('\r'), QStringLiteral("\\r")); };
    text += QStringLiteral("%1|%2|%3|%4/%5|%6\n")
                .arg(column->ColumnID)
                .arg(shown(column->Caption), shown(column->PrintCaption()))
                .arg(column->Width)
                .arg(column->PrintWidth)
                .arg(QLatin1String(alignment));
  }
  return text;
}

QString Golden(const char* name) {
  return QStringLiteral(JX_TEST_DATA_DIR "/information/reportcolumns_data/") + QLatin1String(name);
}
}  // namespace

TEST(ReportColumns, EntryColumnsOfEveryEditionAreTheStandardTable) {
  struct {
    int edition;
    const char* golden;
  } cases[] = {{edJX, "entry_general"},   {edRERUD, "entry_rerud"},   {edDEZURA, "entry_dezura"},
               {edMVJX, "entry_mvjx"},    {edRUREDI, "entry_ruredi"}, {edZIVOVA, "entry_zivova"},
               {edRURODE, "entry_rurode"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    TScopedProgramContext context;
    context->Edition = c.edition;
    TTournament t;  // the root fills its entry columns when it is created
    EXPECT_EQ(t.EntryColumns().Count(), 127);
    ExpectGolden(Golden(c.golden), Dump(t.EntryColumns()));
  }
}

TEST(ReportColumns, MatchColumnsFollowTheSportAndItsWordForACourt) {
  struct {
    int sport;
    const char* golden;
  } cases[] = {{0, "match_tennis"}, {1, "match_squash"}, {3, "match_tabletennis"}, {13, "match_judo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    TScopedProgramContext context;
    TTournament t;
    t.SetSport(c.sport);
    InitSportEdition();
    TReportColumns columns(&t);
    columns.InitMatchColumns();
    ExpectGolden(Golden(c.golden), Dump(columns));
  }
}

TEST(ReportColumns, WithdrawalAndPlayerColumns) {
  for (int edition : {edJX, edDEZURA}) {
    TScopedProgramContext context;
    context->Edition = edition;
    TTournament t;
    TReportColumns columns(&t);
    columns.InitWithdrawalColumns();
    ExpectGolden(Golden(edition == edJX ? "withdrawal_general" : "withdrawal_federation"), Dump(columns));
    columns.InitPlayerColumns();  // empties the collection first
    ExpectGolden(Golden("player"), Dump(columns));
  }
}

TEST(ReportColumns, AssignCopiesThePrintCaptionInUse) {
  TTournament t;
  TReportColumns columns(&t);
  TReportColumn* source = columns.Add(3, QStringLiteral("Note"), QString(), taLeftJustify, 20, 200);
  EXPECT_EQ(source->PrintCaption(), QStringLiteral("Note"));  // prints its caption
  EXPECT_TRUE(source->StoredPrintCaption().isEmpty());

  TReportColumn* copy = columns.AddColumn(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->StoredPrintCaption(), QStringLiteral("Note"));
  EXPECT_EQ(copy->Width, 20);
  EXPECT_EQ(copy->PrintWidth, 200);
  copy->Width = 99;  // copies are independent of the definitions
  copy->Caption = QStringLiteral("Changed");
  EXPECT_EQ(source->Width, 20);
  EXPECT_EQ(source->Caption, QStringLiteral("Note"));

  columns.SetItem(0, copy);
  EXPECT_EQ(source->Caption, QStringLiteral("Changed"));
  source->Assign(nullptr);  // ignored
  EXPECT_EQ(source->Caption, QStringLiteral("Changed"));
}

TEST(ReportColumns, LookUpByID) {
  TTournament t;
  TReportColumns& entry = t.EntryColumns();
  const int32_t count = entry.Count();
  EXPECT_EQ(entry.ItemByID(0), nullptr);
  entry.Add()->ColumnID = 0;  // a column with id 0 is still not found by 0
  EXPECT_EQ(entry.ItemByID(0), nullptr);
  EXPECT_EQ(entry.AddColumn(entry.ItemByID(4711)), nullptr);  // nothing added
  EXPECT_EQ(entry.Count(), count + 1);
  TReportColumn* duplicate = entry.Add(4, QStringLiteral("Second name"), QString(), taLeftJustify, 1, 1);
  EXPECT_NE(entry.ItemByID(4), duplicate);  // the first of two
  EXPECT_EQ(entry.ItemByID(4)->Caption, QStringLiteral("Name"));

  TReportColumnList list;
  list.Add(entry.ItemByID(4));
  list.SetEntryColumn(0, duplicate);
  EXPECT_EQ(list.GetEntryColumn(0), duplicate);
}
