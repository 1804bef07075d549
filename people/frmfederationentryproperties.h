#pragma once

#include "people/federationentryform.h"

#include <QDialog>
#include <functional>
#include <memory>

class IUserInterface;
class QComboBox;
class QGroupBox;
class TFormBinder;
class TRowList;

// The federation editions' entry dialog: the widgets of TFederationEntryForm for one member.
class TfrmFederationEntryProperties : public QDialog {
 public:
  TfrmFederationEntryProperties(TTournament& tournament, IUserInterface& ui, TFederationMember member,
                                QWidget* parent = nullptr);
  ~TfrmFederationEntryProperties() override;

  void SetEntry(TEntry* entry);
  TFederationEntryForm& Form() { return FForm; }
  // Runs the stage entry and ranking entry dialogs; empty: exec().
  std::function<int(QDialog&)> RunDialog;

  QComboBox* cbPartner = nullptr;
  QComboBox* cbAccept = nullptr;
  QComboBox* cbSignIn = nullptr;
  TRowList* lvStageEntries = nullptr;
  QGroupBox* grpPlayer[2] = {};

 private:
  QGroupBox* PlayerGroup(int32_t index);

  TFederationEntryForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  TTournament& FTournament;
  IUserInterface& FUI;
};

// The four members by the names the program knows them.
class TfrmQOREntryProperties : public TfrmFederationEntryProperties {
 public:
  TfrmQOREntryProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmFederationEntryProperties(tournament, ui, TFederationMember::Professional, parent) {}
};
class TfrmQORJuniorsEntryProperties : public TfrmFederationEntryProperties {
 public:
  TfrmQORJuniorsEntryProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmFederationEntryProperties(tournament, ui, TFederationMember::Juniors, parent) {}
};
class TfrmQORSeniorsEntryProperties : public TfrmFederationEntryProperties {
 public:
  TfrmQORSeniorsEntryProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmFederationEntryProperties(tournament, ui, TFederationMember::Seniors, parent) {}
};
class TfrmMALVORIEntryProperties : public TfrmFederationEntryProperties {
 public:
  TfrmMALVORIEntryProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr)
      : TfrmFederationEntryProperties(tournament, ui, TFederationMember::Regional, parent) {}
};
