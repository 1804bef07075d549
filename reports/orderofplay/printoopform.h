#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class IReportRunner;
class IUserInterface;
class TKorvelOrderOfPlay;
class TLocation;
class TOrderOfPlay;
class TTournament;
struct TDisplayList;

namespace str::printoop {
inline constexpr TStringEntry Caption{0, "Print Order of Play"};
inline constexpr TStringEntry Location{0, "Location:"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry Grid{0, "Grid"};
inline constexpr TStringEntry List{0, "List"};
inline constexpr TStringEntry ListWithResults{0, "List with results"};
inline constexpr TStringEntry ShowOfficials{0, "Show Officials"};
inline constexpr TStringEntry NoCourts{0, "No courts to be printed."};
}  // namespace str::printoop

enum class TOOPPrintKind { Grid, List, ListWithResults };

// What "Print Order of Play" chooses and prints: an order of play that has a day, a location
// (or all), the grid or the list with or without results, and the officials.
class TPrintOOPForm {
 public:
  TPrintOOPForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui);
  ~TPrintOOPForm();

  struct TOOPEntry {
    QString Caption;  // the day as short weekday and short date
    TOrderOfPlay* OrderOfPlay = nullptr;
  };
  std::vector<TOOPEntry> OrderOfPlays;
  std::vector<TLocation*> Locations;  // after "<All>"
  int Selected = -1;                  // in OrderOfPlays
  TLocation* Location = nullptr;      // none: all
  TOOPPrintKind Kind = TOOPPrintKind::Grid;
  bool ShowOfficials = false;

  // The federation editions print every location.
  static bool LocationVisible();
  void SelectOOP(const TOrderOfPlay* orderOfPlay);
  TOrderOfPlay* SelectedOOP() const;

  // Opens the order of play's properties on "Layout" and rebuilds its table before a print;
  // empty: nothing.
  std::function<void(TOrderOfPlay*)> EditLayout;

  // Prints the chosen form; false when nothing was printed.
  bool Ok();
  bool PrintGrid(TOrderOfPlay& oop);
  bool PrintList(TOrderOfPlay& oop, bool withResults);

  // Appends the grid of every court of the order of play to the document; nothing without
  // courts. For publishing, without the dialog.
  static void PrintPDF(TTournament& tournament, TOrderOfPlay& oop, TDisplayList& document);
  // "<web id>_YYYYMMDD.pdf".
  static QString PdfFileName(int32_t webId, TDateTime date);

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
