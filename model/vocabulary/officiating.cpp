#include "model/vocabulary/officiating.h"

#include "foundation/programcontext.h"
#include "model/money/codeviolation.h"
#include "model/vocabulary/officiating_texts.h"

using namespace str::officiating;

namespace {

const TViolationTexts* FindViolation(int32_t code) {
  for (const TViolationTexts& row : CodeViolationTexts)
    if (row.Code == code)
      return &row;
  return nullptr;
}

// The regional edition shows its own federation's name where the texts name QOR.
QString RegionalName(QString text) {
  if (Edition() == edMVJX)
    text.replace(QStringLiteral("QOR"), QStringLiteral("MV"));
  return text;
}

QString FullCodePrefix(int32_t step) {
  switch (step) {
    case 1:
      return QStringLiteral("W-");
    case 2:
      return QStringLiteral("P-");
    case 3:
      return QStringLiteral("G-");
    case 4:
      return QStringLiteral("D-");
    case 8:
      return QStringLiteral("O-");
    case 9:
      return QStringLiteral("Di-");
    case 11:
      return QStringLiteral("AM-");
    default:
      return {};
  }
}

}  // namespace

QString CodeViolationToText(int32_t code) {
  if (code == cvLeavingTheCourt && Edition() == edRERUD)
    return LoadStr(LeavingTheCourtOrTournament);
  const TViolationTexts* row = FindViolation(code);
  return row ? LoadStr(row->Long) : QString();
}

QString CodeViolationToShortText(int32_t code) {
  const TViolationTexts* row = FindViolation(code);
  return row ? LoadStr(row->Short) : QString();
}

QString PenaltyStepToText(int32_t code) {
  return CodeText(PenaltyStepTexts, code);
}

QString OffenceTypeToText(int32_t code) {
  for (const TOffenceTypeTexts& row : OffenceTypeTexts) {
    if (row.Code != code)
      continue;
    if (Edition() == edRUREDI && row.RurediText.Text[0] != '\0')
      return LoadStr(row.RurediText);
    return LoadStr(row.Text);
  }
  return {};
}

QString WithdrawalTypeToText(int32_t code) {
  return CodeLongText(WithdrawalTypeTexts, code);
}

QString WithdrawalTypeToShortText(int32_t code) {
  return CodeShortText(WithdrawalTypeTexts, code);
}

QString OffenceReasonToText(int32_t code) {
  return RegionalName(CodeLongText(OffenceReasonTexts, code));
}

QString OffenceReasonToShortText(int32_t code) {
  return RegionalName(CodeShortText(OffenceReasonTexts, code));
}

QString WithdrawalMethodToText(int32_t code) {
  return RegionalName(CodeLongText(WithdrawalMethodTexts, code));
}

QString WithdrawalMethodToShortText(int32_t code) {
  return RegionalName(CodeShortText(WithdrawalMethodTexts, code));
}

namespace {
// The full code of a code and penalty step as they stand.
QString FullCodeOfStep(int32_t code, int32_t step) {
  const TViolationTexts* row = FindViolation(code);
  const QString letters = row ? QString::fromUtf8(row->Letters) : QString();
  if (Edition() != edDEZURA && Edition() != edRUREDI)
    return letters;
  if ((code >= 2 && code <= 10) || code == cvLeavingTheCourt)
    return FullCodePrefix(step) + letters;
  if (code == cvPunctuality15 || code == cvLeavingTheTournament)
    return letters;
  if (step == stepDefault)
    return QStringLiteral("D-DEF");
  if (step == stepImmediateDefault)
    return QStringLiteral("Di-DEF");
  return letters;
}
}  // namespace

QString CodeViolationFullCode(TCodeViolation& violation) {
  // An entry offence's code follows the player's acceptance and the edition, which may have
  // changed since it was recorded.
  violation.CalculateOffence();
  return FullCodeOfStep(violation.Code, violation.Step);
}
