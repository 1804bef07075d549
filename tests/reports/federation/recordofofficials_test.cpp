#include "foundation/displayformat.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "qorfixture.h"
#include "reports/federation/qrofficiallabel.h"
#include "reports/federation/qrofficials.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>

namespace {
// A tournament from Monday 2 June to Sunday 8 June 2025.
class RecordOfOfficials : public ::testing::Test {
 protected:
  RecordOfOfficials() {
    for (int d = 2; d <= 8; ++d) {
      TTournamentDay* day = F.T->TournamentDays().Add();
      day->Date = EncodeDate(2025, 6, d);
    }
  }
  TOfficial* Official(const char* name, int32_t function) {
    TOfficial* o = F.T->Officials().Add();
    o->Name = QString::fromLatin1(name);
    o->FirstName = QStringLiteral("Pat");
    o->QORfunction = function;
    o->OfficialID = QStringLiteral("R-1");
    return o;
  }
  TMatch* Match(TOfficial* umpire, int day, int32_t status) {
    TMatch* m = F.T->Matches().Add();
    m->SetPlayTime(EncodeDate(2025, 6, day) + EncodeTime(10, 0, 0, 0));
    m->SetScoreStatus(status);
    m->SetOfficial1(umpire);
    return m;
  }
  static QString Joined(const std::array<QString, TQROfficialLabel::DayColumns>& values) {
    QStringList list;
    for (const QString& v : values)
      list << (v.isEmpty() ? QStringLiteral("-") : v);
    return list.join(u' ');
  }
  TQORFixture F{edRERUD};
};
}  // namespace

TEST_F(RecordOfOfficials, DayColumnsRunFromTheDayBeforeTheFirst) {
  TOfficial* judge = Official("Line", 12);
  judge->SetStartDate(EncodeDate(2025, 6, 3));
  judge->SetEndDate(EncodeDate(2025, 6, 5));
  const auto row = TQROfficialLabel::RowValues(*F.T, *judge);
  EXPECT_EQ(row.Weekdays[0], FormatShortDayName(EncodeDate(2025, 6, 1))) << "the Sunday before";
  EXPECT_EQ(row.Weekdays[7], FormatShortDayName(EncodeDate(2025, 6, 8)));
  EXPECT_TRUE(row.Weekdays[8].isEmpty()) << "no weekday past the last day";
  EXPECT_EQ(Joined(row.Days), QStringLiteral("- - X X X - - - - - - -"));
  EXPECT_EQ(row.Total, QStringLiteral("3"));
  EXPECT_FALSE(row.NonRegistered);
}

// A chair umpire's boxes count matches per tournament day; walkovers do not count.
TEST_F(RecordOfOfficials, ChairUmpireCountsMatches) {
  TOfficial* chair = Official("Chair", 10);
  for (int i = 0; i < 4; ++i)
    Match(chair, 2, i == 3 ? 2 : 0);
  Match(chair, 2, 1);  // a walkover
  Match(chair, 4, 10);
  Match(chair, 4, 4);  // not played
  // A match in the order of play counts on that day, whatever its planned date.
  TMatch* moved = Match(chair, 2, 11);
  TOrderOfPlay* oop = F.T->OrderOfPlays().Add();
  oop->TournamentDay = F.T->TournamentDays().ItemByDate(EncodeDate(2025, 6, 6));
  TOrderOfPlayItem* item = F.T->OrderOfPlayItems().Add();
  item->SetOrderOfPlay(oop);
  item->SetMatch(moved);
  const auto row = TQROfficialLabel::RowValues(*F.T, *chair);
  EXPECT_EQ(Joined(row.Days), QStringLiteral("- 4 0 1 0 1 0 0 - - - -"));
  EXPECT_EQ(row.Total, QStringLiteral("6"));
}

// Decision: matches count on every day of a long tournament, not only the first 31.
TEST_F(RecordOfOfficials, MatchesAfterTheThirtyFirstDayCount) {
  for (int d = 9; d <= 40; ++d) {
    TTournamentDay* day = F.T->TournamentDays().Add();
    day->Date = EncodeDate(2025, 6, 2) + d - 2;
  }
  TOfficial* chair = Official("Chair", 10);
  TMatch* late = F.T->Matches().Add();
  late->SetPlayTime(EncodeDate(2025, 6, 2) + 38);
  late->SetOfficial1(chair);
  EXPECT_EQ(TQROfficialLabel::RowValues(*F.T, *chair).Total, QStringLiteral("1"));
}

TEST_F(RecordOfOfficials, CertificationNationalityAndRemarks) {
  TOfficial* referee = Official("Ref", 1);
  referee->RefereeCertification = 1;
  referee->OfficialID = QStringLiteral("  ");
  referee->WorkedQualies = true;
  referee->Remarks = QStringLiteral("Evening shifts");
  referee->Country = F.Country("NED");
  auto row = TQROfficialLabel::RowValues(*F.T, *referee);
  EXPECT_TRUE(row.NonRegistered);
  EXPECT_EQ(row.Certification, OfficialCertificationToText(1));
  EXPECT_EQ(row.Nationality, QStringLiteral("NED"));
  EXPECT_EQ(row.Remarks, QStringLiteral("Worked qualifying as Off-court Umpire  Evening shifts"));
  TOfficial* doctor = Official("Doc", 14);
  doctor->RefereeCertification = 1;
  EXPECT_TRUE(TQROfficialLabel::RowValues(*F.T, *doctor).Certification.isEmpty());
  TQORFixture juniors(edDEZURA);
  TOfficial* other = juniors.T->Officials().Add();
  other->WorkedQualies = true;
  EXPECT_EQ(TQROfficialLabel::RowValues(*juniors.T, *other).Remarks,
            QStringLiteral("Worked as Off-court Umpire  "));
}

TEST_F(RecordOfOfficials, GroupsByFunctionOnPaper) {
  TOfficial* a = Official("Alpha", 1);
  TOfficial* b = Official("Bravo", 10);
  TOfficial* c = Official("Charlie", 10);
  c->OfficialID.clear();
  TOfficialList list;
  for (TOfficial* o : {a, b, c})
    list.Add(o);
  list.SortFunction();
  TqrOfficials report(*F.T);
  int groups = 0;
  report.QRGroup1->OnBeforePrint = [&groups](TReportBand&, bool&) { ++groups; };
  report.Init(&list);
  F.Runner.Run(report);
  EXPECT_EQ(groups, 2) << "one group header per function";
  const QString text = RunTool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), F.Runner.Runs[0].FileName, QStringLiteral("-")});
  for (const char* part : {"RECORD OF OFFICIALS", "Alpha", "Charlie", "NON REG", "Family Name", "Signature"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(OfficialFunctionToText(10)));
}
