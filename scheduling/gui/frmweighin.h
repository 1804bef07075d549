#pragma once

#include "scheduling/weighinform.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabBar;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QVBoxLayout;

// The virtual player list of the weigh-in page: a row per filtered player, read from the form.
class TWeighInModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TWeighInModel(TWeighInForm& form, QObject* parent = nullptr) : QAbstractTableModel(parent), FForm(form) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The check column approves; the weigh-in columns take typed weights (false: not a number).
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  void Reset();

 private:
  TWeighInForm& FForm;
};

// The in-place weight editor: leaving it or Enter commits; a text that is no number keeps it
// open.
class TWeightDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// The overview of approved, not approved or entered players per category and weight class.
class TWeightUsage : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetTournament(const TTournament* tournament);
  void SetWeightUsageType(TWeightUsageType type);
  TWeightUsageType WeightUsageType() const { return FType; }
  const TWeightUsageData& Data() const { return FData; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TWeightUsageData FData;
  TWeightUsageType FType = wuApproved;
};

// The judo "Weigh In" page.
class TFrame_WeighIn : public QWidget {
  Q_OBJECT
 public:
  TFrame_WeighIn(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TFrame_WeighIn() override;

  QMenu* popupWeighIn = nullptr;  // set by the main window
  std::function<void(TPlayer*)> OnEditPlayer;  // the player dialog on its weights page

  void InitFrame();
  void RefreshPlayers();
  void ClassifyPlayerSelection();
  TPlayer* SelectedPlayer() const;
  TWeighInForm& Form() { return FForm; }
  QTableView* PlayerView() const { return lvPlayer; }
  TWeighInModel* PlayerModel() const { return FModel; }
  void Repaint();

 private:
  void FillClubFilter();
  void FillEventFilter();
  void CreateBlockFilters();
  void ApplyEventFilter();
  void TakeEventChecks();
  void ShowEntries();

  TTournament& FTournament;
  IUserInterface& FUI;
  TWeighInForm FForm;
  TWeighInModel* FModel = nullptr;
  TWeightUsage* FUsage = nullptr;
  QLineEdit* edtSearchName = nullptr;
  QComboBox* cbClubFilter = nullptr;
  QCheckBox *chkNotapproved = nullptr, *chkWeightMen = nullptr, *chkWeightWomen = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QTableView* lvPlayer = nullptr;
  QListWidget* lvEvent = nullptr;
  QVBoxLayout* FBlockBoxes = nullptr;
  std::vector<QCheckBox*> BlockCheckList;
  QTableView* WeightUsage1 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QTreeWidget* lvEntries = nullptr;
  bool FFilling = false;
};
