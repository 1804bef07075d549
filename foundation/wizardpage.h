#pragma once

#include <QString>

// What one page of a wizard shows: its titles and the state of the buttons. A plain value so
// the widget-free wizard forms of every folder can describe their pages.
struct TWizardPage {
  QString Title;
  QString Subtitle;
  bool BackEnabled = true;
  bool BackVisible = true;
  bool NextEnabled = true;
  bool CancelVisible = true;
  QString NextCaption;
};
