#include "controls/korveleventschedule.h"

#include "foundation/datetime.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/programcontext.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/fakes.h"
#include "tests/support/pdftools.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

TDateTime At(int32_t hour, int32_t minute) {
  return EncodeTime(hour, minute, 0, 0);
}

class TTestEventSchedule : public TKorvelEventSchedule {
 public:
  using TKorvelEventSchedule::TKorvelEventSchedule;
  using TKorvelEventSchedule::CellCount;
  using TKorvelEventSchedule::IsCellSelected;
  using TKorvelEventSchedule::UpdateCellInformation;

  TKorvelTableCell* Filled(int32_t col, int32_t row) {
    TKorvelTableCell* cell = GetCell(col, row);
    UpdateCellInformation(cell, nullptr);
    return cell;
  }
  QString TextAt(int32_t col, int32_t row) {
    TKorvelTableCell* cell = Filled(col, row);
    return cell->Items().Count() > 0 ? cell->Items().At(0)->Text : QString();
  }
  QPoint Centre(int32_t col, int32_t row) const {
    const TRect rect = CellRect(col, row);
    return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  }
  void Press(int key) {
    KeyDown(key, Qt::NoModifier);
  }
};

// A judo day on three mats of which the schedule uses two; blocks and items are added per case.
struct TScheduleDay {
  TScheduleDay() : view(t) {
    for (int32_t i = 0; i < 3; ++i)
      b.Court()->Name = QStringLiteral("Mat %1").arg(i + 1);
    day = t.TournamentDays().Add();
    day->Date = EncodeDate(2025, 3, 8);
    schedule = t.EventSchedules().Add();
    schedule->TournamentDay = day;
    schedule->NumCourts = 2;
    view.SetEventSchedule(schedule);
    view.SetBounds(2000, 3000);
  }
  TEventScheduleBlock* Block(int32_t hour, int32_t minute) {
    TEventScheduleBlock* block = t.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    block->StartTime = At(hour, minute);
    return block;
  }
  TEvent* Event(const char* name) {
    TEvent* event = b.Event(name);
    event->Name = QString::fromLatin1(name);
    return event;
  }
  TEventScheduleItem* Item(TEventScheduleBlock* block, int32_t mat, TDateTime start, TDateTime end,
                           std::initializer_list<TEvent*> events, int32_t partNr = 1, int32_t totalParts = 1) {
    TEventScheduleItem* item = t.EventScheduleItems().Add();
    item->SetID(++ids);
    item->SetBlock(block);
    item->Court = t.Courts()[mat - 1];
    item->StartTime = start;
    item->EndTime = end;
    for (TEvent* event : events) {
      TEventPart* part = t.EventParts().Add();
      part->SetEvent(event);
      part->SetEventScheduleItem(item);
      part->PartNr = partNr;
      part->TotalParts = totalParts;
    }
    return item;
  }
  // The rows of a column that show the item.
  std::vector<int32_t> RowsOf(const TEventScheduleItem* item, int32_t col) {
    std::vector<int32_t> rows;
    for (int32_t r = 1; r < view.Rows(); ++r)
      if (view.Cells(col, r)->Data == item)
        rows.push_back(r);
    return rows;
  }

  TScopedProgramContext context;
  TTournament t;
  TTournamentBuilder b{t};
  TTournamentDay* day = nullptr;
  TEventSchedule* schedule = nullptr;
  TTestEventSchedule view;
  int32_t ids = 0;
};

}  // namespace

TEST(KorvelEventSchedule, LayoutFollowsTheEarliestBlock) {
  struct TRow {
    const char* name;
    int32_t blockHour, blockMinute;  // -1: no block
    int32_t startHour, rows;
    const char* firstTime;
  } rows[] = {
      {"no blocks: from the start hour to 23:00", -1, 0, 9, 57, "09:00"},
      {"a block at 07:30 starts the table at 07:00", 7, 30, 7, 65, "07:00"},
      {"a block at 23:00 keeps twelve hours of rows", 23, 0, 23, 49, "23:00"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    TScheduleDay d;
    if (row.blockHour >= 0)
      d.Block(row.blockHour, row.blockMinute);
    d.view.Init();
    EXPECT_EQ(d.view.StartHour(), row.startHour);
    EXPECT_EQ(d.view.Rows(), row.rows);
    ASSERT_EQ(d.view.VisibleCourts().Count(), 2) << "the schedule's mats, not the tournament's";
    EXPECT_EQ(d.view.CellCount(0), 3);
    EXPECT_EQ(d.view.Cells(2, 0)->Items().At(0)->Text, QStringLiteral("Mat 2"));
    EXPECT_EQ(d.view.Cells(0, 1)->Items().At(1)->Text, QString::fromLatin1(row.firstTime));
  }
  TScheduleDay none;
  none.schedule->NumCourts = 0;
  none.view.Init();
  EXPECT_EQ(none.view.CellCount(1), 2) << "the time column and one empty column without mats";
  EXPECT_EQ(none.view.Cells(0, 56)->Items().At(1)->Text, QStringLiteral("22:45"));
}

TEST(KorvelEventSchedule, ItemsCoverTheirQuarterHours) {
  TScheduleDay d;
  TEventScheduleBlock* block = d.Block(7, 30);
  TEvent* ms = d.Event("MS -60");
  TEventScheduleItem* early = d.Item(block, 1, At(7, 30), At(8, 0), {ms});
  TEventScheduleItem* late = d.Item(block, 2, At(22, 0), At(23, 45), {ms});
  TEventScheduleItem* hidden = d.Item(block, 3, At(8, 0), At(9, 0), {ms});
  TEventScheduleItem* midnight = d.Item(block, 1, At(21, 0), At(0, 0), {ms});
  d.view.Init();
  EXPECT_EQ(d.RowsOf(early, 1), (std::vector<int32_t>{3, 4})) << "07:30 and 07:45";
  EXPECT_EQ(d.view.Cells(1, 3)->Tag, early->ID());
  EXPECT_EQ(d.view.Cells(1, 3)->Items().At(0)->ItemType, 1);
  EXPECT_EQ(d.view.Cells(1, 4)->Items().At(0)->ItemType, 2);
  EXPECT_TRUE(d.view.Cells(1, 3)->FrameTop);
  EXPECT_TRUE(d.view.Cells(1, 4)->FrameBottom);
  const std::vector<int32_t> lateRows = d.RowsOf(late, 2);
  ASSERT_FALSE(lateRows.empty());
  EXPECT_EQ(lateRows.back(), d.view.Rows() - 1) << "cut at the last row";
  const std::vector<int32_t> midnightRows = d.RowsOf(midnight, 1);
  ASSERT_EQ(midnightRows.size(), 8u) << "an end at midnight runs to the last row";
  EXPECT_EQ(midnightRows.front(), 57) << "21:00";
  for (int32_t r = 1; r < d.view.Rows(); ++r)
    EXPECT_NE(d.view.Cells(1, r)->Data, hidden) << "mat 3 is beyond the schedule's mats";

  // Grey before the first block, white inside the blocks.
  EXPECT_EQ(d.view.Filled(1, 1)->Color, clBtnFace);
  EXPECT_EQ(d.view.Filled(2, 2)->Color, clBtnFace);
  EXPECT_EQ(d.view.Filled(2, 3)->Color, clWindow);
  EXPECT_EQ(d.view.Filled(2, 10)->Color, clWindow);
  EXPECT_EQ(d.view.Cells(2, 10)->BottomPenStyle, psDot);
}

TEST(KorvelEventSchedule, ItemRowsNameTheirEventsAndParts) {
  TScheduleDay d;
  TEventScheduleBlock* block = d.Block(9, 0);
  TEvent* ms = d.Event("MS -60");
  TEvent* ws = d.Event("WS -52");
  TEvent* boys = d.Event("BS -40");
  ms->Color = 0x0000FF;  // red as $00BBGGRR
  d.Item(block, 1, At(9, 0), At(10, 0), {ms}, 2, 3);
  d.Item(block, 2, At(9, 0), At(10, 0), {ms, ws, boys});
  d.view.Init();
  struct TRow {
    int32_t col, row;
    const char* text;
  } rows[] = {
      {1, 1, "MS -60"}, {1, 2, "2/3"}, {1, 3, ""},       {2, 1, "MS -60"},
      {2, 2, "WS -52"}, {2, 3, "BS -40"}, {2, 4, ""}, {1, 5, ""},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(d.view.TextAt(row.col, row.row), QString::fromLatin1(row.text)) << row.col << "," << row.row;
  EXPECT_EQ(d.view.Filled(1, 2)->Color, QColor(255, 0, 0)) << "the event's colour";
  EXPECT_EQ(d.view.Filled(1, 1)->HeaderStatus, hsVisible);
  EXPECT_EQ(d.view.Cells(1, 1)->HeaderColor, clSilver) << "an event without a roster";
  EXPECT_EQ(d.view.Filled(1, 2)->HeaderStatus, hsNotVisible);
  EXPECT_EQ(d.view.Cells(1, 1)->Progress, 0) << "no matches: no progress";
}

TEST(KorvelEventSchedule, SelectionAndMovesGoByItem) {
  TScheduleDay d;
  TEventScheduleBlock* block = d.Block(9, 0);
  TEvent* ms = d.Event("MS -60");
  TEvent* ws = d.Event("WS -52");
  TEventScheduleItem* first = d.Item(block, 1, At(9, 0), At(10, 0), {ms});     // rows 1-4
  TEventScheduleItem* second = d.Item(block, 1, At(11, 0), At(11, 30), {ws});  // rows 9-10
  TEventScheduleItem* beside = d.Item(block, 2, At(9, 0), At(9, 30), {ws});    // rows 1-2
  d.view.Init();
  ASSERT_TRUE(d.view.SelectItem(first));
  EXPECT_EQ(d.view.Row(), 1);
  EXPECT_EQ(d.view.Col(), 1);
  EXPECT_TRUE(d.view.IsCellSelected(d.view.Cells(1, 4))) << "the whole item is highlighted";
  EXPECT_FALSE(d.view.IsCellSelected(d.view.Cells(1, 9)));
  EXPECT_EQ(d.view.Filled(1, 3)->Items().At(0)->FontColor, clWhite);
  EXPECT_FALSE(d.view.Filled(2, 1)->Items().At(0)->FontBold) << "another event, not selected: plain";

  d.view.Press(Qt::Key_Down);
  EXPECT_EQ(d.view.Row(), 10) << "the last row of the next item below";
  EXPECT_EQ(d.view.SelectedEventScheduleItem(), second);
  d.view.Press(Qt::Key_Down);
  EXPECT_EQ(d.view.Row(), 10) << "nothing further down";
  d.view.Press(Qt::Key_Up);
  EXPECT_EQ(d.view.Row(), 1) << "the first row of the item above";
  d.view.Press(Qt::Key_Right);
  EXPECT_EQ(d.view.Col(), 2);
  EXPECT_EQ(d.view.SelectedEventScheduleItem(), beside);
  d.view.Press(Qt::Key_Right);
  EXPECT_EQ(d.view.Col(), 2) << "nothing at the edge";

  EXPECT_FALSE(d.view.SelectItem(nullptr));
}

TEST(KorvelEventSchedule, HitTestsAndShowDraw) {
  TScheduleDay d;
  TEventScheduleBlock* block = d.Block(9, 0);
  TEvent* ms = d.Event("MS -60");
  TEventScheduleItem* item = d.Item(block, 2, At(9, 30), At(10, 0), {ms});
  d.view.Init();
  const QPoint inItem = d.view.Centre(2, 3);
  EXPECT_EQ(d.view.EventScheduleItemAt(inItem.x(), inItem.y()), item);
  EXPECT_EQ(d.view.CourtAt(inItem.x(), inItem.y()), d.t.Courts()[1]);
  EXPECT_EQ(d.view.MinutesAt(inItem.x(), inItem.y()), 9 * 60 + 30);
  const QPoint time = d.view.Centre(0, 3);
  EXPECT_EQ(d.view.CourtAt(time.x(), time.y()), nullptr);
  const QPoint header = d.view.Centre(1, 0);
  EXPECT_EQ(d.view.MinutesAt(header.x(), header.y()), 0);
  EXPECT_EQ(d.view.MinutesAt(5000, 9000), 0);
  EXPECT_EQ(d.view.EventScheduleItemAt(d.view.Centre(1, 3).x(), d.view.Centre(1, 3).y()), nullptr);

  TEvent* shown = nullptr;
  d.view.OnShowDraw = [&shown](TKorvelEventSchedule*, TEvent* event) { shown = event; };
  d.view.Press(Qt::Key_F6);
  EXPECT_EQ(shown, nullptr) << "no item selected";
  ASSERT_TRUE(d.view.SelectItem(item));
  d.view.Press(Qt::Key_F6);
  EXPECT_EQ(shown, ms);
}

TEST(KorvelEventSchedule, PrintedHeaderNamesTheDay) {
  TScheduleDay d;
  TFakeClock clock;
  clock.Set(EncodeDate(2025, 3, 8) + At(8, 15));
  d.context->Clock = &clock;
  d.context->Edition = edJX;
  TTournamentInformation* info = d.t.TournamentInformations().Add();
  info->TournamentName = QStringLiteral("Spring Judo Cup");
  d.t.TournamentInformation = info;
  d.t.ClubName = QStringLiteral("Dojo Club");
  TEventScheduleBlock* block = d.Block(9, 0);
  TEvent* ms = d.Event("MS -60");
  ms->Color = 0x80FFFF;
  d.Item(block, 1, At(9, 0), At(10, 30), {ms}, 1, 2);
  d.Item(block, 2, At(9, 15), At(10, 0), {ms, d.Event("WS -52")});
  d.view.Init();
  d.view.SetHasParent(true);
  d.view.SetShowing(true);
  const std::shared_ptr<const TDisplayPage> page = d.view.PaintHeaderToMetaFile();
  ASSERT_TRUE(page);
  // The screen, kept for review beside the test binary.
  const TDisplayPage screen = d.view.Paint();
  const TDisplayPage* body = &screen;
  QImage image(body->Width, std::min(body->Height, 400), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ReplayPage(painter, *body);
  }
  image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("eventschedule.png")));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("schedule.pdf"));
  {
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(page->Width, page->Height), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    ReplayPage(painter, *page);
  }
  const QString text =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("Order of play"))) << text.toStdString();
  EXPECT_TRUE(text.contains(d.day->AsString())) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Spring Judo Cup"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Dojo Club"))) << text.toStdString();

  TTestEventSchedule empty(d.t);
  empty.SetHasParent(true);
  empty.SetShowing(true);
  empty.SetBounds(200, 200);
  EXPECT_TRUE(empty.PaintHeaderToMetaFile()->Items.empty()) << "nothing without a schedule";
}
