#pragma once

#include "foundation/excelimport.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"
#include "people/importplayer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IClock;
class IUserInterface;
class TEvent;
class TImportPlayerIndex;
class TPlayer;
class TStageEntry;
class TOtherTournamentFile;
class TTournament;

namespace str::importentries {
inline constexpr TStringEntry Caption{0, "Import Entries"};
inline constexpr TStringEntry Confirm{
    0, "You will now import the players into your tournament.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry NoEvent{
    0, "You did not select any event for these players. Are you sure you want to continue?"};
inline constexpr TStringEntry WrongGender{
    0, "%s has the wrong gender for event %s.\r\nAre you sure you want to create this entry?"};
inline constexpr TStringEntry Status{0, "Status: %d players added, %d players updated."};
inline constexpr TStringEntry NoADNo{0, "Column AD_NO not found"};
inline constexpr TStringEntry NoFamilyName{0, "Column FAMILY_NAME not found"};
inline constexpr TStringEntry Filter{
    0,
    "All files (*.xls;*.xlsx;*.jx;*.csv)|*.xls;*.xlsx;*.jx;*.csv|Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|"
    "Tournament files (*.jx)|*.jx|Accreditation lists (*.csv)|*.csv"};
}  // namespace str::importentries

// The sources of the entries import.
enum TEntriesImportType : int32_t { eitNone, eitExcel, eitTournament, eitMALVORI, eitSICC };

// The field boxes of the entries import: the personal page, then the entry page.
enum TEntryBox : int32_t {
  ebMemberID,
  ebName,
  ebFirstName,
  ebMiddleName,
  ebAddress,
  ebAddress2,
  ebAddress3,
  ebPostalCode,
  ebCity,
  ebState,
  ebCounty,
  ebCountry,
  ebPhoneHome,
  ebPhoneWork,
  ebMobile,
  ebEmail,
  ebGender,
  ebDOB,
  ebClub,
  ebAccountName,
  ebBankAccount,
  ebMemo,
  ebAsianName,
  ebLevel1,
  ebLevel2,
  ebLevel3,
  ebRanking1,
  ebRanking2,
  ebRanking3,
  ebRating1,
  ebRating2,
  ebRating3,
  ebPoints1,
  ebPoints2,
  ebPoints3,
  ebPaid,
  ebDiscount,
  ebSeed,
  ebEvent,
  ebBackNr,
  ebPartner,
  ebEventForeignID,
  ebWeight,
  ebAcceptType,
  ebCount
};

struct TEntryBoxDef {
  const char* ObjectName;
  TStringEntry Label;
  TStringEntry LinkName;  // empty: never linked by itself
  TStringEntry LinkName2;
  int32_t Page;  // 1 personal, 2 entry
};
const std::array<TEntryBoxDef, ebCount>& EntryBoxes();

// Reads a date of birth cell of the entries import: the date, else the text as the locale
// writes dates, else 4 characters as a year from 1910 to 2050, 6 as DDMMYY (19YY) and 8 as
// DDMMYYYY; a date before 1910 counts as none while a later step may give one.
TDateTime EntryDateOfBirth(TDateTime cellDate, const QString& cellText);
// The seeds of a seed text: "3" gives 3 and 0, "3/4" gives 3 and 4, anything else 0.
void ApplySeedText(TStageEntry* stageEntry, const QString& seed);

// "Import Entries" without its widgets: rows of a workbook (with linked columns) or of an
// accreditation list become import records; the ticked ones become players, entries,
// rankings and payments after one question, in one bulk write.
class TImportEntriesForm {
 public:
  enum TPage : int32_t { pgFile, pgPersonal, pgEntry, pgResult, pgEvents, pgImporting };

  // One item of the event page: an event's main or qualifying stage.
  struct TEventItem {
    TEvent* Event = nullptr;
    bool Qualifying = false;
    QString Caption;
    bool Ticked = false;
  };

  TImportEntriesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                     TWorksheetChooser chooseWorksheet);
  ~TImportEntriesForm();
  TImportEntriesForm(const TImportEntriesForm&) = delete;
  TImportEntriesForm& operator=(const TImportEntriesForm&) = delete;

  void Browse();
  bool OpenFile(const QString& fileName);
  // The list "Default column names" of the file page: the headers the automatic linking
  // searches, as far as this tournament uses their fields.
  QStringList DefaultColumnNames() const;
  // Ctrl+Shift+F: the names the last automatic linking searched, one a line.
  void ShowLinkedNames();
  void LinkFields();
  void ReadExcel();
  // False, after the message, when the list lacks its key columns.
  bool ReadAccreditationList();
  // The regional edition's workbook: one worksheet per singles event, named after it.
  bool ReadPerEventWorksheets();
  // The players of an earlier tournament file; false, after the message, when it cannot be read.
  bool ReadTournamentFile();
  // Writes the ticked rows; raises what the bulk write raised.
  void DoImportEntries();

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  bool BoxVisible(TEntryBox box) const { return FVisible[size_t(box)]; }
  QString BoxLabel(TEntryBox box) const;
  QStringList ResultColumns() const;
  QStringList ResultRow(int32_t index) const;
  void TickAll(bool ticked);
  // The first row whose name begins with the text; -1 for none.
  int32_t Search(const QString& text) const;

  // The tournament file that is open, which the earlier-tournament source refuses.
  QString OpenFileName;
  TEntriesImportType ImportType = eitNone;
  bool ValidFile = false;
  QString FileBox;
  std::array<TFieldLink, ebCount> Boxes;
  TImportPlayers Records;
  std::vector<bool> Ticked;
  std::vector<TEventItem> EventItems;
  bool LinkPartners = false;
  int32_t EntryType = 0;
  std::vector<TPlayer*> AddedPlayers;
  QString StatusText;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  int32_t Added = 0, Updated = 0;
  // The write raised: the caller takes the file back and reads it again.
  bool WriteFailed = false;

 private:
  void ShowPage(TPage page);
  bool Linked(TEntryBox box) const { return FVisible[size_t(box)] && Boxes[size_t(box)].Linked(); }
  // Whether the source gives the value of the box (an unlinked column keeps the stored one).
  bool Gives(TEntryBox box) const { return FGiven[size_t(box)]; }
  // The question, then the import on Yes.
  void StartImport();
  // The import without a question.
  void Import();
  void ImportRow(int32_t row, TImportPlayer& record, TImportPlayerIndex& index, TPlayer*& remembered,
                 bool allMen, bool allWomen, int32_t tickedEvents);
  void ApplyPlayerData(TPlayer& player, const TImportPlayer& record, bool allMen, bool allWomen,
                       int32_t tickedEvents);
  void ApplyRankings(TPlayer& player, const TImportPlayer& record);
  void EnterFromEventColumn(TPlayer& player, const TImportPlayer& record, TPlayer*& remembered);
  void EnterTickedEvents(TPlayer& player, const TImportPlayer& record, int32_t row, TPlayer* remembered);
  void EnterFromEventID(TPlayer& player, const TImportPlayer& record);

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  std::unique_ptr<TExcelImport> FExcel;
  std::unique_ptr<TOtherTournamentFile> FOtherFile;
  std::array<bool, ebCount> FVisible{};
  std::array<bool, ebCount> FGiven{};
  TPage FPage = pgFile;
  TWizardPage FShown;
  QString FFileName;
  bool FImportDone = false;
  // The players by member ID and names while DoImportEntries runs.
  TImportPlayerIndex* FIndex = nullptr;
};
