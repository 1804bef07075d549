#include "model/matches/official.h"

#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "model/matches/matchofficial.h"
#include "model/matches/officialfunction.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

namespace {
class OfficialTest : public ::testing::Test {
 protected:
  OfficialTest() { FContext->Clock = &Clock; }

  TOfficial* Official(const char* last, const char* first = "", const char* middle = "") {
    TOfficial* official = T.Officials().Add();
    official->Name = QString::fromUtf8(last);
    official->FirstName = QString::fromUtf8(first);
    official->MiddleName = QString::fromUtf8(middle);
    return official;
  }

  // A match with an official assigned in a function.
  struct TAssigned {
    TMatch* Match;
    TOfficial* Official;
    TOfficialfunction* Function;
    TMatchOfficial* Assignment;
  };
  TAssigned Assigned() {
    TAssigned a{T.Matches().Add(), Official("Berg"), T.OfficialFunctions().Add(), T.MatchOfficials().Add()};
    a.Assignment->SetMatch(a.Match);
    a.Assignment->SetOfficial(a.Official);
    a.Assignment->OfficialFunction = a.Function;
    return a;
  }

  TFakeClock Clock{EncodeDate(2026, 5, 14) + 0.5};
  TScopedProgramContext FContext;
  TTournament T;
};

}  // namespace

TEST_F(OfficialTest, NameFormats) {
  struct {
    const char* last;
    const char* first;
    const char* middle;
    bool asian;
    const char *fl, *lf, *initial;
  } cases[] = {
      {"Berg", "Anna", "", false, "Anna Berg", "Berg, Anna", "A. Berg"},
      {"Berg", "Anna", "", true, "Berg Anna", "Berg Anna", "Berg A. "},
      {"Berg", "", "", false, "Berg", "Berg", "Berg"},
      {"Berg", "", "", true, "Berg", "Berg", "Berg "},
      {"Berg", "Anna", " Lisa ", false, "Anna Lisa Berg", "Berg, Anna Lisa", "A. Lisa Berg"},
      // the first name counts as present untrimmed, the last name is trimmed only where said
      {" Berg ", " Anna", "", false, "Anna  Berg ", "Berg,  Anna", "A.  Berg "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + "/" + c.first + "/" + c.middle + (c.asian ? " asian" : ""));
    TOfficial* official = Official(c.last, c.first, c.middle);
    official->HasAsianName = c.asian;
    EXPECT_EQ(Std(official->FLName()), c.fl);
    EXPECT_EQ(Std(official->FormatName()), c.fl);
    EXPECT_EQ(Std(official->LFName()), c.lf);
    EXPECT_EQ(Std(official->InitialName()), c.initial);
  }
}

TEST_F(OfficialTest, DatesAreTodayAtCreationAndForZero) {
  const TDateTime today = EncodeDate(2026, 5, 14);
  TOfficial* official = Official("Berg");
  EXPECT_EQ(official->StartDate(), today);
  EXPECT_EQ(official->EndDate(), today);
  official->SetStartDate(EncodeDate(2026, 5, 1));
  official->SetEndDate(EncodeDate(2026, 5, 9));
  EXPECT_EQ(official->StartDate(), EncodeDate(2026, 5, 1));
  Clock.Advance(3);
  official->SetStartDate(0);
  official->SetEndDate(0);
  EXPECT_EQ(official->StartDate(), today + 3);
  EXPECT_EQ(official->EndDate(), today + 3);
}

TEST_F(OfficialTest, LookUps) {
  TOfficial* berg = Official("Berg", "Anna");
  TOfficial* bergNoFirst = Official("Berg");
  berg->OfficialID = QStringLiteral("Ab12");
  berg->SetID(7);
  EXPECT_EQ(T.Officials().ItemByID(7), berg);
  EXPECT_EQ(T.Officials().ItemByID(0), nullptr);
  EXPECT_EQ(T.Officials().ItemByName(QStringLiteral("BERG"), QStringLiteral("anna")), berg);
  EXPECT_EQ(T.Officials().ItemByName(QStringLiteral("berg"), QString()), bergNoFirst);
  EXPECT_EQ(T.Officials().ItemByName(QStringLiteral("  "), QString()), nullptr);
  EXPECT_EQ(T.Officials().ItemByName(QStringLiteral(" Berg"), QStringLiteral("Anna")), nullptr);  // untrimmed
  EXPECT_EQ(T.Officials().ItemByOfficialID(QStringLiteral("aB12")), berg);
  EXPECT_EQ(T.Officials().ItemByOfficialID(QString()), nullptr);
  bergNoFirst->OfficialID = QStringLiteral("  ");
  EXPECT_EQ(T.Officials().ItemByOfficialID(QStringLiteral("  ")),
            bergNoFirst);  // blanks compared as they are
}

TEST_F(OfficialTest, SortByNameAndByFunction) {
  struct {
    const char *last, *first;
    int function, certification;
  } rows[] = {{"berg", "Bo", 10, 3},
              {"Adams", "Cy", 10, 1},
              {"Berg", "Al", 1, 2},
              {"Cole", "Di", 10, 1},
              {"Adams", "Ed", 1, 2}};
  TOfficialList list;
  for (const auto& row : rows) {
    TOfficial* official = Official(row.last, row.first);
    official->QORfunction = row.function;
    official->Certification = row.certification;
    list.Add(official);
  }
  auto names = [&] {
    QStringList text;
    for (TOfficial* official : list)
      text << official->Name + QLatin1Char(' ') + official->FirstName;
    return Std(text.join(QStringLiteral(", ")));
  };
  list.SortFunction();
  EXPECT_EQ(names(), "Adams Ed, Berg Al, Adams Cy, Cole Di, berg Bo");
  list.SortName();
  EXPECT_EQ(names().substr(0, 10), "Adams Ed, ");  // equal last names in no defined order
  EXPECT_EQ(Std(list[2]->Name.toUpper()), "BERG");
  EXPECT_EQ(Std(list[4]->Name), "Cole");
}

TEST_F(OfficialTest, MatchOfficialHookSeesItsMatchAndOfficialBeforeTheyAreCleared) {
  TRecordingSink sink(T);
  auto [match, official, function, assignment] = Assigned();
  EXPECT_EQ(match->MatchOfficials().Count(), 1);
  EXPECT_EQ(official->MatchOfficials().Count(), 1);

  bool named = false;
  T.OnDeleteMatchOfficial = [&](TMatchOfficial* item) {
    named = item->Match() == match && item->Official() == official && item->OfficialFunction == function;
  };
  assignment->Delete();
  EXPECT_TRUE(named);
  EXPECT_TRUE(match->MatchOfficials().IsEmpty());
  EXPECT_TRUE(official->MatchOfficials().IsEmpty());
  EXPECT_EQ(T.MatchOfficials().Count(), 0);
}

TEST_F(OfficialTest, DeletingAnOfficialOrFunctionLeavesNoAssignmentPointingAtIt) {
  TRecordingSink sink(T);
  auto [match, official, function, assignment] = Assigned();
  match->SetOfficial1(official);

  function->Delete();
  EXPECT_EQ(assignment->OfficialFunction, nullptr);
  official->Delete();
  EXPECT_EQ(assignment->Official(), nullptr);
  EXPECT_EQ(assignment->Match(), match);  // the assignment stays on its match
  EXPECT_EQ(match->Official1(), nullptr);
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("save MatchOfficial %1").arg(assignment->ID())));
}

TEST_F(OfficialTest, ServicesAnswerTheOfficialsCountryAndClub) {
  TOfficial* official = Official("Berg");
  TCountry* country = T.Countries().Add();
  TClub* club = T.Clubs().Add();
  official->Country = country;
  official->Club = club;
  EXPECT_EQ(T.Services().OfficialCountry(official), country);
  EXPECT_EQ(T.Services().OfficialClub(official), club);
  EXPECT_EQ(T.Services().OfficialClub(nullptr), nullptr);
  club->Delete();  // the official does not keep a freed club
  EXPECT_EQ(official->Club, nullptr);
}
