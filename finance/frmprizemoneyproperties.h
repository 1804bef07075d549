#pragma once

#include "finance/prizemoneypropertiesform.h"
#include "finance/qorprizemoneyform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QTableWidget;
class QTreeWidget;
class TFormBinder;

// "Player Prize Money Properties": event, position and amount of one record.
class TfrmPlayerPrizeMoneyProperties : public QDialog {
 public:
  TfrmPlayerPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPlayerPrizeMoneyProperties() override;

  TPlayerPrizeMoneyPropertiesForm& Form() { return FForm; }
  void SetPlayerPrizeMoney(TPlayerPrizeMoney* record);

 private:
  TPlayerPrizeMoneyPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Prize Money Properties" of the general editions: the records, their total and the paid
// amount.
class TfrmPrizeMoneyProperties : public QDialog {
 public:
  TfrmPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui, TPrizeMoneyPropertiesForm::TEditRecord edit,
                           TPrizeMoneyPropertiesForm::TPrintReceipt print = {}, QWidget* parent = nullptr);
  ~TfrmPrizeMoneyProperties() override;

  TPrizeMoneyPropertiesForm& Form() { return FForm; }
  void SetPlayer(TPlayer* player);
  QTreeWidget* List() const { return FList; }

 private:
  void ShowList();

  TPrizeMoneyPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FList = nullptr;
};

// "Prize Money Properties" of the professional circuit: the rounds and the calculation grid.
class TfrmQORPrizeMoneyProperties : public QDialog {
 public:
  TfrmQORPrizeMoneyProperties(TTournament& tournament, IUserInterface& ui, std::function<QString()> hostNation,
                              TQORPrizeMoneyForm::TShowFlags showFlags = {},
                              TQORPrizeMoneyForm::TPrintReceipt print = {}, QWidget* parent = nullptr);
  ~TfrmQORPrizeMoneyProperties() override;

  TQORPrizeMoneyForm& Form() { return FForm; }
  void SetPlayer(TPlayer* player);
  QTableWidget* Grid() const { return FGrid; }

 private:
  void ShowGrid();

  TQORPrizeMoneyForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTableWidget* FGrid = nullptr;
  bool FShowing = false;
};
