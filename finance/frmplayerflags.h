#pragma once

#include "finance/playerflagsform.h"

#include <QDialog>
#include <memory>

class TFormBinder;

// The three fee dialogs over TPlayerFlagsForm: rows of captions and boxes in the order of the
// kind, Preview and Print at the left, OK and Cancel at the right.
class TfrmPlayerFlags : public QDialog {
 public:
  TfrmPlayerFlags(TFlagsKind kind, TTournament& tournament, IUserInterface& ui,
                  TPlayerFlagsForm::TPrintReceipt print = {}, QWidget* parent = nullptr);
  ~TfrmPlayerFlags() override;

  TPlayerFlagsForm& Form() { return FForm; }
  void SetPlayer(TPlayer* player);

 private:
  QString InputQuery(const QString& title, const QString& prompt, const QString& value);

  TPlayerFlagsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

class TfrmPlayerQORFlags final : public TfrmPlayerFlags {
 public:
  TfrmPlayerQORFlags(TTournament& tournament, IUserInterface& ui, TPlayerFlagsForm::TPrintReceipt print = {},
                     QWidget* parent = nullptr)
      : TfrmPlayerFlags(TFlagsKind::Professional, tournament, ui, std::move(print), parent) {}
};
class TfrmPlayerQORJuniorsFlags final : public TfrmPlayerFlags {
 public:
  TfrmPlayerQORJuniorsFlags(TTournament& tournament, IUserInterface& ui, TPlayerFlagsForm::TPrintReceipt print = {},
                            QWidget* parent = nullptr)
      : TfrmPlayerFlags(TFlagsKind::Juniors, tournament, ui, std::move(print), parent) {}
};
class TfrmPlayerQORSeniorsFlags final : public TfrmPlayerFlags {
 public:
  TfrmPlayerQORSeniorsFlags(TTournament& tournament, IUserInterface& ui, TPlayerFlagsForm::TPrintReceipt print = {},
                            QWidget* parent = nullptr)
      : TfrmPlayerFlags(TFlagsKind::Seniors, tournament, ui, std::move(print), parent) {}
};
