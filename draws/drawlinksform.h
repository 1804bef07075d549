#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <functional>
#include <vector>

class IUserInterface;
class TDraw;
class TLink;
class TMatch;
class TTournament;

namespace str::drawlinks {
inline constexpr TStringEntry Caption{0, "Links"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Ready{0, "Ready"};
inline constexpr TStringEntry Link{0, "Link"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Team{0, "Team"};
inline constexpr TStringEntry Target{0, "Target"};
inline constexpr TStringEntry Properties{0, "Properties..."};
inline constexpr TStringEntry AddLink{0, "Add Link"};
inline constexpr TStringEntry DeleteLink{0, "Delete Link"};
inline constexpr TStringEntry ShowSource{0, "Show Link Source"};
inline constexpr TStringEntry ShowTarget{0, "Show Link Target"};
inline constexpr TStringEntry Forward{0, "Forward"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry NotLinked{0, "Not Linked"};
inline constexpr TStringEntry Linked{0, "Linked"};
inline constexpr TStringEntry Forwarded{0, "Forwarded"};
inline constexpr TStringEntry Occupied{0, "Occupied: %1"};
inline constexpr TStringEntry SharedRanking{0, "%1 entries have ranking #%2."};
inline constexpr TStringEntry ConfirmAdd{0, "Are you sure you want to add a link to %1?"};
inline constexpr TStringEntry NewLink{0, "New Link"};
inline constexpr TStringEntry Automatic{0, "This is an automatic link. It can not be deleted."};
inline constexpr TStringEntry ConfirmDelete{0, "Are you sure you want to delete this link?"};
inline constexpr TStringEntry ConfirmDeleteUsed{
    0, "This link is used in 1 or more matches. Are you sure you want to delete this link?"};
inline constexpr TStringEntry NotSelected{
    0, "This link is not selected in any draw so it can not be forwarded."};
inline constexpr TStringEntry MadeByHand{
    0, "You created this link yourself. It can not be automatically forwarded."};
inline constexpr TStringEntry NoEntries{0, "No entries were found to forward."};
inline constexpr TStringEntry SameRanking{
    0, "This link can not be forwarded. %1 entries have the same ranking."};
inline constexpr TStringEntry PositionTaken{0, "The linked position already holds an entry."};
inline constexpr TStringEntry PropertiesCaption{0, "Link Properties"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this link."};
}  // namespace str::drawlinks

// Lists the links of each draw with their state; adds and deletes hand-made links, renames
// them, jumps to a link's source or target and forwards the entry ranked at a link's source
// place into the linked position.
class TDrawLinksForm {
 public:
  struct TDrawRow {
    TDraw* Draw = nullptr;
    QString Name, Ready;
  };
  struct TLinkRow {
    TLink* Link = nullptr;
    QString Name, Status, Team, Target;
    bool Red = false;  // linked and forwarded, but not the entry ranked at the source place
  };

  TDrawLinksForm(TTournament& tournament, IUserInterface& ui);

  std::vector<TDrawRow> Draws;  // every draw of every event; the first is selected
  std::vector<TLinkRow> Links;  // the links of the selected draw
  int32_t SelectedDraw = -1;
  int32_t SelectedLink = -1;
  // Set by the jumps to a source or target: the dialog closes.
  bool CloseRequested = false;

  // The link properties dialog for a link; true when it was closed with OK.
  std::function<bool(TLink*)> EditLinkProperties;

  void ShowDraw(const TDraw* draw);
  void SelectDraw(int32_t index);
  void SelectLink(const TLink* link);
  TDraw* CurrentDraw() const;
  TLink* CurrentLink() const;

  void Properties();
  void AddLink();
  void DeleteLink();
  void ShowLinkSource();
  void ShowLinkTarget();
  void Forward();

 private:
  void ListLinks();
  TLinkRow LinkRow(TLink* link) const;
  void ShowInDraw(TMatch* match);

  TTournament& FTournament;
  IUserInterface& FUI;
};

// The name of one link.
class TLinkPropertiesForm {
 public:
  TLinkPropertiesForm(TLink* link, IUserInterface& ui);

  TLink* Link;
  QString Name;
  // Set when Apply refused the name: the name field takes the focus.
  bool FocusName = false;

  // Stores the name and saves the link; a name of blanks only is refused with a message.
  bool Apply();

 private:
  IUserInterface& FUI;
};
