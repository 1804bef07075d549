// The federation's verification of players by member number.
#include "federation/qorjuniorvalidationform.h"

#include "federation/clientcredentials.h"
#include "federation/federationfaultreport.h"
#include "federation/playervalidation2form.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "online/offmainthread.h"

#include <cmath>
#include <exception>

namespace {

namespace tqj = str::qorjuniorvalidation;

// An entry that counts: its first stage entry is outside the exclusion list (and, in the
// beach edition, the event is a beach event).
bool HasCountingEntry(const TPlayer& player) {
  for (const TEntry* entry : player.Entries()) {
    if (Edition() == edRURODE && !(entry->Event() && entry->Event()->QORBeachEvent()))
      continue;
    const TStageEntryList& stages = entry->StageEntries();
    if (stages.IsEmpty())
      continue;
    const TStage* stage = stages[0]->Stage();
    if (stage && stage->StageType != stageExclude)
      return true;
  }
  return false;
}

QString FirstNameFirst(const TPlayer& player) {
  return player.FLName();
}

Currency Amount(const TSoapMember<TSoapDecimal>& member) {
  return member.Specified() ? member().AsCurrency() : Currency();
}

}  // namespace

TQORJuniorValidationForm::TQORJuniorValidationForm(TTournament& tournament, IUserInterface& ui,
                                                   TQORJuniorValidationServices services)
    : UserName(LastFederationUserName()), FTournament(tournament), FUI(ui), FServices(std::move(services)) {}

TQORJuniorValidationForm::~TQORJuniorValidationForm() = default;

TQORJuniorValidationForm::TResult TQORJuniorValidationForm::VerifyJuniors() {
  Lines.clear();
  QStringList first, second, missing;
  const bool professional = Edition() == edRERUD;
  for (TPlayer* player : FTournament.Players()) {
    if (player->Validated || !HasCountingEntry(*player))
      continue;
    if (player->MemberID.isEmpty()) {
      missing << FirstNameFirst(*player);
      continue;
    }
    Lines.push_back({player, iconNone});
    if (!professional || player->Gender == playerGenderMale)
      first << player->MemberID;
    else if (player->Gender == playerGenderFemale)
      second << player->MemberID;
  }
  if (!missing.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(tqj::NoKXAD) + missing.join(QStringLiteral("\r\n")));
    return TResult::Close;
  }
  const auto key = [](const TTournamentInformation* information) {
    return information ? information->TournamentID : QString();
  };
  bool menOk = true;
  bool womenOk = true;
  bool anyOk = false;
  if (!first.isEmpty()) {
    menOk = Verify(first, key(FTournament.MensInformation), FMens);
    if (!menOk)
      return TResult::Stay;
    anyOk = true;
  }
  if (!second.isEmpty()) {
    womenOk = Verify(second, key(FTournament.WomensInformation), FWomens);
    anyOk = anyOk || womenOk;
  }
  if (menOk && womenOk)
    ApplyAllMatched();
  return anyOk ? TResult::Results : TResult::Stay;
}

bool TQORJuniorValidationForm::Verify(const QStringList& memberIDs, const QString& key,
                                      std::optional<PlayerPlayStatusesDataContract>& response) {
  PlayersDataContract players;
  std::vector<PlayerDataContract3> list;
  for (const QString& memberID : memberIDs) {
    PlayerDataContract3 player;
    player.PublicPlayerId = memberID;
    list.push_back(player);
  }
  players.Players = list;
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, UserName, Password);
  ++Calls;
  try {
    std::unique_ptr<TournamentManagementServiceContract> service = FServices.Service();
    response = RunOffMainThread([&] { return service->VerifyPlayers(credentials, key, players); });
  } catch (const std::exception& e) {
    const std::optional<TFaultReport> report = FederationVerificationFaultReport(e);
    if (!report)
      throw;
    FUI.ShowMessage(report->Kind == TFaultBoxKind::Error ? TMessageKind::Error : TMessageKind::Information,
                    report->Text);
    return false;
  }
  SetLastFederationUserName(UserName);
  return true;
}

const PlayerPlayStatusDataContract* TQORJuniorValidationForm::FindPlayStatus(const QString& memberID) const {
  if (memberID.trimmed().isEmpty())
    return nullptr;
  for (const auto* response : {&FMens, &FWomens})
    if (*response)
      for (const PlayerPlayStatusDataContract& status : (*response)->Players())
        if (status.MembershipId().compare(memberID, Qt::CaseInsensitive) == 0)
          return &status;
  return nullptr;
}

void TQORJuniorValidationForm::ApplyAllMatched() {
  QStringList unmatched;
  for (TLine& line : Lines) {
    if (FindPlayStatus(line.Player->MemberID)) {
      line.Icon = iconFound;
      ApplyPlayStatus(line.Player);
    } else {
      line.Icon = iconNotFound;
      unmatched << FirstNameFirst(*line.Player) + QStringLiteral(" (") + line.Player->MemberID + u')';
    }
  }
  if (!unmatched.isEmpty())
    FUI.ShowMessage(TMessageKind::Warning, LoadStr(tqj::NotMatched) + QStringLiteral("\r\n\r\n") +
                                               unmatched.join(QStringLiteral("\r\n")));
}

void TQORJuniorValidationForm::ApplyPlayStatus(TPlayer* player) {
  const PlayerPlayStatusDataContract* status = FindPlayStatus(player->MemberID);
  if (!status)
    return;
  player->ForeignID = status->PublicPlayerId();
  player->SetName(status->FamilyName());
  player->SetFirstName(status->GivenName());
  player->Country = FTournament.Countries().FindISOCode(status->NationalityCountryCode());
  player->SetDateOfBirth(status->BirthDate.Specified() ? std::floor(status->BirthDate().AsUtc()) : 0);
  player->Gender = status->GenderId();
  player->KXADObtained = status->MembershipRegistrationCompletedFlag();
  player->MemberShipCompleted = status->MembershipRegistrationCompletedFlag();
  player->Concurrency = status->TournamentCommitment();
  player->KXADFee = Amount(status->MembershipFeesOutstanding);
  player->HistoricFines = Amount(status->PreviousYearsFinesOutstanding);
  player->CurrentYearFines = Amount(status->CurrentYearFinesOutstanding);
  player->MinimumPayment = Amount(status->MinimumPaymentRequired);
  player->TotalAmountDue = player->KXADFee + player->HistoricFines + player->CurrentYearFines;
  player->Suspended = status->SuspendedFlag();
  player->Sanctioned = status->SanctionedFlag();
  player->AgeFlag = status->AgeEligibilityRulesBreachedFlag();
  player->Validated = true;
  player->Save();
  if (Edition() == edRUREDI && FServices.ImportRankings)
    FServices.ImportRankings(player);
  for (TLine& line : Lines)
    if (line.Player == player)
      line.Icon = iconFound;
}

void TQORJuniorValidationForm::ValidateSelected(TPlayer* player) {
  if (player && !player->Validated)
    ApplyPlayStatus(player);
}

QString TQORJuniorValidationForm::CountryCode(const QString& isoCode) const {
  const TCountry* country = FTournament.Countries().FindISOCode(isoCode);
  return country ? country->Code : isoCode;
}

std::vector<TQORJuniorValidationForm::TComparison> TQORJuniorValidationForm::Compare(
    const TPlayer* player) const {
  std::vector<TComparison> rows;
  const PlayerPlayStatusDataContract* status = player ? FindPlayStatus(player->MemberID) : nullptr;
  if (!status)
    return rows;
  const TDateTime birth = status->BirthDate.Specified() ? std::floor(status->BirthDate().AsUtc()) : 0;
  const std::pair<QString, QString> pairs[] = {
      {player->LastName, status->FamilyName()},
      {player->FirstName, status->GivenName()},
      {player->Country ? player->Country->Code : QString(), CountryCode(status->NationalityCountryCode())},
      {PlayerGenderLetter(player->Gender), PlayerGenderLetter(status->GenderId())},
      {FormatDateDisplay(player->DateOfBirth), FormatDateDisplay(birth)}};
  for (const auto& [local, remote] : pairs)
    rows.push_back({local, remote, local.compare(remote, Qt::CaseInsensitive) != 0});
  return rows;
}
