#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class ILiveScoreCourts;
class ILiveTVFeed;
class IUserInterface;
class TCourt;
class TLocation;
class TMatch;
class TSettings;
class TTournament;

namespace str::courts {
inline constexpr TStringEntry PlayerBusy{0, "Player %1 is playing %2 on %3 %4."};
inline constexpr TStringEntry OnOrderOfPlay{
    0,
    "This match is on the order of play %1 [%2]. Please change the order of play before putting this match "
    "on court."};
inline constexpr TStringEntry ScheduledElsewhere{
    0, "This match is scheduled for %1 %2. Are you sure you want to put this match on %3 %4 instead?"};
inline constexpr TStringEntry StillPutOnCourt{0, "Do you still want to put this match on the %1?"};
inline constexpr TStringEntry CourtBusy{
    0, "Another match is already on this %1. Do you want to put this match on this %2 instead?"};
inline constexpr TStringEntry OtherLocation{
    0, "You cannot put this match on %1 %2 as it is on another location."};
inline constexpr TStringEntry TimeSlotOnCourt{0, "Are you sure you want to put all matches of %1 on court?"};
inline constexpr TStringEntry ClearAllCourts{0, "Are you sure you want to clear all courts?"};
inline constexpr TStringEntry ClearCourt{0, "Are you sure you want to clear %1 %2?"};
inline constexpr TStringEntry ClearCourtFailed{0, "Livescore clear court Failed"};
inline constexpr TStringEntry MatchToCourtFailed{0, "Livescore match to court Failed"};
inline constexpr TStringEntry BulkFailed{0, "Failed"};
inline constexpr TStringEntry All{0, "All"};
}  // namespace str::courts

// The court strip above the match lists, as the desk needs it.
class ICourtStrip {
 public:
  virtual ~ICourtStrip() = default;
  virtual void CalcSize() = 0;
  virtual void Repaint() = 0;
  // The one location the strip shows; none for all.
  virtual TLocation* Location() const = 0;
  // The court under the mouse; none.
  virtual TCourt* MouseCourt() const = 0;
};

// What the court menus and the court filter of the matches page show.
struct TCourtMenus {
  struct TItem {
    QString Caption;
    int32_t ID = 0;
    TCourt* Court = nullptr;
  };
  std::vector<TItem> Courts;       // both court menus, in court order
  std::vector<TItem> FilterItems;  // "All" (no court), then every court
  int32_t SelectedFilter = 0;      // the item of the tournament's court filter
  QString FilterLabel;             // the court word and ":"
};

// The window's side of the courts during play: putting matches on courts with their checks,
// questions and log lines, freeing courts, and keeping the court controller and the TV feed in
// step. The live-score link is on exactly while `Live` is set.
class TCourtDesk {
 public:
  TCourtDesk(TTournament& tournament, IUserInterface& ui, const IClock& clock);

  ILiveScoreCourts* Live = nullptr;
  ILiveTVFeed* TV = nullptr;
  ICourtStrip* Strip = nullptr;
  std::function<void()> RepaintScheduledList;
  std::function<void(const QString&)> WriteLog;
  // The open file's settings; none without a file.
  TSettings* Settings = nullptr;

  // Sorts the courts and gives the menus and the filter.
  TCourtMenus ShowCourts();
  // Puts the match on the court; with warnings the desk is asked first. False when nothing
  // changed.
  bool DoMatchToCourt(TMatch* match, TCourt* court, bool showWarnings);
  void PutTimeSlotOnCourt(TMatch* match);
  void ClearAllCourts();
  void FreeCourt(TCourt* court, bool confirm);
  void MatchOffCourt(TMatch* match);
  // The match of the court under the mouse on the strip; none.
  TMatch* StripClickMatch() const;
  // The finished-matches action is shown exactly when this is true.
  bool ShowFinishedMatchesAction() const;
  // The court controller's TV server changed state: 0 off, 1 on at the address, 99 on and
  // everything sent to it. An address that is no IP address is not taken.
  void LivescoreTVServerStateChange(int32_t state, const QString& address);

 private:
  QString BusyPlayerLines(const TMatch& match) const;
  void AfterCourtChange();
  void CourtsChanged(const std::vector<std::pair<int32_t, const TMatch*>>& message);
  void Log(const QString& line) const;
  // Every court holding the match is freed and saved.
  void TakeOffCourts(const TMatch& match);
  // Tells the court controller to clear its court; a failure is shown.
  void ClearLiveCourt(int32_t courtId);

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
};
