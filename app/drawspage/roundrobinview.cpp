#include "app/drawspage/roundrobinview.h"

#include "controls/cellcontrolview.h"
#include "controls/korveldraw.h"

TRoundRobinViewLoan::TRoundRobinViewLoan(TKorvelDraw& view)
    : FView(view), FHost(std::make_unique<TCellControlView>()) {
  FHost->SetControl(&view);
}

TRoundRobinViewLoan::~TRoundRobinViewLoan() {
  FView.OnMouseDown = nullptr;
  FHost->SetControl(nullptr);
}

QWidget* TRoundRobinViewLoan::ViewWidget() {
  return FHost.get();
}

TMatch* TRoundRobinViewLoan::SelectedMatch() const {
  return FView.SelectedMatch();
}

QString TRoundRobinViewLoan::GetTabName() const {
  return FView.GetTabName();
}

void TRoundRobinViewLoan::SetMouseDown(std::function<void(Qt::MouseButton button, int x, int y)> handler) {
  FView.OnMouseDown = [handler = std::move(handler)](TCustomKorvelTable*, Qt::MouseButton button,
                                                     Qt::KeyboardModifiers, int32_t x, int32_t y) {
    if (handler)
      handler(button, x, y);
  };
}

void TRoundRobinViewLoan::Repaint() {
  FHost->viewport()->update();
}
