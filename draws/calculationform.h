#pragma once

#include "foundation/stringtable.h"
#include "model/events/eventsettings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TConfiguration;
class TDM;
class TEvent;
class TTournament;

namespace str::calculation {
inline constexpr TStringEntry Caption{0, "Calculation"};
inline constexpr TStringEntry SettingsTitle{0, "Settings"};
inline constexpr TStringEntry SettingsSubtitle{
    0,
    "Please select the appropriate settings for your events. Double-click an item to change the settings."};
inline constexpr TStringEntry MatchesTitle{0, "Matches"};
inline constexpr TStringEntry MatchesSubtitle{0,
                                              "With your settings, the following number of matches have been "
                                              "calculated. Your tournament capacity is %d."};
inline constexpr TStringEntry CreatingTitle{0, "Creating..."};
inline constexpr TStringEntry CreatingSubtitle{0, "Please wait while your draws are created"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry HasDraws{0, "This event already has draws."};
inline constexpr TStringEntry SelectItem{0, "Please select an item"};
inline constexpr TStringEntry Confirm{0,
                                      "You will now create all the draws for the selected events with your "
                                      "settings.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry Creating{0, "Creating %s"};
inline constexpr TStringEntry Qualification{0, "Qualification"};
inline constexpr TStringEntry Group{0, "Group"};
}  // namespace str::calculation

// Opens the properties of one template under its band caption; the window's dialog, or a
// test's script.
class IEventCalculationEditor {
 public:
  virtual ~IEventCalculationEditor() = default;
  virtual void Edit(const QString& band, TEventSettings& settings) = 0;
};

// Plans the draws of many events from eight templates, one per band of complete entries:
// the matches each template gives per event and in total beside the tournament's capacity,
// and the draws of the ticked events made from them. The templates live in the program's
// configuration, not in the tournament. The calculation wizard binds to it.
class TCalculationForm {
 public:
  static constexpr int32_t NumBands = 8;
  static constexpr int32_t ImageCreating = 108;
  static constexpr int32_t ImageCreated = 107;

  struct TSettingsRow {
    QString Entries, Type, Size, Consolation, Playoff, Qualification, Num, QualificationSize;
  };
  // Row 0 is "Total"; the others carry their event.
  struct TEventRow {
    TEvent* Event = nullptr;
    QString Caption;
    int32_t ImageIndex = -1;
    bool Checked = false;
    int32_t Incomplete = 0, Teams = 0, Qualification = 0, MainDraw = 0, Consolation = 0, Total = 0;
  };
  struct TProgressRow {
    QString Text;
    int32_t ImageIndex = ImageCreating;
  };

  // `capacity` is the tournament's match capacity (the court-usage totals).
  TCalculationForm(TTournament& tournament, TDM& dm, TConfiguration& configuration, IUserInterface& ui,
                   IEventCalculationEditor& editor, int32_t capacity);

  int32_t Capacity = 0;
  int32_t Page = 1;
  QString Title, Subtitle;
  std::array<TEventSettings, NumBands> Templates;
  std::vector<TSettingsRow> SettingsRows;
  std::vector<TEventRow> EventRows;
  std::vector<TProgressRow> ProgressRows;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  // The window repaints the progress list and bar.
  std::function<void()> OnProgress;

  // The band of a number of complete entries: 0 for 0..4 up to 7 for 129..256; -1 above.
  static int32_t BandOf(int32_t completeEntries);
  static QString BandCaption(int32_t band);
  // The event's template; none above 256 complete entries.
  TEventSettings* TemplateOf(TEvent* event);

  void SetPage(int32_t index);
  // The properties of the template of a settings row (-1: none selected).
  void EditTemplate(int32_t row);
  // A tick changed by the user; refused on "Total" and on events with draws.
  void CheckItem(int32_t row, bool checked);
  void CheckAll();
  void CheckNone();
  void UpdateTotals();
  // Asks, then makes the draws of the ticked events; true when the wizard is to close. An
  // event whose draws cannot be made stops the run with its fault; the draws made stay.
  bool Create();

 private:
  void UpdateSettingsRow(int32_t band);
  void UpdateEventRow(TEventRow& row);
  static bool Tickable(const TEvent* event);
  void ProgressUpdate(int32_t position, int32_t max);

  TTournament& FTournament;
  TDM& FDM;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  IEventCalculationEditor& FEditor;
};
