#pragma once

#include "foundation/wizardpage.h"
#include "people/importwizard.h"

#include <QString>
#include <cstdint>
#include <functional>

class IUserInterface;

// The steps of the four-page import wizards (file, fields, result, importing): leaving the
// file page links the fields, leaving the fields page reads the rows, the result page asks
// before the import writes, and the importing page closes the wizard.
class TSimpleImportWizard {
 public:
  enum TPage : int32_t { pgFile, pgFields, pgResult, pgImporting };
  virtual ~TSimpleImportWizard() = default;
  TSimpleImportWizard(const TSimpleImportWizard&) = delete;
  TSimpleImportWizard& operator=(const TSimpleImportWizard&) = delete;

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  bool ValidFile = false;
  QString FileBox;
  QString StatusText;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  int32_t Added = 0, Updated = 0;
  // The write raised: the caller takes the file back and reads it again.
  bool WriteFailed = false;

 protected:
  TSimpleImportWizard(IUserInterface& ui, TImportPageTexts texts, QString question);
  void ShowPage(TPage page);
  virtual void LinkFields() = 0;
  // The fields page may refuse to go on (after its message); most wizards read any links.
  virtual bool FieldsComplete() { return true; }
  virtual void ReadExcel() = 0;
  virtual void WriteImport() = 0;

 private:
  IUserInterface& FWizardUI;
  TImportPageTexts FTexts;
  QString FQuestion;
  TPage FPage = pgFile;
  TWizardPage FShown;
  bool FImportDone = false;
};
