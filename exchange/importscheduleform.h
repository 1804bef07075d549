#pragma once

#include "exchange/importresultsform.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TLocation;
class TTournament;
class TTournamentDay;

namespace str::importschedule {
inline constexpr TStringEntry Caption{0, "Import Schedule"};
inline constexpr TStringEntry NoLocation{0, "<None>"};
inline constexpr TStringEntry Confirm{0,
                                      "You will now import the schedule of this day into your "
                                      "tournament.\r\nAre you sure you want to continue?"};
}  // namespace str::importschedule

// A match row of the copy on the chosen day, with its cell of the day's order of play.
struct TCopyScheduleRow {
  int32_t ID = 0, Court = 0, Location = 0, MatchOrder = 0, MatchNr = 0, Official1 = 0, Official2 = 0;
  TDateTime PlanDate = 0;
  QString DrawName, EventName;
  bool HasCell = false;
  int32_t CellPlanning = 0, CellType = 0;
  QString CellText;
  TDateTime CellTime = 0;
  bool CellToFinish = false;
};

// "Import Schedule" without its widgets: one day's times, courts, locations, match order and
// order-of-play cells (and, when asked, officials) from a copy, for the ticked locations.
class TImportScheduleForm {
 public:
  enum TPage : int32_t { pgFile, pgDay, pgImport };
  struct TLocationItem {
    QString Caption;
    TLocation* Location = nullptr;  // none for "<None>"
    bool Checked = true;
  };
  struct TMatchLine {
    QString Match, Time;
  };

  TImportScheduleForm(TTournament& tournament, IUserInterface& ui, QString openFileName, QString openUniCode);

  void Browse();
  bool ChooseFile(const QString& fileName);
  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  // Reads the copy's rows of the day; raises on a query error.
  std::vector<TCopyScheduleRow> ReadDay(const TTournamentDay& day) const;
  // Applies them (after the question); raises when a save fails.
  void DoImportSchedule(const TTournamentDay& day, const std::vector<TCopyScheduleRow>& rows);

  TTournamentCopyChoice Copy;
  bool ImportSchedule = true, ImportOfficials = true;
  std::vector<TTournamentDay*> Days;
  QStringList DayCaptions;
  int32_t DayIndex = -1;
  std::vector<TLocationItem> Locations;  // sorted by caption
  std::vector<TMatchLine> Lines;
  bool WriteFailed = false;
  std::function<void(const QString&)> RememberFile;

 private:
  void ShowPage(TPage page);
  bool LocationChecked(const TLocation* location) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TPage FPage = pgFile;
  TWizardPage FShown;
  bool FDone = false;
};
