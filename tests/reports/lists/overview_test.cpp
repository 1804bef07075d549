#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/eventlist.h"
#include "model/information/eventinfo.h"
#include "model/information/eventstatistic.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reporttournament.h"
#include "reports/lists/qreventstatistics.h"
#include "reports/lists/qroverview.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
class Overview : public ::testing::Test {
 protected:
  Overview() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
  }
  ~Overview() override { SetReportTournament(nullptr); }

  TEventStatistic* Row(TEventStatistics& list, const char* caption) {
    TEventStatistic* row = list.Add();
    row->Caption = QString::fromLatin1(caption);
    return row;
  }
  // The text right-aligned to end at `right` in the row of the text `rowCaption` on the page
  // (1-based); empty for an empty cell.
  static QString CellAt(const TDisplayList& list, int page, const QString& rowCaption, int right) {
    const TDisplayPage& items = list.Pages.at(size_t(page - 1));
    for (const TDisplayItem& caption : items.Items)
      if (caption.Kind == TDisplayItem::Text && caption.TextValue.trimmed() == rowCaption)
        for (const TDisplayItem& item : items.Items)
          if (item.Kind == TDisplayItem::Text && item.Box.top() == caption.Box.top() &&
              item.Box.right() + 1 == right)
            return item.TextValue.trimmed();
    return QStringLiteral("<no cell>");
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
};
}  // namespace

TEST_F(Overview, OneLinePerEventWithTheAverageInTwoDecimals) {
  TEventInfoList list;
  TEventInfo* info = list.Add();
  info->EventName = QStringLiteral("Men's Singles");
  info->NumEntries = 17;
  info->Walkovers = 2;
  info->AvgMinutes = 12.5;
  TqrOverview report;
  report.SetsCaption = QStringLiteral("Games");
  report.GamesCaption = QStringLiteral("Points");
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "Tournament Overview"));
  EXPECT_TRUE(FindText(pages, "Men's Singles"));
  EXPECT_TRUE(FindText(pages, "17"));
  EXPECT_TRUE(FindText(pages, "12.50"));
  EXPECT_TRUE(FindText(pages, "Points")) << "the captions of the overview's list";
  EXPECT_FALSE(FindText(pages, "Sets"));
  const auto walkovers = FindText(pages, "2");
  ASSERT_TRUE(walkovers);
  EXPECT_EQ(walkovers->Box.right() + 1, report.LeftMargin + 1876) << "right-aligned in its column";
}

TEST_F(Overview, StrengthLeavesAnUnrankedEventsAverageEmpty) {
  TEvent* event = B.Event("MS");
  event->Grading = 4;
  TEventList events;
  events.Add(event);
  TqrStrength report;
  report.Init(&events);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "MS"));
  EXPECT_TRUE(FindText(pages, "0")) << "Num Ranked";
  EXPECT_TRUE(FindText(pages, "4")) << "Set Strength";
  EXPECT_EQ(report.lblAvgRank->Caption, QString()) << "no ranked players: no average";
}

// The qualifying rows first, the main rows from the top of a new page; a minimum above 9998
// and every zero print as empty cells.
TEST_F(Overview, StatisticsPrintQualifyingThenMainOnANewPage) {
  TEventStatistics qualifying, main;
  TEventStatistic* q = Row(qualifying, "Q MS");
  q->Matches[1] = 3;
  q->Minimum[1] = 41;
  TEventStatistic* m = Row(main, "MS");
  m->TotalTime[0] = 300;
  m->Average[0] = 75;
  m->Matches[7] = 64;
  const struct {
    const char* Name;
    TEventStatistics* Qualifying;
    int Pages;
    int MainPage;
  } cases[] = {{"both lists", &qualifying, 2, 2}, {"no qualifying rows: no blank page", nullptr, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEventStatistics none;
    TqrEventStatistics report;
    report.Init(&main, c.Qualifying ? c.Qualifying : &none);
    const TDisplayList pages = report.Prepare();
    EXPECT_EQ(pages.PageCount(), c.Pages);
    const auto heading = FindText(pages, "MS");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->Page, c.MainPage);
    EXPECT_TRUE(FindText(pages, "Duration Statistics"));
    const int final = report.LeftMargin + 1389, total = report.LeftMargin + 1526,
              first = report.LeftMargin + 479;
    const int p = c.MainPage;
    EXPECT_EQ(CellAt(pages, p, QStringLiteral("Total time"), total), QStringLiteral("300"));
    EXPECT_EQ(CellAt(pages, p, QStringLiteral("Average"), total), QStringLiteral("75.0"));
    EXPECT_EQ(CellAt(pages, p, QStringLiteral("Minimum"), total), QString()) << "9999: empty";
    EXPECT_EQ(CellAt(pages, p, QStringLiteral("Matches"), final), QString()) << "0: empty";
    EXPECT_EQ(CellAt(pages, p, QStringLiteral("Matches"), first), QStringLiteral("64")) << "the last 128";
    if (c.Qualifying) {
      EXPECT_EQ(CellAt(pages, 1, QStringLiteral("Matches"), final), QStringLiteral("3"));
      EXPECT_EQ(CellAt(pages, 1, QStringLiteral("Minimum"), final), QStringLiteral("41"));
    }
  }
}

TEST_F(Overview, ShuttleStatisticsRenameTheTitleAndTheFirstRow) {
  TEventStatistics none, main;
  Row(main, "MS")->TotalTime[0] = 12;
  TqrEventStatistics report;
  report.Init(&main, &none);
  report.Title = QStringLiteral("Shuttle Statistics");
  report.RowCaptions[0]->Caption = QStringLiteral("Total Shuttles");
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(FindText(pages, "Shuttle Statistics"));
  EXPECT_TRUE(FindText(pages, "Total Shuttles"));
  EXPECT_FALSE(FindText(pages, "Total time"));

  TqrEventStatistics empty;
  empty.Init(&none, &none);
  EXPECT_EQ(empty.Prepare().PageCount(), 1) << "no events: headers and footers only";
}
