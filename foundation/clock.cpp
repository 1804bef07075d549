#include "foundation/clock.h"

#include <QDateTime>

TDateTime TSystemClock::Now() const { return FromQDateTime(QDateTime::currentDateTime()); }
