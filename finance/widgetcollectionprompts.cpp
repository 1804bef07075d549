#include "finance/widgetcollectionprompts.h"

#include "foundation/programcontext.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// The texts break lines with CR or CR LF; a box breaks them at LF.
QString BoxText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
}  // namespace

void TWidgetCollectionPrompts::ShowError(const QString& text) {
  QMessageBox::critical(FParent, Program().ProductTitle, BoxText(text));
}

void TWidgetCollectionPrompts::ShowInformation(const QString& text) {
  QMessageBox::information(FParent, Program().ProductTitle, BoxText(text));
}

bool TWidgetCollectionPrompts::AskYesNo(const QString& text) {
  return QMessageBox::question(FParent, Program().ProductTitle, BoxText(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString TWidgetCollectionPrompts::DialogFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList lines;
  // Descriptions stand at the even places; they name their patterns themselves.
  for (qsizetype i = 0; i < parts.size(); i += 2)
    lines << parts[i];
  return lines.join(QStringLiteral(";;"));
}

QString TWidgetCollectionPrompts::ChooseSaveFile(const QString& filter, const QString& defaultExtension,
                                                 const QString& proposedName) {
  QFileDialog dialog(FParent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(DialogFilter(filter));
  dialog.setDefaultSuffix(defaultExtension);
  // The dialog asks before it overwrites, after the default extension was added.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!proposedName.isEmpty())
    dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}
