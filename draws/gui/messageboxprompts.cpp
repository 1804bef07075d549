#include "draws/gui/messageboxprompts.h"

#include <QApplication>
#include <QMessageBox>

void TMessageBoxPrompts::Information(const QString& text) {
  QMessageBox::information(FParent, QApplication::applicationName(), text);
}

void TMessageBoxPrompts::Error(const QString& text) {
  QMessageBox::critical(FParent, QApplication::applicationName(), text);
}

bool TMessageBoxPrompts::Confirm(const QString& text) {
  return QMessageBox::question(FParent, QApplication::applicationName(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
