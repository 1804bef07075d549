#include "app/dialogs/programdialogs.h"

#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "controls/imagelist.h"
#include "foundation/utilities.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/frmselectevent.h"
#include "setup/frmstageproperties.h"

#include <algorithm>

namespace {
// The window's pictures of the event statuses, at their numbers in its image list.
const TImageList& EventStatusImages() {
  static const TImageList images = [] {
    TImageList list;
    int32_t last = 0;
    for (int status = esNoRoster; status <= esFinished; ++status)
      last = std::max(last, int32_t(GetEventStatusImageIndex(status)));
    for (int32_t index = 0; index <= last; ++index)
      list.Add(smallimages::Image(index));
    return list;
  }();
  return images;
}
}  // namespace

TEvent* TProgramDialogs::SelectEvent(TEvent* sourceEvent) {
  TfrmSelectEvent dialog(FSession->Tournament(), &EventStatusImages(), FOwner);
  dialog.SetSourceEvent(sourceEvent);
  return Run(dialog) == QDialog::Accepted ? dialog.Event() : nullptr;
}

bool TProgramDialogs::ShowStageProperties(TStage* stage) {
  TfrmStageProperties dialog(FSession->Tournament(), *FUI, FOwner);
  dialog.SetStage(stage);
  return Run(dialog) == QDialog::Accepted;
}
