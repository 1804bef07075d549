#include "storage/drawcheck.h"

#include "foundation/stringtable.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <cmath>
#include <unordered_map>

namespace str::storage {
inline constexpr TStringEntry DamagedDraw{
    0, "The draw \"%1\" in the tournament file is damaged, so the file cannot be opened: %2"};
inline constexpr TStringEntry DrawValueOutOfRange{0, "its %1 is %2, more than any draw can have."};
inline constexpr TStringEntry DrawDateOutOfRange{0, "its %1 is %2, which is no date."};
inline constexpr TStringEntry SlotValueOutOfRange{0, "slot %1 has %2 %3, which no match can have."};
inline constexpr TStringEntry SlotDateOutOfRange{0, "slot %1 has %2 %3, which is no date."};
inline constexpr TStringEntry WiringLoop{0, "slot %1 is fed by itself through its matches."};
inline constexpr TStringEntry WiringTooDeep{
    0, "its matches form a chain longer than any draw has (at slot %1)."};
inline constexpr TStringEntry LinkLoop{
    0, "its finishers are carried back into it through the links between draws."};
}  // namespace str::storage

namespace {
// Every position of a round has a number below 1000 and a round number beyond that is never
// made either: sizes, counts and round numbers of a draw stay below.
constexpr int32_t MaxDrawCount = 999;
// Places a draw plays for.
constexpr int32_t MaxDrawPosition = 999999;
// A slot number is round × 1000 + position, in parts 100000 apart; a draw of this program has
// a few dozen parts at most. Far enough from the int32 limits that the sums of slot numbers
// the model forms cannot overflow.
constexpr int32_t MaxSlotNumber = 99999999;
// Day numbers of 0001-01-01 and of the day after 9999-12-31.
constexpr double FirstDay = -693593.0;
constexpr double PastLastDay = 2958466.0;

[[noreturn]] void Refuse(const TDraw& draw, const QString& reason) {
  throw EDamagedDraw(LoadStr(str::storage::DamagedDraw).arg(draw.Name, reason));
}

bool IsDate(double value) {
  return std::isfinite(value) && value >= FirstDay && value < PastLastDay;
}
}  // namespace

void CheckStoredDraw(const TDraw& draw) {
  const std::pair<const char*, int32_t> counts[] = {
      {"drawsize", draw.DrawSize},
      {"drawendsize", draw.DrawEndSize},
      {"drawrounds", draw.DrawRounds},
      {"playoffsize", draw.PlayOffSize},
      {"consolationsize", draw.ConsolationSize},
      {"consolationplayoffsize", draw.ConsolationPlayOffSize},
      {"lastfeedinround", draw.LastFeedInRound},
  };
  for (const auto& [column, value] : counts)
    if (value > MaxDrawCount)
      Refuse(draw, LoadStr(str::storage::DrawValueOutOfRange).arg(QLatin1String(column)).arg(value));
  if (draw.Position > MaxDrawPosition)
    Refuse(draw,
           LoadStr(str::storage::DrawValueOutOfRange).arg(QStringLiteral("position")).arg(draw.Position));
  const std::pair<const char*, double> dates[] = {
      {"startdate", draw.StartDate}, {"enddate", draw.EndDate}, {"drawdate", draw.DrawDate}};
  for (const auto& [column, value] : dates)
    if (!IsDate(value))
      Refuse(draw, LoadStr(str::storage::DrawDateOutOfRange).arg(QLatin1String(column)).arg(value));
}

void CheckStoredSlot(const TDraw& draw, const TStoredSlot& slot) {
  if (slot.Planning > MaxSlotNumber || slot.Planning < -MaxSlotNumber)
    Refuse(draw, LoadStr(str::storage::SlotValueOutOfRange)
                     .arg(slot.Planning)
                     .arg(QStringLiteral("planning"))
                     .arg(slot.Planning));
  if (slot.RoundNr > MaxDrawCount || slot.RoundNr < -MaxDrawCount)
    Refuse(draw, LoadStr(str::storage::SlotValueOutOfRange)
                     .arg(slot.Planning)
                     .arg(QStringLiteral("roundnr"))
                     .arg(slot.RoundNr));
  for (const auto& [column, value] : slot.Dates)
    if (!IsDate(value))
      Refuse(
          draw,
          LoadStr(str::storage::SlotDateOutOfRange).arg(slot.Planning).arg(QLatin1String(column)).arg(value));
}

void CheckStoredWiring(const TDraw& draw, const std::vector<TSlotWiring>& wiring) {
  const TWiringCheck check = CheckSlotWiring(wiring);
  switch (check.Fault) {
    case TWiringFault::None:
      return;
    case TWiringFault::Loop:
      Refuse(draw, LoadStr(str::storage::WiringLoop).arg(check.Planning));
    case TWiringFault::TooDeep:
      Refuse(draw, LoadStr(str::storage::WiringTooDeep).arg(check.Planning));
  }
}

void CheckDrawLinks(TTournament& tournament) {
  // Draw to the draws its links feed; a depth-first walk with an explicit stack finds a draw
  // that is reached again while still on the path.
  std::unordered_map<const TDraw*, std::vector<const TDraw*>> feeds;
  for (TLink* link : tournament.Links()) {
    const TDraw* source = link->SourceDraw();
    if (!source)
      continue;
    for (TMatch* position : link->Matches())
      if (const TDraw* fed = position->Draw())
        feeds[source].push_back(fed);
  }
  static const std::vector<const TDraw*> NoDraws;
  enum class TMark { Unseen, OnPath, Done };
  std::unordered_map<const TDraw*, TMark> marks;
  for (const auto& [start, unused] : feeds) {
    if (marks[start] != TMark::Unseen)
      continue;
    std::vector<std::pair<const TDraw*, size_t>> path{{start, 0}};
    marks[start] = TMark::OnPath;
    while (!path.empty()) {
      const TDraw* current = path.back().first;
      const auto found = feeds.find(current);
      const std::vector<const TDraw*>& next = found != feeds.end() ? found->second : NoDraws;
      if (path.back().second < next.size()) {
        const TDraw* to = next[path.back().second++];
        TMark& mark = marks[to];
        if (mark == TMark::OnPath)
          Refuse(*to, LoadStr(str::storage::LinkLoop));
        if (mark == TMark::Unseen) {
          mark = TMark::OnPath;
          path.emplace_back(to, 0);
        }
        continue;
      }
      marks[current] = TMark::Done;
      path.pop_back();
    }
  }
}
