#include "setup/daytimesworkingcopy.h"

#include "controls/formfields.h"
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "foundation/messagetext.h"
#include "setup/setupdialogs.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/othertournamenttimes.h"
#include "storage/tournamentdaytables.h"

#include <algorithm>
#include <cmath>

TDayTimesWorkingCopy::TDayTimesWorkingCopy(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {}

std::optional<TDateTime> TDayTimesWorkingCopy::ReadTime(const QString& text) {
  TTimeField field;
  field.Text = text;
  return field.Time();
}

QString TDayTimesWorkingCopy::TimeText(TDateTime time) {
  if (time == 0)
    return QString();
  return FormatShortTime(time);
}

// ---- the grid ------------------------------------------------------------------------------

void TDayTimesWorkingCopy::SetTimesPerDay(int32_t count) {
  FTimesPerDay = std::clamp(count, 0, 96);
  for (TGridRow& row : FRows) {
    while (row.Cells.size() < FTimesPerDay)
      row.Cells.append(QString());
    if (row.Cells.size() > FTimesPerDay)
      row.Cells = row.Cells.mid(0, FTimesPerDay);
  }
}

QString TDayTimesWorkingCopy::Cell(int32_t column, int32_t row) const {
  if (row < 1 || row > int32_t(FRows.size()) || column < 1 || column > FRows[size_t(row - 1)].Cells.size())
    return QString();
  return FRows[size_t(row - 1)].Cells[column - 1];
}

void TDayTimesWorkingCopy::SetCell(int32_t column, int32_t row, const QString& text) {
  if (row < 1 || row > int32_t(FRows.size()) || column < 1 || column > FRows[size_t(row - 1)].Cells.size())
    return;
  FRows[size_t(row - 1)].Cells[column - 1] = text;
}

QStringList TDayTimesWorkingCopy::Headers() const {
  QStringList headers;
  for (int32_t column = 1; column <= FTimesPerDay; ++column)
    headers << QLatin1Char('#') + QString::number(column);
  return headers;
}

int32_t TDayTimesWorkingCopy::RowOfDate(TDateTime date) const {
  for (size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].Date != 0 && FRows[i].Date == DateOf(date))
      return int32_t(i) + 1;
  return 0;
}

QStringList TDayTimesWorkingCopy::RowTimes(int32_t row) const {
  QStringList times;
  for (int32_t column = 1; column <= FTimesPerDay; ++column) {
    TTimeField cell;
    cell.Text = Cell(column, row);
    if (!cell.Text.isEmpty() && !cell.IsEmpty())
      times << cell.Text;
  }
  return times;
}

// ---- loading --------------------------------------------------------------------------------

void TDayTimesWorkingCopy::LoadDays() {
  FDays.clear();
  for (TTournamentDay* day : FTournament.TournamentDays())
    FDays.push_back({DateOf(day->Date), FormatDayDate(day->Date)});
  SelectedDay = -1;
}

void TDayTimesWorkingCopy::LoadTimes() {
  const TTournamentDays& days = FTournament.TournamentDays();
  SetTimesPerDay(days.NrOfTimesPerDay());
  UpdateTimes();
  FRows.assign(size_t(std::max(days.Count(), 1)), TGridRow{});
  for (TGridRow& row : FRows)
    row.Cells = QStringList(qsizetype(FTimesPerDay), QString());
  for (int32_t i = 0; i < days.Count(); ++i) {
    const TTournamentDay* day = days[i];
    TGridRow& row = FRows[size_t(i)];
    row.Date = DateOf(day->Date);
    row.Text = day->AsString();
    const int32_t slotCount = std::min(FTimesPerDay, day->TournamentTimes().Count());
    for (int32_t j = 0; j < slotCount; ++j)
      row.Cells[j] = TimeText(day->TournamentTimes()[j]->Time);
  }
}

void TDayTimesWorkingCopy::UpdateTimes() {
  const size_t rows = std::max<size_t>(FDays.size(), 1);
  while (FRows.size() < rows)
    FRows.push_back(TGridRow{0, QString(), QStringList(qsizetype(FTimesPerDay), QString())});
  FRows.resize(rows);
  SetTimesPerDay(FTimesPerDay);
  if (!FDays.empty())
    CurrentRow = 1;
  for (size_t i = 0; i < FDays.size(); ++i) {
    FRows[i].Text = FDays[i].Caption;
    FRows[i].Date = FDays[i].Date;
  }
}

// ---- the day list's commands ---------------------------------------------------------------

void TDayTimesWorkingCopy::SortDays() {
  std::stable_sort(FDays.begin(), FDays.end(),
                   [](const TDayRow& a, const TDayRow& b) { return a.Date < b.Date; });
}

bool TDayTimesWorkingCopy::AddDay() {
  const TDateTime date = DateOf(Calendar);
  const bool listed =
      std::any_of(FDays.begin(), FDays.end(), [date](const TDayRow& row) { return row.Date == date; });
  if (listed) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::daytimes::DayUsed));
  } else {
    FDays.push_back({date, FormatDayDate(date)});
    // The new row goes in front of the first later or empty row; that row and those below it
    // move down with their times.
    FRows.push_back(TGridRow{0, QString(), QStringList(qsizetype(FTimesPerDay), QString())});
    size_t at = 0;
    while (at + 1 < FRows.size() && FRows[at].Date != 0 && FRows[at].Date <= date)
      ++at;
    FRows.pop_back();
    FRows.insert(FRows.begin() + qsizetype(at),
                 TGridRow{date, FormatDateDisplay(date), QStringList(qsizetype(FTimesPerDay), QString())});
  }
  Calendar = date + 1;
  SortDays();
  if (OnDayTaken)
    OnDayTaken(date);
  return !listed;
}

bool TDayTimesWorkingCopy::DeleteDay() {
  if (SelectedDay < 0 || SelectedDay >= int32_t(FDays.size()))
    return false;
  const TDateTime date = FDays[size_t(SelectedDay)].Date;
  TTournamentDay* day = FTournament.TournamentDays().ItemByDate(date);
  if (day && !day->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::daytimes::DayHasMatches));
    return false;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::daytimes::DeleteDay), {FormatDateDisplay(date)})))
    return false;
  // The rows below move up and the last row is left empty: the grid keeps its size.
  if (const int32_t row = RowOfDate(date)) {
    FRows.erase(FRows.begin() + (row - 1));
    FRows.push_back(TGridRow{0, QString(), QStringList(qsizetype(FTimesPerDay), QString())});
  }
  if (day)
    day->Delete();
  FDays.erase(FDays.begin() + SelectedDay);
  SelectedDay = FDays.empty() ? -1 : std::min(SelectedDay, int32_t(FDays.size()) - 1);
  return true;
}

bool TDayTimesWorkingCopy::CheckCell(int32_t column, int32_t row) {
  if (column < 1 || row < 1)
    return true;
  const QString text = Cell(column, row);
  if (ReadTime(text))
    return true;
  FUI.ShowMessage(TMessageKind::Error, FillPlaceholders(LoadStr(str::daytimes::NotATime), {text}));
  return false;
}

std::optional<std::pair<int32_t, int32_t>> TDayTimesWorkingCopy::FirstInvalidCell() const {
  for (int32_t row = 1; row <= int32_t(FRows.size()); ++row)
    for (int32_t column = 1; column <= FTimesPerDay; ++column)
      if (!ReadTime(Cell(column, row)))
        return std::pair{column, row};
  return std::nullopt;
}

// ---- the times commands ---------------------------------------------------------------------

bool TDayTimesWorkingCopy::NeedsDays() {
  if (CurrentRow > 0)
    return false;
  FUI.ShowMessage(TMessageKind::Error, LoadStr(str::daytimes::AddDaysFirst));
  return true;
}

bool TDayTimesWorkingCopy::OneDay(ISetupDialogs& dialogs, int32_t maxTimesBound) {
  if (NeedsDays())
    return false;
  TStartTimesRequest request;
  request.ExistingTimes = RowTimes(CurrentRow);
  request.Columns = FTimesPerDay;
  request.MaxTimesBound = maxTimesBound;
  request.MaxTimes = FTimesPerDay;
  if (const std::optional<TStartTimesResult> result = dialogs.StartTimes(request))
    for (int32_t column = 1; column <= FTimesPerDay; ++column)
      SetCell(column, CurrentRow, column <= result->Times.size() ? result->Times[column - 1] : QString());
  return true;
}

bool TDayTimesWorkingCopy::AllDays(ISetupDialogs& dialogs, int32_t maxTimesBound) {
  if (NeedsDays())
    return false;
  TStartTimesRequest request;
  request.Columns = FTimesPerDay;
  request.MaxTimesBound = maxTimesBound;
  request.MaxTimes = FTimesPerDay;
  request.AllDays = true;
  if (const std::optional<TStartTimesResult> result = dialogs.StartTimes(request))
    for (int32_t row = 1; row <= int32_t(FRows.size()); ++row)
      for (int32_t column = 1; column <= FTimesPerDay; ++column)
        SetCell(column, row, column <= result->Times.size() ? result->Times[column - 1] : QString());
  return true;
}

bool TDayTimesWorkingCopy::Copy(ISetupDialogs& dialogs) {
  if (NeedsDays())
    return false;
  TTournamentDay* source = FTournament.TournamentDays().ItemByDate(FRows[size_t(CurrentRow - 1)].Date);
  const std::optional<TCopyDaysResult> result = dialogs.CopyDays(source);
  if (!result || !result->Source)
    return true;
  // Days are matched by date: the dialog lists the model's days, the grid the copy's.
  const int32_t from = RowOfDate(result->Source->Date);
  if (from == 0)
    return true;
  const QStringList cells = FRows[size_t(from - 1)].Cells;
  for (const TTournamentDay* target : result->Targets)
    if (const int32_t to = RowOfDate(target->Date))
      FRows[size_t(to - 1)].Cells = cells;
  return true;
}

bool TDayTimesWorkingCopy::CopyToAllDays() {
  if (NeedsDays())
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::daytimes::CopyToAllDays)))
    return true;
  const QStringList cells = FRows[size_t(CurrentRow - 1)].Cells;
  for (TGridRow& row : FRows)
    row.Cells = cells;
  return true;
}

bool TDayTimesWorkingCopy::ImportTimes(const QString& fileName) {
  TOtherTournamentTimes other;
  try {
    other = ReadOtherTournamentTimes(fileName);
  } catch (const EDatabaseError& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    return false;
  }
  if (other.NrTimes == 0)
    return false;
  SetTimesPerDay(other.NrTimes);
  FUI.ProcessEvents();
  // Days by their order: the other file's first day onto the first row, and so on.
  for (size_t day = 0; day < other.Days.size(); ++day)
    for (size_t slot = 0; slot < other.Days[day].size(); ++slot)
      SetCell(int32_t(slot) + 1, int32_t(day) + 1, TimeText(other.Days[day][slot].value_or(0)));
  return true;
}

// ---- writing --------------------------------------------------------------------------------

void TDayTimesWorkingCopy::SaveDays(bool allowAvailability) {
  TTournamentDays& days = FTournament.TournamentDays();
  for (const TDayRow& row : FDays) {
    if (days.ItemByDate(row.Date))
      continue;
    TTournamentDay* day = days.Add();
    day->Date = row.Date;
    day->AllowAvailability = allowAvailability;
    day->Save();
  }
  for (int32_t i = days.Count() - 1; i >= 0; --i) {
    TTournamentDay* day = days[i];
    const TDateTime date = DateOf(day->Date);
    if (std::none_of(FDays.begin(), FDays.end(), [date](const TDayRow& row) { return row.Date == date; }))
      day->Delete();
  }
  days.Sort();
}

void TDayTimesWorkingCopy::SaveTimes(TDM& dm) {
  TTournamentDays& days = FTournament.TournamentDays();
  days.Sort();
  const int32_t dayCount = days.Count();
  const int32_t n = days.NrOfTimesPerDay();
  for (int32_t i = 0; i < dayCount; ++i) {
    TTournamentDay* day = days[i];
    const int32_t slotCount = std::min(n, day->TournamentTimes().Count());
    for (int32_t j = 0; j < slotCount; ++j) {
      FUI.SetProgressFormPosition(RoundInt(double(i * n + j) * 100 / (double(dayCount) * n)));
      const std::optional<TDateTime> time = ReadTime(Cell(j + 1, i + 1));
      day->TournamentTimes()[j]->Time = time.value_or(0);
    }
    day->TournamentTimes().Sort();
  }
  auto saved = dm.OnProgressUpdate;
  dm.OnProgressUpdate = [this](TDM*, int32_t position, int32_t) { FUI.SetProgressFormPosition(position); };
  try {
    SaveTournamentTimes(dm, FTournament);
  } catch (...) {
    dm.OnProgressUpdate = saved;
    throw;
  }
  dm.OnProgressUpdate = saved;
}
