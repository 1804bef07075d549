#include "tests/support/localepin.h"
#include "foundation/programcontext.h"
#include "reports/federation/qordeadlineheader.h"
#include "reports/engine/reporttournament.h"
#include "samplereport.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

namespace {
constexpr int kLeft = 127, kTop = 127, kBandWidth = 2100 - 254;
constexpr int kFooterTop = 2970 - 127 - TSampleReport::kFooterHeight;

class ReportHeaderFooter : public ::testing::Test {
 protected:
  TScopedProgramContext Context;
  // Short date dd/mm/yyyy, long time hh:nn:ss.
  TScopedLocale Locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
  TFakeClock Clock{EncodeDate(2025, 7, 5) + EncodeTime(14, 30, 15, 0)};
  TStaticReportTournament Tournament;
  void SetUp() override {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    Context->Clock = &Clock;
    Tournament.Info.TournamentName = "Summer Open";
    Tournament.Info.City = "Delft";
    Tournament.Info.Country = "NL";
    Tournament.Info.TournamentWebsite = "example.org";
    SetReportTournament(&Tournament);
  }
  void TearDown() override { SetReportTournament(nullptr); }

  TDisplayPage FirstPage() {
    TSampleReport report({});
    return report.Prepare().Pages.at(0);
  }
  static int TextHeight(int size, bool bold) {
    TReportCanvas c;
    c.Font.Size = size;
    c.Font.Bold = bold;
    return c.TextHeight("0");
  }
  static const TDisplayItem* Text(const TDisplayPage& page, const QString& text) {
    for (const auto& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue == text)
        return &item;
    return nullptr;
  }
};

TEST_F(ReportHeaderFooter, HeaderHeightByEdition) {
  const struct {
    int edition, pixels, tenths;
  } cases[] = {{edJX, 76, 201}, {edRERUD, 96, 254}, {edMVJX, 96, 254}, {3, 76, 201}};
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    EXPECT_EQ(TQRKorvelHeader::HeaderHeightPixels(), c.pixels) << c.edition;
    EXPECT_EQ(int(TQRKorvelHeader::HeaderHeight() * 10 + 0.5), c.tenths) << c.edition;
  }
}

TEST_F(ReportHeaderFooter, GeneralHeaderGeometry) {
  TDisplayPage page = FirstPage();
  const TDisplayItem* name = Text(page, "Summer Open");
  const TDisplayItem* title = Text(page, "Players");
  ASSERT_TRUE(name && title);
  EXPECT_EQ(name->Box.topLeft(), QPoint(kLeft, kTop));
  EXPECT_EQ(name->Font.Size, 16);
  EXPECT_EQ(title->Box.topLeft(), QPoint(kLeft, kTop + TextHeight(16, true)));
  EXPECT_TRUE(title->Font.Italic && title->Font.Bold);
  EXPECT_EQ(title->Font.Size, 10);

  const int labelRow = kTop + TextHeight(16, true) + TextHeight(10, true) + TextHeight(6, true);
  const int valueRow = labelRow + TextHeight(6, true) - 3;
  const struct {
    QString label, value;
    int dx;
  } columns[] = {{"Date", "", 0}, {"City, Country", "Delft, NL", 400}, {"Website", "example.org", 800}};
  for (const auto& c : columns) {
    const TDisplayItem* label = Text(page, c.label);
    ASSERT_TRUE(label) << c.label.toStdString();
    EXPECT_EQ(label->Box.topLeft(), QPoint(kLeft + c.dx, labelRow));
    EXPECT_EQ(label->Font.Size, 6);
    if (c.value.isEmpty())
      continue;
    const TDisplayItem* value = Text(page, c.value);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Box.topLeft(), QPoint(kLeft + c.dx, valueRow));
    EXPECT_EQ(value->Font.Size, 8);
  }
  // The rule 0.3 mm above the band's bottom edge, 0.5 mm wide.
  bool rule = false;
  for (const auto& item : page.Items)
    if (item.Kind == TDisplayItem::Line && item.PenWidth == 5)
      rule =
          item.From == QPoint(kLeft, kTop + 201 - 3) && item.To == QPoint(kLeft + kBandWidth, kTop + 201 - 3);
  EXPECT_TRUE(rule);
}

TEST_F(ReportHeaderFooter, PlaceAndDates) {
  const struct {
    QString city, country, place;
  } places[] = {{"Delft", "NL", "Delft, NL"}, {"", "NL", "NL"}, {"Delft", "", "Delft"}};
  for (const auto& c : places) {
    Tournament.Info.City = c.city;
    Tournament.Info.Country = c.country;
    EXPECT_TRUE(Text(FirstPage(), c.place)) << c.place.toStdString();
  }
  const struct {
    TDateTime first, last;
    QString text;
  } dates[] = {
      {EncodeDate(2025, 7, 5), EncodeDate(2025, 7, 5), "05 Jul 2025"},
      {EncodeDate(2025, 7, 3), EncodeDate(2025, 7, 5), "03 - 05 Jul 2025"},
      {EncodeDate(2025, 6, 30), EncodeDate(2025, 7, 2), "30 Jun - 02 Jul 2025"},
      {EncodeDate(2024, 12, 30), EncodeDate(2025, 1, 2), "30 Dec 2024 - 02 Jan 2025"},
  };
  for (const auto& d : dates) {
    Tournament.Info.HasDays = true;
    Tournament.Info.FirstDay = d.first;
    Tournament.Info.LastDay = d.last;
    EXPECT_TRUE(Text(FirstPage(), d.text)) << d.text.toStdString();
  }
}

TEST_F(ReportHeaderFooter, LongTournamentNameShrinksToTheEditionsFloor) {
  const struct { int edition, floor; } cases[] = {{edJX, 7}, {edDEZURA, 8}};
  const QString longName = QString("Extraordinarily Long Tournament Name ").repeated(6);
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    Tournament.Info.TournamentName = longName;
    Tournament.Event.TournamentName = longName;
    EXPECT_EQ(Text(FirstPage(), longName)->Font.Size, c.floor) << c.edition;
  }
}

TEST_F(ReportHeaderFooter, GeneralFooterGeometry) {
  Tournament.Info.ClubName = "TC Delft";
  Tournament.Info.Website = "www.example.com";
  TDisplayPage page = FirstPage();
  const QRect box(kLeft, kFooterTop, kBandWidth, TSampleReport::kFooterHeight);
  const TDisplayItem* stamp = Text(page, "Page 1          05/07/2025 14:30:15");
  const TDisplayItem* title = Text(page, "Palvento Test");
  const TDisplayItem* club = Text(page, "TC Delft");
  const TDisplayItem* web = Text(page, "www.example.com");
  ASSERT_TRUE(stamp && title && club && web);
  const int h0 = TextHeight(8, true);
  EXPECT_EQ(club->Box, box);
  EXPECT_EQ(web->Box, box);
  EXPECT_TRUE(web->Flags & dtRight);
  EXPECT_EQ(stamp->Box, box.adjusted(0, h0, 0, 0));
  EXPECT_FALSE(stamp->Font.Bold);
  EXPECT_EQ(title->Box, box.adjusted(0, h0, 0, 0));
  EXPECT_TRUE(title->Flags & dtRight);
  bool topLine = false;
  for (const auto& item : page.Items)
    if (item.Kind == TDisplayItem::Line && item.PenWidth == 2)
      topLine = item.From == QPoint(kLeft, kFooterTop) && item.To == QPoint(kLeft + kBandWidth, kFooterTop);
  EXPECT_TRUE(topLine);
}

TEST_F(ReportHeaderFooter, MidnightLeavesTheTimeOut) {
  Clock.Set(EncodeDate(2025, 1, 2));
  EXPECT_TRUE(Text(FirstPage(), "Page 1          02/01/2025"));
}

TEST_F(ReportHeaderFooter, FederationEditionsPrintNoStandardFooterButTheSignature) {
  Context->Edition = edRURODE;
  Tournament.Info.Referee = "J. Referee";
  TSampleReport report({});
  TDisplayPage page = report.Prepare().Pages.at(0);
  for (const auto& item : page.Items) {
    const int top = item.Kind == TDisplayItem::Line ? item.From.y() : item.Box.top();
    EXPECT_LT(top, kFooterTop) << item.TextValue.toStdString();
  }
  EXPECT_FALSE(Text(page, "Palvento Test"));

  report.FooterControl->FooterType = ftQORSignature;
  report.FooterControl->Caption = "Referee";
  page = report.Prepare().Pages.at(0);
  const int right = kLeft + kBandWidth;
  EXPECT_TRUE(Text(page, " Referee"));
  EXPECT_TRUE(Text(page, " Signature"));
  const TDisplayItem* referee = Text(page, " J. Referee");
  ASSERT_TRUE(referee);
  EXPECT_EQ(referee->Box,
            QRect(QPoint(right - 500, kFooterTop + 40), QPoint(right - 1, kFooterTop + 74 - 1)));
  EXPECT_TRUE(referee->Flags & dtBottom);
  std::vector<std::pair<QPoint, QPoint>> lines;
  for (const auto& item : page.Items)
    if (item.Kind == TDisplayItem::Line && item.PenWidth == 3)
      lines.push_back({item.From, item.To});
  const std::vector<std::pair<QPoint, QPoint>> expected = {
      {{kLeft, kFooterTop + 40}, {right, kFooterTop + 40}},
      {{right - 900, kFooterTop}, {right - 900, kFooterTop + 74}},
      {{right - 500, kFooterTop}, {right - 500, kFooterTop + 74}},
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(ReportHeaderFooter, FederationHeaderFields) {
  Context->Edition = edRERUD;
  Tournament.Info.WeekOf = EncodeDate(2025, 7, 7);
  Tournament.Info.Location = "Delft,NL";
  Tournament.Event = {"Federation Open", "World Circuit", 250000, "25,000", 0, "", "K-17",
                      "Referee",         "A. Ref"};
  TDisplayPage page = FirstPage();
  const struct {
    QString text;
    int dx, dy, size;
  } cases[] = {
      {"Federation Open", 0, 0, 16},    {"World Circuit", 0, 80, 10},  {"Week of", 0, 180, 6},
      {"07 JUL 2025", 0, 210, 8},       {"City,Country", 250, 180, 6}, {"Delft,NL", 250, 210, 8},
      {"Prize Money US$", 800, 180, 6}, {"25,000", 800, 210, 8},       {"Tourn. Key", 1050, 180, 6},
      {"K-17", 1050, 210, 8},
  };
  for (const auto& c : cases) {
    const TDisplayItem* item = Text(page, c.text);
    ASSERT_TRUE(item) << c.text.toStdString();
    EXPECT_EQ(item->Box.topLeft(), QPoint(kLeft + c.dx, kTop + c.dy)) << c.text.toStdString();
    EXPECT_EQ(item->Font.Size, c.size) << c.text.toStdString();
  }
  const TDisplayItem* referee = Text(page, "A. Ref ");
  ASSERT_TRUE(referee);
  EXPECT_TRUE(referee->Flags & dtRight);
  EXPECT_FALSE(Text(page, "Grade"));
}

TEST_F(ReportHeaderFooter, DeadlineHeader) {
  struct Case {
    const char* name;
    TDateTime when;
    QString place;
    QStringList present, absent;
  };
  const TDateTime day = EncodeDate(2025, 7, 5);
  const Case cases[] = {
      {"date and time",
       day + EncodeTime(9, 30, 0, 0),
       "Club",
       {"Saturday", "05 Jul 2025", "09:30", "Club"},
       {}},
      {"date at midnight", day, "", {"Saturday", "05 Jul 2025"}, {"00:00"}},
      {"no deadline", 0, "Hall", {" Sign-in deadline:", "Hall"}, {"Saturday"}},
  };
  for (const Case& c : cases) {
    TReport report;
    TDisplayPage page;
    report.Canvas().SetPage(&page);
    TQRQORDeadlineHeader header;
    header.Width = 1800;
    header.Height = 120;
    header.DateTime = c.when;
    header.Place = c.place;
    header.Print(report, 0, 0);
    for (const QString& text : c.present)
      EXPECT_TRUE(Text(page, text)) << c.name << " " << text.toStdString();
    for (const QString& text : c.absent)
      EXPECT_FALSE(Text(page, text)) << c.name << " " << text.toStdString();
    EXPECT_TRUE(Text(page, "Day")) << c.name;
  }
  TReport report;
  TDisplayPage page;
  report.Canvas().SetPage(&page);
  TQRQORDeadlineHeader header;
  header.Width = 1600;
  header.Height = 120;
  header.Place = QString("A very long place name indeed ").repeated(4);
  header.Print(report, 0, 0);
  EXPECT_EQ(Text(page, header.Place)->Font.Size, 5);
  header.FreeText = "Ask at the desk";
  page.Items.clear();
  header.Print(report, 0, 0);
  EXPECT_TRUE(Text(page, " Ask at the desk"));
  EXPECT_FALSE(Text(page, "Day"));
}
}  // namespace
