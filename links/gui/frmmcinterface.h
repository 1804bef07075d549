#pragma once

#include "links/mcinterfaceform.h"

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Palvento Network" ("Network..."): the match-control link's switch and password, and the log.
class TfrmMCInterface : public QDialog {
  Q_OBJECT
 public:
  TfrmMCInterface(TSettings& settings, TJXMCBase& link, IUserInterface& ui, QWidget* parent = nullptr);

  TMCInterfaceForm& Form() { return FForm; }
  QTabWidget* Pages() const { return FPages; }
  QCheckBox* MatchControl() const { return FMatchControl; }
  QLineEdit* PasswordEdit() const { return FPassword; }
  QLabel* InformationLink() const { return FInformation; }
  QPlainTextEdit* LogMemo() const { return FLog; }
  // "Close": stores and closes.
  void CloseStoring();

 private:
  TMCInterfaceForm FForm;
  QTabWidget* FPages;
  QCheckBox* FMatchControl;
  QLineEdit* FPassword;
  QLabel* FInformation;
  QPlainTextEdit* FLog;
};
