// The About box: emblem, product name, version, copyright holder and the two
// links, its texts read once from the program's version block when it is made.
#pragma once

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

/// The one About box; the main window makes it when it is first asked for.
extern TAboutBox* AboutBox;
