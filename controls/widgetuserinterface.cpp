#include "controls/widgetuserinterface.h"

#include "controls/progresswindows.h"
#include "foundation/programcontext.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <cstdio>

namespace {
bool Offscreen() {
  return QGuiApplication::platformName() == QLatin1String("offscreen");
}

QMessageBox::Icon IconOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Information:
      return QMessageBox::Information;
    case TMessageKind::Warning:
      return QMessageBox::Warning;
    case TMessageKind::Error:
      return QMessageBox::Critical;
    case TMessageKind::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton Ask(QWidget* owner, TMessageKind kind, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton fallback) {
  QMessageBox box(IconOf(kind), Program().ProductTitle, text, buttons, owner);
  box.setDefaultButton(fallback);
  const int result = box.exec();
  return QMessageBox::StandardButton(result);
}
}  // namespace

TWidgetUserInterface::TWidgetUserInterface() = default;

TWidgetUserInterface::~TWidgetUserInterface() {
  FTaskWindows.clear();
  FProgressForm.reset();
  if (FCursorSet)
    QApplication::restoreOverrideCursor();
}

QString TWidgetUserInterface::DialogFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString caption = parts[i];
    // The caption carries the patterns already in the usual form; otherwise add them.
    if (!caption.contains(u'('))
      caption += QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    filters << caption;
  }
  return filters.join(QStringLiteral(";;"));
}

void TWidgetUserInterface::ShowMessage(TMessageKind kind, const QString& text) {
  if (Offscreen())
    std::fprintf(stderr, "%s\n", qPrintable(text));
  QMessageBox box(IconOf(kind), Program().ProductTitle, text, QMessageBox::Ok, FOwner);
  box.exec();
}

bool TWidgetUserInterface::AskYesNo(TMessageKind kind, const QString& text) {
  return Ask(FOwner, kind, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool TWidgetUserInterface::AskOkCancel(TMessageKind kind, const QString& text) {
  return Ask(FOwner, kind, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

QString TWidgetUserInterface::ChooseOpenFile(const TFileChoice& choice) {
  QFileDialog dialog(FOwner, choice.Title, choice.Folder, DialogFilter(choice.Filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!choice.FileName.isEmpty())
    dialog.selectFile(choice.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString TWidgetUserInterface::ChooseSaveFile(const TFileChoice& choice) {
  QFileDialog dialog(FOwner, choice.Title, choice.Folder, DialogFilter(choice.Filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(choice.DefaultSuffix);
  if (!choice.ConfirmOverwrite)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!choice.FileName.isEmpty())
    dialog.selectFile(choice.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}

QString TWidgetUserInterface::ChooseFolder(const QString& title, const QString& folder) {
  return QFileDialog::getExistingDirectory(FOwner, title, folder);
}

std::optional<int32_t> TWidgetUserInterface::ChooseColor(int32_t color) {
  // Stored as 0x00BBGGRR.
  const QColor initial(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  const QColor chosen = QColorDialog::getColor(initial, FOwner);
  if (!chosen.isValid())
    return std::nullopt;
  return int32_t(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

std::optional<QString> TWidgetUserInterface::InputQuery(const QString& caption, const QString& prompt,
                                                        const QString& value) {
  bool ok = false;
  const QString text = QInputDialog::getText(FOwner, caption, prompt, QLineEdit::Normal, value, &ok);
  if (!ok)
    return std::nullopt;
  return text;
}

void TWidgetUserInterface::SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString TWidgetUserInterface::ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

bool TWidgetUserInterface::OpenUrl(const QString& url) {
  return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void TWidgetUserInterface::ProcessEvents() {
  QApplication::processEvents();
}

void TWidgetUserInterface::ShowTaskWindow(TFormProgress& progress) {
  auto& window = FTaskWindows[&progress];
  if (!window)
    window = std::make_unique<TFormProgressDialog>(FOwner, progress);
  window->show();
  window->raise();
}

void TWidgetUserInterface::CloseTaskWindow(TFormProgress& progress) {
  FTaskWindows.erase(&progress);
}

void TWidgetUserInterface::SetBusyCursor(bool busy) {
  if (busy && !FCursorSet) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FCursorSet = true;
  } else if (!busy && FCursorSet) {
    QApplication::restoreOverrideCursor();
    FCursorSet = false;
  }
}

void TWidgetUserInterface::OpenProgressForm(const QString& caption) {
  FProgressForm = std::make_unique<TfrmProgress>(FOwner, caption);
  FProgressForm->show();
  // Painted before the operation goes on.
  QApplication::processEvents();
}

void TWidgetUserInterface::MoveProgressForm(int32_t position) {
  if (FProgressForm)
    FProgressForm->SetPosition(position);
}

void TWidgetUserInterface::FreeProgressForm() {
  FProgressForm.reset();
}
