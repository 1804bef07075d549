#include "people/simpleimportwizard.h"

#include "foundation/userinterface.h"

TSimpleImportWizard::TSimpleImportWizard(IUserInterface& ui, TImportPageTexts texts, QString question)
    : FWizardUI(ui), FTexts(std::move(texts)), FQuestion(std::move(question)) {
  FShown = ImportWizardPage(TImportPageKind::File, FTexts, ValidFile, FImportDone);
}

void TSimpleImportWizard::ShowPage(TPage page) {
  static constexpr TImportPageKind kinds[] = {TImportPageKind::File, TImportPageKind::Fields,
                                              TImportPageKind::Result, TImportPageKind::Importing};
  FPage = page;
  FShown = ImportWizardPage(kinds[page], FTexts, ValidFile, FImportDone);
  if (OnPageShown)
    OnPageShown();
}

bool TSimpleImportWizard::Next() {
  switch (FPage) {
    case pgFile:
      if (!ValidFile)
        return false;
      LinkFields();
      ShowPage(pgFields);
      return false;
    case pgFields:
      if (!FieldsComplete())
        return false;
      ShowPage(pgResult);
      FWizardUI.ProcessEvents();
      ReadExcel();
      ShowPage(pgResult);
      return false;
    case pgResult:
      RunImportStep(
          FWizardUI, FQuestion, FImportDone, [this] { ShowPage(pgImporting); },
          [this] { WriteFailed = !RunTournamentWrite(FWizardUI, [this] { WriteImport(); }); });
      return false;
    case pgImporting:
      return true;
  }
  return false;
}

void TSimpleImportWizard::Back() {
  if (FPage == pgFields)
    ShowPage(pgFile);
  else if (FPage == pgResult)
    ShowPage(pgFields);
}
