#include "reports/orderofplay/printoopform.h"

#include "controls/korvelorderofplay.h"
#include "foundation/displayformat.h"
#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"
#include "reports/orderofplay/oopsection.h"
#include "reports/orderofplay/qroop.h"
#include "reports/orderofplay/qroopmatchlist.h"

namespace {
// While a grid is produced the cells use the print settings; reset however the print ends.
class TOOPPrinting {
 public:
  explicit TOOPPrinting(TOrderOfPlay& oop) : FOOP(oop) { FOOP.IsPrinting = true; }
  ~TOOPPrinting() { FOOP.IsPrinting = false; }
  TOOPPrinting(const TOOPPrinting&) = delete;
  TOOPPrinting& operator=(const TOOPPrinting&) = delete;

 private:
  TOrderOfPlay& FOOP;
};

void FillPrintCourts(TOrderOfPlay& oop, const TLocation* location) {
  oop.PrintCourts().Clear();
  for (TCourt* court : oop.Courts())
    if (!location || court->Location() == location)
      oop.PrintCourts().Add(court);
}

// A grid report over the order of play's print courts, cut into page sections.
struct TOOPGrid {
  TOOPGrid(TTournament& tournament, TOrderOfPlay& oop) : View(tournament) {
    View.SetOrderOfPlay(&oop);
    Sections = CutOOPSections(oop.PrintCourts().Count(), oop.NumRounds, oop.MaxCourtsPerPage,
                              oop.MaxRoundsPerPage, &View);
    Report.OOPLandscape = oop.Landscape;
    Report.Landscape = oop.Landscape;
    Report.Init(&Sections);
  }
  TKorvelOrderOfPlay View;
  TOOPSectionList Sections;
  TqrOOP Report;
};
}  // namespace

TPrintOOPForm::TPrintOOPForm(TTournament& tournament, IReportRunner& runner, IUserInterface& ui)
    : FTournament(tournament), FRunner(runner), FUI(ui) {
  for (TOrderOfPlay* oop : tournament.OrderOfPlays())
    if (oop->TournamentDay)
      OrderOfPlays.push_back({FormatDayDate(oop->TournamentDay->Date), oop});
  for (TLocation* location : tournament.Locations())
    Locations.push_back(location);
  if (!OrderOfPlays.empty())
    Selected = 0;
}

TPrintOOPForm::~TPrintOOPForm() = default;

bool TPrintOOPForm::LocationVisible() {
  return Edition() != edRERUD && Edition() != edDEZURA;
}

void TPrintOOPForm::SelectOOP(const TOrderOfPlay* orderOfPlay) {
  for (size_t i = 0; i < OrderOfPlays.size(); ++i)
    if (OrderOfPlays[i].OrderOfPlay == orderOfPlay)
      Selected = int(i);
}

TOrderOfPlay* TPrintOOPForm::SelectedOOP() const {
  return Selected >= 0 && size_t(Selected) < OrderOfPlays.size() ? OrderOfPlays[size_t(Selected)].OrderOfPlay
                                                                   : nullptr;
}

bool TPrintOOPForm::Ok() {
  TOrderOfPlay* oop = SelectedOOP();
  if (!oop)
    return false;
  const TPreviewExportsHidden hidden;
  if (EditLayout)
    EditLayout(oop);
  if (Kind == TOOPPrintKind::Grid)
    return PrintGrid(*oop);
  return PrintList(*oop, Kind == TOOPPrintKind::ListWithResults);
}

bool TPrintOOPForm::PrintGrid(TOrderOfPlay& oop) {
  FillPrintCourts(oop, LocationVisible() ? Location : nullptr);
  if (oop.PrintCourts().Count() == 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::printoop::NoCourts));
    return false;
  }
  TOOPPrinting printing(oop);
  oop.PrintOfficials = ShowOfficials;
  TOOPGrid grid(FTournament, oop);
  FRunner.Run(grid.Report);
  return true;
}

bool TPrintOOPForm::PrintList(TOrderOfPlay& oop, bool withResults) {
  const TLocation* location = LocationVisible() ? Location : nullptr;
  TOrderOfPlayItemList cells;
  for (TOrderOfPlayItem* cell : oop.OrderOfPlayItems())
    if (cell->Match() && (!location || (cell->Court() && cell->Court()->Location() == location)))
      cells.Add(cell);
  cells.SortRound();
  const std::vector<TOrderOfPlayItem*> list(cells.begin(), cells.end());
  TqrOOPMatchList report;
  report.SetWithResults(withResults);
  report.ShowHeader = !oop.HeaderText.isEmpty();
  report.Init(&list);
  FRunner.Run(report);
  return true;
}

void TPrintOOPForm::PrintPDF(TTournament& tournament, TOrderOfPlay& oop, TDisplayList& document) {
  FillPrintCourts(oop, nullptr);
  if (oop.PrintCourts().Count() == 0)
    return;
  TOOPPrinting printing(oop);
  TOOPGrid grid(tournament, oop);
  ApplyCurrentPrinterToReport(grid.Report);
  TDisplayList pages = grid.Report.Prepare(TReportTarget::Pdf);
  for (TDisplayPage& page : pages.Pages)
    document.Pages.push_back(std::move(page));
}

QString TPrintOOPForm::PdfFileName(int32_t webId, TDateTime date) {
  return QString::asprintf("%d_", webId) + FormatDateTime(QStringLiteral("yyyymmdd"), date) +
         QStringLiteral(".pdf");
}
