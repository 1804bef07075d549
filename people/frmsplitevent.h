#pragma once

#include "people/spliteventform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QSpinBox;
class QTreeWidget;
class TFormBinder;

// "Split Event": the widgets of TSplitEventForm. "Edit" and a double click on a section
// open the section's dialog through RunSection.
class TfrmSplitEvent : public QDialog {
 public:
  TfrmSplitEvent(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmSplitEvent() override;

  void SetEvent(TEvent* event);
  TSplitEventForm& Form() { return FForm; }
  // Runs the section dialog modally (tests answer it).
  std::function<void(QDialog&)> RunSection;

 private:
  void EditSection();

  TSplitEventForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FSections = nullptr;
  IUserInterface& FUI;
};

// "Section Properties": the widgets of TEventSectionForm.
class TfrmEventSectionProperties : public QDialog {
 public:
  explicit TfrmEventSectionProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmEventSectionProperties() override;
  void SetSection(TRatingSection* section);
  TEventSectionForm& Form() { return FForm; }

 private:
  TEventSectionForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
