#pragma once

#include <QString>

class TTournament;

// The MVJX edition shows its logo with an extra mark while any event of the tournament is of
// grading 4. The member of the system archive that holds the logo the tournament should show;
// empty in the other editions.
QString MalvoriLogoMember(const TTournament& tournament);

// After every load: in MVJX the tournament's logo picture becomes that member (empty when the
// archive lacks it); the other editions keep theirs.
void UpdateMalvoriLogo(TTournament& tournament);
