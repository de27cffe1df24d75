// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: emblem, product name, version, copyright holder and the two
// links, its texts read once from the program's version block when it is made.
#pragma once

#include <QPixmap>

#include "platform/controls.h"

class TAboutBox : public TForm {
public:
    TAboutBox();
    ~TAboutBox() override;

    TAdvPanel* AdvPanel1;
    TImage* Image;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* VersionLabel;
    TLabel* CopyrightLabel;
    TLabel* SiteLabel;
    TLabel* Label3;

    void FormCreate();
    void SiteLabelClick(TObject* sender);
    void Label3Click(TObject* sender);

    /// Sizes each label to its text and moves the labels only as far as
    /// their texts need: at the designed font they stand at their designed
    /// places, and a larger font pushes the version right of its caption,
    /// each row below the one above and the box's edges out. Runs whenever
    /// the box is shown.
    void ArrangeLabels();
};

/// The emblem for a screen of `ratio` device pixels per pixel: 48 x 48 pixels
/// of the window at any ratio, drawn at the screen's density.
QPixmap EmblemPicture(qreal ratio);

/// The one About box; the main window makes it when it is first asked for.
extern TAboutBox* AboutBox;
