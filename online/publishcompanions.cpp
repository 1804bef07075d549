#include "online/publishcompanions.h"

#include "model/venue/tournamentday.h"
#include "online/offmainthread.h"
#include "foundation/xmlnode.h"
#include "online/xjxsync.h"

#include <QTime>

namespace {
constexpr int32_t MinutesPerDay = 24 * 60;

QString HalfHourText(int32_t minutes) {
  return QString::asprintf("%.02d:%.02d", minutes / 60, minutes % 60);
}

int32_t MinutesOf(TDateTime time) {
  const double fraction = time - double(int64_t(time));
  return int32_t(fraction * MinutesPerDay + 0.5) % MinutesPerDay;
}

TDateTime TimeOfMinutes(int32_t minutes) { return TDateTime(minutes) / MinutesPerDay; }

// The half hours from 07:00 to 23:30.
void AddDayHalfHours(TChoiceField& list) {
  for (int32_t minutes = 7 * 60; minutes <= 23 * 60 + 30; minutes += 30)
    list.Add(HalfHourText(minutes), minutes);
}

bool IsMidnightHour(TDateTime time) { return MinutesOf(time) < 60; }

void AddStructureNodes(const TXJXSync& reply, TXMLNode* parent, std::vector<TSelectStructureForm::TNode>& into) {
  for (int i = 0; parent && i < parent->Nodes().Count(); ++i) {
    TXMLNode* group = parent->Nodes().GetItem(i);
    if (group->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) != 0)
      continue;
    TSelectStructureForm::TNode node;
    node.Name = reply.GetItemAsString(group, QStringLiteral("Name"));
    AddStructureNodes(reply, reply.GetGroup(group, QStringLiteral("Groups")), node.Children);
    into.push_back(std::move(node));
  }
}
}  // namespace

void TTournamentDayPropertiesForm::SetTournamentDay(TTournamentDay* day) {
  FDay = day;
  Day.Text = day->AsString();
  Allow.Checked = day->AllowAvailability;
  Start.Clear();
  Start.Add(QString(), 0);
  AddDayHalfHours(Start);
  End.Clear();
  AddDayHalfHours(End);
  End.Add(HalfHourText(0), 0);
  // A stored time in the midnight hour shows as the list's "not set" entry.
  if (IsMidnightHour(day->StartAvailability))
    Start.ItemIndex = 0;
  else
    Start.SelectCode(MinutesOf(day->StartAvailability));
  if (IsMidnightHour(day->EndAvailability))
    End.ItemIndex = End.Count() - 1;
  else
    End.SelectCode(MinutesOf(day->EndAvailability));
  AllowChanged();
}

void TTournamentDayPropertiesForm::AllowChanged() {
  Start.Enabled = Allow.Checked;
  End.Enabled = Allow.Checked;
}

TApplyResult TTournamentDayPropertiesForm::ApplyDay() {
  if (Allow.Checked) {
    const TDateTime start = TimeOfMinutes(int32_t(Start.SelectedCode(0)));
    const TDateTime end = TimeOfMinutes(int32_t(End.SelectedCode(0)));
    if (start != 0 && end != 0 && start >= end)
      return TApplyResult::Failure(QStringLiteral("The start-time must be earlier than the end-time."), &Start);
    FDay->StartAvailability = start;
    FDay->EndAvailability = end;
  }
  FDay->AllowAvailability = Allow.Checked;
  FDay->Save();
  return TApplyResult::Success();
}

void TSelectStructureForm::Build() {
  Nodes.clear();
  TXJXSync request(QStringLiteral("GETORGANIZATIONSTRUCTURETREELIST"), Transport);
  if (RunOffMainThread([&request] { return request.Synchronize(); }) != syncOk)
    return;
  AddStructureNodes(request, request.ResultNode(), Nodes);
}
