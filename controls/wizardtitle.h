#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// The title area of a wizard window: a bold title and a subtitle beside the wizard's picture
// from the system archive (left out when the archive lacks it).
QHBoxLayout* WizardTitleArea(QWidget* owner, const QString& pictureMember, QLabel*& title, QLabel*& subtitle);
