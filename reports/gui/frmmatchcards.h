#pragma once

#include "reports/forms/matchcardsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Match Cards": the widgets of TMatchCardsForm. OK previews the cards and closes.
class TfrmMatchCards : public QDialog {
 public:
  TfrmMatchCards(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner, IUserInterface& ui,
                 QWidget* parent = nullptr);
  ~TfrmMatchCards() override;

  TMatchCardsForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TMatchCardsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
