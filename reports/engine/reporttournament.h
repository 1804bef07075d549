#pragma once

#include "foundation/datetime.h"

#include <QImage>
#include <QString>

class TEvent;

// The tournament information record of an event, as the federation header shows it.
struct TReportEventInfo {
  QString TournamentName;
  QString Circuit;
  int64_t PrizeMoney = 0;
  QString PrizeMoneyText;  // PrizeMoneyAsString
  int Category = 0;
  QString CategoryText;  // TournamentCategoryToText(Category)
  QString TournamentID;
  QString RefereeTitle;
  QString Referee;
};

// What the page header and footer read of the tournament.
struct TReportTournamentInfo {
  QString TournamentName;  // of the general information record
  QString Referee;
  bool HasDays = false;
  TDateTime FirstDay = 0;
  TDateTime LastDay = 0;
  QString City;
  QString Country;
  QString Location;
  QString TournamentWebsite;
  QString Website;
  QString ClubName;
  QString Logo;  // file name of a logo picture
  QImage LogoPicture;
  TDateTime WeekOf = 0;
};

// The tournament as the report header and footer see it. The application binds the open
// tournament with SetReportTournament; tests hand a fake to the controls.
class IReportTournament {
 public:
  virtual ~IReportTournament() = default;
  virtual TReportTournamentInfo Information() const = 0;
  virtual TReportEventInfo EventTournamentInformation(const TEvent* event) const = 0;
};

// Holds plain values; what the bound tournament shows when there is none.
class TStaticReportTournament final : public IReportTournament {
 public:
  TReportTournamentInfo Info;
  TReportEventInfo Event;
  TReportTournamentInfo Information() const override { return Info; }
  TReportEventInfo EventTournamentInformation(const TEvent*) const override { return Event; }
};

IReportTournament& ReportTournament();
void SetReportTournament(IReportTournament* tournament);  // null restores an empty one
