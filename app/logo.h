// SPDX-License-Identifier: GPL-3.0-or-later
// The product logo of the main window's bottom panel, drawn by the program.
#pragma once

#include <QPixmap>

/// A 340 x 51 picture: the product name over a violet gradient band. Both
/// pictures are drawn with `ratio` device pixels per pixel, so that a screen
/// of a higher density shows them sharp rather than enlarged.
QPixmap QuorvelLogo(qreal ratio = 1);

/// The About button's glyph, 12 x 12: an "i" in a white disc, for the blue button.
QPixmap AboutGlyph(qreal ratio = 1);
