#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// What an item of the main window's menus is.
enum class TMainItemKind {
  Action,   // a command: the window makes one QAction of it
  SubMenu,  // a menu holding other items
  Button,   // a button on a page, bound to its own code
  Sheet,    // a tab sheet of a page
  Control,  // another control whose availability follows the rules
};

// One item of the main window: its name (the name the availability rules and the handlers
// use), the caption the window gives it, and the menu it sits in (empty: a top menu, or no
// menu for buttons, sheets and controls).
struct TMainItem {
  const char* Name;
  const char* Caption;
  const char* Menu;
  TMainItemKind Kind = TMainItemKind::Action;
  const char* Hint = "";  // the tool tip; empty: the caption
};

// Every item of the main window, top menus first and each menu's items in menu order. The
// window builds its menu bar, page tool bars and QActions from this one table; the
// availability rules name the same items. The Reports commands take their captions and hints
// from their own table.
const std::vector<TMainItem>& MainItems();

// The item of that name; null for a name the table lacks.
const TMainItem* FindMainItem(const QString& name);
