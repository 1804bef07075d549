#include "model/vocabulary/vocabulary.h"

#include "foundation/programcontext.h"
#include "model/vocabulary/vocabulary_texts.h"

using namespace str::vocab;

QString SportToText(int32_t code) {
  return CodeText(SportTexts, code);
}

QString GenderToText(int32_t code) {
  return CodeText(GenderTexts, code);
}

int32_t AdultGender(int32_t code) {
  switch (code) {
    case genderBoys:
      return genderMen;
    case genderGirls:
      return genderWomen;
    default:
      return code;
  }
}

QString PlayerGenderToLetter(int32_t code) {
  return CodeText(PlayerGenderLetters, code);
}

QString EventTypeToText(int32_t code) {
  return CodeText(EventTypeTexts, code);
}

QString MatchTypeToCode(int32_t code) {
  return CodeText(MatchTypeCodes, code);
}

QString EventStatusToText(int32_t code) {
  return CodeText(EventStatusTexts, code);
}

QString StageTypeToText(int32_t code) {
  for (const TCodeText& row : StageTypeTexts)
    if (row.Code == code)
      return LoadStr(row.Text);
  return LoadStr(StageTypeUnknown);
}

QString DrawTypeToText(int32_t code) {
  return CodeText(DrawTypeTexts, code);
}

QString DrawCompositionToText(int32_t code) {
  return CodeText(DrawCompositionTexts, code);
}

QString ConsolationTypeToText(int32_t code) {
  return CodeText(ConsolationTypeTexts, code);
}

QString EntryStatusToText(int32_t code) {
  return CodeLongText(EntryStatusTexts, code);
}

QString EntryStatusToShortText(int32_t code) {
  return CodeShortText(EntryStatusTexts, code);
}

QString AcceptTypeToText(int32_t code) {
  if (code != acceptAlternate)
    return CodeText(AcceptTypeTexts, code);
  if (IsFederationEdition())
    return LoadStr(AcceptTypeAlternate);
  switch (Program().Organization) {
    case 83:
    case 102:
    case 126:
    case 141:
      return LoadStr(AcceptTypeAlternate);
    default:
      return LoadStr(AcceptTypeReserve);
  }
}

QString SignInStatusToText(int32_t code) {
  return CodeText(SignInStatusTexts, code);
}

QString EntryMethodToText(int32_t code) {
  return CodeText(EntryMethodTexts, code);
}

QString ScoreStatusToText(int32_t code) {
  return CodeText(ScoreStatusTexts, code);
}

QString FirstMatchStatusToText(int32_t code) {
  return CodeText(FirstMatchStatusTexts, code);
}

QString OrderOfPlayTypeToText(int32_t code) {
  return CodeText(OrderOfPlayTypeTexts, code);
}

QString ScheduleMatchFilterToText(int32_t code) {
  return CodeText(ScheduleMatchFilterTexts, code);
}

QString MessageStatusToText(int32_t code) {
  return CodeText(MessageStatusTexts, code);
}

QString ParaClassStatusToText(int32_t code) {
  return CodeText(ParaClassStatusTexts, code);
}

int32_t TextToParaClassStatus(const QString& text) {
  for (const TCodeText& row : ParaClassStatusTexts)
    if (text.compare(LoadStr(row.Text), Qt::CaseInsensitive) == 0)
      return row.Code;
  return paraStatusNone;
}

QString PaymentTypeToText(int32_t code) {
  return CodeText(PaymentTypeTexts, code);
}

QString OfficialCertificationToText(int32_t code) {
  return CodeText(OfficialCertificationTexts, code);
}

QString OfficialFunctionToText(int32_t code) {
  return CodeText(OfficialFunctionTexts, code);
}

QString PlayerExtraInfoText(const TPlayerExtraInfo* player, int32_t setting) {
  if (!player)
    return {};
  switch (setting) {
    case extraInfoCountry:
      return player->CountryCode;
    case extraInfoCounty:
      return player->CountyName;
    case extraInfoState:
      return player->State;
    case extraInfoClub:
      return player->ClubDisplayName;
    default:
      return {};
  }
}
