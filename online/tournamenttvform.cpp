#include "online/tournamenttvform.h"

#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "online/publishform.h"
#include "online/syncsettings.h"

#include <algorithm>

TTournamentTVForm::TTournamentTVForm(TServices services) : S(std::move(services)) {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  Locations.push_back({QStringLiteral("<All>"), 0});
  for (TLocation* location : t.Locations())
    Locations.push_back({location->Name, location->ID()});
  std::stable_sort(Locations.begin(), Locations.end(),
                   [](const TChoice& a, const TChoice& b) { return a.Text < b.Text; });
  for (TEvent* event : t.Events())
    for (TDraw* draw : event->Draws())
      Draws.push_back({draw, draw->DrawName(), draw->ShowOnTTV});
  Days = {QStringLiteral("<All>"), QStringLiteral("<None>")};
  for (TTournamentDay* day : t.TournamentDays())
    Days << QStringLiteral("Until ") + FormatDayDate(day->Date);

  AutoUpdate = S.Configuration->UpdateCableNews;
  if (S.LoadClients)
    Clients = S.LoadClients();
  Port = QString::number(S.Configuration->CableNewsPort);
  const int32_t location = st.GetSettingInteger(QStringLiteral("TournamentTVLocation"), 0);
  LocationIndex = -1;
  for (size_t k = 0; k < Locations.size(); ++k)
    if (Locations[k].ID == location)
      LocationIndex = static_cast<int32_t>(k);
  MaxScheduled = QString::number(t.MaxTVScheduledMatches);
  MaxFinished = QString::number(t.MaxTVFinishedMatches);
  ScheduledFrom = FormatShortTime(t.TVScheduledTime1);
  ScheduledTo = FormatShortTime(t.TVScheduledTime2);
  FinishedFrom = FormatShortTime(t.TVFinishedTime1);
  FinishedTo = FormatShortTime(t.TVFinishedTime2);
  DaysIndex = st.GetSettingInteger(QStringLiteral("TVScheduledMatches"), 0);
  if (DaysIndex < 0 || DaysIndex >= Days.size())
    DaysIndex = 0;
}

void TTournamentTVForm::Add(const QString& address) {
  Clients.push_back({address.left(50), true});
}

void TTournamentTVForm::Delete(int32_t row) {
  if (row >= 0 && row < static_cast<int32_t>(Clients.size()))
    Clients.erase(Clients.begin() + row);
}

void TTournamentTVForm::CheckAllDraws(bool checked) {
  for (TDrawRow& row : Draws)
    row.Checked = checked;
}

void TTournamentTVForm::Save() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  for (TDrawRow& row : Draws)
    if (row.Draw->ShowOnTTV != row.Checked) {
      row.Draw->ShowOnTTV = row.Checked;
      row.Draw->Save();
    }
  S.Configuration->UpdateCableNews = AutoUpdate;
  bool ok = false;
  const int port = Port.trimmed().toInt(&ok);
  S.Configuration->CableNewsPort = ok ? port : 13333;
  if (S.SaveClients)
    S.SaveClients(Clients);
  st.SetSettingInteger(QStringLiteral("TournamentTVLocation"),
                       LocationIndex > 0 && LocationIndex < static_cast<int32_t>(Locations.size())
                           ? Locations[LocationIndex].ID
                           : 0);
  const TDateTime lastMinute = EncodeTime(23, 59, 0, 0);
  t.MaxTVScheduledMatches = MaxScheduled.trimmed().toInt();
  t.MaxTVFinishedMatches = MaxFinished.trimmed().toInt();
  t.TVScheduledTime1 = ParsePublishTime(ScheduledFrom).value_or(0);
  t.TVScheduledTime2 = ParsePublishTime(ScheduledTo).value_or(lastMinute);
  t.TVFinishedTime1 = ParsePublishTime(FinishedFrom).value_or(0);
  t.TVFinishedTime2 = ParsePublishTime(FinishedTo).value_or(lastMinute);
  if (DaysIndex >= 0)
    t.TVDisplayDays = DaysIndex;
  st.SetSettingInteger(QStringLiteral("MaxTVScheduledMatches"), t.MaxTVScheduledMatches);
  st.SetSettingFloat(QStringLiteral("TVScheduledTime1"), t.TVScheduledTime1);
  st.SetSettingFloat(QStringLiteral("TVScheduledTime2"), t.TVScheduledTime2);
  st.SetSettingInteger(QStringLiteral("MaxTVFinishedMatches"), t.MaxTVFinishedMatches);
  st.SetSettingFloat(QStringLiteral("TVFinishedTime1"), t.TVFinishedTime1);
  st.SetSettingFloat(QStringLiteral("TVFinishedTime2"), t.TVFinishedTime2);
  st.SetSettingInteger(QStringLiteral("TVScheduledMatches"), t.TVDisplayDays);
}

void TTournamentTVForm::Close() {
  Save();
  if (S.SendUpdate)
    S.SendUpdate();
}

void TTournamentTVForm::Test() {
  Save();
  if (!S.SendNow)
    return;
  const QStringList failed = S.SendNow();
  if (!failed.isEmpty())
    S.UI->ShowMessage(TMessageKind::Error,
                      QStringLiteral("The data could not be delivered to the following IP(s):\r\n") +
                          failed.join(QStringLiteral("\r\n")));
}
