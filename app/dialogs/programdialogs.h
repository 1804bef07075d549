#pragma once

#include "app/dialogs/dialogfactory.h"

#include <QPointer>

class QWidget;

// The dialogs the program has: the About box. Every other dialog is absent until its
// subsystem is built.
class TProgramDialogs final : public TAbsentDialogs {
 public:
  void SetOwner(QWidget* owner) { FOwner = owner; }
  bool Has(TDialog dialog) const override;
  void ShowAbout() override;

 private:
  QPointer<QWidget> FOwner;
};
