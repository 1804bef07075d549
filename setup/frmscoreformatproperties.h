#pragma once

#include "setup/scoreformatform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Scoringformat Properties": the widgets of TScoreFormatForm; OK closes only after a
// successful apply, Apply stays open.
class TfrmScoreFormatProperties : public QDialog {
 public:
  TfrmScoreFormatProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmScoreFormatProperties() override;

  void SetScoreFormat(TScoringFormat* format);
  TScoreFormatForm& Form() { return FForm; }

 private:
  TScoreFormatForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
