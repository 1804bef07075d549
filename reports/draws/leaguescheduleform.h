#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class IReportRunner;
class IUserInterface;
class TDraw;
class TMatch;
class TTournament;

namespace str::leagueschedule {
inline constexpr TStringEntry Caption{0, "League Schedule"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Composition{0, "Composition"};
inline constexpr TStringEntry Schedule{0, "Schedule"};
}  // namespace str::leagueschedule

// The logic of "League Schedule": the round robins of every event (round robin, home and
// away, three and four cycles), ticked and sorted by name; their composition, or their
// planned playable matches by time.
class TLeagueScheduleForm {
 public:
  struct TRow {
    TDraw* Draw = nullptr;
    QString Caption;
    bool Checked = true;
  };

  TLeagueScheduleForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui);

  std::vector<TRow> Rows;
  int SelectedRow = -1;

  // FormCreate: the rows, the first one selected.
  void Create();
  void CheckAll(bool checked);
  std::vector<TDraw*> CheckedDraws() const;
  // The ticked draws by event, stage, position and name.
  std::vector<TDraw*> CompositionDraws() const;
  // The ticked draws' real, playable and planned matches by time.
  std::vector<TMatch*> ScheduleMatches() const;
  bool Composition();
  bool Schedule();

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
