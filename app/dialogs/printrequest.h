#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class TClub;
class TCodeViolation;
class TDraw;
class TEntry;
class TEvent;
class TFirstMatch;
class TMatch;
class TNote;
class TOfficial;
class TOrderOfPlay;
class TPlayer;

// What a Reports command hands to its print: the chosen players or the list it built, in
// the order the print shows it, and the few options some prints take. Lists only point; a
// null entry is one the print shows as empty (a blank sheet, the group without a club).
struct TPrintRequest {
  std::vector<TPlayer*> Players;
  std::vector<TEntry*> Entries;
  std::vector<TEvent*> Events;
  std::vector<TDraw*> Draws;
  std::vector<TMatch*> Matches;
  std::vector<TClub*> Clubs;
  std::vector<TOfficial*> Officials;
  std::vector<TCodeViolation*> CodeViolations;
  std::vector<TFirstMatch*> FirstMatches;
  std::vector<TNote*> Notes;
  TEvent* Event = nullptr;
  // The order of play a print starts on, and how its layout is edited and its table rebuilt
  // before the print.
  TOrderOfPlay* OrderOfPlay = nullptr;
  std::function<void(TOrderOfPlay*)> EditOrderOfPlay;
  QString Title;          // a title the command gives the report ("Not Warned")
  QString ColumnCaption;  // a column caption it changes ("Total Shuttles")
  QString Html;           // a page printed as it shows
  // The pictures that page names, by the name in its image tags; a null image for none.
  std::function<QImage(const QString& source)> Pictures;
  int32_t Kind = 0;       // the statistics kind
  bool OnePerPage = false;
  bool Preview = true;  // false: straight to the printer
};
