#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class TInternetEntriesForm;

// "Tournament Online": the online entries wizard over its form.
class TfrmInternetEntries final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmInternetEntries(TInternetEntriesForm& form, QWidget* parent = nullptr);

  QPushButton* NextButton() const { return FNext; }
  QPushButton* BackButton() const { return FBack; }
  QTreeWidget* List(int list) const { return FLists[list]; }
  QTabWidget* ListTabs() const { return FTabs; }
  // The entry cards of the print page; null: the page offers no printing.
  std::function<void()> Print;
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Pull();

  TInternetEntriesForm& F;
  QLabel *FTitle, *FSubtitle;
  QStackedWidget* FPages;
  QListWidget* FLog;
  QTabWidget* FTabs;
  QTreeWidget* FLists[7];
  QProgressBar* FProgress;
  QComboBox* FFilter;
  QCheckBox *FOnePage, *FSaveFiles;
  QPushButton *FBack, *FNext, *FCancel, *FPrint;
};

class TDownloadAcceptanceForm;

// "KNLTB Acceptatie Wizard": the tournament key, then the download.
class TfrmDownloadAcceptance final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDownloadAcceptance(TDownloadAcceptanceForm& form, QWidget* parent = nullptr);
  QPushButton* NextButton() const { return FNext; }
  QComboBox* Keys() const { return FKeys; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refresh();

  TDownloadAcceptanceForm& F;
  QLabel *FTitle, *FSubtitle;
  QStackedWidget* FPages;
  QComboBox* FKeys;
  QCheckBox* FSaveFiles;
  QProgressBar* FProgress;
  QPushButton *FBack, *FNext;
};
