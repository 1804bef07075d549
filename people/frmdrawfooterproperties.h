#pragma once

#include "people/drawfooterform.h"

#include <QDialog>

class QDateTimeEdit;
class QLineEdit;
class QTreeWidget;

// "Replacement Properties": binds the replacement form to its four player fields.
class TfrmReplacementProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmReplacementProperties(std::function<TPlayer*()> selectPlayer, QWidget* parent = nullptr);
  void SetReplacement(TDraw* draw, TReplacement* replacement);
  TReplacementForm& Form() { return FForm; }
  std::array<QLineEdit*, 4> edtPlayers{};

 private:
  void ShowPlayers();
  TReplacementForm FForm;
  std::array<QWidget*, 4> FRows{};
};

// "Draw Footer Properties": binds the footer form to its "General" and "Replacements" pages.
class TfrmDrawFooterProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmDrawFooterProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                           TDrawFooterServices services, QWidget* parent = nullptr);
  void SetDraw(TDraw* draw);
  TDrawFooterForm& Form() { return FForm; }

  QDateTimeEdit* edtDrawDate = nullptr;
  QLineEdit* edtLastDirectAcceptance = nullptr;
  std::array<QLineEdit*, 2> edtRepresentatives{};
  QTreeWidget* lvReplacements = nullptr;

 private:
  void ShowFields();
  void ShowReplacements(int32_t select);
  void Apply();
  TDrawFooterForm FForm;
};
