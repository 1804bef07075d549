#include "people/importwizard.h"

#include "foundation/excelimport.h"
#include "foundation/exceptions.h"
#include "foundation/userinterface.h"

#include <QFileInfo>
#include <exception>

namespace str::importwizard {
inline constexpr TStringEntry PageFile{0, "File"};
inline constexpr TStringEntry PageFileSub{0, "Select the file to import from"};
inline constexpr TStringEntry PageFields{0, "Fields"};
inline constexpr TStringEntry PageFieldsSub{0, "Please select the fields to link to"};
inline constexpr TStringEntry PageResult{0, "Result"};
inline constexpr TStringEntry PageImporting{0, "Importing"};
}  // namespace str::importwizard

TWizardPage ImportWizardPage(TImportPageKind kind, const TImportPageTexts& texts, bool validFile,
                             bool importDone) {
  using namespace str::importwizard;
  TWizardPage shown;
  shown.NextCaption = LoadStr(NextCaption);
  switch (kind) {
    case TImportPageKind::File:
      shown.Title = LoadStr(PageFile);
      shown.Subtitle = LoadStr(PageFileSub);
      shown.BackEnabled = false;
      shown.NextEnabled = validFile;
      break;
    case TImportPageKind::Fields:
      shown.Title = LoadStr(PageFields);
      shown.Subtitle = LoadStr(PageFieldsSub);
      break;
    case TImportPageKind::Result:
      shown.Title = LoadStr(PageResult);
      shown.Subtitle = texts.ResultSubtitle;
      shown.NextCaption = texts.ResultNext;
      break;
    case TImportPageKind::Importing:
      shown.Title = LoadStr(PageImporting);
      shown.Subtitle = texts.ImportingSubtitle;
      shown.BackEnabled = false;
      shown.NextEnabled = importDone;
      shown.CancelVisible = importDone;
      shown.NextCaption = texts.ImportingNext;
      break;
  }
  return shown;
}

bool OpenImportWorkbook(TExcelImport& excel, IUserInterface& ui, const QString& fileName) {
  try {
    return excel.OpenFile(fileName);
  } catch (const std::exception& e) {
    ui.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::importwizard::NotOpened));
  }
  return false;
}

bool OpenImportWorkbookFile(TExcelImport& excel, IUserInterface& ui, const QString& fileName,
                            std::span<TFieldLink> boxes) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  if (extension != u"xls" && extension != u"xlsx") {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
    return false;
  }
  if (!OpenImportWorkbook(excel, ui, fileName))
    return false;
  for (TFieldLink& box : boxes)
    excel.ListFieldNames(box);
  return true;
}

QString ImportStatusText(const TStringEntry& entry, int32_t added, int32_t updated) {
  QString text = LoadStr(entry);
  text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(added));
  text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(updated));
  return text;
}

bool RunImportStep(IUserInterface& ui, const QString& question, bool& importDone,
                   const std::function<void()>& showImporting, const std::function<void()>& write) {
  if (!ui.AskYesNo(TMessageKind::Confirmation, question))
    return false;
  RunImportWrite(importDone, showImporting, write);
  return true;
}

void RunImportWrite(bool& importDone, const std::function<void()>& showImporting,
                    const std::function<void()>& write) {
  importDone = false;
  showImporting();
  write();
  importDone = true;
  showImporting();
}

bool RunTournamentWrite(IUserInterface& ui, const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const Exception& e) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::importwizard::NothingImported).arg(e.Message()));
  } catch (const std::exception& e) {
    ui.ShowMessage(TMessageKind::Error,
                   LoadStr(str::importwizard::NothingImported).arg(QString::fromUtf8(e.what())));
  }
  return false;
}
