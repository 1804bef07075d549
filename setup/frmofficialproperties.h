#pragma once

#include "setup/officialpropertiesform.h"
#include "setup/officialpropertiesqorform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QFormLayout;
class QTabWidget;
class TFormBinder;

// "Official Properties" of the general edition: the widgets of TOfficialPropertiesForm.
class TfrmOfficialProperties : public QDialog {
 public:
  TfrmOfficialProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmOfficialProperties() override;

  TOfficialPropertiesForm& Form() { return FForm; }
  void SetOfficial(TOfficial* official);

 private:
  TOfficialPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Official Properties" of the federation editions: the widgets of TOfficialPropertiesQORForm.
class TfrmOfficialPropertiesQOR : public QDialog {
 public:
  TfrmOfficialPropertiesQOR(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmOfficialPropertiesQOR() override;

  TOfficialPropertiesQORForm& Form() { return FForm; }
  void SetOfficial(TOfficial* official);

 private:
  TOfficialPropertiesQORForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
