#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TDraw;
class TDrawMaker;
class TLinkList;
class TMatch;
class TMatchPlaceHolder;
class TStage;
class TTournament;

namespace str::drawwizard {
inline constexpr TStringEntry Caption{0, "Draw Wizard"};
inline constexpr TStringEntry NotEmpty{0, "The following draw(s) are not empty:"};
inline constexpr TStringEntry ClearExisting{
    0, "Click yes to continue and clear the existing draw. Click no to cancel."};
inline constexpr TStringEntry Remake{0, "Are you sure you want to re-make this draw?"};
inline constexpr TStringEntry Save{0, "You will now save the draw.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry GoBack{
    0, "If you go back your draw will be cleared. Are you sure you want to go back?"};
inline constexpr TStringEntry ResultTitle{0, "Result"};
inline constexpr TStringEntry ResultSubtitle{
    0, "Please verify the result. Press finish to accept and save the changes."};
inline constexpr TStringEntry SavingTitle{0, "Saving"};
inline constexpr TStringEntry SavingSubtitle{0, "Please wait while your draw is saved."};
inline constexpr TStringEntry Next{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Bye{0, "Bye"};
inline constexpr TStringEntry LuckyLoser{0, "Lucky Loser"};
inline constexpr TStringEntry LogFilter{0, "Text files (*.txt)"};
inline constexpr TStringEntry LogTitle{0, "Save Draw Log"};
inline constexpr TStringEntry LogFailed{0, "The draw log could not be written to %s."};
}  // namespace str::drawwizard

// One row of a draw wizard's lottery list: a bold draw header, or a position.
struct TLotteryRow {
  bool Header = false;
  QString Line, Seed, Team, Separation;
  // Painted under the row: a silver line under every even line of a knock-out, a black one
  // at a qualifying section's end.
  bool SilverBelow = false;
  bool BlackBelow = false;
};

// The question before a stage with filled draws is drawn again; empty when every draw of
// the stage is empty.
QString NonEmptyDrawsQuestion(const TStage* stage);

// The name of the links reserved for qualifiers and lucky losers: "Qualifier/Lucky Loser".
QString QualifierLuckyLoserName();
// Puts `count` links of that name with `source` as source draw into `links`: its existing
// ones first, in order, then new ones (ranking 0, saved).
void ReserveQualifierLinks(TTournament& tournament, TDraw* source, int32_t count, TLinkList& links);

// The activity-log record of a lottery made in a wizard.
void LogMakeDrawPressed(TStage* stage);

// Clears the result of every match of the stage's draws that holds an entry, a link or a
// winner and that `take` accepts.
void ClearStageResults(TStage* stage, const std::function<bool(const TMatch*)>& take);

// The lottery list of the engine's kept lottery: its draw order by draw name, a header per
// draw (`drawName` gives its text), then one row per position with `seed` and `separation`.
std::vector<TLotteryRow> LotteryRowsOf(TDrawMaker& maker, const std::function<QString(const TDraw*)>& drawName,
                                       const std::function<QString(const TMatchPlaceHolder*)>& seed,
                                       const std::function<QString(const TMatchPlaceHolder*)>& separation);

// Saves log lines into a text file the user chooses (`fileName` offered); a failure to write
// is shown. Nothing happens for Cancel.
void SaveDrawLogFile(IUserInterface& ui, const QString& title, const QString& fileName, const QStringList& lines);
// The engine's log, and its lottery log when asked, as the lines of one file.
QStringList DrawMakerLogLines(const TDrawMaker& maker, bool withLotteryLog);
