#pragma once

#include "links/tvinterfaceform.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "TV Interface" (Ctrl+Alt+Shift+T): the TV server's address, the automatic updates, the
// buttons that send by hand, and the transfer log.
class TfrmTVInterface : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTVInterface(TLiveTV& tv, QWidget* parent = nullptr);
  ~TfrmTVInterface() override;

  TTVInterfaceForm& Form() { return FForm; }
  QTabWidget* Pages() const { return FPages; }
  QLineEdit* Address() const { return FAddress; }
  QCheckBox* AutoUpdateBox() const { return FAutoUpdate; }
  QPushButton* Button(const TStringEntry& caption) const;
  QPlainTextEdit* LogMemo() const { return FLog; }
  void RefreshLog();
  // "Close": stores and closes.
  void CloseStoring();

 private:
  TTVInterfaceForm FForm;
  TLiveTV& FTV;
  QTabWidget* FPages;
  QLineEdit* FAddress;
  QCheckBox* FAutoUpdate;
  QPlainTextEdit* FLog;
};
