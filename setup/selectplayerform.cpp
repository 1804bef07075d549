#include "setup/selectplayerform.h"

#include "controls/listpictures.h"
#include "foundation/textutils.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"

#include <Qt>

TSelectPlayerForm::TSelectPlayerForm(const TTournament& tournament) {
  TPlayerList sorted;
  for (TPlayer* player : tournament.Players())
    sorted.Add(player);
  sorted.SortName();
  FPlayerlist = sorted.Data();
  FSearchNames.reserve(FPlayerlist.size());
  FSearchIDs.reserve(FPlayerlist.size());
  for (const TPlayer* player : FPlayerlist) {
    FSearchNames.push_back(RemoveDiacritics(player->FormatName()).toUpper());
    FSearchIDs.push_back(player->MemberID.toUpper());
  }
  ApplyFilter();
}

void TSelectPlayerForm::ApplyFilter() {
  const QString search = RemoveDiacritics(Name.Text.trimmed()).toUpper();
  FFiltered.clear();
  for (size_t i = 0; i < FPlayerlist.size(); ++i)
    if (search.isEmpty() || FSearchNames[i].contains(search) || FSearchIDs[i].contains(search))
      FFiltered.push_back(FPlayerlist[i]);
  if (Selected >= int32_t(FFiltered.size()))
    Selected = -1;
  if (Selected < 0 && !FFiltered.empty())
    Selected = 0;
}

bool TSelectPlayerForm::KeyDown(int key) {
  if (key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  const int32_t count = int32_t(FFiltered.size());
  if (count == 0)
    return false;
  if (Selected < 0) {
    if (key == Qt::Key_Down)
      Selected = 0;
  } else if (key == Qt::Key_Down) {
    Selected = std::min(Selected + 1, count - 1);
  } else {
    Selected = std::max(Selected - 1, 0);
  }
  return true;
}

bool TSelectPlayerForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(FFiltered.size()))
    return false;
  Player = FFiltered[size_t(Selected)];
  return true;
}

TSelectPlayerForm::TRow TSelectPlayerForm::Row(int32_t index) const {
  const TPlayer* player = FFiltered[size_t(index)];
  return {player->LFName(), player->MemberID, listpictures::PlayerPicture(player->Gender)};
}
