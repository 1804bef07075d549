#pragma once

#include "scheduling/gui/planform.h"

#include <QIcon>

class TImageList;

// The planning dialog's pictures, one for each TPlanPicture by its number.
TImageList& PlanPictures();
QIcon PlanIcon(TPlanPicture picture);
