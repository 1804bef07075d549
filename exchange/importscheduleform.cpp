#include "exchange/importscheduleform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "people/importwizard.h"
#include "storage/othertournamentfile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <algorithm>

namespace str::importschedule {
inline constexpr TStringEntry PageFile{0, "File"};
inline constexpr TStringEntry PageFileSub{0, "Select the file to import from"};
inline constexpr TStringEntry PageDay{0, "Day"};
inline constexpr TStringEntry PageDaySub{0, "Please select the day you want to import."};
inline constexpr TStringEntry PageWait{0, "Wait"};
inline constexpr TStringEntry PageWaitSub{0, "Please wait while the schedule is imported."};
}  // namespace str::importschedule

TImportScheduleForm::TImportScheduleForm(TTournament& tournament, IUserInterface& ui, QString openFileName,
                                         QString openUniCode)
    : Copy(ui, std::move(openFileName), std::move(openUniCode)), FTournament(tournament), FUI(ui) {
  const TDateTime tomorrow = Program().Clock->Today() + 1;
  for (TTournamentDay* day : tournament.TournamentDays()) {
    Days.push_back(day);
    DayCaptions << FormatDayDate(day->Date);
    if (DayIndex < 0 && DateOf(day->Date) >= tomorrow)
      DayIndex = int32_t(Days.size()) - 1;
  }
  Locations.push_back({LoadStr(str::importschedule::NoLocation), nullptr, true});
  for (TLocation* location : tournament.Locations())
    Locations.push_back({location->Name, location, true});
  std::stable_sort(Locations.begin(), Locations.end(), [](const TLocationItem& a, const TLocationItem& b) {
    return a.Caption.localeAwareCompare(b.Caption) < 0;
  });
  ShowPage(pgFile);
}

void TImportScheduleForm::Browse() {
  Copy.Browse();
  ShowPage(FPage);
}

bool TImportScheduleForm::ChooseFile(const QString& fileName) {
  const bool accepted = Copy.Choose(fileName);
  ShowPage(FPage);
  return accepted;
}

void TImportScheduleForm::ShowPage(TPage page) {
  using namespace str::importschedule;
  FPage = page;
  FShown = TWizardPage{};
  FShown.NextCaption = LoadStr(str::importwizard::NextCaption);
  switch (page) {
    case pgFile:
      FShown.Title = LoadStr(PageFile);
      FShown.Subtitle = LoadStr(PageFileSub);
      FShown.BackEnabled = false;
      FShown.NextEnabled = Copy.Accepted();
      break;
    case pgDay:
      FShown.Title = LoadStr(PageDay);
      FShown.Subtitle = LoadStr(PageDaySub);
      break;
    case pgImport:
      FShown.Title = LoadStr(PageWait);
      FShown.Subtitle = LoadStr(PageWaitSub);
      FShown.NextCaption = LoadStr(str::importwizard::Close);
      FShown.BackEnabled = false;
      FShown.CancelVisible = false;
      FShown.NextEnabled = FDone;
      break;
  }
  if (OnPageShown)
    OnPageShown();
}

bool TImportScheduleForm::Next() {
  switch (FPage) {
    case pgFile:
      if (!Copy.Accepted())
        return false;
      if (RememberFile && QFileInfo::exists(Copy.FileBox))
        RememberFile(Copy.FileBox);
      ShowPage(pgDay);
      return false;
    case pgDay: {
      if (DayIndex < 0 || DayIndex >= int32_t(Days.size()))
        return false;
      const TTournamentDay& day = *Days[size_t(DayIndex)];
      Lines.clear();
      if (!ImportSchedule) {
        FDone = true;
        ShowPage(pgImport);
        return false;
      }
      std::vector<TCopyScheduleRow> rows;
      try {
        TBusyCursor busy(FUI);
        rows = ReadDay(day);
      } catch (const std::exception& e) {
        FUI.ShowMessage(TMessageKind::Error,
                        Copy.FileBox + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
      }
      if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::importschedule::Confirm)))
        return false;
      FDone = false;
      ShowPage(pgImport);
      WriteFailed = !RunTournamentWrite(FUI, [&] {
        TBulkChange change(FTournament);
        DoImportSchedule(day, rows);
        change.Commit();
      });
      FDone = true;
      ShowPage(pgImport);
      return false;
    }
    case pgImport:
      return true;
  }
  return false;
}

void TImportScheduleForm::Back() {
  if (FPage == pgDay)
    ShowPage(pgFile);
}

std::vector<TCopyScheduleRow> TImportScheduleForm::ReadDay(const TTournamentDay& day) const {
  std::vector<TCopyScheduleRow> rows;
  SQLite::Database& db = Copy.File()->Connection();
  // The day's matches: plan dates from the day's start to the next day's, as bound values.
  SQLite::Statement query(db,
                          "SELECT pm.id, pm.plandate, pm.court, pm.location, pm.matchorder, pm.matchnr, "
                          "pm.official1, pm.official2, d.name, e.name FROM playermatch pm "
                          "LEFT JOIN draw d ON pm.draw = d.id LEFT JOIN event e ON pm.event = e.id "
                          "WHERE pm.plandate >= ? AND pm.plandate < ? ORDER BY pm.plandate, pm.matchorder");
  const double start = DateOf(day.Date);
  query.bind(1, start);
  query.bind(2, start + 1);
  while (query.executeStep()) {
    TCopyScheduleRow r;
    r.ID = query.getColumn(0).getInt();
    r.PlanDate = query.getColumn(1).getDouble();
    r.Court = query.getColumn(2).getInt();
    r.Location = query.getColumn(3).getInt();
    r.MatchOrder = query.getColumn(4).getInt();
    r.MatchNr = query.getColumn(5).getInt();
    r.Official1 = query.getColumn(6).getInt();
    r.Official2 = query.getColumn(7).getInt();
    r.DrawName = QString::fromStdString(query.getColumn(8).getString());
    r.EventName = QString::fromStdString(query.getColumn(9).getString());
    rows.push_back(std::move(r));
  }
  if (const TOrderOfPlay* orderOfPlay = FTournament.OrderOfPlays().ItemByDay(&day)) {
    SQLite::Statement cells(
        db,
        "SELECT match, planning, freetext, time, orderofplaytype, tofinish FROM orderofplayitem "
        "WHERE orderofplay = ? ORDER BY id");
    cells.bind(1, orderOfPlay->ID());
    QHash<int32_t, size_t> byMatch;
    for (size_t i = 0; i < rows.size(); ++i)
      byMatch.insert(rows[i].ID, i);
    while (cells.executeStep()) {
      const auto it = byMatch.constFind(cells.getColumn(0).getInt());
      if (it == byMatch.constEnd() || rows[*it].HasCell)
        continue;
      TCopyScheduleRow& r = rows[*it];
      r.HasCell = true;
      r.CellPlanning = cells.getColumn(1).getInt();
      r.CellText = QString::fromStdString(cells.getColumn(2).getString());
      r.CellTime = cells.getColumn(3).getDouble();
      r.CellType = cells.getColumn(4).getInt();
      r.CellToFinish = cells.getColumn(5).getInt() != 0;
    }
  }
  return rows;
}

bool TImportScheduleForm::LocationChecked(const TLocation* location) const {
  for (const TLocationItem& item : Locations)
    if (item.Location == location)
      return item.Checked;
  return false;
}

void TImportScheduleForm::DoImportSchedule(const TTournamentDay& day,
                                           const std::vector<TCopyScheduleRow>& rows) {
  TBusyCursor busy(FUI);
  Lines.clear();
  TOrderOfPlay* orderOfPlay = FTournament.OrderOfPlays().ItemByDay(&day);
  for (const TCopyScheduleRow& row : rows) {
    TMatch* match = FTournament.Matches().ItemByID(row.ID);
    TCourt* court = row.Court ? FTournament.Courts().ItemByID(row.Court) : nullptr;
    TLocation* location = row.Location ? FTournament.Locations().ItemByID(row.Location) : nullptr;
    if (!LocationChecked(court ? court->Location() : location))
      continue;
    if (match) {
      match->SetPlayTime(row.PlanDate);
      match->SetCourt(court);
      match->SetLocation(location);
      match->matchOrder = row.MatchOrder;
      if (ImportOfficials) {
        match->SetOfficial1(row.Official1 ? FTournament.Officials().ItemByID(row.Official1) : nullptr);
        match->SetOfficial2(row.Official2 ? FTournament.Officials().ItemByID(row.Official2) : nullptr);
      }
      match->Save();
      if (orderOfPlay && row.HasCell) {
        if (TOrderOfPlayItem* cell = orderOfPlay->OrderOfPlayItems().ItemByPlanning(row.CellPlanning)) {
          cell->SetMatch(match);
          cell->Text = row.CellText;
          cell->Time = row.CellTime;
          cell->OrderOfPlayType = row.CellType;
          cell->ToFinish = row.CellToFinish;
          cell->Save();
        }
      }
    }
    QString caption = row.EventName;
    if (row.DrawName != row.EventName)
      caption += QStringLiteral(" - ") + row.DrawName;
    Lines.push_back(
        {QStringLiteral("%1 - %2").arg(caption).arg(row.MatchNr), FormatDateTimeDisplay(row.PlanDate)});
  }
}
