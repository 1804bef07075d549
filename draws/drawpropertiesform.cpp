#include "draws/drawpropertiesform.h"

#include "draws/drawwizardform.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"

#include <algorithm>

namespace {

namespace P = str::drawproperties;

constexpr int32_t orgDrawRankingSystem = 16;
constexpr int32_t orgDrawShortLists = 17;
constexpr int32_t orgDrawMoney = 31;
constexpr int32_t orgGradingSM = 64;
constexpr int32_t orgGradingG = 131;

QString TopText(int32_t value) {
  return LoadStr(P::Top).replace(QLatin1String("%d"), QString::number(value));
}

std::vector<TDrawPropertiesForm::TItem> PropertySizes(int32_t first, int32_t last, bool doubling,
                                                      int32_t step = 1) {
  std::vector<TDrawPropertiesForm::TItem> items;
  for (int32_t n = first; n <= last; n = doubling ? n * 2 : n + step)
    items.push_back({QString::number(n), n});
  return items;
}

// A position fed by one of the draw's links, found again by its draw and planning number:
// a rebuild may have freed a position of this very draw.
struct TFedPosition {
  int32_t SourceRanking;
  TDraw* Draw;
  int32_t Planning;
};

}  // namespace

int32_t TDrawPropertiesForm::TList::Value(int32_t none) const {
  return Index >= 0 && Index < int32_t(Items.size()) ? Items[size_t(Index)].Value : none;
}

bool TDrawPropertiesForm::TList::SelectValue(int32_t value) {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Value == value) {
      Index = int32_t(i);
      return true;
    }
  return false;
}

bool TDrawPropertiesForm::TList::SelectText(const QString& text) {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Text == text) {
      Index = int32_t(i);
      return true;
    }
  return false;
}

TDrawPropertiesForm::TDrawPropertiesForm(TTournament& tournament, IUserInterface& ui, TDM* dm,
                                         const std::vector<TDrawColumnChoice>& columns)
    : FTournament(tournament), FUI(ui), FDM(dm) {
  const int32_t organization = FTournament.Organization();
  const int32_t sport = FTournament.Sport();
  const auto offer = [this](int32_t type, bool when) {
    if (when)
      Types.Items.push_back({DrawTypeToText(type), type});
  };
  offer(1, true);
  offer(2, true);
  offer(3, organization != orgDrawShortLists);
  offer(4, organization != orgDrawShortLists);
  offer(5, true);
  offer(6, true);
  offer(7, true);
  offer(10, organization != orgDrawShortLists);
  offer(11, organization == orgDrawMoney);
  offer(14, organization == orgDrawRankingSystem);
  offer(17, sport == sportBadminton || sport == sportTableTennis);
  offer(18, sport == sportBadminton || sport == sportDarts || sport == sportPickleball);
  offer(15, sport == sportTableTennis);
  Types.Index = 0;
  Rounds.Items = PropertySizes(1, 8, false);
  Rounds.Index = 0;
  Footers.Items = {{LoadStr(P::None), 0}, {LoadStr(P::Seeding), 1}};
  Footers.Index = 0;
  ConsolationPlayOffs.Items = {{LoadStr(P::None), 0}, {TopText(4), 4}};
  ConsolationPlayOffs.Index = 0;
  LastFeedIns.Items = {{QString(), 0},
                       {QStringLiteral("R%1").arg(64), 64},
                       {QStringLiteral("R%1").arg(32), 32},
                       {QStringLiteral("R%1").arg(16), 16},
                       {QStringLiteral("QF"), 8},
                       {QStringLiteral("SF"), 4},
                       {QStringLiteral("Final"), 2}};
  for (int32_t n = 0; n <= 15; ++n)
    LastFeedIns.Items.push_back({QString::number(n), n});
  LastFeedIns.Index = 1;
  Gradings.Items = {{LoadStr(P::None), 0}};
  if (organization == orgGradingSM)
    Gradings.Items.insert(Gradings.Items.end(), {{"Normal", 1}, {"SM2", 2}, {"SM1", 3}});
  if (organization == orgGradingG)
    Gradings.Items.insert(Gradings.Items.end(), {{"G1", 11},
                                                 {"G2", 12},
                                                 {"G3", 13},
                                                 {"G4", 14},
                                                 {"U10 G1", 15},
                                                 {"U10 G2", 16},
                                                 {"U10 G3", 17},
                                                 {"U10 G4", 18}});
  Gradings.Index = 0;
  GradingVisible = organization == orgGradingSM || organization == orgGradingG;
  for (const TDrawColumnChoice& column : columns)
    if (DrawColumnOffered(column.Bit, false) && (column.Bit != 4096 || OrganizationProfile().UseRating))
      Columns.push_back(column);
  SetTypeIndex(0);
}

void TDrawPropertiesForm::AddProgressiveKnockout() {
  Types.Items.push_back({DrawTypeToText(drawTypeProgressiveKnockout), drawTypeProgressiveKnockout});
}

void TDrawPropertiesForm::SetDraw(TDraw* draw) {
  FDraw = draw;
  if (!draw)
    return;
  Name = draw->Name;
  EventName = draw->Event() ? draw->Event()->FullName() : QString();
  Stages.Items.clear();
  StageObjects.clear();
  Stages.Index = -1;
  if (draw->Event())
    for (TStage* stage : draw->Event()->Stages())
      if (stage->CanHaveDraws()) {
        if (stage == draw->Stage())
          Stages.Index = int32_t(StageObjects.size());
        Stages.Items.push_back({stage->Name, int32_t(StageObjects.size())});
        StageObjects.push_back(stage);
      }
  // Types the list does not offer (the round robins played three to six times) show none.
  Types.Index = -1;
  Types.SelectValue(draw->DrawType);
  SetTypeIndex(Types.Index);
  Rounds.SelectValue(draw->DrawRounds);
  Consolations.SelectValue(draw->Consolation);
  ConsolationPlayOffs.SelectValue(draw->ConsolationPlayOffSize);
  LastFeedIns.SelectValue(draw->GetLastFeedInRound());
  SetTypeIndex(Types.Index);
  Sizes.Index = -1;
  Sizes.SelectText(draw->DrawSizeString());
  UpdateOptionControls();
  PlayOffs.SelectValue(draw->PlayOffSize);
  Position = draw->Position;
  Footers.SelectValue(draw->Footer);
  for (TDrawColumnChoice& column : Columns)
    column.Checked = (draw->Columns & column.Bit) != 0;
  Gradings.SelectValue(draw->Grading);
}

void TDrawPropertiesForm::FillSizes(int32_t type) {
  const bool shortLists = FTournament.Organization() == orgDrawShortLists;
  int32_t preselect = -1;
  Sizes.Items.clear();
  switch (type) {
    case 1:
      Sizes.Items = PropertySizes(2, 512, true);
      preselect = 32;
      break;
    case 2:
    case 4:
    case 8:
    case 9:
    case 12:
    case 13:
      Sizes.Items = PropertySizes(2, 48, false);
      preselect = 5;
      break;
    case 3:
      Sizes.Items = PropertySizes(4, 128, true);
      preselect = 16;
      break;
    case 5:
      Sizes.Items = PropertySizes(4, shortLists ? 32 : 64, true);
      preselect = 4;
      break;
    case 6:
      Sizes.Items = TDrawWizardForm::QualifyingSizeItems(FTournament.Organization());
      break;
    case 7:
      Sizes.Items = PropertySizes(4, 32, false, 4);
      preselect = 20;
      break;
    case 10:
      Sizes.Items = PropertySizes(16, 32, true);
      preselect = 16;
      break;
    case 11:
      Sizes.Items = PropertySizes(32, 64, true);
      preselect = 32;
      break;
    case 14:
      Sizes.Items = {{QStringLiteral("16"), 16}};
      preselect = 16;
      break;
    case 15:
      Sizes.Items = PropertySizes(8, 32, true);
      preselect = 8;
      break;
    case 17:
      Sizes.Items = PropertySizes(6, 100, false);
      preselect = 16;
      break;
    case 18:
      Sizes.Items = PropertySizes(4, 64, true);
      preselect = 4;
      break;
    default:
      break;
  }
  Sizes.Index = Sizes.Items.empty() ? -1 : 0;
  if (preselect > 0)
    Sizes.SelectValue(preselect);
}

void TDrawPropertiesForm::SetTypeIndex(int32_t index) {
  Types.Index = index >= 0 && index < int32_t(Types.Items.size()) ? index : -1;
  UpdateOptionControls();
  FillSizes(Types.Value(1));
  UpdateOptionControls();
}

void TDrawPropertiesForm::SetSizeIndex(int32_t index) {
  Sizes.Index = index;
  UpdateOptionControls();
}

void TDrawPropertiesForm::SetConsolationIndex(int32_t index) {
  Consolations.Index = index;
  UpdateOptionControls();
}

void TDrawPropertiesForm::SetLastFeedInIndex(int32_t index) {
  LastFeedIns.Index = index;
  UpdateOptionControls();
}

void TDrawPropertiesForm::SetConsolationPlayOffIndex(int32_t index) {
  ConsolationPlayOffs.Index = index;
  UpdateOptionControls();
}

void TDrawPropertiesForm::SetRoundsIndex(int32_t index) {
  Rounds.Index = index;
  UpdateOptionControls();
}

void TDrawPropertiesForm::UpdateOptionControls() {
  const int32_t organization = FTournament.Organization();
  const int32_t type = Types.Value(1);
  const int32_t size = Sizes.Value(0);
  const int32_t endSize = type == drawTypeQualifying && Sizes.Index >= 0
                              ? std::max(TDrawWizardForm::EndSizeOf(Sizes.Items[size_t(Sizes.Index)].Text), 0)
                              : 0;
  RoundsVisible = type == drawTypeSwissLadder;
  if (!RoundsVisible)
    Rounds.Index = 0;
  const int32_t playOff = PlayOffs.Value(0);
  const int32_t consolation = Consolations.Value(0);
  const TItem none{LoadStr(P::None), 0};

  if (type == drawTypeElimination) {
    PlayOffs.Items = {none};
    PlayOffs.Index = 0;
    Consolations.Items = {none,
                          {ConsolationTypeToText(1), 1},
                          {ConsolationTypeToText(2), 2},
                          {ConsolationTypeToText(3), 3},
                          {ConsolationTypeToText(4), 4}};
    if (organization != orgDrawShortLists)
      Consolations.Items.push_back({ConsolationTypeToText(5), 5});
    if (FTournament.Sport() == sportJudo) {
      Consolations.Items.push_back({ConsolationTypeToText(6), 6});
      Consolations.Items.push_back({ConsolationTypeToText(7), 7});
    }
    Consolations.Index = -1;
    Consolations.SelectValue(consolation);
    if (size < 4) {
      PlayOffs.Enabled = false;
    } else {
      PlayOffs.Enabled = true;
      for (int32_t places : {4, 8, 16, 32, 64})
        if (size > places - 1 && (places == 4 || organization != orgDrawShortLists))
          PlayOffs.Items.push_back({ConsolationPlacesText(places), places});
    }
    const int32_t chosen = Consolations.Value(0);
    if (chosen == 5) {
      PlayOffs.Items = {none};
      if (size > 3)
        PlayOffs.Items.push_back({TopText(4), 4});
      if (size > 63)
        PlayOffs.Items.push_back({TopText(8), 8});
      PlayOffs.Enabled = size >= 64;
    }
    if (chosen == 6 || chosen == 7)
      PlayOffs.Enabled = false;
    Consolations.Enabled = size >= 8;
    if (!Consolations.Enabled)
      Consolations.Index = 0;
  } else if (type == drawTypeQualifying) {
    PlayOffs.Enabled = size == 4 || size == 8 || size == 16 || size == 32 || size == 64;
    if (PlayOffs.Enabled) {
      PlayOffs.Items = {none};
      for (int32_t top : {4, 8, 16, 32})
        if (size > top - 1 && endSize < top)
          PlayOffs.Items.push_back({TopText(top), top});
    }
    Consolations.Enabled = false;
    if (organization == orgDrawMoney && size > 3) {
      Consolations.Enabled = true;
      Consolations.Items = {none, {ConsolationTypeToText(3), 3}, {ConsolationTypeToText(4), 4}};
      Consolations.Index = -1;
      Consolations.SelectValue(consolation);
    }
  } else {
    PlayOffs.Enabled = false;
    Consolations.Enabled = false;
  }
  if (Consolations.Items.empty())
    Consolations.Items = {none};
  if (Consolations.Index < 0)
    Consolations.Index = 0;
  if (PlayOffs.Enabled && playOff > 0)
    PlayOffs.SelectValue(playOff);

  const int32_t chosen = Consolations.Value(0);
  ConsolationPlayOffs.Enabled = type == drawTypeElimination && chosen != 0 && chosen != 5;
  LastFeedIns.Enabled = chosen == 3;
  for (TList* list : {&Consolations, &LastFeedIns, &PlayOffs, &ConsolationPlayOffs})
    if (!list->Enabled)
      list->Index = list->Items.empty() ? -1 : 0;
  if (LastFeedIns.Enabled && LastFeedIns.Index <= 0)
    LastFeedIns.SelectValue(8);
}

bool TDrawPropertiesForm::ApplyChanges() {
  if (!FDraw)
    return false;
  TDraw* draw = FDraw;
  const TBusyCursor busy(FUI);
  // Rows written here report no progress; the caller's bar stays where it is.
  struct TDetach {
    TDM* DM;
    std::function<void(TDM*, int32_t, int32_t)> Saved;
    ~TDetach() {
      if (DM)
        DM->OnProgressUpdate = Saved;
    }
  } detach{FDM, FDM ? FDM->OnProgressUpdate : nullptr};
  if (FDM)
    FDM->OnProgressUpdate = nullptr;

  Name = Name.trimmed();
  if (Name.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(P::EnterName));
    return false;
  }
  const int32_t newType = Types.Value(1);
  // Without a chosen size the draw keeps its own: building it at size 0 would empty it.
  const bool sizeChosen = Sizes.Index >= 0 && Sizes.Index < int32_t(Sizes.Items.size());
  const int32_t newSize = sizeChosen ? Sizes.Value(0) : draw->DrawSize;
  int32_t newEndSize = 0;
  if (newType == drawTypeQualifying)
    newEndSize = sizeChosen ? std::max(TDrawWizardForm::EndSizeOf(Sizes.Items[size_t(Sizes.Index)].Text), 0)
                            : draw->DrawEndSize;
  const int32_t newRounds = newType == drawTypeSwissLadder ? Rounds.Value(0) : 0;
  if (Stages.Index < 0 || Stages.Index >= int32_t(StageObjects.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(P::SelectStage));
    return false;
  }
  TStage* newStage = StageObjects[size_t(Stages.Index)];
  int32_t newPlayOff = 0, newConsolation = 0, newConsPlayOff = 0, newLastFeedIn = 0;
  if (newType == drawTypeElimination || newType == drawTypeQualifying) {
    newPlayOff = PlayOffs.Value(0);
    newConsolation = Consolations.Value(0);
    if (newConsolation != 0) {
      newConsPlayOff = ConsolationPlayOffs.Value(0);
      newLastFeedIn = std::min(LastFeedIns.Value(0), newSize);
    }
  }
  int32_t columns = 0;
  for (const TDrawColumnChoice& column : Columns)
    if (column.Checked)
      columns |= column.Bit;
  if (!ConsolationAllowedWithPlayoff(newConsolation, newPlayOff, newConsPlayOff, newLastFeedIn, newSize)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::groups::ConsolationWithPlayoffNotPossible));
    return false;
  }

  const bool typeChanged = newType != draw->DrawType;
  const bool sizeChanged = newSize != draw->DrawSize;
  const bool roundsChanged = newType == drawTypeSwissLadder && newRounds != draw->DrawRounds;
  const bool endSizeChanged = newEndSize != draw->DrawEndSize;
  const bool playOffOrConsolationChanged =
      newPlayOff != draw->PlayOffSize || newConsolation != draw->Consolation;
  const bool consolationChanged = newConsolation != draw->Consolation;
  const bool lastFeedInChanged = newLastFeedIn != draw->GetLastFeedInRound();
  const bool consPlayOffChanged = newConsPlayOff != draw->ConsolationPlayOffSize;
  const bool roundRobin = newType == drawTypeRoundRobin || newType == drawTypeRoundRobinHomeAway;

  const auto ask = [this](const TStringEntry& first) {
    return FUI.AskYesNo(TMessageKind::Warning,
                        LoadStr(first) + u'\n' + LoadStr(P::EmptyNewDraw) + u'\n' + LoadStr(P::Continue));
  };
  if (typeChanged) {
    if (!ask(P::ChangeType))
      return false;
  } else if (!roundRobin && sizeChanged) {
    if (!ask(P::ChangeSize))
      return false;
  } else if (draw->Consolation != 0 && (consolationChanged || lastFeedInChanged)) {
    if (!ask(P::ChangeConsolation))
      return false;
  }

  const bool anyChange = typeChanged || sizeChanged || roundsChanged || endSizeChanged ||
                         playOffOrConsolationChanged || consolationChanged || lastFeedInChanged ||
                         consPlayOffChanged;
  if (anyChange)
    FTournament.UpdateStatus(201, draw);
  const bool rebuild = typeChanged || ((sizeChanged || endSizeChanged) && !roundRobin);
  const int32_t linksBefore = draw->Links().Count();
  std::vector<TFedPosition> fed;
  for (TLink* link : draw->Links())
    for (TMatch* position : link->Matches())
      fed.push_back({link->SourceRanking, position->Draw(), position->Planning()});
  if (newConsolation == 3 && newLastFeedIn <= 4)
    newConsPlayOff = 0;

  if (rebuild && FDM) {
    draw->SetDrawLoading(true);
    while (!draw->Matches().IsEmpty())
      draw->Matches()[0]->Delete();
    while (!draw->Links().IsEmpty())
      draw->Links()[0]->Delete();
    draw->DrawType = newType;
    draw->DrawSize = newSize;
    draw->DrawEndSize = newEndSize;
    draw->DrawRounds = newRounds;
    draw->PlayOffSize = newPlayOff;
    draw->Consolation = newConsolation;
    draw->ConsolationPlayOffSize = newConsPlayOff;
    draw->LastFeedInRound = newLastFeedIn;
    draw->SetStage(newStage);
    FDM->CreateDraw(draw);
    if (draw->Consolation != 0)
      FDM->AddConsolation(draw);
    if (draw->ConsolationPlayOffSize > 0)
      FDM->AddConsolationPlayoff(draw);
    FDM->AddLinks(draw);
    draw->SetDrawLoading(false);
  } else if (FDM) {
    if (sizeChanged || playOffOrConsolationChanged || roundsChanged) {
      const int32_t type = draw->DrawType;
      if (type == 1 || type == 2 || type == 4 || type == 6 || type == 17) {
        draw->DrawSize = newSize;
        draw->DrawEndSize = newEndSize;
        draw->PlayOffSize = newPlayOff;
        draw->DrawRounds = newRounds;
        FDM->ResizeDraw(draw);
      } else {
        FUI.ShowMessage(TMessageKind::Information, LoadStr(P::CannotChange));
      }
    }
    if (consolationChanged || lastFeedInChanged) {
      if (draw->Consolation != 0) {
        draw->RemoveConsolation();
        if (draw->ConsolationPlayOffSize > 0)
          draw->RemoveConsolationPlayoff();
      }
      draw->Consolation = newConsolation;
      draw->LastFeedInRound = newLastFeedIn;
      draw->ConsolationPlayOffSize = newConsPlayOff;
      if (draw->Consolation != 0) {
        FDM->AddConsolation(draw);
        if (draw->ConsolationPlayOffSize > 0)
          FDM->AddConsolationPlayoff(draw);
      }
    } else if (consPlayOffChanged) {
      if (draw->ConsolationPlayOffSize > 0)
        draw->RemoveConsolationPlayoff();
      draw->ConsolationPlayOffSize = newConsPlayOff;
      if (newConsPlayOff > 0)
        FDM->AddConsolationPlayoff(draw);
    }
    draw->RemoveLinks();
    FDM->AddLinks(draw);
  }

  draw->Name = Name;
  draw->SetStage(newStage);
  draw->SetPosition(Position);
  draw->Footer = Footers.Value(0);
  draw->SetColumns(columns);
  draw->PlayOffSize = newPlayOff;
  if (GradingVisible)
    draw->Grading = Gradings.Value(0);
  draw->Save();
  for (TLink* link : draw->Links()) {
    link->GenerateName();
    link->Save();
  }

  if (!draw->Links().IsEmpty() && (draw->Links().Count() == linksBefore || roundRobin))
    for (const TFedPosition& position : fed) {
      TLink* link = draw->Links().FindRanking(position.SourceRanking);
      TMatch* match = position.Draw ? position.Draw->MatchByPlanning(position.Planning) : nullptr;
      if (link && match && !match->Link()) {
        match->SetLink(link);
        match->Save();
      }
    }
  ConsolationChanged = ConsolationChanged || consolationChanged || lastFeedInChanged;
  Applied = true;
  return true;
}
