#pragma once

#include "draws/drawtoolprompts.h"

class QWidget;

// The draw tools' prompts as message boxes over a dialog.
class TMessageBoxPrompts final : public IDrawToolPrompts {
 public:
  explicit TMessageBoxPrompts(QWidget* parent) : FParent(parent) {}
  void Information(const QString& text) override;
  void Error(const QString& text) override;
  bool Confirm(const QString& text) override;

 private:
  QWidget* FParent;
};
