#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TCellControlView;
class TDM;
class TEvent;
class TEventSchedule;
class TEventScheduleBlock;
class TKorvelEventSchedule;
class TSettings;
class TTournament;

// What the mat planning page needs of the program around it.
struct TJudoPlanningServices {
  TSettings* Settings = nullptr;
  TDM* DM = nullptr;
  IRandomSource* Random = nullptr;
  // The main window's draws page for the event.
  std::function<void(TEvent*)> ShowEventDraws;
  // Prints or previews the draws of the event.
  std::function<void(TEvent*, bool preview)> PrintEventDraws;
  std::function<void(const QString&)> SetStatusText;
};

// The judo "Mat Schedule" page: the settings page with the blocks and the events with their
// expected matches and durations, then one timetable per tournament day.
class TFrame_JudoPlanning : public QWidget {
  Q_OBJECT
 public:
  TFrame_JudoPlanning(TTournament& tournament, IUserInterface& ui, TJudoPlanningServices services,
                      QWidget* parent = nullptr);
  ~TFrame_JudoPlanning() override;

  // Set by the main window; may stay empty.
  QMenu* popupEventSchedule = nullptr;
  QMenu* popupEvent = nullptr;
  QMenu* popupBlock = nullptr;

  void Init();
  void RefreshBlocks();
  void RefreshEvents();
  bool IsDayPage() const;
  TKorvelEventSchedule* ActiveScheduleView() const;
  TEventSchedule* ActiveSchedule() const;

  void ShowEvent();
  void MakeEvent();
  void MultiMakeEvent(const std::vector<TEvent*>& events);
  void DeleteEventDraws();
  void PrintEvent(bool preview);
  void SplitESItem();
  void GenerateSchedule();
  void ClearSchedule();
  void ScheduleProperties();
  void lvBlockProperties();

  // The events list's selected events, and dropping them on a block row.
  std::vector<TEvent*> SelectedEvents() const;
  void DropEventsOnBlock(int blockRow);
  void AddBlock();
  void DeleteBlock();

  QTabWidget* Pages() const { return pgJudoPlanning; }
  QTreeWidget* BlockList() const { return lvBlocks; }
  QTreeWidget* EventList() const { return lvEvent; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKorvelEventSchedule* ViewOf(TEventSchedule* schedule);
  void InstallHooks(TKorvelEventSchedule* view);
  void UpdateStatusBar();
  void ScheduleDrop(TKorvelEventSchedule* view, QObject* source, int32_t x, int32_t y);
  std::vector<TEvent*> ItemEvents() const;
  bool ConfirmDeleteDraws(TEvent* event);
  TEventScheduleBlock* SelectedBlock() const;
  int EditBlock(TEventScheduleBlock* block);

  TTournament& FTournament;
  IUserInterface& FUI;
  TJudoPlanningServices FServices;
  // The views belong to their schedules: they outlive the day pages.
  std::map<TEventSchedule*, std::unique_ptr<TKorvelEventSchedule>> FViews;
  std::vector<TCellControlView*> FDayWidgets;
  QTabWidget* pgJudoPlanning = nullptr;
  QTreeWidget *lvEvent = nullptr, *lvBlocks = nullptr;
  QSpinBox *edtCalcMats = nullptr, *edtCalcWithdrawal = nullptr;
  QComboBox *cbJudoCalculationType = nullptr, *cbCategoryFilter = nullptr;
  bool FFilling = false;
  TCellControlView* FPressView = nullptr;
  QPoint FPressPoint;
};
