#include "model/draw.h"
#include "model/link.h"
#include "model/tournament.h"
#include "model/vocabulary.h"

#include <cstdlib>

void TLink::GenerateName() {
  if (!FSourceDraw)
    return;
  const QString& drawName = FSourceDraw->Name;
  if (FSourceDraw->DrawType != drawTypeQualifying) {
    Name = QStringLiteral("%1 #%2").arg(drawName).arg(SourceRanking);
    return;
  }
  // One organization names its qualifying links without places: their places are drawn later.
  const TTournament* tournament = Tournament();
  const bool unplaced = tournament && tournament->Organization() == 31;
  if (InternalSourceRanking >= 0)
    Name = unplaced ? LoadStr(str::link::Qualifier)
                    : QStringLiteral("%1 - Q%2").arg(drawName).arg(SourceRanking);
  else if (unplaced)
    Name = QStringLiteral("%1 - %2").arg(drawName, LoadStr(str::link::Loser));
  else
    Name =
        QStringLiteral("%1 - %2 Q%3").arg(drawName, LoadStr(str::link::Loser)).arg(std::abs(SourceRanking));
}
