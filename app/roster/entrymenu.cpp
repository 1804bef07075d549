#include "app/roster/entrymenu.h"

#include "app/roster/rosterstrings.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

namespace {

constexpr int32_t kMenuLTA = 17;

QString SignInCaption(int32_t value) {
  return value == 0 ? LoadStr(str::roster::NoneItem) : SignInStatusToText(value);
}

std::vector<TEntryMenuItem> SignInItems(const std::vector<int32_t>& values) {
  std::vector<TEntryMenuItem> items;
  for (int32_t value : values)
    items.push_back({SignInCaption(value), value, -1, false});
  return items;
}

std::vector<TEntryMenuItem> StatusItems(const std::vector<int32_t>& values) {
  std::vector<TEntryMenuItem> items;
  for (int32_t value : values)
    items.push_back({EntryStatusToText(value), value, -1, false});
  return items;
}

// The sign-in states a federation edition offers for the event, in menu order.
std::vector<int32_t> FederationSignIn(const TEntryMenuInput& in) {
  const int32_t mt = in.MatchType;
  const bool singles = IsOneOf(mt, {1, 2, 11, 12});
  const bool doubles = IsOneOf(mt, {3, 4, 5, 13, 14});
  const bool qualifying = in.StageType == 2;
  std::vector<int32_t> v;
  switch (in.Edition) {
    case edRERUD:
      if (IsOneOf(mt, {1, 2}))
        v = {0, 1, 10, 14, 11, 2, 7, 8};
      else if (IsOneOf(mt, {3, 4, 5}))
        v = {0, 5, 1, 10, 12};
      break;
    case edDEZURA:
      if (singles) {
        v = {0, 1};
        if (IsOneOf(in.MensCategory, {22, 27, 29}))
          v.push_back(5);
        v.insert(v.end(), {9, 10, 11, 13});
        if (qualifying)
          v.insert(v.end(), {2, 3});
      } else if (doubles) {
        v = {0, 1, 10};
      }
      break;
    case edRUREDI:
      if (singles) {
        v = {0, 1};
        if (in.EntryCategory != 3)
          v.push_back(5);
        v.insert(v.end(), {10, 11});
        if (qualifying)
          v.push_back(2);
      } else if (doubles) {
        v = {0, 1, 10, 11};
      }
      break;
    case edZIVOVA:
      if (IsOneOf(mt, {1, 2, 7, 11, 12, 101, 3, 4, 5, 13, 14, 17, 102}))
        v = {0, 1, 10, 11};
      break;
    case edRURODE:
      if (singles || doubles)
        v = {0, 1, 10};
      break;
    case edMVJX:
      if (singles) {
        v = {0, 1, 5, 9, 10, 11, 13};
        if (qualifying)
          v.insert(v.end(), {2, 3});
      } else if (doubles) {
        v = {0, 1, 10, 11};
      }
      break;
    default:
      break;
  }
  return v;
}

std::vector<int32_t> FederationMainStatus(const TEntryMenuInput& in) {
  const int32_t mt = in.MatchType;
  const bool singles = !in.Doubles;
  const int32_t g = in.EventGender;  // 1 men, 2 women, 4 boys, 5 girls
  std::vector<int32_t> v{0, 4};
  switch (in.Edition) {
    case edRERUD:
      if (g == 1 || g == 4)
        v.push_back(21);
      if (g == 2 || g == 5)
        v.push_back(22);
      if (in.GenderPrizeMoney == 15000)
        v.push_back(8);
      v.push_back(1);
      if (singles) {
        v.push_back(23);
        if (g == 1 || g == 2 || g == 5)
          v.push_back(24);
      }
      if (IsOneOf(mt, {1, 2, 4, 5}))
        v.insert(v.end(), {3, 2});
      if (IsOneOf(mt, {3, 4}))
        v.push_back(25);
      break;
    case edDEZURA:
      if (singles)
        v.insert(v.end(), {23, 34});
      if (IsOneOf(mt, {1, 2, 4, 5, 11, 12, 14}))
        v.insert(v.end(), {3, 2});
      v.insert(v.end(), {25, 1, 32, 31, 35, 36});
      break;
    case edRUREDI:
      if (singles)
        v.insert(v.end(), {3, 2});
      v.insert(v.end(), {25, 1});
      break;
    case edZIVOVA:
      if (singles)
        v.insert(v.end(), {3, 2});
      v.insert(v.end(), {25, 33, 1});
      break;
    case edRURODE:
      v.insert(v.end(), {3, 2, 25, 1});
      break;
    case edMVJX:
      if (singles)
        v.push_back(23);
      if (IsOneOf(mt, {1, 2, 4, 5, 11, 12, 14}))
        v.insert(v.end(), {3, 2});
      v.insert(v.end(), {25, 1});
      break;
    default:
      break;
  }
  return v;
}

std::vector<int32_t> FederationQualStatus(const TEntryMenuInput& in) {
  if (in.Edition != edRERUD)
    return {0, 5, 25, 1};
  std::vector<int32_t> v{0, 5};
  if (in.EventGender == 1 || in.EventGender == 4)
    v.push_back(21);
  if (in.EventGender == 2 || in.EventGender == 5)
    v.push_back(22);
  v.insert(v.end(), {1, 25});
  return v;
}

int32_t StageImage(int32_t stageType) {
  switch (stageType) {
    case 1:
      return 12;
    case 2:
      return 13;
    case 9998:
      return 14;
    case 9999:
      return 15;
    default:
      return 11;
  }
}

bool Exclusive(int32_t stageType) {
  return stageType == 9998 || stageType == 9999;
}

void FederationCommands(const TEntryMenuInput& in, TEntryMenu& menu) {
  const int32_t type = in.StageType;
  menu.Revalidate = true;
  const bool chipEditions = in.Edition == edRERUD || in.Edition == edRURODE;
  menu.ChipList = chipEditions && IsOneOf(type, {1, 2});
  menu.MakeDraw = in.Edition == edRERUD ? IsOneOf(type, {1, 2}) : IsOneOf(type, {1, 2, 5});
  if (in.Edition == edRERUD)
    menu.SelectionOnNationalRanking = type == 2 && IsOneOf(in.MatchType, {1, 2});
  if (in.Edition == edMVJX && type == 5)
    menu.MoveTo = menu.CopyTo = false;
  menu.SignInItems = SignInItems(FederationSignIn(in));
  menu.SignIn = in.ListHasSignInColumn;
  if (IsOneOf(type, {1, 9999})) {
    menu.MainStatusItems = StatusItems(FederationMainStatus(in));
    menu.MainStatus = true;
  }
  if (IsOneOf(type, {2, 9999})) {
    menu.QualStatusItems = StatusItems(FederationQualStatus(in));
    menu.QualStatus = true;
  }
}

}  // namespace

TEntryMenu BuildEntryMenu(const TEntryMenuInput& in) {
  TEntryMenu menu;
  const int32_t type = in.StageType;
  const bool federation = IsOneOf(in.Edition, {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE});
  menu.SignInConsolation = in.ShowConsolationRoster && type == 5;
  if (federation) {
    menu.SeedTB = type == 3;
    menu.SeedTBCaption = LoadStr(str::roster::LuckyLoserTB);
    menu.AcceptTB = IsOneOf(type, {2, 9998}) || (in.Doubles && type == 1);
    for (int32_t value = 0; value <= 8; ++value) {
      menu.SeedTBItems.push_back({QString::number(value), value, -1, false});
      menu.AcceptTBItems.push_back({QString::number(value), value, -1, false});
    }
    if (in.Edition == edRERUD && IsOneOf(type, {1, 2})) {
      menu.SeedTBCaption = LoadStr(str::roster::SeedTB);
      menu.SeedTB = true;
    }
  }
  menu.SwitchPlayersEnabled = in.Doubles;
  menu.CopyQualifyingFinalists = type == 2;
  for (const TMenuStage& other : in.OtherStages) {
    const int32_t image = StageImage(other.StageType);
    if (other.StageType != 3 && !(type == 3 && Exclusive(other.StageType)))
      menu.MoveToItems.push_back({other.Name, other.ID, image, false});
    if (!Exclusive(other.StageType) && !Exclusive(type))
      menu.CopyToItems.push_back({other.Name, other.ID, image, false});
  }
  menu.Renumber = in.Organization == kMenuLTA && IsOneOf(type, {1, 2, 4, 9998});
  if (!federation) {
    if (type == 1) {
      menu.MainStatus = true;
      menu.MainStatusItems = StatusItems(in.MainStatuses);
    } else if (type == 2 || type == 4) {
      menu.QualStatus = true;
      menu.QualStatusItems = StatusItems(in.QualStatuses);
    }
  }
  if (in.Organization == kMenuLTA)
    menu.Revalidate = true;
  if (federation)
    FederationCommands(in, menu);
  for (size_t i = 0; i < in.Players.size(); ++i)
    menu.PlayerItems.push_back({in.Players[i].Name, static_cast<int32_t>(i + 1), in.Players[i].HasNotes ? 104 : -1,
                                i == 0});
  return menu;
}

TEntryMenuInput TEntryMenuInput::Of(const TTournament& t, const TEntry& entry, const TStage& stage,
                                    bool listHasSignInColumn) {
  TEntryMenuInput in;
  const TEvent* event = entry.Event();
  in.Edition = Program().Edition;
  in.Organization = t.Organization();
  in.StageType = stage.StageType;
  in.ListHasSignInColumn = listHasSignInColumn;
  if (event) {
    in.MatchType = event->MatchType();
    in.Doubles = event->IsDoubles();
    in.EventGender = event->Gender;
    in.ShowConsolationRoster = event->ShowConsolationRoster();
    for (const TStage* other : event->Stages())
      if (other != &stage)
        in.OtherStages.push_back({other->ID(), other->StageType, other->Name});
  }
  for (uint8_t status : t.MainStatus)
    in.MainStatuses.push_back(status);
  for (uint8_t status : t.QualStatus)
    in.QualStatuses.push_back(status);
  in.MensCategory = t.MensInformation ? t.MensInformation->Category : 0;
  in.EntryCategory = t.EntryCategory;
  const TTournamentInformation* info =
      in.EventGender == 1 ? t.MensInformation : (in.EventGender == 2 ? t.WomensInformation : nullptr);
  in.GenderPrizeMoney = info ? info->PrizeMoney() : -1;
  for (const TPlayer* player : {entry.Player1(), entry.Player2()})
    if (player)
      in.Players.push_back({player->FormatName(), !player->Memo.trimmed().isEmpty()});
  return in;
}
