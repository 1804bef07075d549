// The tournament wizard's downloads from the online platform and its event mapping.
#include "federation/tournamentwizardform.h"

#include "federation/tournamentsetupimport.h"
#include "foundation/clock.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/events/stageentrylist.h"
#include "model/events/stagelist.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"
#include "model/rankings/playerlevel.h"
#include "model/vocabulary/vocabulary.h"
#include "online/xjxsync.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

namespace ttw = str::tournamentwizard;

bool IsRegionalAssociation(int32_t organization) {
  return organization == 41 || organization == 83 || organization == 102 || organization == 126 ||
         organization == 141;
}

std::vector<TXMLNode*> WizardChildGroups(TXMLNode* node) {
  std::vector<TXMLNode*> groups;
  for (int i = 0; node && i < node->Nodes().Count(); ++i)
    if (TXMLNode* child = node->Nodes().GetItem(i);
        child->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) == 0)
      groups.push_back(child);
  return groups;
}

bool IsOpenMaxAge(int32_t age) {
  return age == 0 || age == 99;
}

bool IsJuniorMaxAge(int32_t age) {
  return age >= 1 && age <= 18;
}

}  // namespace

TTournamentWizardForm::TTournamentWizardForm(TTournament& tournament, IUserInterface& ui,
                                             ISetupSettings& settings, TTournamentWizardServices services)
    : UseEventMapping(tournament.Organization() == 104),
      FromDate(FromQDate(ToQDate(Program().Clock->Today()).addMonths(-1))),
      FTournament(tournament),
      FUI(ui),
      FSettings(settings),
      FServices(std::move(services)),
      FSync(std::make_unique<TXJXSync>(QStringLiteral("GETTOURNAMENTSETUP"))) {}

TTournamentWizardForm::~TTournamentWizardForm() = default;

TXMLNode* TTournamentWizardForm::Result() const {
  return FSync->ResultNode();
}

int32_t TTournamentWizardForm::Item(TXMLNode* node, const char* id) const {
  return FSync->GetItemAsInteger(node, QLatin1String(id));
}

bool TTournamentWizardForm::DownloadTournament(const QString& key, bool autoProcess) {
  TDateTime start = 0, end = 0;
  for (const TTournamentInformation* info : FTournament.TournamentInformations()) {
    if (info->TournamentInformationType != 5)
      continue;
    if (info->StartDate != 0 && (start == 0 || info->StartDate < start))
      start = info->StartDate;
    end = std::max(end, info->EndDate);
  }
  FSync->Init(QStringLiteral("GETTOURNAMENTSETUP"));
  FSync->AddActionData(QStringLiteral("Code"), key);
  FSync->AddLogin(UserName, Password);
  FSync->AddActionData(QStringLiteral("XJXCode"), FSettings.GetString(QStringLiteral("UniCode")));
  if (start != 0 && end != 0) {
    FSync->AddActionData(QStringLiteral("StartDate"), start);
    FSync->AddActionData(QStringLiteral("EndDate"), end);
  }
  if (ZAVLogging)
    FSync->ProxyPort = -1;
  if (FServices.Sync.Synchronize(*FSync) != syncOk) {
    FUI.ShowMessage(TMessageKind::Error, TXJXSync::ResultErrorText(FSync->ResultID, FSync->ResultMessage,
                                                                   FTournament.Organization()));
    return false;
  }
  // The key is the platform's text: the copy's name is checked as a plain file name.
  if (SaveFiles && FServices.Sync.SaveCopy)
    FServices.Sync.SaveCopy(*FSync, QStringLiteral("tournament_") + key + QStringLiteral(".xml"));
  ImportTournamentInformation();
  if (autoProcess)
    ImportTournamentSetup();
  return true;
}

bool TTournamentWizardForm::ImportTournamentByKey(const QString& key, bool closeWhenDone) {
  bool hasDefinitions = false;
  bool sameKey = false;
  for (const TTournamentInformation* info : FTournament.TournamentInformations())
    if (info->TournamentInformationType == 5) {
      hasDefinitions = true;
      sameKey = sameKey || info->TournamentID == key;
    }
  if (hasDefinitions && !sameKey &&
      !FUI.AskYesNo(TMessageKind::Warning,
                    LoadStr(ttw::AnotherDefinition).replace(QStringLiteral("%s"), key)))
    return false;
  const bool regional = IsRegionalAssociation(FTournament.Organization());
  TFormProgress progress;
  progress.SetAction(LoadStr(ttw::Importing) + u' ' + key);
  progress.AddTask(LoadStr(ttw::ImportInformation));
  if (regional && FServices.DownloadMasterList)
    progress.AddTask(LoadStr(ttw::ImportMasterList));
  if (regional && FServices.DownloadEntries)
    progress.AddTask(LoadStr(ttw::ImportEntries));
  if (FServices.ShowProgress)
    FServices.ShowProgress(progress);
  progress.BeginFirstTask();
  const auto close = [&] {
    if (FServices.CloseProgress)
      FServices.CloseProgress(progress);
  };
  bool ok = false;
  try {
    if (FServices.InitRankingCategories)
      FServices.InitRankingCategories();
    ok = DownloadTournament(key, closeWhenDone);
  } catch (...) {
    close();
    throw;
  }
  if (!ok) {
    progress.CompleteTask(tsTaskFailed);
    close();
    return false;
  }
  progress.CompleteTask(tsTaskOK);
  if (regional && FServices.DownloadMasterList) {
    FServices.DownloadMasterList();
    progress.CompleteTask(tsTaskOK);
  }
  if (regional && FServices.DownloadEntries) {
    if (FServices.DownloadEntries(progress) && Edition() == edMVJX)
      RenumberRegionalEntries();
    progress.CompleteTask(tsTaskOK);
  }
  close();
  TTournamentLog& log = FTournament.TournamentLog();
  log.AddComputerInfo();
  log.Add(LoadStr(ttw::KeyLine) + key);
  if (FServices.LogActivity)
    FServices.LogActivity(log.Lines());
  SaveTournamentLog(FTournament, 3, 3, 0);
  return true;
}

bool TTournamentWizardForm::DownloadTournamentList() {
  Applications.clear();
  Filtered.clear();
  FSync->Init(QStringLiteral("GETTOURNAMENTSETUP"));
  FSync->AddLogin(UserName, Password);
  FSync->AddActionData(QStringLiteral("StartDate"), FromDate);
  FSync->AddActionData(QStringLiteral("EndDate"), FromQDate(ToQDate(Program().Clock->Today()).addMonths(24)));
  if (FServices.Sync.Synchronize(*FSync) != syncOk) {
    FUI.ShowMessage(TMessageKind::Error, TXJXSync::ResultErrorText(FSync->ResultID, FSync->ResultMessage,
                                                                   FTournament.Organization()));
    return false;
  }
  if (SaveFiles && FServices.Sync.SaveCopy)
    FServices.Sync.SaveCopy(*FSync, QStringLiteral("tournamentlist.xml"));
  for (TXMLNode* group : WizardChildGroups(Result())) {
    TTournamentApplication app;
    app.StartDate = FSync->GetItemAsDateTime(group, QStringLiteral("StartDate"));
    app.EndDate = FSync->GetItemAsDateTime(group, QStringLiteral("EndDate"));
    app.TournamentKey = FSync->GetItemAsString(group, QStringLiteral("Number"));
    app.TournamentName = FSync->GetItemAsString(group, QStringLiteral("Name"));
    app.NumEvents = Item(group, "NumEvents");
    app.GroupName = FSync->GetItemAsString(group, QStringLiteral("GroupName"));
    app.GroupNumber = FSync->GetItemAsString(group, QStringLiteral("GroupNumber"));
    Applications.push_back(app);
  }
  FilterTournaments(QString());
  return true;
}

void TTournamentWizardForm::FilterTournaments(const QString& search) {
  // The search text keeps its accents; the names lose theirs.
  const QString text = search.toLower().trimmed();
  Filtered.clear();
  for (const TTournamentApplication& app : Applications)
    if (text.isEmpty() || app.TournamentKey.toLower().contains(text) ||
        RemoveDiacritics(app.TournamentName).toLower().contains(text) ||
        RemoveDiacritics(app.GroupName).toLower().contains(text) || app.GroupNumber.toLower().contains(text))
      Filtered.push_back(&app);
}

void TTournamentWizardForm::ImportTournamentInformation() {
  TXMLNode* result = Result();
  if (!result)
    return;
  const auto text = [&](const char* id) { return FSync->GetItemAsString(result, QLatin1String(id)); };
  int32_t before = 0;
  for (const TTournamentInformation* info : FTournament.TournamentInformations())
    if (info->TournamentInformationType == 5)
      ++before;
  const QString number = text("Number");
  TTournamentInformation* record = nullptr;
  for (TTournamentInformation* info : FTournament.TournamentInformations())
    if (info->TournamentInformationType == 5 &&
        info->TournamentID.compare(number, Qt::CaseInsensitive) == 0) {
      record = info;
      break;
    }
  if (!record) {
    record = FTournament.TournamentInformations().Add();
    record->Organization = FTournament.Organization();
    record->TournamentInformationType = 5;
    record->TournamentID = number;
    record->ApplicationCode = text("ApplicationCode");
    record->Category = Item(result, "CategoryID");
  }
  record->TournamentName = text("Name");
  record->DownloadDate = Program().Clock->Now();
  record->WebCode = text("Code");
  record->LinkCode = text("WebsiteCode");
  record->Unicode = text("XJXCode");
  record->WebID = text("ID");
  record->StartDate = FSync->GetItemAsDateTime(result, QStringLiteral("StartDate"));
  record->EndDate = FSync->GetItemAsDateTime(result, QStringLiteral("EndDate"));
  record->Save();

  if (FSettings.GetString(QStringLiteral("TournamentNr")).isEmpty())
    FSettings.SetString(QStringLiteral("TournamentNr"), number);
  FSettings.SetString(QStringLiteral("TournamentIDMens"), number);
  FSettings.SetString(QStringLiteral("TournamentIDWomens"), number);
  FSettings.SetString(QStringLiteral("Tournament"), text("Name"));
  const bool keepSite =
      before > 0 && (record->Category == 2 || record->Category == 3 || record->Category == 14);
  if (!keepSite && FSettings.GetString(QStringLiteral("SiteCode")).isEmpty()) {
    FSettings.SetString(QStringLiteral("SiteCode"), text("Code"));
    FSettings.SetString(QStringLiteral("LinkCode"), text("WebsiteCode"));
    FSettings.SetString(QStringLiteral("UniCode"), text("XJXCode"));
    FSettings.SetInteger(QStringLiteral("WebID"), Item(result, "ID"));
  }

  // Organization 104: empty regulations come from the program's archive by the category.
  if (FTournament.Organization() == 104 && FServices.ReadMemo &&
      FServices.ReadMemo(QStringLiteral("Regulations")).join(QString()).trimmed().isEmpty()) {
    const int32_t category = record->Category;
    const QString member = category == 14                    ? QStringLiteral("txt\\knltb_padel.txt")
                           : category == 1 || category == 11 ? QStringLiteral("txt\\knltb_tennis.txt")
                                                             : QString();
    QByteArray text;
    if (!member.isEmpty() && ReadSysArchiveMember(member, text))
      FSettings.SetMemo(QStringLiteral("Regulations"),
                        QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\r?\\n"))));
  }

  // Events of this definition whose code left the reply are unlinked.
  QStringList codes;
  for (TXMLNode* definition : WizardChildGroups(FSync->GetGroup(result, QStringLiteral("Events"))))
    codes << FSync->GetItemAsString(definition, QStringLiteral("Code")).toLower();
  for (TEvent* event : FTournament.Events())
    if (event->TournamentInformation() == record &&
        (event->ForeignID.isEmpty() || !codes.contains(event->ForeignID.toLower()))) {
      event->ForeignID.clear();
      event->SetTournamentInformation(nullptr);
      event->Grading = event->SubGrading = event->SubGrading2 = 0;
      event->Save();
    }
}

void TTournamentWizardForm::ImportTournamentSetup(const QString& fee1, const QString& fee2) {
  TXMLNode* result = Result();
  if (!result)
    return;
  TTournamentSetupImport import(FTournament, FSettings);
  import.UseEventMapping = UseEventMapping;
  import.Fee1 = fee1;
  import.Fee2 = fee2;
  import.UseCourtSurfaces = UseCourtSurfaces;
  import.DefaultDayAvailability = DefaultDayAvailability;
  import.ImportTournamentSetup(*FSync, result);
}

void TTournamentWizardForm::RenumberRegionalEntries() {
  for (TEvent* event : FTournament.Events()) {
    int32_t number = 1;
    for (TStage* stage : event->Stages()) {
      if ((stage->StageType != 1 && stage->StageType != 2) || stage->StageEntries().IsEmpty())
        continue;
      TStageEntryList& entries = stage->StageEntries();
      entries.SortAcceptType();
      for (TStageEntry* stageEntry : entries) {
        TEntry* entry = stageEntry->Entry();
        if (!entry)
          continue;
        entry->QOROrder = number++;
        if (entry->AcceptType == 5 || entry->AcceptType == 6 || entry->AcceptType == 7)
          entry->AcceptPosition = 0;
        entry->Save();
      }
    }
  }
}

// ---- event mapping ------------------------------------------------------------------------------

void TTournamentWizardForm::AutoLinkEvents() {
  for (TXMLNode* definition : WizardChildGroups(FSync->GetGroup(Result(), QStringLiteral("Events")))) {
    const QString code = FSync->GetItemAsString(definition, QStringLiteral("Code"));
    if (code.isEmpty() || FTournament.Events().ItemByForeignID(code))
      continue;
    const int32_t levelID = Item(definition, "LevelID");
    const TPlayerLevel* level = levelID != 0 ? FTournament.PlayerLevels().ItemByID(levelID) : nullptr;
    const int32_t minAge = Item(definition, "Min_Age");
    const int32_t maxAge = Item(definition, "Max_Age");
    TEvent* only = nullptr;
    int32_t count = 0;
    for (TEvent* event : FTournament.Events()) {
      if (!event->ForeignID.isEmpty() || event->ParentEvent())
        continue;
      if (AdultGender(event->Gender) != AdultGender(Item(definition, "GenderID")) ||
          event->EventType != Item(definition, "GameTypeID") || event->MaxLevel != level)
        continue;
      if (!IsJuniorMaxAge(maxAge) && event->MinAge != minAge)
        continue;
      if (!((IsOpenMaxAge(maxAge) && IsOpenMaxAge(event->MaxAge)) || maxAge == event->MaxAge))
        continue;
      only = event;
      ++count;
    }
    if (count == 1)
      only->ForeignID = code;
  }
}

void TTournamentWizardForm::FillDefinitionList() {
  Definitions.clear();
  for (TXMLNode* definition : WizardChildGroups(FSync->GetGroup(Result(), QStringLiteral("Events")))) {
    TDefinitionRow row;
    row.Definition = definition;
    row.Name = FSync->GetItemAsString(definition, QStringLiteral("Name"));
    row.Code = FSync->GetItemAsString(definition, QStringLiteral("Code"));
    if (!row.Code.isEmpty())
      for (TEvent* event : FTournament.Events())
        if (event->ForeignID == row.Code) {
          row.Event = event;
          break;
        }
    Definitions.push_back(row);
  }
}

void TTournamentWizardForm::FillEventList() {
  const TTournamentInformation* own = FTournament.TournamentInformations().ItemByTypeTournamentID(
      5, FSync->GetItemAsString(Result(), QStringLiteral("Number")));
  FreeEvents.clear();
  for (TEvent* event : FTournament.Events()) {
    if (event->ParentEvent() || (event->TournamentInformation() && event->TournamentInformation() != own))
      continue;
    const bool linked = std::any_of(Definitions.begin(), Definitions.end(),
                                    [event](const TDefinitionRow& row) { return row.Event == event; });
    if (!linked)
      FreeEvents.push_back(event);
  }
}

bool TTournamentWizardForm::CanLinkEvent(const TEvent* event, TXMLNode* definition) {
  const int32_t minAge = Item(definition, "Min_Age");
  int32_t maxAge = Item(definition, "Max_Age");
  if (maxAge == 99 && minAge != 0)
    maxAge = 0;
  const int32_t levelID = Item(definition, "LevelID");
  const TPlayerLevel* level = levelID != 0 ? FTournament.PlayerLevels().ItemByID(levelID) : nullptr;
  const auto refuse = [this](const TStringEntry& text) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(text));
    return false;
  };
  if (AdultGender(event->Gender) != AdultGender(Item(definition, "GenderID")))
    return refuse(ttw::GenderMismatch);
  if (Item(definition, "GameTypeID") != event->EventType)
    return refuse(ttw::TypeMismatch);
  if (event->MaxLevel != level)
    return refuse(ttw::LevelMismatch);
  const auto ask = [this](const TStringEntry& text, int32_t ownAge, int32_t eventAge) {
    QString question = LoadStr(text);
    question.replace(question.indexOf(QStringLiteral("%d")), 2, QString::number(ownAge));
    question.replace(question.indexOf(QStringLiteral("%d")), 2, QString::number(eventAge));
    return FUI.AskYesNo(TMessageKind::Confirmation, question);
  };
  if (!IsJuniorMaxAge(maxAge) && minAge != event->MinAge && !ask(ttw::MinAgeQuestion, minAge, event->MinAge))
    return false;
  if ((!IsOpenMaxAge(maxAge) || !IsOpenMaxAge(event->MaxAge)) && maxAge != event->MaxAge)
    return ask(ttw::MaxAgeQuestion, maxAge, event->MaxAge);
  return true;
}

bool TTournamentWizardForm::Link(int row, TEvent* event) {
  if (row < 0 || row >= int(Definitions.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(ttw::NoDefinitionSelected));
    return false;
  }
  if (!event) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(ttw::NoEventSelected));
    return false;
  }
  if (!CanLinkEvent(event, Definitions[size_t(row)].Definition))
    return false;
  Definitions[size_t(row)].Event = event;
  FillEventList();
  return true;
}

bool TTournamentWizardForm::Clear(int row) {
  if (row < 0 || row >= int(Definitions.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(ttw::NoDefinitionSelected));
    return false;
  }
  Definitions[size_t(row)].Event = nullptr;
  FillEventList();
  return true;
}

void TTournamentWizardForm::ImportMappedSetup(const QString& fee1, const QString& fee2) {
  TTournamentInformation* own = FTournament.TournamentInformations().ItemByTypeTournamentID(
      5, FSync->GetItemAsString(Result(), QStringLiteral("Number")));
  for (TEvent* event : FreeEvents) {
    event->ForeignID.clear();
    event->SetTournamentInformation(nullptr);
    event->Grading = event->SubGrading = event->SubGrading2 = 0;
    event->Save();
  }
  for (const TDefinitionRow& row : Definitions)
    if (row.Event) {
      row.Event->ForeignID = row.Code;
      if (own)
        row.Event->SetTournamentInformation(own);
      row.Event->Save();
    }
  ImportTournamentSetup(fee1, fee2);
  MappingCompleted = true;
}
