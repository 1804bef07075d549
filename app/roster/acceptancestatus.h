#pragma once

#include <QString>
#include <functional>
#include <vector>

class TEntry;
class TEvent;
class TStage;

// The federation editions' summary above the entry lists: how many of the active list's
// entries hold each acceptance status, sign-in state and ranking, as an HTML page. A pure
// function of the edition, the event, the shown stage and the list's entries.
struct TAcceptanceInput {
  int Edition = 0;
  const TEvent* Event = nullptr;  // none: an empty document
  const TStage* Stage = nullptr;
  std::vector<const TEntry*> Entries;
  bool ModernStyle = false;  // the overview's modern look: Segoe UI 9pt
  // The entry's accept-method text and doubles seeding priority; empty: the edition's rule
  // of the model. Set only where the rule itself is not what is looked at.
  std::function<QString(const TEntry&)> Method;
  std::function<QString(const TEntry&)> SeedPriority;
};

// The page; an empty text for no event, and the frame with empty columns where the edition
// has no tables for the event's type or the stage's type. The general edition gets nothing.
QString BuildAcceptanceStatus(const TAcceptanceInput& input);

// The page as the window's rich-text view takes it: that engine drops a table head whose
// cells stand outside a row, and with it the columns beside it, so each head gets its row.
QString AcceptanceStatusForView(QString page);
