#pragma once

#include "federation/playervalidation2form.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ISetupSettings;
class IUserInterface;
class TEvent;
class TFormProgress;
class TTournament;
class TXJXSync;
class TXMLNode;

namespace str::tournamentwizard {
inline constexpr TStringEntry Caption{0, "Tournament Wizard"};
inline constexpr TStringEntry AnotherDefinition{
    0,
    "This tournament already has a tournament-definition imported. Are you sure you want to import another "
    "tournament-definition with ID [%s]?"};
inline constexpr TStringEntry Importing{0, "Importing"};
inline constexpr TStringEntry ImportInformation{0, "Import Tournament Information"};
inline constexpr TStringEntry ImportMasterList{0, "Import Master List"};
inline constexpr TStringEntry ImportEntries{0, "Import Entries"};
inline constexpr TStringEntry KeyLine{0, "Tournament key: "};
inline constexpr TStringEntry NoDefinitionSelected{0, "U moet links een definitie-onderdeel kiezen."};
inline constexpr TStringEntry NoEventSelected{0, "U moet rechts een bestaand toernooi-onderdeel kiezen."};
inline constexpr TStringEntry GenderMismatch{
    0, "Het geslacht komt niet overeen. U kunt dit onderdeel niet koppelen"};
inline constexpr TStringEntry TypeMismatch{
    0, "Het type(enkel/dubbel) komt niet overeen. U kunt dit onderdeel niet koppelen"};
inline constexpr TStringEntry LevelMismatch{
    0, "De speelsterkte komt niet overeen. U kunt dit onderdeel niet koppelen"};
inline constexpr TStringEntry MinAgeQuestion{
    0,
    "De minimumleeftijd in de definitie(%d) komt niet overeen met de minimumleeftijd in het onderdeel(%d)."
    "\r\n\r\nWeet u zeker dat u dit onderdeel wilt koppelen?"};
inline constexpr TStringEntry MaxAgeQuestion{
    0,
    "De maximumleeftijd in de definitie(%d) komt niet overeen met de maximumleeftijd in het onderdeel(%d)."
    "\r\n\r\nWeet u zeker dat u dit onderdeel wilt koppelen?"};
}  // namespace str::tournamentwizard

// One tournament the account may download, from the list download.
struct TTournamentApplication {
  TDateTime StartDate = 0, EndDate = 0;
  QString TournamentKey, TournamentName, GroupName, GroupNumber;
  int32_t NumEvents = 0;
};

// What the wizard needs from outside the file: the request's way to the platform and its
// diagnostic copies, the regional associations' master list, and the activity log.
struct TTournamentWizardServices {
  TValidationServices Sync;
  // Regional associations after the set-up: the master list emptied and downloaded again.
  std::function<bool()> DownloadMasterList;
  // The activity log's lines of one download (category 3, action 3).
  std::function<void(const QStringList& lines)> LogActivity;
  // With ranking categories: the tournament's categories copied into the master list first.
  std::function<void()> InitRankingCategories;
  // Organization 104: the memo setting's lines (the regulations are filled when empty).
  std::function<QStringList(const QString& name)> ReadMemo;
  // Regional associations after the master list: the online entries merged into the file
  // (the platform's "GETONLINEENTRIES"); false when nothing was taken. Null: not offered.
  std::function<bool(TFormProgress&)> DownloadEntries;
  // The progress window of a download (null: none shown).
  std::function<void(TFormProgress&)> ShowProgress, CloseProgress;
};

// The tournament wizard without its window: the set-up of a tournament on the online platform
// downloaded by key (or picked from the account's list) and turned into the open tournament,
// with organization 104's mapping of the platform's event definitions onto existing events.
class TTournamentWizardForm {
 public:
  // A platform event definition and the event linked to it.
  struct TDefinitionRow {
    TXMLNode* Definition = nullptr;
    QString Name, Code;
    TEvent* Event = nullptr;
  };

  TTournamentWizardForm(TTournament& tournament, IUserInterface& ui, ISetupSettings& settings,
                        TTournamentWizardServices services);
  ~TTournamentWizardForm();

  QString UserName, Password;
  bool SaveFiles = false;
  bool ZAVLogging = false;
  bool UseEventMapping = false;  // organization 104
  bool UseCourtSurfaces = false;
  bool DefaultDayAvailability = true;
  TDateTime FromDate = 0;  // the list's first start date

  // The set-up of one tournament; on success the identity and, with autoProcess, the set-up
  // are imported.
  bool DownloadTournament(const QString& key, bool autoProcess);
  // Asks before a second definition, downloads with its task list, logs the key.
  bool ImportTournamentByKey(const QString& key, bool closeWhenDone);
  bool DownloadTournamentList();
  void FilterTournaments(const QString& search);
  void ImportTournamentInformation();
  void ImportTournamentSetup(const QString& fee1 = QString(), const QString& fee2 = QString());
  // The regional federation's order after an entries download: per event a running number
  // over the main and qualifying stages' entries (sorted by accept type and position); the
  // wild cards lose their accept position.
  void RenumberRegionalEntries();

  std::vector<TTournamentApplication> Applications;
  std::vector<const TTournamentApplication*> Filtered;

  // ---- the event mapping (organization 104) ----
  void AutoLinkEvents();
  void FillDefinitionList();
  void FillEventList();
  // Link or drop: the event onto the definition row; false (with the reason shown) when refused.
  bool Link(int row, TEvent* event);
  bool Clear(int row);
  bool CanLinkEvent(const TEvent* event, TXMLNode* definition);
  // Finish on the mapping page: the links written, then the set-up imported.
  void ImportMappedSetup(const QString& fee1, const QString& fee2);
  std::vector<TDefinitionRow> Definitions;
  std::vector<TEvent*> FreeEvents;
  bool MappingCompleted = false;

  TXJXSync& Sync() { return *FSync; }

 private:
  int32_t Item(TXMLNode* node, const char* id) const;
  TXMLNode* Result() const;

  TTournament& FTournament;
  IUserInterface& FUI;
  ISetupSettings& FSettings;
  TTournamentWizardServices FServices;
  std::unique_ptr<TXJXSync> FSync;
};
