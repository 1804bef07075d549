#pragma once

#include "setup/drawformatform.h"

#include <QDialog>
#include <memory>

class TFormBinder;
class TKorvelListview;

// "Draw Format Properties": the widgets of TDrawFormatForm, a list with Add, Edit and Delete
// for the main and for the qualifying steps.
class TfrmDrawFormatProperties : public QDialog {
 public:
  TfrmDrawFormatProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                           QWidget* parent = nullptr);
  ~TfrmDrawFormatProperties() override;

  TDrawFormatForm& Form() { return FForm; }
  void SetDrawFormat(TDrawFormat* format);

  TKorvelListview* lvItems[2] = {nullptr, nullptr};

 private:
  QWidget* BuildList(TDrawFormatForm::TList list, const QString& caption, const QString& last);
  void ShowRows();

  TDrawFormatForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// The item dialog ("Draw Format Properties" as well): the widgets of TDrawFormatItemForm.
class TfrmDrawFormatItemProperties : public QDialog {
 public:
  TfrmDrawFormatItemProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                               QWidget* parent = nullptr);
  ~TfrmDrawFormatItemProperties() override;

  TDrawFormatItemForm& Form() { return FForm; }
  void SetDrawFormatItem(TDrawFormatItem* item);

 private:
  TDrawFormatItemForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
