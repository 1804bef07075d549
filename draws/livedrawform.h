#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TDraw;
class TStage;
class TStageEntry;
class TTournament;

namespace str::livedraw {
inline constexpr TStringEntry Caption{0, "LiveDraw"};
inline constexpr TStringEntry Search{0, "Search"};
inline constexpr TStringEntry Profile{0, "Profile"};
inline constexpr TStringEntry ShowDraws{0, "Show Draws"};
inline constexpr TStringEntry CopyInDraw{0, "Copy in Draw"};
inline constexpr TStringEntry Remove{0, "Remove"};
inline constexpr TStringEntry Update{0, "UPDATE !"};
inline constexpr TStringEntry ShowDraw{0, "Show Draw"};
inline constexpr TStringEntry AutoShowDraw{0, "Auto ShowDraw"};
inline constexpr TStringEntry SeedColumn{0, "S"};
inline constexpr TStringEntry CountryColumn{0, "NAT"};
inline constexpr TStringEntry NameColumn{0, "Name"};
inline constexpr TStringEntry DrawColumn{0, "Draw"};
inline constexpr TStringEntry AlreadyInDraw{0, "This entry is already in the draw"};
inline constexpr TStringEntry DrawFull{0, "This draw is full"};
inline constexpr TStringEntry NotInDraw{0, "This entry is not in the draw"};
}  // namespace str::livedraw

// The venue screens as the live draw reaches them: the tournament TV document and its display
// commands.
class ILiveDrawTV {
 public:
  virtual ~ILiveDrawTV() = default;
  virtual void SendTournamentTVUpdate() = 0;
  virtual void SendTournamentTVCommand(const QString& display, const QString& parameter1,
                                       const QString& parameter2, const QString& parameter3) = 0;
};

// A live draw in front of an audience: the referee picks the entries of a stage one by one and
// puts each into the next free line of a group while the venue screens show the draw grow.
// Widget-free; the window binds its lists and buttons to it.
class TLiveDrawForm {
 public:
  struct TStageItem {
    QString Caption;  // event name, " - ", stage name
    TStage* Stage = nullptr;
  };
  struct TEntryRow {
    TStageEntry* StageEntry = nullptr;
    QString Seed, Country, Name1, Name2, Draw;
  };

  TLiveDrawForm(TTournament& tournament, IUserInterface& ui, ILiveDrawTV& tv);

  // Every stage with draws of every event without a parent event; the first chosen, the lists
  // filled and the document sent.
  void Create();
  std::vector<TStageItem> StageItems;
  int StageIndex = -1;
  QString SearchText;
  bool AutoShowDraw = true;
  std::vector<TEntryRow> EntryRows;
  std::vector<TDraw*> DrawRows;
  TStageEntry* SelectedStageEntry = nullptr;
  TDraw* SelectedDraw = nullptr;

  TStage* Stage() const;
  void SetStage(int index);
  void SetSearchText(const QString& text);
  // Refills both lists, keeping the selections that are still listed.
  void FillLists();
  // Shows the group's first line in the draw view.
  void SelectDraw(TDraw* draw);

  // Each needs a selected stage entry and draw; a refusal is shown and changes nothing.
  void CopyInDraw();
  void Remove();
  void Profile();
  void ShowDraws();
  void ShowDraw();
  void Update();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  ILiveDrawTV& FTV;
};
