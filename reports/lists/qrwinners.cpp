#include "reports/lists/qrwinners.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/eventwinner.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kWinnerLine = PixelsToReportUnits(17);
constexpr int kPosLeft = 484, kTeamLeft = 582, kExtraLeft = 1207;

// A player's value of the extra column.
QString WinnerExtraValue(const TPlayer* player, int32_t extraInfo) {
  if (!player)
    return QString();
  switch (extraInfo) {
    case 1:
      return player->Country ? player->Country->Name : QString();
    case 2:
      return player->Club() ? player->Club()->Name : QString();
    case 3:
      return player->State;
    default:
      return QString();
  }
}

// Whether the partner's value is another one: another country or club record, or a state
// that differs ignoring case.
bool WinnerPartnerDiffers(const TPlayer* first, const TPlayer* second, int32_t extraInfo) {
  switch (extraInfo) {
    case 1:
      return (first ? first->Country : nullptr) != second->Country;
    case 2:
      return (first ? first->Club() : nullptr) != second->Club();
    case 3:
      return (first ? first->State : QString()).compare(second->State, Qt::CaseInsensitive) != 0;
    default:
      return false;
  }
}
}  // namespace

TqrWinners::TqrWinners() : TReportUnit(false) {
  namespace t = str::qrwinners;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kWinnerLine);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandLabel(ColumnHeaderBand1, 0, kPosLeft, LoadStr(t::Event), 8, true);
  AddBandLabel(ColumnHeaderBand1, kPosLeft, kTeamLeft - kPosLeft, LoadStr(t::Pos), 8, true);
  AddBandLabel(ColumnHeaderBand1, kTeamLeft, kExtraLeft - kTeamLeft, LoadStr(t::Name), 8, true);
  QRLabel5 = AddBandLabel(ColumnHeaderBand1, kExtraLeft, 500, {}, 8, true);
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPWINNER"), kWinnerLine);
  QRGroup1->FrameTop = true;
  lblEvent = AddBandLabel(QRGroup1, 0, kPosLeft, {}, 8);
  DetailBand1 = AddBand(TBandKind::Detail, kWinnerLine);
  lblPos = AddBandLabel(DetailBand1, kPosLeft, kTeamLeft - kPosLeft);
  lblTeam = AddBandLabel(DetailBand1, kTeamLeft, kExtraLeft - kTeamLeft);
  lblClub = AddBandLabel(DetailBand1, kExtraLeft, 500);
}

void TqrWinners::Init(const TEventWinnerList* eventWinnerList) {
  EventWinnerList = eventWinnerList;
}

QString TqrWinners::PositionText(int32_t position) {
  if (position > 0)
    return QString::number(position);
  if (position < 0)
    return QStringLiteral("C-%1").arg(-position);
  return QString();
}

QString TqrWinners::ExtraText(const TEventWinner& winner, int32_t extraInfo) {
  const TEntry* entry = winner.Entry;
  if (!entry)
    return QString();
  const TPlayer* first = entry->Player1();
  QString text = WinnerExtraValue(first, extraInfo);
  const TPlayer* second = entry->Player2();
  const bool doubles = winner.Event ? winner.Event->IsDoubles() : entry->Event() && entry->Event()->IsDoubles();
  if (doubles && second && WinnerPartnerDiffers(first, second, extraInfo)) {
    if (!text.isEmpty())
      text += u'/';
    text += WinnerExtraValue(second, extraInfo);
  }
  return text;
}

void TqrWinners::BeforePrint(bool&) {
  namespace t = str::qrwinners;
  index = 0;
  StartRun(LoadStr(t::Title));
  switch (ExtraInfo) {
    case 1:
      QRLabel5->Caption = LoadStr(t::Country);
      break;
    case 2:
      QRLabel5->Caption = LoadStr(t::Club);
      break;
    case 3:
      QRLabel5->Caption = LoadStr(t::State);
      break;
    default:
      QRLabel5->Caption.clear();
  }
}

int TqrWinners::RecordCount() const {
  return EventWinnerList ? EventWinnerList->Count() : 0;
}

void TqrWinners::NeedData(bool& moreData) {
  moreData = EventWinnerList && index < EventWinnerList->Count();
  if (!moreData)
    return;
  const TEventWinner& winner = *EventWinnerList->Items(index);
  lblPos->Caption = PositionText(winner.Position);
  lblEvent->Caption = winner.Draw ? winner.Draw->DrawName() : QString();
  lblTeam->Caption = winner.Entry ? winner.Entry->Caption(false) : QString();
  lblClub->Caption = ExtraText(winner, ExtraInfo);
  GroupKey = QString::number(winner.Event ? winner.Event->ID() : 0) + u'-';
  if (winner.Draw)
    GroupKey += QString::number(winner.Draw->ID());
  ++index;
}
