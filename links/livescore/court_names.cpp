// How the court shows the names of its players and officials.
#include "links/livescore/court.h"

#include <algorithm>

namespace livescore {

namespace {
QString Joined(const QString& a, const QString& b) {
  return (a + u' ' + b).trimmed();
}

// The casual name with the given text in place of the first name.
QString CasualWith(const TCourtPlayer& player, const QString& first) {
  if (player.NameTypeID == 1)
    return Joined(player.LastName, first);
  return Joined(Joined(first, player.MiddleName), player.LastName);
}

QString Cut(const QString& text, int length) {
  return text.left(std::max(0, length));
}
}  // namespace

QString TCourt::PlayerName(int team, int nr) const {
  const TCourtPlayer& player = Player(team, nr);
  if (player.NameTypeID == 1)
    return Joined(player.LastName, player.FirstName);
  const QString given = Joined(player.FirstName, player.MiddleName);
  if (!given.isEmpty() && !player.LastName.isEmpty())
    return player.LastName + QStringLiteral(", ") + given;
  // A player without a last name has no full name, whatever the first name.
  return player.LastName;
}

QString TCourt::PlayerNameCasual(int team, int nr) const {
  const TCourtPlayer& player = Player(team, nr);
  return CasualWith(player, player.FirstName);
}

QString TCourt::PlayerNameCasualFlag(int team, int nr) const {
  const TCourtPlayer& player = Player(team, nr);
  QString name = PlayerNameCasual(team, nr);
  if (!player.Flag.isEmpty())
    name += u'(' + player.Flag + u')';
  return name;
}

QString TCourt::PlayerInitial(int team, int nr) const {
  const QString& first = Player(team, nr).FirstName;
  if (first.isEmpty())
    return QString();
  // A character outside the basic plane is two code units; keep them together.
  return first.left(first.at(0).isHighSurrogate() && first.size() > 1 ? 2 : 1);
}

QString TCourt::FormatOfficialName(int nr) const {
  const TCourtOfficial& official = Official(nr);
  if (official.NameTypeID == 1)
    return Joined(official.Name, official.FirstName);
  return Joined(official.FirstName, official.Name);
}

QString TCourt::FormatTeamDoubles(int team, int maxLength) const {
  const QString& last1 = Player(team, 1).LastName;
  const QString& last2 = Player(team, 2).LastName;
  const QString joined = last1 + u'/' + last2;
  if (joined.size() <= maxLength)
    return joined;
  const int half = maxLength / 2;
  return Cut(last1, half) + u'/' + Cut(last2, half);
}

QString TCourt::FormatTeamTriples(int team, int maxLength) const {
  const QString& last1 = Player(team, 1).LastName;
  const QString& last2 = Player(team, 2).LastName;
  const QString& last3 = Player(team, 3).LastName;
  QString text = last1 + u'/' + last2;
  if (text.size() <= maxLength)
    return text;
  const int half = maxLength / 2;
  text = Cut(last1, half) + u'/' + Cut(last2, half);
  if (text.size() <= maxLength)
    return text;
  return Cut(last1, half) + u'/' + Cut(last2, half) + u'/' + Cut(last3, half);
}

QString TCourt::FormatPlayerNameCasual(int team, int nr, int maxLength) const {
  const TCourtPlayer& player = Player(team, nr);
  QString name = PlayerNameCasual(team, nr);
  if (name.size() <= maxLength)
    return name;
  const QString initial = PlayerInitial(team, nr);
  name = CasualWith(player, initial.isEmpty() ? QString() : initial + u'.');
  if (name.size() <= maxLength)
    return name;
  name = CasualWith(player, QString());
  if (name.size() > maxLength && maxLength > 2)
    name = name.left(maxLength - 2) + QStringLiteral("...");
  return name;
}

}  // namespace livescore
