#include "federation/qorresultsform.h"

#include "federation/clientcredentials.h"
#include "federation/federationfaultreport.h"
#include "federation/resultspackage.h"
#include "federation/soapcontracts_conduct.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/currency.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/money/codeviolation.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/officiating.h"
#include "online/offmainthread.h"

#include <algorithm>
#include <tuple>

namespace str::qorresults {
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry UntilAndIncl{0, "Until and incl."};
inline constexpr TStringEntry ResultsTitle{0, "Results"};
inline constexpr TStringEntry ResultsSubtitle{
    0, "You are about to send your results to the QOR. Please enter the username and password."};
inline constexpr TStringEntry WaitTitle{0, "Wait"};
inline constexpr TStringEntry WaitSubtitle{0, "Please wait while the data is sent to the QOR."};
inline constexpr TStringEntry NextButton{0, "Next >"};
inline constexpr TStringEntry FinishButton{0, "Finish"};
inline constexpr TStringEntry CloseButton{0, "Close"};
inline constexpr TStringEntry MatchesAfter{0,
                                           "There are matches scheduled for %1 but OOP will be published until %2. "
                                           "Please change the date if you are ready to publish."};
inline constexpr TStringEntry SelectNextDay{0, "Please select if you want to include the next day's OOP."};
inline constexpr TStringEntry PendingUpdates{
    0,
    "You cannot upload the new order of play or results at this moment. This may be due to pending match "
    "results that need to be downloaded, or changes made to matches while offline. \r\n\r\nto proceed, please:  "
    "\r\n1. Sync your data with the latest updates. \r\n2. Review any changes made since your last upload. "
    "\r\n3. Resubmit the updated order of play and results. \r\n"};
inline constexpr TStringEntry NoUpdates{0, "No match updates where found."};
inline constexpr TStringEntry NoKey{0,
                                    "No valid tournamentkey has been found for your %1 tournament in the "
                                    "tournament properties.\rThe results cannot be sent to the QOR."};
inline constexpr TStringEntry NoKeyOne{0,
                                       "No valid tournamentkey has been found for your tournament in the "
                                       "tournament properties.\rThe results cannot be sent to the QOR."};
inline constexpr TStringEntry NoEvents{0,
                                       "No valid events have been found in this file. Possibly the tournament "
                                       "definition has not been imported."};
inline constexpr TStringEntry OfficialsReport{
    0,
    "The Officials Report including the Supervisor, Chief Umpire, Chair Umpires, Off-court Umpires, and other "
    "officials must be correctly completed. Incorrect and / or incomplete information may constitute a breach "
    "of the Code of Conduct for Officials and / or maybe filed for discussion at the End-of-Year "
    "Re-Certification Meeting. \r\n\r\nPlayers\u2019 Code of Conduct Records, the Officials Records together "
    "with the final results will be submitted to QOR at this time. \r\n\r\nThe data can be re-submitted if "
    "necessary (e.g. in case of amendments) but only until Monday 12.00 hrs GMT. After that changes can only "
    "be made after contacting QOR Officiating. \r\n\r\nTo Exit without submitting any data, select Cancel. "};
inline constexpr TStringEntry MastersComplete{
    0,
    "The tournament is now complete. Players\u2019 Code of Conduct records together with the final results "
    "will be submitted to the QOR at this time.\r\nResults and Code of Conduct records can be re-submitted if "
    "necessary (e.g. in case of amendments) but only until 1200hrs GMT of the day after the official "
    "tournament end date.\r\nTo exit without submitting any data, select Cancel.."};
inline constexpr TStringEntry UploadData{0, "Upload tournament data"};
inline constexpr TStringEntry UploadConduct{0, "Upload tournament code of conduct"};
inline constexpr TStringEntry UploadFines{0, "Upload tournament fines collected"};
inline constexpr TStringEntry NotUploadable{
    0, "The QOR does not accept results for tournament %1 at this moment. Nothing has been sent."};
}  // namespace str::qorresults

namespace {

const QString kPublishSetting = QStringLiteral("PublishScheduledMatches");
const QString kPublishedSetting = QStringLiteral("LastPublicationCompleted");
const QString kMensKey = QStringLiteral("TournamentIDMens");
const QString kWomensKey = QStringLiteral("TournamentIDWomens");

// A decimal with four places, as the service takes amounts.
TSoapDecimal FourDecimals(Currency value) {
  TSoapDecimal decimal;
  TSoapDecimal::TryParse(value.ToString(4), decimal);
  return decimal;
}

// The appeal type of a violation by edition, reason and the player's gender; 0 for none.
int32_t AppealTypeOf(const TCodeViolation& violation, int32_t edition) {
  if (edition == edDEZURA) {
    switch (violation.Reason) {
      case 2: return 55;
      case 3: return 54;
      case 4: return 57;
      case 5: return 58;
      case 6: return 59;
      case 7: return 60;
      default: return 0;
    }
  }
  if (edition != edRERUD || !violation.AutoAppeal())
    return 0;
  const bool man = violation.Player() && violation.Player()->Gender == 1;
  switch (violation.Reason) {
    case 2: return man ? 48 : 37;
    case 3: return man ? 42 : 43;
    case 5: return man ? 47 : 23;
    default: return 0;
  }
}

std::vector<TPlayer*> PlayersWhere(const std::vector<TPlayer*>& players, const std::function<bool(const TPlayer*)>& keep) {
  std::vector<TPlayer*> kept;
  std::copy_if(players.begin(), players.end(), std::back_inserter(kept), keep);
  return kept;
}

}  // namespace

QString MissingTournamentKeyMessage(const QString& which) {
  return which.isEmpty() ? LoadStr(str::qorresults::NoKeyOne) : LoadStr(str::qorresults::NoKey).arg(which);
}

TQORResultsForm::TQORResultsForm(TTournament& tournament, IUserInterface& ui, TQORResultsServices services)
    : UploadConsolation(ResultsUploadConsolation(Edition())),
      FTournament(tournament),
      FUI(ui),
      FServices(std::move(services)) {
  const bool professional = Edition() == edRERUD;
  GetUpdateVisible = professional;
  UploadOfficials = !professional;
  Days << LoadStr(str::qorresults::None) << LoadStr(str::qorresults::All);
  for (const TTournamentDay* day : FTournament.TournamentDays())
    Days << LoadStr(str::qorresults::UntilAndIncl) + QLatin1Char(' ') + FormatDayDate(day->Date);
  LoadPublishSettings();
}

TQORResultsForm::~TQORResultsForm() = default;

QString TQORResultsForm::Title() const {
  return LoadStr(Page == 0 ? str::qorresults::ResultsTitle : str::qorresults::WaitTitle);
}

QString TQORResultsForm::Subtitle() const {
  return LoadStr(Page == 0 ? str::qorresults::ResultsSubtitle : str::qorresults::WaitSubtitle);
}

QString TQORResultsForm::NextCaption() const {
  return LoadStr(Page == 0 ? str::qorresults::FinishButton : str::qorresults::CloseButton);
}

void TQORResultsForm::LoadPublishSettings() {
  UserName = LastFederationUserName();
  int32_t index = 0;
  try {
    index = FServices.ReadInteger ? FServices.ReadInteger(kPublishSetting, 0) : 0;
  } catch (const std::exception&) {
    index = 0;
  }
  DayIndex = index >= 0 && index < Days.size() ? index : 0;
  CheckPublishDay();
}

const TTournamentDay* TQORResultsForm::ChosenDay() const { return DayOfPublishIndex(DayIndex); }

// The day of a publish-day index: 1 the last day, 2 and above the day at index - 2; none for
// "None" and for an index past the days.
const TTournamentDay* TQORResultsForm::DayOfPublishIndex(int32_t index) const {
  const TTournamentDays& days = FTournament.TournamentDays();
  if (index == 1)
    return days.Count() > 0 ? days[days.Count() - 1] : nullptr;
  if (index >= 2 && index - 2 < days.Count())
    return days[index - 2];
  return nullptr;
}

void TQORResultsForm::CheckPublishDay() {
  const TTournamentDay* day = ChosenDay();
  TDateTime latest = 0;
  for (const TMatch* match : FTournament.ScheduledMatches())
    latest = std::max(latest, match->PlayTime());
  WarningVisible = false;
  Warning.clear();
  UploadNextDay = UploadWithoutNextDay = false;
  if (Edition() != edRERUD || !day)
    return;
  if (DateOf(latest) > DateOf(day->Date)) {
    Warning = LoadStr(str::qorresults::MatchesAfter).arg(FormatDateDisplay(DateOf(latest)), FormatDateDisplay(day->Date));
    WarningVisible = true;
  }
}

void TQORResultsForm::StorePublishDay() {
  if (DayIndex >= 0 && DayIndex < Days.size() && FServices.WriteInteger)
    FServices.WriteInteger(kPublishSetting, DayIndex);
}

TQORResultsForm::TNext TQORResultsForm::Next() {
  if (Page == 1)
    return TNext::Close;
  if (WarningVisible) {
    if (!UploadNextDay && !UploadWithoutNextDay) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorresults::SelectNextDay));
      return TNext::Stay;
    }
    if (UploadNextDay && DayIndex + 1 < Days.size())
      ++DayIndex;
  }
  StorePublishDay();
  if (Edition() == edRERUD && CheckMatchUpdates(true))
    return TNext::Stay;
  Page = 1;
  RunSubmission();
  return TNext::Submitted;
}

void TQORResultsForm::Back() {
  if (Page == 1)
    Page = 0;
}

bool TQORResultsForm::CheckMatchUpdates(bool showMessage) {
  int32_t updates = 0;
  if (FServices.DownloadMatchUpdates)
    updates = FServices.DownloadMatchUpdates(UserName, Password);
  if (updates > 0) {
    if (showMessage)
      FUI.ShowMessage(TMessageKind::Information, LoadStr(str::qorresults::PendingUpdates));
    if (FServices.ShowMatchUpdates)
      FServices.ShowMatchUpdates();
    return true;
  }
  if (!showMessage)
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::qorresults::NoUpdates));
  return false;
}

TDateTime TQORResultsForm::PublishedUntil() const { return FTournament.PublishedUntil; }

void TQORResultsForm::SetPublishedDate(TDateTime date) {
  FTournament.PublishedUntil = DateOf(date);
  if (FServices.WriteDate)
    FServices.WriteDate(kPublishedSetting, DateOf(date));
}

void TQORResultsForm::ClearPublishedDate() {
  FTournament.PublishedUntil = 0;
  if (FServices.WriteDate)
    FServices.WriteDate(kPublishedSetting, 0);
}

void TQORResultsForm::ResetWarnings() { FTournament.ResetStatus(); }

// ---- the task list ------------------------------------------------------------------------------

void TQORResultsForm::AddTask(const QString& text) {
  Tasks.push_back(TTask{text, TTaskState::None});
  if (OnTasksChanged)
    OnTasksChanged();
}

void TQORResultsForm::StartTask() {
  ++CurrentTask;
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].State = TTaskState::Executing;
  if (OnTasksChanged)
    OnTasksChanged();
}

void TQORResultsForm::TaskDone() {
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].State = TTaskState::Done;
  if (OnTasksChanged)
    OnTasksChanged();
}

void TQORResultsForm::TaskFailed() {
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].State = TTaskState::Failed;
  if (OnTasksChanged)
    OnTasksChanged();
}

bool TQORResultsForm::Call(const std::function<void()>& call) {
  std::exception_ptr failure;
  RunOffMainThread([&] {
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (!failure)
    return true;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    const std::optional<TFaultReport> report = FederationSubmissionFaultReport(e);
    if (!report)
      throw;
    TaskFailed();
    FUI.ShowMessage(report->Kind == TFaultBoxKind::Error ? TMessageKind::Error : TMessageKind::Information,
                    report->Text);
  }
  return false;
}

// ---- the submission -----------------------------------------------------------------------------

TDateTime TQORResultsForm::CutOffDate() const {
  int32_t index = FServices.ReadInteger ? FServices.ReadInteger(kPublishSetting, 0) : DayIndex;
  const TTournamentDay* day = index <= 255 ? DayOfPublishIndex(index) : nullptr;
  return day ? DateOf(day->Date) : 0;
}

bool TQORResultsForm::RunSubmission() {
  Tasks.clear();
  CurrentTask = -1;
  bool ok = SubmitResults();
  if (ok && FServices.WriteBackup && FServices.PutBackup)
    ok = UploadBackup();
  return ok;
}

bool TQORResultsForm::SubmitResults() {
  const int32_t edition = Edition();
  const bool professional = edition == edRERUD;
  TResultsRun run;
  run.Edition = edition;
  run.Events = ResultsRunEvents(FTournament, edition);
  run.UploadConsolation = UploadConsolation;
  const auto setting = [this](const QString& name) {
    return FServices.ReadString ? FServices.ReadString(name) : QString();
  };
  run.MensKey = setting(kMensKey);
  run.WomensKey = setting(kWomensKey);

  // The keys of the tournaments the package will hold.
  const auto hasGender = [&](int32_t gender) {
    return std::any_of(run.Events.begin(), run.Events.end(), [&](const TEvent* e) { return e->Gender == gender; });
  };
  if (professional && (hasGender(1) || hasGender(2))) {
    for (const auto& [gender, key, word] : {std::tuple{1, run.MensKey, "mens"}, std::tuple{2, run.WomensKey, "womens"}})
      if (hasGender(gender) && key.trimmed().isEmpty()) {
        FUI.ShowMessage(TMessageKind::Confirmation, MissingTournamentKeyMessage(QLatin1String(word)));
        return false;
      }
  } else {
    if (run.Events.empty() || professional) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorresults::NoEvents));
      return false;
    }
    if (run.MensKey.trimmed().isEmpty()) {
      FUI.ShowMessage(TMessageKind::Confirmation, MissingTournamentKeyMessage(QString()));
      return false;
    }
  }

  const TDateTime cutOff = CutOffDate();
  UploadCoc = false;
  UploadOfficials = true;

  if (EventsStatusId(run.Events, edition) == 3) {
    const TStringEntry* text = nullptr;
    if (professional || edition == edDEZURA)
      text = &str::qorresults::OfficialsReport;
    else if (edition == edRUREDI)
      text = &str::qorresults::MastersComplete;
    if (text) {
      if (!FUI.AskOkCancel(TMessageKind::Confirmation, LoadStr(*text)))
        return false;
      UploadCoc = true;
    }
  }

  run.Players = ResultsRunPlayers(FTournament, run.Events);
  TournamentPackageDataContract package;
  TResultsPackage(FTournament, run).Build(package, UploadOfficials, cutOff);
  QStringList ids;
  for (const TournamentDataContract& t : package.Tournaments())
    ids << t.RequesterTournamentId();
  const QString identity = ids.join(QLatin1Char('/'));

  std::unique_ptr<TournamentManagementServiceContract> service = FServices.Service();
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, UserName, Password);
  TBusyCursor busy(FUI);

  bool resultsRan = false;
  AddTask(LoadStr(str::qorresults::UploadData) + QLatin1Char(' ') + identity);
  StartTask();
  const QString lastId = package.Tournaments().empty() ? QString() : package.Tournaments().back().RequesterTournamentId();
  bool uploadable = false;
  if (Call([&] { uploadable = service->IsTournamentResultsUploadable(credentials, lastId); })) {
    if (!uploadable) {
      // Refused: nothing is sent, and the run does not count as submitted.
      TaskFailed();
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::qorresults::NotUploadable).arg(lastId));
    } else if (Call([&] { service->SetTournamentResults(credentials, package); })) {
      if (FServices.WriteDate)
        FServices.WriteDate(kPublishedSetting, cutOff);
      FTournament.PublishedUntil = cutOff;
      FTournament.ResetStatus();
      TaskDone();
      resultsRan = true;
    }
  }
  SetLastFederationUserName(UserName);

  bool conductRan = false;
  const bool conductEdition = professional || edition == edDEZURA || edition == edRUREDI;
  if (UploadCoc && !FTournament.CodeViolations().IsEmpty() && conductEdition) {
    const auto withViolations = [](const TPlayer* p) { return !p->CodeViolations().IsEmpty(); };
    if (!professional) {
      UploadConductGroup(*service, PlayersWhere(run.Players, withViolations), lastId, conductRan);
    } else {
      for (const auto& [gender, key] : {std::pair{1, run.MensKey}, std::pair{2, run.WomensKey}}) {
        if (key.isEmpty())
          continue;
        const int32_t g = gender;
        UploadConductGroup(*service,
                           PlayersWhere(run.Players, [&](const TPlayer* p) { return withViolations(p) && p->Gender == g; }),
                           key, conductRan);
      }
      for (const auto& [gender, key] : {std::pair{1, run.MensKey}, std::pair{2, run.WomensKey}}) {
        if (key.isEmpty())
          continue;
        const int32_t g = gender;
        const std::vector<TPlayer*> fined = PlayersWhere(
            run.Players, [&](const TPlayer* p) { return p->Gender == g && p->QORCollectedFines() > Currency(); });
        if (fined.empty())
          continue;
        TournamentCodeOfConductPaymentDataContract payment;
        payment.PublicTournamentId = key;
        BuildCodeOfConductPayment(payment, fined);
        AddTask(LoadStr(str::qorresults::UploadFines) + QLatin1Char(' ') + key);
        StartTask();
        bool accepted = false;
        if (Call([&] { accepted = service->IsTournamentCodeOfConductUploadable(credentials, key); }) && accepted &&
            Call([&] { service->SetTournamentCodeOfConductPayment(credentials, payment); }))
          TaskDone();
      }
    }
  }
  return resultsRan || conductRan;
}

bool TQORResultsForm::UploadConductGroup(TournamentManagementServiceContract& service,
                                         const std::vector<TPlayer*>& players, const QString& publicId,
                                         bool& anyRan) {
  if (players.empty())
    return true;
  TournamentCodeOfConductDataContract conduct;
  conduct.PublicTournamentId = publicId;
  BuildCodeOfConduct(conduct, players);
  AddTask(LoadStr(str::qorresults::UploadConduct) + QLatin1Char(' ') + publicId);
  StartTask();
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, UserName, Password);
  bool accepted = false;
  if (!Call([&] { accepted = service.IsTournamentCodeOfConductUploadable(credentials, publicId); }))
    return false;
  if (accepted) {
    if (!Call([&] { service.SetTournamentCodeOfConduct(credentials, conduct); }))
      return false;
    TaskDone();
  }
  anyRan = true;
  return true;
}

void TQORResultsForm::BuildCodeOfConduct(TournamentCodeOfConductDataContract& contract,
                                         const std::vector<TPlayer*>& players) const {
  const int32_t edition = Edition();
  auto& links = contract.PlayerLinks.Edit();
  auto& offences = contract.PlayerCodeOfConductOffences.Edit();
  for (TPlayer* player : players) {
    if (player->CodeViolations().IsEmpty())
      continue;
    PlayerLinkDataContract& link = links.emplace_back();
    link.ProviderPlayerId = QString::number(player->ID());
    link.RequesterPlayerId = player->ForeignID;
  }
  for (TPlayer* player : players)
    for (TCodeViolation* violation : player->CodeViolations()) {
      PlayerCodeOfConductOffenceDataContract& offence = offences.emplace_back();
      offence.PlayerId = QString::number(player->ID());
      offence.ProviderOffenceId = QString::number(violation->ID());
      if (!violation->ForeignID.isEmpty())
        offence.RequesterOffenceId = violation->ForeignID;
      offence.OffenceDate = TSoapDateTime::Utc(violation->Date);
      if (violation->Fine != Currency())
        offence.FineAmount = FourDecimals(violation->Fine);
      offence.OffenceNote = violation->Description;
      offence.OffenceTypeCode = CodeViolationFullCode(*violation);
      offence.AppealNote = violation->Reason == 3 ? contract.PublicTournamentId() : violation->TournamentKey;
      if (const int32_t appeal = AppealTypeOf(*violation, edition))
        offence.AppealTypeId = appeal;
    }
}

void TQORResultsForm::BuildCodeOfConductPayment(TournamentCodeOfConductPaymentDataContract& contract,
                                                const std::vector<TPlayer*>& players) const {
  auto& links = contract.PlayerLinks.Edit();
  auto& payments = contract.PlayerCodeOfConductOffencePayments.Edit();
  for (TPlayer* player : players) {
    PlayerLinkDataContract& link = links.emplace_back();
    link.ProviderPlayerId = QString::number(player->ID());
    link.RequesterPlayerId = player->ForeignID;
    PlayerCodeOfConductOffencePaymentDataContract& payment = payments.emplace_back();
    payment.PlayerId = QString::number(player->ID());
    payment.PaymentAmount = FourDecimals(player->QORCollectedFines());
  }
}
