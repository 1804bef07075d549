#pragma once

#include "foundation/stringtable.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>
#include <cstdint>
#include <span>

// The display texts of the model's code sets, one table per set. Texts from the string
// table, so a translated table changes them; the sets with fixed texts (court surfaces,
// currency letters, tournament categories, play-off places) live in the code that
// shows them.

struct TCodeText {
  int32_t Code;
  TStringEntry Text;
};

struct TCodeTexts {
  int32_t Code;
  TStringEntry Long;
  TStringEntry Short;
};

// The text of a code, empty when the table has no row for it.
inline QString CodeText(std::span<const TCodeText> table, int32_t code) {
  for (const TCodeText& row : table)
    if (row.Code == code)
      return LoadStr(row.Text);
  return {};
}
inline QString CodeLongText(std::span<const TCodeTexts> table, int32_t code) {
  for (const TCodeTexts& row : table)
    if (row.Code == code)
      return LoadStr(row.Long);
  return {};
}
inline QString CodeShortText(std::span<const TCodeTexts> table, int32_t code) {
  for (const TCodeTexts& row : table)
    if (row.Code == code)
      return LoadStr(row.Short);
  return {};
}

namespace str::vocab {

inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry StageTypeUnknown{0, "*"};
inline constexpr TStringEntry CurrencyOther{0, "Other"};
inline constexpr TStringEntry AcceptTypeAlternate{0, "Alt"};
inline constexpr TStringEntry AcceptTypeReserve{0, "Res"};

inline constexpr TCodeText SportTexts[] = {
    {sportTennis, {0, "Tennis"}},        {sportSquash, {0, "Squash"}},
    {sportBadminton, {0, "Badminton"}},  {sportTableTennis, {0, "Table Tennis"}},
    {sportVolleyball, {0, "Volleybal"}}, {sportSoccer, {0, "Soccer"}},
    {sportHockey, {0, "Hockey"}},        {sportBasketball, {0, "BasketBall"}},
    {sportHandball, {0, "HandBall"}},    {sportKorfball, {0, "KorfBall"}},
    {sportSkyrally, {0, "Skyrally"}},    {sportDarts, {0, "Darts"}},
    {sportRacketlon, {0, "Racketlon"}},  {sportJudo, {0, "Judo"}},
    {sportPadel, {0, "Padel"}},          {sportPickleball, {0, "Pickleball"}},
    {sportBowls, {0, "Bowls"}},
};

inline constexpr TCodeText GenderTexts[] = {
    {genderNone, None},
    {genderMen, {0, "Men"}},
    {genderWomen, {0, "Women"}},
    {genderMixed, {0, "Mixed"}},
    {genderBoys, {0, "Boys"}},
    {genderGirls, {0, "Girls"}},
    {genderAny, {0, "Any Gender"}},
    {genderQuad, {0, "Quad"}},
};

inline constexpr TCodeText PlayerGenderLetters[] = {
    {playerGenderMale, {0, "M"}},
    {playerGenderFemale, {0, "F"}},
};

inline constexpr TCodeText EventTypeTexts[] = {
    {eventTypeNone, None},
    {eventTypeSingles, {0, "Singles"}},
    {eventTypeDoubles, {0, "Doubles"}},
};

inline constexpr TCodeText MatchTypeCodes[] = {
    {matchTypeMS, {0, "MS"}}, {matchTypeWS, {0, "WS"}}, {matchTypeMD, {0, "MD"}}, {matchTypeWD, {0, "WD"}},
    {matchTypeXD, {0, "XD"}}, {matchTypeQS, {0, "QS"}}, {matchTypeBS, {0, "BS"}}, {matchTypeGS, {0, "GS"}},
    {matchTypeBD, {0, "BD"}}, {matchTypeGD, {0, "GD"}}, {matchTypeQD, {0, "QD"}}, {matchTypeS, {0, "S"}},
    {matchTypeD, {0, "D"}},   {matchTypeT, {0, "T"}},
};

inline constexpr TCodeText EventStatusTexts[] = {
    {esNoRoster, {0, "No entries"}},
    {esNoDraws, {0, "No draws"}},
    {esNoPlayersInDraw, {0, "No players in draw"}},
    {esNoSchedule, {0, "Not scheduled"}},
    {esPartialSchedule, {0, "Partially scheduled"}},
    {esScheduled, {0, "Scheduled"}},
    {esFinished, {0, "Finished"}},
};

inline constexpr TCodeText StageTypeTexts[] = {
    {stageMainDraw, {0, "Main Draw"}},       {stageQualifying, {0, "Qualifying"}},
    {stageLuckyLosers, {0, "Lucky Losers"}}, {stagePreQualifying, {0, "Pre-Qualifying"}},
    {stageConsolation, {0, "Consolation"}},  {stageQConsolation, {0, "Q-Consolation"}},
    {stageSecondDraw, {0, "Second Draw"}},   {stagePlayoff, {0, "Playoff"}},
    {stageGroupStage, {0, "Group Stage"}},   {stageExtra, {0, "Extra"}},
    {stageAlternates, {0, "Alternates"}},    {stageExclude, {0, "Exclude"}},
};

inline constexpr TCodeText DrawTypeTexts[] = {
    {drawTypeNone, None},
    {drawTypeElimination, {0, "Elimination"}},
    {drawTypeRoundRobin, {0, "Round Robin"}},
    {drawTypeMonrad, {0, "Monrad"}},
    {drawTypeRoundRobinHomeAway, {0, "Round Robin - Home and Away"}},
    {drawTypeCompass, {0, "Compass"}},
    {drawTypeQualifying, {0, "Qualifying Draw"}},
    {drawTypeMatchplay, {0, "Matchplay"}},
    {drawTypeRoundRobin3, {0, "Round Robin - 3 Times"}},
    {drawTypeRoundRobin4, {0, "Round Robin - 4 Times"}},
    {drawTypeContinuousFeedIn, {0, "Continuous Feed-in"}},
    {drawTypeAMT, {0, "AMT"}},
    {drawTypeRoundRobin5, {0, "Round Robin - 5 Times"}},
    {drawTypeRoundRobin6, {0, "Round Robin - 6 Times"}},
    {drawTypeRankingSystem, {0, "Ranking System 16/5"}},
    {drawTypeProgressiveKnockout, {0, "Progressive Knockout"}},
    {drawTypeSwissLadder, {0, "Swiss Ladder"}},
    {drawTypeDoubleElimination, {0, "Double Elimination"}},
};

inline constexpr TCodeText DrawCompositionTexts[] = {
    {compositionElimination, {0, "Elimination"}},
    {compositionRoundRobinPlayoff, {0, "Round Robin + playoff"}},
    {compositionMonrad, {0, "Monrad"}},
    {compositionRoundRobin, {0, "Round Robin"}},
    {compositionRoundRobinAllPositions, {0, "Round Robin + all positions"}},
    {compositionRoundRobinHomeAway, {0, "Round Robin - Home and Away"}},
    {compositionRoundRobin3, {0, "Round Robin - 3 Times"}},
    {compositionQualifying, {0, "Qualifying Draw"}},
    {compositionCompass, {0, "Compass"}},
    {compositionRoundRobinCompass, {0, "Round Robin + compass"}},
    {compositionRoundRobinPlayoff2, {0, "RR + Playoff(2 per group)"}},
};

inline constexpr TCodeText ConsolationTypeTexts[] = {
    {consolationFirstRound, {0, "First Round"}},
    {consolationFirstMatch, {0, "First Match"}},
    {consolationFullFeedIn, {0, "Full Feed-In"}},
    {consolationCustom, {0, "Custom"}},
    {consolationTriplePlate, {0, "Triple Plate"}},
    {consolationRepechageSemi, {0, "Repechage (Semi finalist)"}},
    {consolationRepechageAll, {0, "Repechage (All rounds)"}},
};

inline constexpr TCodeTexts EntryStatusTexts[] = {
    {entryStatusNone, None, {0, ""}},
    {entryStatusWildCard, {0, "Wild Card"}, {0, "WC"}},
    {entryStatusLuckyLoser, {0, "Lucky Loser"}, {0, "LL"}},
    {entryStatusQualifier, {0, "Qualifier"}, {0, "Q"}},
    {entryStatusDirectAcceptance, {0, "Direct Acceptance"}, {0, "DA"}},
    {entryStatusQualifyingAcceptance, {0, "Qualifying Acceptance"}, {0, "QA"}},
    {entryStatusToMainDraw, {0, ">MD"}, {0, ">MD"}},
    {entryStatusDisqualified, {0, "Disqualified"}, {0, "DSQ"}},
    {entryStatusJuniorReserved, {0, "Junior Reserved"}, {0, "JR"}},
    {entryStatusIR, {0, ""}, {0, "IR"}},
    {entryStatusJuniorRegionalReserved, {0, "Junior Regional Reserved"}, {0, "JRR"}},
    {entryStatusProtectedRanking, {0, "Protected Ranking"}, {0, "PR"}},
    {entryStatusSpecialRanking, {0, "Special Ranking"}, {0, "SR"}},
    {entryStatusSpecialExempt, {0, "Special Exempt"}, {0, "SE"}},
    {entryStatusJuniorExempt, {0, "Junior Exempt"}, {0, "JE"}},
    {entryStatusAlternate, {0, "Alternate"}, {0, "A"}},
    {entryStatusToAlternateList, {0, ">Alternate List"}, {0, ">Alt"}},
    {entryStatusToWithdrew, {0, ">Withdrew"}, {0, ">W/D"}},
    {entryStatusToMedical, {0, ">Medical"}, {0, ">Med"}},
    {entryStatusToQualifyingList, {0, ">Qualifying List"}, {0, ">Qual"}},
    {entryStatusUnder16Exempt, {0, "Under 16 Exempt"}, {0, "16E"}},
    {entryStatusHostCountryPlace, {0, "Host Country Place"}, {0, "HP"}},
    {entryStatusNOCUniversalityPlace, {0, "NOC Universality Place"}, {0, "NP"}},
    {entryStatusFeedUp, {0, "Feed Up"}, {0, "FU"}},
    {entryStatusJuniorGrandSlamExempt, {0, "Junior Grand Slam Exempt"}, {0, "JGSE"}},
    {entryStatusZRPDirectAcceptance, {0, "ZRP DA"}, {0, "ZRP"}},
    {entryStatus16UZRP, {0, "16U ZRP RR"}, {0, "16R"}},
    {entryStatusPromotedToMainDraw, {0, "Promoted to main draw"}, {0, "PMD"}},
    {entryStatusSubstitution, {0, "Substitution"}, {0, "SUB"}},
    {entryStatusPromotedFromReserves, {0, "Promoted from reserves"}, {0, "PFR"}},
    {entryStatusPromotedFromQualifying, {0, "Promoted from qualifying"}, {0, "PFQ"}},
    {entryStatusDidNotShow, {0, "Did not show"}, {0, "DNS"}},
    {entryStatusWithdrawn, {0, "Withdrawn"}, {0, "WDN"}},
    {entryStatusForcedWithdrawal, {0, "Forced Withdrawal"}, {0, "FWDN"}},
    {entryStatusSeedWithdrawalMove, {0, "Seed Withdrawal Move"}, {0, "SWM"}},
};

// Code 3 (alternate) depends on the edition and organization; see AcceptTypeToText.
inline constexpr TCodeText AcceptTypeTexts[] = {
    {acceptMain, {0, "Main"}},  {acceptQual, {0, "Qual"}},  {acceptOSA, {0, "OSA"}},
    {acceptQWCM, {0, "Q WCM"}}, {acceptAWCM, {0, "A WCM"}}, {acceptAWCQ, {0, "A WCQ"}},
    {acceptDo, {0, "Do"}},      {acceptOSWC, {0, "OSWC"}},  {acceptPreQ, {0, "PreQ"}},
};

inline constexpr TCodeText SignInStatusTexts[] = {
    {signInSignedIn, {0, "Signed-in"}},   {signInPresElig, {0, "Pres Elig"}},
    {signInApplySE, {0, "Apply SE"}},     {signInMDO, {0, "MDO"}},
    {signInNotRequired, {0, "Not Req."}}, {signInConfirmed, {0, "Confirmed"}},
    {signInPresSE, {0, "Pres/SE"}},       {signInPresSEQ, {0, "Pres/SE/Q"}},
    {signInOnline, {0, "Online"}},        {signInPhone, {0, "Phone"}},
    {signInSupRef, {0, "SupRef"}},        {signInEmail, {0, "Email"}},
    {signInTeamCoach, {0, "TmCoach"}},    {signInPhoneEmail, {0, "Phone+Email"}},
};

inline constexpr TCodeText EntryMethodTexts[] = {
    {entryMethodManual, {0, "Manual"}},
    {entryMethodInternet, {0, "Internet"}},
};

inline constexpr TCodeText ScoreStatusTexts[] = {
    {scoreWalkover, {0, "w.o."}},
    {scoreRetired, {0, "Ret."}},
    {scoreDisqualified, {0, "Dis."}},
    {scoreNoMatch, {0, "No Match"}},
    {scorePenalties, {0, "Penalties"}},
    {scoreWalkoverUnacceptable, {0, "Walkover(onacceptabel)"}},
    {scoreAbandoned, {0, "Abandoned"}},
    {scoreDefault, {0, "Def."}},
    {scoreNotPlayed, {0, "Not Played"}},
    {scoreDefaultMisconduct, {0, "Def. Misconduct"}},
    {scoreDefaultOther, {0, "Def. Other"}},
    {scoreWithdrawal, {0, "Withdrawal"}},
    {scoreNoShow, {0, "No Show"}},
    {scoreExtraTime, {0, "Extra Time"}},
    {scoreWalkoverMedical, {0, "w.o. Medical"}},
    {scoreResY, {0, "ResY"}},
    {scoreResN, {0, "ResN"}},
    {scoreDisY, {0, "DisY"}},
    {scoreDisN, {0, "DisN"}},
    {scorePromoted, {0, "Promoted"}},
};

inline constexpr TCodeText FirstMatchStatusTexts[] = {
    {fmNoDrawMade, {0, "No draw made"}},
    {fmNotInDraw, {0, "Not in draw"}},
    {fmNotScheduled, {0, "Not scheduled"}},
    {fmScheduled, {0, "Scheduled"}},
};

inline constexpr TCodeText OrderOfPlayTypeTexts[] = {
    {oopFollowedBy, {0, "Followed by"}},
    {oopStartingAt, {0, "Starting at %s"}},
    {oopNotBefore, {0, "Not Before %s"}},
    {oopAfterRestTimeTBA, {0, "After Rest, Time TBA"}},
    {oopAfterRestNotBefore, {0, "After Rest, Not Before %s"}},
    {oopCourtAndTimeTBA, {0, "Court and Time TBA"}},
    {oopNotBeforeCourtTBA, {0, "Not before %s, Court TBA"}},
    {oopAfterRestNotBeforeCourtTBA, {0, "After rest, NB %s, Court TBA"}},
    {oopAfterRestCourtAndTimeTBA, {0, "After rest, Court & Time TBA"}},
    {oopTimeTBA, {0, "Time TBA"}},
    {oopAfter10Min, {0, "After 10 min"}},
    {oopAfter15Min, {0, "After 15 min"}},
    {oopAfter20Min, {0, "After 20 min"}},
    {oopAfter30Min, {0, "After 30 min"}},
    {oopAfter45Min, {0, "After 45 min"}},
};

inline constexpr TCodeText ScheduleMatchFilterTexts[] = {
    {scheduleAllMatches, {0, "All matches"}},
    {scheduleSkipPlayingPrevWeek, {0, "Skip playing prev week"}},
    {schedulePlayingPrevWeek, {0, "Playing prev week"}},
    {scheduleTopHalf, {0, "Top half"}},
    {scheduleBottomHalf, {0, "Bottom half"}},
    {scheduleSkipLinked, {0, "Skip matches with links"}},
    {scheduleOnlyLinked, {0, "Only matches with links"}},
};

inline constexpr TCodeText MessageStatusTexts[] = {
    {messageNotSent, {0, "Not sent"}},
    {messageSentEmail, {0, "Sent per e-mail"}},
    {messageWaitingConfirmation, {0, "Waiting for confirmation"}},
    {messageSentSMS, {0, "Sent per SMS"}},
    {messageConfirmed, {0, "Confirmed"}},
};

inline constexpr TCodeText ParaClassStatusTexts[] = {
    {paraStatusN, {0, "N"}},
    {paraStatusR, {0, "R"}},
    {paraStatusC, {0, "C"}},
};

inline constexpr TCodeText PaymentTypeTexts[] = {
    {paymentCash, {0, "Cash"}},
    {paymentOnline, {0, "Online"}},
    {paymentCreditCard, {0, "CreditCard"}},
    {paymentBank, {0, "Bank"}},
    {paymentIncassoClieop, {0, "Incasso CLIEOP (oud)"}},
    {paymentPaypal, {0, "Paypal"}},
    {paymentActive, {0, "Active"}},
    {paymentNuPay, {0, "NuPay"}},
    {paymentCheque, {0, "Cheque"}},
    {paymentIdeal, {0, "iDeal"}},
    {paymentIncassoSepa, {0, "Incasso SEPA"}},
    {paymentGMO, {0, "GMO"}},
    {paymentMTC, {0, "MTC"}},
    {paymentIdeal2, {0, "iDeal2"}},
    {paymentStripe, {0, "Stripe"}},
    {paymentPayEx, {0, "PayEx"}},
    {paymentCyberSource, {0, "CyberSource"}},
    {paymentPaytrail, {0, "Paytrail"}},
    {paymentMakeCommerce, {0, "MakeCommerce"}},
    {paymentQuickpay, {0, "Quickpay"}},
    {paymentPayDollar, {0, "PayDollar"}},
    {paymentAdmin, {0, "Admin"}},
};

inline constexpr TCodeText OfficialCertificationTexts[] = {
    {certificationGold, {0, "Gold"}},
    {certificationSilver, {0, "Silver"}},
    {certificationBronze, {0, "Bronze"}},
    {certificationWhite, {0, "White"}},
    {certificationGreen, {0, "Green"}},
    {certificationNational, {0, "National"}},
    {certificationInternational, {0, "International"}},
    {certificationTALevelA, {0, "TA Level A"}},
    {certificationTALevelB, {0, "TA Level B"}},
    {certificationTALevelC, {0, "TA Level C"}},
};

inline constexpr TCodeText OfficialFunctionTexts[] = {
    {functionReferee, {0, "Referee"}},
    {functionSupervisor, {0, "QOR Supervisor"}},
    {functionQualifyingSupervisor, {0, "Qualifying Supervisor"}},
    {functionAssistantReferee, {0, "Assistant Referee"}},
    {functionQualifyingReferee, {0, "Qualifying Referee"}},
    {functionAssistantQualifyingReferee, {0, "Assistant Qualifying Referee"}},
    {functionEndOfWeekReferee, {0, "End-of-Week Referee"}},
    {functionReviewOfficial, {0, "Review Official"}},
    {functionChiefUmpire, {0, "Chief Umpire"}},
    {functionChairUmpire, {0, "Chair Umpire"}},
    {functionCourtSupervisor, {0, "Court Supervisor"}},
    {functionLinesperson, {0, "Linesperson"}},
    {functionPhysiotherapist, {0, "Physiotherapist"}},
    {functionDoctor, {0, "Doctor"}},
};

}  // namespace str::vocab
