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
};

/// The emblem for a screen of `ratio` device pixels per pixel: 48 x 48 pixels
/// of the window at any ratio, drawn at the screen's density.
QPixmap EmblemPicture(qreal ratio);

/// The one About box; the main window makes it when it is first asked for.
extern TAboutBox* AboutBox;
