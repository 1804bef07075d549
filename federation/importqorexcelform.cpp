#include "federation/importqorexcelform.h"

#include "federation/clientcredentials.h"
#include "federation/federationfaultreport.h"
#include "federation/federationfile.h"
#include "federation/masterlistimport.h"
#include "federation/tournamentmanagementservicecontract.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlnode.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "online/offmainthread.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <exception>
#include <optional>

namespace str::importqor {
inline constexpr TStringEntry MensKey{0, "The men's tournament key should start with M-."};
inline constexpr TStringEntry WomensKey{0, "The women's tournament key should start with W-."};
inline constexpr TStringEntry JuniorsKey{0, "The juniors tournament key should start with J-."};
inline constexpr TStringEntry MastersKey{0, "The masters tournament key should start with S-."};
inline constexpr TStringEntry WheelchairKey{0, "The wheelchair tournament key should start with WC-."};
inline constexpr TStringEntry BeachKey{0, "The beach tournament key should start with B-."};
inline constexpr TStringEntry NoKey{0, "Please specify a tournament key."};
inline constexpr TStringEntry NothingDownloaded{
    0, "You have not downloaded any tournament information before. Please use menu function Tournament-Import "
       "QOR Data."};
inline constexpr TStringEntry TickOneBox{0, "You must tick at least 1 box."};
inline constexpr TStringEntry FileNotFound{0, "File not found: "};
inline constexpr TStringEntry NoTournamentKey{0, "No tournament-key was found in this XML file."};
inline constexpr TStringEntry NoPlayerList{0, "The PlayerList XML of this tournament could not be located in this folder."};
inline constexpr TStringEntry NoRankingList{
    0, "The RankingList XML of this tournament could not be located in this folder."};
inline constexpr TStringEntry Importing{0, "Importing "};
inline constexpr TStringEntry NoTournamentImport{0, "The tournament itself cannot be imported by this program yet."};
inline constexpr TStringEntry DownloadTournament{0, "Download Tournament Information"};
inline constexpr TStringEntry ImportTournament{0, "Import Tournament Information"};
inline constexpr TStringEntry DownloadMasterList{0, "Download Master List (This may take several minutes!)"};
inline constexpr TStringEntry ImportMasterList{0, "Import Master List"};
inline constexpr TStringEntry DownloadOfficials{0, "Download Officials"};
inline constexpr TStringEntry ImportOfficials{0, "Import Officials"};
inline constexpr TStringEntry DownloadRankings{0, "Download Ranking Lists (This may take several minutes!)"};
inline constexpr TStringEntry ImportZRP{0, "Import ZRP"};
inline constexpr TStringEntry ImportAcceptanceLists{0, "Import Acceptance Lists"};
inline constexpr TStringEntry ImportAcceptanceList{0, "Import Acceptance List"};
inline constexpr TStringEntry ImportRankings{0, "Import Rankings"};
inline constexpr TStringEntry ImportNationalRankings{0, "Import National Rankings"};
inline constexpr TStringEntry MensKeyLabel{0, "Mens Tournament Key:"};
inline constexpr TStringEntry JuniorKeyLabel{0, "Junior Tournament Key:"};
inline constexpr TStringEntry MastersKeyLabel{0, "Masters Tournament Key:"};
inline constexpr TStringEntry WheelchairKeyLabel{0, "Wheelchair Tournament Key:"};
inline constexpr TStringEntry BeachKeyLabel{0, "Beach Tournament Key:"};
}  // namespace str::importqor

namespace {
QStringList QorRankingTaskNames(TKeyType keyType) {
  switch (keyType) {
    case tkJunior:
      return {"Import Boys Ranking",         "Import Boys Acceptance Ranking", "Import Girls Ranking",
              "Import Girls Acceptance Ranking", "Import Men's Singles Ranking",   "Import Men's Acceptance Ranking",
              "Import Women's Singles Ranking",  "Import Women's Acceptance Ranking"};
    case tkMen:
      return {"Import Men's ATP Singles Ranking", "Import Men's ATP Acceptance Ranking",
              "Import Men's ATP Doubles Ranking", "Import Men's QOR Singles Ranking",
              "Import Men's QOR Acceptance Ranking", "Import Men's QOR Doubles Ranking"};
    case tkWomen:
      return {"Import Women's WTA Singles Ranking", "Import Women's WTA Acceptance Ranking",
              "Import Women's WTA Doubles Ranking", "Import Women's QOR Singles Ranking",
              "Import Women's QOR Acceptance Ranking", "Import Women's QOR Doubles Ranking"};
    default:
      return {};
  }
}

TMessageKind FaultMessageKind(TFaultBoxKind kind) {
  return kind == TFaultBoxKind::Error ? TMessageKind::Error : TMessageKind::Information;
}

// A federation file's text: UTF-16LE behind FF FE, else UTF-8.
QString QorText(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE"))
    return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
  return QString::fromUtf8(bytes);
}

// The files a file import reads, each refused (with the file and the reason) when it cannot be
// read, is no sound XML document or holds a rank, points or rating that no list can mean. The
// import empties the master list's tables before it fills them, so everything is judged before
// the first is touched. Empty when all is well.
QString QorFilesRefusal(const QStringList& lists, const QString& rankingList, bool zrp) {
  try {
    for (const QString& list : lists)
      ReadSoundXmlFile(list);
    if (!rankingList.isEmpty()) {
      const auto file = LoadFederationFile(rankingList);
      try {
        TRankingsImport::CheckRankingFile(FederationFileRoot(*file));
        if (zrp)
          TMasterListImport::CheckZRPFile(FederationFileRoot(*file));
      } catch (const Exception& e) {
        return ImportFileRefusal(rankingList, e.Message());
      }
    }
  } catch (const Exception& e) {
    return e.Message();
  }
  return QString();
}

QString ReadTournamentKey(const QString& text) {
  TSimpleXML xml;
  xml.LoadFromString(text);
  TXMLNode* document = xml.Document();
  TXMLNode* first = document && document->Nodes().Count() > 0 ? document->Nodes().GetItem(0) : nullptr;
  const TXMLNode* tournament = first ? first->FindNode(u"Tournaments\\TournamentDataContractV1") : nullptr;
  return tournament ? tournament->NodeAsString(u"ProviderTournamentId").trimmed() : QString();
}
}  // namespace

TImportQORExcelForm::TImportQORExcelForm(TTournament& tournament, TPlayerDatabase& masterList, IUserInterface& ui,
                                         TFederationImportServices services)
    : FTournament(tournament), FMasterList(masterList), FUI(ui), FServices(std::move(services)) {
  ReDownloadUserName = UserName = LastFederationUserName();
}

TImportQORExcelForm::~TImportQORExcelForm() = default;

// ---- the edition ------------------------------------------------------------------------------

bool TImportQORExcelForm::OneKeyEdition() {
  return Edition() != edRERUD;
}

QString TImportQORExcelForm::KeyLabel() {
  using namespace str::importqor;
  switch (Edition()) {
    case edDEZURA: return LoadStr(JuniorKeyLabel);
    case edRUREDI: return LoadStr(MastersKeyLabel);
    case edZIVOVA: return LoadStr(WheelchairKeyLabel);
    case edRURODE: return LoadStr(BeachKeyLabel);
    default: return LoadStr(MensKeyLabel);
  }
}

QString TImportQORExcelForm::KeyPrefix(bool women) {
  switch (Edition()) {
    case edDEZURA: return QStringLiteral("J-");
    case edRUREDI: return QStringLiteral("S-");
    case edZIVOVA: return QStringLiteral("WC-");
    case edRURODE: return QStringLiteral("B-");
    default: return women ? QStringLiteral("W-") : QStringLiteral("M-");
  }
}

TKeyType TImportQORExcelForm::DownloadKeyType(bool women) {
  switch (Edition()) {
    case edDEZURA: return tkJunior;
    case edRUREDI: return tkSenior;
    case edZIVOVA:
    case edRURODE: return tkWheel;  // beach downloads as wheelchair, as the service expects
    default: return women ? tkWomen : tkMen;
  }
}

TKeyType TImportQORExcelForm::FileKeyType(bool women) {
  return Edition() == edRURODE ? tkBeach : DownloadKeyType(women);
}

bool TImportQORExcelForm::EditionImportsZRP() {
  return Edition() == edRERUD || Edition() == edDEZURA || Edition() == edRUREDI;
}

QStringList TImportQORExcelForm::RankingTasks(TKeyType keyType) {
  QStringList tasks = QorRankingTaskNames(keyType);
  if (keyType == tkMen || keyType == tkWomen)
    tasks << LoadStr(str::importqor::ImportNationalRankings);
  if (keyType == tkSenior || keyType == tkWheel || keyType == tkBeach)
    tasks << LoadStr(str::importqor::ImportRankings);
  return tasks;
}

QStringList TImportQORExcelForm::DownloadTasks(TKeyType keyType, bool importZRP) {
  using namespace str::importqor;
  QStringList tasks{LoadStr(DownloadTournament), LoadStr(ImportTournament), LoadStr(str::importqor::DownloadMasterList),
                    LoadStr(ImportMasterList),   LoadStr(str::importqor::DownloadOfficials), LoadStr(ImportOfficials),
                    LoadStr(str::importqor::DownloadRankings)};
  tasks << RankingTasks(keyType);
  if (importZRP && keyType != tkWheel && keyType != tkBeach)
    tasks << LoadStr(str::importqor::ImportZRP);
  tasks << LoadStr(ImportAcceptanceLists);
  return tasks;
}

// ---- the pages ----------------------------------------------------------------------------------

bool TImportQORExcelForm::FillJuniorsLogin() {
  QString userName, password;
  if (!FServices.JuniorsLogin || !FServices.JuniorsLogin(userName, password) || userName.isEmpty())
    return false;
  UserName = userName;
  Password = password;
  return true;
}

void TImportQORExcelForm::Back() {
  if (Page != pgReDownload)
    Page = pgSource;
}

TImportQORExcelForm::TNext TImportQORExcelForm::Next() {
  FocusField.clear();
  switch (Page) {
    case pgSource:
      Page = Download ? pgDownload : pgFiles;
      return TNext::Stay;
    case pgDownload: return NextDownload();
    case pgFiles: return NextFiles();
    case pgReDownload: return NextReDownload();
  }
  return TNext::Stay;
}

bool TImportQORExcelForm::CheckPrefix(const QString& key, bool women) {
  if (key.startsWith(KeyPrefix(women), Qt::CaseInsensitive))
    return true;
  using namespace str::importqor;
  const TStringEntry* message = &MensKey;
  switch (Edition()) {
    case edDEZURA: message = &JuniorsKey; break;
    case edRUREDI: message = &MastersKey; break;
    case edZIVOVA: message = &WheelchairKey; break;
    case edRURODE: message = &BeachKey; break;
    default: message = women ? &WomensKey : &MensKey; break;
  }
  FUI.ShowMessage(TMessageKind::Error, LoadStr(*message));
  return false;
}

TImportQORExcelForm::TNext TImportQORExcelForm::NextDownload() {
  if (UserName.trimmed().isEmpty()) {
    FocusField = QStringLiteral("UserName");
    return TNext::Stay;
  }
  if (Password.trimmed().isEmpty()) {
    FocusField = QStringLiteral("Password");
    return TNext::Stay;
  }
  FCredentialsUser = UserName.trimmed();
  FCredentialsPassword = Password.trimmed();
  const QString men = KeyMen.trimmed(), women = KeyWomen.trimmed();
  if (!OneKeyEdition()) {
    if (men.isEmpty() && women.isEmpty())
      return TNext::Stay;
    bool failed = false;
    if (!men.isEmpty()) {
      if (!CheckPrefix(men, false))
        return TNext::Stay;
      failed = !DownLoadFiles(men, tkMen);
    }
    if (!women.isEmpty()) {
      if (!CheckPrefix(women, true))
        return TNext::Stay;
      failed = !DownLoadFiles(women, tkWomen) || failed;
    }
    return failed ? TNext::Stay : TNext::Close;
  }
  if (men.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importqor::NoKey));
    FocusField = QStringLiteral("Key");
    return TNext::Stay;
  }
  if (!CheckPrefix(men, false))
    return TNext::Stay;
  return DownLoadFiles(men, DownloadKeyType()) ? TNext::Close : TNext::Stay;
}

TImportQORExcelForm::TNext TImportQORExcelForm::NextFiles() {
  const auto importFile = [this](const QString& path, bool women) {
    const QString file = path.trimmed();
    if (file.isEmpty())
      return true;
    return CheckPrefix(QFileInfo(file).fileName(), women) && ImportFromFiles(file, FileKeyType(women));
  };
  if (!importFile(FileMen, false))
    return TNext::Stay;
  if (!OneKeyEdition() && !importFile(FileWomen, true))
    return TNext::Stay;
  return TNext::Close;
}

TImportQORExcelForm::TNext TImportQORExcelForm::NextReDownload() {
  TTournamentInformation* men = FTournament.MensInformation;
  TTournamentInformation* women = FTournament.WomensInformation;
  const bool menKey = men && !men->TournamentID.isEmpty();
  const bool womenKey = women && !women->TournamentID.isEmpty();
  if (!menKey && !womenKey) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importqor::NothingDownloaded));
    return TNext::Stay;
  }
  if (!ReDownloadOfficials && !ReDownloadMasterList) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importqor::TickOneBox));
    return TNext::Stay;
  }
  if (ReDownloadUserName.trimmed().isEmpty()) {
    FocusField = QStringLiteral("ReDownloadUserName");
    return TNext::Stay;
  }
  if (ReDownloadPassword.trimmed().isEmpty()) {
    FocusField = QStringLiteral("ReDownloadPassword");
    return TNext::Stay;
  }
  FCredentialsUser = ReDownloadUserName.trimmed();
  FCredentialsPassword = ReDownloadPassword.trimmed();
  bool failed = false;
  const int32_t menType = men ? men->QORKeyType : 0;
  if (menKey && (menType == tkMen || menType == tkJunior || menType == tkSenior || menType == tkWheel ||
                 menType == tkBeach))
    failed = !DownloadOfficialsAndMasterList(men->TournamentID, TKeyType(menType));
  if (!OneKeyEdition() && womenKey && women->QORKeyType == tkWomen)
    failed = !DownloadOfficialsAndMasterList(women->TournamentID, tkWomen) || failed;
  return failed ? TNext::Stay : TNext::Close;
}

// ---- runs -------------------------------------------------------------------------------------

void TImportQORExcelForm::StartRun(const QString& key, const QStringList& tasks) {
  FProgress = std::make_unique<TFormProgress>();
  FProgress->SetAction(LoadStr(str::importqor::Importing) + key);
  for (const QString& task : tasks)
    FProgress->AddTask(task);
  FUI.ShowTaskWindow(*FProgress);
  FProgress->UpdateProgress(0, 100);
  FProgress->BeginFirstTask();
  if (OnRunStarted)
    OnRunStarted(*FProgress);
}

void TImportQORExcelForm::EndRun() {
  if (FProgress && OnRunEnded)
    OnRunEnded(*FProgress);
  if (FProgress)
    FUI.CloseTaskWindow(*FProgress);
  FProgress.reset();
}

void TImportQORExcelForm::MarkDone(int count) {
  for (int i = 0; i < count && FProgress; ++i)
    FProgress->CompleteTask(tsTaskOK);
}

bool TImportQORExcelForm::Call(const std::function<void()>& call) {
  if (FProgress)
    FProgress->SetMarquee(true);
  std::exception_ptr failure;
  RunOffMainThread([&] {
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (FProgress)
    FProgress->SetMarquee(false);
  if (!failure)
    return true;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    const TFaultReport report = FederationDownloadFaultReport(e);
    if (FProgress)
      FUI.CloseTaskWindow(*FProgress);
    FUI.ShowMessage(FaultMessageKind(report.Kind), report.Text);
  }
  return false;
}

void TImportQORExcelForm::ClearPlayersOf(TKeyType keyType, bool file) {
  TMasterListImport clear(FMasterList, FUI, FProgress.get());
  const bool both = keyType == tkJunior || keyType == tkSenior || keyType == tkWheel || (file && keyType == tkBeach);
  if (keyType == tkMen || both)
    clear.ClearMasterListPlayers(1);
  if (keyType == tkWomen || both)
    clear.ClearMasterListPlayers(2);
}

bool TImportQORExcelForm::DownloadOfficials(TournamentManagementServiceContract& service) {
  TMasterListImport import(FMasterList, FUI, FProgress.get());
  import.ClearMasterListOfficials();
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, FCredentialsUser, FCredentialsPassword);
  std::optional<OfficialsDataContractV1> officials;
  if (!Call([&] { officials = service.GetOfficials(credentials); }))
    return false;
  MarkDone();
  if (FProgress && FProgress->Cancelled())
    return true;
  if (officials)
    import.ImportOfficials(officials->Officials());
  MarkDone();
  return true;
}

bool TImportQORExcelForm::DownloadMasterList(TournamentManagementServiceContract& service, TKeyType keyType,
                                             const QString& key) {
  ClearPlayersOf(keyType, false);
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, FCredentialsUser, FCredentialsPassword);
  std::optional<PlayerPlayStatusesDataContract> statuses;
  if (!Call([&] { statuses = service.GetPlayerPlayStatuses(credentials, key); }))
    return false;
  MarkDone();
  if (FProgress && FProgress->Cancelled())
    return true;
  if (statuses && !statuses->Players().empty())
    TMasterListImport(FMasterList, FUI, FProgress.get()).ImportMasterList(statuses->Players());
  MarkDone();
  return true;
}

bool TImportQORExcelForm::DownloadRankings(TournamentManagementServiceContract& service, TKeyType keyType,
                                           const QString& key) {
  if (Edition() == edRUREDI || Edition() == edZIVOVA || Edition() == edRURODE)
    TMasterListImport(FMasterList, FUI, FProgress.get()).ClearMasterListRankings();
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, FCredentialsUser, FCredentialsPassword);
  std::optional<RankingPackageDataContract> package;
  if (!Call([&] { package = service.GetTournamentRankings(credentials, key, nullptr); }))
    return false;
  MarkDone();
  if (FProgress && FProgress->Cancelled())
    return true;
  TRankingsImport rankings(FMasterList, FUI, FProgress.get());
  rankings.ReadDate = FServices.ReadDate;
  rankings.WriteDate = FServices.WriteDate;
  rankings.ImportZRP = ImportZRP;
  rankings.ImportRankings(package ? *package : RankingPackageDataContract(), keyType);
  return true;
}

bool TImportQORExcelForm::DownLoadFiles(const QString& key, TKeyType keyType) {
  StartRun(key, DownloadTasks(keyType, ImportZRP));
  try {
    return RunDownload(key, keyType);
  } catch (const std::exception& e) {
    // The run's window goes and the failure is said; what was written stays.
    EndRun();
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    return false;
  }
}

bool TImportQORExcelForm::RunDownload(const QString& key, TKeyType keyType) {
  std::unique_ptr<TournamentManagementServiceContract> service = FServices.Service ? FServices.Service() : nullptr;
  if (!service) {
    EndRun();
    return false;
  }
  ClientCredentialsDataContract credentials;
  FillClientCredentials(credentials, FCredentialsUser, FCredentialsPassword);
  bool downloadable = false;
  std::optional<TournamentPackageDataContract> package;
  const bool called = Call([&] {
    downloadable = service->IsTournamentDownloadable(credentials, key);
    if (downloadable)
      package = service->GetTournament(credentials, key);
  });
  if (!called || (!downloadable && !package)) {
    EndRun();
    return false;
  }
  SetLastFederationUserName(FCredentialsUser);
  MarkDone();
  if (!FServices.ImportTournament) {
    // Said rather than skipped: the master list alone would look like a whole import.
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importqor::NoTournamentImport));
    EndRun();
    return false;
  }
  if (package)
    FServices.ImportTournament(*package, keyType);
  MarkDone();
  if (FProgress->Cancelled()) {
    EndRun();
    return false;
  }
  // The later steps' failures are told and the run goes on; they do not change its result.
  if (DownloadMasterListChecked) {
    FProgress->UpdateProgress(0, 10);
    DownloadMasterList(*service, keyType, key);
  } else {
    MarkDone(2);
  }
  if (DownloadOfficialsChecked) {
    FProgress->UpdateProgress(0, 10);
    DownloadOfficials(*service);
  } else {
    MarkDone(2);
  }
  if (DownloadRankingsChecked) {
    FProgress->UpdateProgress(0, 10);
    DownloadRankings(*service, keyType, key);
  } else {
    MarkDone(2);
  }
  if (package && FServices.ImportEntries)
    FServices.ImportEntries(*package);
  MarkDone();
  EndRun();
  return true;
}

bool TImportQORExcelForm::DownloadOfficialsAndMasterList(const QString& key, TKeyType keyType) {
  using namespace str::importqor;
  QStringList tasks;
  if (ReDownloadOfficials)
    tasks << LoadStr(str::importqor::DownloadOfficials) << LoadStr(ImportOfficials);
  if (ReDownloadMasterList)
    tasks << LoadStr(str::importqor::DownloadMasterList) << LoadStr(ImportMasterList) << LoadStr(str::importqor::DownloadRankings)
          << RankingTasks(keyType == tkBeach ? tkNone : keyType);
  StartRun(key, tasks);
  std::unique_ptr<TournamentManagementServiceContract> service = FServices.Service ? FServices.Service() : nullptr;
  if (!service) {
    EndRun();
    return false;
  }
  bool result = true;
  if (ReDownloadOfficials) {
    result = this->DownloadOfficials(*service);
    if (!result) {
      EndRun();
      return false;
    }
  }
  if (ReDownloadMasterList) {
    result = this->DownloadMasterList(*service, keyType, key);
    if (result)
      result = this->DownloadRankings(*service, keyType, key);
  }
  EndRun();
  return result;
}

bool TImportQORExcelForm::ImportFromFiles(const QString& fileName, TKeyType keyType) {
  using namespace str::importqor;
  if (!QFileInfo::exists(fileName)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(FileNotFound) + fileName);
    return false;
  }
  // A damaged tournament file is refused before even its key is read from it.
  QByteArray bytes;
  try {
    bytes = ReadSoundXmlFile(fileName);
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    return false;
  }
  const QString text = QorText(bytes);
  const QString key = ReadTournamentKey(text);
  if (key.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(NoTournamentKey));
    return false;
  }
  // The key names its files; it is a name inside the chosen folder, never a path of its own.
  if (key.contains(u'/') || key.contains(u'\\') || key.contains(QStringLiteral(".."))) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(NoTournamentKey));
    return false;
  }
  const QString folder = QFileInfo(fileName).absolutePath() + u'/';
  const QString playerList = folder + key + QStringLiteral("-PlayerList.XML");
  const QString rankingList = folder + key + QStringLiteral("-RankingList.XML");
  const QString officialList = folder + key + QStringLiteral("-Officiallist.XML");
  if (Edition() != edZIVOVA) {
    if (!QFileInfo::exists(playerList)) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(NoPlayerList));
      return false;
    }
    if (!QFileInfo::exists(rankingList)) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(NoRankingList));
      return false;
    }
  }
  QStringList lists;
  if (ImportMasterListChecked)
    lists << playerList;
  if (ImportOfficialsChecked)
    lists << officialList;
  if (const QString refusal = QorFilesRefusal(lists, ImportRankingsChecked ? rankingList : QString(),
                                              ImportRankingsChecked && ImportZRP);
      !refusal.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, refusal);
    return false;
  }
  QStringList tasks{LoadStr(ImportTournament)};
  if (ImportMasterListChecked)
    tasks << LoadStr(ImportMasterList);
  if (ImportOfficialsChecked)
    tasks << LoadStr(ImportOfficials);
  if (ImportRankingsChecked) {
    tasks << QorRankingTaskNames(keyType);
    if (keyType == tkMen || keyType == tkWomen)
      tasks << LoadStr(ImportNationalRankings);
    if (ImportZRP && (keyType == tkJunior || keyType == tkMen || keyType == tkWomen || keyType == tkSenior))
      tasks << LoadStr(str::importqor::ImportZRP);
    if (keyType == tkSenior || keyType == tkWheel || keyType == tkBeach)
      tasks << LoadStr(str::importqor::ImportRankings);
  }
  if (ImportEntriesChecked)
    tasks << LoadStr(ImportAcceptanceList);
  StartRun(key, tasks);
  try {
    if (!FServices.ImportTournamentFromFile) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importqor::NoTournamentImport));
      EndRun();
      return false;
    }
    if (!FServices.ImportTournamentFromFile(text, keyType)) {
      FProgress->CompleteTask(tsTaskFailed);
      EndRun();
      return false;
    }
    MarkDone();
    FProgress->SetMarquee(false);
    TMasterListImport masterList(FMasterList, FUI, FProgress.get());
    if (ImportMasterListChecked) {
      ClearPlayersOf(keyType, true);
      masterList.ImportMasterListFromFile(playerList);
    }
    MarkDone();
    if (ImportOfficialsChecked) {
      masterList.ClearMasterListOfficials();
      masterList.ImportOfficialsFromFile(officialList);
    }
    MarkDone();
    if (ImportRankingsChecked) {
      if (Edition() == edRUREDI || Edition() == edZIVOVA || Edition() == edRURODE)
        masterList.ClearMasterListRankings();
      TRankingsImport rankings(FMasterList, FUI, FProgress.get());
      rankings.ReadDate = FServices.ReadDate;
      rankings.WriteDate = FServices.WriteDate;
      rankings.ImportRankingsFromFile(rankingList, keyType);
    } else {
      MarkDone();
    }
    if (ImportRankingsChecked) {
      masterList.ClearMasterListZRP();
      if (ImportZRP)
        masterList.ImportZRPFromFile(rankingList);
    } else {
      MarkDone();
    }
    if (ImportEntriesChecked && FServices.ImportEntriesFromFile)
      FServices.ImportEntriesFromFile(text);
    MarkDone();
  } catch (const std::exception& e) {
    // A file that cannot be read ends the run with the reader's error.
    EndRun();
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    return false;
  }
  EndRun();
  return true;
}
