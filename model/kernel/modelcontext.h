#pragma once

#include <QString>
#include <QStringList>

class IClock;
class IRandomSource;

// What the model tells the user. The main window installs its own; until then messages
// go nowhere, so a headless run never blocks on a box.
class IModelNotifier {
 public:
  virtual ~IModelNotifier() = default;
  // A plain message with one button.
  virtual void ShowMessage(const QString& text) = 0;
  // A warning with one button.
  virtual void ShowWarning(const QString& text) { ShowMessage(text); }
  // An error that could not be raised to the command that caused it.
  virtual void ShowError(const QString& text) { ShowMessage(text); }
};

// Measures text as a canvas draws it (screen or printer font), in that canvas's units.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual int TextWidth(const QString& text) const = 0;
};

// Data files the model reads from the system archive (prize-money tables). The application
// installs a reader of the archive; until then every member reads as missing.
class IModelResources {
 public:
  virtual ~IModelResources() = default;
  // The member's lines; empty when the archive has no such member.
  virtual QStringList Lines(const QString& memberName) = 0;
};

// The program-wide values the model reads (edition, sport, organization, clock, random
// source) taken from the program context, and the user-interface notifier of the model.
class TModelContext {
 public:
  TModelContext();

  int Edition() const;
  int Sport() const;
  int Organization() const;
  IClock& Clock() const;
  IRandomSource& Random() const;

  IModelNotifier& Notifier() const { return *FNotifier; }
  // Null restores the silent notifier.
  void SetNotifier(IModelNotifier* notifier);

  // The measurer of draw texts when the caller has no canvas; none: texts are not shortened.
  const ITextMeasurer* TextMeasurer() const { return FTextMeasurer; }
  void SetTextMeasurer(const ITextMeasurer* measurer) { FTextMeasurer = measurer; }
  IModelResources& Resources() const { return *FResources; }
  // Null restores the reader that finds nothing.
  void SetResources(IModelResources* resources);

 private:
  IModelNotifier* FNotifier;
  const ITextMeasurer* FTextMeasurer = nullptr;
  IModelResources* FResources;
};
