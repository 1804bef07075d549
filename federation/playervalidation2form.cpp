// The batch validation of players and clubs against the member administration.
#include "federation/playervalidation2form.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/playercheck.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "online/offmainthread.h"
#include "online/xjxsync.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/qrplayercheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

namespace tv2 = str::playervalidation2;

// A diagnostic copy's name must stay a plain file name inside the folder.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
         name != QStringLiteral(".") && name != QStringLiteral("..") && !name.startsWith(u'.');
}

}  // namespace

QString PlayerProblemText(int32_t code, const QString& concurrency) {
  switch (code) {
    case 1:
      return LoadStr(tv2::NotFound);
    case 2:
      return LoadStr(tv2::NoPartner);
    case 3:
      return LoadStr(tv2::InLadiesEvent);
    case 4:
      return LoadStr(tv2::InMensEvent);
    case 5:
      return LoadStr(tv2::IncorrectLevel);
    case 6:
      return LoadStr(tv2::IncorrectAge);
    case 7:
      return LoadStr(tv2::TwoMen);
    case 8:
      return LoadStr(tv2::TwoWomen);
    case 101:
      return LoadStr(tv2::NoActiveMembership);
    case 102:
      return LoadStr(tv2::Suspended);
    case 103:
      return LoadStr(tv2::MedicalCertificate);
    case 104:
      return LoadStr(tv2::MaxTournaments);
    case 105:
      return LoadStr(tv2::OtherTournament).replace(QStringLiteral("%s"), concurrency);
    case 106:
      return LoadStr(tv2::SafeSport);
    default:
      return QString();
  }
}

QString ValidationCopyFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (base.isEmpty())
    base = QDir::homePath() + QStringLiteral("/.korvel");
  const QString folder = base + QStringLiteral("/diagnostics");
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return folder;
}

QString PlayerGenderLetter(int32_t gender) {
  return gender == playerGenderMale     ? QStringLiteral("M")
         : gender == playerGenderFemale ? QStringLiteral("F")
                                        : QString();
}

bool SaveValidationCopy(const TXJXSync& document, const QString& fileName) {
  if (!IsPlainFileName(fileName))
    return false;
  QString text = document.AsUnicodeString();
  // The login travels in the request; the copy never keeps the password.
  static const QRegularExpression password(QStringLiteral("(<ITEM ID=\"Password\"[^>]*>)[^<]*(</ITEM>)"),
                                           QRegularExpression::CaseInsensitiveOption);
  text.replace(password, QStringLiteral("\\1\\2"));
  QSaveFile file(ValidationCopyFolder() + u'/' + fileName);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(text.toUtf8());
  return file.commit();
}

TValidationServices DefaultValidationServices() {
  TValidationServices services;
  services.Synchronize = [](TXJXSync& sync) {
    return RunOffMainThread([&sync] { return sync.Synchronize(); });
  };
  services.SaveCopy = [](const TXJXSync& document, const QString& fileName) {
    SaveValidationCopy(document, fileName);
  };
  return services;
}

TPlayerValidation2Form::TPlayerValidation2Form(TTournament& tournament, IUserInterface& ui,
                                               TValidationServices services)
    : FTournament(tournament),
      FUI(ui),
      FServices(std::move(services)),
      FLoginRequired(OrganizationProfile().ValidationNeedsLogin),
      FPlayerSync(std::make_unique<TXJXSync>(QStringLiteral("VALIDATEENTRIES"))),
      FClubSync(std::make_unique<TXJXSync>(QStringLiteral("VALIDATECLUBS"))) {
  Rules = TValidationRules::FromProfile(tournament);
}

TPlayerValidation2Form::~TPlayerValidation2Form() = default;

TValidationRequest TPlayerValidation2Form::Request() const {
  TValidationRequest request;
  request.UserName = UserName;
  request.Password = Password;
  request.UniCode = UniCode;
  return request;
}

bool TPlayerValidation2Form::StartValidation() {
  FProgress = std::make_unique<TFormProgress>();
  FProgress->SetAction(LoadStr(tv2::RunningCaption));
  FProgress->AddTask(LoadStr(tv2::PrepareData));
  FProgress->AddTask(LoadStr(tv2::RunningValidation));
  if (HasClubList())
    FProgress->AddTask(LoadStr(tv2::RunningClubValidation));
  FProgress->AddTask(LoadStr(tv2::SaveData));
  const auto closeProgress = [this] {
    if (FProgress)
      FUI.CloseTaskWindow(*FProgress);
    FProgress.reset();
  };
  try {
    bool ok = ValidatePlayers() && (!HasClubList() || ValidateClubs());
    if (ok)
      ApplyValidation();
    closeProgress();
    return ok;
  } catch (...) {
    closeProgress();
    throw;
  }
}

bool TPlayerValidation2Form::ValidatePlayers() {
  std::vector<TPlayer*> players;
  for (TPlayer* player : FPlayerList)
    if (!player->MemberID.isEmpty() || player->DateOfBirth != 0)
      players.push_back(player);
  FRunPlayers.clear();
  PlayerLines.clear();
  if (players.empty())
    return true;
  FUI.ShowTaskWindow(*FProgress);
  FProgress->BeginFirstTask();
  for (size_t i = 0; i < players.size(); ++i) {
    FRunPlayers.push_back({players[i], nullptr, 0});
    FProgress->UpdateProgress(int32_t(i + 1), int32_t(players.size()));
  }
  BuildValidateEntries(*FPlayerSync, FTournament, Rules, Request(), players);
  FProgress->CompleteTask(tsTaskOK);
  if (!Exchange(*FPlayerSync, QStringLiteral("Validation-out.xml"), QStringLiteral("ValidationResult.xml")))
    return false;
  if (TXMLNode* list = ReplyList(*FPlayerSync, QStringLiteral("Players"))) {
    for (TRunPlayer& run : FRunPlayers)
      run.Node = ReplyGroupByID(*FPlayerSync, list, run.Player->ID());
    CanPrint = true;
  }
  return true;
}

bool TPlayerValidation2Form::ValidateClubs() {
  std::vector<TClub*> clubs;
  for (TClub* club : FClubList)
    if (!club->ClubID.isEmpty())
      clubs.push_back(club);
  FRunClubs.clear();
  ClubLines.clear();
  if (clubs.empty())
    return true;
  FUI.ShowTaskWindow(*FProgress);
  for (TClub* club : clubs)
    FRunClubs.push_back({club, nullptr, 0});
  BuildValidateClubs(*FClubSync, FTournament, Request(), clubs);
  if (!Exchange(*FClubSync, QStringLiteral("Validationclubs-out.xml"),
                QStringLiteral("ValidationClubsResult.xml")))
    return false;
  if (TXMLNode* list = ReplyList(*FClubSync, QStringLiteral("Clubs")))
    for (TRunClub& run : FRunClubs)
      run.Node = ReplyGroupByID(*FClubSync, list, run.Club->ID());
  return true;
}

bool TPlayerValidation2Form::Exchange(TXJXSync& sync, const QString& requestCopy, const QString& replyCopy) {
  const bool copies = (SaveFiles || SaveValidation) && FServices.SaveCopy;
  if (copies)
    FServices.SaveCopy(sync, requestCopy);
  FProgress->SetMarquee(true);
  int32_t result = 0;
  {
    TBusyCursor busy(FUI);
    ++Exchanges;
    result = FServices.Synchronize(sync);
  }
  FProgress->SetMarquee(false);
  if (result != syncOk) {
    FProgress->CompleteTask(tsTaskFailed);
    FUI.CloseTaskWindow(*FProgress);
    FUI.ShowMessage(TMessageKind::Error,
                    TXJXSync::ResultErrorText(sync.ResultID, sync.ResultMessage, FTournament.Organization()));
    return false;
  }
  FProgress->CompleteTask(tsTaskOK);
  if (copies)
    FServices.SaveCopy(sync, replyCopy);
  return true;
}

void TPlayerValidation2Form::ApplyValidation() {
  TBulkChange change(FTournament);
  try {
    for (TRunPlayer& run : FRunPlayers)
      if (run.Node) {
        run.Result = ReplyStatus(*FPlayerSync, run.Node);
        ApplyPlayerReply(FTournament, Rules, *FPlayerSync, run.Node, *run.Player);
      }
    for (TRunClub& run : FRunClubs)
      if (run.Node) {
        run.Result = ReplyStatus(*FClubSync, run.Node);
        ApplyClubReply(*FClubSync, run.Node, *run.Club);
      }
    ShowPlayerProblems();
    ShowClubProblems();
  } catch (...) {
    // What was applied so far is written before the failure goes on.
    FTournament.Transaction().SetPlayerListType(pltValidate);
    change.Commit();
    throw;
  }
  FTournament.Transaction().SetPlayerListType(pltValidate);
  change.Commit();
  if (FProgress)
    FProgress->CompleteTask(tsTaskOK);
  if (PlayerLines.empty() && ClubLines.empty())
    FUI.ShowMessage(TMessageKind::Information, LoadStr(tv2::CompletedWithoutErrors));
  ShowClubsTab = PlayerLines.empty() && !ClubLines.empty();
}

void TPlayerValidation2Form::AddPlayerProblem(TPlayer* player, TEvent* event, int32_t code) {
  TPlayerLine line;
  line.Player = player;
  line.Event = event;
  line.Code = code;
  line.MemberID = player->MemberID;
  line.Name = player->FormatName();
  line.Gender = PlayerGenderLetter(player->Gender);
  line.DateOfBirth = FormatDateDisplay(player->DateOfBirth);
  line.EventName = event ? event->FullName() : QString();
  line.Remark = PlayerProblemText(code, player->Concurrency);
  PlayerLines.push_back(line);
  auto* check = FTournament.PlayerCheckList().Add();
  check->Player = player;
  check->Comment =
      (code >= 2 && code <= 8 && event ? QStringLiteral("[%1] ").arg(event->FullName()) : QString()) +
      line.Remark;
}

void TPlayerValidation2Form::ShowPlayerProblems() {
  FTournament.PlayerCheckList().Clear();
  PlayerLines.clear();
  int32_t validated = 0;
  int32_t entries = 0;
  int32_t correctEntries = 0;
  for (const TRunPlayer& run : FRunPlayers) {
    TPlayer* player = run.Player;
    const size_t before = PlayerLines.size();
    if (run.Result == valNotFound)
      AddPlayerProblem(player, nullptr, 1);
    if (Rules.CheckFlags) {
      const std::pair<int32_t, int32_t> flagCodes[] = {{vfNoActiveMembership, 101},
                                                       {vfSuspended, 102},
                                                       {vfMaxTournaments, 104},
                                                       {vfNoMedicalCertificate, 103},
                                                       {vfNoSafeSportCertificate, 106}};
      for (const auto& [flag, code] : flagCodes)
        if (player->ValidationFlags & flag)
          AddPlayerProblem(player, nullptr, code);
      if (!player->Concurrency.isEmpty() &&
          player->Concurrency.compare(TournamentNumber, Qt::CaseInsensitive) != 0)
        AddPlayerProblem(player, nullptr, 105);
    }
    if (PlayerLines.size() == before)
      ++validated;
    for (TEntry* entry : player->Entries()) {
      TEvent* event = entry->Event();
      if (!event)
        continue;
      ++entries;
      bool wrong = false;
      const auto problem = [&](int32_t code, bool counts) {
        AddPlayerProblem(player, event, code);
        wrong = wrong || counts;
      };
      if (event->IsDoubles() && !entry->Player2())
        problem(2, true);
      const int32_t gender = event->CheckPlayerGender(player);
      if (gender == 1)
        problem(3, true);
      if (gender == 2)
        problem(4, true);
      if (event->Gender == genderMixed && entry->Player1() && entry->Player2()) {
        const int32_t g1 = entry->Player1()->Gender;
        const int32_t g2 = entry->Player2()->Gender;
        if (g1 == playerGenderMale && g2 == playerGenderMale)
          problem(7, false);
        else if (g1 == playerGenderFemale && g2 == playerGenderFemale)
          problem(8, false);
      }
      if (event->CheckPlayerLevel(player) != 0)
        problem(5, true);
      if (event->CheckPlayerAge(player) != 0)
        problem(6, true);
      if (!wrong)
        ++correctEntries;
    }
  }
  PlayersCount = QStringLiteral("%1/%2").arg(validated).arg(FRunPlayers.size());
  EntriesCount = QStringLiteral("%1/%2").arg(correctEntries).arg(entries);
}

void TPlayerValidation2Form::ShowClubProblems() {
  ClubLines.clear();
  for (const TRunClub& run : FRunClubs)
    if (run.Result == valNotFound)
      ClubLines.push_back({run.Club, run.Club->ClubID, run.Club->Name, LoadStr(tv2::ClubNotFound)});
  if (!FRunClubs.empty())
    ClubsCount = QStringLiteral("%1/%2").arg(FRunClubs.size() - ClubLines.size()).arg(FRunClubs.size());
}

void TPlayerValidation2Form::Print(IReportRunner& runner) {
  TqrPlayerCheck report;
  ApplyCurrentPrinterToReport(report);
  report.Init(&FTournament.PlayerCheckList());
  runner.Run(report);
}
