#pragma once

#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IJBNRowSource;
class IUserInterface;
class TDM;
class TOtherTournamentFile;
class TTournament;

namespace str::importtournament {
inline constexpr TStringEntry Caption{0, "Import Tournament Properties"};
inline constexpr TStringEntry Filter{0, "Tournament files (*.jx)|*.jx"};
inline constexpr TStringEntry Confirm{
    0,
    "You will now import the chosen properties into your tournament.\r\nAre you sure you want to continue?"};
}  // namespace str::importtournament

// One row of a table of the source, its columns by lower-case name.
struct TSourceRow {
  QHash<QString, QVariant> Values;
  QString Text(const char* column) const;
  int32_t Integer(const char* column) const;
  double Float(const char* column) const;
  bool Has(const char* column) const;
};
using TSourceTable = std::vector<TSourceRow>;

// What the set-up import reads of another tournament file, whole, before anything changes.
struct TTournamentSource {
  QHash<QString, QString> Settings;  // "settings" by lower-case name
  QHash<QString, double> FloatSettings;
  TSourceTable Events, Locations, Courts, Days, Times, EntryFormItems, ScoringFormats, Officials;
};
// Reads it with fixed queries; raises on a query error.
TTournamentSource ReadTournamentSource(const TOtherTournamentFile& file);

// The JBN competition database's tables the judo import reads, whole.
struct TJBNSource {
  TSourceTable TournamentData, WeightCategories, SelectedJudokas, Judokas, Clubs;
};

// One offered row of pages 1 to 5: the source row's id, its captions and its tick.
struct TSourceChoice {
  int32_t ID = 0;
  QString Caption, Second;
  bool Ticked = false;
};

// "Import Tournament Properties" without its widgets: chosen parts of another tournament's
// set-up copied into the open one, after the question, in one write.
class TImportTournamentForm {
 public:
  enum TPage : int32_t {
    pgFile,
    pgEvents,
    pgLocations,
    pgExtraItems,
    pgScoringFormats,
    pgOfficials,
    pgImport
  };
  enum TBox : int32_t {
    bxOrganizer,
    bxAddress,
    bxEvents,
    bxLocations,
    bxEntryFee,
    bxExtraItems,
    bxOfficials,
    bxScoringFormats,
    bxTimes,
    bxCount
  };

  enum TImportType : int32_t { itNone, itJX, itJBN };

  TImportTournamentForm(TTournament& tournament, TDM& dm, IUserInterface& ui);
  ~TImportTournamentForm();

  void Browse();
  bool ChooseFile(const QString& fileName);
  bool ChooseJBNFile(const QString& fileName);
  void All();   // ticks every box that is enabled
  void None();  // unticks all nine
  bool TimesEnabled() const;
  // Shows the page again after the boxes changed.
  void Refresh() { ShowPage(FPage); }

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  // The set-up import (after the question); raises when a save fails.
  void DoImport();
  // The judo import of the JBN database's competition 93 (after the question).
  void DoImportJBN();

  TImportType ImportType = itNone;
  // How a JBN database is read; mdbtools by default, a fake in the tests.
  std::function<std::unique_ptr<IJBNRowSource>(const QString& fileName)> JBNSource;
  // After a JBN import the main window reloads its players.
  bool PlayersChanged = false;

  std::array<bool, bxCount> Boxes{};
  bool ValidFile = false;
  QString FileBox;
  int32_t NrOfDays = 0, TimesPerDay = 0;
  // Pages 1 to 5, in page order.
  std::array<std::vector<TSourceChoice>, 5> Lists;
  QStringList Log;
  bool WriteFailed = false;
  QString OpenFileName;

 private:
  void ShowPage(TPage page);
  bool PageTicked(int32_t page) const;
  void FillLists();
  void AddLog(const QString& line);
  void CopySetting(const char* name);
  void CopyCurrencySetting(const char* name);
  void ImportEvents();
  void ImportTimes();
  void ImportLocations();
  void ImportExtraItems();
  void ImportScoringFormats();
  void ImportOfficials();
  const TSourceRow* SourceRow(const TSourceTable& table, int32_t id) const;

  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  std::unique_ptr<TOtherTournamentFile> FFile;
  TTournamentSource FSource;
  TJBNSource FJBN;
  TPage FPage = pgFile;
  TWizardPage FShown;
  bool FDone = false;
};
