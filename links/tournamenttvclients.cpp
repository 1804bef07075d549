#include "links/tournamenttvclients.h"

#include "foundation/configuration.h"
#include "foundation/exceptions.h"
#include "storage/migrations.h"

TTournamentTVClient* TTournamentTVClients::Add() {
  FItems.push_back(std::make_unique<TTournamentTVClient>());
  return FItems.back().get();
}

TTournamentTVClient* TTournamentTVClients::GetItem(int index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return FItems[size_t(index)].get();
}

void TTournamentTVClients::LoadConfiguration(const TConfiguration& configuration) {
  Clear();
  const QStringList addresses = SplitCommaText(configuration.CableNewsIP);
  const QStringList flags = SplitCommaText(configuration.CableNewsEnabled);
  for (int i = 0; i < addresses.size(); ++i) {
    TTournamentTVClient* client = Add();
    client->IP = addresses[i];
    if (i < flags.size()) {
      bool ok = false;
      const int flag = flags[i].toInt(&ok);
      client->Enabled = (ok ? flag : 1) == 1;
    }
  }
}

void TTournamentTVClients::SaveConfiguration(TConfiguration& configuration) const {
  std::vector<QString> addresses, flags;
  for (const auto& client : FItems) {
    addresses.push_back(client->IP);
    flags.push_back(client->Enabled ? QStringLiteral("1") : QStringLiteral("0"));
  }
  configuration.CableNewsIP = JoinCommaText(addresses);
  configuration.CableNewsEnabled = JoinCommaText(flags);
}

QString JoinCommaText(const std::vector<QString>& items) {
  QStringList parts;
  for (const QString& item : items) {
    bool quote = false;
    for (const QChar c : item)
      quote = quote || c.unicode() <= 32 || c == u',' || c == u'"';
    parts << (quote ? u'"' + QString(item).replace(u'"', QStringLiteral("\"\"")) + u'"' : item);
  }
  return parts.join(u',');
}
