// Taking the chosen player, the checks before he is entered, making him from the player
// database and creating the entry.
#include "people/insertplayerform.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/masterlistupdates.h"
#include "storage/playerdatabase.h"

void TInsertPlayerForm::Insert() {
  if (Page == ipMasterList)
    TakeDatabaseRow();
  else
    TakeTournamentPlayer();
  if (Result != TInsertResult::Open)
    return;
  Search.Text.clear();
  FillActiveList();
}

void TInsertPlayerForm::ChoseFirstOfTeam(TPlayer* player) {
  SetCurrentPlayer(2);
  Caption = LoadStr(str::insertplayer::InsertTeam) + QStringLiteral(", ") +
            LoadStr(str::insertplayer::SelectPartner).arg(player->LFName());
  MasterSelected = -1;
  PlayerSelected = -1;
  // A mixed event looks for the other gender now.
  if (FEvent->Gender == 3) {
    FillMasterList();
    FillPlayerList();
  }
}

void TInsertPlayerForm::TakeDatabaseRow() {
  if (MasterSelected < 0 || MasterSelected >= MasterCount())
    return;
  const TPlayerDBRow row = FMaster.Row(MasterSelected);
  if (row.ID == 0) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::insertplayer::RowGone));
    return;
  }
  const QString memberId = row.Text("memberid");
  if (TPlayer* existing = FTournament.Players().ItemByMemberID(memberId.trimmed());
      existing && !CanEnterPlayer(existing))
    return;
  if (NumPlayers == 1 || CurrentPlayer == 1) {
    MemberID1 = memberId;
    Player1 = PlayerFromDatabase(row);
    if (!Player1)
      return;
    FRowID1 = row.ID;
    if (NumPlayers == 1) {
      CreateEntry(Player1, nullptr);
      Result = TInsertResult::Ok;
    } else {
      ChoseFirstOfTeam(Player1);
    }
    return;
  }
  MemberID2 = memberId;
  // Rows without member IDs are told apart by their rows.
  const bool same = memberId.trimmed().isEmpty() ? row.ID == FRowID1
                                                 : memberId.compare(MemberID1, Qt::CaseInsensitive) == 0;
  if (same) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::insertplayer::TwoDifferent));
    return;
  }
  Player2 = PlayerFromDatabase(row);
  if (!Player2)
    return;
  CreateEntry(Player1, Player2);
  Result = TInsertResult::Ok;
}

void TInsertPlayerForm::TakeTournamentPlayer() {
  if (PlayerSelected < 0 || PlayerSelected >= int32_t(PlayerList.size()))
    return;
  TPlayer* player = PlayerList[size_t(PlayerSelected)];
  if (!CanEnterPlayer(player))
    return;
  if (NumPlayers == 1) {
    Player1 = player;
    CreateEntry(player, nullptr);
    Result = TInsertResult::Ok;
  } else if (CurrentPlayer == 1) {
    Player1 = player;
    FRowID1 = 0;
    ChoseFirstOfTeam(player);
  } else if (player == Player1) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::insertplayer::TwoDifferent));
  } else {
    Player2 = player;
    CreateEntry(Player1, Player2);
    Result = TInsertResult::Ok;
  }
}

void TInsertPlayerForm::Back() {
  SetCurrentPlayer(1);
  Player1 = nullptr;
  MemberID1.clear();
  FRowID1 = 0;
  Caption = LoadStr(str::insertplayer::InsertTeam);
  FillPlayerList();
  if (FEvent && FEvent->Gender == 3)
    FillMasterList();
}

bool TInsertPlayerForm::CanEnterPlayer(TPlayer* player) {
  using namespace str::insertplayer;
  if (!player)
    return false;
  const int edition = Edition();
  if (edition == edRUREDI) {
    const int32_t group = player->entryAgeGroup();
    if (group < FEvent->MinAge) {
      FUI.ShowMessage(TMessageKind::Information,
                      LoadStr(TooYoung).arg(player->FLName()).arg(group).arg(FEvent->FullName()));
      return false;
    }
    if (FEvent->IsDoubles() && player->Entries().NumDoubles() >= 3) {
      FUI.ShowMessage(TMessageKind::Information,
                      LoadStr(PlayingInDoubles)
                          .arg(player->FLName(), player->Entries().EventNames(), FEvent->FullName()));
      return false;
    }
    if (!FEvent->IsDoubles() && player->Entries().NumSingles() > 0 &&
        !FUI.AskYesNo(TMessageKind::Confirmation,
                      LoadStr(PlayingInSingles)
                          .arg(player->FLName(), player->Entries().EventNames(), FEvent->FullName())))
      return false;
  }
  TEntry* found = nullptr;
  for (TEntry* entry : player->Entries()) {
    if (entry->Event() == FEvent) {
      found = entry;
      break;
    }
    if (edition == edMVJX && entry->Event() && entry->Event()->IsDoubles()) {
      FUI.ShowMessage(TMessageKind::Information,
                      LoadStr(InDoublesEvent).arg(player->FLName(), entry->Event()->FullName()));
      return false;
    }
  }
  if (!found)
    return true;
  TStageEntry* first = found->StageEntries().IsEmpty() ? nullptr : found->StageEntries()[0];
  if (FEvent->IsDoubles() && first && first->Stage() && first->Stage()->StageType == 9999) {
    if (FUI.AskYesNo(TMessageKind::Confirmation,
                     LoadStr(OnExcludeList).arg(player->FLName(), FEvent->FullName())))
      return true;
    Result = TInsertResult::Cancel;
    return false;
  }
  FUI.ShowMessage(TMessageKind::Information,
                  LoadStr(AlreadyListed).arg(player->FLName(), FEvent->FullName()));
  if (first && FServices.ShowPlayerInEntryList)
    FServices.ShowPlayerInEntryList(found, first);
  Result = TInsertResult::Cancel;
  return false;
}

TPlayer* TInsertPlayerForm::PlayerFromDatabase(const TPlayerDBRow& listed) {
  // The row as it is now: by its member ID, or by itself when it has none.
  const QString listedId = listed.Text("memberid");
  const std::optional<TPlayerDBRow> current =
      listedId.trimmed().isEmpty() ? FDatabase.ReadRow(listed.ID) : FDatabase.FindMemberID(listedId);
  if (!current) {
    FUI.ShowMessage(TMessageKind::Information,
                    LoadStr(str::insertplayer::NotInDatabase)
                        .arg(listedId.trimmed().isEmpty() ? listed.Text("name") : listedId));
    return nullptr;
  }
  const TPlayerDBRow& row = *current;
  TTournament& t = FTournament;
  const TCountries& countries = t.Countries();
  IMasterListUpdates* master = FServices.MasterList;
  const int edition = Edition();
  TPlayer* player = t.Players().ItemByMemberID(row.Text("memberid").trimmed());
  const bool created = !player;
  if (created) {
    player = t.Players().Add();
    player->entryDate = FClock.Now();
  }
  player->SetMemberID(row.Text("memberid"));
  player->ForeignID = row.Text("playerid");
  player->SetName(row.Text("name"));
  player->SetFirstName(row.Text("firstname"));
  player->SetMiddleName(row.Text("middlename"));
  player->Gender = row.Integer("gender");
  player->SetDateOfBirth(row.Date("dob"));
  player->PhoneHome = row.Text("phonehome");
  player->Mobile = row.Text("mobile");
  switch (edition) {
    case edRERUD:
      player->Country = countries.FindISOCode(row.Text("country"));
      player->Ranking1 = player->RankingSi7Day = row.Integer("ranking1");
      player->Ranking2 = player->RankingDo7Day = row.Integer("ranking2");
      player->ProRanking1 = player->ProRankingSi7Day = row.Integer("proranking1");
      player->ProRanking2 = player->ProRankingDo7Day = row.Integer("proranking2");
      if (player->Ranking1 == 0) {
        player->RankingCountry = countries.FindISOCode(row.Text("rankingcountry"));
        player->NationalRanking = row.Integer("nationalranking");
      }
      break;
    case edDEZURA:
      player->Country = countries.FindISOCode(row.Text("country"));
      player->SeedRankingJunior = player->AcceptRankingJunior = row.Integer("qor18ranking");
      player->SeedRankingPro = row.Integer("ranking1");
      player->RankingCountry = countries.FindISOCode(row.Text("rankingcountry"));
      player->NationalRanking = player->AcceptNationalRanking = row.Integer("nationalranking");
      if (master)
        master->ImportPlayerZRPFromMasterList(player);
      break;
    case edRUREDI:
      player->Country = countries.FindISOCode(row.Text("country"));
      if (master) {
        master->UpdatePlayerFromMasterList(player);
        master->ImportPlayerZRPFromMasterList(player);
      }
      break;
    case edRURODE:
      player->Country = countries.FindISOCode(row.Text("country"));
      if (master)
        master->UpdatePlayerFromMasterList(player);
      break;
    case edMVJX:
      player->Country = countries.FindCode(row.Text("country"));
      player->SeedRankingJunior14 = row.Integer("mlr14seedranking");
      player->SeedRankingJunior16 = row.Integer("mlr16seedranking");
      player->HasZQAccount = row.Boolean("hasqvaccount");
      player->RankingCountry = countries.FindCode(row.Text("rankingcountry"));
      player->NationalRanking = row.Integer("nationalranking");
      break;
    case edZIVOVA:
      break;
    default:
      player->Country = countries.FindKorvelCode(row.Text("country"));
      break;
  }
  const int32_t organization = t.Organization();
  if (organization == 83) {
    player->Ranking1 = player->Ranking2 = row.Integer("mlr14seedranking");
    player->RankingCountry = countries.FindKorvelCode(row.Text("rankingcountry"));
    player->NationalRanking = row.Integer("nationalranking");
  } else if ((organization == 102 || organization == 126 || organization == 141) && master) {
    master->ImportPlayerRankingsFromMasterList(player);
  }
  if (created) {
    player->KXADObtained = row.Boolean("kxadobtained");
    player->Concurrency = row.Text("concurrency");
    player->CurrentYearPF = row.Money("currentyearpf");
    player->KXADFee = row.Money("onsiteiosfee");
    player->HistoricFines = row.Money("historicfines");
    player->USD500Fines = row.Money("usd500fines");
    player->CurrentYearFines = row.Money("currentyearfines");
    player->TotalAmountDue = row.Money("totalamountdue");
    player->MinimumPayment = row.Money("minimumpayment");
  }
  player->Suspended = row.Boolean("suspended");
  player->MaxTournaments = row.Boolean("maxtournaments");
  player->Sanctioned = row.Boolean("sanctioned");
  player->AgeFlag = row.Boolean("ageflag");
  player->WCSinglesMain = row.Integer("wcsinglesmain");
  player->WCSinglesQual = row.Integer("wcsinglesqual");
  player->WCDoublesMain = row.Integer("wcdoublesmain");
  player->WCDoublesQual = row.Integer("wcdoublesqual");
  player->MemberShipCompleted = row.Boolean("membershipcompleted");
  player->WCUsageAllowanceSingles = row.Integer("wcusageallowancesingles");
  player->WCUsageAllowanceDoubles = row.Integer("wcusageallowancedoubles");
  player->Validated = true;
  if (edition == edZIVOVA && master)
    master->UpdatePlayerFromMasterList(player);
  player->CopyToPlayersList();
  player->Save();
  return player;
}

void TInsertPlayerForm::TakeOutOfEvent(TPlayer* player) {
  if (!player)
    return;
  TEntry* entry = player->Entries().FindEvent(FEvent);
  if (!entry)
    return;
  if (entry->Player2() == player) {
    entry->SetPlayer2(nullptr);
    entry->Save();
  } else if (TPlayer* partner = entry->Player2()) {
    entry->SetPlayer2(nullptr);
    entry->SetPlayer1(partner);
    entry->Save();
  } else {
    entry->Delete();
  }
}

void TInsertPlayerForm::AskSignIn(TEntry* entry) {
  const int edition = Edition();
  const bool doubles = FEvent->IsDoubles();
  bool signedIn = false;
  // The main draw of a singles event with a qualifying draw is not signed in here.
  const bool ask = !(FStage && FStage->StageType == 1 && !doubles && FEvent->QualDrawSize > 0);
  if (ask) {
    const int32_t category = FTournament.EntryCategory;
    const bool seniorsSkip =
        edition == edRUREDI && (doubles ? (category == 2 || category == 5)
                                        : (category == 1 || category == 2 || category == 4 || category == 5));
    if (!seniorsSkip)
      signedIn = FUI.AskYesNo(TMessageKind::Confirmation,
                              LoadStr(str::insertplayer::SignIn) + entry->Caption(false) + u'?');
  }
  if (signedIn)
    entry->SignedIn = 1;
  entry->AcceptType = doubles ? 10 : (signedIn ? 4 : 11);
}

void TInsertPlayerForm::CreateEntry(TPlayer* player1, TPlayer* player2) {
  if (!player1)
    return;
  TakeOutOfEvent(player1);
  TakeOutOfEvent(player2);
  TEntry* entry = FTournament.Entries().Add();
  entry->SetEvent(FEvent);
  entry->SetPlayer1(player1);
  entry->SetPlayer2(player2);
  entry->Save();
  entry->AddToStage(FStage);
  const int edition = Edition();
  const bool signInEdition = edition == edRERUD || edition == edDEZURA || edition == edMVJX ||
                             edition == edRUREDI || edition == edRURODE;
  if (signInEdition)
    AskSignIn(entry);
  if (edition == edRERUD && FEvent->IsDoubles()) {
    player1->CalculateSinglesStatus();
    if (player2)
      player2->CalculateSinglesStatus();
  }
  const int32_t counted = FEvent->IsDoubles() ? 10 : 4;
  int32_t position = 0;
  for (const TEntry* other : FEvent->Entries())
    if (other->AcceptType == counted)
      position = std::max(position, other->AcceptPosition + 1);
  entry->AcceptPosition = position;
  if (edition == edZIVOVA) {
    entry->AcceptType = 0;
    entry->AcceptPosition = 0;
  } else if (edition == edRURODE) {
    entry->AcceptType = entry->SignedIn == 1 ? 4 : 11;
    entry->AcceptPosition = 0;
  }
  entry->Save();
  Entry = entry;
}
