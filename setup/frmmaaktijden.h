#pragma once

#include "setup/maaktijden.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QRadioButton;
class QTableWidget;
class TFormBinder;

// "Times": the widgets of TMaakTijdenForm with the live preview of one row.
class TfrmMaakTijden : public QDialog {
 public:
  TfrmMaakTijden(int32_t sport, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmMaakTijden() override;

  TMaakTijdenForm& Form() { return FForm; }
  // The opener's grid width; also refreshes the preview.
  void SetColumns(int32_t columns);
  QTableWidget* Preview() const { return FPreview; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPreview();

  TMaakTijdenForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTableWidget* FPreview = nullptr;
  QRadioButton* FReplace = nullptr;
  QRadioButton* FAdd = nullptr;
};
