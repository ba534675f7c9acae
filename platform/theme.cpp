/*
 * Fixes the look of the whole application. Style changes a few answers of Qt's Fusion style and
 * passes every other question on to it. applyTheme() installs that style, then a palette built
 * from SystemColour and the default Font, converted to pixels.
 */
#include "platform/theme.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        // In item views a single click then just selects; it does not activate the entry.
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        case SH_UnderlineShortcut:
            // Keeps the access keys underlined without Alt being held.
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The designs leave an option button little room beside its caption.
        constexpr int optionDiameter = 12;
        constexpr int optionCaptionGap = 4;
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return optionDiameter;
        case PM_RadioButtonLabelSpacing:
            return optionCaptionGap;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

QFont Font::toQt() const
{
    // In pixels, like the places of the controls, so that text and boxes scale together.
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    // The style hint below guides Qt to a similar font where this family is not installed.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // The default of 8.25 points gives 8.25 * 96 / 72 = 11 pixels.
    font.setPixelSize(qRound(points * pixelsPerPoint));
    font.setBold(bold);
    return font;
}

void applyTheme()
{
    // Qt derives the shades that are not set below from these two colours, for buttons and for
    // windows.
    QPalette palette(SystemColour::face, SystemColour::face);
    palette.setColor(QPalette::Highlight, SystemColour::highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, SystemColour::grey);

    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(palette);
    QApplication::setFont(Font{}.toQt());
}
