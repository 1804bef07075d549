#pragma once

#include <QHash>
#include <QString>

// Visible, enabled and caption of one item of the main window.
struct TItemState {
  bool Visible = true;
  bool Enabled = true;
  QString Caption;
};

// The availability of every item of the main window's table (mainactions.h). It starts as the
// window defines it; each run of the rules changes only what its rules name for the case at
// hand, so a state carries over from one run to the next.
class TMenuState {
 public:
  // Every item visible and enabled with its table caption, except the four hidden ones.
  static TMenuState Initial();

  // The item's state; a name outside the table raises ERangeError.
  TItemState& operator[](const QString& name);
  const TItemState& Item(const QString& name) const;
  bool Visible(const QString& name) const { return Item(name).Visible; }
  bool Enabled(const QString& name) const { return Item(name).Enabled; }
  const QString& Caption(const QString& name) const { return Item(name).Caption; }
  const QHash<QString, TItemState>& Items() const { return FItems; }

 private:
  QHash<QString, TItemState> FItems;
};

// What the availability rules read.
struct TMenuInputs {
  bool Active = false;  // a tournament is open
  int Edition = 0;
  int Sport = 0;
  int Organization = 0;
  // The organization switches (InitOrganization).
  bool UseOnlineResults = false;
  bool UsePlayerValidation = false;
  bool UsePlayerDatabaseDownload = false;
  bool UseTournamentImport = false;
  bool UseGroupEntries = false;
  bool UseCodeViolations = false;
  bool UseResultSubmission = false;
  bool UseOnlineSignIn = false;
  bool UseOrderOfPlay = false;
  bool DrawFrame = false;  // the tournament setting "DrawFrame"
};

// The availability rules of the main window in one pass: enabled by the open tournament and
// the edition, visible by edition, sport, organization and switches, the always-hidden items
// and the edition captions. Widget-free; the window applies the result to its actions.
void ApplyMenuRules(const TMenuInputs& in, TMenuState& state);
