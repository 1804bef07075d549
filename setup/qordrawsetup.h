#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <utility>

class IUserInterface;
class TEvent;
class TSettings;
class TTournament;

namespace str::qordrawsetup {
inline constexpr TStringEntry Draws{0, "Draws"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry BonusDraw{0, "Bonus Draw"};
inline constexpr TStringEntry QualEvent{0, "Qual. Event:"};
inline constexpr TStringEntry Elimination{0, "Elimination"};
inline constexpr TStringEntry RoundRobinPlayoff{0, "Round Robin + playoff"};
inline constexpr TStringEntry RoundRobin{0, "Round Robin"};
inline constexpr TStringEntry RoundRobinAllPositions{0, "Round Robin + all positions"};
inline constexpr TStringEntry EliminationPlayoff{0, "Elimination + 3/4 playoff"};
inline constexpr TStringEntry TwoPerGroup{0, "RR + Playoff(2 per group)"};
inline constexpr TStringEntry ChangeMainSize{
    0, "You are about to change the size of the Main Draw.\r\nThis will result in an empty draw.\r\nAre you sure "
       "you want to continue?"};
inline constexpr TStringEntry ChangeQualifyingSize{
    0, "You are about to change the size of the qualifying.\r\nThis will result in an empty draw.\r\nAre you "
       "sure you want to continue?"};
inline constexpr TStringEntry ChangeConsolationSize{
    0, "You are about to change the size of the consolation.\r\nThis will result in an empty draw.\r\nAre you "
       "sure you want to continue?"};
}  // namespace str::qordrawsetup

// The Draws page of the event dialog in the federation editions, without its widgets: the
// sizes and draw types of the main draw and the qualifying and the consolation size, offered
// by edition, following each other as sizes change, and turned into the event's eight draw
// fields on Apply (the draws themselves are rebuilt by the tournament dialog after OK). The
// event dialog owns the "Qual. Event:" box (the event's separate seeding), which this page
// ticks and locks; it hands it in.
class TQorDrawSetup {
 public:
  TQorDrawSetup(TTournament& tournament, TSettings& settings, IUserInterface& ui, TCheckField& qualEvent);

  TFormField Page;  // "Draws": shown only in the federation editions
  TChoiceField MainSize, MainDrawType, QualSize, QualDrawType, Consolation;
  TFormField MainGroup, QualifyingGroup, ConsolationGroup;  // their captions: "Main Draw", ...
  TCheckField& QualEvent;

  // The dialog's set-up: what the edition shows, the consolation sizes, the box's caption.
  void SetUp();
  // Fills and selects the page for the event (the event dialog's SetEvent).
  void Load(TEvent* event);
  // A main size chosen (cbMainDrawChange); nothing without a selection.
  void MainSizeChanged();
  // A qualifying size chosen (cbQualifyingChange).
  void QualifyingChanged();
  // The qualifying size chosen and its number of qualifiers: the text after ">" (at most five
  // characters, -1 when no number), 0 without ">".
  std::pair<int32_t, int32_t> GetQualifyingChoice() const;
  static QString DrawSizeText(int32_t size, int32_t qualifiers);

  // Apply, after the dialog's own checks: reads the choices and, while players are in the
  // event's draws, asks about every size that changes. False when a question was answered No;
  // then nothing may be written.
  bool Confirm();
  // Writes the eight draw fields read by Confirm.
  void Write(TEvent* event) const;

 private:
  struct TChosen {
    int32_t MainDrawSize = 0, MainMaxEntries = 0, MainComposition = 0;
    int32_t QualDrawSize = 0, QualEndSize = 0, QualMaxEntries = 0, QualComposition = 0;
    int32_t ConsolationSize = 0;
  };
  TChosen Read() const;
  void FillLists();
  void AddMainSizes(std::initializer_list<int32_t> sizes);
  void AddQualifyingSizes(std::initializer_list<const char*> texts);
  void OfferMainTypes(std::initializer_list<int32_t> compositions);
  void ResetBySize(int32_t size);
  void SelectText(TChoiceField& choice, const QString& text);
  void LockQualifying();
  int32_t AgeGroupCategory() const;

  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  TEvent* FEvent = nullptr;
  TChosen FChosen;
};
