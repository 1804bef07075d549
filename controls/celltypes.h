#pragma once

#include "foundation/gui/displaylist.h"

#include <QColor>

// Placement and style values shared by the cell table and the cell grid. The orders are
// fixed: descendants and stored view settings use the numbers.
enum THorizontalAlignment : int { haLeft, haRight, haCenter, haLeftHalf, haRightHalf };
enum TVerticalAlignment : int { vaTop, vaBottom, vaCenter, vaTopHalf, vaBottomHalf };
enum THeaderStatus : int { hsNotVisible, hsVisible, hsProgress };
enum TItemAlignment : int { iaFull, iaTopHalf, iaBottomHalf };
enum TScrollStyle : int { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle : int { bsNone, bsSingle };
enum TPrinterOrientation : int { poPortrait, poLandscape };

// Cell frame pen styles are the display list's.
inline constexpr TPenStyle psSolid = TPenStyle::Solid;
inline constexpr TPenStyle psDash = TPenStyle::Dash;
inline constexpr TPenStyle psDot = TPenStyle::Dot;
inline constexpr TPenStyle psDashDot = TPenStyle::DashDot;
inline constexpr TPenStyle psDashDotDot = TPenStyle::DashDotDot;
inline constexpr TPenStyle psClear = TPenStyle::Clear;
inline constexpr TPenStyle psInsideFrame = TPenStyle::InsideFrame;
inline constexpr TPenStyle psUserStyle = TPenStyle::UserStyle;
inline constexpr TPenStyle psAlternate = TPenStyle::Alternate;

// The system colours the controls paint with, fixed so that screen and paper look the same
// on every desktop theme. clNone is the invalid colour: nothing is painted with it.
inline const QColor clNone;
inline const QColor clBlack(0, 0, 0);
inline const QColor clWhite(255, 255, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clFuchsia(255, 0, 255);
inline const QColor clSilver(0xC0, 0xC0, 0xC0);
inline const QColor clWindow(255, 255, 255);
inline const QColor clWindowText(0, 0, 0);
inline const QColor clHighlight(0x00, 0x78, 0xD7);
inline const QColor clBtnFace(0xF0, 0xF0, 0xF0);
inline const QColor clBtnHighlight(255, 255, 255);
inline const QColor clBtnShadow(0xA0, 0xA0, 0xA0);

// Colours given as the platform's $00BBGGRR numbers.
inline QColor ColorFromBGR(unsigned bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
