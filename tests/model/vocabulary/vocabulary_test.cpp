#include "model/vocabulary/vocabulary.h"

#include "foundation/programcontext.h"

#include <gtest/gtest.h>

namespace {

using TCodeToText = QString (*)(int32_t);

struct TTextCase {
  const char* set;
  TCodeToText toText;
  int32_t code;
  const char* text;
};

void Check(std::initializer_list<TTextCase> cases) {
  for (const TTextCase& c : cases)
    EXPECT_EQ(c.toText(c.code).toStdString(), c.text) << c.set << " " << c.code;
}

}  // namespace

TEST(Vocabulary, EventCodeSets) {
  Check({
      {"sport", SportToText, 0, "Tennis"},
      {"sport", SportToText, 4, "Volleybal"},
      {"sport", SportToText, 7, "BasketBall"},
      {"sport", SportToText, 13, "Judo"},
      {"sport", SportToText, 14, ""},
      {"sport", SportToText, 15, "Padel"},
      {"sport", SportToText, 17, "Bowls"},
      {"sport", SportToText, 18, ""},
      {"gender", GenderToText, 0, "<None>"},
      {"gender", GenderToText, 6, "Any Gender"},
      {"gender", GenderToText, 7, "Quad"},
      {"gender", GenderToText, 8, ""},
      {"player gender", PlayerGenderToLetter, 1, "M"},
      {"player gender", PlayerGenderToLetter, 2, "F"},
      {"player gender", PlayerGenderToLetter, 0, ""},
      {"event type", EventTypeToText, 0, "<None>"},
      {"event type", EventTypeToText, 2, "Doubles"},
      {"event type", EventTypeToText, 3, ""},
      {"match type", MatchTypeToCode, 1, "MS"},
      {"match type", MatchTypeToCode, 5, "XD"},
      {"match type", MatchTypeToCode, 6, ""},
      {"match type", MatchTypeToCode, 7, "QS"},
      {"match type", MatchTypeToCode, 14, "GD"},
      {"match type", MatchTypeToCode, 17, "QD"},
      {"match type", MatchTypeToCode, 103, "T"},
      {"event status", EventStatusToText, 0, "No entries"},
      {"event status", EventStatusToText, 4, "Partially scheduled"},
      {"event status", EventStatusToText, 6, "Finished"},
      {"event status", EventStatusToText, 7, ""},
      {"stage type", StageTypeToText, 1, "Main Draw"},
      {"stage type", StageTypeToText, 6, "Q-Consolation"},
      {"stage type", StageTypeToText, 10, "Group Stage"},
      {"stage type", StageTypeToText, 9998, "Alternates"},
      {"stage type", StageTypeToText, 9999, "Exclude"},
      {"stage type", StageTypeToText, 0, "*"},
      {"stage type", StageTypeToText, 9, "*"},
      {"stage type", StageTypeToText, 11, "*"},
      {"draw type", DrawTypeToText, 0, "<None>"},
      {"draw type", DrawTypeToText, 4, "Round Robin - Home and Away"},
      {"draw type", DrawTypeToText, 14, "Ranking System 16/5"},
      {"draw type", DrawTypeToText, 16, ""},
      {"draw type", DrawTypeToText, 18, "Double Elimination"},
      {"draw type", DrawTypeToText, 19, ""},
      {"composition", DrawCompositionToText, 0, "Elimination"},
      {"composition", DrawCompositionToText, 3, "Round Robin"},
      {"composition", DrawCompositionToText, 5, ""},
      {"composition", DrawCompositionToText, 8, ""},
      {"composition", DrawCompositionToText, 12, "RR + Playoff(2 per group)"},
      {"consolation", ConsolationTypeToText, 0, ""},
      {"consolation", ConsolationTypeToText, 3, "Full Feed-In"},
      {"consolation", ConsolationTypeToText, 7, "Repechage (All rounds)"},
      {"consolation", ConsolationTypeToText, 8, ""},
      {"play-off places", ConsolationPlacesText, 4, "3-4"},
      {"play-off places", ConsolationPlacesText, 64, "3-4, 5-8, 9-16, 17-32, 33-64"},
      {"play-off places", ConsolationPlacesText, 12, ""},
      {"play-off places", ConsolationPlacesText, 0, ""},
  });
}

TEST(Vocabulary, AdultGender) {
  const int32_t cases[][2] = {{4, 1}, {5, 2}, {0, 0}, {1, 1}, {3, 3}, {6, 6}, {7, 7}, {99, 99}};
  for (const auto& c : cases)
    EXPECT_EQ(AdultGender(c[0]), c[1]) << c[0];
}

TEST(Vocabulary, EntryStatusLongAndShort) {
  struct Case {
    int32_t code;
    const char* longText;
    const char* shortText;
  } cases[] = {
      {0, "<None>", ""},
      {1, "Wild Card", "WC"},
      {6, ">MD", ">MD"},
      {9, "", "IR"},
      {10, "Junior Regional Reserved", "JRR"},
      {11, "", ""},
      {26, ">Alternate List", ">Alt"},
      {29, ">Qualifying List", ">Qual"},
      {30, "Under 16 Exempt", "16E"},
      {36, "16U ZRP RR", "16R"},
      {37, "", ""},
      {104, "Promoted to main draw", "PMD"},
      {111, "Seed Withdrawal Move", "SWM"},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryStatusToText(c.code).toStdString(), c.longText) << c.code;
    EXPECT_EQ(EntryStatusToShortText(c.code).toStdString(), c.shortText) << c.code;
  }
}

TEST(Vocabulary, AcceptTypeAlternateDependsOnEditionAndOrganization) {
  struct Case {
    int edition;
    int organization;
    int32_t code;
    const char* text;
  } cases[] = {
      {edJX, 17, 3, "Res"},    {edJX, 0, 3, "Res"},     {edJX, 83, 3, "Alt"},    {edJX, 102, 3, "Alt"},
      {edJX, 126, 3, "Alt"},   {edJX, 141, 3, "Alt"},   {edRERUD, 17, 3, "Alt"}, {edDEZURA, 0, 3, "Alt"},
      {edMVJX, 0, 3, "Alt"},   {edRUREDI, 0, 3, "Alt"}, {edZIVOVA, 0, 3, "Alt"}, {edRURODE, 0, 3, "Alt"},
      {edJX, 0, 1, "Main"},    {edJX, 0, 12, "PreQ"},   {edJX, 0, 8, ""},        {edJX, 0, 0, ""},
      {edDEZURA, 0, 10, "Do"},
  };
  TScopedProgramContext context;
  for (const Case& c : cases) {
    context->Edition = c.edition;
    context->Organization = c.organization;
    EXPECT_EQ(AcceptTypeToText(c.code).toStdString(), c.text) << c.edition << " " << c.organization;
  }
}

TEST(Vocabulary, EntryAndMatchCodeSets) {
  Check({
      {"sign-in", SignInStatusToText, 0, ""},
      {"sign-in", SignInStatusToText, 1, "Signed-in"},
      {"sign-in", SignInStatusToText, 5, "Not Req."},
      {"sign-in", SignInStatusToText, 14, "Phone+Email"},
      {"sign-in", SignInStatusToText, 15, ""},
      {"entry method", EntryMethodToText, 0, "Manual"},
      {"entry method", EntryMethodToText, 1, "Internet"},
      {"entry method", EntryMethodToText, 2, ""},
      {"score status", ScoreStatusToText, 0, ""},
      {"score status", ScoreStatusToText, 1, "w.o."},
      {"score status", ScoreStatusToText, 6, "Walkover(onacceptabel)"},
      {"score status", ScoreStatusToText, 19, "DisN"},
      {"score status", ScoreStatusToText, 20, ""},
      {"score status", ScoreStatusToText, 21, "Promoted"},
      {"first match", FirstMatchStatusToText, fmNoDrawMade, "No draw made"},
      {"first match", FirstMatchStatusToText, fmScheduled, "Scheduled"},
      {"first match", FirstMatchStatusToText, fmLost, ""},
      {"order of play", OrderOfPlayTypeToText, 0, "Followed by"},
      {"order of play", OrderOfPlayTypeToText, 7, "After rest, NB %s, Court TBA"},
      {"order of play", OrderOfPlayTypeToText, 14, "After 45 min"},
      {"order of play", OrderOfPlayTypeToText, 15, ""},
      {"schedule filter", ScheduleMatchFilterToText, 0, "All matches"},
      {"schedule filter", ScheduleMatchFilterToText, 6, "Only matches with links"},
      {"schedule filter", ScheduleMatchFilterToText, 7, ""},
      {"message status", MessageStatusToText, 0, "Not sent"},
      {"message status", MessageStatusToText, 3, "Sent per SMS"},
      {"message status", MessageStatusToText, 4, ""},
      {"message status", MessageStatusToText, 100, "Confirmed"},
      {"para status", ParaClassStatusToText, 0, ""},
      {"para status", ParaClassStatusToText, 2, "R"},
      {"para status", ParaClassStatusToText, 4, ""},
  });
}

TEST(Vocabulary, TextToParaClassStatus) {
  struct Case {
    const char* text;
    int32_t code;
  } cases[] = {{"N", 1}, {"r", 2}, {"c", 3}, {"X", 0}, {"", 0}, {"RR", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TextToParaClassStatus(QString::fromUtf8(c.text)), c.code) << c.text;
}

TEST(Vocabulary, TournamentCodeSets) {
  Check({
      {"currency", CurrencyToText, 0, "Other"},
      {"currency", CurrencyToText, 1, "EUR"},
      {"currency", CurrencyToText, 27, "KWN"},
      {"currency", CurrencyToText, 32, "HRK"},
      {"currency", CurrencyToText, 33, "Other"},
      {"currency", CurrencyToText, -1, "Other"},
      {"payment", PaymentTypeToText, 1, "Cash"},
      {"payment", PaymentTypeToText, 5, "Incasso CLIEOP (oud)"},
      {"payment", PaymentTypeToText, 11, ""},
      {"payment", PaymentTypeToText, 15, ""},
      {"payment", PaymentTypeToText, 23, "PayDollar"},
      {"payment", PaymentTypeToText, 24, ""},
      {"payment", PaymentTypeToText, 1000, "Admin"},
      {"certification", OfficialCertificationToText, 0, ""},
      {"certification", OfficialCertificationToText, 7, "International"},
      {"certification", OfficialCertificationToText, 8, ""},
      {"certification", OfficialCertificationToText, 103, "TA Level C"},
      {"official function", OfficialFunctionToText, 2, "QOR Supervisor"},
      {"official function", OfficialFunctionToText, 7, "End-of-Week Referee"},
      {"official function", OfficialFunctionToText, 14, "Doctor"},
      {"official function", OfficialFunctionToText, 15, ""},
      {"category", TournamentCategoryToText, 21, ""},
      {"category", TournamentCategoryToText, 22, "Grade 1"},
      {"category", TournamentCategoryToText, 31, "Grade B3"},
      {"category", TournamentCategoryToText, 32, ""},
  });
}

TEST(Vocabulary, CourtSurfacesDependOnTheOrganization) {
  struct Case {
    int organization;
    int32_t code;
    const char* text;
  } cases[] = {
      {31, 2, "Clay"},
      {1, 2, "Hardcourt"},
      {104, 2, "Hardcourt"},
      {41, 2, "Artificial Clay"},
      {131, 2, "Hard"},
      {17, 2, ""},
      {0, 1, ""},
      {31, 4, "Grass"},
      {31, 5, ""},
      {104, 7, "Beachveld"},
      {104, 8, ""},
      {41, 1, "Acryllic"},
      {41, 9, "Other"},
      {41, 10, ""},
      {131, 5, "Carpet"},
      {131, 6, ""},
      {31, 0, ""},
  };
  TScopedProgramContext context;
  for (const Case& c : cases) {
    context->Organization = c.organization;
    EXPECT_EQ(CourtSurfaceToText(c.code).toStdString(), c.text) << c.organization << " " << c.code;
  }
}

TEST(Vocabulary, PlayerExtraInfo) {
  const TPlayerExtraInfo player{QStringLiteral("NED"), QStringLiteral("Utrecht"), QStringLiteral("UT"),
                                QStringLiteral("LTC")};
  const TPlayerExtraInfo bare;
  struct Case {
    const TPlayerExtraInfo* player;
    int32_t setting;
    const char* text;
  } cases[] = {{&player, 1, "NED"}, {&player, 2, "Utrecht"}, {&player, 3, "UT"}, {&player, 4, "LTC"},
               {&player, 0, ""},    {&player, 5, ""},        {nullptr, 1, ""},   {&bare, 4, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayerExtraInfoText(c.player, c.setting).toStdString(), c.text) << c.setting;
}
