#include "people/playerdatabaseform.h"

#include "controls/listpictures.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/utilities.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/formatting.h"
#include "storage/playerdatabasecopy.h"

#include <algorithm>

std::optional<TDateTime> PlayerDBDate(const QString& text) {
  if (text.trimmed().isEmpty())
    return std::nullopt;
  return ParseShortDate(text);
}

QString PlayerDBDateText(TDateTime date) {
  return date == 0 ? QString() : FormatDateTime(QStringLiteral("ddddd"), date);
}

QString PlayerDBCaption(const TPlayerDBRow& row) {
  QString caption = row.Text("name") + QStringLiteral(", ") + row.Text("firstname");
  const QString middle = row.Text("middlename");
  if (!middle.isEmpty())
    caption += u' ' + middle;
  return caption;
}

void TPlayerDBCommonFilters::Apply(const TTournament& tournament, TPlayerDBFilter& filter) {
  const std::optional<TDateTime> from = PlayerDBDate(MinDob.Text);
  const std::optional<TDateTime> to = PlayerDBDate(MaxDob.Text);
  MinDobRed = !from && !MinDob.Text.trimmed().isEmpty();
  MaxDobRed = !to && !MaxDob.Text.trimmed().isEmpty();
  // The date boxes bound whole days; a date before 1899 sets no bound.
  filter.DobFrom = from && *from > 0 ? DateOf(*from) : 0;
  filter.DobTo = to && *to > 0 ? DateOf(*to) : 0;
  if (Men.Checked != Women.Checked)
    filter.Gender = Men.Checked ? 1 : 2;
  if (NotEntered.Checked) {
    QStringList entered;
    for (const TPlayer* player : tournament.Players())
      if (!player->MemberID.trimmed().isEmpty())
        entered << player->MemberID;
    filter.NotEntered = entered;
  }
}

QStringList PlayerDBLevels(const TTournament& tournament, const TPlayerDBRow& row) {
  if (tournament.Organization() != 17)
    return {row.Text("level1"), row.Text("level2")};
  QStringList ratings;
  for (const char* column : {"rating1", "rating2"}) {
    const double rating = row.Float(column);
    ratings << (rating == 0 ? QString() : FormatRating(rating));
  }
  return ratings;
}

TPlayerDatabaseForm::TPlayerDatabaseForm(TTournament& tournament, TPlayerDatabase& database,
                                         IUserInterface& ui, const IClock& clock)
    : FTournament(tournament), FDatabase(database), FUI(ui), FClock(clock), FQuery(database) {
  for (TEvent* event : tournament.Events())
    Events.push_back({event->FullName(), event, GetEventStatusImageIndex(int(event->Status())), false});
  BackButton.Caption = QStringLiteral("< Back");
  EditButton.Caption = QStringLiteral("Edit");
  DeleteButton.Caption = QStringLiteral("Delete Player");
  ClearButton.Caption = QStringLiteral("Clear DB");
  ShowPage();
}

QStringList TPlayerDatabaseForm::Columns() const {
  return {QStringLiteral("Name"), Program().MemberIDCaption, QStringLiteral("DOB"),    QStringLiteral("Club"),
          QStringLiteral("L1"),   QStringLiteral("L2"),      QStringLiteral("Entered")};
}

void TPlayerDatabaseForm::Refresh() {
  TPlayerDBFilter filter;
  Filters.Apply(FTournament, filter);
  filter.Name = SearchName.Text.trimmed().remove(u'[');
  filter.MemberID = SearchNr.Text.trimmed();
  if (WithEmail.Checked != WithoutEmail.Checked)
    filter.Email = WithEmail.Checked ? TPresence::With : TPresence::Without;
  if (WithMobile.Checked != WithoutMobile.Checked)
    filter.Mobile = WithMobile.Checked ? TPresence::With : TPresence::Without;
  FQuery.Open(filter);
  ++Generation;
  CountLabel.Text = LoadStr(str::playerdatabase::Count).arg(FQuery.Count());
  std::vector<int32_t> kept;
  for (const int32_t row : Selected)
    if (row < FQuery.Count())
      kept.push_back(row);
  Selected = kept;
  if (Focused >= FQuery.Count())
    Focused = -1;
}

void TPlayerDatabaseForm::SearchChanged() {
  Refresh();
  Selected.clear();
  Focused = -1;
  if (FQuery.Count() > 0)
    Select(0);
}

void TPlayerDatabaseForm::Select(int32_t row) {
  Selected.clear();
  Focused = row;
  if (row >= 0 && row < FQuery.Count())
    Selected.push_back(row);
}

bool TPlayerDatabaseForm::NameKey(int32_t delta) {
  if (Selected.empty())
    return false;
  const int32_t current = Focused >= 0 ? Focused : Selected.front();
  Select(std::clamp(current + delta, 0, FQuery.Count() - 1));
  return true;
}

int32_t TPlayerDatabaseForm::FindRow(const QString& text) {
  return FQuery.FindMemberID(text);
}

TPlayerDBListRow TPlayerDatabaseForm::Row(int32_t index) {
  const TPlayerDBRow row = FQuery.Row(index);
  TPlayerDBListRow item;
  item.ID = row.ID;
  item.Picture = listpictures::PlayerPicture(row.Integer("gender"));
  item.Caption = PlayerDBCaption(row);
  const QString memberId = row.Text("memberid");
  item.SubItems << memberId << PlayerDBDateText(row.Date("dob")) << row.Text("club")
                << PlayerDBLevels(FTournament, row);
  item.SubItems << LoadStr(FTournament.Players().ItemByMemberID(memberId) ? str::playerdatabase::Yes
                                                                          : str::playerdatabase::No);
  return item;
}

void TPlayerDatabaseForm::Add() {
  const auto add = [this](int32_t row) {
    const TPlayerDBListRow item = Row(row);
    if (std::none_of(AddList.begin(), AddList.end(),
                     [&](const TPlayerDBListRow& i) { return i.ID == item.ID; })) {
      TPlayerDBListRow added;
      added.Caption = item.Caption;
      added.Picture = item.Picture;
      added.ID = item.ID;
      AddList.push_back(added);
    }
  };
  // Several rows: every row is looked at, in list order.
  std::vector<int32_t> rows = Selected;
  std::sort(rows.begin(), rows.end());
  for (const int32_t row : rows)
    add(row);
}

void TPlayerDatabaseForm::Remove() {
  if (AddSelected < 0 || AddSelected >= int32_t(AddList.size()))
    return;
  AddList.erase(AddList.begin() + AddSelected);
  AddSelected = std::min<int32_t>(AddSelected, int32_t(AddList.size()) - 1);
}

void TPlayerDatabaseForm::Edit() {
  if (Selected.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::playerdatabase::SelectPlayer));
    return;
  }
  const int64_t id = FQuery.ID(Focused >= 0 ? Focused : Selected.front());
  if (!EditRecord || !EditRecord(id))
    return;
  Refresh();
  // The edited row stays selected wherever its new name puts it.
  Select(FQuery.RowOfID(id));
}

void TPlayerDatabaseForm::DeletePlayer() {
  if (Selected.empty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::playerdatabase::SelectPlayer));
    return;
  }
  const int32_t row = Focused >= 0 ? Focused : Selected.front();
  const TPlayerDBListRow item = Row(row);
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::playerdatabase::DeletePlayer).arg(item.Caption)))
    return;
  FDatabase.DeletePlayer(item.ID);
  Selected.clear();
  Focused = -1;
  Refresh();
}

void TPlayerDatabaseForm::ClearDB() {
  if (!FUI.AskYesNo(TMessageKind::Warning, LoadStr(str::playerdatabase::ClearDatabase)))
    return;
  TBusyCursor busy(FUI);
  FDatabase.Clear();
  Selected.clear();
  Focused = -1;
  Refresh();
}

void TPlayerDatabaseForm::ShowPage() {
  NextButton.Caption = LoadStr(Page == 0 ? str::playerdatabase::Next : str::playerdatabase::Finish);
  BackButton.Enabled = Page != 0;
  EditButton.Visible = DeleteButton.Visible = ClearButton.Visible = Page == 0;
}

void TPlayerDatabaseForm::Next() {
  if (Page == 0) {
    Page = 1;
    ShowPage();
    return;
  }
  {
    TBusyCursor busy(FUI);
    Kopieer();
  }
  Finished = true;
}

void TPlayerDatabaseForm::Back() {
  if (Page == 0)
    return;
  Page = 0;
  ShowPage();
}

void TPlayerDatabaseForm::Kopieer() {
  std::vector<int64_t> ids;
  for (const TPlayerDBListRow& item : AddList)
    ids.push_back(item.ID);
  std::vector<TEvent*> events;
  for (const TCheckRow& row : Events)
    if (row.Checked)
      events.push_back(static_cast<TEvent*>(const_cast<void*>(row.Object)));
  if (!ids.empty())
    CopyPlayerDatabaseRows(FTournament, FDatabase, ids, events, AddedPlayers, FClock.Now());
}
