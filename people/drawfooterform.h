#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TDraw;
class TPlayer;
class TReplacement;
class TTournament;

// The pickers the footer and replacement dialogs open.
struct TDrawFooterServices {
  // A player of the tournament; none for Cancel.
  std::function<TPlayer*()> SelectPlayer;
  // The replacement dialog on the replacement; true for OK (it saved the replacement).
  std::function<bool(TReplacement*)> EditReplacement;
};

// What the "Draw Footer Properties" dialog decides for one draw: the draw date (the current
// moment when the draw has none, kept here until applied), the last direct acceptance, the
// two representatives and the draw's replacements, which are added, changed and deleted at
// once.
class TDrawFooterForm {
 public:
  struct TReplacementRow {
    QString LuckyLoser;
    QString Replacing;
  };

  TDrawFooterForm(TTournament& tournament, IUserInterface& ui, const IClock& clock, TDrawFooterServices services);

  void SetDraw(TDraw* draw);
  TDraw* Draw() const { return FDraw; }

  TDateTime DrawDate = 0;
  QString LastDirectAcceptance;
  std::array<TPlayer*, 2> Representatives{nullptr, nullptr};
  // "Last name, first name", empty for none.
  QString RepresentativeText(int32_t index) const;

  void Now();
  void ChooseRepresentative(int32_t index);
  void ClearRepresentative(int32_t index) { Representatives[size_t(index)] = nullptr; }
  // Chooses a player and shows his entry of the draw's event; a player without one clears
  // the field and is reported.
  void ChooseLastDirectAcceptance();

  std::vector<TReplacementRow> ReplacementRows() const;
  // The index of the new replacement, -1 when the dialog was cancelled (nothing is left).
  int32_t AddReplacement();
  bool EditReplacement(int32_t index);
  // Asks first; true when it was deleted.
  bool DeleteReplacement(int32_t index);

  // Writes the fields into the draw and saves it.
  void Apply();

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TDrawFooterServices FServices;
  TDraw* FDraw = nullptr;
};

// "Replacement Properties": the lucky loser (and partner) and the player or pair replaced.
class TReplacementForm {
 public:
  explicit TReplacementForm(std::function<TPlayer*()> selectPlayer) : FSelectPlayer(std::move(selectPlayer)) {}

  void SetReplacement(TDraw* draw, TReplacement* replacement);
  // Player1, Player2, Replacing1, Replacing2 as chosen.
  std::array<TPlayer*, 4> Players{nullptr, nullptr, nullptr, nullptr};
  // The second player of each side is shown only in doubles events.
  bool Doubles() const { return FDoubles; }
  QString PlayerText(int32_t index) const;
  void Choose(int32_t index);
  void Clear(int32_t index) { Players[size_t(index)] = nullptr; }
  void Apply();

 private:
  std::function<TPlayer*()> FSelectPlayer;
  TReplacement* FReplacement = nullptr;
  bool FDoubles = false;
};

// "Last name, first name" of a player, the names of a pair joined by "/".
QString FooterPlayerName(const TPlayer* player);
QString FooterPairName(const TPlayer* first, const TPlayer* second);
