#include "links/tournamenttv.h"

#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/xmlescape.h"
#include "links/linkframe.h"
#include "links/linkpayload.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/sportsetup.h"
#include "storage/settings.h"

#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace {
QString Escaped(const QString& text) {
  QString out;
  XmlEscapeAttributeAppend(out, text);
  return out;
}

// Milliseconds since midnight, the way every time of day here is compared.
int32_t TimeOfDayMs(TDateTime value) {
  return DateTimeToTimeStamp(value).Time;
}

bool SameDay(TDateTime a, TDateTime b) {
  return DateTimeToTimeStamp(a).Date == DateTimeToTimeStamp(b).Date;
}

void AddOnceTo(std::vector<TMatch*>& list, TMatch* match) {
  if (std::find(list.begin(), list.end(), match) == list.end())
    list.push_back(match);
}

// Delivers one payload to one screen: connect, write the frame, close. No answer is read.
bool DeliverTo(const QString& host, quint16 port, const QByteArray& payload) {
  QTcpSocket socket;
  socket.connectToHost(host, port);
  if (!socket.waitForConnected(TTournamentTV::DeliveryTimeOut))
    return false;
  const bool written = WriteLinkFrame(socket, payload, TTournamentTV::DeliveryTimeOut);
  socket.disconnectFromHost();
  if (socket.state() != QAbstractSocket::UnconnectedState)
    socket.waitForDisconnected(TTournamentTV::DeliveryTimeOut);
  socket.abort();
  return written;
}
}  // namespace

TTournamentTV::TTournamentTV(TTournament& tournament, TConfiguration& configuration, const IClock& clock)
    : FTournament(tournament), FConfiguration(configuration), FClock(clock) {}

// ---- what the document selects -------------------------------------------------------------

const TLocation* TTournamentTV::LocationFilter() const {
  if (!FSettings || FTournament.Locations().Count() <= 1)
    return nullptr;
  const int32_t id = FSettings->GetSettingInteger(QStringLiteral("TournamentTVLocation"), 0);
  for (TLocation* location : FTournament.Locations())
    if (location->ID() == id && id != 0)
      return location;
  return nullptr;
}

bool TTournamentTV::InLocation(const TMatch* match, const TLocation* location) {
  return !location || match->CalcLocation() == location;
}

TDateTime TTournamentTV::DisplayDate() const {
  const TDateTime today = FClock.Now();
  for (TTournamentDay* day : FTournament.TournamentDays())
    if (SameDay(day->Date, today))
      return DateOf(day->Date);
  return FTournament.TournamentDays().Count() > 0 ? DateOf(FTournament.TournamentDays()[0]->Date) : 0;
}

std::vector<TMatch*> TTournamentTV::OnCourtMatches() const {
  const TLocation* location = LocationFilter();
  std::vector<TMatch*> matches;
  for (TCourt* court : FTournament.Courts()) {
    TMatch* match = court->Match();
    if (match && (!location || !match->Court() || match->Court()->Location() == location))
      matches.push_back(match);
  }
  return matches;
}

std::vector<TMatch*> TTournamentTV::FinishedTVMatches(bool force) const {
  std::vector<TMatch*> matches;
  const TDateTime date = DisplayDate();
  const TLocation* location = LocationFilter();
  const int32_t earliest = TimeOfDayMs(FTournament.TVFinishedTime1);
  const int32_t latest = TimeOfDayMs(FTournament.TVFinishedTime2);
  for (TMatch* match : FTournament.FinishedMatches()) {
    if (!force) {
      const int32_t end = TimeOfDayMs(match->EndTime);
      if (!SameDay(match->PlayTime(), date) || end < earliest || end > latest || !InLocation(match, location))
        continue;
    }
    matches.push_back(match);
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const TMatch* a, const TMatch* b) { return a->EndTime > b->EndTime; });
  if (int32_t(matches.size()) > FTournament.MaxTVFinishedMatches)
    matches.resize(size_t(std::max(0, FTournament.MaxTVFinishedMatches)));
  return matches;
}

std::vector<TMatch*> TTournamentTV::ScheduledTVMatches(bool force) const {
  std::vector<TMatch*> matches;
  const TDateTime date = DisplayDate();
  for (TOrderOfPlay* order : FTournament.OrderOfPlays())
    if (order->TournamentDay && SameDay(order->TournamentDay->Date, date)) {
      if (order->IsUsed()) {
        TMatchList upcoming;
        order->GetUpcomingMatches(upcoming);
        for (TMatch* match : upcoming)
          AddOnceTo(matches, match);
      }
      break;
    }
  const TLocation* location = LocationFilter();
  const int32_t earliest = TimeOfDayMs(FTournament.TVScheduledTime1);
  const int32_t latest = TimeOfDayMs(FTournament.TVScheduledTime2);
  for (TMatch* match : FTournament.ScheduledMatches()) {
    if (match->OnCourt())
      continue;
    if (force) {
      if (match->SubMatchOnCourt() || match->Duration() >= 5)
        continue;
    } else {
      const int32_t time = TimeOfDayMs(match->PlayTime());
      if (!SameDay(match->PlayTime(), date) || match->StartTime != 0 || time < earliest || time > latest ||
          !InLocation(match, location))
        continue;
    }
    AddOnceTo(matches, match);
  }
  std::stable_sort(matches.begin(), matches.end(), [](const TMatch* a, const TMatch* b) {
    if (a->PlayTime() != b->PlayTime())
      return a->PlayTime() < b->PlayTime();
    return a->matchOrder < b->matchOrder;
  });
  if (int32_t(matches.size()) > FTournament.MaxTVScheduledMatches)
    matches.resize(size_t(std::max(0, FTournament.MaxTVScheduledMatches)));
  return matches;
}

QString TTournamentTV::StatsText() const {
  QStringList captions;
  for (const TStat* stat : FTournament.StatList()) {
    QString caption = stat->Caption;
    bool quote = false;
    for (const QChar c : caption)
      quote = quote || c.unicode() <= 32 || c == u',' || c == u'\'';
    if (quote)
      caption = u'\'' + caption.replace(u'\'', QStringLiteral("''")) + u'\'';
    captions << caption;
  }
  return captions.join(u',');
}

// ---- documents -----------------------------------------------------------------------------

QStringList TTournamentTV::TournamentTVDocumentLines(bool force) const {
  QStringList lines;
  lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
  lines << QStringLiteral(
               "<TOURNAMENT%1 Product=\"JX\" Sport=\"%2\" Version=\"%3\" ClubName=\"%4\" Organization=\"%5\" "
               "Stats=\"%6\">")
               .arg(DocumentVersion)
               .arg(FTournament.Sport())
               .arg(DocumentVersion)
               .arg(Escaped(FTournament.ClubName))
               .arg(FTournament.Organization())
               .arg(Escaped(StatsText()));
  lines << QStringLiteral(" <SETTINGS>");
  if (FTournament.Show0_0)
    lines << QStringLiteral(" <SHOW0_0>1</SHOW0_0>");
  lines << QStringLiteral(" </SETTINGS>") << QStringLiteral("<MATCHES>") << QStringLiteral(" <ONCOURT>");
  for (const TMatch* match : OnCourtMatches())
    lines << match->AsXML();
  lines << QStringLiteral(" </ONCOURT>") << QStringLiteral(" <FINISHED>");
  for (const TMatch* match : FinishedTVMatches(force))
    lines << match->AsXML();
  lines << QStringLiteral(" </FINISHED>") << QStringLiteral(" <SCHEDULED>");
  for (const TMatch* match : ScheduledTVMatches(force))
    lines << match->AsXML();
  lines << QStringLiteral(" </SCHEDULED>") << QStringLiteral("</MATCHES>") << QStringLiteral("<EVENTS>");
  for (TEvent* event : FTournament.Events())
    event->AsXML(lines);
  lines << QStringLiteral("</EVENTS>") << QStringLiteral("<KORVELDRAWS>");
  if (DrawViewsXML)
    for (TEvent* event : FTournament.Events())
      for (TDraw* draw : event->Draws())
        DrawViewsXML(draw, lines);
  lines << QStringLiteral("</KORVELDRAWS>");
  const TDateTime date = DisplayDate();
  for (const TOrderOfPlay* order : FTournament.OrderOfPlays())
    if (order->TournamentDay && SameDay(order->TournamentDay->Date, date) && order->IsUsed()) {
      lines << QStringLiteral("<OOPS>");
      order->AsXML(lines);
      lines << QStringLiteral("</OOPS>");
    }
  lines << QStringLiteral("</TOURNAMENT%1>").arg(DocumentVersion);
  return lines;
}

QStringList TTournamentTV::CommandLines(const QString& display, const QString& parameter1,
                                        const QString& parameter2, const QString& parameter3) {
  return {QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>"),
          QStringLiteral("<COMMAND DISPLAY=\"%1\" PARAMETER1=\"%2\" PARAMETER2=\"%3\" PARAMETER3=\"%4\">")
              .arg(Escaped(display), Escaped(parameter1), Escaped(parameter2), Escaped(parameter3)),
          QStringLiteral("</COMMAND>")};
}

QByteArray TTournamentTV::DocumentPayload(const QStringList& lines) {
  QString text = QString(QChar(0xFEFF));
  for (const QString& line : lines)
    text += line + QStringLiteral("\r\n");
  return LinkTextToPayload(text);
}

// ---- sending -------------------------------------------------------------------------------

void TTournamentTV::SendTournamentTVUpdate() {
  WriteTournamentTVDocument(false);
  DumpTournamentStructureXml();
}

void TTournamentTV::SendTournamentTVDocumentNow(std::function<void(const QString& failed)> reply) {
  WriteTournamentTVDocument(true, std::move(reply));
}

void TTournamentTV::WriteTournamentTVDocument(bool force, std::function<void(const QString& failed)> reply) {
  if (!force && !FConfiguration.UpdateCableNews)
    return;
  SendTournamentTVDocument(TournamentTVDocumentLines(force), force, std::move(reply));
}

void TTournamentTV::SendTournamentTVDocument(const QStringList& lines, bool force,
                                             std::function<void(const QString& failed)> reply) {
  Deliver(DocumentPayload(lines), force, std::move(reply));
}

void TTournamentTV::SendTournamentTVCommand(const QString& display, const QString& parameter1,
                                            const QString& parameter2, const QString& parameter3,
                                            std::function<void(const QString& failed)> reply) {
  if (!FConfiguration.UpdateCableNews)
    return;
  Deliver(DocumentPayload(CommandLines(display, parameter1, parameter2, parameter3)), false,
          std::move(reply));
}

void TTournamentTV::Deliver(const QByteArray& payload, bool force,
                            std::function<void(const QString& failed)> reply) {
  std::vector<TDelivery> targets;
  for (int i = 0; i < FClients.Count(); ++i)
    if (force || FClients.GetItem(i)->Enabled)
      targets.push_back({i, FClients.GetItem(i)->IP, false});
  const quint16 port = quint16(FConfiguration.CableNewsPort);
  FWorker.Post<std::vector<TDelivery>>(
      [targets, payload, port]() mutable {
        for (TDelivery& target : targets)
          target.Delivered = DeliverTo(target.IP, port, payload);
        return targets;
      },
      [this, reply = std::move(reply)](std::vector<TDelivery> deliveries) { Delivered(deliveries, reply); });
}

void TTournamentTV::Delivered(const std::vector<TDelivery>& deliveries,
                              const std::function<void(const QString&)>& reply) {
  QString failed;
  for (const TDelivery& delivery : deliveries) {
    if (!delivery.Delivered)
      failed += delivery.IP + QStringLiteral("\r\n");
    // The list may have changed while the screens were reached: a client counts only when
    // it is still the one that was sent to.
    if (delivery.Index >= FClients.Count() || FClients.GetItem(delivery.Index)->IP != delivery.IP)
      continue;
    TTournamentTVClient* client = FClients.GetItem(delivery.Index);
    if (delivery.Delivered) {
      client->ErrorCount = 0;
      continue;
    }
    if (++client->ErrorCount < FailuresToDisable)
      continue;
    client->Enabled = false;
    client->ErrorCount = 0;
    FClients.SaveConfiguration(FConfiguration);
    if (OnError)
      OnError(LoadStr(str::links::TournamentTVDisabled).arg(client->IP));
  }
  if (reply)
    reply(failed);
}
