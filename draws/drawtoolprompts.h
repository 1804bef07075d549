#pragma once

#include <QString>

// What the draw tools ask of the person at the desk: messages and Yes/No questions. The
// dialogs answer with message boxes; tests answer from a script.
class IDrawToolPrompts {
 public:
  virtual ~IDrawToolPrompts() = default;
  virtual void Information(const QString& text) = 0;
  virtual void Error(const QString& text) = 0;
  // True for Yes.
  virtual bool Confirm(const QString& text) = 0;
};
