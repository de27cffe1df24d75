// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/look.h"

namespace {

QPixmap Canvas(int width, int height, qreal ratio) {
    QPixmap canvas(qRound(width * ratio), qRound(height * ratio));
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

}  // namespace

QPixmap QuorvelLogo(qreal ratio) {
    QPixmap logo = Canvas(340, 51, ratio);
    logo.fill(QColor(kCream));
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient band(0, 0, 340, 0);
    band.setColorAt(0, QColor(kGradientTop));
    band.setColorAt(1, QColor(kGradientBottom));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0.5, 8.5, 339, 34), 6, 6);
    p.fillPath(rounded, band);

    // The emblem's balance, small, at the left.
    p.setPen(QPen(QColor(kInk), 2));
    p.drawLine(14, 19, 38, 19);
    p.drawLine(26, 19, 26, 35);
    p.drawLine(19, 35, 33, 35);
    p.setBrush(QColor(kOrange));
    p.setPen(Qt::NoPen);
    p.drawPie(QRectF(10, 20, 9, 9), 180 * 16, 180 * 16);
    p.drawPie(QRectF(33, 20, 9, 9), 180 * 16, 180 * 16);

    QFont name(kPanelFontFamily);
    name.setPixelSize(24);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(kInk));
    p.drawText(QRect(52, 8, 150, 34), Qt::AlignVCenter | Qt::AlignLeft, "Quorvel");

    QFont tag(kPanelFontFamily);
    tag.setPixelSize(11);
    p.setFont(tag);
    p.setPen(QColor(kWhite));
    p.drawText(QRect(170, 8, 160, 34), Qt::AlignVCenter | Qt::AlignRight,
               "every unit, every digit");
    return logo;
}

QPixmap AboutGlyph(qreal ratio) {
    QPixmap glyph = Canvas(12, 12, ratio);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kWhite));
    p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    p.setBrush(QColor(kFocusBlue));
    p.drawEllipse(QRectF(5, 2.2, 2, 2));
    p.drawRect(QRectF(5, 5, 2, 4.8));
    return glyph;
}
