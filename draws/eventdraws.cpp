#include "draws/eventdraws.h"

#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/eventsettings.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/seedpositions.h"
#include "model/vocabulary/vocabulary.h"
#include "storage/dm.h"

#include <optional>
#include <vector>

namespace str::eventdraws {
inline constexpr TStringEntry BestNr2{0, "Best Nr. 2"};
inline constexpr TStringEntry BestNr3{0, "Best Nr. 3"};
inline constexpr TStringEntry Position{0, "Position"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry SecondDraw{0, "Second Draw"};
}  // namespace str::eventdraws

namespace {

constexpr int32_t dtElimination = 1;
constexpr int32_t dtRoundRobin = 2;
constexpr int32_t dtCompass = 5;
constexpr int32_t dtQualifying = 6;
constexpr int32_t dtSwissLadder = 17;
// The organisation whose one or two main draws are always the main and the second draw.
constexpr int32_t orgMainAndSecondDraw = 126;

bool IsGroupStructure(int32_t structure) {
  return structure == 2 || structure == 3 || structure == 20;
}

// A new stage beside `other`; an event without any stage yet gets it as its first.
TStage* InsertStage(TEvent* event, int32_t stageType, TStage* other, bool before) {
  if (before || (!other && event->Stages().LastStage(false) == nullptr))
    return event->InsertStageTypeBefore(stageType, other);
  return event->InsertStageTypeAfter(stageType, other);
}

// Writes the draw's record, builds and writes its matches, its consolation and its links,
// and reads it back. A draw whose matches fail is taken out again before the fault passes on,
// so that no draw without matches is left behind.
void CompleteDraw(TDM& dm, TTournament& tournament, TDraw* draw) {
  draw->Save();
  try {
    dm.CreateDraw(draw);
    if (draw->Consolation != 0) {
      dm.AddConsolation(draw);
      if (draw->ConsolationPlayOffSize > 0)
        dm.AddConsolationPlayoff(draw);
    }
  } catch (...) {
    dm.LoadDraw(tournament, draw);  // the rows written before the fault go with the draw
    draw->Delete();
    throw;
  }
  dm.AddLinks(draw);
  dm.LoadDraw(tournament, draw);
  tournament.ClassifyMatches(draw->Matches());
}

TLink* AddNamedLink(TTournament& tournament, TDraw* source, const TStringEntry& name) {
  TLink* link = tournament.Links().Add();
  link->SetSourceDraw(source);
  link->SourceRanking = 0;
  link->Name = LoadStr(name);
  link->Save();
  return link;
}

// Puts the link on the first-round position of the line; nothing when either is missing.
void PlaceLink(TDraw* draw, int32_t line, TLink* link) {
  if (!draw || !link || line < 1)
    return;
  if (TMatch* position = draw->EntryMatchByLineNr(line)) {
    position->SetLink(link);
    position->Save();
  }
}

int32_t SeedLine(int32_t size, int32_t n) {
  return n >= 1 && n <= size ? SeedPositionLine(size, n) : 0;
}

struct TGroupLinks {
  const std::vector<TDraw*>& Groups;
  const std::vector<TDraw*>& Mains;
  const TEventSettings& Settings;
  TLink* BestNr2 = nullptr;
  TLink* BestNr3 = nullptr;

  int32_t N() const { return static_cast<int32_t>(Groups.size()); }
  int32_t Size() const { return Settings.MainDrawSize; }

  // Winners (and with extra play-off draws each further place) on the seed lines.
  void OnePerGroup() {
    for (size_t j = 0; j < Mains.size(); ++j)
      for (int32_t g = 1; g <= N(); ++g)
        PlaceLink(Mains[j], SeedLine(Size(), g), Groups[g - 1]->Links().FindRanking(int32_t(j) + 1));
    if (N() < Size())
      PlaceLink(Mains[0], SeedLine(Size(), N() + 1), BestNr2);
    if (N() + 1 < Size())
      PlaceLink(Mains[0], SeedLine(Size(), N() + 2), BestNr3);
  }

  // Two places a group: the first on the g-th line of the table, the second in the other half
  // at line 2n + 1 - g.
  void TwoPerGroup(TDraw* main, int32_t firstRanking) {
    const std::vector<int> lines = GroupQualifierLines(N());
    for (int32_t g = 1; g <= N(); ++g) {
      const TLinkList& links = Groups[g - 1]->Links();
      PlaceLink(main, lines[g - 1], links.FindRanking(firstRanking));
      PlaceLink(main, lines[2 * N() - g], links.FindRanking(firstRanking + 1));
    }
  }

  void Place() {
    const int32_t n = N();
    if (!Settings.SetupLinks || n == 0 || Mains.empty() || Size() < n)
      return;
    const int32_t qualificationType = Settings.QualificationType;
    const int32_t mainType = Settings.MainDrawType;
    if (qualificationType == dtRoundRobin && (mainType == dtElimination || mainType == dtCompass)) {
      if (Settings.NumLinks == 1) {
        OnePerGroup();
      } else if (Settings.NumLinks == 2 && n <= 128) {
        TwoPerGroup(Mains[0], 1);
        if (2 * n + 1 < Size())
          PlaceLink(Mains[0], SeedLine(Size(), 2 * n + 1), BestNr3);
        if (Settings.ExtraPlayoffs && Mains.size() == 2)
          TwoPerGroup(Mains[1], 3);
      }
    } else if (qualificationType == dtRoundRobin && mainType == dtRoundRobin) {
      for (size_t j = 0; j < Mains.size(); ++j)
        for (int32_t g = 1; g <= n; ++g)
          PlaceLink(Mains[j], g, Groups[g - 1]->Links().FindRanking(int32_t(j) + 1));
    } else if (qualificationType == dtRoundRobin && Settings.NumQualifications == 2 &&
               mainType == dtQualifying) {
      // Equal places of the two groups meet in the first round: A1 B1 A2 B2 ...
      for (int32_t g = 1; g <= n; ++g) {
        const TLinkList& links = Groups[g - 1]->Links();
        for (int32_t k = 0; k < links.Count(); ++k)
          PlaceLink(Mains[0], g + 2 * k, links[k]);
      }
    }
  }
};

void MakeGroupDraws(TDM& dm, TEvent* event, TEventSettings& s, std::vector<TDraw*>& groups,
                    TGroupLinks& links) {
  TTournament& tournament = *event->Tournament();
  for (int32_t k = 1; k <= s.NumQualifications; ++k) {
    const QString name = GroupDrawName(s, k);
    TDraw* draw = tournament.Draws().Add();
    draw->Name = name;
    draw->SetEvent(event);
    draw->DrawType = s.QualificationType;
    draw->DrawSize = s.QualificationSize;
    draw->DrawEndSize = s.QualificationEndSize;
    if (!s.QualificationStage) {
      const int32_t type = IsGroupStructure(s.SelectedDrawStructure) ? stageGroupStage : stageQualifying;
      s.QualificationStage = s.MainDrawStage ? event->InsertStageTypeBefore(type, s.MainDrawStage)
                                             : InsertStage(event, type, nullptr, false);
    }
    draw->SetStage(s.QualificationStage);
    draw->PlayOffSize = 0;
    draw->Consolation = 0;
    draw->ConsolationPlayOffSize = 0;
    draw->Header = s.Header;
    draw->Footer = s.Footer;
    draw->SetColumns(s.Columns);
    CompleteDraw(dm, tournament, draw);
    if (k == 1) {
      if (s.LinkBestNr2)
        links.BestNr2 = AddNamedLink(tournament, draw, str::eventdraws::BestNr2);
      if (s.LinkBestNr3)
        links.BestNr3 = AddNamedLink(tournament, draw, str::eventdraws::BestNr3);
    }
    groups.push_back(draw);
  }
}

TStage* NewMainStage(TEvent* event, const TEventSettings& s) {
  const int32_t structure = s.SelectedDrawStructure;
  if (structure == 2 || structure == 3 || structure == 9 || structure == 20)
    return InsertStage(event, stagePlayoff, s.QualificationStage, false);
  if (structure == 8) {
    bool hasQualifying = false;
    for (TStage* stage : event->Stages())
      hasQualifying = hasQualifying || stage->StageType == stageQualifying;
    if (!hasQualifying)
      return event->InsertStageTypeBefore(stageQualifying, s.QualificationStage);
  }
  return InsertStage(event, stageExtra, s.QualificationStage, false);
}

void MakeMainDraws(TDM& dm, TEvent* event, TEventSettings& s, std::vector<TDraw*>& mains) {
  TTournament& tournament = *event->Tournament();
  const bool mainAndSecond = tournament.Organization() == orgMainAndSecondDraw && s.NumMainDraws <= 2;
  for (int32_t j = 1; j <= s.NumMainDraws; ++j) {
    const int32_t position = s.NumMainDraws < 2 ? s.MainDrawPosition : s.MainDrawPosition + (j - 1) * s.MainDrawSize;
    QString name = s.NumMainDraws < 2 ? (s.MainDrawName.isEmpty() ? event->FullName() : s.MainDrawName)
                                      : MainDrawPlacesName(s, j);
    if (mainAndSecond)
      name = MainOrSecondDrawName(j);
    TDraw* draw = tournament.Draws().Add();
    draw->Name = name;
    draw->SetPosition(position);
    draw->SetEvent(event);
    draw->DrawType = s.MainDrawType;
    draw->DrawSize = s.MainDrawSize;
    draw->DrawEndSize = s.MainDrawEndSize;
    draw->DrawRounds = s.MainDrawType == dtSwissLadder ? s.MainDrawRounds : 0;
    if (!s.MainDrawStage)
      s.MainDrawStage = NewMainStage(event, s);
    TStage* stage = s.MainDrawStage;
    if (mainAndSecond && j == 2) {
      if (TStage* empty = event->GetEmptyStage(stagePlayoff))
        stage = empty;
    }
    draw->SetStage(stage);
    draw->PlayOffSize = s.PlayOffSize;
    draw->Consolation = s.Consolation;
    draw->ConsolationPlayOffSize = s.ConsolationPlayOffSize;
    draw->LastFeedInRound = s.LastFeedInRound;
    draw->Header = s.Header;
    draw->Footer = s.Footer;
    draw->SetColumns(s.Columns);
    CompleteDraw(dm, tournament, draw);
    mains.push_back(draw);
  }
}

}  // namespace

QString GroupDrawName(const TEventSettings& s, int32_t k) {
  if (s.NumQualifications < 2)
    return s.QualificationName;
  return s.QualificationName + QLatin1Char(' ') +
         (s.Numbers ? FormatZeroPadded(k, s.NumQualifications) : GroupLetters(k, s.NumQualifications));
}

QString MainDrawPlacesName(const TEventSettings& s, int32_t j) {
  const int32_t position = s.MainDrawPosition + (j - 1) * s.MainDrawSize;
  const int32_t digits = s.NumQualifications * s.QualificationSize;
  return LoadStr(str::eventdraws::Position) +
         QStringLiteral(" %1-%2").arg(FormatZeroPadded(position, digits),
                                      FormatZeroPadded(position + s.MainDrawSize - 1, digits));
}

QString MainOrSecondDrawName(int32_t j) {
  return LoadStr(j == 1 ? str::eventdraws::MainDraw : str::eventdraws::SecondDraw);
}

void MakeDraws(TDM& dm, TEvent* event, TEventSettings* settings, IUserInterface* ui) {
  if (!settings || !event)
    return;
  std::optional<TBusyCursor> busy;
  if (ui)
    busy.emplace(*ui);
  std::vector<TDraw*> groups, mains;
  TGroupLinks links{groups, mains, *settings};
  MakeGroupDraws(dm, event, *settings, groups, links);
  MakeMainDraws(dm, event, *settings, mains);
  links.Place();
}
