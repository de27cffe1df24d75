// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_unit.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <functional>

#include "about/emblem.h"
#include "about/jpeg_image.h"
#include "about/links.h"
#include "about/u_versioninfo.h"
#include "platform/application.h"
#include "platform/look.h"
#include "platform/shell.h"

TAboutBox* AboutBox = nullptr;

namespace {

QFont PanelFont() {
    QFont font(kPanelFontFamily);
    font.setPixelSize(11);
    return font;
}

void StyleLink(TLabel* link) {
    QLabel* label = link->Label();
    QFont font = PanelFont();
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QString("QLabel { background: %1; color: %2; }").arg(kWhite, kLinkBlue));
    label->setAutoFillBackground(true);
    link->SetHandCursor();
}

// Lays the box out again each time it is about to show, with its fonts
// then known.
class ArrangeOnShow : public QObject {
public:
    ArrangeOnShow(QWidget* box, std::function<void()> arrange)
        : QObject(box), arrange_(std::move(arrange)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) RunHandler(arrange_);
        return false;
    }

private:
    std::function<void()> arrange_;
};

}  // namespace

QPixmap EmblemPicture(qreal ratio) {
    if (ratio <= 1) return QPixmap::fromImage(DecodeJpeg(kEmblemJpeg, kEmblemJpegSize));
    // Drawn at twice the size; another ratio scales that drawing, which
    // loses far less than enlarging the small one.
    QImage picture = DecodeJpeg(kEmblemJpeg2x, kEmblemJpeg2xSize);
    const int side = qRound(kEmblemSize * ratio);
    if (!picture.isNull() && picture.width() != side)
        picture = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

TAboutBox::TAboutBox() {
    AboutBox = this;
    Client()->setFont(PanelFont());
    Client()->setFixedSize(448, 148);
    SetClientSize(448, 148);
    Client()->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    AdvPanel1 = Own<TAdvPanel>(Client());
    AdvPanel1->SetBounds(0, 0, 448, 148);
    AdvPanel1->SetColours(QColor(kCream), QColor(kCream));
    QWidget* panel = AdvPanel1->Widget();
    panel->setFont(PanelFont());

    Image = Own<TImage>(panel);
    Image->SetBounds(58, 38, 48, 48);
    QWidget* emblem = Image->Widget();
    Image->SetPictureSource([emblem] { return EmblemPicture(emblem->devicePixelRatioF()); });
    Image->SetAccessibleName("Quorvel emblem");

    auto label = [&](int left, int top, const std::string& text) {
        auto* l = Own<TLabel>(panel);
        l->SetPosition(left, top);
        l->SetCaption(text);
        // The box fixes its background, so it fixes its texts' colour too.
        l->Label()->setStyleSheet(QString("QLabel { color: %1; }").arg(kText));
        // A style sheet keeps the panel's font from reaching the label,
        // which would take the desktop's instead.
        l->Label()->setFont(PanelFont());
        return l;
    };
    ProductName = label(157, 20, "Product Name");
    Version = label(157, 40, "Version");
    VersionLabel = label(206, 40, "1.0.0.0");
    CopyrightLabel = label(157, 60, "Copyright");
    SiteLabel = label(156, 79, SiteAddress);
    SiteLabel->SetHint(SiteAddress);
    StyleLink(SiteLabel);
    Label3 = label(156, 99, SupportMailLink());
    Label3->SetHint(SupportMailLink());
    StyleLink(Label3);
    SiteLabel->SetAccessibleName("Product web site");
    Label3->SetAccessibleName("Support mail");
    // The links are the box's only controls: Tab reaches them and Return or
    // Space opens them, as a click does.
    SiteLabel->SetKeyboardClickable();
    Label3->SetKeyboardClickable();
    QWidget::setTabOrder(SiteLabel->Widget(), Label3->Widget());

    SiteLabel->OnClick = [this](TObject* sender) { SiteLabelClick(sender); };
    Label3->OnClick = [this](TObject* sender) { Label3Click(sender); };

    RunHandler([this] { FormCreate(); });
    ArrangeLabels();
    new ArrangeOnShow(Client(), [this] { ArrangeLabels(); });
}

void TAboutBox::ArrangeLabels() {
    constexpr int kGap = 2;  // between a label and the next, at the least
    auto fit = [](TLabel* l, int least_width, int least_height) {
        QLabel* label = l->Label();
        const QSize text = label->sizeHint();
        label->resize(std::max(least_width, text.width()), std::max(least_height, text.height()));
    };
    fit(ProductName, 0, 0);
    fit(Version, 0, 0);
    fit(VersionLabel, 0, 0);
    fit(CopyrightLabel, 0, 0);
    fit(SiteLabel, 187, 13);
    fit(Label3, 202, 13);
    auto below = [](TLabel* l) { return l->Widget()->geometry().bottom() + 1 + kGap; };
    ProductName->SetPosition(157, 20);
    const int version_top = std::max(40, below(ProductName));
    Version->SetPosition(157, version_top);
    VersionLabel->SetPosition(std::max(206, Version->Widget()->geometry().right() + 1 + 4),
                              version_top);
    CopyrightLabel->SetPosition(157, std::max({60, below(Version), below(VersionLabel)}));
    SiteLabel->SetPosition(156, std::max(79, below(CopyrightLabel)));
    Label3->SetPosition(156, std::max(99, below(SiteLabel)));

    // The designed size is the smallest; the box grows to hold every label.
    int width = 448;
    int height = 148;
    for (TLabel* l : {ProductName, Version, VersionLabel, CopyrightLabel, SiteLabel, Label3}) {
        const QRect place = l->Widget()->geometry();
        width = std::max(width, place.right() + 1 + 12);
        height = std::max(height, place.bottom() + 1 + 12);
    }
    if (Client()->size() != QSize(width, height)) Client()->setFixedSize(width, height);
    AdvPanel1->SetBounds(0, 0, width, height);
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::FormCreate() {
    // Without a version reader the main window has already reported why; the
    // box keeps its design texts rather than reporting it a second time.
    if (VersionInfo == nullptr) return;
    SetCaption(VersionInfo->GetValue("ProductName") + " - " +
               VersionInfo->GetValue("ProductVersion"));
    ProductName->SetCaption(VersionInfo->GetValue("ProductName"));
    VersionLabel->SetCaption(VersionInfo->GetValue("ProductVersion"));
    CopyrightLabel->SetCaption(VersionInfo->GetValue("LegalCopyright"));
}

void TAboutBox::SiteLabelClick(TObject*) {
    ShellExecuteA(nullptr, "open", SiteAddress, "", "", SW_SHOWDEFAULT);
}

void TAboutBox::Label3Click(TObject*) {
    const std::string link = SupportMailLink();
    ShellExecuteA(nullptr, "open", link.c_str(), "", "", SW_SHOWDEFAULT);
}
