#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IUserInterface;
class TOtherTournamentFile;
class TTournament;

namespace str::importresults {
inline constexpr TStringEntry Caption{0, "Import Results"};
inline constexpr TStringEntry OtherTournament{
    0, "This tournament file does not contain data from the currently openened tournament."};
inline constexpr TStringEntry Filter{0, "Tournament files (*.jx)|*.jx"};
inline constexpr TStringEntry Confirm{
    0,
    "You will now import the results and payments of this copy into your tournament.\r\nAre you sure you "
    "want to continue?"};
inline constexpr TStringEntry ResultsImported{0, "%d results imported."};
inline constexpr TStringEntry DrawNotFound{0, "Draw not found"};
inline constexpr TStringEntry DrawTypeDifferent{0, "Drawtype different"};
inline constexpr TStringEntry DrawSizeDifferent{0, "Drawsize different"};
inline constexpr TStringEntry ConsolationDifferent{0, "Consolation different"};
inline constexpr TStringEntry EntriesChanged{0, "Entries changed on match "};
}  // namespace str::importresults

// A match row of the copy, as far as the results import reads it.
struct TCopyMatchRow {
  int32_t ID = 0, Planning = 0, Entry = 0, Link = 0, Winner = 0, Status = 0, ScoreStatus = 0;
  std::array<int32_t, 7> Team1{}, Team2{};
  std::array<std::optional<int32_t>, 7> TieBreak;
  int32_t MatchOrder = 0, Duration = 0, Shuttles = 0, Highlight = 0, Official1 = 0, Official2 = 0;
  TDateTime StartTime = 0, EndTime = 0, NoteTimeStamp = 0;
  QString Note;
  bool ScoreSheetPrinted = false, ForwardLoser = false, ShowBye = false;
};
struct TCopyDrawRow {
  int32_t DrawType = 0, DrawSize = 0, DrawEndSize = 0, Consolation = 0;
  std::vector<TCopyMatchRow> Matches;  // by planning, as the copy orders them
};
struct TCopyPaymentRow {
  int32_t PaymentType = 0;
  Currency Amount;
  QString Code;
  TDateTime PaymentDate = 0;
};
// What the wizard takes from a copy, read whole before the question.
struct TTournamentCopy {
  QHash<int32_t, TCopyDrawRow> Draws;
  QHash<int32_t, std::vector<TCopyPaymentRow>> Payments;  // by player id, players of the copy only
};

// Reads the copy's draws, match rows and payments with bound queries; raises on a query error.
TTournamentCopy ReadTournamentCopy(const TOtherTournamentFile& file, bool results, bool payments);

// One line of the wizard's list: a draw and what kept it or a match from being imported.
struct TImportProblem {
  QString Draw, Status;
};

// The choosing of a copy shared by the results and the schedule wizard: storage opens it
// read-only and says why it cannot be read; a copy of another tournament is refused.
class TTournamentCopyChoice {
 public:
  TTournamentCopyChoice(IUserInterface& ui, QString openFileName, QString openUniCode);
  ~TTournamentCopyChoice();
  // Browse's work after the dialog: true when the file is accepted.
  bool Choose(const QString& fileName);
  void Browse();
  const TOtherTournamentFile* File() const { return FFile.get(); }
  bool Accepted() const { return FFile != nullptr; }
  QString FileBox;

 private:
  IUserInterface& FUI;
  QString FOpenFileName, FOpenUniCode;
  std::unique_ptr<TOtherTournamentFile> FFile;
};

// "Import Results" without its widgets: results of unchanged draws where a match's entries
// are the same, never over a result present, and payments that the tournament lacks.
class TImportResultsForm {
 public:
  enum TPage : int32_t { pgFile, pgImport };

  TImportResultsForm(TTournament& tournament, IUserInterface& ui, QString openFileName, QString openUniCode);

  // Browse, and the file it chose: the buttons follow.
  void Browse();
  bool ChooseFile(const QString& fileName);
  // Next on the file page reads the copy, asks, and writes in one transaction; on the list
  // page it closes (true).
  bool Next();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  // Applies what was read (after the question); raises when a save fails.
  void DoImportResults(const TTournamentCopy& copy);
  void DoImportPayments(const TTournamentCopy& copy);

  TTournamentCopyChoice Copy;
  bool ImportResults = true, ImportPayments = true;
  std::vector<TImportProblem> Problems;
  int32_t ResultCount = 0;
  QString CountText;
  bool WriteFailed = false;
  // Where the last copy is remembered ("ImportResultsFile"); set by the caller.
  std::function<void(const QString&)> RememberFile;
  // Repaints the court overview after a court lost its finished match.
  std::function<void()> CourtsChanged;

 private:
  void ShowPage(TPage page);

  TTournament& FTournament;
  IUserInterface& FUI;
  TPage FPage = pgFile;
  TWizardPage FShown;
  bool FDone = false;
};
