#pragma once

#include "controls/messagebrowser.h"

// Shows a player's mail page as the mail will look: the pictures the page names by a plain
// file name come from the program's own mail pictures (as the mail server's inline parts do);
// anything else, a web address or a path included, shows nothing.
class TMailPageBrowser final : public TMessageBrowser {
  Q_OBJECT
 public:
  using TMessageBrowser::TMessageBrowser;
  QVariant loadResource(int type, const QUrl& name) override;
};
