#pragma once

#include "model/kernel/modelcontext.h"

class IUserInterface;

// The model's messages shown at the desk: its plain messages, warnings and errors.
class TUserInterfaceNotifier final : public IModelNotifier {
 public:
  explicit TUserInterfaceNotifier(IUserInterface& ui) : FUI(ui) {}
  void ShowMessage(const QString& text) override;
  void ShowWarning(const QString& text) override;
  void ShowError(const QString& text) override;

 private:
  IUserInterface& FUI;
};
