#pragma once

#include <QString>
#include <cstdint>

// The model's code sets. Entities store every classification as a 32-bit code; the
// routines below turn a code into the text the user sees (long, and a short form where
// lists and sheets show one). A code outside its set gives an empty text unless noted.

// Named enumerations of the model (one-byte ordinals).
// TTournamentState and TTournamentType live with the root (model/kernel/tournament.h), TMatchSort
// with the match list (model/matches/matchlist.h) and the bulk-save column sets with the queue
// (model/kernel/korveltransaction.h).
enum TLinkStatus : uint8_t { lsNotLinked, lsLinked, lsForwarded };
enum TFirstMatchStatus : uint8_t { fmNoDrawMade, fmNotInDraw, fmNotScheduled, fmScheduled, fmLost };
enum TOOPViewStyle : uint8_t { vsNormal, vsSchedule };
enum TSeedMethod : uint8_t {
  smRanking,
  smRating,
  smPoints,
  smLevel,
  smRecentForm,
  smZRP,
  smZRPRanking,
  smUTR,
  smRRPercentage
};
enum TMessageType : uint8_t { mtEmail, mtSMS };
enum TEmailType : uint8_t { emailMatch, emailOther };
enum TEventStatus : uint8_t {
  esNoRoster,
  esNoDraws,
  esNoPlayersInDraw,
  esNoSchedule,
  esPartialSchedule,
  esScheduled,
  esFinished
};

// The plain 32-bit code sets.

enum TSportCode : int32_t {
  sportTennis = 0,
  sportSquash = 1,
  sportBadminton = 2,
  sportTableTennis = 3,
  sportVolleyball = 4,
  sportSoccer = 5,
  sportHockey = 6,
  sportBasketball = 7,
  sportHandball = 8,
  sportKorfball = 9,
  sportSkyrally = 10,
  sportDarts = 11,
  sportRacketlon = 12,
  sportJudo = 13,
  sportPadel = 15,
  sportPickleball = 16,
  sportBowls = 17,
};

enum TGenderCode : int32_t {
  genderNone = 0,
  genderMen = 1,
  genderWomen = 2,
  genderMixed = 3,
  genderBoys = 4,
  genderGirls = 5,
  genderAny = 6,
  genderQuad = 7,
};

enum TPlayerGenderCode : int32_t { playerGenderMale = 1, playerGenderFemale = 2 };

enum TEventTypeCode : int32_t { eventTypeNone = 0, eventTypeSingles = 1, eventTypeDoubles = 2 };

enum TMatchTypeCode : int32_t {
  matchTypeMS = 1,
  matchTypeWS = 2,
  matchTypeMD = 3,
  matchTypeWD = 4,
  matchTypeXD = 5,
  matchTypeQS = 7,
  matchTypeBS = 11,
  matchTypeGS = 12,
  matchTypeBD = 13,
  matchTypeGD = 14,
  matchTypeQD = 17,
  matchTypeS = 101,
  matchTypeD = 102,
  matchTypeT = 103,
};

enum TStageTypeCode : int32_t {
  stageMainDraw = 1,
  stageQualifying = 2,
  stageLuckyLosers = 3,
  stagePreQualifying = 4,
  stageConsolation = 5,
  stageQConsolation = 6,
  stageSecondDraw = 7,
  stagePlayoff = 8,
  stageGroupStage = 10,
  stageExtra = 99,
  stageAlternates = 9998,
  stageExclude = 9999,
};

enum TDrawTypeCode : int32_t {
  drawTypeNone = 0,
  drawTypeElimination = 1,
  drawTypeRoundRobin = 2,
  drawTypeMonrad = 3,
  drawTypeRoundRobinHomeAway = 4,
  drawTypeCompass = 5,
  drawTypeQualifying = 6,
  drawTypeMatchplay = 7,
  drawTypeRoundRobin3 = 8,
  drawTypeRoundRobin4 = 9,
  drawTypeContinuousFeedIn = 10,
  drawTypeAMT = 11,
  drawTypeRoundRobin5 = 12,
  drawTypeRoundRobin6 = 13,
  drawTypeRankingSystem = 14,
  drawTypeProgressiveKnockout = 15,
  drawTypeSwissLadder = 17,
  drawTypeDoubleElimination = 18,
};

enum TDrawCompositionCode : int32_t {
  compositionElimination = 0,
  compositionRoundRobinPlayoff = 1,
  compositionMonrad = 2,
  compositionRoundRobin = 3,
  compositionRoundRobinAllPositions = 4,
  compositionRoundRobinHomeAway = 6,
  compositionRoundRobin3 = 7,
  compositionQualifying = 9,
  compositionCompass = 10,
  compositionRoundRobinCompass = 11,
  compositionRoundRobinPlayoff2 = 12,
};

enum TConsolationTypeCode : int32_t {
  consolationNone = 0,
  consolationFirstRound = 1,
  consolationFirstMatch = 2,
  consolationFullFeedIn = 3,
  consolationCustom = 4,
  consolationTriplePlate = 5,
  consolationRepechageSemi = 6,
  consolationRepechageAll = 7,
};

enum TEntryStatusCode : int32_t {
  entryStatusNone = 0,
  entryStatusWildCard = 1,
  entryStatusLuckyLoser = 2,
  entryStatusQualifier = 3,
  entryStatusDirectAcceptance = 4,
  entryStatusQualifyingAcceptance = 5,
  entryStatusToMainDraw = 6,
  entryStatusDisqualified = 7,
  entryStatusJuniorReserved = 8,
  entryStatusIR = 9,
  entryStatusJuniorRegionalReserved = 10,
  entryStatusProtectedRanking = 21,
  entryStatusSpecialRanking = 22,
  entryStatusSpecialExempt = 23,
  entryStatusJuniorExempt = 24,
  entryStatusAlternate = 25,
  entryStatusToAlternateList = 26,
  entryStatusToWithdrew = 27,
  entryStatusToMedical = 28,
  entryStatusToQualifyingList = 29,
  entryStatusUnder16Exempt = 30,
  entryStatusHostCountryPlace = 31,
  entryStatusNOCUniversalityPlace = 32,
  entryStatusFeedUp = 33,
  entryStatusJuniorGrandSlamExempt = 34,
  entryStatusZRPDirectAcceptance = 35,
  entryStatus16UZRP = 36,
  entryStatusPromotedToMainDraw = 104,
  entryStatusSubstitution = 105,
  entryStatusPromotedFromReserves = 106,
  entryStatusPromotedFromQualifying = 107,
  entryStatusDidNotShow = 108,
  entryStatusWithdrawn = 109,
  entryStatusForcedWithdrawal = 110,
  entryStatusSeedWithdrawalMove = 111,
};

enum TAcceptTypeCode : int32_t {
  acceptMain = 1,
  acceptQual = 2,
  acceptAlternate = 3,
  acceptOSA = 4,
  acceptQWCM = 5,
  acceptAWCM = 6,
  acceptAWCQ = 7,
  acceptDo = 10,
  acceptOSWC = 11,
  acceptPreQ = 12,
};

enum TSignInStatusCode : int32_t {
  signInNone = 0,
  signInSignedIn = 1,
  signInPresElig = 2,
  signInApplySE = 3,
  signInMDO = 4,
  signInNotRequired = 5,
  signInConfirmed = 6,
  signInPresSE = 7,
  signInPresSEQ = 8,
  signInOnline = 9,
  signInPhone = 10,
  signInSupRef = 11,
  signInEmail = 12,
  signInTeamCoach = 13,
  signInPhoneEmail = 14,
};

enum TEntryMethodCode : int32_t { entryMethodManual = 0, entryMethodInternet = 1 };

enum TScoreStatusCode : int32_t {
  scoreNormal = 0,
  scoreWalkover = 1,
  scoreRetired = 2,
  scoreDisqualified = 3,
  scoreNoMatch = 4,
  scorePenalties = 5,
  scoreWalkoverUnacceptable = 6,
  scoreAbandoned = 7,
  scoreDefault = 8,
  scoreNotPlayed = 9,
  scoreDefaultMisconduct = 10,
  scoreDefaultOther = 11,
  scoreWithdrawal = 12,
  scoreNoShow = 13,
  scoreExtraTime = 14,
  scoreWalkoverMedical = 15,
  scoreResY = 16,
  scoreResN = 17,
  scoreDisY = 18,
  scoreDisN = 19,
  scorePromoted = 21,
};

enum TOrderOfPlayTypeCode : int32_t {
  oopFollowedBy = 0,
  oopStartingAt = 1,
  oopNotBefore = 2,
  oopAfterRestTimeTBA = 3,
  oopAfterRestNotBefore = 4,
  oopCourtAndTimeTBA = 5,
  oopNotBeforeCourtTBA = 6,
  oopAfterRestNotBeforeCourtTBA = 7,
  oopAfterRestCourtAndTimeTBA = 8,
  oopTimeTBA = 9,
  oopAfter10Min = 10,
  oopAfter15Min = 11,
  oopAfter20Min = 12,
  oopAfter30Min = 13,
  oopAfter45Min = 14,
};

enum TScheduleMatchFilterCode : int32_t {
  scheduleAllMatches = 0,
  scheduleSkipPlayingPrevWeek = 1,
  schedulePlayingPrevWeek = 2,
  scheduleTopHalf = 3,
  scheduleBottomHalf = 4,
  scheduleSkipLinked = 5,
  scheduleOnlyLinked = 6,
};

enum TMessageStatusCode : int32_t {
  messageNotSent = 0,
  messageSentEmail = 1,
  messageWaitingConfirmation = 2,
  messageSentSMS = 3,
  messageConfirmed = 100,
};

enum TParaClassStatusCode : int32_t { paraStatusNone = 0, paraStatusN = 1, paraStatusR = 2, paraStatusC = 3 };

enum TCurrencyCode : int32_t {
  currencyEUR = 1,
  currencyUSD,
  currencyCAD,
  currencyAUD,
  currencyNZD,
  currencyGBP,
  currencyCHF,
  currencyCZK,
  currencyDKK,
  currencyHKD,
  currencyHUF,
  currencyILS,
  currencyJPY,
  currencyMXN,
  currencyNOK,
  currencyPLN,
  currencySEK,
  currencySGD,
  currencyZAR,
  currencyBRL,
  currencyMYR,
  currencyPHP,
  currencyTWD,
  currencyTHB,
  currencyTRY,
  currencyINR,
  currencyKWN,
  currencyMAD,
  currencyLBP,
  currencyRUB,
  currencyHNL,
  currencyHRK,  // 32
};

enum TPaymentTypeCode : int32_t {
  paymentCash = 1,
  paymentOnline = 2,
  paymentCreditCard = 3,
  paymentBank = 4,
  paymentIncassoClieop = 5,
  paymentPaypal = 6,
  paymentActive = 7,
  paymentNuPay = 8,
  paymentCheque = 9,
  paymentIdeal = 10,
  paymentIncassoSepa = 12,
  paymentGMO = 13,
  paymentMTC = 14,
  paymentIdeal2 = 16,
  paymentStripe = 17,
  paymentPayEx = 18,
  paymentCyberSource = 19,
  paymentPaytrail = 20,
  paymentMakeCommerce = 21,
  paymentQuickpay = 22,
  paymentPayDollar = 23,
  paymentAdmin = 1000,
};

enum TOfficialCertificationCode : int32_t {
  certificationGold = 1,
  certificationSilver = 2,
  certificationBronze = 3,
  certificationWhite = 4,
  certificationGreen = 5,
  certificationNational = 6,
  certificationInternational = 7,
  certificationTALevelA = 101,
  certificationTALevelB = 102,
  certificationTALevelC = 103,
};

enum TOfficialFunctionCode : int32_t {
  functionReferee = 1,
  functionSupervisor = 2,
  functionQualifyingSupervisor = 3,
  functionAssistantReferee = 4,
  functionQualifyingReferee = 5,
  functionAssistantQualifyingReferee = 6,
  functionEndOfWeekReferee = 7,
  functionReviewOfficial = 8,
  functionChiefUmpire = 9,
  functionChairUmpire = 10,
  functionCourtSupervisor = 11,
  functionLinesperson = 12,
  functionPhysiotherapist = 13,
  functionDoctor = 14,
};

enum TTournamentCategoryCode : int32_t {
  categoryGrade1 = 22,
  categoryGrade2 = 23,
  categoryGrade3 = 24,
  categoryGrade4 = 25,
  categoryGrade5 = 26,
  categoryGradeA = 27,
  categoryGradeB = 28,
  categoryGradeB1 = 29,
  categoryGradeB2 = 30,
  categoryGradeB3 = 31,
};

// What PlayerExtraInfoText shows (the score-sheet and label setting).
enum TPlayerExtraInfoCode : int32_t {
  extraInfoNone = 0,
  extraInfoCountry = 1,
  extraInfoCounty = 2,
  extraInfoState = 3,
  extraInfoClub = 4,
};

QString SportToText(int32_t code);
QString GenderToText(int32_t code);
int32_t AdultGender(int32_t code);  // boys to men, girls to women, others unchanged
QString PlayerGenderToLetter(int32_t code);
QString EventTypeToText(int32_t code);
QString MatchTypeToCode(int32_t code);
QString EventStatusToText(int32_t code);
QString StageTypeToText(int32_t code);  // "*" for a code outside the set
QString DrawTypeToText(int32_t code);
QString DrawCompositionToText(int32_t code);
QString ConsolationTypeToText(int32_t code);
QString ConsolationPlacesText(int32_t playOffSize);
QString EntryStatusToText(int32_t code);
QString EntryStatusToShortText(int32_t code);
QString AcceptTypeToText(int32_t code);  // reads the edition and the organization
QString SignInStatusToText(int32_t code);
QString EntryMethodToText(int32_t code);
QString ScoreStatusToText(int32_t code);
QString FirstMatchStatusToText(int32_t code);
QString OrderOfPlayTypeToText(int32_t code);  // a template with "%s" for the time
QString ScheduleMatchFilterToText(int32_t code);
QString MessageStatusToText(int32_t code);
QString ParaClassStatusToText(int32_t code);
int32_t TextToParaClassStatus(const QString& text);
QString CourtSurfaceToText(int32_t code);  // reads the organization
QString CurrencyToText(int32_t code);      // "Other" for a code outside the set
QString PaymentTypeToText(int32_t code);
QString OfficialCertificationToText(int32_t code);
QString OfficialFunctionToText(int32_t code);
QString TournamentCategoryToText(int32_t code);

// The player's details that PlayerExtraInfoText can show; the caller fills them from
// the player, its country, county and club (empty where the player has none).
struct TPlayerExtraInfo {
  QString CountryCode;
  QString CountyName;
  QString State;
  QString ClubDisplayName;  // the club's abbreviation, else its name
};

// The extra player line of printed sheets; a missing player (nullptr) gives an empty text.
QString PlayerExtraInfoText(const TPlayerExtraInfo* player, int32_t setting);
