#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TMaakHTMLForm;

// "Generate HTML": the folder, the background picture and colours and the day choice over
// the pages form; OK writes the pages.
class TfrmMaakHTML final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMaakHTML(TMaakHTMLForm& form, QWidget* parent = nullptr);
  ~TfrmMaakHTML() override;

  QLineEdit* FolderEdit() const { return edtFolder; }
  QLineEdit* BackgroundEdit() const { return edtBackground; }
  QComboBox* Days() const { return cbDays; }
  QPushButton* GenerateButton() const { return btnGenerate; }
  QPushButton* BackgroundColorShape() const { return shpBGColor; }

 private:
  void Pull();
  void ShowColors();

  TMaakHTMLForm& F;
  QLineEdit *edtFolder, *edtBackground;
  QPushButton *shpBGColor, *shpTXTColor, *btnGenerate;
  QComboBox* cbDays;
};
