#pragma once

#include <QString>
#include <cstdint>

class TCodeViolation;

// The code sets of officiating: code violations and entry offences with their penalty
// steps, offence reasons and types, and how and why a player withdrew.

enum TCodeViolationCode : int32_t {
  cvUnreasonableDelay = 1,
  cvAudibleObscenity = 2,
  cvVisibleObscenity = 3,
  cvBallAbuse = 4,
  cvRacketAbuse = 5,
  cvVerbalAbuse = 6,
  cvPhysicalAbuse = 7,
  cvCoaching = 8,
  cvBestEfforts = 9,
  cvUnsportsmanlikeConduct = 10,
  cvPostMatch = 11,
  cvDressAndEquipment = 21,
  cvLateWithdrawal = 22,
  cvConcurrency = 23,
  cvPunctuality = 24,
  cvNoShow = 25,
  cvConductUnbecoming = 26,
  cvEquipmentAbuse = 27,
  cvLeavingTheCourt = 28,
  cvFailureToCompleteMatch = 29,
  cvSpectatorInterference = 30,
  cvTimeViolation = 31,
  cvCeremonies = 32,
  cvMediaConference = 33,
  cvPunctuality10 = 34,
  cvPunctuality15 = 35,
  cvUnpaidEntryFee = 36,
  cvHotelBill = 37,
  cvStringingBill = 38,
  cvPlayingAnotherEvent = 39,
  cvOther = 40,
  cvPartisanCrowd = 41,
  cvDefault = 42,
  cvLeavingTheTournament = 43,
  cvNotPaid = 44,
  cvNoShowEntryFee = 45,
  cvSM = 48,
  cvLateWithdrawalBeforeDraw = 49,
  cvLateWithdrawalAfterDraw = 50,
  cvILC = 51,
  // Entry offences of the federation.
  cvWQ12QS = 101,
  cvWQ57QS = 102,
  cvZQ12AS = 103,
  cvZQ57AS = 104,
  cvWM12QS = 105,
  cvWM57QS = 106,
  cvWM12S = 107,
  cvWM57S = 108,
  cvZM12S = 109,
  cvZM57S = 110,
  cvWQ12S = 111,
  cvWQ57S = 112,
  cvPFLWMD = 113,
  cvPFLWQD = 114,
  cvLWFD = 121,
  cvLWQSD = 122,
  cvLWSD = 123,
  cvDM12S = 131,
  cvDM57S = 132,
  cvLWDSD = 133,
  cvLWDD = 134,
  cvDM12DS = 135,
  cvDM57DS = 136,
  // National fines.
  cvWDB = 151,
  cvWDD = 152,
  cvWDF = 153,
};

enum TPenaltyStepCode : int32_t {
  stepWarning = 1,
  stepPoint = 2,
  stepGame = 3,
  stepDefault = 4,
  stepCodeViolation = 5,
  stepPointPenalty = 6,
  stepMatchDefault = 7,
  stepOffCourt = 8,
  stepImmediateDefault = 9,
  stepPostMatchOnSite = 10,
  stepAM = 11,  // after the match
  stepSoftWarning = 12,
  stepImmediateDefaultFailure = 13,
};

enum TOffenceReasonCode : int32_t {
  reasonNone = 1,
  reasonValidOSM = 2,
  reasonOnSiteMedical = 3,
  reasonInvalidOSM = 4,
  reasonPlayingPreviousWeek = 5,
  reasonNoSEAvailable = 6,
  reasonReleased = 7,
  reasonOther = 8,
  reasonLateForSignIn = 9,
};

enum TOffenceTypeCode : int32_t {
  offenceBeforeQSignIn = 1,
  offencePUN15 = 2,
  offenceAfterQSignIn = 3,
  offenceNoShow = 4,
  offenceDoubles = 5,
  offenceNoShowEntryFee = 6,
  offenceLateWithdrawal = 8,
  offenceOneTournament = 9,
  offenceBeforeEvent = 51,
  offenceDuringEvent = 52,
  offenceFailingToAppear = 53,
};

enum TWithdrawalMethodCode : int32_t {
  methodWithdrawalForm = 1,
  methodOtherNotification = 2,
  methodOnlineService = 3,
  methodPlayerOnSite = 4,
  methodOther = 5,
  methodNoAppearance = 6,
  methodUnofficial = 7,
  methodMedicalOnly = 8,
  methodMainDrawIneligibility = 9,
  methodNoContact = 10,
  methodOnlineWithdrawal = 11,
  methodUnsuccessfulEligibility = 12,
  methodOnlineFromMain = 13,
  methodOnlineFromQual = 14,
  methodEmail = 51,
  methodFaceToFace = 52,
  methodTelephone = 53,
  methodNone = 54,
  methodNationalOther = 55,
};

enum TWithdrawalTypeCode : int32_t { withdrawalWithdrawal = 1, withdrawalRetirement = 2 };

QString CodeViolationToText(int32_t code);  // reads the edition
QString CodeViolationToShortText(int32_t code);
QString PenaltyStepToText(int32_t code);
QString OffenceTypeToText(int32_t code);  // reads the edition
QString WithdrawalTypeToText(int32_t code);
QString WithdrawalTypeToShortText(int32_t code);
// These four read the edition: the federation's name gives way to the regional one.
QString OffenceReasonToText(int32_t code);
QString OffenceReasonToShortText(int32_t code);
QString WithdrawalMethodToText(int32_t code);
QString WithdrawalMethodToShortText(int32_t code);

// The full code of a violation for the federation's lists and exports, from its code and
// penalty step. The violation first recalculates its offence code, so Code may change.
QString CodeViolationFullCode(TCodeViolation& violation);
