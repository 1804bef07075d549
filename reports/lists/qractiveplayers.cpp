#include "reports/lists/qractiveplayers.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kActiveLine = PixelsToReportUnits(16);

// The round of the entry's next match from one of its positions; none when the position
// yields none: in a round robin its own round while a match of its group is open, elsewhere
// the round of the undecided match its winner goes to.
std::optional<QString> NextRound(const TMatch* position) {
  if (position->Draw() && position->Draw()->IsRoundRobin()) {
    TMatchList group;
    position->GetPouleMatches(group);
    for (const TMatch* match : group)
      if (match->IsPlayable() && match->Winner() == 0)
        return position->RoundName;
    return std::nullopt;
  }
  const TMatch* next = position->WinnerTo();
  if (next && next->Winner() == 0 && next->ScoreStatus() == 0)
    return next->RoundName;
  return std::nullopt;
}

TQRKorvelLabel* AddActiveLabel(TReportBand* band, int left, int width, const QString& caption = {}) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Left = left;
  label->Width = width;
  label->Height = kActiveLine;
  label->Caption = caption;
  label->Font.Size = 8;
  return label;
}
}  // namespace

TqrActivePlayers::TqrActivePlayers() : TReportUnit(false) {
  namespace t = str::qractiveplayers;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kActiveLine);
  ColumnHeaderBand1->FrameBottom = true;
  for (TQRKorvelLabel* heading : {AddActiveLabel(ColumnHeaderBand1, 0, 600, LoadStr(t::Name)),
                                  AddActiveLabel(ColumnHeaderBand1, 600, 80, LoadStr(t::Count)),
                                  AddActiveLabel(ColumnHeaderBand1, 680, 1100, LoadStr(t::Event))})
    heading->Font.Bold = true;
  DetailBand1 = AddBand(TBandKind::Detail, kActiveLine);
  lblName = AddActiveLabel(DetailBand1, 0, 600);
  lblCount = AddActiveLabel(DetailBand1, 600, 80);
  lblEvent = AddActiveLabel(DetailBand1, 680, 1100);
}

void TqrActivePlayers::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

QString TqrActivePlayers::NameText(const TPlayer& player) {
  QString name = player.LFName();
  if (player.Country)
    name += QStringLiteral(" (%1)").arg(player.Country->Code);
  return name;
}

QStringList TqrActivePlayers::NextMatchTexts(const TPlayer& player) {
  QStringList texts;
  for (const TEntry* entry : player.Entries()) {
    if (!entry->Active())
      continue;
    for (const TMatch* position : entry->Matches())
      if (const std::optional<QString> round = NextRound(position)) {
        const QString event = entry->Event() ? entry->Event()->FullName() : QString();
        texts << LoadStr(str::qractiveplayers::EventRound).arg(event, *round);
        break;
      }
  }
  return texts;
}

void TqrActivePlayers::BeforePrint(bool&) {
  index = 0;
  lblEvent->Width = BandWidth(DetailBand1) - lblEvent->Left;
  StartRun(LoadStr(str::qractiveplayers::Title));
}

int TqrActivePlayers::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrActivePlayers::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList->Items(index);
  // A line above the first player of each further gender.
  DetailBand1->FrameTop = index > 0 && PlayerList->Items(index - 1)->Gender != player->Gender;
  const QStringList texts = NextMatchTexts(*player);
  lblName->Caption = NameText(*player);
  lblEvent->Caption = texts.join(QString());
  lblCount->Caption = QString::number(texts.size());
  ++index;
}
