#include "app/dialogs/dialogfactory.h"

QString DialogName(TDialog dialog) {
  switch (dialog) {
    case TDialog::About:
      return QStringLiteral("About");
    case TDialog::Publish:
      return QStringLiteral("Tournament online");
    case TDialog::InternetEntries:
      return QStringLiteral("Online entries");
    case TDialog::UploadResults:
      return QStringLiteral("Submit results");
    case TDialog::OnlineResults:
      return QStringLiteral("Online results");
    case TDialog::DownloadAcceptance:
      return QStringLiteral("Download acceptance");
    case TDialog::TournamentTV:
      return QStringLiteral("Tournament TV");
    case TDialog::MaakHTML:
      return QStringLiteral("Generate HTML");
    case TDialog::TournamentDefinitions:
      return QStringLiteral("Tournament definitions");
    case TDialog::TournamentProperties:
      return QStringLiteral("Tournament properties");
    case TDialog::Options:
      return QStringLiteral("Options");
    case TDialog::BackupWizard:
      return QStringLiteral("Backup wizard");
    case TDialog::RestoreWizard:
      return QStringLiteral("Restore wizard");
    case TDialog::SaveAsNewTournament:
      return QStringLiteral("Save as new tournament");
    case TDialog::TournamentWizard:
      return QStringLiteral("Tournament wizard");
    case TDialog::FederationImport:
      return QStringLiteral("Federation import wizard");
    case TDialog::StartTournament:
      return QStringLiteral("Start tournament");
    case TDialog::ImportResults:
      return QStringLiteral("Import results");
    case TDialog::ImportSchedule:
      return QStringLiteral("Import schedule");
    case TDialog::PrintDraws:
      return QStringLiteral("Print draws");
    case TDialog::AutoLoot:
      return QStringLiteral("Automatic draw wizard");
    case TDialog::FederationDrawWizard:
      return QStringLiteral("Federation draw wizard");
    case TDialog::PlayerDatabase:
      return QStringLiteral("Player database");
    case TDialog::PlayerDatabaseBrowser:
      return QStringLiteral("Pickup from player database");
    case TDialog::EmailPlayerDatabase:
      return QStringLiteral("E-mail player database");
    case TDialog::InsertPlayer:
      return QStringLiteral("Insert player");
    case TDialog::EntryProperties:
      return QStringLiteral("Entry properties");
    case TDialog::CourtPlanning:
      return QStringLiteral("Court planning");
    case TDialog::Planning:
      return QStringLiteral("Planning");
    case TDialog::NextMatchWarned:
      return QStringLiteral("Next match warned");
    case TDialog::ScheduleValidation:
      return QStringLiteral("Schedule validation");
    case TDialog::Conflicts:
      return QStringLiteral("Conflicts");
    case TDialog::PlayerRestTime:
      return QStringLiteral("Player rest time");
    case TDialog::ConflictSingleDouble:
      return QStringLiteral("Singles after doubles");
    case TDialog::PlanRound:
      return QStringLiteral("Round planning");
    case TDialog::AutoPlan:
      return QStringLiteral("Automatic scheduling");
    case TDialog::PlanMultiRound:
      return QStringLiteral("Day schedules");
    case TDialog::MatchPriorities:
      return QStringLiteral("Urgent matches");
    case TDialog::ConvertOrderOfPlay:
      return QStringLiteral("Convert order of play");
    case TDialog::TVInterface:
      return QStringLiteral("TV interface");
    case TDialog::MatchProperties:
      return QStringLiteral("Match properties");
    case TDialog::DrawClear:
      return QStringLiteral("Clear draws");
    case TDialog::Links:
      return QStringLiteral("Links");
    case TDialog::EntryExclude:
      return QStringLiteral("Exclude entries");
    case TDialog::PrintDrawsQOR:
      return QStringLiteral("Print draws (federation)");
    case TDialog::PressResults:
      return QStringLiteral("Press results");
    case TDialog::ConfirmClose:
      return QStringLiteral("Close confirmation");
    case TDialog::SelectSurface:
      return QStringLiteral("Select surface");
    case TDialog::MessageProperties:
      return QStringLiteral("Message properties");
    case TDialog::MailPlayers:
      return QStringLiteral("Mail players");
    case TDialog::MessageWizard:
      return QStringLiteral("Send messages");
    case TDialog::MailAllMatches:
      return QStringLiteral("E-mail all matches");
    case TDialog::FirstMatchMail:
      return QStringLiteral("First match e-mail");
    case TDialog::PlayerNotWarned:
      return QStringLiteral("Not warned");
    case TDialog::PlayerProperties:
      return QStringLiteral("Player properties");
    case TDialog::SelectPlayer:
      return QStringLiteral("Select player");
    case TDialog::SelectPlayers:
      return QStringLiteral("Select players");
    case TDialog::Clubs:
      return QStringLiteral("Clubs");
    case TDialog::NoteProperties:
      return QStringLiteral("Note properties");
    case TDialog::WithdrawalProperties:
      return QStringLiteral("Withdrawal properties");
    case TDialog::FindPlayerInDraw:
      return QStringLiteral("Select draw");
    case TDialog::FindPlayerInOOP:
      return QStringLiteral("Select order of play");
    case TDialog::FindPlayerInEntryLists:
      return QStringLiteral("Select entry list");
    case TDialog::FinishedMatches:
      return QStringLiteral("Finished matches");
    case TDialog::Network:
      return QStringLiteral("Palvento network");
    case TDialog::LiveDraw:
      return QStringLiteral("Live draw");
    case TDialog::PlayerMatches:
      return QStringLiteral("Player matches");
    case TDialog::PrintPlayers:
      return QStringLiteral("Players list");
    case TDialog::PlayerCheck:
      return QStringLiteral("Check players");
    case TDialog::PrintEntries:
      return QStringLiteral("Entries");
    case TDialog::EntryCards:
      return QStringLiteral("Entry cards");
    case TDialog::AddressLabels:
      return QStringLiteral("Address labels");
    case TDialog::ClubList:
      return QStringLiteral("Players per club");
    case TDialog::PlayersEliminationStatus:
      return QStringLiteral("Players elimination status");
    case TDialog::PartnerWanted:
      return QStringLiteral("Partner wanted");
    case TDialog::ActivePlayers:
      return QStringLiteral("Active players");
    case TDialog::PrintWithdrawn:
      return QStringLiteral("Entry status");
    case TDialog::WithdrawalsOverview:
      return QStringLiteral("Withdrawals and retirements");
    case TDialog::CheckIn:
      return QStringLiteral("Sign in");
    case TDialog::SeedingList:
      return QStringLiteral("Seeding list");
    case TDialog::PrintQORList:
      return QStringLiteral("Player lists");
    case TDialog::FirstMatchLabels:
      return QStringLiteral("First match labels");
    case TDialog::FirstMatches:
      return QStringLiteral("First match list");
    case TDialog::PaymentDetails:
      return QStringLiteral("Payment details");
    case TDialog::Payments:
      return QStringLiteral("Payments list");
    case TDialog::PaymentLabels:
      return QStringLiteral("Payment labels");
    case TDialog::PrintGroupPayments:
      return QStringLiteral("Payments per group");
    case TDialog::PrintMedical:
      return QStringLiteral("Medical certificate");
    case TDialog::DrawList:
      return QStringLiteral("Draw list");
    case TDialog::DrawStandings:
      return QStringLiteral("Draw standings");
    case TDialog::PrintMatches:
      return QStringLiteral("Matches");
    case TDialog::MatchesAlphabeticalList:
      return QStringLiteral("Alphabetical match list");
    case TDialog::MatchesPerLocation:
      return QStringLiteral("Matches per location");
    case TDialog::MatchForm:
      return QStringLiteral("Match form");
    case TDialog::MatchResultsForm:
      return QStringLiteral("Match results form");
    case TDialog::MatchSigns:
      return QStringLiteral("Match signs");
    case TDialog::MatchCards:
      return QStringLiteral("Match cards");
    case TDialog::MatchScoreSheet:
      return QStringLiteral("Match score sheet");
    case TDialog::MatchSign:
      return QStringLiteral("Match sign");
    case TDialog::PrintWalkovers:
      return QStringLiteral("Match status");
    case TDialog::MatchNotes:
      return QStringLiteral("Match notes");
    case TDialog::CourtSchedule:
      return QStringLiteral("Court schedule");
    case TDialog::DailyMatchData:
      return QStringLiteral("Start and finishing times");
    case TDialog::ScoreSheets:
      return QStringLiteral("Score sheets");
    case TDialog::BlankScoreSheet:
      return QStringLiteral("Blank score sheet");
    case TDialog::PrintWinners:
      return QStringLiteral("Winners");
    case TDialog::PrintFinalPositions:
      return QStringLiteral("Final positions");
    case TDialog::WeighCards:
      return QStringLiteral("Weigh cards");
    case TDialog::WeighList:
      return QStringLiteral("Weigh list");
    case TDialog::TournamentOverview:
      return QStringLiteral("Tournament overview");
    case TDialog::EventStrength:
      return QStringLiteral("Event strength");
    case TDialog::EventStatistics:
      return QStringLiteral("Event statistics");
    case TDialog::Officials:
      return QStringLiteral("Officials");
    case TDialog::OfficialStatistics:
      return QStringLiteral("Official statistics");
    case TDialog::CodeViolations:
      return QStringLiteral("Code violations");
    case TDialog::CodeViolationsList:
      return QStringLiteral("Code violations list");
    case TDialog::PlayerMatchesAll:
      return QStringLiteral("Print player matches");
    case TDialog::Receipts:
      return QStringLiteral("Receipts");
    case TDialog::PressOverview:
      return QStringLiteral("Press overview");
    case TDialog::Notes:
      return QStringLiteral("Notes");
    case TDialog::SelectDraw:
      return QStringLiteral("Select draw");
    case TDialog::RoundRobinForm:
      return QStringLiteral("Round robin form");
    case TDialog::RoundRobinFormJudo:
      return QStringLiteral("Judo pool sheet");
    case TDialog::RoundRobinOverview:
      return QStringLiteral("Round robin overview");
    case TDialog::PrintDrawGroup:
      return QStringLiteral("Round robin groups");
    case TDialog::LeagueSchedule:
      return QStringLiteral("League schedule");
    case TDialog::SelectNationalRanking:
      return QStringLiteral("Selection on national ranking");
    case TDialog::FinesFooter:
      return QStringLiteral("Fines footer");
    case TDialog::FinesList:
      return QStringLiteral("Outstanding fines list");
    case TDialog::CashFinesCollection:
      return QStringLiteral("Fines report");
    case TDialog::FeesJuniors:
      return QStringLiteral("Fees report");
    case TDialog::QOROffences:
      return QStringLiteral("Offences report");
    case TDialog::OutstandingFees:
      return QStringLiteral("Outstanding fees");
    case TDialog::SelectEvent:
      return QStringLiteral("Select event");
    case TDialog::StageProperties:
      return QStringLiteral("Stage properties");
    case TDialog::EntryOffence:
      return QStringLiteral("Entry offence");
    case TDialog::AutoAccept:
      return QStringLiteral("Automatic acceptance");
    case TDialog::AutoSeed:
      return QStringLiteral("Automatic seeding");
    case TDialog::PlayerFlags:
      return QStringLiteral("Player flags");
    case TDialog::Standings:
      return QStringLiteral("Adjust standings");
    case TDialog::DrawFooter:
      return QStringLiteral("Draw footer");
    case TDialog::MergePlayer:
      return QStringLiteral("Merge player");
    case TDialog::ReplacePartner:
      return QStringLiteral("Replace partner");
    case TDialog::SplitEvent:
      return QStringLiteral("Split event");
    case TDialog::RatingSections:
      return QStringLiteral("Rating sections");
    case TDialog::ChipList:
      return QStringLiteral("Chip list");
    case TDialog::DrawLocation:
      return QStringLiteral("Draw location");
    case TDialog::FillOOP:
      return QStringLiteral("Fill order of play");
    case TDialog::OOPProperties:
      return QStringLiteral("Order of play properties");
    case TDialog::OOPItemProperties:
      return QStringLiteral("Cell properties");
    case TDialog::OOPMatchSigns:
      return QStringLiteral("Order of play match signs");
    case TDialog::PrintOOP:
      return QStringLiteral("Print order of play");
    case TDialog::MakeAllDraws:
      return QStringLiteral("Make all draws");
    case TDialog::Calculation:
      return QStringLiteral("Calculation");
    case TDialog::MatchNumbers:
      return QStringLiteral("Match numbers");
    case TDialog::DrawWizard:
      return QStringLiteral("Draw wizard");
    case TDialog::MakeDrawQualifiers:
      return QStringLiteral("Draw wizard qualifiers");
    case TDialog::MakeSwissLadder:
      return QStringLiteral("Swiss ladder round");
    case TDialog::DrawLayout:
      return QStringLiteral("Draw layout");
    case TDialog::SelectEntry:
      return QStringLiteral("Select entry");
    case TDialog::DrawProperties:
      return QStringLiteral("Draw properties");
    case TDialog::Fixtures:
      return QStringLiteral("Fixtures");
    case TDialog::RoundRobinResults:
      return QStringLiteral("Round robin results");
    case TDialog::JudoMakeEvents:
      return QStringLiteral("Judo draws of several events");
    case TDialog::ImportPlayers:
      return QStringLiteral("Import To Player Database");
    case TDialog::ImportClubs:
      return QStringLiteral("Import Clubs");
    case TDialog::ImportEntries:
      return QStringLiteral("Import Entries");
    case TDialog::PlayerDatabaseDownload:
      return QStringLiteral("Download Player Database");
    case TDialog::ImportRanking:
      return QStringLiteral("Import Ranking");
    case TDialog::PlayerValidationDB:
      return QStringLiteral("Player validation against the master list");
    case TDialog::QORResults:
      return QStringLiteral("QOR Results");
    case TDialog::OnlineResultsQOR:
      return QStringLiteral("Online Results");
    case TDialog::LTAResults:
      return QStringLiteral("LTA Results");
    case TDialog::PlayerValidation:
      return QStringLiteral("Player Validation");
    case TDialog::PlayerValidationInteractive:
      return QStringLiteral("Player Validation (one at a time)");
    case TDialog::QORJuniorValidation:
      return QStringLiteral("QOR Validation");
    case TDialog::Income:
      return QStringLiteral("Income and expenditure");
    case TDialog::LTAAdministration:
      return QStringLiteral("LTA administration form");
    case TDialog::ClieOp:
      return QStringLiteral("ClieOp");
    case TDialog::Sepa:
      return QStringLiteral("SEPA direct debit");
    case TDialog::PrintPrizeMoney:
      return QStringLiteral("Print prize money");
    case TDialog::PlayerQORFlags:
      return QStringLiteral("Player flags and fines");
    case TDialog::PlayerQORSeniorsFlags:
      return QStringLiteral("Player fees (masters)");
    case TDialog::PlayerQORJuniorsFlags:
      return QStringLiteral("Player fees (juniors)");
    case TDialog::PlayerPrizeMoney:
      return QStringLiteral("Prize money properties");
    case TDialog::JudoCoachList:
      return QStringLiteral("Coach list");
    case TDialog::JudoMatPlanning:
      return QStringLiteral("Mat planning");
    case TDialog::JudoEventDraws:
      return QStringLiteral("Judo event draws");
    case TDialog::OverviewPage:
      return QStringLiteral("Overview page");
    case TDialog::ImportOnlineCompetitie:
      return QStringLiteral("Import online competitie");
    case TDialog::AutoUpdate:
      return QStringLiteral("Auto update");
  }
  return QString();
}
