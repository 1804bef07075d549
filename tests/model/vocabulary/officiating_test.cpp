#include "model/vocabulary/officiating.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/money/codeviolation.h"

#include <gtest/gtest.h>

namespace {

using TCodeToText = QString (*)(int32_t);

struct TEditionCase {
  const char* set;
  TCodeToText toText;
  int edition;
  int32_t code;
  const char* text;
};

void Check(std::initializer_list<TEditionCase> cases) {
  TScopedProgramContext context;
  for (const TEditionCase& c : cases) {
    context->Edition = c.edition;
    EXPECT_EQ(c.toText(c.code).toStdString(), c.text)
        << c.set << " edition " << c.edition << " code " << c.code;
  }
}

}  // namespace

TEST(Officiating, CodeViolationTexts) {
  Check({
      {"long", CodeViolationToText, edJX, 1, "Unreasonable delay"},
      {"short", CodeViolationToShortText, edJX, 1, "Del"},
      {"long", CodeViolationToText, edJX, 11, "Post match"},
      {"short", CodeViolationToShortText, edJX, 11, "Pm"},
      {"long", CodeViolationToText, edJX, 12, ""},
      {"long", CodeViolationToText, edJX, 25, ""},
      {"short", CodeViolationToShortText, edJX, 25, "NS"},
      {"long", CodeViolationToText, edJX, 28, "Leaving the Court"},
      {"long", CodeViolationToText, edDEZURA, 28, "Leaving the Court"},
      {"long", CodeViolationToText, edRERUD, 28, "Leaving the Court/Tournament"},
      {"short", CodeViolationToShortText, edRERUD, 28, "LC"},
      {"long", CodeViolationToText, edJX, 50, "Late Withdrawal (After the draw)"},
      {"short", CodeViolationToShortText, edJX, 51, "ILC"},
      {"short", CodeViolationToShortText, edJX, 52, ""},
      {"long", CodeViolationToText, edJX, 101, ""},
      {"short", CodeViolationToShortText, edJX, 101, "WQ12QS"},
      {"short", CodeViolationToShortText, edJX, 113, "PFLWMD"},
      {"short", CodeViolationToShortText, edJX, 136, "DM57DS"},
      {"short", CodeViolationToShortText, edJX, 153, "WDF"},
      {"short", CodeViolationToShortText, edJX, 154, ""},
      {"step", PenaltyStepToText, edJX, 1, "WARNING"},
      {"step", PenaltyStepToText, edJX, 9, "IMMEDIATE DEFAULT"},
      {"step", PenaltyStepToText, edJX, 10, "POST MATCH AND ON SITE"},
      {"step", PenaltyStepToText, edJX, 11, "AFTER MATCH"},
      {"step", PenaltyStepToText, edJX, 13, "IMMEDIATE DEFAULT (Failure to complete match)"},
      {"step", PenaltyStepToText, edJX, 12, "SOFT WARNING"},
      {"withdrawal type", WithdrawalTypeToText, edJX, 1, "Withdrawal"},
      {"withdrawal type", WithdrawalTypeToShortText, edJX, 2, "Ret."},
      {"withdrawal type", WithdrawalTypeToText, edJX, 3, ""},
  });
}

TEST(Officiating, OffenceTypesChangeInRUREDI) {
  Check({
      {"offence type", OffenceTypeToText, edJX, 5, "Doubles"},
      {"offence type", OffenceTypeToText, edDEZURA, 5, "Doubles"},
      {"offence type", OffenceTypeToText, edRUREDI, 5,
       "Late withdrawal - after draw is made, bef. 1st doubles match"},
      {"offence type", OffenceTypeToText, edRUREDI, 1, "Late withdrawal - before draw is published"},
      {"offence type", OffenceTypeToText, edJX, 1, "Late withdrawal - before Q sign-in deadline"},
      {"offence type", OffenceTypeToText, edRUREDI, 2, "Late withdrawal - PUN 15"},
      {"offence type", OffenceTypeToText, edRUREDI, 3, "Late withdrawal - after singles draw is published"},
      {"offence type", OffenceTypeToText, edJX, 7, ""},
      {"offence type", OffenceTypeToText, edRUREDI, 7, ""},
      {"offence type", OffenceTypeToText, edJX, 53, "Failing to appear without withdrawing"},
  });
}

TEST(Officiating, ReasonsAndMethodsNameTheRegionalFederationInMVJX) {
  Check({
      {"reason", OffenceReasonToText, edJX, 5, "Playing previous week\u2019s event"},
      {"reason", OffenceReasonToShortText, edJX, 1, "No Reason Given"},
      {"reason", OffenceReasonToShortText, edJX, 7, "Released by QOR"},
      {"reason", OffenceReasonToShortText, edDEZURA, 7, "Released by QOR"},
      {"reason", OffenceReasonToShortText, edMVJX, 7, "Released by MV"},
      {"reason", OffenceReasonToText, edMVJX, 7, "Released by MV - add Notes"},
      {"reason", OffenceReasonToText, edJX, 10, ""},
      {"method", WithdrawalMethodToText, edJX, 2, "Other notification from QOR"},
      {"method", WithdrawalMethodToText, edMVJX, 2, "Other notification from MV"},
      {"method", WithdrawalMethodToShortText, edMVJX, 2, "MV"},
      {"method", WithdrawalMethodToText, edMVJX, 1, "MV withdrawal form received"},
      {"method", WithdrawalMethodToShortText, edJX, 12, "Unsucc. Pr.E."},
      {"method", WithdrawalMethodToText, edJX, 53, "Telephone"},
      {"method", WithdrawalMethodToShortText, edJX, 53, ""},
      {"method", WithdrawalMethodToText, edJX, 15, ""},
  });
  // The apostrophe is the typographic one.
  EXPECT_TRUE(OffenceReasonToText(5).contains(QChar(0x2019)));
}

TEST(Officiating, FullCodeGetsStepPrefixesOnlyInDEZURAAndRUREDI) {
  struct Case {
    int edition;
    int32_t code, step;
    const char* text;
  } cases[] = {
      {edDEZURA, 3, 2, "P-VOB"},  {edDEZURA, 1, 2, "DOG"},     {edDEZURA, 36, 4, "D-DEF"},
      {edDEZURA, 35, 4, "PUN15"}, {edDEZURA, 43, 9, "LT"},     {edDEZURA, 36, 9, "Di-DEF"},
      {edDEZURA, 36, 2, "EFNP"},  {edDEZURA, 28, 11, "AM-LC"}, {edDEZURA, 10, 8, "O-UNC"},
      {edDEZURA, 2, 5, "AOB"},    {edRUREDI, 7, 1, "W-PHA"},   {edRUREDI, 4, 3, "G-BA"},
      {edRUREDI, 11, 4, "D-DEF"}, {edRUREDI, 11, 1, ""},       {edRERUD, 3, 2, "VOB"},
      {edRERUD, 1, 2, "DOG"},     {edRERUD, 36, 4, "EFNP"},    {edRERUD, 35, 4, "PUN15"},
      {edJX, 11, 4, ""},          {edJX, 101, 1, "WQ12QS"},    {edJX, 113, 1, ""},
      {edMVJX, 3, 2, "VOB"},
  };
  TScopedProgramContext context;
  TTournament t;
  TCodeViolation* violation = t.CodeViolations().Add();
  for (const Case& c : cases) {
    context->Edition = c.edition;
    violation->Code = c.code;
    violation->Step = c.step;
    EXPECT_EQ(CodeViolationFullCode(*violation).toStdString(), c.text)
        << c.edition << " " << c.code << " " << c.step;
  }
}
