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
class TPlayerDatabase;
class TTournament;

namespace str::importplayers {
inline constexpr TStringEntry Caption{0, "Import To Player Database"};
inline constexpr TStringEntry NoMemberID{
    0,
    "You did not link the member ID field.\r\nWithout a member ID the data will not be added to the player "
    "database."};
inline constexpr TStringEntry Confirm{
    0, "You will now import the players into the database.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry Status{0, "Status: %d players added, %d players updated."};
inline constexpr TStringEntry ErrorReading{0, "Error reading file."};
inline constexpr TStringEntry ReadingStopped{0, "The file \"%1\" cannot be read: %2"};
inline constexpr TStringEntry NoMemberList{0, "it holds no member list (\"speler\" records)"};
inline constexpr TStringEntry LineStops{0, "line %1 lacks field %2"};
inline constexpr TStringEntry LineEmpty{0, "line %1 is empty"};
inline constexpr TStringEntry NothingImported{0, "The import failed and nothing was imported: %1"};
inline constexpr TStringEntry Filter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx|Alle Files (*.*)|*.*"};
}  // namespace str::importplayers

// The kinds of file the player import reads; itKNLTB is never chosen.
enum TImportType : int32_t { itNone, itExcel, itKNLTB, itTennisGermany, itTASXML };

// The field boxes of the player import, in the order of the wizard's pages.
enum TImportPlayerBox : int32_t {
  ipbMemberID,
  ipbName,
  ipbFirstName,
  ipbMiddleName,
  ipbAddress,
  ipbAddress2,
  ipbAddress3,
  ipbPostalCode,
  ipbCity,
  ipbState,
  ipbCountry,
  ipbPhoneHome,
  ipbPhoneWork,
  ipbMobile,
  ipbEmail,
  ipbGender,
  ipbDOB,
  ipbClub,
  ipbCounty,
  ipbLevel1,
  ipbLevel2,
  ipbLevel3,
  ipbRating1,
  ipbRating2,
  ipbRating3,
  ipbParaClass,
  ipbParaClassStatus,
  ipbCount
};

// One box: its control, caption, the header it links to by itself, and the page it sits on.
struct TImportPlayerBoxDef {
  const char* ObjectName;
  TStringEntry Label;
  TStringEntry LinkName;
  int32_t Page;  // 1 or 2
};
const std::array<TImportPlayerBoxDef, ipbCount>& ImportPlayerBoxes();

// Reads a date of birth typed as text: six characters as DDMMYY (19YY), eight as DDMMYYYY;
// 0 for any other length and for digits that make no date.
TDateTime ImportDateText(const QString& text);

// "Import To Player Database" without its widgets: the file (a workbook with linked columns,
// the German federation's semicolon list or the Dutch member list), its records, and the
// write into the player database. The whole file is read and checked before the question;
// the write is one transaction that leaves the database as it was when it fails.
class TImportPlayersForm {
 public:
  static constexpr int32_t HelpContext = 12200;
  enum TPage : int32_t { pgFile, pgFields, pgMoreFields, pgResult, pgImporting, pgCount };
  // A text list or XML file larger than this is refused before it is read.
  static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;
  static constexpr qsizetype MaxLineLength = 64 * 1024;
  // A member list is two levels deep.
  static constexpr int32_t MaxMemberListDepth = 64;

  TImportPlayersForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                     const IClock& clock, TWorksheetChooser chooseWorksheet);

  // "Browse": asks for the file, then OpenFile.
  void Browse();
  // Accepts the file when it can be read: sets ImportType, FileBox, ValidFile, the boxes.
  bool OpenFile(const QString& fileName);
  bool IsFederationList(const QString& fileName);
  bool IsMemberListXml(const QString& fileName);

  void LinkFields();
  void ReadExcel();
  // False, after a message naming the file and line, when a line stops the reading.
  bool ReadFederationList();
  void ReadMemberListXml();
  // The write after the question; false when it failed (and nothing was written).
  bool DoImport();
  bool ReplaceFederationList();

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  bool BoxVisible(TImportPlayerBox box) const { return FVisible[size_t(box)]; }
  QString BoxLabel(TImportPlayerBox box) const;
  // The result list: its captions and row i for record i.
  QStringList ResultColumns() const;
  QStringList ResultRow(int32_t index) const;
  bool ResultRowFemale(int32_t index) const;

  TImportType ImportType = itNone;
  bool ValidFile = false;
  QString FileBox;
  std::array<TFieldLink, ipbCount> Boxes;
  TImportPlayers Records;
  QStringList ImportFile;
  QString StatusText;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  int32_t Added = 0, Updated = 0;

 private:
  void ShowPage(TPage page);
  bool Linked(TImportPlayerBox box) const { return FVisible[size_t(box)] && Boxes[size_t(box)].Linked(); }
  void ShowStatus();
  // The write with its counters, busy cursor and message; false when it was rolled back.
  bool RunWrite(const std::vector<const char*>& given, bool replaceGender);
  // The records into the player database in one savepoint: found member IDs updated, others
  // added; with replaceGender the stored players of the first record's gender go first.
  void WriteRecords(const std::vector<const char*>& given, bool replaceGender);
  // Reads the file's text: the byte-order mark's encoding, else UTF-8 when valid, else
  // Windows-1252; false, after a message, for a file too large to be a list.
  bool ReadText(const QString& fileName, QString& text);

  TTournament& FTournament;
  TPlayerDatabase& FDatabase;
  IUserInterface& FUI;
  const IClock& FClock;
  std::unique_ptr<TExcelImport> FExcel;
  std::array<bool, ipbCount> FVisible{};
  TPage FPage = pgFile;
  TWizardPage FShown;
  QString FFileName;
  bool FImportDone = false;
};
