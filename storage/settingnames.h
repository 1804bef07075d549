#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The per-tournament settings the features of the program use: their names, the table each
// lives in and the kind of value it holds. Features name a setting through these constants
// rather than a literal, so a name is spelt once.

enum class TSettingTable : uint8_t { Settings, SettingsMemo, SettingsFloat };
// DeleteOnly: a name the program only ever deletes (a federation clean-up).
enum class TSettingKind : uint8_t { Boolean, Integer, Text, DeleteOnly, Memo, Float, Currency };

struct TSettingName {
  const char* Name;
  TSettingTable Table;
  TSettingKind Kind;
  QString Text() const { return QString::fromLatin1(Name); }
};

// X(identifier, name, table, kind), in the order of the lists the names come from. `Category`
// is read both as an integer and as a text: its text reading is `CategoryText`.
// clang-format off
#define JX_SETTING_NAMES(X) \
  X(AutoCompleteScore, "AutoCompleteScore", Settings, Boolean) \
  X(AutoUploadResults, "AutoUploadResults", Settings, Boolean) \
  X(BalanceHomeAway, "BalanceHomeAway", Settings, Boolean) \
  X(BlockEventEdit, "BlockEventEdit", Settings, Boolean) \
  X(CheckAvailability, "CheckAvailability", Settings, Boolean) \
  X(CheckLateFinish, "CheckLateFinish", Settings, Boolean) \
  X(CheckMaxMatches, "CheckMaxMatches", Settings, Boolean) \
  X(CheckMaxPerEvent, "CheckMaxPerEvent", Settings, Boolean) \
  X(CheckMaxSingles, "CheckMaxSingles", Settings, Boolean) \
  X(CheckMultipleLocations, "CheckMultipleLocations", Settings, Boolean) \
  X(CheckNextMatchScheduled, "CheckNextMatchScheduled", Settings, Boolean) \
  X(CheckNextMatchWarned, "CheckNextMatchWarned", Settings, Boolean) \
  X(checkrest, "checkrest", Settings, Boolean) \
  X(CheckSinglesDoubles, "CheckSinglesDoubles", Settings, Boolean) \
  X(CheckSwapMatches, "CheckSwapMatches", Settings, Boolean) \
  X(CourtScheduleLandscape, "CourtScheduleLandscape", Settings, Boolean) \
  X(DrawFrame, "DrawFrame", Settings, Boolean) \
  X(DrawSeedGroups, "DrawSeedGroups", Settings, Boolean) \
  X(DrawSeparateOddCouples, "DrawSeparateOddCouples", Settings, Boolean) \
  X(ExtraPlayoff, "ExtraPlayoff", Settings, Boolean) \
  X(FinalPositionsMemberID, "FinalPositionsMemberID", Settings, Boolean) \
  X(FirstCheckIn, "FirstCheckIn", Settings, Boolean) \
  X(HospitalityMens, "HospitalityMens", Settings, Boolean) \
  X(HospitalityWomens, "HospitalityWomens", Settings, Boolean) \
  X(ImportCompleteMens, "ImportCompleteMens", Settings, Boolean) \
  X(ImportCompleteWomens, "ImportCompleteWomens", Settings, Boolean) \
  X(IncassoApproved, "IncassoApproved", Settings, Boolean) \
  X(KNLTBDownload, "KNLTBDownload", Settings, Boolean) \
  X(LiveTVEnabled, "LiveTVEnabled", Settings, Boolean) \
  X(MatchMailCourt, "MatchMailCourt", Settings, Boolean) \
  X(MatchSignMatchNr, "MatchSignMatchNr", Settings, Boolean) \
  X(MatchSignRound, "MatchSignRound", Settings, Boolean) \
  X(MCEnabled, "MCEnabled", Settings, Boolean) \
  X(MultiMakeDrawPrint, "MultiMakeDrawPrint", Settings, Boolean) \
  X(NoLoserPointsWalkover, "NoLoserPointsWalkover", Settings, Boolean) \
  X(OfficialNeutrality, "OfficialNeutrality", Settings, Boolean) \
  X(OnlineEnterOneageGroup, "OnlineEnterOneageGroup", Settings, Boolean) \
  X(OnlineHidePlayers, "OnlineHidePlayers", Settings, Boolean) \
  X(OnlineMemberID, "OnlineMemberID", Settings, Boolean) \
  X(OnlineReferee, "OnlineReferee", Settings, Boolean) \
  X(OnlineShowPreviousWeek, "OnlineShowPreviousWeek", Settings, Boolean) \
  X(PartnerRequired, "PartnerRequired", Settings, Boolean) \
  X(PlanningAssignCourt, "PlanningAssignCourt", Settings, Boolean) \
  X(PrintWeighCardStacked, "PrintWeighCardStacked", Settings, Boolean) \
  X(PublishFirstTimesOnly, "PublishFirstTimesOnly", Settings, Boolean) \
  X(RememberMaxMatches, "RememberMaxMatches", Settings, Boolean) \
  X(RoundPlanningAssignCourts, "RoundPlanningAssignCourts", Settings, Boolean) \
  X(RoundPlanningForwardByes, "RoundPlanningForwardByes", Settings, Boolean) \
  X(RoundPlanningSkipByes, "RoundPlanningSkipByes", Settings, Boolean) \
  X(ScoreSheetSkipPrinted, "ScoreSheetSkipPrinted", Settings, Boolean) \
  X(ScoreSheetSkipUnknown, "ScoreSheetSkipUnknown", Settings, Boolean) \
  X(SeparateDoublesPartners, "SeparateDoublesPartners", Settings, Boolean) \
  X(SettingEarlyBirdEnabled, "SettingEarlyBirdEnabled", Settings, Boolean) \
  X(ShowByeNrs, "ShowByeNrs", Settings, Boolean) \
  X(ShowCourtInDraws, "ShowCourtInDraws", Settings, Boolean) \
  X(ShowDrawGroupCourt, "ShowDrawGroupCourt", Settings, Boolean) \
  X(ShowDrawGroupStartTime, "ShowDrawGroupStartTime", Settings, Boolean) \
  X(ShowDurationInDraws, "ShowDurationInDraws", Settings, Boolean) \
  X(ShowLocationInDraws, "ShowLocationInDraws", Settings, Boolean) \
  X(ShowMatchNrsInDraws, "ShowMatchNrsInDraws", Settings, Boolean) \
  X(ShowOfficials, "ShowOfficials", Settings, Boolean) \
  X(ShowOnlineClubs, "ShowOnlineClubs", Settings, Boolean) \
  X(ShowOnlineExtras, "ShowOnlineExtras", Settings, Boolean) \
  X(ShowOnlineFlags, "ShowOnlineFlags", Settings, Boolean) \
  X(ShowOnlineLevel, "ShowOnlineLevel", Settings, Boolean) \
  X(ShowOnlineRanking, "ShowOnlineRanking", Settings, Boolean) \
  X(ShowOnlineRating, "ShowOnlineRating", Settings, Boolean) \
  X(ShowOnlineRemarks, "ShowOnlineRemarks", Settings, Boolean) \
  X(ShowOnlineStates, "ShowOnlineStates", Settings, Boolean) \
  X(ShowPartnersAlpha, "ShowPartnersAlpha", Settings, Boolean) \
  X(ShowRoundRobinRounds, "ShowRoundRobinRounds", Settings, Boolean) \
  X(ShowSeedBold, "ShowSeedBold", Settings, Boolean) \
  X(UseOOP, "UseOOP", Settings, Boolean) \
  X(WinnersCons1, "WinnersCons1", Settings, Boolean) \
  X(WinnersCons2, "WinnersCons2", Settings, Boolean) \
  X(WinnersSemis, "WinnersSemis", Settings, Boolean) \
  X(AutoScoreMS, "AutoScoreMS", Settings, Integer) \
  X(AutoSeedType, "AutoSeedType", Settings, Integer) \
  X(AverageRating, "AverageRating", Settings, Integer) \
  X(Bank, "Bank", Settings, Integer) \
  X(BestOf, "BestOf", Settings, Integer) \
  X(ByesType, "ByesType", Settings, Integer) \
  X(Category, "Category", Settings, Integer) \
  X(Category12, "Category12", Settings, Integer) \
  X(Category14, "Category14", Settings, Integer) \
  X(Category16, "Category16", Settings, Integer) \
  X(CheckIn, "CheckIn", Settings, Integer) \
  X(CheckMaxMatchesNr, "CheckMaxMatchesNr", Settings, Integer) \
  X(CheckMaxPerEventNr, "CheckMaxPerEventNr", Settings, Integer) \
  X(CheckMaxSinglesNr, "CheckMaxSinglesNr", Settings, Integer) \
  X(checkresttime, "checkresttime", Settings, Integer) \
  X(checkresttimeday, "checkresttimeday", Settings, Integer) \
  X(checkresttimeOOP, "checkresttimeOOP", Settings, Integer) \
  X(CourtAvailability, "CourtAvailability", Settings, Integer) \
  X(CourtScheduleCourts, "CourtScheduleCourts", Settings, Integer) \
  X(CourtScheduleRounds, "CourtScheduleRounds", Settings, Integer) \
  X(DefaultDrawColumns, "DefaultDrawColumns", Settings, Integer) \
  X(DrawConsolation, "DrawConsolation", Settings, Integer) \
  X(DrawGroupExtra, "DrawGroupExtra", Settings, Integer) \
  X(DrawOptimization, "DrawOptimization", Settings, Integer) \
  X(DrawSeparateTop2, "DrawSeparateTop2", Settings, Integer) \
  X(DrawSeparateTop2Type, "DrawSeparateTop2Type", Settings, Integer) \
  X(DrawSeparation, "DrawSeparation", Settings, Integer) \
  X(Early1OOP, "Early1OOP", Settings, Integer) \
  X(Early2OOP, "Early2OOP", Settings, Integer) \
  X(EmailScheduledMatches, "EmailScheduledMatches", Settings, Integer) \
  X(EntryListShow, "EntryListShow", Settings, Integer) \
  X(EventMaxMatchesPeriod, "EventMaxMatchesPeriod", Settings, Integer) \
  X(EventWidth, "EventWidth", Settings, Integer) \
  X(FeeCalculation, "FeeCalculation", Settings, Integer) \
  X(FeeType, "FeeType", Settings, Integer) \
  X(GroupNames, "GroupNames", Settings, Integer) \
  X(JudoCalcMats, "JudoCalcMats", Settings, Integer) \
  X(JudoCalculationType, "JudoCalculationType", Settings, Integer) \
  X(JudoCalcWithdrawals, "JudoCalcWithdrawals", Settings, Integer) \
  X(JudoMakeDrawGroupSize, "JudoMakeDrawGroupSize", Settings, Integer) \
  X(JudoMakeDrawType, "JudoMakeDrawType", Settings, Integer) \
  X(JudoMaxDuration, "JudoMaxDuration", Settings, Integer) \
  X(Link12, "Link12", Settings, Integer) \
  X(MailMatchSelection, "MailMatchSelection", Settings, Integer) \
  X(MatchPointsDraw, "MatchPointsDraw", Settings, Integer) \
  X(MatchPointsLost, "MatchPointsLost", Settings, Integer) \
  X(MatchPointsWon, "MatchPointsWon", Settings, Integer) \
  X(MatchReportExtra, "MatchReportExtra", Settings, Integer) \
  X(MaxCoaches, "MaxCoaches", Settings, Integer) \
  X(MaxDaysNotAvailable, "MaxDaysNotAvailable", Settings, Integer) \
  X(MaxDoublesEntries, "MaxDoublesEntries", Settings, Integer) \
  X(MaxEntries, "MaxEntries", Settings, Integer) \
  X(MaxMatchesPerDay, "MaxMatchesPerDay", Settings, Integer) \
  X(MaxMatchesPerEvent, "MaxMatchesPerEvent", Settings, Integer) \
  X(MaxMatchesPerTimeSlot, "MaxMatchesPerTimeSlot", Settings, Integer) \
  X(MaxMixedEntries, "MaxMixedEntries", Settings, Integer) \
  X(MaxSinglesEntries, "MaxSinglesEntries", Settings, Integer) \
  X(MaxSinglesPerDay, "MaxSinglesPerDay", Settings, Integer) \
  X(MaxTVFinishedMatches, "MaxTVFinishedMatches", Settings, Integer) \
  X(MaxTVScheduledMatches, "MaxTVScheduledMatches", Settings, Integer) \
  X(MinEntriesPerSection, "MinEntriesPerSection", Settings, Integer) \
  X(MultiRoundCourts, "MultiRoundCourts", Settings, Integer) \
  X(MultiRoundLocations, "MultiRoundLocations", Settings, Integer) \
  X(MultiRoundMatchOrder, "MultiRoundMatchOrder", Settings, Integer) \
  X(MultiRoundScheduleType, "MultiRoundScheduleType", Settings, Integer) \
  X(NrMatchCards, "NrMatchCards", Settings, Integer) \
  X(NrMatchSigns, "NrMatchSigns", Settings, Integer) \
  X(NrTimes, "NrTimes", Settings, Integer) \
  X(NumActivePlayers, "NumActivePlayers", Settings, Integer) \
  X(NumDrawsChanged, "NumDrawsChanged", Settings, Integer) \
  X(NumResultsPublished, "NumResultsPublished", Settings, Integer) \
  X(OnlineEntry, "OnlineEntry", Settings, Integer) \
  X(OnlinePaymentCurrency, "OnlinePaymentCurrency", Settings, Integer) \
  X(OnlinePaymentMethod, "OnlinePaymentMethod", Settings, Integer) \
  X(OnlinePaymentType, "OnlinePaymentType", Settings, Integer) \
  X(OnlineResults, "OnlineResults", Settings, Integer) \
  X(OnlineSEPAIncasso, "OnlineSEPAIncasso", Settings, Integer) \
  X(OOPExtra, "OOPExtra", Settings, Integer) \
  X(PlanCourtRestTime, "PlanCourtRestTime", Settings, Integer) \
  X(PlayerAvailabilityView, "PlayerAvailabilityView", Settings, Integer) \
  X(PlayerBreakTime, "PlayerBreakTime", Settings, Integer) \
  X(playercheck, "playercheck", Settings, Integer) \
  X(PlayerCheckMaxDoubles, "PlayerCheckMaxDoubles", Settings, Integer) \
  X(PlayerCheckMaxEvents, "PlayerCheckMaxEvents", Settings, Integer) \
  X(PlayerCheckMaxMixed, "PlayerCheckMaxMixed", Settings, Integer) \
  X(PlayerCheckMaxSingles, "PlayerCheckMaxSingles", Settings, Integer) \
  X(PlayersPerCoach, "PlayersPerCoach", Settings, Integer) \
  X(PointsType, "PointsType", Settings, Integer) \
  X(PressResultsName, "PressResultsName", Settings, Integer) \
  X(PrintSchedulesMatches, "PrintSchedulesMatches", Settings, Integer) \
  X(PrizeMoneyCurrency, "PrizeMoneyCurrency", Settings, Integer) \
  X(PrizeMoneyMens, "PrizeMoneyMens", Settings, Integer) \
  X(PrizeMoneyWomens, "PrizeMoneyWomens", Settings, Integer) \
  X(PublishScheduledMatches, "PublishScheduledMatches", Settings, Integer) \
  X(Region, "Region", Settings, Integer) \
  X(RoundPlanningRestTime, "RoundPlanningRestTime", Settings, Integer) \
  X(RoundsBetweenMatches, "RoundsBetweenMatches", Settings, Integer) \
  X(ScheduleMatchDuration, "ScheduleMatchDuration", Settings, Integer) \
  X(ScoreSheetShow, "ScoreSheetShow", Settings, Integer) \
  X(SepaType, "SepaType", Settings, Integer) \
  X(SetPointsDraw, "SetPointsDraw", Settings, Integer) \
  X(SetPointsLost1, "SetPointsLost1", Settings, Integer) \
  X(SetPointsLost2, "SetPointsLost2", Settings, Integer) \
  X(SetPointsLost3, "SetPointsLost3", Settings, Integer) \
  X(SetPointsWon1, "SetPointsWon1", Settings, Integer) \
  X(SetPointsWon2, "SetPointsWon2", Settings, Integer) \
  X(SetPointsWon3, "SetPointsWon3", Settings, Integer) \
  X(SettingWeekDaysFinishWork, "SettingWeekDaysFinishWork", Settings, Integer) \
  X(ShowWomenFirst, "ShowWomenFirst", Settings, Integer) \
  X(TournamentGrading, "TournamentGrading", Settings, Integer) \
  X(TournamentSeason, "TournamentSeason", Settings, Integer) \
  X(TournamentStatus1, "TournamentStatus1", Settings, Integer) \
  X(TournamentStatus2, "TournamentStatus2", Settings, Integer) \
  X(TournamentTVLocation, "TournamentTVLocation", Settings, Integer) \
  X(TournamentType, "TournamentType", Settings, Integer) \
  X(TournamentYear, "TournamentYear", Settings, Integer) \
  X(TVScheduledMatches, "TVScheduledMatches", Settings, Integer) \
  X(UseDirectorEmail, "UseDirectorEmail", Settings, Integer) \
  X(Version, "Version", Settings, Integer) \
  X(WebID, "WebID", Settings, Integer) \
  X(WinnerExtra, "WinnerExtra", Settings, Integer) \
  X(Account, "Account", Settings, Text) \
  X(AccountBIC, "AccountBIC", Settings, Text) \
  X(AccountIBAN, "AccountIBAN", Settings, Text) \
  X(AccountName, "AccountName", Settings, Text) \
  X(AlphaListHeader, "AlphaListHeader", Settings, Text) \
  X(CategoryText, "Category", Settings, Text) \
  X(CurrencyJunior, "CurrencyJunior", Settings, Text) \
  X(CurrencyMens, "CurrencyMens", Settings, Text) \
  X(CurrencyWomens, "CurrencyWomens", Settings, Text) \
  X(Descriptor, "Descriptor", Settings, Text) \
  X(director, "director", Settings, Text) \
  X(DirectorEmail, "DirectorEmail", Settings, Text) \
  X(DirectorPhone, "DirectorPhone", Settings, Text) \
  X(FinesEmail, "FinesEmail", Settings, Text) \
  X(FinesFax, "FinesFax", Settings, Text) \
  X(FinesPerson, "FinesPerson", Settings, Text) \
  X(FinesRefunds, "FinesRefunds", Settings, Text) \
  X(FinesTelephone, "FinesTelephone", Settings, Text) \
  X(HostNation, "HostNation", Settings, Text) \
  X(IdealAccount, "IdealAccount", Settings, Text) \
  X(IdealAccountName, "IdealAccountName", Settings, Text) \
  X(IncassantID, "IncassantID", Settings, Text) \
  X(Item1Name, "Item1Name", Settings, Text) \
  X(Item2Name, "Item2Name", Settings, Text) \
  X(Item3Name, "Item3Name", Settings, Text) \
  X(LinkCode, "LinkCode", Settings, Text) \
  X(LiveTVIP, "LiveTVIP", Settings, Text) \
  X(Location, "Location", Settings, Text) \
  X(LocationAddress1, "LocationAddress1", Settings, Text) \
  X(LocationAddress2, "LocationAddress2", Settings, Text) \
  X(LocationAddress3, "LocationAddress3", Settings, Text) \
  X(LocationCity, "LocationCity", Settings, Text) \
  X(LocationCountry, "LocationCountry", Settings, Text) \
  X(LocationEmail, "LocationEmail", Settings, Text) \
  X(LocationFax, "LocationFax", Settings, Text) \
  X(LocationPhone, "LocationPhone", Settings, Text) \
  X(LocationPostalCode, "LocationPostalCode", Settings, Text) \
  X(LocationState, "LocationState", Settings, Text) \
  X(LocationTwitter, "LocationTwitter", Settings, Text) \
  X(LocationWebsite, "LocationWebsite", Settings, Text) \
  X(LTASiebelID, "LTASiebelID", Settings, Text) \
  X(MCPassword, "MCPassword", Settings, Text) \
  X(OnlineResultsPassword, "OnlineResultsPassword", Settings, Text) \
  X(PaypalCertificate, "PaypalCertificate", Settings, Text) \
  X(PaypalEmail, "PaypalEmail", Settings, Text) \
  X(Referee, "Referee", Settings, Text) \
  X(RefereeEmail, "RefereeEmail", Settings, Text) \
  X(RefereePhone, "RefereePhone", Settings, Text) \
  X(SettingStripeAccount, "SettingStripeAccount", Settings, Text) \
  X(SettingStripeAccountName, "SettingStripeAccountName", Settings, Text) \
  X(SiteCode, "SiteCode", Settings, Text) \
  X(StandingRules, "StandingRules", Settings, Text) \
  X(TimeZone, "TimeZone", Settings, Text) \
  X(Tournament, "Tournament", Settings, Text) \
  X(TournamentForeignID, "TournamentForeignID", Settings, Text) \
  X(TournamentIDMens, "TournamentIDMens", Settings, Text) \
  X(TournamentIDWomens, "TournamentIDWomens", Settings, Text) \
  X(TournamentnameMens, "TournamentnameMens", Settings, Text) \
  X(TournamentNameWomens, "TournamentNameWomens", Settings, Text) \
  X(TournamentNr, "TournamentNr", Settings, Text) \
  X(UniCode, "UniCode", Settings, Text) \
  X(KNLTBCertificatePassword, "KNLTBCertificatePassword", Settings, DeleteOnly) \
  X(KNLTBCertificatePassword2, "KNLTBCertificatePassword2", Settings, DeleteOnly) \
  X(KNLTBDownload2, "KNLTBDownload2", Settings, DeleteOnly) \
  X(KNLTBVerenigingsNummer, "KNLTBVerenigingsNummer", Settings, DeleteOnly) \
  X(KNLTBVerenigingsNummer2, "KNLTBVerenigingsNummer2", Settings, DeleteOnly) \
  X(TournamentNr2, "TournamentNr2", Settings, DeleteOnly) \
  X(DeletedInternetPlayers, "DeletedInternetPlayers", SettingsMemo, Memo) \
  X(DrawBanner, "DrawBanner", SettingsMemo, Memo) \
  X(DrawNationalLogo, "DrawNationalLogo", SettingsMemo, Memo) \
  X(FactsheetFile, "FactsheetFile", SettingsMemo, Memo) \
  X(FirstMatchMailFooter, "FirstMatchMailFooter", SettingsMemo, Memo) \
  X(FirstMatchMailHeader, "FirstMatchMailHeader", SettingsMemo, Memo) \
  X(HTMLFolder, "HTMLFolder", SettingsMemo, Memo) \
  X(ImportResultsFile, "ImportResultsFile", SettingsMemo, Memo) \
  X(LiveTVLog, "LiveTVLog", SettingsMemo, Memo) \
  X(MatchMailFooter, "MatchMailFooter", SettingsMemo, Memo) \
  X(MatchMailHeader, "MatchMailHeader", SettingsMemo, Memo) \
  X(PublishDescription, "PublishDescription", SettingsMemo, Memo) \
  X(Regulations, "Regulations", SettingsMemo, Memo) \
  X(TournamentLogo, "TournamentLogo", SettingsMemo, Memo) \
  X(Website, "Website", SettingsMemo, Memo) \
  X(AcceptProRankingDateMens, "AcceptProRankingDateMens", SettingsFloat, Float) \
  X(AcceptProRankingDateWomens, "AcceptProRankingDateWomens", SettingsFloat, Float) \
  X(AcceptRankingDateBoys, "AcceptRankingDateBoys", SettingsFloat, Float) \
  X(AcceptRankingDateGirls, "AcceptRankingDateGirls", SettingsFloat, Float) \
  X(AcceptRankingDateMD, "AcceptRankingDateMD", SettingsFloat, Float) \
  X(AcceptRankingDateMens, "AcceptRankingDateMens", SettingsFloat, Float) \
  X(AcceptRankingDateWD, "AcceptRankingDateWD", SettingsFloat, Float) \
  X(AcceptRankingDateWomens, "AcceptRankingDateWomens", SettingsFloat, Float) \
  X(AlphaListReleased, "AlphaListReleased", SettingsFloat, Float) \
  X(AvailabilityFreeUntil, "AvailabilityFreeUntil", SettingsFloat, Float) \
  X(EarlyBirdDate, "EarlyBirdDate", SettingsFloat, Float) \
  X(FinalEntry, "FinalEntry", SettingsFloat, Float) \
  X(FinalEntryTime, "FinalEntryTime", SettingsFloat, Float) \
  X(QORChangeDeltaDownload, "QORChangeDeltaDownload", SettingsFloat, Float) \
  X(LastBackup, "LastBackup", SettingsFloat, Float) \
  X(LastEntryPickup, "LastEntryPickup", SettingsFloat, Float) \
  X(LastPublication, "LastPublication", SettingsFloat, Float) \
  X(LastPublicationCompleted, "LastPublicationCompleted", SettingsFloat, Float) \
  X(LateAfter, "LateAfter", SettingsFloat, Float) \
  X(LateBefore, "LateBefore", SettingsFloat, Float) \
  X(MatchCardsTime1, "MatchCardsTime1", SettingsFloat, Float) \
  X(MatchCardsTime2, "MatchCardsTime2", SettingsFloat, Float) \
  X(MatchFormTime1, "MatchFormTime1", SettingsFloat, Float) \
  X(MatchFormTime2, "MatchFormTime2", SettingsFloat, Float) \
  X(MensSiMainDrawStart, "MensSiMainDrawStart", SettingsFloat, Float) \
  X(MensSiQualDrawStart, "MensSiQualDrawStart", SettingsFloat, Float) \
  X(PreviousWeekDate, "PreviousWeekDate", SettingsFloat, Float) \
  X(PrintMatchTime1, "PrintMatchTime1", SettingsFloat, Float) \
  X(PrintMatchTime2, "PrintMatchTime2", SettingsFloat, Float) \
  X(ScoresheetTime1, "ScoresheetTime1", SettingsFloat, Float) \
  X(ScoresheetTime2, "ScoresheetTime2", SettingsFloat, Float) \
  X(SeedProRankingDateMD, "SeedProRankingDateMD", SettingsFloat, Float) \
  X(SeedProRankingDateMens, "SeedProRankingDateMens", SettingsFloat, Float) \
  X(SeedProRankingDateWD, "SeedProRankingDateWD", SettingsFloat, Float) \
  X(SeedProRankingDateWomens, "SeedProRankingDateWomens", SettingsFloat, Float) \
  X(SeedRankingDateBeach, "SeedRankingDateBeach", SettingsFloat, Float) \
  X(SeedRankingDateBoys, "SeedRankingDateBoys", SettingsFloat, Float) \
  X(SeedRankingDateGirls, "SeedRankingDateGirls", SettingsFloat, Float) \
  X(SeedRankingDateMD, "SeedRankingDateMD", SettingsFloat, Float) \
  X(SeedRankingDateMens, "SeedRankingDateMens", SettingsFloat, Float) \
  X(SeedRankingDateSeniors, "SeedRankingDateSeniors", SettingsFloat, Float) \
  X(SeedRankingDateWD, "SeedRankingDateWD", SettingsFloat, Float) \
  X(SeedRankingDateWheelchair, "SeedRankingDateWheelchair", SettingsFloat, Float) \
  X(SeedRankingDateWomens, "SeedRankingDateWomens", SettingsFloat, Float) \
  X(StartEntry, "StartEntry", SettingsFloat, Float) \
  X(StartEntryTime, "StartEntryTime", SettingsFloat, Float) \
  X(SVDate, "SVDate", SettingsFloat, Float) \
  X(TVFinishedTime1, "TVFinishedTime1", SettingsFloat, Float) \
  X(TVFinishedTime2, "TVFinishedTime2", SettingsFloat, Float) \
  X(TVScheduledTime1, "TVScheduledTime1", SettingsFloat, Float) \
  X(TVScheduledTime2, "TVScheduledTime2", SettingsFloat, Float) \
  X(WeekOf, "WeekOf", SettingsFloat, Float) \
  X(WithdrawalDate, "WithdrawalDate", SettingsFloat, Float) \
  X(WithdrawalTime, "WithdrawalTime", SettingsFloat, Float) \
  X(WomensSiMainDrawStart, "WomensSiMainDrawStart", SettingsFloat, Float) \
  X(WomensSiQualDrawStart, "WomensSiQualDrawStart", SettingsFloat, Float) \
  X(EarlyBirdAmount, "EarlyBirdAmount", SettingsFloat, Currency) \
  X(ExchangeRateJunior, "ExchangeRateJunior", SettingsFloat, Currency) \
  X(ExchangeRateMens, "ExchangeRateMens", SettingsFloat, Currency) \
  X(ExchangeRateWomens, "ExchangeRateWomens", SettingsFloat, Currency) \
  X(Fee1, "Fee1", SettingsFloat, Currency) \
  X(Fee2, "Fee2", SettingsFloat, Currency) \
  X(Fee3, "Fee3", SettingsFloat, Currency) \
  X(Item1Fee, "Item1Fee", SettingsFloat, Currency) \
  X(Item2Fee, "Item2Fee", SettingsFloat, Currency) \
  X(Item3Fee, "Item3Fee", SettingsFloat, Currency) \
  X(NonResidentTax, "NonResidentTax", SettingsFloat, Currency) \
  X(ResidentTax, "ResidentTax", SettingsFloat, Currency)
// clang-format on

namespace setting {
#define JX_SETTING_CONSTANT(Id, Name, Table, Kind) \
  inline constexpr TSettingName Id{Name, TSettingTable::Table, TSettingKind::Kind};
JX_SETTING_NAMES(JX_SETTING_CONSTANT)
#undef JX_SETTING_CONSTANT
}  // namespace setting

// Every entry above, in that order.
const std::vector<TSettingName>& SettingNames();
// The entry of that name and kind; null when the catalogue has none. Names compare exactly.
const TSettingName* FindSettingName(const QString& name, TSettingKind kind);
