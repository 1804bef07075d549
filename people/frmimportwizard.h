#pragma once

#include "controls/frmwizardbase.h"
#include "controls/importpages.h"

#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;
struct TWizardPage;

// The widgets every import wizard shares: the file page with its Browse button, the result
// list made on demand from the form's records, and the status page with its bar.
class TfrmImportWizard : public TfrmWizardBase {
  Q_OBJECT
 protected:
  TfrmImportWizard(const QString& objectName, const QString& caption, QWidget* owner,
                   const QString& picture = QStringLiteral("wizard\\importwizard.bmp"));

  // With column names, the page lists them under "Default column names".
  void AddFilePage(const QString& browseCaption, std::function<void()> browse,
                   const QStringList& defaultColumnNames = {});
  // The page, for wizards that add controls to it.
  QWidget* AddResultPage(const QStringList& columns, std::function<int32_t()> count,
                         std::function<QStringList(int32_t)> row, const QString& listName);
  // "All", "None" and the search box above the result list of a wizard whose rows are ticked.
  void AddResultTools(QWidget* resultPage, std::function<bool(int32_t)> isTicked,
                      std::function<void(int32_t, bool)> setTicked, std::function<void(bool)> tickAll,
                      std::function<int32_t(const QString&)> search);
  void AddStatusPage();
  // Copies what the form shows to the widgets; the result list is reread on its page.
  void ShowImportPage(int32_t page, const TWizardPage& shown, bool resultPage, const QString& fileBox,
                      const QString& status, int32_t progressMax, int32_t progressPosition);
  bool FocusBoxAfterNext() const override { return false; }

  TFieldLinkBinder FLinks;
  TImportResultModel* FResult = nullptr;
  QTableView* FResultView = nullptr;
  QLineEdit* edtSearch = nullptr;

 private:
  QLineEdit* edtFileName = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* ProgressBar = nullptr;
};
