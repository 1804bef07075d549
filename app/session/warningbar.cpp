#include "app/session/warningbar.h"

#include "app/session/mainsession.h"
#include "foundation/programcontext.h"

TWarningBarState WarningBarState(int32_t edition, bool hideQORWarning, int32_t urgent, int32_t other) {
  TWarningBarState state;
  if ((edition == edRERUD && hideQORWarning) || (urgent <= 0 && other <= 0))
    return state;
  state.Visible = true;
  if (urgent <= 0) {
    state.Brush = QColor(252, 247, 182);
    state.Pen = QColor(215, 216, 137);
  } else {
    state.Brush = QColor(248, 212, 212);
    state.Pen = QColor(226, 102, 101);
  }
  if (edition == edRERUD)
    state.Text = urgent > 0 ? LoadStr(str::session::SubmitUrgentChanges).arg(urgent).arg(other)
                            : LoadStr(str::session::SubmitChanges).arg(other);
  else
    state.Text =
        urgent > 0 ? LoadStr(str::session::PublishDraws) : LoadStr(str::session::PublishChanges).arg(other);
  return state;
}
