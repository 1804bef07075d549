#pragma once

#include "scheduling/gui/drawlocationform.h"

#include <QDialog>
#include <memory>

class QTreeWidget;
class TFormBinder;

// "Draw Location": the draws with their pending location and court, "<<" and "Clear" beside
// the location and court lists; OK saves the changed draws.
class TfrmDrawLocation : public QDialog {
  Q_OBJECT
 public:
  TfrmDrawLocation(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmDrawLocation() override;
  TDrawLocationForm& Form() { return FForm; }

 private:
  void RefreshDraws();
  void TakeSelection();

  TDrawLocationForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FDraws = nullptr;
};
