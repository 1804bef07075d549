#pragma once

#include "results/roundrobinresults.h"

#include <memory>

class TCellControlView;
class TKorvelDraw;

// Lends a draw view to the round-robin results dialog: a widget of its own shows the view
// while the dialog runs, and lets go of it when the loan ends.
class TRoundRobinViewLoan final : public IRoundRobinDrawView {
 public:
  explicit TRoundRobinViewLoan(TKorvelDraw& view);
  ~TRoundRobinViewLoan() override;
  TRoundRobinViewLoan(const TRoundRobinViewLoan&) = delete;
  TRoundRobinViewLoan& operator=(const TRoundRobinViewLoan&) = delete;

  QWidget* ViewWidget() override;
  TMatch* SelectedMatch() const override;
  QString GetTabName() const override;
  void SetMouseDown(std::function<void(Qt::MouseButton button, int x, int y)> handler) override;
  void Repaint() override;

 private:
  TKorvelDraw& FView;
  std::unique_ptr<TCellControlView> FHost;
};
