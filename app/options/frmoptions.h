#pragma once

#include "app/options/optionsform.h"

#include <QDialog>
#include <array>
#include <memory>

class IUserInterface;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TFormBinder;

// "Options": the widgets of TOptionsForm on five pages. The opener selects a page and shows
// it modally; OK has saved the configuration when the dialog is accepted.
class TfrmOptions : public QDialog {
 public:
  TfrmOptions(TConfiguration& configuration, IUserInterface& ui, TOptionsForm::TServices services,
              QWidget* parent = nullptr);
  ~TfrmOptions() override;

  TOptionsForm& Form() { return FForm; }
  QTabWidget* PageControl() const { return PageControl1; }
  QPushButton* OkButton() const { return Button1; }
  QPushButton* DefaultButton() const { return Button3; }
  // The help context of the page on show.
  int CurrentHelpContext() const;

  // The desktop's part of the services: documents folder, modem devices, TLS in the mail library.
  static TOptionsForm::TServices DesktopServices(const QString& organizationWebsite);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildNames();
  QWidget* BuildMatchColors();
  QWidget* BuildScheduling();
  QWidget* BuildInternet();

  TOptionsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTabWidget* PageControl1 = nullptr;
  QWidget* pnlEmail = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  std::array<QLabel*, TOptionsForm::ColorCellCount> FCells{};
};
