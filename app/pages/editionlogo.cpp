#include "app/pages/editionlogo.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"

QString MalvoriLogoMember(const TTournament& tournament) {
  if (Edition() != edMVJX)
    return QString();
  for (const TEvent* event : tournament.Events())
    if (event->Grading == 4)
      return QStringLiteral("logo\\mvjx_grading4.png");
  return QStringLiteral("logo\\mvjx.png");
}

void UpdateMalvoriLogo(TTournament& tournament) {
  const QString member = MalvoriLogoMember(tournament);
  if (member.isEmpty())
    return;
  QByteArray picture;
  // A missing or unreadable archive leaves the tournament without the edition's logo.
  try {
    if (!ReadSysArchiveMember(member, picture))
      picture.clear();
  } catch (const Exception&) {
    picture.clear();
  }
  tournament.LogoPicture = picture;
}
