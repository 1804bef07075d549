#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IPrintDrawView;
class IPrintDrawsHost;
class IUserInterface;
class TConfiguration;
class TDraw;
class TDrawSection;
struct TDisplayList;

namespace str::printdraws {
inline constexpr TStringEntry Caption{0, "Print Draws"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Until{0, "Until"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
inline constexpr TStringEntry Landscape{0, "Landscape"};
inline constexpr TStringEntry Portrait{0, "Portrait"};
inline constexpr TStringEntry SelectDraw{0, "Please select a draw"};
inline constexpr TStringEntry NotTicked{0, "You have not ticked any draw."};
inline constexpr TStringEntry NoDraws{0, "This tournament has no draws to print."};
}  // namespace str::printdraws

// The scheduled-matches choice of both print-draws dialogs: "All", "None", or "Until" a
// tournament day. A stored position beyond the list falls back to "All".
class TScheduledMatchesChoice {
 public:
  QStringList Items;
  std::vector<TDateTime> Days;  // one per "Until" item
  int ItemIndex = 0;

  void Fill(const std::vector<TDateTime>& days, const std::vector<QString>& dayTexts);
  void Select(int index) { ItemIndex = index >= 0 && index < Items.size() ? index : 0; }
  // Sets the view's working fields from the choice, after resetting the date limit.
  void Apply(IPrintDrawView& view) const;
};

// The logic of "Print Draws" (general edition): the list of every draw view with its print
// settings, the options, scaled printing through the draw printer and section printing
// through the draw report. PrintScaled and PrintSections also run on a form that is never
// shown. A draw's mark of a change since its last print is cleared once its pages went out.
class TPrintDrawsForm {
 public:
  struct TRow {
    IPrintDrawView* View = nullptr;
    bool Checked = false;
    QString Draw, Stage, Zoom, FitToPage, Center, Orientation, Modified;
  };

  TPrintDrawsForm(IPrintDrawsHost& host, IUserInterface& ui, TConfiguration& config);

  std::vector<TRow> Rows;
  int Selected = -1;
  TScheduledMatchesChoice Days;
  bool PrintColor = false;
  bool GroupDraws = false;
  bool PrintScaledMode = false;  // "Print scaled"; otherwise "Print in sections"
  int MaxSingles = 64;           // 16, 32, 64
  int MaxDoubles = 32;           // 16, 32
  static const std::vector<int>& SinglesChoices();
  static const std::vector<int>& DoublesChoices();
  QString PrinterName;

  // FormCreate: days, rows, printer name and the stored options.
  void Create();
  void FillDrawList();
  void UpdateDrawItem(TRow& row) const;
  void LoadOptions();
  // FormDestroy: the options are stored whether the dialog printed or not.
  void SaveOptions();
  // Ticks one view only (the print command of one draw view) and selects it.
  void TickOnly(IPrintDrawView* view);
  void SetChecked(int row, bool checked);
  void CheckAll(bool checked);

  // "OK": scaled views first, then the sectioned ones in one report run.
  void Ok();
  // Double click or "Settings": the selected view in sections or in the page set-up.
  void Settings();

  void PrintScaled(std::vector<IPrintDrawView*>& Views);
  void PrintSections(const std::vector<IPrintDrawView*>& Views, bool Preview);
  void PreviewScaled(IPrintDrawView* view);

 private:
  // Prepares a view's working fields for painting.
  void PrepareView(IPrintDrawView& view) const;
  // Whether the view goes out cut into sections rather than scaled.
  bool PrintsInSections(IPrintDrawView& view) const;

  IPrintDrawsHost& FHost;
  IUserInterface& FUI;
  TConfiguration& FConfig;
};

// Marks the draws of printed views as printed.
void ClearPrintModified(const std::vector<IPrintDrawView*>& views);

// What both print-draws dialogs share. Scaled printing: one job per view, or the views of one
// event and stage gathered into one job; each job to the printer, or into the document when
// there is one. A job's draws are marked printed once it went out. Views comes back empty and
// every view of the host has its working fields at rest again, also after a failure.
void PrintScaledJobs(IPrintDrawsHost& host, std::vector<IPrintDrawView*>& Views, bool group,
                     TDisplayList* document);
// The page set-up of one view with its stored settings; on OK they go back into the view and
// are stored. The view's working fields are at rest afterwards.
bool PageSetupView(IPrintDrawsHost& host, IPrintDrawView* view);
// The views cut into sections, printed through the draw report: into the document, or
// previewed or printed by the host. The draws are marked printed once the pages went out.
void PrintSectionRun(IPrintDrawsHost& host, const std::vector<IPrintDrawView*>& Views,
                     const std::function<std::vector<TDrawSection>(IPrintDrawView&)>& cut, bool preview,
                     TDisplayList* document);
