#include "finance/qrltaforms.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "moneyfixture.h"
#include "tests/reports/engine/pageprobe.h"

using LTAForms = MoneyTest;

// The entry analysis: the title block on the first page only, a row per event with its
// entries and three boxes; without events one row with the empty cells' texts.
TEST_F(LTAForms, AdministrationFormListsEventsUnderTheTitleBlock) {
  std::vector<TEvent*> events;
  for (int i = 1; i <= 40; ++i) {
    TEvent* event = B.Event("");
    event->Name = QStringLiteral("Event %1").arg(i);
    events.push_back(event);
  }
  B.Entry(events[0]);
  B.Entry(events[0]);
  TqrLTA_Administration form;
  form.TournamentName = QStringLiteral("Avon Open");
  form.TournamentNr = QStringLiteral("T-123");
  form.PlayingDates = QStringLiteral("03 - 05 Jul 2026");
  form.Init(&events);
  Runner.Run(form);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  ASSERT_EQ(Runner.Runs[0].Pages, 2);
  const QStringList first = PageTexts(Runner.Runs[0].List.Pages[0]);
  const QStringList second = PageTexts(Runner.Runs[0].List.Pages[1]);
  EXPECT_TRUE(first.contains(QStringLiteral("Section 1:")));
  EXPECT_FALSE(second.contains(QStringLiteral("Section 1:")));
  EXPECT_EQ(first.value(first.indexOf(QStringLiteral("Event 1")) + 1), QStringLiteral("2"));
  EXPECT_EQ(first.value(first.indexOf(QStringLiteral("Event 2")) + 1), QStringLiteral("0"))
      << "no entries shows 0";
  EXPECT_TRUE(second.contains(QStringLiteral("Event 40")));
  for (const char* text : {"Avon Open", "T-123", "03 - 05 Jul 2026", "Good", "Acceptable", "Unsatisfactory"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(text))) << text;
  // Each event row: three 4.5 mm boxes.
  const TPageProbe probe(Runner.Runs[0].List.Pages[1]);
  int boxes = 0;
  for (const TDisplayItem& item : Runner.Runs[0].List.Pages[1].Items)
    boxes += item.Kind == TDisplayItem::Rectangle && item.Box.width() == 45 && item.Box.height() == 45;
  EXPECT_EQ(boxes, 3 * second.count(QStringLiteral("Good")));
  const QString pdf = PdfText();
  EXPECT_TRUE(pdf.contains(QStringLiteral("LTA Sanctioned Tournament Administration / Entry Analysis Form")));

  const std::vector<TEvent*> none;
  form.Init(&none);
  Runner.Run(form);
  const QStringList empty = PageTexts(Runner.Runs[1].List.Pages[0]);
  EXPECT_EQ(empty.count(QStringLiteral("Events")), 2) << "the heading and the empty row";
  EXPECT_TRUE(empty.contains(QStringLiteral("Entries")));
  Runner.KeepForReview(QStringLiteral("ltaadministration"));
}

// The income summary is a fixed form: its rows verbatim, one page.
TEST_F(LTAForms, IncomeFormPrintsItsFixedRows) {
  TqrLTA_Income form;
  Runner.Run(form);
  ASSERT_EQ(Runner.Runs[0].Pages, 1);
  const QStringList texts = PageTexts(Runner.Runs[0].List.Pages[0]);
  for (const char* row : {"Income:", "LTA Administration Fee expected (see LTA Conditions of Sanction)",
                          "Uses ball sales", "Total Income:", "Expenditure:",
                          "Facility (only if run at a commercial centre)", "On-court Officials",
                          "Total Expenditure:", "Surpluss/(Shortfall) of INCOME over EXPENDITURE:",
                          "Name of reporting official", "Position", "Signed", "Dated"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(row))) << row;
  EXPECT_EQ(texts.count(QStringLiteral("Other")), 2);
  Runner.KeepForReview(QStringLiteral("ltaincome"));
}
