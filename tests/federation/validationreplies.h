#pragma once

#include "model/people/player.h"
#include "tests/online/syncfakes.h"

#include <QString>
#include <cstdint>

// Reply documents of the validation exchange as the tests write them.
namespace validationreplies {

inline QString Item(const char* id, const char* type, const QString& value) {
  return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"%2\">%3</ITEM>")
      .arg(QLatin1String(id), QLatin1String(type), value);
}
inline QString Int(const char* id, int32_t value) {
  return Item(id, "Integer", QString::number(value));
}
inline QString Str(const char* id, const QString& value) {
  return Item(id, "String", value);
}
inline QString Float(const char* id, const char* value) {
  return Item(id, "Float", QLatin1String(value));
}
inline QString Bool(const char* id, bool value) {
  return Item(id, "Bool", value ? QStringLiteral("true") : QStringLiteral("false"));
}
inline QString Group(const char* id, const QString& content) {
  return QStringLiteral("<GROUP ID=\"%1\">%2</GROUP>").arg(QLatin1String(id), content);
}
// One player's reply group.
inline QString PlayerReply(const TPlayer* player, int32_t status, const QString& more = QString()) {
  return Group("Player", Int("ID", player->ID()) + Group("Validation", Int("Status", status)) + more);
}
inline QString Players(const QString& groups) {
  return TScriptedTransport::Reply(Group("Result", Group("Tournament", Group("Players", groups))));
}

}  // namespace validationreplies
