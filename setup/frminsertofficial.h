#pragma once

#include "setup/insertofficialform.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QTabWidget;
class TFormBinder;
class TKorvelListview;

// "Insert Official": the widgets of TInsertOfficialForm. The list shows the search's rows
// without copying them; each is read when it is painted.
class TfrmInsertOfficial : public QDialog {
 public:
  TfrmInsertOfficial(TTournament& tournament, IUserInterface& ui, TMasterListOfficials& masterList,
                     TDateTime weekOf, QWidget* parent = nullptr);
  ~TfrmInsertOfficial() override;

  TInsertOfficialForm& Form() { return FForm; }

  QLineEdit* edtSearch = nullptr;
  TKorvelListview* lvOfficial = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRows();

  TInsertOfficialForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
