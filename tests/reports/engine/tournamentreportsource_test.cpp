#include "foundation/datetime.h"
#include "model/venue/tournamentday.h"
#include "tests/reports/lists/listfixture.h"
#include "reports/engine/tournamentreportsource.h"

#include <QBuffer>

namespace {
// The page header and footer of a print made while a tournament is open read that tournament.
class TournamentReportSource : public ListReportTest {
 protected:
  TournamentReportSource() {
    T.City = QStringLiteral("Delft");
    T.Country = QStringLiteral("NL");
    T.TournamentWebsite = QStringLiteral("open.example.org");
    T.ClubName = QStringLiteral("TC Delft");
    for (int day : {12, 13, 14})
      T.TournamentDays().Add()->Date = EncodeDate(2027, 5, day);
    SetReportTournament(&Source);
  }
  QStringList HeaderTexts() {
    TSampleReport report({});
    TDisplayList list = report.Prepare();
    return PageTexts(list, 1);
  }

  const TTournament* Open = &T;
  TTournamentReportSource Source{[this] { return Open; }};
};

TEST_F(TournamentReportSource, HeaderAndFooterShowTheOpenTournament) {
  const QStringList texts = HeaderTexts();
  for (const char* text : {"Summer Open", "12 - 14 May 2027", "Delft, NL", "open.example.org", "TC Delft",
                           "www.example.org"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << "\n" << texts.join(u'|').toStdString();
}

TEST_F(TournamentReportSource, NoTournamentOpenPrintsTheCaptionsAlone) {
  Open = nullptr;
  const QStringList texts = HeaderTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Date")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Summer Open")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Delft, NL")));
}

TEST_F(TournamentReportSource, InformationOfTheTournamentAndOfAnEvent) {
  QImage logo(4, 2, QImage::Format_RGB32);
  logo.fill(Qt::red);
  QBuffer bytes(&T.LogoPicture);
  bytes.open(QIODevice::WriteOnly);
  logo.save(&bytes, "PNG");
  T.TournamentInformation->Referee = QStringLiteral("R. Eferee");
  T.TournamentInformation->Circuit = QStringLiteral("Summer Tour");
  T.TournamentInformation->TournamentID = QStringLiteral("T-17");

  const TReportTournamentInfo info = Source.Information();
  EXPECT_TRUE(info.HasDays);
  EXPECT_EQ(info.FirstDay, EncodeDate(2027, 5, 12));
  EXPECT_EQ(info.LastDay, EncodeDate(2027, 5, 14));
  EXPECT_EQ(info.Referee, QStringLiteral("R. Eferee"));
  EXPECT_EQ(info.LogoPicture.size(), QSize(4, 2));

  // Without a record of its own an event shows the tournament's general record.
  const TReportEventInfo event = Source.EventTournamentInformation(nullptr);
  EXPECT_EQ(event.TournamentName, QStringLiteral("Summer Open"));
  EXPECT_EQ(event.Circuit, QStringLiteral("Summer Tour"));
  EXPECT_EQ(event.TournamentID, QStringLiteral("T-17"));
}
}  // namespace
