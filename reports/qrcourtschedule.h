#pragma once

#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"
#include "reports/reportprintable.h"
#include "reports/reportunit.h"

#include <QDialog>
#include <vector>

class IPrintSettings;
class IReportRunner;
class IUserInterface;
class QComboBox;
class QListWidget;
class QRadioButton;
class QSpinBox;
class TCourt;
class TMatch;
class TTournament;
class TTournamentDay;
class TTournamenttime;

namespace str::courtschedule {
inline constexpr TStringEntry Schedule{0, "%s Schedule"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry CourtsPerPage{0, "Courts per page:"};
inline constexpr TStringEntry RoundsPerPage{0, "Rounds per page:"};
inline constexpr TStringEntry Orientation{0, "Orientation:"};
inline constexpr TStringEntry Portrait{0, "Portrait"};
inline constexpr TStringEntry Landscape{0, "Landscape"};
inline constexpr TStringEntry Show{0, "Show:"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Vs{0, "vs."};
inline constexpr TStringEntry ToFinish{0, "To finish"};
}  // namespace str::courtschedule

// The part of a day's court grid that fits on one page: columns X1..X2 of CourtList and rows
// Y1..Y2 of the day's time slots, all from 1. CourtList holds the whole day's columns, a
// null for a column without a court.
class TCourtScheduleSection {
 public:
  int32_t X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  const TTournamentDay* TournamentDay = nullptr;  // not owned
  std::vector<TCourt*> CourtList;
};
// The sections of one day in page order; a value list.
using TCourtScheduleSectionList = std::vector<TCourtScheduleSection>;

// The day's slots that have a time, in the day's order.
std::vector<const TTournamenttime*> CourtScheduleSlots(const TTournamentDay& day);
// Cuts the day's grid: every court of the tournament, then columns without a court for the
// most matches one slot holds that are not on a court of their own; rows are the slots with a
// time.
TCourtScheduleSectionList BuildCourtScheduleSections(const TTournament& tournament, const TTournamentDay& day,
                                                     int32_t courtsPerPage, int32_t rowsPerPage);
// One entry per column: each match on its court's column while that is free, then the rest in
// list order on the first free column without a court, from the left.
std::vector<const TMatch*> DistributeMatches(const std::vector<TCourt*>& courts,
                                             const std::vector<const TMatch*>& matches);
// The eight lines of a match's cell.
QStringList CourtScheduleCellTexts(const TMatch& match);

// Draws one court-schedule section on the order-of-play grid.
class TQRCourtScheduleSection : public TReportPrintable {
 public:
  TQRCourtScheduleSection() { Name = QStringLiteral("QRCourtScheduleSection"); }
  // Loads the section's day: its matches and its slots.
  void SetCourtScheduleSection(const TTournament& tournament, const TCourtScheduleSection* value);
  const TCourtScheduleSection* CourtScheduleSection() const { return FSection; }

  void Print(TReport& report, int ofsX, int ofsY) override;

  TMatchList DayMatchList;
  std::vector<const TTournamenttime*> TournamentTimeList;

 private:
  static void DrawCell(TReportCanvas& c, const QRect& cell, int fontSize, const TMatch* match);
  const TCourtScheduleSection* FSection = nullptr;
};

// One page per section of a day's court schedule.
class TqrCourtSchedule2 : public TReportUnit {
 public:
  explicit TqrCourtSchedule2(const TTournament& tournament);

  // The sections are not owned. Stretches the grid over the page left by header and footer.
  void Init(const TCourtScheduleSectionList* sections);

  TReportBand* DetailBand1 = nullptr;
  TQRCourtScheduleSection* QRCourtScheduleSection1 = nullptr;
  // The orientation chosen in the dialog, whatever the printer's.
  bool ScheduleLandscape = true;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void LayOut();

  const TTournament& FTournament;
  const TCourtScheduleSectionList* CourtScheduleSectionList = nullptr;
  int32_t index = 0;
};

// "%s Schedule": the days, the courts and rows per page, the orientation and what the
// players' lines show.
class TfrmCourtSchedule : public QDialog {
 public:
  TfrmCourtSchedule(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                    IUserInterface& ui, QWidget* parent = nullptr);

  // Stores the settings, then previews one report per checked day.
  void Button1Click();

  QListWidget* lvDay = nullptr;
  QSpinBox* udCourtsPerPage = nullptr;
  QSpinBox* udRoundsPerPage = nullptr;
  QRadioButton* rbPortrait = nullptr;
  QRadioButton* rbLandscape = nullptr;
  QComboBox* cbMatchExtra = nullptr;

 private:
  void LoadSettings();
  void SaveSettings();

  TTournament& FTournament;
  IPrintSettings& FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
