#pragma once

#include "controls/korveldraw.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class IUserInterface;
class TDM;
class TDraw;
class TEntity;
class TImageList;
class TTournament;
struct TDrawView;

// The views of every loaded draw: one TKorvelDraw per part of a draw (main bracket, plates,
// play-offs, consolation, compass directions, round-robin grid), made when the data module
// has read the draw's matches, as the storage lists them (MakeDrawViews: number, part, layout,
// stored print settings), laid out and bound to the matches. The set owns them; it drops a draw's views when
// the draw is read again or deleted, and a deleted match is unbound from every cell that
// showed it, so no view ever points at a freed object. The draws page shows one view at a
// time in a TCellControlView.
class TDrawViewSet {
 public:
  // Subscribes to the data module's OnDrawLoaded (when given) and to the tournament's
  // deletions; both are handed back to what was there before on destruction.
  TDrawViewSet(TTournament& tournament, TDM* dm, IUserInterface* ui);
  ~TDrawViewSet();
  TDrawViewSet(const TDrawViewSet&) = delete;
  TDrawViewSet& operator=(const TDrawViewSet&) = delete;

  // Drops the draw's previous views and makes its views anew. Nothing for a null draw. A draw
  // id too large for a view number raises EIntOverflow; a part that cannot be laid out is
  // reported through the user interface and left as far as it was made.
  void LoadKorvelDraw(TDraw* draw);
  // The draw's views in the order they were made (the draw's KorvelDraws); empty for none.
  const std::vector<TKorvelDraw*>& KorvelDraws(const TDraw* draw) const;
  // Every view of every draw, draws in load order.
  std::vector<TKorvelDraw*> AllViews() const;
  TKorvelDraw* ViewByID(int32_t id) const;
  // Drops the views of one draw, or of all (the tournament is closed).
  void Drop(const TDraw* draw);
  void Clear();

  // The flag pictures the optional flag column draws from; not owned.
  TImageList* FlagImages = nullptr;
  // Told of every view made, before it is laid out (the window wires its mouse and change
  // events), and of a draw whose views are about to be freed (a widget showing one lets go).
  std::function<void(TKorvelDraw*)> OnViewCreated;
  std::function<void(const TDraw*)> OnViewsDropping;

 private:
  TKorvelDraw* NewView(TDraw* draw, const TDrawView& stored);
  std::vector<TDrawView> ViewsOf(const TDraw& draw) const;
  void LayOut(TKorvelDraw& view, const std::function<void()>& layout);
  void LayOutView(TKorvelDraw& view, TDraw& draw, const TDrawView& stored);
  void EntityDeleting(TEntity* entity);

  struct TDrawViews {
    std::vector<std::unique_ptr<TKorvelDraw>> Owned;
    std::vector<TKorvelDraw*> Views;
  };
  TTournament& FTournament;
  TDM* FDM;
  IUserInterface* FUI;
  std::function<void(TDraw*)> FPreviousDrawLoaded;
  std::function<void(TEntity*)> FPreviousEntityDeleting;
  std::unordered_map<const TDraw*, TDrawViews> FViews;
  std::vector<const TDraw*> FOrder;  // draws in the order their views were first made
};
