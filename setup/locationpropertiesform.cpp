#include "setup/locationpropertiesform.h"

#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/daytimesworkingcopy.h"
#include "setup/entitychoices.h"
#include "setup/setupdialogs.h"
#include "storage/tournamentdaytables.h"

TLocationPropertiesForm::TLocationPropertiesForm(const TLocationPropertiesContext& context)
    : FTournament(context.Tournament),
      FDM(context.DM),
      FUI(context.UI),
      FDialogs(context.Dialogs),
      FTimeGrid(context.TimeGrid),
      FSurfaces(OrganizationProfile().UseCourtSurfaces),
      FMode(context.Tournament.CourtAvailability) {
  using namespace str::locationproperties;
  if (IsFederationEdition()) {
    PageVisible[lpAddress] = false;
    PageVisible[lpAvailableCourts] = Edition() == edRUREDI;
  }
  FillCountryChoice(Country, FTournament);
  Country.ItemIndex = 0;

  const bool manual = FMode == 0;
  GridEnabled = manual && !FTournament.TournamentDays().IsEmpty();
  GridButtons.Enabled = manual;
  ShowNumbers = manual;

  PageCaptions = {LoadStr(str::locationproperties::General), LoadStr(str::locationproperties::Address),
                  LoadStr(AvailablePage)};
  const QString page = PageCaptions[lpAvailableCourts];
  PageCaptions[lpAvailableCourts] = page.left(page.indexOf(u' ') + 1) + Program().CourtsTerm;
  CountCaption = LoadStr(CountLabel);
  CountCaption.replace(CountCaption.indexOf(QStringLiteral("Court")), 5, Program().CourtTerm);
  CourtColumns = {Program().CourtTerm};
  if (FSurfaces)
    CourtColumns << LoadStr(Surface);
  AddEditButtons.Enabled = FDialogs.Has(TSetupDialog::CourtProperties);
  CreateButton.Enabled = FDialogs.Has(TSetupDialog::CreateCourts);
}

void TLocationPropertiesForm::SetLocation(TLocation* location) {
  FLocation = location;
  Name.Text = location->Name;
  Address.Text = location->Address;
  PostalCode.Text = location->PostalCode;
  City.Text = location->City;
  State.Text = location->State;
  Phone.Text = location->Phone;
  Country.SelectObject(location->Country);
  LoadCourts();
  LoadGrid();
}

void TLocationPropertiesForm::PageChanged(int32_t page) {
  ActivePage = page;
  CountCaption = FillPlaceholders(LoadStr(str::locationproperties::AvailableCount),
                                  {Program().CourtsTermLower, QString::number(CourtCount())});
}

// ---- the available courts grid --------------------------------------------------------------

void TLocationPropertiesForm::LoadGrid() {
  const TTournamentDays& days = FTournament.TournamentDays();
  FSlots = std::max(days.NrOfTimesPerDay(), 0);
  FCells.assign(size_t(days.Count()), QStringList());
  for (int32_t d = 0; d < days.Count(); ++d) {
    QStringList& row = FCells[size_t(d)];
    const TTournamentTimes& times = days[d]->TournamentTimes();
    for (int32_t j = 0; j < FSlots; ++j) {
      const int32_t courts = j < times.Count() ? times[j]->GetLocationCapacity(FLocation) : 0;
      row << (courts > 0 ? QString::number(courts) : QString());
    }
  }
  FHeader = QStringList();
  for (int32_t j = 0; j < FSlots; ++j)
    FHeader << QString();
  SelectedRow = days.IsEmpty() ? 0 : 1;
  SelectedColumn = 1;
  if (days.IsEmpty())
    return;
  const TTournamentTimes& first = days[0]->TournamentTimes();
  for (int32_t j = 0; j < FSlots && j < first.Count(); ++j)
    FHeader[j] = first[j]->AsString();
  ShowTimesOf(1);
}

// The opener's times of the day of grid row `row`, unsaved edits included. Its rows follow
// the dates, as the days do once they are saved; the date finds the row either way.
void TLocationPropertiesForm::ShowTimesOf(int32_t row) {
  if (!FTimeGrid || row < 1 || row > Days())
    return;
  int32_t timeRow = FTimeGrid->RowOfDate(DateOf(FTournament.TournamentDays()[row - 1]->Date));
  if (timeRow <= 0)
    timeRow = row;
  for (int32_t j = 0; j < FSlots; ++j)
    FHeader[j] = FTimeGrid->Cell(j + 1, timeRow);
}

QString TLocationPropertiesForm::DayText(int32_t row) const {
  if (row < 1 || row > Days())
    return {};
  return FormatDayDate(FTournament.TournamentDays()[row - 1]->Date);
}

QString TLocationPropertiesForm::HeaderText(int32_t column) const {
  return column >= 1 && column <= FSlots ? FHeader[column - 1] : QString();
}

QString TLocationPropertiesForm::Cell(int32_t column, int32_t row) const {
  if (row < 1 || row > Days() || column < 1 || column > FSlots)
    return {};
  return FCells[size_t(row - 1)][column - 1];
}

void TLocationPropertiesForm::SetCell(int32_t column, int32_t row, const QString& text) {
  if (row < 1 || row > Days() || column < 1 || column > FSlots)
    return;
  FCells[size_t(row - 1)][column - 1] = text;
}

void TLocationPropertiesForm::SelectCell(int32_t column, int32_t row) {
  SelectedColumn = column;
  SelectedRow = row;
  ShowTimesOf(row);
}

int32_t TLocationPropertiesForm::CellValue(int32_t column, int32_t row) const {
  bool ok = false;
  const int32_t value = Cell(column, row).trimmed().toInt(&ok);
  return ok ? value : 0;
}

bool TLocationPropertiesForm::CellTooMany(int32_t column, int32_t row) const {
  return FMode == 0 && CellValue(column, row) > CourtCount();
}

void TLocationPropertiesForm::ThisDay() {
  // Without a day row there is nothing to fill.
  if (SelectedRow < 1 || SelectedRow > Days())
    return;
  const QString count = QString::number(CourtCount());
  if (!FUI.AskYesNo(TMessageKind::Confirmation,
                    FillPlaceholders(LoadStr(str::locationproperties::SetThisDay),
                                     {Program().CourtsTermLower, DayText(SelectedRow), count})))
    return;
  for (QString& cell : FCells[size_t(SelectedRow - 1)])
    cell = count;
}

void TLocationPropertiesForm::AllDays() {
  const QString count = QString::number(CourtCount());
  if (!FUI.AskYesNo(TMessageKind::Confirmation, FillPlaceholders(LoadStr(str::locationproperties::SetAllDays),
                                                                 {Program().CourtsTermLower, count})))
    return;
  for (QStringList& row : FCells)
    for (QString& cell : row)
      cell = count;
}

void TLocationPropertiesForm::Copy() {
  if (SelectedRow < 1 || SelectedRow > Days()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::daytimes::AddDaysFirst));
    PageChanged(lpAvailableCourts);
    return;
  }
  if (!FDialogs.Has(TSetupDialog::CopyDays))
    return;
  const TTournamentDays& days = FTournament.TournamentDays();
  const std::optional<TCopyDaysResult> result = FDialogs.CopyDays(days[SelectedRow - 1]);
  if (!result || !result->Source)
    return;
  const int32_t source = days.IndexOf(result->Source);
  if (source < 0)
    return;
  const QStringList cells = FCells[size_t(source)];
  for (TTournamentDay* target : result->Targets)
    if (const int32_t row = days.IndexOf(target); row >= 0)
      FCells[size_t(row)] = cells;
}

// ---- apply -------------------------------------------------------------------------------------

TApplyResult TLocationPropertiesForm::Apply() {
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(str::locationproperties::EnterName), &Name, lpGeneral);
  FLocation->Name = Name.Text;
  FLocation->Address = Address.Text;
  FLocation->PostalCode = PostalCode.Text;
  FLocation->City = City.Text;
  FLocation->State = State.Text;
  FLocation->Country = Country.SelectedObject<TCountry>();
  FLocation->Phone = Phone.Text;
  FLocation->Save();

  TTournamentDays& days = FTournament.TournamentDays();
  for (int32_t d = 0; d < days.Count() && d < Days(); ++d) {
    TTournamentTimes& times = days[d]->TournamentTimes();
    for (int32_t j = 0; j < FSlots && j < times.Count(); ++j)
      times[j]->SetLocationCapacity(FLocation, CellValue(j + 1, d + 1));
    times.Sort();
  }
  SaveTournamentTimes(FDM, FTournament);

  for (int32_t i = 0; i < CourtCount(); ++i) {
    TCourt* court = Courts[size_t(i)].Court;
    if (court->SortOrder != i + 1) {
      court->SortOrder = i + 1;
      court->Save();
    }
  }
  return TApplyResult::Success();
}
