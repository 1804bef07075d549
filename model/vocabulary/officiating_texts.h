#pragma once

#include "foundation/stringtable.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/vocabulary_texts.h"

// The texts of the officiating code sets, one table per set.

// A violation's long and short text (string table) and the letters of its full code
// (fixed; empty for codes without).
struct TViolationTexts {
  int32_t Code;
  TStringEntry Long;
  TStringEntry Short;
  const char* Letters;
};

namespace str::officiating {

inline constexpr TStringEntry LeavingTheCourtOrTournament{0, "Leaving the Court/Tournament"};

inline constexpr TViolationTexts CodeViolationTexts[] = {
    {cvUnreasonableDelay, {0, "Unreasonable delay"}, {0, "Del"}, "DOG"},
    {cvAudibleObscenity, {0, "Audible obscenity"}, {0, "AOb"}, "AOB"},
    {cvVisibleObscenity, {0, "Visible obscenity"}, {0, "VOb"}, "VOB"},
    {cvBallAbuse, {0, "Ball abuse"}, {0, "BA"}, "BA"},
    {cvRacketAbuse, {0, "Racket abuse"}, {0, "RA"}, "RA"},
    {cvVerbalAbuse, {0, "Verbal abuse"}, {0, "VA"}, "VA"},
    {cvPhysicalAbuse, {0, "Physical abuse"}, {0, "PhA"}, "PHA"},
    {cvCoaching, {0, "Coaching & coaches"}, {0, "CC"}, "CC"},
    {cvBestEfforts, {0, "Best efforts"}, {0, "BE"}, "BE"},
    {cvUnsportsmanlikeConduct, {0, "Unsportsmanlike conduct"}, {0, "UnC"}, "UNC"},
    {cvPostMatch, {0, "Post match"}, {0, "Pm"}, ""},
    {cvDressAndEquipment, {0, "Dress and Equipment"}, {0, "D&E"}, "D&E"},
    {cvLateWithdrawal, {0, "Late Withdrawal"}, {0, "Late WD"}, ""},
    {cvConcurrency, {0, "Entering two tournaments concurrently"}, {0, "Concurrency"}, ""},
    {cvPunctuality, {0, "Punctuality"}, {0, "Punctuality"}, ""},
    {cvNoShow, {0, ""}, {0, "NS"}, "NS"},
    {cvConductUnbecoming, {0, "Conduct Unbecoming"}, {0, "CU"}, ""},
    {cvEquipmentAbuse, {0, "Abuse of racquets or equipment"}, {0, "REA"}, ""},
    {cvLeavingTheCourt, {0, "Leaving the Court"}, {0, "LC"}, "LC"},
    {cvFailureToCompleteMatch, {0, "Failure to complete a match"}, {0, "FCM"}, "FCM"},
    {cvSpectatorInterference, {0, "Spectator Interference"}, {0, "SI"}, ""},
    {cvTimeViolation, {0, "Time Violation"}, {0, "TV"}, ""},
    {cvCeremonies, {0, "Ceremonies"}, {0, "CER"}, "CER"},
    {cvMediaConference, {0, "Media Conference"}, {0, "MC"}, "MC"},
    {cvPunctuality10, {0, "Punctuality 10 min"}, {0, "PUN10"}, "PUN10"},
    {cvPunctuality15, {0, "Punctuality 15 min"}, {0, "PUN15"}, "PUN15"},
    {cvUnpaidEntryFee, {0, "Unpaid Entry fee"}, {0, "EFNP"}, "EFNP"},
    {cvHotelBill, {0, "Hotel bill"}, {0, "HB"}, "HB"},
    {cvStringingBill, {0, "Stringing bill"}, {0, "STR"}, "STR"},
    {cvPlayingAnotherEvent, {0, "Playing another event"}, {0, "PAE"}, "PAE"},
    {cvOther, {0, "Other"}, {0, "OTH"}, "OTH"},
    {cvPartisanCrowd, {0, "Partisan crowd"}, {0, "PC"}, ""},
    {cvDefault, {0, "Default"}, {0, "D"}, "D"},
    {cvLeavingTheTournament, {0, "Leaving the Tournament"}, {0, "LT"}, "LT"},
    {cvNotPaid, {0, "Not paid"}, {0, "PAY"}, ""},
    {cvNoShowEntryFee, {0, ""}, {0, "NSEF"}, "NSEF"},
    {cvSM, {0, ""}, {0, "SM"}, ""},
    {cvLateWithdrawalBeforeDraw, {0, "Late Withdrawal (Before the draw)"}, {0, "LWB"}, ""},
    {cvLateWithdrawalAfterDraw, {0, "Late Withdrawal (After the draw)"}, {0, "LWA"}, ""},
    {cvILC, {0, ""}, {0, "ILC"}, ""},
    {cvWQ12QS, {0, ""}, {0, "WQ12QS"}, "WQ12QS"},
    {cvWQ57QS, {0, ""}, {0, "WQ57QS"}, "WQ57QS"},
    {cvZQ12AS, {0, ""}, {0, "ZQ12AS"}, "ZQ12AS"},
    {cvZQ57AS, {0, ""}, {0, "ZQ57AS"}, "ZQ57AS"},
    {cvWM12QS, {0, ""}, {0, "WM12QS"}, "WM12QS"},
    {cvWM57QS, {0, ""}, {0, "WM57QS"}, "WM57QS"},
    {cvWM12S, {0, ""}, {0, "WM12S"}, "WM12S"},
    {cvWM57S, {0, ""}, {0, "WM57S"}, "WM57S"},
    {cvZM12S, {0, ""}, {0, "ZM12S"}, "ZM12S"},
    {cvZM57S, {0, ""}, {0, "ZM57S"}, "ZM57S"},
    {cvWQ12S, {0, ""}, {0, "WQ12S"}, "WQ12S"},
    {cvWQ57S, {0, ""}, {0, "WQ57S"}, "WQ57S"},
    {cvPFLWMD, {0, ""}, {0, "PFLWMD"}, ""},
    {cvPFLWQD, {0, ""}, {0, "PFLWQD"}, ""},
    {cvLWFD, {0, ""}, {0, "LWFD"}, "LWFD"},
    {cvLWQSD, {0, ""}, {0, "LWQSD"}, "LWQSD"},
    {cvLWSD, {0, ""}, {0, "LWSD"}, "LWSD"},
    {cvDM12S, {0, ""}, {0, "DM12S"}, "DM12S"},
    {cvDM57S, {0, ""}, {0, "DM57S"}, "DM57S"},
    {cvLWDSD, {0, ""}, {0, "LWDSD"}, "LWDSD"},
    {cvLWDD, {0, ""}, {0, "LWDD"}, "LWDD"},
    {cvDM12DS, {0, ""}, {0, "DM12DS"}, "DM12DS"},
    {cvDM57DS, {0, ""}, {0, "DM57DS"}, "DM57DS"},
    {cvWDB, {0, ""}, {0, "WDB"}, ""},
    {cvWDD, {0, ""}, {0, "WDD"}, ""},
    {cvWDF, {0, ""}, {0, "WDF"}, ""},
};

inline constexpr TCodeText PenaltyStepTexts[] = {
    {stepWarning, {0, "WARNING"}},
    {stepPoint, {0, "POINT"}},
    {stepGame, {0, "GAME"}},
    {stepDefault, {0, "DEFAULT"}},
    {stepCodeViolation, {0, "CODE VIOLATION"}},
    {stepPointPenalty, {0, "POINT PENALTY"}},
    {stepMatchDefault, {0, "MATCH DEFAULT"}},
    {stepOffCourt, {0, "OFF COURT"}},
    {stepImmediateDefault, {0, "IMMEDIATE DEFAULT"}},
    {stepPostMatchOnSite, {0, "POST MATCH AND ON SITE"}},
    {stepAM, {0, "AFTER MATCH"}},
    {stepSoftWarning, {0, "SOFT WARNING"}},
    {stepImmediateDefaultFailure, {0, "IMMEDIATE DEFAULT (Failure to complete match)"}},
};

inline constexpr TCodeTexts OffenceReasonTexts[] = {
    {reasonNone, {0, "No Reason"}, {0, "No Reason Given"}},
    {reasonValidOSM, {0, "Valid OSM received"}, {0, "OSM"}},
    {reasonOnSiteMedical, {0, "On-site medical issued - current tournament"}, {0, "OSM"}},
    {reasonInvalidOSM, {0, "NOT-valid OSM received"}, {0, "NOT-valid OSM"}},
    {reasonPlayingPreviousWeek, {0, "Playing previous week\u2019s event"}, {0, "PPWE"}},
    {reasonNoSEAvailable, {0, "No SE Available"}, {0, "No SE"}},
    {reasonReleased, {0, "Released by QOR - add Notes"}, {0, "Released by QOR"}},
    {reasonOther, {0, "Other reason - add Notes"}, {0, "Other"}},
    {reasonLateForSignIn, {0, "Player late for Sign-in"}, {0, "Late for Sign-in"}},
};

// The general text and the one the RUREDI edition shows instead (empty: the same).
struct TOffenceTypeTexts {
  int32_t Code;
  TStringEntry Text;
  TStringEntry RurediText;
};

inline constexpr TOffenceTypeTexts OffenceTypeTexts[] = {
    {offenceBeforeQSignIn,
     {0, "Late withdrawal - before Q sign-in deadline"},
     {0, "Late withdrawal - before draw is published"}},
    {offencePUN15, {0, "Late withdrawal - PUN 15"}, {0, ""}},
    {offenceAfterQSignIn,
     {0, "Late withdrawal - after Q sign-in, bef. 1st match"},
     {0, "Late withdrawal - after singles draw is published"}},
    {offenceNoShow, {0, "No-Show"}, {0, ""}},
    {offenceDoubles, {0, "Doubles"}, {0, "Late withdrawal - after draw is made, bef. 1st doubles match"}},
    {offenceNoShowEntryFee, {0, "No-Show Entry Fee"}, {0, ""}},
    {offenceLateWithdrawal, {0, "Late withdrawal"}, {0, ""}},
    {offenceOneTournament, {0, "Late withdrawal - One tournament"}, {0, ""}},
    {offenceBeforeEvent, {0, "Before event (after withdrawal deadline)"}, {0, ""}},
    {offenceDuringEvent, {0, "During event (after 2pm day before)"}, {0, ""}},
    {offenceFailingToAppear, {0, "Failing to appear without withdrawing"}, {0, ""}},
};

inline constexpr TCodeTexts WithdrawalMethodTexts[] = {
    {methodWithdrawalForm, {0, "QOR withdrawal form received"}, {0, "WD Form"}},
    {methodOtherNotification, {0, "Other notification from QOR"}, {0, "QOR"}},
    {methodOnlineService, {0, "Withdrawal via KXAD"}, {0, "KXAD"}},
    {methodPlayerOnSite, {0, "Player on site"}, {0, "Player on site"}},
    {methodOther, {0, "Other (unusual circum.) - add Notes"}, {0, "Other"}},
    {methodNoAppearance, {0, "Signed-in but no-show for first match"}, {0, "Q No Appearance"}},
    {methodUnofficial, {0, "Unofficial communication only (Telephone/Email)"}, {0, "Unofficial WD"}},
    {methodMedicalOnly, {0, "Only medical certificate received"}, {0, "Medical only"}},
    {methodMainDrawIneligibility, {0, "Unsuccessfully pres elig into Main Draw"}, {0, "MD Ineligibility"}},
    {methodNoContact, {0, "No contact from player"}, {0, "No contact"}},
    {methodOnlineWithdrawal, {0, "Online Withdrawal"}, {0, "Online Withdrawal"}},
    {methodUnsuccessfulEligibility, {0, "Unsuccessfully preserved Eligibility"}, {0, "Unsucc. Pr.E."}},
    {methodOnlineFromMain, {0, "KXAD online withdrawal from Main"}, {0, "KXAD online withdrawal from Main"}},
    {methodOnlineFromQual, {0, "KXAD online withdrawal from Qual"}, {0, "KXAD online withdrawal from Qual"}},
    {methodEmail, {0, "Email"}, {0, ""}},
    {methodFaceToFace, {0, "Face to face"}, {0, ""}},
    {methodTelephone, {0, "Telephone"}, {0, ""}},
    {methodNone, {0, "None"}, {0, ""}},
    {methodNationalOther, {0, "Other"}, {0, ""}},
};

inline constexpr TCodeTexts WithdrawalTypeTexts[] = {
    {withdrawalWithdrawal, {0, "Withdrawal"}, {0, "W/D"}},
    {withdrawalRetirement, {0, "Retirement"}, {0, "Ret."}},
};

}  // namespace str::officiating
