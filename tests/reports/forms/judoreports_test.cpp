#include "reports/forms/judoreports.h"

#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "model/events/eventlist.h"
#include "model/information/tournamentinformation.h"
#include "model/people/entrylist.h"
#include "reports/engine/reportpdf.h"
#include "tests/scheduling/judofixture.h"
#include "tests/support/localepin.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

// Weight classes of one category with weighed players of two clubs.
class JudoReports : public ::testing::Test {
 protected:
  JudoReports() {
    Context->ProductTitle = QStringLiteral("Palvento Test");
    T.TournamentInformation = T.TournamentInformations().Add();
    T.TournamentInformation->TournamentName = QStringLiteral("Spring Judo Cup");
    Juniors = F.League("Juniors");
    Middle = F.WeightClass(Juniors, 60, 66, F.Block);
    Heavy = F.WeightClass(Juniors, 66, 73, F.Block);
    North = F.Club("North Dojo");
    South = F.Club("South Dojo");
  }

  // The texts of each page, trimmed.
  static std::vector<QStringList> PageTexts(TReport& report) {
    const TDisplayList list = report.Prepare();
    std::vector<QStringList> pages;
    for (const TDisplayPage& page : list.Pages) {
      QStringList texts;
      for (const QString& text : page.Texts())
        texts << text.trimmed();
      pages.push_back(texts);
    }
    return pages;
  }

  // Writes the report's PDF beside the other printed forms and returns its text.
  static QString PdfText(TReport& report, const QString& name, int expectedPages) {
    QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
    const QString file = QStringLiteral(JX_ARTIFACTS_DIR "/") + name + QStringLiteral(".pdf");
    SaveDisplayListPdf(report.Prepare(TReportTarget::Pdf), file);
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {file})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(expectedPages))))
        << name.toStdString();
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  }

  std::vector<TEntry*> Entries(std::initializer_list<TEvent*> events) {
    std::vector<TEntry*> entries;
    for (TEvent* event : events)
      for (TEntry* entry : event->Entries())
        entries.push_back(entry);
    return entries;
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{EnglishUS()};
  TTournament T;
  TJudoFixture F{T};
  TLeague* Juniors = nullptr;
  TEvent *Middle = nullptr, *Heavy = nullptr;
  TClub *North = nullptr, *South = nullptr;
};

TEST_F(JudoReports, WeighListGivesEachEventItsPagesUnlessMerged) {
  F.Player("Young", Middle, 63, North)->entryWeight = 64;
  F.Player("Adams", Middle, 65, South);
  F.Player("Baker", Heavy, 70, North);
  TEntryList list;
  for (TEntry* entry : Entries({Middle, Heavy}))
    list.Add(entry);
  list.SortName();
  std::vector<TEntry*> entries(list.begin(), list.end());
  TqrWeighList report(T);
  report.Init(&entries);
  const std::vector<QStringList> pages = PageTexts(report);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].contains("Weighlist " + Middle->FullName())) << Std(pages[0].join(u'|'));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Adams")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("64.0")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("North Dojo")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Baker")));
  EXPECT_TRUE(pages[1].contains("Weighlist " + Heavy->FullName()));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Baker")));

  list.SortPlayerName();
  entries.assign(list.begin(), list.end());
  report.MergeList = true;
  const QString text = PdfText(report, QStringLiteral("judo-weighlist-merged"), 1);
  EXPECT_LT(text.indexOf(QStringLiteral("Adams")), text.indexOf(QStringLiteral("Baker")));
  EXPECT_LT(text.indexOf(QStringLiteral("Baker")), text.indexOf(QStringLiteral("Young")));
}

TEST_F(JudoReports, NineStackedWeighCardsFillThreePages) {
  const char* names[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
  TEntryList list;
  for (const char* name : names)
    list.Add(F.Player(name, Middle, 62, North)->Entries().Items(0));
  list.SortStacked(4);
  const std::vector<TEntry*> entries(list.begin(), list.end());
  ASSERT_EQ(entries.size(), 12u);
  TqrWeighCards report(T);
  report.Init(&entries);
  const std::vector<QStringList> pages = PageTexts(report);
  ASSERT_EQ(pages.size(), 3u);
  // Page 1 holds entries 1, 4, 7 and an empty card.
  for (const char* name : {"P1", "P4", "P7"})
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(name))) << name << Std(pages[0].join(u'|'));
  EXPECT_EQ(pages[0].count(QStringLiteral("Spring Judo Cup")), 4);
  EXPECT_EQ(pages[0].count(QStringLiteral("08:00 - 09:00")), 3);
  EXPECT_TRUE(pages[2].contains(QStringLiteral("P9")));
  const QString text = PdfText(report, QStringLiteral("judo-weighcards-stacked"), 3);
  for (const char* caption : {"Player ID", "Name", "Club", "Country", "Event", "Weigh Time"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(caption))) << caption;
}

TEST_F(JudoReports, AMissingLogoLeavesTheTitleTheFullWidth) {
  T.Logo = QStringLiteral("/nonexistent/logo.png");
  T.TournamentInformation->TournamentName = QString(60, u'W');
  F.Player("Clark", Middle, 62, North);
  const std::vector<TEntry*> entries = Entries({Middle});
  TqrWeighCards report(T);
  report.Init(&entries);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  EXPECT_TRUE(list.Pages[0].Texts().contains(QString(60, u'W')));
}

TEST_F(JudoReports, CoachCardsOncePerCard) {
  T.PlayersPerCoach = 5;
  T.MaxCoaches = 5;
  for (int i = 0; i < 11; ++i)
    F.Player("N", i % 2 ? Middle : Heavy, 62, North);
  for (int i = 0; i < 4; ++i)
    F.Player("S", Middle, 62, South);
  EXPECT_EQ(North->CoachCards(F.Day), 3);
  T.MaxCoaches = 2;
  EXPECT_EQ(North->CoachCards(F.Day), 2);
  const std::vector<TClub*> cards = {North, North, South};
  TqrCoachCards report(T);
  report.TournamentDay = F.Day;
  report.Init(&cards);
  const std::vector<QStringList> pages = PageTexts(report);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].count(QStringLiteral("COACH")), 3);
  EXPECT_EQ(pages[0].count(QStringLiteral("North Dojo")), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("11")));
  const QString text = PdfText(report, QStringLiteral("judo-coachcards"), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Num. players")));

  const std::vector<TClub*> clubs = {North, South};
  TqrCoachList coaches;
  coaches.TournamentDay = F.Day;
  coaches.Init(&clubs);
  const std::vector<QStringList> listPages = PageTexts(coaches);
  ASSERT_EQ(listPages.size(), 1u);
  EXPECT_TRUE(listPages[0].contains("Coaches " + F.Day->AsString())) << Std(listPages[0].join(u'|'));
}

TEST_F(JudoReports, MatPlanningNamesTheMatsInPartOrder) {
  TCourt* one = F.Mat("Mat 1");
  TCourt* two = F.Mat("Mat 2");
  TEventScheduleItem* second = F.Item(two, TJudoFixture::Hm(9, 30), 45, Middle);
  TEventScheduleItem* first = F.Item(one, TJudoFixture::Hm(9, 30), 45, Middle);
  second->EventParts().Items(0)->PartNr = 2;
  first->EventParts().Items(0)->PartNr = 1;
  EXPECT_EQ(Std(TqrScheduleJudo::EventMats(*Middle)), "Mat 1, Mat 2");
  EXPECT_TRUE(TqrScheduleJudo::EventMats(*Heavy).isEmpty());
  const std::vector<TEvent*> events = {Middle, Heavy};
  TqrScheduleJudo report;
  report.Init(&events);
  const QString text = PdfText(report, QStringLiteral("judo-matplanning"), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Mat Planning")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mat 1, Mat 2")));
  EXPECT_TRUE(text.contains(QStringLiteral("8:00 AM - 9:00 AM")));
}

}  // namespace
