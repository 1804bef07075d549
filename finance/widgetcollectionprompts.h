#pragma once

#include "finance/collectionservices.h"

class QWidget;

// The collection dialogs' questions as message boxes and a file dialog over a parent.
class TWidgetCollectionPrompts final : public ICollectionPrompts {
 public:
  explicit TWidgetCollectionPrompts(QWidget* parent = nullptr) : FParent(parent) {}
  void SetParent(QWidget* parent) { FParent = parent; }

  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  QString ChooseSaveFile(const QString& filter, const QString& defaultExtension,
                         const QString& proposedName) override;

  // "Description|pattern|Description|pattern" as the file dialog's filter lines.
  static QString DialogFilter(const QString& filter);

 private:
  QWidget* FParent;
};
