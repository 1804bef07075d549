#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/availability.h"
#include "model/vocabulary/availabilitybits.h"
#include "reports/engine/reportpdf.h"
#include "reports/engine/reporttournament.h"
#include "reports/lists/qrinternetentries.h"
#include "tests/support/localepin.h"
#include "tests/support/money.h"
#include "tests/support/pdftools.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
constexpr TDateTime kCardDay = 46204;  // 1 July 2026

class EntryCards : public ::testing::Test {
 protected:
  EntryCards() {
    Header.Info.TournamentName = QStringLiteral("Summer Open");
    SetReportTournament(&Header);
  }
  ~EntryCards() override { SetReportTournament(nullptr); }

  TPlayer* Person(const char* name) {
    TPlayer* player = B.Person(name);
    Players.Add(player);
    return player;
  }
  TAvailability* Day(TPlayer* player, TDateTime date, std::initializer_list<int> bits) {
    TAvailability* a = T.Availabilities().Add();
    a->Date = date;
    for (int bit : bits)
      IncludeAvailabilityBit(a->AvailabilityBits, bit);
    player->Availability().Add(a);
    return a;
  }
  void Answer(TPlayer* player, int32_t type, const char* name, int32_t quantity, const char* fee) {
    TEntryFormItem* item = T.EntryFormItems().Add();
    item->FieldType = type;
    item->FieldName = QString::fromLatin1(name);
    item->Fee = Money(fee);
    TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
    answer->Quantity = quantity;
    answer->Text = QStringLiteral("large");
    answer->SetEntryFormItem(item);
    answer->SetPlayer(player);
  }
  TDisplayList Print(bool onePerPage) {
    TqrInternetEntries report;
    report.Init(&Players);
    report.OnePerPage = onePerPage;
    return report.Prepare(TReportTarget::Pdf);
  }
  static QString PageText(const TDisplayPage& page) {
    QString text;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text)
        text += item.TextValue + QLatin1Char('\n');
    return text;
  }

  TScopedProgramContext Context;
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TPlayerList Players;
};
}  // namespace

TEST(AvailabilityGrid, MarksTheFullHourAndHalfPastQuartersOfHoursEightToTwentyTwo) {
  TTournament t;
  TAvailability* a = t.Availabilities().Add();
  using M = TQRAvailability;
  const struct {
    const char* Name;
    std::vector<int> Bits;
    int Hour;
    M::TMark Mark;
  } cases[] = {
      {"8:00 and 8:30: full cross", {32, 34}, 8, M::mkBoth},
      {"the full hour only: left half", {40}, 10, M::mkFullHour},
      {"half past only: right half", {90}, 22, M::mkHalfPast},
      {"quarter past and to are not shown", {33, 35}, 8, M::mkNone},
      {"hours before 8 are outside the grid", {0, 2, 28, 30}, 8, M::mkNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearAvailabilityBits(a->AvailabilityBits);
    for (int bit : c.Bits)
      IncludeAvailabilityBit(a->AvailabilityBits, bit);
    const auto marks = M::Marks(*a);
    for (int i = 0; i < M::HourCount; ++i)
      EXPECT_EQ(marks[i], M::FirstHour + i == c.Hour ? c.Mark : M::mkNone) << "hour " << M::FirstHour + i;
  }
}

TEST_F(EntryCards, MemoAndEventsTexts) {
  TPlayer* ann = Person("Adams");
  const struct {
    const char* Info;
    const char* Memo;
    const char* Expected;
  } cases[] = {
      {"", "late arrival", "late arrival"},
      {"paid online", "", "paid online"},
      {"paid online", "late arrival", "paid online\r\nlate arrival"},
  };
  for (const auto& c : cases) {
    ann->OnlineEntryInfo = QString::fromLatin1(c.Info);
    ann->Memo = QString::fromLatin1(c.Memo);
    EXPECT_EQ(TqrInternetEntries::MemoText(*ann), QString::fromLatin1(c.Expected));
  }

  TPlayer* bob = Person("Baker");
  bob->MemberID = QStringLiteral("777");
  TEvent* singles = B.Event("MS");
  TEvent* doubles = B.Event("MD");
  doubles->EventType = 2;
  B.Entry(singles)->SetPlayer1(ann);
  TEntry* pair = B.Entry(doubles);
  pair->SetPlayer1(ann);
  pair->SetPlayer2(bob);
  const QString events = TqrInternetEntries::EventsText(*ann);
  EXPECT_EQ(events, singles->FullName() + "\r\n" + doubles->FullName() + " " + bob->FormatName() + " (777)\r\n");
}

// A card never splits; with one card per page each starts a page and the last one adds no
// empty page.
TEST_F(EntryCards, CardsKeepWholeAndOnePerPageBreaksAfterTheLastSection) {
  for (int i = 0; i < 3; ++i)
    Person(qPrintable(QStringLiteral("Player%1").arg(i)));
  EXPECT_EQ(Print(false).PageCount(), 2) << "two 13 cm cards fit on A4, the third moves on";
  EXPECT_EQ(Print(true).PageCount(), 3);

  // The first card grows past half a page: the second no longer fits beside it.
  TPlayer* first = Players.Items(0);
  for (int d = 0; d < 12; ++d)
    Day(first, kCardDay + d, {32, 34});
  const TDisplayList pages = Print(false);
  ASSERT_EQ(pages.PageCount(), 2);
  EXPECT_TRUE(PageText(pages.Pages[0]).contains(QStringLiteral("Player0")));
  EXPECT_FALSE(PageText(pages.Pages[0]).contains(QStringLiteral("Player1")));
  EXPECT_TRUE(PageText(pages.Pages[1]).contains(QStringLiteral("Player2")));
}

TEST_F(EntryCards, PdfShowsNamesSectionsAndOneCardAPage) {
  TPlayer* ann = Person("Adams");
  ann->FirstName = QStringLiteral("Ann");
  ann->Gender = 2;
  Answer(ann, ftNumber, "Dinner", 2, "12.50");
  Answer(ann, ftYesNo, "Parking", 0, "3.00");
  Answer(ann, ftText, "Shirt", 0, "0");
  TPayment* payment = T.Payments().Add();
  payment->Amount = Money("25.00");
  payment->PaymentDate = kCardDay;
  payment->SetPlayer(ann);
  Day(ann, kCardDay + 1, {32, 34, 48});
  Day(ann, kCardDay, {});
  TPlayer* bob = Person("Baker");

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("cards.pdf"));
  SaveDisplayListPdf(Print(true), file);
#ifdef JX_ARTIFACTS_DIR
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  QFile::remove(QStringLiteral(JX_ARTIFACTS_DIR "/entrycards.pdf"));
  QFile::copy(file, QStringLiteral(JX_ARTIFACTS_DIR "/entrycards.pdf"));
#endif
  const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
  const QString page1 = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("1"), file,
                                                              QStringLiteral("-")});
  for (const char* text : {"Entry Card", "Summer Open", "Adams", "Ann", "Extra Items", "Dinner", "25.00",
                           "Parking", "No", "Shirt", "large", "Payments", "Availability", "F"})
    EXPECT_TRUE(page1.contains(QString::fromLatin1(text))) << text << "\n" << page1.toStdString();
  EXPECT_FALSE(page1.contains(bob->LastName));
  const QString page2 = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), file,
                                                              QStringLiteral("-")});
  EXPECT_TRUE(page2.contains(QStringLiteral("Baker")));
  EXPECT_FALSE(page2.contains(QStringLiteral("Extra Items"))) << "sections only with content";
  // The days print in date order.
  EXPECT_LT(page1.indexOf(QStringLiteral("01/07/2026")), page1.indexOf(QStringLiteral("02/07/2026")));
}
